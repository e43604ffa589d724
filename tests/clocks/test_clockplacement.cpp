#include "clockcascade.h"
#include "clocktestsupport.h"
#include "datelocale.h"
#include "desktopclocks.h"
#include "sourcedir.h"
#include "testskins.h"
#include "untAnaClock.h"
#include "untDClock.h"

#include <QApplication>
#include <QCursor>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <vector>

// New desktop clocks cascade from the last one opened, within the free area of the
// screen the user works on, and never open on a clock already there.
namespace {

using Points = std::vector<QPoint>;

// Two clocks on one place: nearer than half a cascade step on both axes.
bool SharePlace(QPoint a, QPoint b) {
    return qAbs(a.x() - b.x()) < kCascadeStep / 2 && qAbs(a.y() - b.y()) < kCascadeStep / 2;
}

enum class Kind { Analog, Digital, Alternating };

} // namespace

Q_DECLARE_METATYPE(Points)
Q_DECLARE_METATYPE(std::optional<QPoint>)
Q_DECLARE_METATYPE(Kind)

class TestClockPlacement : public QObject {
    Q_OBJECT
private:
    QTemporaryDir dir_;
    QString folder_;

private slots:
    void initTestCase() {
        SetCurrentDateLocale(DateLocale::English());
        QVERIFY(dir_.isValid());
        folder_ = dir_.path() + u'/';
        TestSkins::Write(folder_);
        QCOMPARE(QGuiApplication::screens().size(), 2);
    }

    void cascadePosition_data() {
        QTest::addColumn<QRect>("area");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QPoint>("first");
        QTest::addColumn<std::optional<QPoint>>("last");
        QTest::addColumn<Points>("taken");
        QTest::addColumn<QPoint>("expected");
        const QRect desktop(0, 30, 1920, 1050); // below a 30-pixel panel
        const QSize large(200, 200);
        const QPoint usual(193, 124);
        const std::optional<QPoint> none;
        QTest::newRow("the first clock opens at its usual place")
            << desktop << large << usual << none << Points{} << usual;
        QTest::newRow("a step down and right of the last")
            << desktop << large << usual << std::optional(usual) << Points{usual}
            << QPoint(225, 156);
        QTest::newRow("at the bottom it starts again at the top")
            << desktop << large << usual << std::optional(QPoint(500, 850)) << Points{}
            << QPoint(532, 30);
        QTest::newRow("at the right it starts again at the left")
            << desktop << large << usual << std::optional(QPoint(1700, 300)) << Points{}
            << QPoint(0, 332);
        QTest::newRow("the last clock is off this screen: the usual place, moved onto it")
            << QRect(1920, 0, 1280, 1024) << large << usual << std::optional(usual) << Points{usual}
            << QPoint(1920, 124);
        QTest::newRow("above the panel: moved below it")
            << desktop << QSize(140, 80) << QPoint(192, 0) << none << Points{} << QPoint(192, 30);
        QTest::newRow("a clock bigger than the area: its top-left corner")
            << QRect(10, 20, 150, 150) << large << usual << none << Points{} << QPoint(10, 20);
        QTest::newRow("passes over a clock already there")
            << desktop << large << usual << std::optional(usual) << Points{usual, QPoint(235, 150)}
            << QPoint(257, 188);
        // Three places down the diagonal of a square area, all taken: the cascade comes
        // round to its start and the first free place of the grid is taken.
        QTest::newRow("a full cascade: the first free place")
            << QRect(0, 0, 264, 264) << large << QPoint(0, 0) << none
            << Points{{0, 0}, {32, 32}, {64, 64}} << QPoint(32, 0);
        QTest::newRow("no free place at all: where the cascade would go")
            << QRect(0, 0, 200, 200) << large << QPoint(0, 0) << none << Points{{0, 0}}
            << QPoint(0, 0);
    }
    void cascadePosition() {
        QFETCH(QRect, area);
        QFETCH(QSize, size);
        QFETCH(QPoint, first);
        QFETCH(std::optional<QPoint>, last);
        QFETCH(Points, taken);
        QFETCH(QPoint, expected);
        QCOMPARE(CascadePosition(area, size, first, last, taken), expected);
    }

