#include "timefield.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace {

constexpr int kHalfDayHours = 12;

bool IsDigit(const QKeyEvent* event) {
    return event->text().size() == 1 && event->text().front().isDigit();
}

} // namespace

TimeField::TimeField(QWidget* parent) : QTimeEdit(parent) {
    setDisplayFormat(QStringLiteral("hh:mm AP"));
    lineEdit()->installEventFilter(this); // the clicks go to the text, not to the field
}

void TimeField::keyPressEvent(QKeyEvent* event) {
    if (event->text().size() == 1 && SetHalfOfDay(event->text().front())) {
        typing_ = false;
        event->accept();
        return;
    }
    if (!IsDigit(event)) {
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

// The text placed its cursor when the button went down; the part there is selected; a
// drag that selected text itself is left as it is.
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
