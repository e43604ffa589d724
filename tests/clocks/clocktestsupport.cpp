/*
 * Shared helpers for the clock tests. A catcher collects clock messages through the message sink
 * while it lives. Two builders return ready-made Tokyo clock records of each kind. A colour
 * comparison and a row scan check drawn frames, and two savers hand lists of clock records to the
 * clock-file writers.
 */
#include "clocktestsupport.h"

#include "analogskin.h"
#include "clockfiles.h"
#include "digitalskin.h"

// The sink captures this, so the catcher must outlive any message it can receive; that is why
// copying is deleted in the header.
MessageCatcher::MessageCatcher() {
    SetClockMessageSink(
        [this](QWidget*, ClockMessageKind kind, const QString& caption, const QString& text) {
            messages.append({kind, caption, text});
        });
}

MessageCatcher::~MessageCatcher() {
    // An empty sink is set back, so no message lands in the list of a catcher already destroyed.
    SetClockMessageSink({});
}

TAClockInfo AnalogClock(const QString& programFolder, const QString& theme, int width) {
    // Width, height, radius and text size all come from the size entry for `width`, so the default
    // of 200 gives the large clock.
    const AnalogSize& size = AnalogSizeFor(width);
    TAClockInfo clock;
    clock.ThemeFile = AnalogThemeFile(programFolder, theme);
    clock.TextColor = QStringLiteral("Black");
    clock.TextSize = size.textSize;
    clock.cityname = QStringLiteral("Tokyo, Japan");
    clock.shortcityname = QStringLiteral("Tokyo");
    // The zone difference is a fraction of a day: 9.0 / 24.0 = 0.375, nine hours ahead.
    clock.tzd = 9.0 / 24.0;
    clock.x = 300;
    clock.y = 200;
    clock.clockwidth = size.width;
    clock.clockheight = size.height;
    clock.clockrad = size.rad;
    clock.AlwaysTop = true;
    clock.AlphaValue = 255;
    return clock;
}

TDClockInfo DigitalClock(const QString& programFolder, const QString& theme) {
    TDClockInfo clock;
    clock.ThemeFile = DigitalThemeFile(programFolder, theme);
    clock.cityname = QStringLiteral("Tokyo, Japan");
    clock.shortcityname = QStringLiteral("Tokyo");
    clock.tzd = 9.0 / 24.0;
    clock.x = 320;
    clock.y = 240;
    clock.AlwaysTop = true;
    clock.AlphaValue = 255;
    return clock;
}

// Alpha is ignored. With the default 8, (100,100,100) and (108,92,100) are near, but (109,100,100)
// is not.
bool Near(QColor a, QColor b, int tolerance) {
    return qAbs(a.red() - b.red()) <= tolerance && qAbs(a.green() - b.green()) <= tolerance &&
           qAbs(a.blue() - b.blue()) <= tolerance;
}

// Rows go top to bottom and pixels left to right, including the rect's bottom row and right
// column.
int FirstRowWith(const QImage& image, const QRect& area, const std::function<bool(QRgb)>& ink) {
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (ink(image.pixel(x, y)))
                return y;
        }
    }
    return -1;
}

// `clocks` is a by-value copy, so the pointers collected here point into it and stay valid for the
// whole writer call.
QString SaveAnalogClocks(const QString& file, QList<TAClockInfo> clocks) {
    QList<TAClockInfo*> list;
    for (TAClockInfo& clock : clocks)
        list.append(&clock);
    return SaveAClockList(file, list);
}

QString SaveDigitalClocks(const QString& file, QList<TDClockInfo> clocks) {
    QList<TDClockInfo*> list;
    for (TDClockInfo& clock : clocks)
        list.append(&clock);
    return SaveDClockList(file, list);
}
