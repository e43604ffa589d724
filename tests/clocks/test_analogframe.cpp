/*
 * Checks that AnalogFrame turns an AnalogLook and a time into a clock image, with the hands
 * pointing the right way, the cap drawn over them, the texts placed and centred, and the face's
 * corners left transparent. initTestCase writes the test skins into a temporary folder, and
 * SkinLook builds a look from them. Each test sets a look on a frame, renders one or more times,
 * and then samples pixels against the skins' known colours. Because SkinLook reads folder_,
 * initTestCase must run before any test that calls it.
 */
#include "analogframe.h"
#include "clocktestsupport.h"
#include "datelocale.h"
#include "testskins.h"

#include <QTemporaryDir>
#include <QTest>

using namespace TestSkins;

namespace {

// A fixed date, so that only the time of day varies between renders.
TDateTime At(int hour, int minute, int second) {
    return EncodeDate(2024, 6, 3) + EncodeTime(hour, minute, second);
}

bool Opaque(QRgb pixel) {
    return qAlpha(pixel) > 0;
}

// Needs ink as well as low channels, so transparent pixels never count as text.
bool Dark(QRgb pixel) {
    return qAlpha(pixel) > 0 && qRed(pixel) < 100 && qGreen(pixel) < 100 && qBlue(pixel) < 100;
}

// The second hand's colour; alpha is not checked.
bool Bluish(QRgb pixel) {
    return qBlue(pixel) > 200 && qRed(pixel) < 130 && qGreen(pixel) < 130;
}

} // namespace

class TestAnalogFrame : public QObject {
    Q_OBJECT
private:
    // Owns the folder the skins are written to; folder_ ends in '/' because file names are
    // appended to it directly.
    QTemporaryDir dir_;
    QString folder_;

    // Reads the theme's entry from the skin ini, loads its images scaled to width, and copies the
    // hand pivots. textColour stays unset, so unless a test sets a colour the frame draws no
    // texts.
    AnalogLook SkinLook(const QString& theme, int width = 200) {
        const AnalogSkin skin = ReadAnalogSkin(IniFile::Load(AnalogIniPath(folder_)), theme);
        AnalogLook look;
        look.images = LoadAnalogImages(folder_, AnalogThemeFile(folder_, theme), width, skin);
        look.hourPivot = {skin.txHour, skin.tyHour};
        look.minutePivot = {skin.txMinute, skin.tyMinute};
        look.secondPivot = {skin.txSecond, skin.tySecond};
        look.clockRad = AnalogSizeFor(width).rad;
        look.textColour = std::nullopt;
        return look;
    }

private slots:
    // The English locale fixes the wording of the time text that the renders draw.
    void initTestCase() {
        SetCurrentDateLocale(DateLocale::English());
        QVERIFY(dir_.isValid());
        folder_ = dir_.path() + u'/';
        TestSkins::Write(folder_);
    }

    // The expected 30 is ScaledTextTop(40, 150).
    void mediumCityTextTopIs30ForTYCity40() {
        AnalogLook look;
        look.images.face = QImage(150, 150, QImage::Format_ARGB32_Premultiplied);
        look.images.face.fill(Qt::transparent);
        look.textColour = QColor(0, 0, 0, 254);
        look.textSize = 10;
        look.cityTop = ScaledTextTop(40, 150);
        look.dateTop = ScaledTextTop(130, 150);
        look.clockRad = 75;
        look.cityText = QStringLiteral("Tokyo");
        look.hideDate = true;
        AnalogFrame frame;
        frame.SetLook(look);
        const QImage image = frame.Render(At(6, 30, 0));
        const int top = FirstRowWith(image, image.rect(), Opaque);
        // The text's line starts at 30; the capitals' ink a little below that.
        QVERIFY2(top >= 30 && top <= 33, qPrintable(QString::number(top)));
        // Starting left at the width and right at -1 lets the first opaque pixel set both; the
        // scan covers rows 30 to 44, where the city's ink lies.
        int left = 150;
        int right = -1;
        for (int y = 30; y < 45; ++y) {
            for (int x = 0; x < 150; ++x) {
                if (Opaque(image.pixel(x, y))) {
                    left = qMin(left, x);
                    right = qMax(right, x);
                }
            }
        }
        QVERIFY(qAbs((left + right) / 2.0 - 75.0) <= 2.0); // centred on the face
    }

    // Hands and cap are removed so that only text can be dark. The time's ink must start at or
    // below dateTop 130; with hideDate that band stays empty while the city still shows from 40.
    void timeTextBelowCityText() {
        AnalogLook look = SkinLook(QStringLiteral("Blue Steel 1"));
        look.images.hourHand = look.images.minuteHand = look.images.secondHand = QImage();
        look.images.cap = QImage();
        look.textColour = QColor(0, 0, 0, 254);
        look.cityText = QStringLiteral("Tokyo");
        look.cityTop = 40;
        look.dateTop = 130;
        AnalogFrame frame;
        frame.SetLook(look);
        const QImage shown = frame.Render(At(21, 5, 0));
        QVERIFY(FirstRowWith(shown, QRect(40, 125, 120, 20), Dark) >= 130);
        look.hideDate = true;
        frame.SetLook(look);
        const QImage hidden = frame.Render(At(21, 5, 0));
        QCOMPARE(FirstRowWith(hidden, QRect(40, 125, 120, 20), Dark), -1);
        QVERIFY(FirstRowWith(hidden, QRect(40, 35, 120, 20), Dark) >= 40);
    }

