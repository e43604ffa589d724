// The options model against the real settings store: each option is stored under its
// own key, told by its own signal, and read back as it was set.
#include "optionsmodel.h"
#include "settings.h"
#include "settingsvalues.h"

#include <QGuiApplication>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

namespace {

// Joins the font description and the colour's name into one string, so a single QVariant
// comparison covers both.
QString FontText(const FontWithColour& font) {
    return font.font.toString() + QLatin1Char(' ') + font.colour.name();
}

// One option: how a copy is edited, what the edited option then reads, and what the
// store holds for it, read by key rather than through the model.
struct OptionCase {
    // Used as the QTest row name.
    const char* name;
    // The value the Changed signal should carry for this option.
    Option option;
    // Changes this option alone in a copy of the loaded values, away from its default.
    std::function<void(OptionValues&)> edit;
    // Reads the same option back, with booleans as 1 or 0 so they compare with the integers the
    // store holds.
    std::function<QVariant(const OptionValues&)> field;
    // Reads the option's key or keys directly with ReadSetting, without going through the model.
    std::function<QVariant()> stored;
};

// Changes the size and the style of the given font but keeps its other properties. The result
// therefore differs from the loaded font whatever the machine's default font is.
QFont Changed(QFont font) {
    font.setPixelSize(31);
    font.setItalic(true);
    return font;
}

// The static table is built on the first call. The data function and the test body both index into
// this same table, so a row's index always names the same case.
const std::vector<OptionCase>& Cases() {
    using V = OptionValues;
    static const std::vector<OptionCase> cases{
        {"close to tray", Option::CloseToTray, [](V& v) { v.closeToTray = true; },
         [](const V& v) { return QVariant(v.closeToTray ? 1 : 0); },
         [] { return QVariant(ReadSetting(Settings::CloseToTray)); }},
        {"start minimised", Option::StartMinimized, [](V& v) { v.startMinimized = true; },
         [](const V& v) { return QVariant(v.startMinimized ? 1 : 0); },
         [] { return QVariant(ReadSetting(Settings::Minimized)); }},
        {"popup", Option::ShowPopup, [](V& v) { v.showPopup = true; },
         [](const V& v) { return QVariant(v.showPopup ? 1 : 0); },
         [] { return QVariant(ReadSetting(Settings::ShowPopup)); }},
        {"balloon", Option::Balloon, [](V& v) { v.balloon = true; },
         [](const V& v) { return QVariant(v.balloon ? 1 : 0); },
         [] { return QVariant(ReadSetting(Settings::ShowBalloon)); }},
        {"shading off", Option::Shading, [](V& v) { v.shading = false; },
         [](const V& v) { return QVariant(v.shading ? 1 : 0); },
         [] { return QVariant(ReadSetting(Settings::ShowShadow)); }},
        {"keep wallpaper", Option::RemoveWallpaperOnExit,
         [](V& v) { v.removeWallpaperOnExit = false; },
         [](const V& v) { return QVariant(v.removeWallpaperOnExit ? 1 : 0); },
         [] { return QVariant(ReadSetting(Settings::DesktopRemoveOnExit)); }},
        {"screen saver", Option::ScreenSaver, [](V& v) { v.screenSaver = true; },
         [](const V& v) { return QVariant(v.screenSaver ? 1 : 0); },
         [] { return QVariant(ReadSetting(Settings::SetScreenSave)); }},
        {"tray clock", Option::TrayClock, [](V& v) { v.trayClock = TrayClock::FirstBalloonCity; },
         [](const V& v) { return QVariant(static_cast<int>(v.trayClock)); },
         [] { return QVariant(ReadSetting(Settings::TrayIconTime)); }},
        {"map view", Option::MapView, [](V& v) { v.mapView = 2; },
         [](const V& v) { return QVariant(v.mapView); },
         [] { return QVariant(ReadSetting(Settings::MapView)); }},
        {"window size", Option::WindowSize, [](V& v) { v.windowSize = 6; },
         [](const V& v) { return QVariant(v.windowSize); },
         [] { return QVariant(ReadSetting(Settings::WindowSize)); }},
        {"balloon cities", Option::BalloonCities,
         [](V& v) {
             // Two cities replace whatever list was loaded. The table's other edits likewise set
             // values away from what an empty store gives.
             v.balloonCities = {"Tokyo, Japan", "Cairo, Egypt"};
         },
         [](const V& v) { return QVariant(v.balloonCities); },
         [] { return QVariant(ReadSetting(Settings::BalloonCities)); }},
        {"third hot key", Option::HotKeys, [](V& v) { v.hotKeys[2] = 0x4041; },
         [](const V& v) {
             // The whole hot-key array is compared as one list. An edit to any one slot is
             // therefore checked against all five stored keys.
             return QVariant::fromValue(QList<int>(v.hotKeys.begin(), v.hotKeys.end()));
         },
         [] {
             // The single option HotKeys is stored as five separate settings, HotKey1 to HotKey5,
             // read here in the same order as the array.
             return QVariant::fromValue(
                 QList<int>{ReadSetting(Settings::HotKey1), ReadSetting(Settings::HotKey2),
                            ReadSetting(Settings::HotKey3), ReadSetting(Settings::HotKey4),
                            ReadSetting(Settings::HotKey5)});
         }},
        {"window city font", Option::MapCityFont,
         [](V& v) {
             v.fonts.windowCity = {Changed(v.fonts.windowCity.font), QColor(10, 200, 30)};
         },
         [](const V& v) { return QVariant(FontText(v.fonts.windowCity)); },
         [] {
             // The fallback is returned only when the key is missing. A commit that did not write
             // the font would show the default font in black.
             const FontWithColour fallback{QFont(), Qt::black};
             return QVariant(FontText(ReadSetting(Settings::CityTimesFont, fallback)));
         }},
        {"wallpaper date font", Option::WallpaperDateFont,
         [](V& v) {
             v.fonts.wallpaperDate = {Changed(v.fonts.wallpaperDate.font), QColor(1, 2, 3)};
         },
         [](const V& v) { return QVariant(FontText(v.fonts.wallpaperDate)); },
         [] {
             const FontWithColour fallback{QFont(), Qt::black};
             return QVariant(FontText(ReadSetting(Settings::DesktopDateTimeFont, fallback)));
         }},
    };
    return cases;
}

} // namespace

