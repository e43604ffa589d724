// The GNOME family's wallpaper through the real gsettings tool, kept in a key file of
// the test's own instead of the user's settings.
#include "gsettingswallpaper.h"
#include "gvarianttext.h"
#include "toolprocess.h"

#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

namespace {

// The schema counts as installed only if gsettings ran and one whole output line equals the name.
// The GNOME tests skip otherwise.
bool SchemaInstalled(const QString& schema) {
    const ToolResult result = RunTool("gsettings", {"list-schemas"});
    return result.ok && result.output.split('\n').contains(schema);
}

QString Get(const QString& schema, const QString& key) {
    const ToolResult result = RunTool("gsettings", {"get", schema, key});
    return ParseGVariantString(result.output).value_or(QStringLiteral("<none>"));
}

// The value is sent as a GVariant literal so that quotes in it survive the command line. The
// tool's result is ignored.
void Put(const QString& schema, const QString& key, const QString& value) {
    RunTool("gsettings", {"set", schema, key, GVariantStringLiteral(value)});
}

const QString kGnome = QStringLiteral("org.gnome.desktop.background");

} // namespace

class TestGSettingsWallpaper : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> home_;

private slots:
    // A fresh config folder and the keyfile backend make gsettings write into this test's own key
    // file. Each test therefore starts from the schema defaults, and the user's settings are never
    // touched.
    void init() {
        home_ = std::make_unique<QTemporaryDir>();
        qputenv("XDG_CONFIG_HOME", home_->path().toUtf8());
        qputenv("GSETTINGS_BACKEND", "keyfile");
    }

    // The rows cover an empty string, apostrophes, a quote that would end the literal early,
    // backslashes, double quotes, newline and tab, accented letters, and a character outside the
    // basic plane.
    void literalsRoundTrip_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("plain") << "file:///usr/share/backgrounds/lake.jpg";
        QTest::newRow("empty") << "";
        QTest::newRow("quote") << "/home/ann/it's mine.png";
        QTest::newRow("quote that ends the literal") << "x'; rm -rf ~; '";
        QTest::newRow("backslash") << "C:\\Temp\\a.bmp";
        QTest::newRow("double quote") << "say \"cheese\".png";
        QTest::newRow("control characters") << "two\nlines\tand a tab";
        QTest::newRow("accents and more") << QString::fromUtf8("/photos/été/🌍.jpg");
    }
    void literalsRoundTrip() {
        QFETCH(QString, text);
        // Both sides are wrapped in optional, so a failed parse (nullopt) shows up as a mismatch
        // rather than as an empty string.
        QCOMPARE(ParseGVariantString(GVariantStringLiteral(text)), std::optional<QString>(text));
    }

    void parsesWhatGSettingsPrints_data() {
        QTest::addColumn<QString>("printed");
        QTest::addColumn<std::optional<QString>>("expected");
        QTest::newRow("single quotes") << "'file:///a.jpg'\n"
                                       << std::optional<QString>("file:///a.jpg");
        QTest::newRow("double quotes") << "\"it's.jpg\"" << std::optional<QString>("it's.jpg");
        QTest::newRow("escaped quote") << "'a\\'b'" << std::optional<QString>("a'b");
        QTest::newRow("unicode escape")
            << "'\\u00e9'" << std::optional<QString>(QString::fromUtf8("é"));
        QTest::newRow("no string") << "@as []" << std::optional<QString>();
        QTest::newRow("unterminated") << "'abc" << std::optional<QString>();
        QTest::newRow("dangling escape") << "'abc\\'" << std::optional<QString>();
    }
    void parsesWhatGSettingsPrints() {
        QFETCH(QString, printed);
        QFETCH(std::optional<QString>, expected);
        QCOMPARE(ParseGVariantString(printed), expected);
    }

    // A path with a space and an apostrophe must be stored as the same encoded URI in both the
    // light and dark keys, with the centered option. Current must then map back to the path.
    void gnomeShowsTheFileCentredInBothStyles() {
        if (!SchemaInstalled(kGnome))
            QSKIP("the GNOME desktop schemas are not installed");
        GSettingsWallpaper gnome(GSettingsWallpaper::Gnome());
        const QString path = "/tmp/a folder/it's wcwallpaper.bmp";
        QString error;
        QVERIFY2(gnome.Set(path, &error), qPrintable(error));
        const QString uri = QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded);
        QCOMPARE(Get(kGnome, "picture-uri"), uri);
        QCOMPARE(Get(kGnome, "picture-uri-dark"), uri);
        QCOMPARE(Get(kGnome, "picture-options"), QStringLiteral("centered"));
        QCOMPARE(QUrl(gnome.Current()).toLocalFile(), path);
    }

    // The light and dark keys start out different. Current must capture both, since setting its
    // value back restores each key to its own picture and not one to both.
    void gnomeGivesBackDistinctLightAndDarkPictures() {
        if (!SchemaInstalled(kGnome))
            QSKIP("the GNOME desktop schemas are not installed");
        Put(kGnome, "picture-uri", "file:///usr/share/backgrounds/day.jpg");
        Put(kGnome, "picture-uri-dark", "file:///usr/share/backgrounds/night.jpg");
        GSettingsWallpaper gnome(GSettingsWallpaper::Gnome());
        const QString before = gnome.Current();
        QVERIFY(gnome.Set("/tmp/wcwallpaper.bmp", nullptr));
        QVERIFY(gnome.Set(before, nullptr));
        QCOMPARE(Get(kGnome, "picture-uri"),
                 QStringLiteral("file:///usr/share/backgrounds/day.jpg"));
        QCOMPARE(Get(kGnome, "picture-uri-dark"),
                 QStringLiteral("file:///usr/share/backgrounds/night.jpg"));
    }

    // An empty name must store an empty picture-uri, and Current must then report no picture.
    void anEmptyNameLeavesNoPicture() {
        if (!SchemaInstalled(kGnome))
            QSKIP("the GNOME desktop schemas are not installed");
        GSettingsWallpaper gnome(GSettingsWallpaper::Gnome());
        QVERIFY(gnome.Set("/tmp/wcwallpaper.bmp", nullptr));
        QVERIFY(gnome.Set("", nullptr));
        QCOMPARE(Get(kGnome, "picture-uri"), QString());
        QCOMPARE(gnome.Current(), QString());
    }

    // The MATE layout is pointed at a schema that does not exist. Set must fail with an error
    // naming MATE, and Current must be empty. This test needs no installed schemas, so it never
    // skips.
    void aDesktopWithoutItsSchemaSaysSo() {
        GSettingsWallpaper::Layout layout = GSettingsWallpaper::Mate();
        layout.schema = "org.example.no.such.schema";
        GSettingsWallpaper missing(layout);
        QString error;
        QVERIFY(!missing.Set("/tmp/wcwallpaper.bmp", &error));
        QVERIFY2(error.contains("MATE"), qPrintable(error));
        QCOMPARE(missing.Current(), QString());
    }
};

QTEST_GUILESS_MAIN(TestGSettingsWallpaper)
#include "test_gsettingswallpaper.moc"
