#include "analogframe.h"
#include "analogskin.h"
#include "digitalskin.h"
#include "skinfiles.h"
#include "sourcedir.h"

#include <QFileInfo>
#include <QFontMetricsF>
#include <QImageReader>
#include <QTest>

// The skins that ship in assets/ must fit the clock menus and the skin readers: every
// theme a menu offers has its section, its faces at the sizes the clock takes, and the
// images its section names.
namespace {
const QString kProgramFolder = SourcePath("/assets/");

QSize ImageSize(const QString& path) {
    return QImageReader(path).size();
}

// The text sizes the analog setup dialog offers.
constexpr std::array kAnalogTextSizes{9, 10, 11, 12};

// The ink of a line of text on the face: centred, the top of its line at `top`.
QRectF InkBox(const QString& text, int textSize, qreal centreX, qreal top) {
    const QFontMetricsF metrics(AnalogTextFont(textSize));
    const qreal width = metrics.horizontalAdvance(text);
    return metrics.tightBoundingRect(text).translated(centreX - width / 2, top + metrics.ascent());
}

bool RowsOverlap(const QRectF& a, const QRectF& b) {
    return a.top() < b.bottom() && b.top() < a.bottom();
}

} // namespace

class TestShippedSkins : public QObject {
    Q_OBJECT
private slots:
    void analogThemes_data() {
        QTest::addColumn<QString>("theme");
        for (const char* theme : kAnalogThemes)
            QTest::newRow(theme) << QString::fromLatin1(theme);
    }
    void analogThemes() {
        QFETCH(QString, theme);
        const IniFile ini = IniFile::Load(AnalogIniPath(kProgramFolder));
        QVERIFY(ini.Sections().contains(theme));
        const QString themeFile = AnalogThemeFile(kProgramFolder, theme);
        QCOMPARE(ThemeNameFromFile(themeFile), theme);
        for (const AnalogSize& size : kAnalogSizes) {
            const QString face = AnalogFacePath(kProgramFolder, themeFile, size.width);
            QCOMPARE(ImageSize(face), QSize(size.width, size.height));
        }
        const AnalogSkin skin = ReadAnalogSkin(ini, theme);
        QVERIFY(skin.textColor == QLatin1String("Black") ||
                skin.textColor == QLatin1String("White"));
        QVERIFY(skin.tyCity > 0 && skin.tyCity < skin.tyDate && skin.tyDate < 200);
        for (const QString& image : {skin.hourImage, skin.minuteImage, skin.secondImage}) {
            QVERIFY2(!image.isEmpty(), qPrintable(theme));
            const QSize hand = ImageSize(AnalogImagePath(kProgramFolder, image));
            QVERIFY2(hand.isValid(), qPrintable(image));
        }
        // Each pivot lies on its hand image, and no hand reaches beyond the 280 canvas.
        const auto pivotOnHand = [&](const QString& image, int x, int y) {
            const QSize hand = ImageSize(AnalogImagePath(kProgramFolder, image));
            return x >= 0 && y >= 0 && x < hand.width() && y < hand.height() &&
                   hand.height() - y <= 140;
        };
        QVERIFY(pivotOnHand(skin.hourImage, skin.txHour, skin.tyHour));
        QVERIFY(pivotOnHand(skin.minuteImage, skin.txMinute, skin.tyMinute));
        QVERIFY(pivotOnHand(skin.secondImage, skin.txSecond, skin.tySecond));
        if (!skin.roundImage.isEmpty())
            QVERIFY(ImageSize(AnalogImagePath(kProgramFolder, skin.roundImage)).isValid());
    }

    // On every face size and with every text size the setup dialog offers, the city name
    // stays above the centre cap and the time below it. The cap keeps its own size on
    // every face, so the small faces decide how high the city name may sit.
    void analogTextsClearTheHub_data() { analogThemes_data(); }
    void analogTextsClearTheHub() {
        QFETCH(QString, theme);
        const IniFile ini = IniFile::Load(AnalogIniPath(kProgramFolder));
        const AnalogSkin skin = ReadAnalogSkin(ini, theme);
        const QSize cap = skin.roundImage.isEmpty()
                              ? QSize()
                              : ImageSize(AnalogImagePath(kProgramFolder, skin.roundImage));
        for (const AnalogSize& size : kAnalogSizes) {
            for (const int textSize : kAnalogTextSizes) {
                const QString where = QStringLiteral("%1 %2, text %3")
                                          .arg(theme, QLatin1String(size.caption))
                                          .arg(textSize);
                const QRectF city = InkBox(QStringLiteral("Tokyo, Bågå"), textSize, size.rad,
                                           ScaledTextTop(skin.tyCity, size.width));
                QRectF time;
                for (const char* text : {"88:88 PM", "00:00 AM", "22:22"})
                    time |= InkBox(QString::fromLatin1(text), textSize, size.rad,
                                   ScaledTextTop(skin.tyDate, size.width));
                const QRectF hub(
                    QPointF(size.rad - cap.width() / 2.0, size.rad - cap.height() / 2.0), cap);
                QVERIFY2(!RowsOverlap(time, city), qPrintable(where));
                QVERIFY2(cap.isEmpty() || !RowsOverlap(time, hub), qPrintable(where));
                QVERIFY2(cap.isEmpty() || !RowsOverlap(city, hub), qPrintable(where));
            }
        }
    }

    void digitalThemes_data() {
        QTest::addColumn<QString>("theme");
        for (const char* theme : kDigitalThemes)
            QTest::newRow(theme) << QString::fromLatin1(theme);
    }
    void digitalThemes() {
        QFETCH(QString, theme);
        const IniFile ini = IniFile::Load(DigitalIniPath(kProgramFolder));
        QVERIFY(ini.Sections().contains(theme));
        const QString themeFile = DigitalThemeFile(kProgramFolder, theme);
        const QSize full = ImageSize(DigitalBitmapPath(themeFile, false));
        const QSize small = ImageSize(DigitalBitmapPath(themeFile, true));
        QVERIFY(full.isValid());
        QVERIFY(small.isValid());
        // The date line starts 64 pixels below the bitmap's top: the short face ends
        // before it, the full one holds it (its 13-pixel box from 65).
        QVERIFY(small.height() <= 64);
        QVERIFY(full.height() >= 78);
        QCOMPARE(small.width(), full.width());
        QVERIFY(full.width() >= 138);
    }
};

QTEST_MAIN(TestShippedSkins)
#include "test_shippedskins.moc"