    // Samples (1,1) and (198,198) lie outside the round face.
    void faceWithTransparentCorners() {
        AnalogFrame frame;
        frame.SetLook(SkinLook(QStringLiteral("Blue Steel 1")));
        const QImage image = frame.Render(At(3, 0, 30));
        QCOMPARE(image.size(), QSize(200, 200));
        QCOMPARE(qAlpha(image.pixel(1, 1)), 0);
        QCOMPARE(qAlpha(image.pixel(198, 198)), 0);
        QVERIFY(Near(image.pixelColor(60, 140), kSteelFace));
    }

    // At 3:00:30 the hour hand points right, the minute hand up and the second hand down, with the
    // cap over the centre at (100,100).
    void handsAtThreeOClock() {
        AnalogFrame frame;
        frame.SetLook(SkinLook(QStringLiteral("Blue Steel 1")));
        const QImage image = frame.Render(At(3, 0, 30));
        QVERIFY(Near(image.pixelColor(125, 100), kSteelHour));  // right
        QVERIFY(Near(image.pixelColor(100, 60), kSteelMinute)); // up
        QVERIFY(Bluish(image.pixel(100, 140)));                 // down, at 30 s
        QVERIFY(Near(image.pixelColor(100, 100), kCap));        // over the hands
        // 280-pixel canvas stretched over 200 pixels: a 60-pixel hand shows 43 long.
        QVERIFY(Near(image.pixelColor(141, 100), kSteelHour, 60));
        // Just past the hour hand's 43-pixel length only the face shows.
        QVERIFY(Near(image.pixelColor(146, 100), kSteelFace));
    }

    // 10.5 hours × 30° = 315° from twelve, so the hand points up and left at 45°, and (79,79) lies
    // on that diagonal from the centre (100,100).
    void hourHandBetweenHoursAtHalfPastTen() {
        AnalogFrame frame;
        frame.SetLook(SkinLook(QStringLiteral("Blue Steel 1")));
        const QImage image = frame.Render(At(10, 30, 0));
        QVERIFY(Near(image.pixelColor(79, 79), kSteelHour));     // up and left
        QVERIFY(Near(image.pixelColor(100, 140), kSteelMinute)); // down
    }

    // The second hand is hidden so that only the hour can differ; on a 12-hour dial 0:20 and 12:20
    // must render identically.
    void midnightAndNoonLookTheSame() {
        AnalogFrame frame;
        AnalogLook look = SkinLook(QStringLiteral("Blue Steel 1"));
        look.hideSeconds = true;
        frame.SetLook(look);
        const QImage midnight = frame.Render(At(0, 20, 0));
        const QImage noon = frame.Render(At(12, 20, 0));
        QCOMPARE(midnight, noon);
    }

    void hiddenSecondHand() {
        AnalogFrame frame;
        AnalogLook look = SkinLook(QStringLiteral("Blue Steel 1"));
        look.hideSeconds = true;
        frame.SetLook(look);
        const QImage image = frame.Render(At(3, 0, 30));
        QVERIFY(Near(image.pixelColor(100, 140), kSteelFace));
    }

    // The sample stays on the minute hand at 59 seconds; at 3:30:30 the hand points down and the
    // face shows at (100,60).
    void minuteHandMovesWithTheMinute() {
        AnalogFrame frame;
        frame.SetLook(SkinLook(QStringLiteral("Blue Steel 1")));
        QVERIFY(Near(frame.Render(At(3, 0, 30)).pixelColor(100, 60), kSteelMinute));
        QVERIFY(Near(frame.Render(At(3, 0, 59)).pixelColor(100, 60), kSteelMinute));
        QVERIFY(Near(frame.Render(At(3, 30, 30)).pixelColor(100, 60), kSteelFace));
    }

    // The second render must show the Wooden images even though the minute has not changed since
    // the first render.
    void newSkinShowsOnTheNextFrameEvenAtMinuteZero() {
        AnalogFrame frame;
        frame.SetLook(SkinLook(QStringLiteral("Blue Steel 1")));
        QVERIFY(Near(frame.Render(At(3, 0, 10)).pixelColor(125, 100), kSteelHour));
        frame.SetLook(SkinLook(QStringLiteral("Wooden")));
        const QImage image = frame.Render(At(3, 0, 11));
        QVERIFY(Near(image.pixelColor(125, 100), kWoodenHour));
        QVERIFY(Near(image.pixelColor(100, 80), kWoodenMinute));
        QVERIFY(!Near(image.pixelColor(100, 100), kCap, 40)); // no cap in this theme
    }

    // Centre 50 plus a 21-pixel hand reaches about x=71, so 65 is on the hand and 74 is beyond it.
    void smallFaceScalesTheHands() {
        AnalogFrame frame;
        frame.SetLook(SkinLook(QStringLiteral("Blue Steel 1"), 100));
        const QImage image = frame.Render(At(3, 0, 30));
        QCOMPARE(image.size(), QSize(100, 100));
        QVERIFY(Near(image.pixelColor(65, 50), kSteelHour)); // 60 * 100 / 280 = 21 long
        QVERIFY(Near(image.pixelColor(74, 50), kSteelFace));
    }

    // A default skin and a theme with no file still give a face of the requested width, but no
    // hands or cap.
    void missingFaceGivesAPlainFaceOfTheSize() {
        const AnalogSkin skin;
        const QString theme = AnalogThemeFile(folder_, QStringLiteral("Nowhere"));
        QCOMPARE(LoadAnalogImages(folder_, theme, 150, skin).face.size(), QSize(150, 150));
        const AnalogImages large = LoadAnalogImages(folder_, theme, 200, skin);
        QCOMPARE(large.face.size(), QSize(200, 200));
        QVERIFY(large.hourHand.isNull());
        QVERIFY(large.cap.isNull());
    }
};

// Creates the application and runs the private slots in the order they are declared.
QTEST_MAIN(TestAnalogFrame)
#include "test_analogframe.moc"
