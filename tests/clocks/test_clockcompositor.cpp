#include "clockfiles.h"
#include "clocktestsupport.h"
#include "compositorwatch.h"
#include "datelocale.h"
#include "desktopclocks.h"
#include "testskins.h"
#include "untAnaClock.h"
#include "untDClock.h"

#include <QAction>
#include <QDir>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>

// Without a compositing manager an analog clock is cut to its face and the opacity
// items say why they do nothing; the clocks follow a compositor that starts or stops.
namespace {

class SwitchedCompositor final : public CompositorWatch {
public:
    explicit SwitchedCompositor(bool composited) : composited_(composited) {}
    bool Composited() const override { return composited_; }
    void Set(bool composited) {
        composited_ = composited;
        emit CompositedChanged(composited);
    }

private:
    bool composited_;
};

// The "&Opacity" entry of a clock's menu.
const QAction* OpacityEntry(const ClockMenu& menu) {
    for (const QAction* entry : menu.popClock->actions()) {
        if (entry->text() == QLatin1String("&Opacity"))
            return entry;
    }
    return nullptr;
}

// What the opacity entry and its items say as a tip; "" when nothing. (An action with
// no tool tip of its own gives its text as one.)
QString OpacityTip(const ClockMenu& menu) {
    const QAction* entry = OpacityEntry(menu);
    if (!entry)
        return QStringLiteral("<no opacity entry>");
    const QString tip = entry->statusTip();
    QList<const QAction*> actions{entry};
    for (const QAction* item : menu.opacityItems)
        actions.append(item);
    for (const QAction* action : actions) {
        if (action->statusTip() != tip || (!tip.isEmpty() && action->toolTip() != tip))
            return QStringLiteral("<%1 says otherwise>").arg(action->text());
    }
    return tip;
}

bool CutToFace(const TfrmAnaClock& window) {
    const QRegion mask = window.mask();
    const QRect all = window.rect();
    return !mask.isEmpty() && mask.contains(all.center()) && !mask.contains(all.topLeft()) &&
           !mask.contains(all.bottomRight()) && mask.boundingRect().width() > all.width() * 9 / 10;
}

} // namespace

class TestClockCompositor : public QObject {
    Q_OBJECT
private:
    QTemporaryDir dir_;
    QString folder_;
    SwitchedCompositor* compositor_ = nullptr;

    std::unique_ptr<DesktopClocks> Clocks(bool composited) {
        auto compositor = std::make_unique<SwitchedCompositor>(composited);
        compositor_ = compositor.get();
        return std::make_unique<DesktopClocks>(
            nullptr, ClockFolders{dir_.path() + QStringLiteral("/data/"), folder_},
            std::move(compositor));
    }

private slots:
    void initTestCase() {
        SetCurrentDateLocale(DateLocale::English());
        QVERIFY(dir_.isValid());
        folder_ = dir_.path() + u'/';
        TestSkins::Write(folder_);
    }

    void clocksFollowTheCompositor() {
        auto clocks = Clocks(false);
        TfrmAnaClock* analog = clocks->AddAnalogClock(AnalogClock(folder_));
        TfrmDClock* digital = clocks->AddDigitalClock(DigitalClock(folder_));
        const QRegion digitalShape = digital->mask();
        QVERIFY(CutToFace(*analog));
        QVERIFY(OpacityTip(analog->Menu()).contains(QLatin1String("compositing manager")));
        QVERIFY(OpacityTip(digital->Menu()).contains(QLatin1String("compositing manager")));
        QVERIFY(analog->Menu().popClock->toolTipsVisible());

        compositor_->Set(true);
        QVERIFY(analog->mask().isEmpty());
        QCOMPARE(OpacityTip(analog->Menu()), QString());
        QCOMPARE(OpacityTip(digital->Menu()), QString());
        QCOMPARE(digital->mask(), digitalShape); // cut to its bitmap either way

        compositor_->Set(false);
        QVERIFY(CutToFace(*analog));
        QVERIFY(!OpacityTip(digital->Menu()).isEmpty());
    }

    void aComposedDesktopKeepsTheWholeWindow() {
        auto clocks = Clocks(true);
        TfrmAnaClock* analog = clocks->AddAnalogClock(AnalogClock(folder_));
        QVERIFY(analog->mask().isEmpty());
        QCOMPARE(OpacityTip(analog->Menu()), QString());
    }

    // The cut follows the face when the clock changes its size or theme, and clocks read
    // from the file are cut like new ones.
    void theCutFollowsTheFace() {
        QList<TAClockInfo*> list;
        TAClockInfo saved = AnalogClock(folder_, QStringLiteral("Wooden"), 150);
        list.append(&saved);
        QVERIFY(QDir().mkpath(dir_.path() + QStringLiteral("/data/")));
        QCOMPARE(SaveAClockList(AClockFilePath(dir_.path() + QStringLiteral("/data/")), list),
                 QString());
        auto clocks = Clocks(false);
        clocks->LoadAndShow();
        TfrmAnaClock* analog = clocks->AClockList()[0]->frmsrc.get();
        QCOMPARE(analog->size(), QSize(150, 150));
        QVERIFY(CutToFace(*analog));
        analog->Menu().sizeItems[0]->trigger(); // Small
        QCOMPARE(analog->size(), QSize(100, 100));
        QVERIFY(CutToFace(*analog));
        QVERIFY(analog->mask().boundingRect().right() < 100);
        analog->Menu().themeItems[0]->trigger(); // Blue Steel 1
        QVERIFY(CutToFace(*analog));
    }

    // Without a compositor the window shows its pixels at full strength: the face's
    // colour right up to the cut, not darkened where its edge is soft.
    void withoutACompositorTheFaceIsNotDarkened() {
        auto clocks = Clocks(false);
        TfrmAnaClock* analog = clocks->AddAnalogClock(AnalogClock(folder_));
        const QImage shown = analog->grab().toImage();
        const QImage frame = analog->Frame();
        int soft = 0;
        for (int x = 0; x < frame.width() / 2; ++x) {
            const QRgb pixel = frame.pixel(x, frame.height() / 2);
            if (qAlpha(pixel) < 128 || qAlpha(pixel) == 255)
                continue;
            ++soft;
            QVERIFY2(Near(shown.pixelColor(x, frame.height() / 2), TestSkins::kSteelFace, 12),
                     qPrintable(QStringLiteral("x %1: %2")
                                    .arg(x)
                                    .arg(shown.pixelColor(x, frame.height() / 2).name())));
        }
        QVERIFY(soft > 0);
    }
};

QTEST_MAIN(TestClockCompositor)
#include "test_clockcompositor.moc"