    // Clocks added one after another through the program's own path, on the screen the
    // mouse is on: each one is a step from the one before, within that screen, apart from
    // every other, and the cascade comes back to the top when it reaches the bottom.
    void newClocks_data() {
        QTest::addColumn<QPoint>("mouse");
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<int>("width"); // of the analog clocks
        QTest::addColumn<int>("count");
        QTest::newRow("analog, left screen") << QPoint(100, 100) << Kind::Analog << 200 << 14;
        QTest::newRow("digital, right screen") << QPoint(900, 300) << Kind::Digital << 200 << 16;
        QTest::newRow("both kinds in turn, right screen")
            << QPoint(1400, 500) << Kind::Alternating << 150 << 24;
        QTest::newRow("small analog, more than a whole cascade")
            << QPoint(1000, 200) << Kind::Analog << 100 << 40;
    }
    void newClocks() {
        QFETCH(QPoint, mouse);
        QFETCH(Kind, kind);
        QFETCH(int, width);
        QFETCH(int, count);
        QCursor::setPos(mouse);
        const QRect area = QGuiApplication::screenAt(mouse)->availableGeometry();
        const QString data = dir_.path() + QStringLiteral("/data-%1/").arg(QTest::currentDataTag());
        DesktopClocks clocks(nullptr, ClockFolders{data, folder_});
        std::vector<QRect> placed;
        int wraps = 0;
        for (int i = 0; i < count; ++i) {
            const bool analog = kind == Kind::Analog || (kind == Kind::Alternating && i % 2 == 0);
            QWidget* window = nullptr;
            if (analog) {
                TAClockInfo clock = AnalogClock(folder_, QStringLiteral("Blue Steel 1"), width);
                clock.cityname = QStringLiteral("City %1").arg(i);
                window = clocks.AddAnalogClock(clock);
            } else {
                TDClockInfo clock = DigitalClock(folder_);
                clock.cityname = QStringLiteral("City %1").arg(i);
                window = clocks.AddDigitalClock(clock);
            }
            const QRect rect = window->geometry();
            QVERIFY2(area.contains(rect), qPrintable(QStringLiteral("clock %1 at %2,%3 %4x%5")
                                                         .arg(i)
                                                         .arg(rect.x())
                                                         .arg(rect.y())
                                                         .arg(rect.width())
                                                         .arg(rect.height())));
            for (const QRect& earlier : placed)
                QVERIFY2(!SharePlace(earlier.topLeft(), rect.topLeft()),
                         qPrintable(QStringLiteral("clock %1 opened on another at %2,%3")
                                        .arg(i)
                                        .arg(rect.x())
                                        .arg(rect.y())));
            if (!placed.empty()) {
                const QPoint step = rect.topLeft() - placed.back().topLeft();
                if (step.y() < 0)
                    ++wraps;
                else
                    QCOMPARE(step.y(), kCascadeStep);
            }
            placed.push_back(rect);
        }
        QVERIFY(wraps > 0);
    }

    // A clock the user moved keeps its place; the next one follows it.
    void aNewClockFollowsTheLastOneWhereverItWasMoved() {
        QCursor::setPos(100, 100);
        DesktopClocks clocks(nullptr,
                             ClockFolders{dir_.path() + QStringLiteral("/moved/"), folder_});
        TfrmAnaClock* first = clocks.AddAnalogClock(AnalogClock(folder_));
        first->move(400, 300);
        TDClockInfo lima = DigitalClock(folder_);
        lima.cityname = QStringLiteral("Lima, Peru");
        TfrmDClock* second = clocks.AddDigitalClock(lima);
        QCOMPARE(first->pos(), QPoint(400, 300));
        QCOMPARE(second->pos(), QPoint(432, 332));
    }
};

int main(int argc, char* argv[]) {
    // Two screens of their own, small enough for a cascade to reach their edges.
    const QByteArray platform =
        "offscreen:configfile=" + SourcePath("/tests/clocks/two-screens.json").toLocal8Bit();
    qputenv("QT_QPA_PLATFORM", platform);
    QApplication app(argc, argv);
    TestClockPlacement test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_clockplacement.moc"
