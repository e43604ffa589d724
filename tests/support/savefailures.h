#pragma once

#include "savenotice.h"

#include <QStringList>

// Collects the "could not be saved" messages while it lives.
struct SaveFailureCatcher {
    QStringList messages;
    SaveFailureCatcher() {
        SetSaveFailureReporter([this](const QString& message) { messages << message; });
    }
    ~SaveFailureCatcher() { SetSaveFailureReporter(nullptr); }
};
