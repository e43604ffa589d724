#pragma once

#include <QTimeEdit>

// A time of day as "hh:mm AM/PM" that takes typed digits the way users expect: a click
// selects the hour, minute or AM/PM part under the mouse, and digits typed then replace
// that part ("09" gives 9, "1" and moving on gives 1). QTimeEdit alone puts the cursor
// into the part on a click, and a digit typed into a part that is already full ("07")
// is refused, so only the arrow keys would change the time. A or P sets the half of
// the day, which QTimeEdit does not take from the keyboard either.
class TimeField : public QTimeEdit {
    Q_OBJECT
public:
    explicit TimeField(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    bool SetHalfOfDay(QChar typed);
    void SelectPartAtCursor();

    // Digits typed since the part was selected: the next digit completes that part
    // rather than starting it again.
    bool typing_ = false;
};
