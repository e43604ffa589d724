#pragma once

#include "reminder.h"
#include "remindercheck.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QTimer>

class QWidget;
class TfrmRemShow;
struct ReminderLoadResult;

// The main window's reminders: the list, its file, the check at the start of every
// minute, the editor and the popups. The list is saved after every change and whenever a reminder
// fires, so a program killed at any moment loses no reminder and fires none twice.
class ReminderService : public QObject {
    Q_OBJECT
public:
    // Starts the check: once as soon as the event loop runs, then at the start of each
    // minute of the current clock, so a reminder comes within a second of its minute. It
    // runs while the window is minimised or hidden and while dialogs are open. Owned by
    // `mainWindow`.
    explicit ReminderService(QWidget* mainWindow);
    ~ReminderService() override;

    // Reads CityDataFolder() + "reminders.dat"; problems are shown over the main window.
    void Load();
    // Writes the list atomically; a failure is shown once until a save succeeds again.
    void Save();
    // The reminder editor, modal on the main window.
    void OpenEditor();

    const TRemList& Reminders() const { return reminders_; }
    // The popups that are still open.
    QList<TfrmRemShow*> Popups() const;

    // One pass of the check at the current clock's time (reminders due now and snoozed
    // ones whose time has come), then the timer is aimed at the next minute.
    void tmrRemTimer();
    // Shows the reminder again kSnoozeTime from now.
    void Snooze(const FiredReminder& fired);

private:
    [[nodiscard]] QString SaveQuietly();
    void ReportSaveError(const QString& error);
    void ReportLoadProblems(const ReminderLoadResult& result, const QString& copy);
    void ShowPopup(const FiredReminder& fired);
    QList<FiredReminder> TakeDueSnoozes();
    void AimNextCheck();
    QWidget* MessageParent() const;

    QWidget* mainWindow_;
    QTimer tmrRem;
    TRemList reminders_;
    QList<QPointer<TfrmRemShow>> popups_;
    struct Snoozed {
        TDateTime dueUtc;
        FiredReminder reminder;
    };
    QList<Snoozed> snoozed_; // in this run only: a snooze does not outlive the program
    // The file on disk could not be read completely and no copy of it could be kept:
    // it is not replaced in this run.
    bool fileProtected_ = false;
    bool saveFailed_ = false; // tried again at the next change and at the end
};
