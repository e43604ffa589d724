/*
 * Builds contact sheets by reading the INI files back with readIni and composing each skin's
 * images the way a clock would. For analog skins, analogClock draws the face, the city and time
 * texts, the three hands turned about their pivots by rotatedHand, and then the cap; analogSheet
 * lays these out six to a row on a canvasFor background, with each name below. digitalSheet does
 * the same for the digital bitmaps, five to a row, and digitalLabels draws their texts in each
 * section's colours. writePreviews makes four analog sheets at three sizes and two times, then one
 * digital sheet, stopping at the first that fails to save.
 */
#include "preview.h"

#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>

#include <cstdio>
#include <utility>
#include <vector>

namespace {

using IniSection = std::pair<QString, QMap<QString, QString>>;

// Sections in file order, as the setup dialogs list them.
std::vector<IniSection> readIni(const QString& path) {
    std::vector<IniSection> sections;
    QFile file(path);
    // A missing or unreadable file gives no sections.
    if (!file.open(QIODevice::ReadOnly))
        return sections;
    // Lines are split on LF and trimmed, so the CR of a CR LF ending is dropped. Keys before the
    // first header are ignored, and section('=', 1) keeps everything after the first '=', so a
    // value may itself contain '='.
    for (const QByteArray& raw : file.readAll().split('\n')) {
        const QString line = QString::fromLatin1(raw).trimmed();
        if (line.startsWith('[') && line.endsWith(']'))
            sections.emplace_back(line.mid(1, line.size() - 2), QMap<QString, QString>());
        else if (line.contains('=') && !sections.empty())
            sections.back().second.insert(line.section('=', 0, 0), line.section('=', 1));
    }
    return sections;
}

QImage canvasFor(int columns, int rows, QSize cell) {
    QImage sheet(columns * cell.width(), rows * cell.height(), QImage::Format_ARGB32_Premultiplied);
    QPainter p(&sheet);
    // A desktop with dark and light parts, to judge the edges and shadows against both.
    QLinearGradient desktop(QPointF(0.0, 0.0), QPointF(sheet.width(), sheet.height()));
    desktop.setColorAt(0.0, QColor(0x3c, 0x5a, 0x78));
    desktop.setColorAt(0.5, QColor(0x8c, 0xa0, 0xa8));
    desktop.setColorAt(1.0, QColor(0xe8, 0xdc, 0xc4));
    p.fillRect(sheet.rect(), desktop);
    return sheet;
}

// The hand turned about its pivot on the 280 x 280 canvas, as the clock does it.
QImage rotatedHand(const QImage& hand, QPoint pivot, double angle) {
    QImage placed(280, 280, QImage::Format_ARGB32_Premultiplied);
    placed.fill(Qt::transparent);
    // The pivot is first placed at the canvas centre (140, 140), so turning about that centre
    // turns the hand about its pivot: a pivot of (10, 90) draws the hand at (130, 50).
    QPainter(&placed).drawImage(140 - pivot.x(), 140 - pivot.y(), hand);
    QImage turned(280, 280, QImage::Format_ARGB32_Premultiplied);
    turned.fill(Qt::transparent);
    QPainter p(&turned);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // Translate, rotate, translate back: the rotation takes place about (140, 140) rather than the
    // origin.
    p.translate(140, 140);
    p.rotate(angle);
    p.translate(-140, -140);
    p.drawImage(0, 0, placed);
    return turned;
}

QPoint pivot(const QMap<QString, QString>& keys, const QString& hand) {
    return {keys.value("TX" + hand).toInt(), keys.value("TY" + hand).toInt()};
}

QImage analogClock(const QString& folder, const IniSection& skin, int size, int h, int m, int s) {
    // Sizes 100 and 150 read the face from small/ and medium/, and any other size reads it from
    // the folder itself. Hands and cap always come from the folder itself, and each 280-pixel hand
    // canvas is scaled into the size × size square.
    const QString sub = size == 100 ? "small/" : size == 150 ? "medium/" : "";
    QImage frame = QImage(folder + sub + skin.first + ".png")
                       .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const auto& keys = skin.second;
    QPainter p(&frame);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    QFont font("Liberation Sans");
    font.setPixelSize(size == 100 ? 9 : size == 150 ? 10 : 11);
    p.setFont(font);
    p.setPen(keys.value("TextColor") == "White" ? QColor(255, 255, 255, 254)
                                                : QColor(0, 0, 0, 254));
    const QFontMetricsF metrics(font);
    // TYCity and TYDate are positions on a 200-pixel face, scaled to the size drawn: at size 100,
    // a TYCity of 60 puts the top of the text at 30.
    const double scale = size / 200.0;
    const auto text = [&](const QString& t, double top) {
        p.drawText(QPointF(size / 2.0 - metrics.horizontalAdvance(t) / 2.0,
                           top * scale + metrics.ascent()),
                   t);
    };
    text("Amsterdam", keys.value("TYCity").toDouble());
    // 12-hour time with midnight and noon shown as 12: h = 15, m = 41 gives "03:41 PM".
    text(QStringLiteral("%1:%2 %3")
             .arg(h % 12 == 0 ? 12 : h % 12, 2, 10, QLatin1Char('0'))
             .arg(m, 2, 10, QLatin1Char('0'))
             .arg(h < 12 ? "AM" : "PM"),
         keys.value("TYDate").toDouble());
    // Degrees, plus a half turn for every hand: at 10:10 the hour hand gets (10 + 10/60) / 12 ×
    // 360 + 180 = 485 degrees.
    const double angles[3] = {((h % 12) + m / 60.0) / 12.0 * 360.0 + 180.0,
                              m / 60.0 * 360.0 + 180.0, s / 60.0 * 360.0 + 180.0};
    const char* hands[3] = {"Hour", "Minute", "Second"};
    for (int i = 0; i < 3; ++i) {
        const QImage hand(folder + keys.value(QString(hands[i]) + "Image") + ".png");
        p.drawImage(QRectF(0, 0, size, size), rotatedHand(hand, pivot(keys, hands[i]), angles[i]));
    }
    // An empty RoundImage means no cap. A cap is drawn unscaled, centred on the face.
    if (!keys.value("RoundImage").isEmpty()) {
        const QImage cap(folder + keys.value("RoundImage") + ".png");
        p.drawImage(size / 2 - cap.width() / 2, size / 2 - cap.height() / 2, cap);
    }
    return frame;
}

bool analogSheet(const QString& folder, const QString& out, int size, int h, int m, int s) {
    const auto skins = readIni(folder + "aclock.ini");
    const int columns = 6;
    // Each cell leaves a 12-pixel margin on either side and room below for the name. Rows round
    // up, so 13 skins take 3 rows.
    const QSize cell(size + 24, size + 34);
    QImage sheet =
        canvasFor(columns, static_cast<int>((skins.size() + columns - 1) / columns), cell);
    QPainter p(&sheet);
    QFont label("Liberation Sans");
    label.setPixelSize(12);
    p.setFont(label);
    for (size_t i = 0; i < skins.size(); ++i) {
        const QPoint at(static_cast<int>(i % columns) * cell.width(),
                        static_cast<int>(i / columns) * cell.height());
        p.drawImage(at + QPoint(12, 8), analogClock(folder, skins[i], size, h, m, s));
        p.setPen(Qt::black);
        p.drawText(QRect(at + QPoint(0, size + 12), QSize(cell.width(), 18)), Qt::AlignCenter,
                   skins[i].first);
    }
    return sheet.save(out);
}

void digitalLabels(QPainter& p, const QPoint& at, const QMap<QString, QString>& keys, bool date) {
    const auto colour = [&](const QString& key) {
        // Read as a decimal number with red in the lowest byte, green next and blue above it: 255
        // is pure red and 65280 pure green.
        const unsigned v = keys.value(key).toUInt();
        return QColor(static_cast<int>(v & 0xff), static_cast<int>((v >> 8) & 0xff),
                      static_cast<int>((v >> 16) & 0xff));
    };
    const auto label = [&](const QRect& box, int px, bool bold, bool italic, const QString& key,
                           const QString& text) {
        QFont font("Liberation Sans");
        font.setPixelSize(px);
        font.setBold(bold);
        font.setItalic(italic);
        p.setFont(font);
        p.setPen(colour(key));
        p.drawText(box.translated(at), Qt::AlignHCenter | Qt::AlignTop, text);
    };
    // Positions relative to the bitmap, which the clock puts at (1, 1).
    label(QRect(0, 4, 138, 18), 11, false, false, "CityColor", "Amsterdam, Netherlands");
    // The date flag picks the large bitmap's texts (seconds, AM/PM and a date line) or the small
    // one's shorter time with no date.
    label(QRect(0, 30, 138, 22), 21, true, false, "TimeColor", date ? "12:30:00 AM" : "21:05");
    if (date)
        label(QRect(1, 64, 137, 13), 11, false, true, "DateColor", "Mon, 13 Dec, 2010");
}

bool digitalSheet(const QString& folder, const QString& out) {
    const auto skins = readIni(folder + "dclock.ini");
    const QSize cell(160, 190);
    // Five columns, and (n + 4) / 5 rounds the row count up.
    QImage sheet = canvasFor(5, static_cast<int>((skins.size() + 4) / 5), cell);
    QPainter p(&sheet);
    p.setRenderHint(QPainter::TextAntialiasing);
    for (size_t i = 0; i < skins.size(); ++i) {
        const QPoint at(static_cast<int>(i % 5) * cell.width() + 11,
                        static_cast<int>(i / 5) * cell.height() + 8);
        QString stem = skins[i].first;
        // Bitmap names are the section name without spaces, and the small variant adds a "small"
        // suffix.
        stem.remove(' ');
        p.drawImage(at, QImage(folder + stem + ".bmp"));
        digitalLabels(p, at, skins[i].second, true);
        // The small bitmap sits 92 pixels below the large one in the same cell, with its own
        // labels.
        p.drawImage(at + QPoint(0, 92), QImage(folder + stem + "small.bmp"));
        digitalLabels(p, at + QPoint(0, 92), skins[i].second, false);
        p.setPen(Qt::black);
        p.setFont(QFont("Liberation Sans", 9));
        p.drawText(QRect(at + QPoint(0, 154), QSize(138, 16)), Qt::AlignCenter, skins[i].first);
    }
    return sheet.save(out);
}

} // namespace

bool writePreviews(const QString& assetsFolder, const QString& previewFolder) {
    // Creates the folder and any missing parents. If it cannot be made, that shows up later as a
    // failed save.
    QDir().mkpath(previewFolder);
    const QString askins = assetsFolder + "/askins/";
    const QString dskins = assetsFolder + "/dskins/";
    const QString out = previewFolder + "/";
    bool ok = analogSheet(askins, out + "analog-large.png", 200, 10, 10, 30) &&
              analogSheet(askins, out + "analog-medium.png", 150, 10, 10, 30) &&
              analogSheet(askins, out + "analog-small.png", 100, 10, 10, 30) &&
              analogSheet(askins, out + "analog-large-1541.png", 200, 15, 41, 12) &&
              digitalSheet(dskins, out + "digital.png");
    if (!ok)
        std::fprintf(stderr, "make_skins: cannot write the previews in %s\n",
                     qPrintable(previewFolder));
    return ok;
}
