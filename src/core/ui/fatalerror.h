#pragma once

#include <QString>

// The message of a start that cannot go on.
QString FatalStartErrorCaption();
QString FatalStartErrorText(const QString& reason);

// Shows the message (and prints it on stderr), then ends the program at once.
[[noreturn]] void FatalStartError(const QString& reason);
