#include "analogframe.h"
#include "analogskin.h"
#include "clocktestsupport.h"
#include "clocktime.h"
#include "datelocale.h"
#include "sourcedir.h"

#include <QDir>
#include <QFontMetricsF>
#include <QPainter>
#include <QTest>

#include <cmath>

// The hands sweep over the whole face; the city name and the time must stay readable at
// every hour on every skin that ships.
namespace {

const QString kProgramFolder = SourcePath("/assets/");

TDateTime At(int hour, int minute, int second) {
    return EncodeDate(2024, 6, 3) + EncodeTime(hour, minute, second);
}

AnalogLook ShippedLook(const QString& theme, const AnalogSize& size) {
    const AnalogSkin skin = ReadAnalogSkin(IniFile::Load(AnalogIniPath(kProgramFolder)), theme);
    TAClockInfo clock = AnalogClock(kProgramFolder, theme, size.width);
    SetSkinFields(clock, skin);
    clock.shortcityname = QStringLiteral("Tokyo");
    const AnalogImages images =
        LoadAnalogImages(kProgramFolder, clock.ThemeFile, clock.clockwidth, skin);
    return AnalogLookFor(clock, skin, images, AnalogTextColour(skin.textColor, 254));
}

AnalogLook WithoutHands(AnalogLook look) {
    look.images.hourHand = look.images.minuteHand = look.images.secondHand = QImage();
    look.images.cap = QImage();
    return look;
}

QImage Rendered(const AnalogLook& look, TDateTime at) {
    AnalogFrame frame;
    frame.SetLook(look);
    return frame.Render(at);
}

// Where a line of text puts ink when it is drawn alone as the clock has always placed it:
// centred on the face, the top of its line at `top`. One pixel more all round for the
// smoothing of its edges.
QRect InkRect(const QString& text, int textSize, QSize face, qreal centreX, qreal top) {
    QImage alone(face, QImage::Format_ARGB32_Premultiplied);
    alone.fill(Qt::transparent);
    QPainter painter(&alone);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(textSize);
    painter.setFont(font);
    const QFontMetricsF metrics(font);
    painter.drawText(QPointF(centreX - metrics.horizontalAdvance(text) / 2, top + metrics.ascent()),
                     text);
    painter.end();
    QRect ink;
    for (int y = 0; y < face.height(); ++y) {
        for (int x = 0; x < face.width(); ++x) {
            if (qAlpha(alone.pixel(x, y)) > 0)
                ink |= QRect(x, y, 1, 1);
        }
    }
    return ink.adjusted(-1, -1, 1, 1).intersected(QRect(QPoint(0, 0), face));
}

// Pixels of `area` in which the two images differ.
int Differing(const QImage& a, const QImage& b, const QRect& area) {
    int differing = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            differing += a.pixel(x, y) != b.pixel(x, y) ? 1 : 0;
    }
    return differing;
}

// Relative luminance and contrast as WCAG 2 defines them.
double Luminance(QColor colour) {
    const auto linear = [](double c) {
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
           0.0722 * linear(colour.blueF());
}

double Contrast(QColor a, QColor b) {
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
}

} // namespace

