#include "quitsignals.h"

// Windows ends a program at logout through the session messages Qt already handles, and
// a window program has no terminal to be interrupted from.

QuitSignals::QuitSignals(QObject* parent) : QObject(parent) {}

QuitSignals::~QuitSignals() = default;

void QuitSignals::Drain() {}

void QuitSignals::Restore() {}
