#include "reminderservice.h"

#include "apptitle.h"
#include "citytable.h"
#include "clock.h"
#include "folders.h"
#include "localtime.h"
#include "reminderfile.h"
#include "reminderschedule.h"
#include "remindertext.h"
#include "savenotice.h"
#include "untRemShow.h"
#include "untRemind.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>

#include <algorithm>

namespace {

QString ReminderFilePath() {
    return CityDataFolder() + QStringLiteral("reminders.dat");
}

// A snoozed reminder comes back with the city's time as it is now in its heading.
FiredReminder AgainNow(FiredReminder fired) {
    for (const TCityItem& city : CityTable()) {
        if (SameCityName(city.name, fired.city)) {
            fired.heading = ReminderHeading(FormatRemTime(CityLocalTime(city, Now())), fired.city);
            break;
        }
    }
    return fired;
}

} // namespace

ReminderService::ReminderService(QWidget* mainWindow)
    : QObject(mainWindow), mainWindow_(mainWindow), tmrRem(this) {
    tmrRem.setObjectName(QStringLiteral("tmrRem"));
    tmrRem.setSingleShot(true);
    // A coarse timer may come up to 5 % of its interval early or late: seconds.
    tmrRem.setTimerType(Qt::PreciseTimer);
    connect(&tmrRem, &QTimer::timeout, this, &ReminderService::tmrRemTimer);
    tmrRem.start(0); // the minute the program starts in counts too
}

ReminderService::~ReminderService() {
    // One more try at the end. Its failure was reported when it first happened, and
    // with the program ending there is no one left to tell again.
    if (saveFailed_)
        static_cast<void>(SaveQuietly());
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
    // A reminder set for the minute that is running comes now, not never.
    connect(&editor, &TfrmRemind::RemindersChanged, this, &ReminderService::tmrRemTimer,
            Qt::QueuedConnection);
    // Modal on the main window only, so reminder popups that fire meanwhile can be
    // closed.
    editor.setWindowModality(Qt::WindowModal);
    editor.exec();
}

void ReminderService::tmrRemTimer() {
    const QList<FiredReminder> snoozes = TakeDueSnoozes();
    const QList<FiredReminder> fired =
        reminders_.isEmpty() ? QList<FiredReminder>() : CheckRem(reminders_, CityTable(), Now());
    // On disk as fired before anyone sees them: a kill from here on never fires them
    // again.
    const QString error = fired.isEmpty() ? QString() : SaveQuietly();
    for (const FiredReminder& reminder : snoozes + fired)
        ShowPopup(reminder);
    if (!fired.isEmpty())
        ReportSaveError(error);
    AimNextCheck();
}

// The next minute's start, or a snoozed reminder's time when that comes first. A timer
// that wakes a little early finds the minute not yet begun and is aimed again.
void ReminderService::AimNextCheck() {
    const TDateTime nowUtc = CurrentClock().NowUtc();
    long long ms = MsUntilNextMinute(nowUtc);
    for (const Snoozed& snoozed : snoozed_)
        ms = std::min(ms, MsUntil(nowUtc, snoozed.dueUtc));
    tmrRem.start(static_cast<int>(ms));
}

void ReminderService::Snooze(const FiredReminder& fired) {
    snoozed_.append({CurrentClock().NowUtc() + kSnoozeTime, fired});
    AimNextCheck();
}

QList<FiredReminder> ReminderService::TakeDueSnoozes() {
    const TDateTime nowUtc = CurrentClock().NowUtc();
    QList<FiredReminder> due;
    for (auto it = snoozed_.begin(); it != snoozed_.end();) {
        if (MsUntil(nowUtc, it->dueUtc) > 0) {
            ++it;
            continue;
        }
        due.append(AgainNow(it->reminder));
        it = snoozed_.erase(it);
    }
    return due;
}

void ReminderService::ShowPopup(const FiredReminder& fired) {
    auto* popup = new TfrmRemShow(fired.heading, fired.message, fired.sound);
    connect(popup, &TfrmRemShow::SnoozeRequested, this, [this, fired] { Snooze(fired); });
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
