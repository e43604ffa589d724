/*
 * Sends every clock message either to the sink set by SetClockMessageSink or to a modal
 * QMessageBox. The sink is a function-local static, created on first use and shared by both
 * functions.
 */
#include "clockmessages.h"

#include <QMessageBox>

namespace {

ClockMessageSink& Sink() {
    static ClockMessageSink sink;
    return sink;
}

QMessageBox::Icon IconFor(ClockMessageKind kind) {
    switch (kind) {
    case ClockMessageKind::Information:
        return QMessageBox::Information;
    case ClockMessageKind::Warning:
        return QMessageBox::Warning;
    case ClockMessageKind::Error:
        return QMessageBox::Critical;
    }
    // Reached only if `kind` holds a value outside the enum's three.
    return QMessageBox::NoIcon;
}

} // namespace

void ShowClockMessage(QWidget* parent, ClockMessageKind kind, const QString& caption,
                      const QString& text) {
    // A non-empty sink takes the message, and no box is shown.
    if (Sink()) {
        Sink()(parent, kind, caption, text);
        return;
    }
    QMessageBox box(IconFor(kind), caption, text, QMessageBox::Ok, parent);
    box.exec();
}

void SetClockMessageSink(ClockMessageSink sink) {
    Sink() = std::move(sink);
}
