// Linux has no system screen saver setting: asking for one changes nothing and says so,
// instead of reporting a success nobody would see.
#include "systemscreensaver.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

class TestSystemScreenSaver : public QObject {
    Q_OBJECT

    QTemporaryDir config_;

private slots:
    void initTestCase() { qputenv("XDG_CONFIG_HOME", config_.path().toUtf8()); }

    void thereIsNoSuchSettingHere() {
        const ScreenSaverResult result = SetSystemScreenSaver("/usr/bin/temporasave");
        QVERIFY(!result.ok);
        QVERIFY2(result.message.contains("XScreenSaver"), qPrintable(result.message));
        // Nothing is written for a Windows setting into this system's files.
        QCOMPARE(QDir(config_.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList());
    }
};

QTEST_GUILESS_MAIN(TestSystemScreenSaver)
#include "test_systemscreensaver.moc"