class TestOptionsModel : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> config_;

private slots:
    // Runs before each test. Pointing XDG_CONFIG_HOME at a fresh temporary folder gives every test
    // an empty store, and replacing the old QTemporaryDir removes the previous test's folder.
    void init() {
        config_ = std::make_unique<QTemporaryDir>();
        qputenv("XDG_CONFIG_HOME", config_->path().toUtf8());
    }

    // Each option: one change, one signal naming it, the value in the store under its key;
    // the same value again is neither told nor written; a new load gives it back.
    void eachOptionIsStoredAndToldAlone_data() {
        QTest::addColumn<int>("index");
        for (std::size_t i = 0; i < Cases().size(); ++i)
            QTest::newRow(Cases()[i].name) << static_cast<int>(i);
    }
    void eachOptionIsStoredAndToldAlone() {
        QFETCH(int, index);
        const OptionCase& option = Cases()[static_cast<std::size_t>(index)];
        OptionsModel model;
        model.Load();
        const QVariant before = option.field(model.Values());
        OptionValues edited = model.Values();
        option.edit(edited);
        const QVariant wanted = option.field(edited);
        // Guards the rest of the test: if the edit left the value unchanged, the checks that
        // follow would pass without proving anything.
        QVERIFY(wanted != before);

        // The spy is made after Load, so it counts only signals from Commit.
        QSignalSpy changed(&model, &OptionsModel::Changed);
        model.Commit(edited);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed[0][0].value<Option>(), option.option);
        QCOMPARE(option.field(model.Values()), wanted);
        QCOMPARE(option.stored(), wanted);

        // After another key in the store changes, committing the unchanged values twice must still
        // add no signal. The count stays 1.
        WriteSetting(Settings::Theme, 0); // a change to the store by someone else
        model.Commit(edited);
        model.Commit(model.Values());
        QCOMPARE(changed.count(), 1);

        OptionsModel reloaded;
        // Load is expected to emit Loaded exactly once, and the reloaded model must read the
        // committed value from the store.
        QSignalSpy loaded(&reloaded, &OptionsModel::Loaded);
        reloaded.Load();
        QCOMPARE(loaded.count(), 1);
        QCOMPARE(option.field(reloaded.Values()), wanted);
    }

    // Several options in one commit: each told once, in a fixed order; the rest unwritten.
    void aCommitTellsEachChangeOnce() {
        OptionsModel model;
        model.Load();
        OptionValues edited = model.Values();
        edited.balloon = true;
        edited.closeToTray = true;
        edited.hotKeys = {0x4041, 0, 0, 0, 0x4042};
        QSignalSpy changed(&model, &OptionsModel::Changed);
        model.Commit(edited);
        QList<Option> told;
        for (const QList<QVariant>& signal : changed)
            told << signal[0].value<Option>();
        // The order of the signals is fixed, one per changed option. The hot keys count once,
        // although two of their slots changed.
        QCOMPARE(told, (QList<Option>{Option::Balloon, Option::CloseToTray, Option::HotKeys}));
        QVERIFY(StoreHas("Close to tray"));
        // Show Shadow was never edited, so the commit must not write even its default into the
        // file.
        QVERIFY(!StoreHas("Show Shadow"));
    }

    // An option named for rewriting is written though equal, and not told.
    void rewriteWinsOverAChangeMadeElsewhere() {
        // The model loads Paris. Another writer then puts Lima in the store behind the model's
        // back.
        WriteSetting(Settings::BalloonCities, QStringList{"Paris, France"});
        OptionsModel model;
        model.Load();
        WriteSetting(Settings::BalloonCities, QStringList{"Lima, Peru"});
        QSignalSpy changed(&model, &OptionsModel::Changed);
        // A plain commit of unchanged values writes nothing, so Lima survives.
        model.Commit(model.Values());
        QCOMPARE(ReadSetting(Settings::BalloonCities), QStringList{"Lima, Peru"});
        // The second argument names options to write even when equal. Paris, the model's value,
        // overwrites Lima, and no Changed signal is emitted for it.
        model.Commit(model.Values(), {Option::BalloonCities});
        QCOMPARE(ReadSetting(Settings::BalloonCities), QStringList{"Paris, France"});
        QCOMPARE(changed.count(), 0);
    }

private:
    // Read from the file itself, not through the store's own reader.
    bool StoreHas(const QString& name) const {
        // Opens the store's INI file under the temporary config folder. Every stored key sits in
        // the Settings group.
        QSettings store(config_->filePath("Quilvar/Ruriv Avivo 1.0.conf"), QSettings::IniFormat);
        return store.contains(QStringLiteral("Settings/") + name);
    }
};

QTEST_MAIN(TestOptionsModel)
#include "test_optionsmodel.moc"
