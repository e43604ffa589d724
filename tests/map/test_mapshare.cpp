// The launch bench's probe (bench/mapshare.h): the map counts on its day and its night
// side; what shows before the map does not.
#include "../../bench/mapshare.h"

#include "datetime.h"
#include "shading.h"
#include "sourcedir.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QTest>

namespace {

// The part of an 800 x 400 map that bench/launch_to_map.sh probes, as the X server hands
// it over: 32 bits a pixel, blue first.
double ProbedShare(const QImage& map) {
    const QImage strip = map.scaled(800, 400, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                             .copy(300, 170, 200, 100)
                             .convertToFormat(QImage::Format_RGB32);
    return MapShare(strip.constBits(), static_cast<std::size_t>(strip.sizeInBytes()));
}

// The shaded map as the program draws it, with the installed images, at an hour UTC.
QImage ShadedMap(int hour, int minute) {
    const QString assets = SourcePath("/assets/");
    ShadedMapRenderer renderer(assets + "day.jpg", assets + "night.jpg");
    bool ready = false;
    const TDateTime utc = EncodeDate(2026, 12, 14) + (hour * 60 + minute) / 1440.0;
    if (!renderer.RenderShadedMap(ready, utc)) // tests run with TZ=UTC
        return {};
    const Raster& shade = renderer.ShadeRaster();
    return QImage(shade.Data(), shade.Width(), shade.Height(), shade.Stride(),
                  QImage::Format_BGR888)
        .copy();
}

QImage Filled(QColor colour) {
    QImage image(800, 400, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// The window before its first map: black, with the loading text over the probed strip.
QImage Loading() {
    QImage image = Filled(Qt::black);
    QPainter painter(&image);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(29);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::white);
    for (int y = 0; y < 400; y += 30)
        painter.drawText(0, y, QStringLiteral("Loading World Map.... Loading World Map...."));
    return image;
}

// The bare root window of Xvfb: black and white pixels in turn.
QImage RootWeave() {
    QImage image(800, 400, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, (x + y) % 2 ? 0xffffffff : 0xff000000);
    return image;
}

} // namespace

class TestMapShare : public QObject {
    Q_OBJECT

private slots:
    void mapOrNot_data() {
        QTest::addColumn<QImage>("screen");
        QTest::addColumn<bool>("map");
        // At 02:05 UTC in December the probed strip lies on the night side.
        QTest::newRow("night side") << ShadedMap(2, 5) << true;
        QTest::newRow("day side") << ShadedMap(14, 5) << true;
        QTest::newRow("loading text on black") << Loading() << false;
        QTest::newRow("black window") << Filled(Qt::black) << false;
        QTest::newRow("unpainted grey window") << Filled(QColor(239, 239, 239)) << false;
        QTest::newRow("root weave") << RootWeave() << false;
    }
    void mapOrNot() {
        QFETCH(QImage, screen);
        QFETCH(bool, map);
        QVERIFY(!screen.isNull());
        const double share = ProbedShare(screen);
        QVERIFY2((share > 0.5) == map, qPrintable(QString::number(share)));
    }
};

QTEST_MAIN(TestMapShare)
#include "test_mapshare.moc"
