#pragma once

#include <QLockFile>

#include <memory>

// One copy of the program per user: a lock file in the user's runtime folder, released
// when the program ends (or found stale when it crashed).
class SingleInstance {
public:
    // False when another copy of this user's holds the lock.
    bool Acquire();

private:
    std::unique_ptr<QLockFile> lock_;
};
