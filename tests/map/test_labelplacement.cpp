/*
 * Checks the label placer on city sets built from latitudes and longitudes. Request turns each
 * city into a dot and two candidate sizes. labelsNeverCollide then passes a whole list to
 * PlaceLabels and checks every shown label against the map bounds, the obstacles, every dot and
 * every other shown label. The smaller slots pin down order priority, default placement and leader
 * geometry on hand-made scenes. No application object is built, since nothing here draws.
 */
#include "labelplacement.h"
#include "projection.h"

#include <QTest>

#include <vector>

namespace {

// A city as the map would ask for its label: a font of 14-pixel lines, about 7 pixels a
// character, the time line "12:34 PM" (or "Mon 14, 12:34 PM" with the date) under the
// name.
struct Place {
    const char* name;
    double lat; // north positive
    double lon; // east positive
};

// Example: "New York" is 8 characters, so 56 pixels, the same as the bare time. Its full label is
// 56 x 28 without the date and 112 x 28 with it, and its name alone is 56 x 14.
LabelRequest Request(const Place& place, const MapGeometry& g, bool withDate) {
    const int nameWidth = 7 * static_cast<int>(qstrlen(place.name));
    const int timeWidth = withDate ? 112 : 56;
    LabelRequest request;
    // The longitude is negated because this table is east-positive while the map's LonToX counts
    // degrees west.
    request.dot = {g.LonToX(-place.lon), g.LatToY(place.lat)};
    // Two 14-pixel lines (name over time) make the full label 28 high, and it is as wide as the
    // longer line.
    request.full = {std::max(nameWidth, timeWidth), 28};
    request.nameOnly = {nameWidth, 14};
    // Cities north of 45 degrees ask for the spot above their dot first, and all others ask for
    // the spot below first.
    request.aboveFirst = place.lat > 45;
    return request;
}

const std::vector<Place> kThirtyCities = {
    {"London", 51.51, -0.13},         {"Paris", 48.86, 2.35},          {"Berlin", 52.52, 13.40},
    {"New York", 40.71, -74.01},      {"Toronto", 43.65, -79.38},      {"Chicago", 41.88, -87.63},
    {"Beijing", 39.90, 116.41},       {"Seoul", 37.57, 126.98},        {"Tokyo", 35.68, 139.69},
    {"Dubai", 25.20, 55.27},          {"Mumbai", 19.08, 72.88},        {"New Delhi", 28.61, 77.21},
    {"Moscow", 55.76, 37.62},         {"Rome", 41.90, 12.50},          {"Ottawa", 45.42, -75.70},
    {"Washington", 38.91, -77.04},    {"Mexico City", 19.43, -99.13},  {"Brasilia", -15.79, -47.88},
    {"Buenos Aires", -34.60, -58.38}, {"Canberra", -35.28, 149.13},    {"Sydney", -33.87, 151.21},
    {"Jakarta", -6.21, 106.85},       {"Riyadh", 24.71, 46.68},        {"Ankara", 39.93, 32.86},
    {"Pretoria", -25.75, 28.19},      {"Johannesburg", -26.20, 28.05}, {"Reykjavik", 64.15, -21.94},
    {"Wellington", -41.29, 174.78},   {"Apia", -13.83, -171.77},       {"Cape Town", -33.92, 18.42},
};

// 64 cities on a fixed scatter that crowds some places and leaves others empty.
std::vector<Place> SixtyFourCities() {
    std::vector<Place> places;
    unsigned seed = 12345;
    for (int i = 0; i < 64; ++i) {
        // Unsigned arithmetic wraps modulo 2^32, so the sequence and the scatter are the same on
        // every run.
        seed = seed * 1103515245u + 12345u;
        // Latitudes run from -60.0 to 69.9 in tenths of a degree.
        const double lat = -60.0 + (seed >> 8) % 1300 / 10.0;
        seed = seed * 1103515245u + 12345u;
        // Every third city (i = 0, 3, ..., 63, so 22 of the 64) falls between 0.0 and 39.9 east.
        // The rest spread from -180.0 to 179.9.
        const double lon = i % 3 == 0 ? 0.0 + (seed >> 8) % 400 / 10.0 // a crowded Europe
                                      : -180.0 + (seed >> 8) % 3600 / 10.0;
        // Every label shares the 13-character name, so each is 91 pixels wide.
        places.push_back({"Somewhere Far", lat, lon});
    }
    return places;
}

QRect DotRect(const QPoint& dot, int radius) {
    // Gives a square of side 2r + 1 centred on the dot. With r = 3, that is 7 x 7 starting 3
    // pixels up and left of the dot.
    return {dot - QPoint(radius, radius), QSize(2 * radius + 1, 2 * radius + 1)};
}

} // namespace

