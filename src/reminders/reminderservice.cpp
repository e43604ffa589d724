#include "reminderservice.h"

#include "apptitle.h"
#include "citytable.h"
#include "clock.h"
#include "folders.h"
#include "remindercheck.h"
#include "reminderfile.h"
#include "savenotice.h"
#include "untRemShow.h"
#include "untRemind.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>

namespace {

constexpr int kCheckIntervalMs = 10'000;

QString ReminderFilePath() {
    return CityDataFolder() + QStringLiteral("reminders.dat");
}

} // namespace

ReminderService::ReminderService(QWidget* mainWindow)
    : QObject(mainWindow), mainWindow_(mainWindow), tmrRem(this) {
    tmrRem.setObjectName(QStringLiteral("tmrRem"));
    tmrRem.setInterval(kCheckIntervalMs);
    connect(&tmrRem, &QTimer::timeout, this, &ReminderService::tmrRemTimer);
    tmrRem.start();
}

ReminderService::~ReminderService() {
    if (saveFailed_) // one more try at the end
        SaveQuietly();
    for (const QPointer<TfrmRemShow>& popup : popups_)
        delete popup.data();
}

void ReminderService::Load() {
    const QString path = ReminderFilePath();
    ReminderLoadResult result = LoadReminders(path);
    reminders_ = std::move(result.reminders);
    fileProtected_ = false;
    if (result.Complete())
        return;
    // What could not be read stays on disk in a copy before the file is replaced.
    // A file that could not be read at all may be a pipe: no copy, it is left alone.
    const QString copy =
        QFile::exists(path) && !result.unread ? KeepCopyOfReminderFile(path) : QString();
    fileProtected_ = copy.isEmpty();
    ReportLoadProblems(result, copy);
}

void ReminderService::ReportLoadProblems(const ReminderLoadResult& result, const QString& copy) {
    QString text;
    if (!result.readError.isEmpty()) {
        text = tr("The reminders could not be read completely:\n%1\n\n"
                  "The reminders that could be read are kept.")
                   .arg(result.readError);
    } else {
        text = tr("Error occured while loading reminders, please contact the technical support");
    }
    if (!copy.isEmpty())
        text += tr("\n\nThe file as it was is kept as \"%1\".").arg(QDir::toNativeSeparators(copy));
    else
        text += tr("\n\nThe file is left as it was: changes to the reminders are not saved "
                   "in this session.");
    QMessageBox box(QMessageBox::NoIcon, ApplicationTitle(), text, QMessageBox::Ok,
                    MessageParent());
    box.exec();
}

void ReminderService::Save() {
    ReportSaveError(SaveQuietly());
}

QString ReminderService::SaveQuietly() {
    if (fileProtected_) {
        return tr("%1 could not be read when the program started; it is left as it was.")
            .arg(QDir::toNativeSeparators(ReminderFilePath()));
    }
    return SaveReminders(ReminderFilePath(), reminders_);
}

void ReminderService::ReportSaveError(const QString& error) {
    saveFailed_ = !error.isEmpty() && !fileProtected_;
    ReportSaveOutcome(tr("The reminders"), error);
}

void ReminderService::OpenEditor() {
    TfrmRemind editor(reminders_, mainWindow_);
    connect(&editor, &TfrmRemind::RemindersChanged, this, &ReminderService::Save);
    // Modal on the main window only, so reminder popups that fire meanwhile can be
    // closed.
    editor.setWindowModality(Qt::WindowModal);
    editor.exec();
}

void ReminderService::tmrRemTimer() {
    if (reminders_.isEmpty())
        return;
    const QList<FiredReminder> fired = CheckRem(reminders_, CityTable(), Now());
    if (fired.isEmpty())
        return;
    // On disk as fired before anyone sees them: a kill from here on never fires them
    // again.
    const QString error = SaveQuietly();
    for (const FiredReminder& reminder : fired)
        ShowPopup(reminder);
    ReportSaveError(error);
}

void ReminderService::ShowPopup(const FiredReminder& fired) {
    auto* popup = new TfrmRemShow(fired.heading, fired.message, fired.sound);
    popup->setAttribute(Qt::WA_DeleteOnClose);
    popup->setAttribute(Qt::WA_QuitOnClose, false); // closing the main window still quits
    popups_.removeAll(nullptr);
    popups_.append(popup);
    popup->CentreOn(mainWindow_);
    // Popups that fire together would cover one another exactly: each steps down and to
    // the right of any open one it would hide.
    QPoint at = popup->pos();
    for (bool moved = true; moved;) {
        moved = false;
        for (const QPointer<TfrmRemShow>& other : popups_) {
            if (other && other != popup && other->pos() == at) {
                at += QPoint(24, 24);
                moved = true;
            }
        }
    }
    popup->move(at);
    popup->show();
    popup->raise();
    popup->activateWindow();
}

QList<TfrmRemShow*> ReminderService::Popups() const {
    QList<TfrmRemShow*> open;
    for (const QPointer<TfrmRemShow>& popup : popups_) {
        if (popup)
            open.append(popup.data());
    }
    return open;
}

QWidget* ReminderService::MessageParent() const {
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    return mainWindow_;
}
