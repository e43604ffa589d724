#pragma once

#include "aclockinfo.h"
#include "analogskin.h"
#include "datetime.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>

#include <optional>

// The images of one analog theme at one size.
struct AnalogImages {
    QImage face;
    QImage hourHand;
    QImage minuteHand;
    QImage secondHand;
    QImage cap; // null: no centre cap
};

// The face for the size (the "small/" or "medium/" one below 200 pixels), the hands and
// the cap; a missing hand or cap is left null. A missing face is replaced by a plain
// one of the nominal size, so the clock can still be seen, dragged and removed.
AnalogImages LoadAnalogImages(const QString& programFolder, const QString& themeFile,
                              int clockWidth, const AnalogSkin& skin);
QImage PlainAnalogFace(int size);

// The font of the city name and the time on the face, `pixelSize` pixels high.
QFont AnalogTextFont(int pixelSize);

// The colour of the texts for a skin's "TextColor" ("Black" or "White") at the given
// alpha; none for any other name.
std::optional<QColor> AnalogTextColour(const QString& textColor, int alpha);

// Everything a frame shows besides the time.
struct AnalogLook {
    AnalogImages images;
    QPoint hourPivot;
    QPoint minutePivot;
    QPoint secondPivot;
    std::optional<QColor> textColour; // none: no texts
    int textSize = 11;                // pixels
    float cityTop = 0;                // for this face size
    float dateTop = 0;
    int clockRad = 100;
    QString cityText;
    bool hideDate = false; // the time text
    bool hideSeconds = false;
    bool hideAmPm = false;
};

// The look of a clock with these settings, skin and images, its texts in `textColour`.
AnalogLook AnalogLookFor(const TAClockInfo& clock, const AnalogSkin& skin,
                         const AnalogImages& images, std::optional<QColor> textColour);

// Composes an analog clock's frames: the face, the hour, minute and second hands, the
// cap, and over them the city name and the time text on their plates. Hand images point
// down from their pivot; each is turned about its pivot on a 280 x 280 canvas whose
// centre is the face's centre and which is stretched over the face. The face with the
// hour and minute hands, and the texts, change once a minute and are kept until then.
class AnalogFrame {
public:
    static constexpr int kHandCanvas = 280;

    void SetLook(AnalogLook look);
    const AnalogLook& Look() const { return look_; }
    // The next frame draws everything afresh.
    void Invalidate() { minuteLayerValid_ = false; }

    // The frame for the city's local time; as big as the face, transparent around it.
    const QImage& Render(TDateTime local);
    const QImage& Frame() const { return frame_; }

private:
    void RenderMinuteLayer(TDateTime local);
    void RenderTextLayer();

    AnalogLook look_;
    QImage minuteLayer_;
    bool minuteLayerValid_ = false;
    int lastMinuteOfDay_ = -1;
    QString lastTimeText_;
    QImage textLayer_; // the plates and texts, in textArea_
    QRect textArea_;
    QImage frame_;
};
