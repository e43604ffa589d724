#include "datelocale.h"
#include "fakeclock.h"
#include "mapfixtures.h"
#include "mapsettings.h"
#include "mapview.h"
#include "sourcedir.h"

#include <algorithm>
#include <cmath>

#include <QFile>
#include <QTemporaryDir>

#include <QTest>
#include <cstring>

#include <cstring>

namespace {

const QColor kGround(0, 40, 0);
const QColor kLabel(255, 0, 255);

TCities City(const QString& name, int lat, int lon) {
    TCities city;
    city.name = name;
    city.lat = lat;
    city.lon = lon;
    return city;
}

// Rows of column range [x0, x1) that hold the label colour.
QList<int> LabelRows(const Raster& image, int x0, int x1) {
    QList<int> rows;
    for (int y = 0; y < image.Height(); ++y)
        for (int x = std::max(0, x0); x < std::min(image.Width(), x1); ++x)
            if (Near(PixelAt(image, x, y), kLabel, 40)) {
                rows << y;
                break;
            }
    return rows;
}

bool HasRed(const Raster& image, int x, int y0, int y1) {
    for (int y = y0; y < y1; ++y)
        if (Near(PixelAt(image, x, y), Qt::red, 30))
            return true;
    return false;
}

// London, Paris, Berlin, New York, Toronto, Chicago, Beijing, Seoul, Tokyo, Dubai, Mumbai
// and New Delhi, with the capitals of the G20 and a few cities at the map's edges.
const QStringList kThirtyCities = {"London, England",      "Paris, France",
                                   "Berlin, Germany",      "New York, New York",
                                   "Toronto, Ontario",     "Chicago, Illinois",
                                   "Beijing, China",       "Seoul, South Korea",
                                   "Tokyo, Japan",         "Dubai, UAE",
                                   "Mumbai, India",        "New Delhi, India",
                                   "Buenos Aires",         "Canberra, Australia",
                                   "Brasília, Brazil",     "Ottawa, Ontario",
                                   "Jakarta, Indonesia",   "Rome, Italy",
                                   "Mexico City, Mexico",  "Moscow, Russia",
                                   "Riyadh, Saudi Arabia", "Pretoria",
                                   "Ankara, Turkey",       "Washington D.C., USA",
                                   "Brussels, Belgium",    "Addis Ababa, Ethiopia",
                                   "Sydney, Australia",    "Wellington",
                                   "Reykjavík, Iceland",   "Singapore"};

} // namespace

class TestMapView : public QObject {
    Q_OBJECT

    Raster shade_{64, 32};
    QTemporaryDir icons_;

