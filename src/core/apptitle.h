#pragma once

#include <QString>

// The program's title: the caption of the messages that carry no caption of their own.
// Kept here instead of as Qt's application display name, which Qt appends to the caption
// of every window ("Validation — <title>"), so no caption would read as intended.
void SetApplicationTitle(const QString& title);
QString ApplicationTitle();
