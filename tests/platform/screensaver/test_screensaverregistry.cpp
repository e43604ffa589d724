// The Windows side of the screensaver commands: the module in the Windows folder, its
// path in "SCRNSAVE.EXE" when enabled and an empty one when disabled. Built here with a
// recording system setting standing in for the registry.
#include "screensaverinstall.h"
#include "systemscreensaver.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {
QString registered;
bool refused = false; // a registry that cannot be written
} // namespace

ScreenSaverResult SetSystemScreenSaver(const QString& programPath) {
    if (refused)
        return {false, QStringLiteral("Access is denied.")};
    registered = programPath;
    return {true, {}};
}

class TestScreenSaverRegistry : public QObject {
    Q_OBJECT

    QTemporaryDir config_; // never the real user's settings, however the test is run

    QString Module() const { return ScreenSaverProgramPath(); }
    static QString Registered() { return registered; }

private slots:
    void initTestCase() { qputenv("XDG_CONFIG_HOME", config_.path().toUtf8()); }

    void init() {
        QFile::remove(Module());
        registered = QStringLiteral("<none>");
        refused = false;
    }

    void cleanupTestCase() { QFile::remove(Module()); }

    void theModuleIsInTheWindowsFolder() {
        QCOMPARE(QFileInfo(Module()).fileName(), QString("Lumeno Ruriv Avivo.scr"));
    }

    void aMissingModuleIsReportedAndNothingChanges() {
        for (const ScreenSaverResult& result :
             {EnableScreenSaver(), DisableScreenSaver(), PreviewScreenSaver()}) {
            QVERIFY(!result.ok);
            QCOMPARE(
                result.message,
                QString("Lumeno Ruriv Avivo cannot find screensaver module, please reinstall!"));
        }
        QCOMPARE(Registered(), QString("<none>"));
    }

    void enablingWritesTheModulePathAndDisablingEmptiesIt() {
        QFile module(Module());
        QVERIFY(module.open(QIODevice::WriteOnly));
        module.close();
        QVERIFY(EnableScreenSaver().ok);
        QCOMPARE(Registered(), QDir::toNativeSeparators(Module()));
        QVERIFY(DisableScreenSaver().ok);
        QCOMPARE(Registered(), QString(""));
    }

    // A setting that cannot be written is reported, not taken for done.
    void aRefusedSettingIsReported() {
        QFile module(Module());
        QVERIFY(module.open(QIODevice::WriteOnly));
        module.close();
        refused = true;
        for (const ScreenSaverResult& result : {EnableScreenSaver(), DisableScreenSaver()}) {
            QVERIFY(!result.ok);
            QCOMPARE(result.message, QString("Access is denied."));
        }
        QCOMPARE(Registered(), QString("<none>"));
    }
};

QTEST_GUILESS_MAIN(TestScreenSaverRegistry)
#include "test_screensaverregistry.moc"
