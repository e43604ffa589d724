#include "digitalface.h"

#include "digitalskin.h"

#include <QLabel>
#include <QPainter>

namespace {
QFont ArialPixels(int pixels) {
    QFont font(QStringLiteral("Arial"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixels);
    return font;
}
} // namespace

QFont DigitalCityFont() {
    return ArialPixels(11);
}

QFont DigitalTimeFont() {
    QFont font = ArialPixels(21);
    font.setBold(true);
    return font;
}

QFont DigitalDateFont() {
    QFont font = ArialPixels(11);
    font.setItalic(true);
    return font;
}

QLabel* MakeDigitalLabel(QWidget* parent, const QFont& font, const QRect& geometry) {
    auto* label = new QLabel(parent);
    label->setFont(font);
    label->setGeometry(geometry);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setAutoFillBackground(false);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

void SetLabelColour(QLabel* label, const QColor& colour) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    // The window themes set a text colour for every widget; a rule of the label's own
    // outranks theirs, so the skin's colour is the one drawn.
    label->setStyleSheet(
        QStringLiteral("QLabel { color: %1; background: transparent; }").arg(colour.name()));
}

void SetFittedText(QLabel* label, const QString& text) {
    // Centred text wider than the face would be cut at both ends: end it with "…" instead.
    const QFontMetrics metrics(label->font());
    const QString shown = metrics.elidedText(text, Qt::ElideRight, label->width());
    label->setText(shown);
    label->setToolTip(shown == text ? QString() : text);
}

QColor ColourFromSkinValue(int bgr) {
    const RgbColour rgb = ColourFromBgr(bgr);
    return QColor(rgb.red, rgb.green, rgb.blue);
}

QPixmap PlainDigitalFace(bool hideDate) {
    QPixmap face(140, hideDate ? 60 : 80);
    face.fill(QColor(226, 229, 234));
    QPainter painter(&face);
    painter.setPen(QColor(120, 126, 138));
    painter.drawRect(face.rect().adjusted(0, 0, -1, -1));
    return face;
}
