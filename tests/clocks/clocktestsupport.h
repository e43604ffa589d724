#pragma once

#include "aclockinfo.h"
#include "clockmessages.h"
#include "dclockinfo.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QString>

#include <functional>

// Messages shown while it lives, instead of message boxes.
class MessageCatcher {
public:
    struct Message {
        ClockMessageKind kind;
        QString caption;
        QString text;
    };
    MessageCatcher();
    ~MessageCatcher();
    MessageCatcher(const MessageCatcher&) = delete;
    MessageCatcher& operator=(const MessageCatcher&) = delete;
    QList<Message> messages;
};

// A clock for Tokyo (UTC+9, no daylight saving) in the given theme.
TAClockInfo AnalogClock(const QString& programFolder, const QString& theme = "Blue Steel 1",
                        int width = 200);
TDClockInfo DigitalClock(const QString& programFolder, const QString& theme = "Sky Blue");

// Writes these clocks as the clock file `file`; empty when it worked, else why not.
QString SaveAnalogClocks(const QString& file, QList<TAClockInfo> clocks);
QString SaveDigitalClocks(const QString& file, QList<TDClockInfo> clocks);

// Colours compare within a small tolerance (smooth drawing mixes edges).
bool Near(QColor a, QColor b, int tolerance = 8);
// The first row from the top with a pixel for which `ink` holds, -1 when none.
int FirstRowWith(const QImage& image, const QRect& area, const std::function<bool(QRgb)>& ink);
