#pragma once

#include <QWidget>

// The calendar's drawing surface: the twelve months of one year, today in red.
class CalendarView : public QWidget {
    Q_OBJECT

public:
    explicit CalendarView(QWidget* parent = nullptr);

    // `today` is the day number (DayNumber) of today's date.
    void ShowYear(int year, long long today);
    int Year() const { return year_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int year_ = 0;
    long long today_ = 0;
};
