#include "timefield.h"

#include <QKeyEvent>
#include <QLineEdit>

#include <optional>

namespace {

constexpr int kHalfDayHours = 12;

// A plain letter or digit: with Ctrl, Alt or Meta a key is a command, not input.
std::optional<QChar> TypedCharacter(const QKeyEvent* event) {
    constexpr auto kCommandKeys = Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
    if ((event->modifiers() & kCommandKeys) || event->text().size() != 1)
        return std::nullopt;
    return event->text().front();
}

} // namespace

TimeField::TimeField(QWidget* parent) : QTimeEdit(parent) {
    setDisplayFormat(QStringLiteral("hh:mm AP"));
    lineEdit()->installEventFilter(this); // the clicks go to the text, not to the field
}

void TimeField::keyPressEvent(QKeyEvent* event) {
    const std::optional<QChar> typed = TypedCharacter(event);
    if (typed && SetHalfOfDay(*typed)) {
        typing_ = false;
        event->accept();
        return;
    }
    if (!typed || !typed->isDigit()) {
        typing_ = false;
        QTimeEdit::keyPressEvent(event);
        return;
    }
    // A digit that starts a part replaces it whole, wherever the cursor was left.
    if (!typing_ && !lineEdit()->hasSelectedText())
        SelectPartAtCursor();
    typing_ = true;
    QTimeEdit::keyPressEvent(event);
    // A full part moves on to the next one, selected: the next digit starts that one.
    if (lineEdit()->hasSelectedText())
        typing_ = false;
}

bool TimeField::SetHalfOfDay(QChar typed) {
    const QChar letter = typed.toUpper();
    if (letter != u'A' && letter != u'P')
        return false;
    const QTime now = time();
    const bool afternoon = now.hour() >= kHalfDayHours;
    const bool wantAfternoon = letter == u'P';
    if (afternoon != wantAfternoon)
        setTime(now.addSecs((wantAfternoon ? 1 : -1) * kHalfDayHours * 3600));
    setSelectedSection(AmPmSection);
    return true;
}

void TimeField::SelectPartAtCursor() {
    const Section part = currentSection();
    if (part != NoSection)
        setSelectedSection(part);
}

// A click selects the part under the mouse (the text placed its cursor there when the
// button went down); text the user selected by dragging is left as it is.
bool TimeField::eventFilter(QObject* watched, QEvent* event) {
    if (watched == lineEdit() && event->type() == QEvent::MouseButtonRelease) {
        typing_ = false;
        if (!lineEdit()->hasSelectedText())
            SelectPartAtCursor();
    }
    return QTimeEdit::eventFilter(watched, event);
}

void TimeField::focusInEvent(QFocusEvent* event) {
    QTimeEdit::focusInEvent(event);
    typing_ = false;
}