// Lets QTest columns and QFETCH carry the city list.
Q_DECLARE_METATYPE(std::vector<Place>)

class TestLabelPlacement : public QObject {
    Q_OBJECT
private slots:
    void labelsNeverCollide_data() {
        QTest::addColumn<std::vector<Place>>("places");
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("withDate");
        // When this column is false, a row may leave names out, but the placement rules are still
        // checked.
        QTest::addColumn<bool>("everyNameShown");
        const std::vector<Place> americas = {
            {"Chicago", 41.88, -87.63}, {"Toronto", 43.65, -79.38}, {"New York", 40.71, -74.01}};
        const std::vector<Place> europe = {
            {"London", 51.51, -0.13}, {"Berlin", 52.52, 13.40}, {"Paris", 48.86, 2.35}};
        const std::vector<Place> eastAsia = {
            {"Beijing", 39.90, 116.41}, {"Seoul", 37.57, 126.98}, {"Tokyo", 35.68, 139.69}};
        const std::vector<Place> gulf = {
            {"Dubai", 25.20, 55.27}, {"Mumbai", 19.08, 72.88}, {"New Delhi", 28.61, 77.21}};
        // These test the seam at 180 degrees and the top and bottom edges.
        const std::vector<Place> edges = {{"Apia", -13.83, -179.9},
                                          {"Wellington", -41.29, 179.9},
                                          {"Alert", 82.5, -62.3},
                                          {"McMurdo", -77.8, 166.7},
                                          {"Reykjavik", 64.15, -21.94}};
        // Both cities sit close to the top edge, where the date obstacle lies.
        const std::vector<Place> underDate = {{"Anchorage", 85.0, -170.0}, {"Nord", 84.0, -140.0}};
        for (const int width : {800, 1024, 2048}) {
            for (const bool withDate : {false, true}) {
                const QByteArray size = QByteArray::number(width) + (withDate ? " with date" : "");
                QTest::newRow("Americas " + size) << americas << width << withDate << true;
                QTest::newRow("Europe " + size) << europe << width << withDate << true;
                QTest::newRow("East Asia " + size) << eastAsia << width << withDate << true;
                QTest::newRow("Gulf " + size) << gulf << width << withDate << true;
                QTest::newRow("edges " + size) << edges << width << withDate << true;
                // Below the date text, with it shown, the two long labels can crowd each other
                // out at the smallest size: only the rules are checked there.
                QTest::newRow("under the date " + size)
                    << underDate << width << withDate << (width > 800 || !withDate);
                QTest::newRow("thirty " + size)
                    << kThirtyCities << width << withDate << (width >= 1024);
                // The 64-city scatter is too dense for every name, so it checks only the rules.
                QTest::newRow("64 " + size) << SixtyFourCities() << width << withDate << false;
            }
        }
    }
    void labelsNeverCollide() {
        QFETCH(std::vector<Place>, places);
        QFETCH(int, width);
        QFETCH(bool, withDate);
        QFETCH(bool, everyNameShown);
        // The map is twice as wide as high, matching scene.map below.
        const MapGeometry g = MapGeometry::For(width, width / 2, MapView::Europe);
        LabelScene scene;
        scene.map = {width, width / 2};
        scene.obstacles = {QRect(10, 10, 260, 16),                    // the date text
                           QRect(width / 2 - 16, width / 8, 32, 32)}; // the sun
        std::vector<LabelRequest> requests;
        for (const Place& place : places)
            requests.push_back(Request(place, g, withDate));

        const std::vector<LabelSpot> spots = PlaceLabels(scene, requests);

        // Each request must get exactly one spot, in the same order, even if that spot is None.
        QCOMPARE(spots.size(), requests.size());
        const QRect map(QPoint(0, 0), scene.map);
        for (std::size_t i = 0; i < spots.size(); ++i) {
            const LabelSpot& spot = spots[i];
            if (everyNameShown)
                QVERIFY2(spot.shown != LabelShown::None, places[i].name);
            if (spot.shown == LabelShown::None)
                continue;
            const QSize wanted =
                spot.shown == LabelShown::Full ? requests[i].full : requests[i].nameOnly;
            // A shown label must have exactly one of the two requested sizes, never a shrunk or
            // stretched one.
            QCOMPARE(spot.rect.size(), wanted);
            QVERIFY2(map.contains(spot.rect), places[i].name);
            for (const QRect& obstacle : scene.obstacles)
                QVERIFY2(!spot.rect.intersects(obstacle), places[i].name);
            // The dot check also covers j == i, so a label may not hide its own dot.
            for (std::size_t j = 0; j < spots.size(); ++j) {
                QVERIFY2(!spot.rect.intersects(DotRect(requests[j].dot, scene.dotRadius)),
                         qPrintable(QStringLiteral("%1 covers the dot of %2")
                                        .arg(places[i].name, places[j].name)));
                // Hidden labels have no rectangle to respect, so they are skipped in the overlap
                // check.
                if (j != i && spots[j].shown != LabelShown::None)
                    QVERIFY2(
                        !spot.rect.intersects(spots[j].rect),
                        qPrintable(
                            QStringLiteral("%1 overlaps %2").arg(places[i].name, places[j].name)));
            }
        }
    }