    Raster Draw(std::vector<TCities> cities, const MapViewOptions& options, bool showTimes = true,
                QSize size = QSize(800, 400), int workArea = 0) {
        cities.resize(64);
        MapViewSources sources;
        sources.shade = &shade_;
        sources.cities = cities.data();
        sources.cityCount = 64;
        sources.iconFolder = icons_.path() + "/";
        sources.workAreaWidth = workArea;
        QFont font("Liberation Sans");
        font.setPixelSize(12);
        sources.dateFont = {font, kLabel};
        Raster image(size.width(), size.height());
        DrawMapView(image, sources, options, showTimes, {font, kLabel},
                    EncodeDate(2026, 3, 5) + 0.5);
        return image;
    }

private slots:
    void initTestCase() {
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 64; ++x)
                shade_.Set(x, y, 0, 40, 0);
        SetCurrentDateLocale(DateLocale::English());
    }

    // A target of the shade raster's own size takes it unchanged (no same-size blur);
    // any other size is resized.
    void sameSizeTakesTheShadeAsItIs() {
        Raster shade(64, 32);
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 64; ++x)
                shade.Set(x, y, static_cast<std::uint8_t>(x * 4), static_cast<std::uint8_t>(y * 8),
                          (x + y) % 2 ? 255 : 0);
        MapViewSources sources;
        sources.shade = &shade;
        Raster same(64, 32);
        FillMapImage(same, sources);
        for (int y = 0; y < 32; ++y)
            QVERIFY(std::memcmp(same.Row(y), shade.Row(y), 64 * 3) == 0);
        Raster other(64, 33);
        FillMapImage(other, sources);
        QVERIFY(other.Value(10, 10) != shade.Value(10, 10)); // the checkerboard is blurred
    }

    // The thirty cities with their times, in the window's default fonts, each show their
    // whole name apart from every other label, the date and the sun, in every view. With
    // the weekday and day as well, every label is half as wide again: at 1024 pixels one
    // city of the crowd round the Mediterranean may be left to its dot and the tip.
    void thirtyCitiesAreAllNamed_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("view");
        QTest::addColumn<bool>("showDate");
        for (const int width : {1024, 2048})
            for (const int view : {0, 1, 2})
                for (const bool showDate : {false, true})
                    QTest::addRow("%d, view %d%s", width, view, showDate ? ", date" : "")
                        << width << view << showDate;
    }
    void thirtyCitiesAreAllNamed() {
        QFETCH(int, width);
        QFETCH(int, view);
        QFETCH(bool, showDate);
        SetCurrentDateLocale(DateLocale::English());
        const std::vector<TCityItem> all = LoadCityData(SourcePath("/assets/citydata.dat")).cities;
        TMapCityTable cities;
        FillDisplayTable(kThirtyCities, all, cities);
        QCOMPARE(
            std::count_if(cities.begin(), cities.end(), [](auto& c) { return !c.name.isEmpty(); }),
            30);
        const MapFonts fonts = DefaultMapFonts();
        MapViewSources sources;
        sources.cities = cities.data();
        sources.cityCount = static_cast<int>(cities.size());
        sources.dateFont = fonts.mapDate;
        sources.sun.longitudeRad = DegToRad(-30); // over the Atlantic, among the labels
        sources.sun.declinationRad = DegToRad(-23);
        MapViewOptions options;
        options.view = MapViewFromSetting(view);
        options.showDate = showDate;
        const MapGeometry g = MapGeometry::For(width, width / 2, options.view);
        const MapOverlayLayout layout =
            LayOutMapOverlay(g, sources, options, true, fonts.windowCity.font,
                             EncodeDate(2026, 12, 14) + 0.5, QSize(32, 32));
        QCOMPARE(layout.labels.size(), std::size_t(30));
        const auto unnamed = std::count_if(layout.labels.begin(), layout.labels.end(), [](auto& l) {
            return l.spot.shown == LabelShown::None;
        });
        QVERIFY2(unnamed <= (showDate && width < 2048 ? 1 : 0),
                 qPrintable(QString::number(unnamed)));
        for (const CityLabel& label : layout.labels) {
            if (label.spot.shown == LabelShown::None)
                continue;
            const QRect& rect = label.spot.rect;
            QVERIFY2(QRect(0, 0, g.width, g.height).contains(rect), qPrintable(label.name));
            QVERIFY2(!rect.intersects(layout.dateRect), qPrintable(label.name));
            for (const QRect& sun : layout.sunRects)
                QVERIFY2(!rect.intersects(sun), qPrintable(label.name));
            for (const CityLabel& other : layout.labels)
                QVERIFY2(&other == &label || other.spot.shown == LabelShown::None ||
                             !rect.intersects(other.spot.rect),
                         qPrintable(label.name + " and " + other.name));
        }
    }

    // A 1920 x 1080 screen shows 1920 columns of the map scaled to 2160 x 1080, from column
    // 120 (6 pixels a degree): 160 deg W to 160 deg E. Cities beyond are left out; a city
    // near the cut keeps its whole label on the screen; the date starts at the cut.
    void aCroppedMapLeavesOutWhatIsCutOff() {
        const MapFonts fonts = DefaultMapFonts();
        const std::vector<TCities> cities = {City("Near East Edge", 10, -155),
                                             City("Beyond East", 10, -175),
                                             City("Beyond West", 10, 170), City("Middle", 0, 0)};
        MapViewSources sources;
        sources.cities = cities.data();
        sources.cityCount = static_cast<int>(cities.size());
        sources.dateFont = fonts.mapDate;
        MapViewOptions options;
        options.shading = false;
        const MapGeometry g = MapGeometry::For(2160, 1080, MapView::Europe);
        const QRect shown(120, 0, 1920, 1080);
        const MapOverlayLayout layout =
            LayOutMapOverlay(g, sources, options, true, fonts.windowCity.font,
                             EncodeDate(2026, 12, 14) + 0.5, QSize(), shown);
        QStringList names;
        for (const CityLabel& label : layout.labels) {
            names << label.name;
            QCOMPARE(label.spot.shown, LabelShown::Full);
            QVERIFY2(shown.contains(label.spot.rect), qPrintable(label.name));
        }
        QCOMPARE(names, QStringList({"Near East Edge", "Middle"}));
        QCOMPARE(layout.dateRect.left(), 130);
        QCOMPARE(layout.dateRect.top(), 10);
    }

    void labelSide_data() {
        QTest::addColumn<int>("lat");
        QTest::addColumn<int>("lon");
        QTest::addColumn<bool>("above");
        QTest::newRow("-20 above") << -20 << 0 << true;
        QTest::newRow("-40 below") << -40 << 0 << false;
        QTest::newRow("0 below") << 0 << 0 << false;
        QTest::newRow("-35 below") << -35 << 0 << false;
        QTest::newRow("45 at 100 W above (40)") << 45 << 100 << true;
        QTest::newRow("45 at 10 E below (50)") << 45 << -10 << false;
        QTest::newRow("38 at 120 E above (35)") << 38 << -120 << true;
        QTest::newRow("51 at 0 above (50)") << 51 << 0 << true;
    }
    void labelSide() {
        QFETCH(int, lat);
        QFETCH(int, lon);
        QFETCH(bool, above);
        QCOMPARE(LabelAboveDot(lat, lon), above);
        // And on the drawn map: the label's rows are above or below the dot's row.
        const Raster image = Draw({City("Xy", lat, lon)}, MapViewOptions(), false);
        const MapGeometry g = MapGeometry::For(800, 400, MapView::Europe);
        const int x = g.LonToX(lon);
        const QList<int> rows = LabelRows(image, x - 20, x + 20);
        QVERIFY(!rows.isEmpty());
        const int dotY = g.LatToY(lat);
        QVERIFY2(above ? rows.last() < dotY : rows.first() > dotY,
                 qPrintable(QString("%1..%2 dot %3").arg(rows.first()).arg(rows.last()).arg(dotY)));
    }

    void dateAlignment_data() {
        QTest::addColumn<int>("alignment");
        QTest::addColumn<int>("workArea");
        QTest::addColumn<int>("left");
        QTest::newRow("left") << 0 << 0 << 10;
        QTest::newRow("right") << 1 << 0 << 1920 - 10 - 200;
        QTest::newRow("centre") << 2 << 0 << 860;
        QTest::newRow("left, narrower work area") << 0 << 1280 << 320 + 10;
        QTest::newRow("right, narrower work area") << 1 << 1280 << 1920 - 320 - 10 - 200;
        QTest::newRow("centre ignores the work area") << 2 << 1280 << 860;
        QTest::newRow("wider work area") << 0 << 2560 << 10;
    }
    void dateAlignment() {
        QFETCH(int, alignment);
        QFETCH(int, workArea);
        QFETCH(int, left);
        QCOMPARE(DateTextLeft(alignment, 200, 1920, workArea), left);
    }

    // In view 0 the date line leaves the map at one edge and comes back at the other;
    // in the other views it is one line in the middle of the map.
    void dateLine_data() {
        QTest::addColumn<int>("view");
        QTest::newRow("Europe") << 0;
        QTest::newRow("America") << 1;
        QTest::newRow("Australasia") << 2;
    }
    void dateLine() {
        QFETCH(int, view);
        MapViewOptions options;
        options.view = MapViewFromSetting(view);
        options.dateLine = true;
        options.shading = false;
        const Raster image = Draw({}, options, false);
        const MapGeometry g = MapGeometry::For(800, 400, options.view);
        const int equatorX = g.LonToX(180);
        QVERIFY(HasRed(image, std::min(equatorX, 799), 150, 250));
        if (view == 0) {
            QVERIFY(HasRed(image, 0, g.LatToY(58), g.LatToY(48)));
            QVERIFY(HasRed(image, 799, g.LatToY(58), g.LatToY(48)));
        } else {
            QVERIFY(!HasRed(image, 0, 0, 400));
            QVERIFY(!HasRed(image, 799, 0, 400));
        }
    }

    // The sun icon stands with its centre on the sub-solar point; near a side edge the
    // part that falls off is drawn at the other edge.
    void sunIconIsCentredAndWraps_data() {
        QTest::addColumn<double>("lonWestDeg");
        QTest::addColumn<double>("decDeg");
        QTest::newRow("middle") << 30.0 << 20.0;
        QTest::newRow("right edge") << -178.0 << -10.0;
        QTest::newRow("left edge") << 178.5 << 5.0;
    }
    void sunIconIsCentredAndWraps() {
        QFETCH(double, lonWestDeg);
        QFETCH(double, decDeg);
        QTemporaryDir icons;
        QVERIFY(QFile::copy(SourcePath("/assets/sun1.ico"), icons.path() + "/sun1.ico"));
        std::vector<TCities> cities(64);
        MapViewSources sources;
        sources.shade = &shade_;
        sources.cities = cities.data();
        sources.cityCount = 64;
        sources.iconFolder = icons.path() + "/";
        sources.sun = SunPosition{DegToRad(decDeg), DegToRad(lonWestDeg)};
        MapViewOptions options;
        options.shading = true;
        Raster image(800, 400);
        DrawMapView(image, sources, options, false, {QFont(), kLabel}, EncodeDate(2026, 3, 5));

        const MapGeometry g = MapGeometry::For(800, 400, MapView::Europe);
        const auto x = static_cast<int>(std::lround(400 - lonWestDeg * g.scaleX));
        const auto y = static_cast<int>(std::lround(200 - decDeg * g.scaleY));
        // Columns of the icon's rows that differ from the ground, unwrapped around x.
        QList<int> columns;
        int top = 400, bottom = -1;
        for (int row = std::max(0, y - 20); row < std::min(400, y + 20); ++row)
            for (int dx = -20; dx <= 20; ++dx) {
                const int column = ((x + dx) % 800 + 800) % 800;
                if (!Near(PixelAt(image, column, row), kGround, 20)) {
                    columns << dx;
                    top = std::min(top, row);
                    bottom = std::max(bottom, row);
                }
            }
        QVERIFY(!columns.isEmpty());
        const auto [left, right] = std::minmax_element(columns.begin(), columns.end());
        QVERIFY2(std::abs((*left + *right) / 2.0) <= 1.0,
                 qPrintable(QStringLiteral("%1..%2").arg(*left).arg(*right)));
        QVERIFY2(std::abs((top + bottom) / 2.0 - y) <= 1.0,
                 qPrintable(QStringLiteral("%1..%2 around %3").arg(top).arg(bottom).arg(y)));
        QVERIFY(*right - *left >= 16); // the whole icon, also where it wraps
    }

    void noDateLineUnlessAsked() {
        MapViewOptions options;
        options.shading = false;
        QVERIFY(!HasRed(Draw({}, options, false), 0, 0, 400));
    }

    // Entries after the first free one are not drawn.
    void tableEndsAtFirstFreeEntry() {
        const Raster image =
            Draw({City("A", 0, 90), TCities{}, City("B", 0, -90)}, MapViewOptions(), false);
        const MapGeometry g = MapGeometry::For(800, 400, MapView::Europe);
        QVERIFY(!LabelRows(image, g.LonToX(90) - 10, g.LonToX(90) + 10).isEmpty());
        QVERIFY(LabelRows(image, g.LonToX(-90) - 10, g.LonToX(-90) + 10).isEmpty());
    }

    // Every label is ringed in black, left and above as well as right and below, so light
    // text stays readable on snow and cloud as on the sea.
    void labelsAreOutlined() {
        std::memset(shade_.Data(), 255, std::size_t(shade_.Stride()) * shade_.Height());
        MapViewOptions options;
        options.shading = false;
        const Raster image = Draw({City("Nuuk", 0, 0)}, options, false);
        std::memset(shade_.Data(), 0, std::size_t(shade_.Stride()) * shade_.Height());
        QPoint leftmost(image.Width(), 0);
        QPoint topmost(0, image.Height());
        for (int y = 0; y < image.Height(); ++y)
            for (int x = 0; x < image.Width(); ++x)
                if (Near(PixelAt(image, x, y), kLabel, 40)) {
                    if (x < leftmost.x())
                        leftmost = {x, y};
                    if (y < topmost.y())
                        topmost = {x, y};
                }
        QVERIFY(leftmost.x() < image.Width());
        // Dark where the white ground would show through a shadow alone.
        QVERIFY(qGray(PixelAt(image, leftmost.x() - 1, leftmost.y()).rgb()) < 128);
        QVERIFY(qGray(PixelAt(image, topmost.x(), topmost.y() - 1).rgb()) < 128);
    }

    void defaultFonts() {
        const MapFonts fonts = DefaultMapFonts();
        QCOMPARE(fonts.mapDate.font.pixelSize(), 17);
        QCOMPARE(fonts.wallpaperDate.font.pixelSize(), 20);
        QCOMPARE(fonts.wallpaperCity.font.pixelSize(), 11);
        QCOMPARE(fonts.windowCity.font.pixelSize(), 11);
        QCOMPARE(fonts.windowCity.colour, QColor(Qt::white));
    }
};

QTEST_MAIN(TestMapView)
#include "test_mapview.moc"
