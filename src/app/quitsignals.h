#pragma once

#include <QObject>
#include <QString>

class QSocketNotifier;

// The signals that ask a running program to stop — SIGTERM (a logout, `kill`), SIGINT
// (Ctrl+C in its terminal), SIGHUP (its terminal closed) — brought to the event loop as a
// Qt signal, so that the program stops the way its own "Exit" does: saving what is unsaved
// and tidying the desktop up. The handler itself only writes a byte to a pipe that the
// event loop watches (nested loops of modal dialogs included), the one thing safe to do
// inside it.
//
// A signal that was ignored when the program started (nohup, a background job) stays
// ignored. After the first request the usual actions are back, so a second signal ends a
// program whose stop hangs at once. One object at a time; on Windows it does nothing.
class QuitSignals : public QObject {
    Q_OBJECT
public:
    explicit QuitSignals(QObject* parent = nullptr);
    ~QuitSignals() override;
    QuitSignals(const QuitSignals&) = delete;
    QuitSignals& operator=(const QuitSignals&) = delete;

    // Why the handlers could not be put in place; empty when they are.
    QString Error() const { return error_; }

signals:
    // Once, for the first of the signals to arrive.
    void QuitRequested(int signalNumber);

private:
    void Drain();
    void Restore();

    QSocketNotifier* notifier_ = nullptr;
    QString error_;
    bool requested_ = false;
};
