#pragma once

#include <QString>

#include <functional>

class QWidget;

// The message boxes of the desktop clocks, in one place so that a test can take the
// messages instead of waiting for a user to close them.
enum class ClockMessageKind { Information, Warning, Error };

using ClockMessageSink = std::function<void(QWidget* parent, ClockMessageKind kind,
                                            const QString& caption, const QString& text)>;

void ShowClockMessage(QWidget* parent, ClockMessageKind kind, const QString& caption,
                      const QString& text);
// Replaces the message boxes; an empty sink brings them back.
void SetClockMessageSink(ClockMessageSink sink);