class TestAnalogTexts : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { SetCurrentDateLocale(DateLocale::English()); }

    // No hand, the second hand included, shows inside the box of either text: the face
    // with its hands is, there, the same to the pixel as the face without them. The
    // times put the hour hand across the time (06:19) and the city (12:30), the minute
    // hand across the time (12:30) and the second hand across the city (09:45:00) and the
    // time (09:45:30).
    void noHandCoversTheTexts_data() {
        QTest::addColumn<QString>("theme");
        QTest::addColumn<int>("size");
        QTest::addColumn<TDateTime>("at");
        const QList<std::tuple<const char*, TDateTime>> times = {{"06:19", At(6, 19, 0)},
                                                                 {"12:30", At(12, 30, 0)},
                                                                 {"09:45", At(9, 45, 0)},
                                                                 {"09:45:30", At(9, 45, 30)}};
        for (const char* theme : kAnalogThemes) {
            for (int size = 0; size < int(kAnalogSizes.size()); ++size) {
                for (const auto& [name, at] : times) {
                    QTest::addRow("%s %s %s", theme, kAnalogSizes[std::size_t(size)].caption, name)
                        << QString::fromLatin1(theme) << size << at;
                }
            }
        }
    }
    void noHandCoversTheTexts() {
        QFETCH(QString, theme);
        QFETCH(int, size);
        QFETCH(TDateTime, at);
        const AnalogSize& analogSize = kAnalogSizes[std::size_t(size)];
        const AnalogLook look = ShippedLook(theme, analogSize);
        const QImage withHands = Rendered(look, at);
        const QImage withoutHands = Rendered(WithoutHands(look), at);
        AnalogLook bare = look;
        bare.textColour.reset();
        const QImage withoutTexts = Rendered(bare, at);
        SaveForReview(withHands);

        const QSize face = withHands.size();
        const QRect city = InkRect(look.cityText, look.textSize, face, look.clockRad, look.cityTop);
        const QRect time =
            InkRect(AnalogTimeText(at, false), look.textSize, face, look.clockRad, look.dateTop);
        for (const QRect& text : {city, time}) {
            QVERIFY(!text.isEmpty());
            QCOMPARE(Differing(withHands, withoutHands, text), 0);
            QVERIFY(Differing(withHands, withoutTexts, text) > 0); // the text is there
        }
    }

    // A plate takes the face's colour under it, unless the text would not stand out from
    // it: black text on a black face gets a light plate, white text on white a dark one.
    void theTextStandsOutFromItsPlate_data() {
        QTest::addColumn<QColor>("face");
        QTest::addColumn<QString>("textColor");
        QTest::addColumn<bool>("plateLikeFace");
        QTest::newRow("black on light grey") << QColor(220, 220, 220) << "Black" << true;
        QTest::newRow("white on navy") << QColor(20, 30, 90) << "White" << true;
        QTest::newRow("black on black") << QColor(10, 10, 10) << "Black" << false;
        QTest::newRow("white on white") << QColor(250, 250, 250) << "White" << false;
        QTest::newRow("white on mid grey") << QColor(150, 150, 150) << "White" << false;
    }
    void theTextStandsOutFromItsPlate() {
        QFETCH(QColor, face);
        QFETCH(QString, textColor);
        QFETCH(bool, plateLikeFace);
        AnalogLook look;
        look.images.face = QImage(200, 200, QImage::Format_ARGB32_Premultiplied);
        look.images.face.fill(face);
        look.textColour = AnalogTextColour(textColor, 255);
        look.cityText = QStringLiteral("Tokyo");
        look.cityTop = 50;
        look.dateTop = 130;
        const QImage frame = Rendered(look, At(6, 19, 0));
        // Just right of the time's ink, on its plate.
        const QRect time =
            InkRect(QStringLiteral("06:19 AM"), look.textSize, frame.size(), 100, look.dateTop);
        const QColor plate = frame.pixelColor(time.right() + 1, time.center().y());
        QCOMPARE(Near(plate, face, 2), plateLikeFace);
        // 4.5 is the least for small text; a plate's colour is rounded to whole levels.
        const double contrast = Contrast(plate, *look.textColour);
        QVERIFY2(contrast >= 4.4, qPrintable(QString::number(contrast)));
    }

    // A face that is transparent where the texts go gets no plate there.
    void noPlateOnATransparentFace() {
        AnalogLook look;
        look.images.face = QImage(150, 150, QImage::Format_ARGB32_Premultiplied);
        look.images.face.fill(Qt::transparent);
        look.textColour = QColor(0, 0, 0, 255);
        look.textSize = 10;
        look.cityText = QStringLiteral("Tokyo");
        look.cityTop = 30;
        look.hideDate = true;
        const QImage frame = Rendered(look, At(6, 19, 0));
        const QRect city = InkRect(QStringLiteral("Tokyo"), 10, frame.size(), 75, 30);
        QCOMPARE(qAlpha(frame.pixel(city.left() - 1, city.center().y())), 0);
    }

private:
    // With TEMPORA_FRAME_DIR set, each frame is kept there to be looked at.
    static void SaveForReview(const QImage& frame) {
        const QString folder = qEnvironmentVariable("TEMPORA_FRAME_DIR");
        if (folder.isEmpty())
            return;
        QDir().mkpath(folder);
        const QString name = QString::fromLatin1(QTest::currentDataTag()).replace(u':', u'-');
        frame.save(QStringLiteral("%1/%2.png").arg(folder, name));
    }
};

QTEST_MAIN(TestAnalogTexts)
#include "test_analogtexts.moc"
