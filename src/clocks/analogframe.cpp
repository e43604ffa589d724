/*
 * Loads an analog theme's images, gathers a clock's settings into an AnalogLook, and composes the
 * clock's frames from them. LoadAnalogImages and AnalogLookFor build the look, SetLook hands it to
 * an AnalogFrame, and each Render call then yields a frame. Render keeps two cached layers: the
 * face with its hour and minute hands, and the text plates. It redraws them only when the minute
 * of the day or the time text changes, or after Invalidate. Every call copies the minute layer
 * into frame_ and adds the second hand, the cap and the text area over it.
 */
#include "analogframe.h"

#include "analogtexts.h"
#include "clocktime.h"
#include "datafile.h"
#include "problems.h"

#include <QFont>
#include <QPainter>
#include <QtMath>

namespace {

// Returns a null image when DataFileProblem names a problem, after reporting it once. A file Qt
// cannot decode also gives a null image, but without a report.
QImage LoadImage(const QString& path) {
    if (const QString problem = DataFileProblem(path); !problem.isEmpty()) {
        ReportProblemOnce(QStringLiteral("The skin picture is not used: %1").arg(problem));
        return {};
    }
    QImage image(path);
    return image.isNull() ? image : image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// Scales the 280-pixel canvas onto the face, turns about the canvas centre, and draws the hand so
// that its pivot pixel lands on that centre. For a 100-pixel face the scale is 100/280, and a
// pivot of (10, 20) puts the image's corner at (130, 120), the pivot at (140, 140), which is the
// face's (50, 50). save and restore keep the scale and rotation away from the cap and texts drawn
// later.
void DrawHand(QPainter& painter, const QImage& hand, QPoint pivot, double angleDeg,
              QSize faceSize) {
    if (hand.isNull())
        return;
    constexpr int half = AnalogFrame::kHandCanvas / 2;
    painter.save();
    painter.scale(faceSize.width() / double(AnalogFrame::kHandCanvas),
                  faceSize.height() / double(AnalogFrame::kHandCanvas));
    painter.translate(half, half);
    painter.rotate(angleDeg);
    painter.translate(-half, -half);
    painter.drawImage(QPoint(half - pivot.x(), half - pivot.y()), hand);
    painter.restore();
}

QImage TransparentImage(QSize size) {
    // A QImage's pixels start uninitialised, so each layer is cleared to transparent before use.
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

} // namespace

QFont AnalogTextFont(int pixelSize) {
    QFont font(QStringLiteral("Arial"));
    font.setStyleHint(QFont::SansSerif);
    // A zero or negative size from the settings becomes one pixel.
    font.setPixelSize(qMax(1, pixelSize));
    return font;
}

QImage PlainAnalogFace(int size) {
    QImage face = TransparentImage(QSize(size, size));
    QPainter painter(&face);
    painter.setRenderHint(QPainter::Antialiasing);
    // The dial is inset by half the 3-pixel pen so the outline stays inside the image. The ticks
    // run from 0.42 to 0.36 of the size out from the centre, 84 to 72 pixels on a 200-pixel face,
    // one every 30 degrees.
    const QRectF dial(1.5, 1.5, size - 3.0, size - 3.0);
    painter.setPen(QPen(QColor(60, 60, 60), 3));
    painter.setBrush(QColor(245, 245, 240));
    painter.drawEllipse(dial);
    painter.translate(size / 2.0, size / 2.0);
    painter.setPen(QPen(QColor(60, 60, 60), qMax(1.0, size / 80.0)));
    for (int hour = 0; hour < 12; ++hour) {
        painter.drawLine(QPointF(0, -size * 0.42), QPointF(0, -size * 0.36));
        painter.rotate(30);
    }
    return face;
}

std::optional<QColor> AnalogTextColour(const QString& textColor, int alpha) {
    if (textColor == QLatin1String("Black"))
        return QColor(0, 0, 0, alpha);
    if (textColor == QLatin1String("White"))
        return QColor(255, 255, 255, alpha);
    return std::nullopt;
}

AnalogLook AnalogLookFor(const TAClockInfo& clock, const AnalogSkin& skin,
                         const AnalogImages& images, std::optional<QColor> textColour) {
    AnalogLook look;
    look.images = images;
    look.hourPivot = QPoint(skin.txHour, skin.tyHour);
    look.minutePivot = QPoint(skin.txMinute, skin.tyMinute);
    look.secondPivot = QPoint(skin.txSecond, skin.tySecond);
    look.textColour = textColour;
    look.textSize = clock.TextSize;
    look.cityTop = ScaledTextTop(clock.TYCity, clock.clockwidth);
    look.dateTop = ScaledTextTop(clock.TYDate, clock.clockwidth);
    look.clockRad = clock.clockrad;
    look.cityText = clock.shortcityname;
    look.hideDate = clock.HideDate;
    look.hideSeconds = clock.HideSeconds;
    look.hideAmPm = clock.HideAMPM;
    return look;
}

AnalogImages LoadAnalogImages(const QString& programFolder, const QString& themeFile,
                              int clockWidth, const AnalogSkin& skin) {
    const auto part = [&](const QString& name) {
        // An empty name leaves the part null without a report. A named file that fails is reported
        // by LoadImage.
        return name.isEmpty() ? QImage() : LoadImage(AnalogImagePath(programFolder, name));
    };
    AnalogImages images;
    images.face = LoadImage(AnalogFacePath(programFolder, themeFile, clockWidth));
    if (images.face.isNull())
        images.face = PlainAnalogFace(AnalogSizeFor(clockWidth).width);
    images.hourHand = part(skin.hourImage);
    images.minuteHand = part(skin.minuteImage);
    images.secondHand = part(skin.secondImage);
    images.cap = part(skin.roundImage);
    return images;
}

void AnalogFrame::SetLook(AnalogLook look) {
    look_ = std::move(look);
    // The next Render redraws both layers with the new look, even within the same minute.
    Invalidate();
}

void AnalogFrame::RenderMinuteLayer(TDateTime local) {
    const QSize size = look_.images.face.size();
    const HandAngles angles = HandAnglesAt(local);
    minuteLayer_ = TransparentImage(size);
    QPainter painter(&minuteLayer_);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter.drawImage(0, 0, look_.images.face);
    DrawHand(painter, look_.images.hourHand, look_.hourPivot, angles.hourDeg, size);
    DrawHand(painter, look_.images.minuteHand, look_.minutePivot, angles.minuteDeg, size);
    minuteLayerValid_ = true;
}

// Reads lastTimeText_, so Render must set it first. textArea_ is cleared so that with no colour,
// or with empty texts, Render copies nothing. Otherwise textArea_ grows to hold each plate, both
// texts centred on clockRad.
void AnalogFrame::RenderTextLayer() {
    textLayer_ = TransparentImage(look_.images.face.size());
    textArea_ = QRect();
    if (!look_.textColour)
        return;
    QPainter painter(&textLayer_);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    painter.setFont(AnalogTextFont(look_.textSize));
    const QImage& face = look_.images.face;
    textArea_ |= DrawTextOnPlate(painter, face, look_.cityText, *look_.textColour, look_.clockRad,
                                 look_.cityTop);
    if (!look_.hideDate) {
        textArea_ |= DrawTextOnPlate(painter, face, lastTimeText_, *look_.textColour,
                                     look_.clockRad, look_.dateTop);
    }
}

const QImage& AnalogFrame::Render(TDateTime local) {
    const ClockTime time = DecodeTime(local);
    const int minuteOfDay = time.hour * 60 + time.minute;
    const QString timeText = AnalogTimeText(local, look_.hideAmPm);
    // The minute of day for 13:05 is 785. Both layers are rebuilt together because the text layer
    // draws the lastTimeText_ set here.
    if (!minuteLayerValid_ || minuteOfDay != lastMinuteOfDay_ || timeText != lastTimeText_) {
        lastMinuteOfDay_ = minuteOfDay;
        lastTimeText_ = timeText;
        RenderMinuteLayer(local);
        RenderTextLayer();
    }
    if (frame_.size() != minuteLayer_.size())
        frame_ = TransparentImage(minuteLayer_.size());
    QPainter painter(&frame_);
    // Source mode replaces every pixel, transparent ones included, so the last frame's second hand
    // vanishes without clearing frame_ first.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(0, 0, minuteLayer_);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    if (!look_.hideSeconds) {
        DrawHand(painter, look_.images.secondHand, look_.secondPivot, HandAnglesAt(local).secondDeg,
                 frame_.size());
    }
    const QImage& cap = look_.images.cap;
    // The cap is centred at (clockRad, clockRad) in face pixels, unscaled, unlike the hands.
    if (!cap.isNull())
        painter.drawImage(look_.clockRad - cap.width() / 2, look_.clockRad - cap.height() / 2, cap);
    if (!textArea_.isEmpty())
        painter.drawImage(textArea_.topLeft(), textLayer_, textArea_);
    return frame_;
}
