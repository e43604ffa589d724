#include "tray.h"

#include <QMenu>
#include <QSignalSpy>
#include <QSystemTrayIcon>
#include <QTest>

// The tray icon's balloon must never cover what a press on the icon opens. Without a
// tray host the icon has no place on the screen, so a click arms the balloon instead of
// the pointer resting on it; the tick that follows shows it.
class TestTray : public QObject {
    Q_OBJECT
private slots:
    void aPressOnTheIconCancelsTheBalloon_data() {
        QTest::addColumn<int>("press");
        QTest::addColumn<bool>("togglesWindow");
        QTest::newRow("menu") << int(QSystemTrayIcon::Context) << false;
        QTest::newRow("middle button") << int(QSystemTrayIcon::MiddleClick) << false;
        QTest::newRow("double click") << int(QSystemTrayIcon::DoubleClick) << true;
    }
    void aPressOnTheIconCancelsTheBalloon() {
        QFETCH(int, press);
        QFETCH(bool, togglesWindow);
        QMenu menu;
        TrayIcon tray(&menu, nullptr);
        tray.SetBalloonMode(true);
        QSignalSpy toggles(&tray, &TrayIcon::ToggleWindow);
        auto* icon = tray.findChild<QSystemTrayIcon*>();
        QVERIFY(icon);
        emit icon->activated(QSystemTrayIcon::Trigger);
        QCOMPARE(tray.Countdown(), 1); // armed: the next tick would show it
        emit icon->activated(QSystemTrayIcon::ActivationReason(press));
        QCOMPARE(tray.Countdown(), -1);
        tray.Tick(QStringLiteral("10:00 AM"), QStringLiteral("14 December, 2026"),
                  [] { return QStringLiteral("London 10:00 AM"); });
        QCOMPARE(tray.Countdown(), -1); // and no tick brings it back
        QCOMPARE(toggles.size(), togglesWindow ? 1 : 0);
    }

    void anArmedBalloonShowsOnTheNextTick() {
        QMenu menu;
        TrayIcon tray(&menu, nullptr);
        tray.SetBalloonMode(true);
        emit tray.findChild<QSystemTrayIcon*>()->activated(QSystemTrayIcon::Trigger);
        bool asked = false;
        tray.Tick(QStringLiteral("10:00 AM"), QStringLiteral("14 December, 2026"), [&] {
            asked = true;
            return QStringLiteral("London 10:00 AM");
        });
        QVERIFY(asked);
        QCOMPARE(tray.Countdown(), 0);
    }
};

QTEST_MAIN(TestTray)
#include "test_tray.moc"