    // Room for one label only: the city earlier in the user's order gets it whole, and
    // the later one is shortened to its name or left out.
    void earlierCitiesKeepTheirLabels() {
        LabelScene scene;
        scene.map = {44, 24}; // a full label fits only above the dots, and only one
        const LabelRequest first{{20, 20}, {40, 8}, {16, 8}, false};
        // The two dots are 4 pixels apart, so the two 40-wide full labels cannot both fit side by
        // side.
        const LabelRequest second{{24, 20}, {40, 8}, {16, 8}, false};
        // Running both orders shows that the winner follows list position, not the dot's place.
        for (const bool swapped : {false, true}) {
            const std::vector<LabelRequest> requests =
                swapped ? std::vector{second, first} : std::vector{first, second};
            const std::vector<LabelSpot> spots = PlaceLabels(scene, requests);
            QCOMPARE(spots[0].shown, LabelShown::Full);
            QVERIFY(spots[1].shown != LabelShown::Full);
        }
    }

    // A label that fits beside its dot stays there in its usual place, without a leader.
    void aLoneLabelSitsUnderOrOverItsDot() {
        LabelScene scene;
        scene.map = {400, 200};
        for (const bool above : {false, true}) {
            const LabelRequest city{{200, 100}, {40, 20}, {30, 10}, above};
            const LabelSpot spot = PlaceLabels(scene, std::span(&city, 1)).front();
            QCOMPARE(spot.shown, LabelShown::Full);
            QVERIFY(!spot.leader);
            // A 40-wide label centred on x = 200 spans columns 180 to 219. QRect::center rounds
            // (180 + 219) / 2 down to 199.
            QCOMPARE(spot.rect.center().x(), 200 - 1); // centred (an even width)
            QVERIFY(above ? spot.rect.bottom() < 100 : spot.rect.top() > 100);
        }
    }

    void aLeaderMeetsTheLabelsNearestPoint() {
        const QRect label(100, 50, 40, 20);
        // The label covers x 100 to 139 and y 50 to 69. The point is clamped to that box, so a
        // point left of it meets the left edge at the same y.
        QCOMPARE(LeaderEnd(label, QPoint(90, 60)), QPoint(100, 60));
        // A point beyond a corner clamps on both axes, to the top-right corner (139, 50).
        QCOMPARE(LeaderEnd(label, QPoint(150, 30)), QPoint(139, 50));
        QCOMPARE(LeaderEnd(label, QPoint(120, 80)), QPoint(120, 69));
    }
};

QTEST_APPLESS_MAIN(TestLabelPlacement)
#include "test_labelplacement.moc"
