#pragma once

#include <QDialog>

class CalendarView;
class QLineEdit;
class QPushButton;
class QToolButton;

// "Calendar - Year at a glance": the twelve months of a year, today in red; the user
// steps from year to year or types one.
class TWCCalendar : public QDialog {
    Q_OBJECT

public:
    explicit TWCCalendar(QWidget* parent = nullptr);

    QWidget* pnlHead;
    QToolButton* btnLeft;
    QLineEdit* lbYear;
    QToolButton* btnRight;
    CalendarView* PaintBox1;
    QPushButton* btnCancel;

    int ShownYear() const { return year_; }
    void done(int result) override;

signals:
    // The calendar was drawn afresh for `year`.
    void Refreshed(int year);

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildControls();
    void FormShow();
    void LeftBtnClick();
    void RightbtnClick();
    void lbYearEdited(const QString& text);
    void StepYear(int step);
    void RefreshCal();

    int year_ = 0;
    long long today_ = 0;
    bool shown_ = false;
};
