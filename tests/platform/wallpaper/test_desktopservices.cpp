// The services of the desktops that cannot run here (KDE Plasma, XFCE) and of none:
// what they send, and that they never pretend to have set a wallpaper.
#include "desktopdetect.h"
#include "kdewallpaper.h"
#include "xfcewallpaper.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

namespace {

// The picture that a Plasma script sets, read back from its literal.
QString ScriptImage(const QString& script) {
    const QString prefix = "var image = ";
    const qsizetype end = script.indexOf(";\n");
    if (!script.startsWith(prefix) || end < 0)
        return "<no literal>";
    const QString literal = script.mid(prefix.size(), end - prefix.size());
    const QJsonDocument document = QJsonDocument::fromJson(("[" + literal + "]").toUtf8());
    return document.isArray() ? document.array().at(0).toString() : "<broken literal>";
}

// Parses the fake store, one property per line, with the name before the first tab and the value
// after it. Lines with no tab, or a tab in the first column, are skipped. A missing file gives an
// empty map, and a repeated name keeps its last value.
QMap<QString, QString> ReadStore(const QString& path) {
    QMap<QString, QString> properties;
    QFile file(path);
    if (file.open(QIODevice::ReadOnly))
        for (const QByteArray& line : file.readAll().split('\n'))
            if (const qsizetype tab = line.indexOf('\t'); tab > 0)
                properties[QString::fromUtf8(line.left(tab))] =
                    QString::fromUtf8(line.mid(tab + 1));
    return properties;
}

// There are two backdrop prefixes, with different monitors and workspaces, so a test can show that
// every monitor is changed, not just the first.
const QString kMonitor0 = "/backdrop/screen0/monitor0/workspace0";
const QString kMonitorHdmi = "/backdrop/screen0/monitorHDMI-1/workspace1";

} // namespace

class TestDesktopServices : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir_;
    // PATH is captured when the object is built, before init prepends the fake tool's folder.
    // cleanup puts this value back, so the folders do not pile up across tests.
    QByteArray path_ = qgetenv("PATH");

    QString Store() const { return dir_->filePath("xfconf"); }
    // A failing QVERIFY here only returns from this helper; the calling test still records the
    // failure.
    void WriteStore(const QStringList& lines) {
        QFile file(Store());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write((lines.join('\n') + '\n').toUtf8());
    }

