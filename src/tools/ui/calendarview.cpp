/*
 * Paints one year of the calendar from the texts YearLayout places. Each text is drawn in the font
 * and colour that StyleOf gives its kind. ShowYear only stores the year and today and asks for a
 * repaint; all drawing happens in paintEvent.
 */
#include "calendarview.h"

#include "calendarlayout.h"
#include "datetime.h"

#include <QPainter>

namespace {

struct TextStyle {
    QFont font;
    QColor colour;
};

TextStyle StyleOf(CalendarText::Kind kind) {
    QFont font(QStringLiteral("Arial"));
    switch (kind) {
    case CalendarText::Kind::MonthName:
        font.setPointSize(12);
        font.setBold(true);
        return {font, QColor(170, 165, 216)};
    case CalendarText::Kind::WeekdayHead:
        font.setPointSize(9);
        font.setBold(true);
        return {font, Qt::black};
    case CalendarText::Kind::Today:
        font.setPointSize(9);
        font.setBold(true);
        return {font, Qt::red};
    case CalendarText::Kind::Day:
        break;
    }
    font.setPointSize(9);
    // Plain days fall through to a regular 9-point black font.
    return {font, Qt::black};
}

// A month name hangs from its left edge; every other text is centred on its x.
int LeftEdge(const CalendarText& text, const QFontMetrics& metrics) {
    if (text.kind == CalendarText::Kind::MonthName)
        return text.x;
    // For example, a day text 14 pixels wide at x 100 starts at 93.
    return text.x - Div(metrics.horizontalAdvance(text.text), 2);
}

} // namespace

CalendarView::CalendarView(QWidget* parent) : QWidget(parent) {
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, Qt::white);
    setPalette(colours);
}

void CalendarView::ShowYear(int year, long long today) {
    year_ = year;
    today_ = today;
    update();
}

void CalendarView::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    // A year that IsCalendarYear rejects leaves the surface plain white.
    if (!IsCalendarYear(year_))
        return;
    for (const CalendarText& text : YearLayout(year_, today_, CurrentDateLocale())) {
        const TextStyle style = StyleOf(text.kind);
        painter.setFont(style.font);
        painter.setPen(style.colour);
        const QFontMetrics metrics(style.font);
        // text.y is the top of the text; adding the ascent gives the baseline that drawText
        // expects.
        painter.drawText(QPoint(LeftEdge(text, metrics), text.y + metrics.ascent()), text.text);
    }
}
