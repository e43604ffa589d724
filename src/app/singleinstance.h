#pragma once

#include <QLockFile>
#include <QString>

#include <memory>

// One copy of the program per data folder: a lock file in the folder that holds the user's
// clocks and reminders, so that two copies never save over each other's changes (two
// sessions of one user, each with a runtime folder of its own, still share their data).
// The folder is the user's own, so no other user can take the lock first. It is released
// when the program ends; the lock of a copy that crashed is taken over once its process
// is gone.
class SingleInstance {
public:
    enum class Outcome {
        Acquired,
        HeldByAnotherCopy,
        Failed, // no file can be made there (a read-only folder, a full disk): nor saved
    };

    // The lock in the user's data folder.
    SingleInstance();
    // The lock in `folder`, made when missing.
    explicit SingleInstance(const QString& folder);

    Outcome Acquire();
    // After HeldByAnotherCopy or Failed: what to tell the user.
    QString Message() const { return message_; }
    QString LockPath() const;

private:
    QString HeldMessage() const;
    QString FailedMessage() const;

    QString folder_;
    std::unique_ptr<QLockFile> lock_;
    QString message_;
};