private slots:
    // This runs once for the whole class, so every D-Bus call in every test goes to a socket that
    // does not exist.
    void initTestCase() {
        // Never the user's own session, where a real Plasma would take the picture.
        qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/tempora-test-bus");
    }

    // Each test gets a fresh folder and store. The copied fake xfconf-query comes first on PATH,
    // so XfceWallpaper runs it instead of any real tool. XFCONF_STORE names the file that the fake
    // reads and writes, which ReadStore then checks.
    void init() {
        dir_ = std::make_unique<QTemporaryDir>();
        QDir(dir_->path()).mkdir("bin");
        QVERIFY(QFile::copy(QStringLiteral(TEMPORA_WALLPAPER_TESTS) + "/fake-xfconf-query",
                            dir_->filePath("bin/xfconf-query")));
        qputenv("PATH", dir_->filePath("bin").toUtf8() + ':' + path_);
        qputenv("XFCONF_STORE", Store().toUtf8());
    }
    void cleanup() { qputenv("PATH", path_); }

    // The rows are a plain path, one that tries to close the string and run its own statement, one
    // with a raw newline, and one with a backslash before a quote.
    void plasmaScriptCarriesAnyPathAsAQuotedLiteral_data() {
        QTest::addColumn<QString>("path");
        QTest::newRow("plain") << "/tmp/wcwallpaper.bmp";
        QTest::newRow("breaks out") << "/tmp/\"; print(\"owned\"); var x = \".bmp";
        QTest::newRow("new line") << "/tmp/a\nb.bmp";
        QTest::newRow("backslash") << "/tmp/a\\\"b.bmp";
    }
    void plasmaScriptCarriesAnyPathAsAQuotedLiteral() {
        QFETCH(QString, path);
        const QString script = PlasmaSetWallpaperScript(path);
        // The script must carry the fully encoded file URL of the path, not the raw path. That is
        // what keeps quotes and newlines out of the script text.
        QCOMPARE(ScriptImage(script), QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded));
        // The hostile script must have as many lines as a plain one, so no newline from the path
        // reached it unescaped.
        QCOMPARE(script.count('\n'), PlasmaSetWallpaperScript("/x").count('\n'));
        QVERIFY(script.contains("\"FillMode\", 6")); // centred
    }

    // A value that is already a file URL is kept as given, not wrapped a second time. Even a URL
    // holding quotes and parentheses reads back unchanged, and an empty name gives an empty image.
    void plasmaScriptKeepsARememberedUrlAndNone() {
        QCOMPARE(ScriptImage(PlasmaSetWallpaperScript("file:///home/a/b.jpg")),
                 QStringLiteral("file:///home/a/b.jpg"));
        QCOMPARE(ScriptImage(PlasmaSetWallpaperScript("")), QString());
        const QString hostile = "file:///a\"); print(\"owned\"); (\".jpg";
        QCOMPARE(ScriptImage(PlasmaSetWallpaperScript(hostile)), hostile);
    }

    // With the bus pointing nowhere, Set must fail with the fixed opening sentence, and Current
    // must report no picture rather than a guess.
    void plasmaWithoutItsShellSaysSo() {
        KdeWallpaper kde;
        QString error;
        QVERIFY(!kde.Set("/tmp/wcwallpaper.bmp", &error));
        QVERIFY2(error.startsWith("The KDE Plasma wallpaper could not be set"), qPrintable(error));
        QCOMPARE(kde.Current(), QString());
    }

    // Only the last-image properties under backdrop monitors are picked. The image-style key, the
    // workspace-mode flag and desktop-icon keys are all left out.
    void xfcePicksEveryMonitorsPicture() {
        const QStringList all{kMonitor0 + "/last-image", kMonitor0 + "/image-style",
                              kMonitorHdmi + "/last-image", "/backdrop/single-workspace-mode",
                              "/desktop-icons/file-icons/show-home"};
        QCOMPARE(XfceImageProperties(all),
                 (QStringList{kMonitor0 + "/last-image", kMonitorHdmi + "/last-image"}));
    }

    // The store starts with a different picture on each monitor. Current reports monitor0's
    // picture. A path holding an apostrophe must reach every monitor unchanged, with image-style 1
    // on each, and Current must then return it. Setting the saved picture back must restore
    // monitor0.
    void xfceShowsTheFileCentredOnEveryMonitorAndGivesItBack() {
        WriteStore({kMonitor0 + "/last-image\t/usr/share/backgrounds/xfce/blue.png",
                    kMonitor0 + "/image-style\t5", kMonitorHdmi + "/last-image\t/home/a/cat.jpg",
                    kMonitorHdmi + "/image-style\t5"});
        XfceWallpaper xfce;
        const QString before = xfce.Current();
        QCOMPARE(before, QStringLiteral("/usr/share/backgrounds/xfce/blue.png"));
        QString error;
        QVERIFY2(xfce.Set("/tmp/it's wcwallpaper.bmp", &error), qPrintable(error));
        auto store = ReadStore(Store());
        for (const QString& monitor : {kMonitor0, kMonitorHdmi}) {
            QCOMPARE(store[monitor + "/last-image"], QStringLiteral("/tmp/it's wcwallpaper.bmp"));
            QCOMPARE(store[monitor + "/image-style"], QStringLiteral("1"));
        }
        QCOMPARE(xfce.Current(), QStringLiteral("/tmp/it's wcwallpaper.bmp"));

        QVERIFY(xfce.Set(before, &error));
        QCOMPARE(ReadStore(Store())[kMonitor0 + "/last-image"], before);
    }

    // An empty name sets image-style to 0 rather than clearing last-image. Current then reports no
    // picture, and a null error pointer is accepted.
    void xfceNoneHidesThePicture() {
        WriteStore({kMonitor0 + "/last-image\t/home/a/cat.jpg", kMonitor0 + "/image-style\t1"});
        XfceWallpaper xfce;
        QVERIFY(xfce.Set("", nullptr));
        QCOMPARE(ReadStore(Store())[kMonitor0 + "/image-style"], QStringLiteral("0"));
        QCOMPARE(xfce.Current(), QString());
    }

    // There are two failures with their own messages: a store with no backdrop properties, and
    // then a PATH whose folder was never created, so the tool cannot be found. cleanup restores
    // PATH afterwards.
    void xfceWithoutBackdropsOrToolSaysSo() {
        WriteStore({"/desktop-icons/style\t2"});
        XfceWallpaper xfce;
        QString error;
        QVERIFY(!xfce.Set("/tmp/wcwallpaper.bmp", &error));
        QVERIFY2(error.contains("no backdrop"), qPrintable(error));

        qputenv("PATH", dir_->filePath("empty").toUtf8());
        QVERIFY(!xfce.Set("/tmp/wcwallpaper.bmp", &error));
        QVERIFY2(error.contains("xfconf-query\" is not installed"), qPrintable(error));
    }

    // With both desktop variables unset, the factory must still return a service. Its Set must
    // fail with a message, and its Current must be empty.
    void noDesktopNeverPretends() {
        qunsetenv("XDG_CURRENT_DESKTOP");
        qunsetenv("DESKTOP_SESSION");
        const auto service = MakeWallpaperService(); // offscreen: no display to set
        QString error;
        QVERIFY(!service->Set("/tmp/wcwallpaper.bmp", &error));
        QVERIFY(!error.isEmpty());
        QCOMPARE(service->Current(), QString());
    }
};

QTEST_GUILESS_MAIN(TestDesktopServices)
#include "test_desktopservices.moc"
