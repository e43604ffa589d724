/*
 * Holds every option in one OptionValues and keeps a table with one entry per option that can
 * compare, store and copy it. Load replaces all the held values from the store and then emits
 * Loaded. Commit walks the table and writes each option that differs or is named for rewriting. It
 * copies that option into the held values only after its write returns, and emits Changed for each
 * one that differed. SetFont is a Commit of one font.
 */
#include "optionsmodel.h"

#include "settings.h"
#include "settingsvalues.h"

#include <algorithm>
#include <functional>

namespace {

// Row i of the hot key array is stored under the i-th setting here; both Load and StoreHotKeys
// index through this table.
const std::array<const IntegerSetting*, kHotKeyRowCount> kHotKeySettings{
    &Settings::HotKey1, &Settings::HotKey2, &Settings::HotKey3, &Settings::HotKey4,
    &Settings::HotKey5};

// How one option is compared, stored and taken over.
struct OptionEntry {
    Option option;
    // same decides whether an option needs writing, store writes it from the given values, and
    // take copies it into the held values.
    std::function<bool(const OptionValues&, const OptionValues&)> same;
    std::function<void(const OptionValues&)> store;
    std::function<void(OptionValues&, const OptionValues&)> take;
};

template <typename T>
OptionEntry Member(Option option, T OptionValues::*member,
                   std::function<void(const OptionValues&)> store) {
    // The generic entry compares and copies one member with == and assignment, and leaves the
    // write to the caller's store function.
    return {
        option,
        [member](const OptionValues& a, const OptionValues& b) { return a.*member == b.*member; },
        std::move(store),
        [member](OptionValues& to, const OptionValues& from) { to.*member = from.*member; }};
}

OptionEntry Flag(Option option, bool OptionValues::*member, const IntegerSetting& setting) {
    return Member(option, member,
                  [member, &setting](const OptionValues& v) { WriteFlag(setting, v.*member); });
}

OptionEntry Integer(Option option, int OptionValues::*member, const IntegerSetting& setting) {
    return Member(option, member,
                  [member, &setting](const OptionValues& v) { WriteSetting(setting, v.*member); });
}

OptionEntry Font(Option option, FontWithColour MapFonts::*font, const FontSetting& setting) {
    return {
        option,
        [font](const OptionValues& a, const OptionValues& b) {
            const FontWithColour& x = a.fonts.*font;
            const FontWithColour& y = b.fonts.*font;
            // A font counts as unchanged only when both face and colour match, so a change of
            // colour alone is still written.
            return x.font == y.font && x.colour == y.colour;
        },
        [font, &setting](const OptionValues& v) { WriteSetting(setting, v.fonts.*font); },
        [font](OptionValues& to, const OptionValues& from) { to.fonts.*font = from.fonts.*font; }};
}

void StoreHotKeys(const OptionValues& v) {
    // The array is compared as a whole, so a difference in any one row rewrites all five rows.
    for (std::size_t row = 0; row < kHotKeySettings.size(); ++row)
        WriteSetting(*kHotKeySettings[row], v.hotKeys[row]);
}

const std::vector<OptionEntry>& Entries() {
    using O = OptionValues;
    // The entries follow the order of Option, which is the order in which Commit emits Changed. A
    // new option belongs at its enum position. The table is built once, on first use.
    static const std::vector<OptionEntry> entries{
        Member<bool>(
            Option::ScreenSaver, &O::screenSaver,
            [](const O& v) { WriteSetting(Settings::SetScreenSave, v.screenSaver ? 1 : 0); }),
        Flag(Option::ShowDate, &O::showDate, Settings::ShowDate),
        Flag(Option::ShowTips, &O::showTips, Settings::ShowTips),
        Flag(Option::ShowUtc, &O::showUtc, Settings::ShowUtc),
        Integer(Option::MapView, &O::mapView, Settings::MapView),
        Flag(Option::Shading, &O::shading, Settings::ShowShadow),
        Flag(Option::DateLine, &O::dateLine, Settings::ShowDateLine),
        Flag(Option::Balloon, &O::balloon, Settings::ShowBalloon),
        Member<TrayClock>(Option::TrayClock, &O::trayClock,
                          [](const O& v) {
                              // This stores the enum's value, 0 for Off and 1 or 2 for a clock,
                              // which is what TrayClockFromSetting reads back.
                              WriteSetting(Settings::TrayIconTime, static_cast<int>(v.trayClock));
                          }),
        Flag(Option::Wallpaper, &O::wallpaper, Settings::DesktopWallpaper),
        Flag(Option::WallpaperFullHeight, &O::wallpaperFullHeight, Settings::DesktopFullHeight),
        Flag(Option::ShowTimes, &O::showTimes, Settings::DesktopShowTimes),
        Flag(Option::RemoveWallpaperOnExit, &O::removeWallpaperOnExit,
             Settings::DesktopRemoveOnExit),
        Flag(Option::StartMinimized, &O::startMinimized, Settings::Minimized),
        Flag(Option::ShowPopup, &O::showPopup, Settings::ShowPopup),
        Font(Option::MapDateFont, &MapFonts::mapDate, Settings::DateTimeFont),
        Font(Option::MapCityFont, &MapFonts::windowCity, Settings::CityTimesFont),
        Font(Option::WallpaperDateFont, &MapFonts::wallpaperDate, Settings::DesktopDateTimeFont),
        Font(Option::WallpaperCityFont, &MapFonts::wallpaperCity, Settings::DesktopCityTimesFont),
        Flag(Option::CloseToTray, &O::closeToTray, Settings::CloseToTray),
        Integer(Option::WindowSize, &O::windowSize, Settings::WindowSize),
        Member(Option::BalloonCities, &O::balloonCities,
               [](const O& v) { WriteSetting(Settings::BalloonCities, v.balloonCities); }),
        Member(Option::HotKeys, &O::hotKeys, StoreHotKeys),
    };
    return entries;
}

} // namespace

OptionsModel::OptionsModel(QObject* parent) : QObject(parent) {
    values_.fonts = DefaultMapFonts();
}

void OptionsModel::Load() {
    OptionValues loaded;
    // The values are built in a local object, so a throw from any read leaves values_ unchanged.
    // This assignment fills only the LoadedOptions part.
    static_cast<LoadedOptions&>(loaded) = LoadOptions();
    loaded.startMinimized = ReadFlag(Settings::Minimized);
    loaded.closeToTray = ReadFlag(Settings::CloseToTray);
    loaded.windowSize = ReadSetting(Settings::WindowSize);
    loaded.balloonCities = ReadSetting(Settings::BalloonCities);
    for (std::size_t row = 0; row < kHotKeySettings.size(); ++row)
        loaded.hotKeys[row] = ReadSetting(*kHotKeySettings[row]);
    // values_ is replaced before Loaded is emitted, so handlers see the new values through
    // Values().
    values_ = std::move(loaded);
    emit Loaded();
}

// Each option is held as soon as it is stored, so a store that fails part way (it
// throws) leaves the model saying what the store holds.
void OptionsModel::Commit(const OptionValues& edited, std::initializer_list<Option> rewrite) {
    std::vector<Option> changed;
    try {
        for (const OptionEntry& entry : Entries()) {
            const bool same = entry.same(values_, edited);
            // An equal option is skipped unless it is listed in rewrite. A listed equal option is
            // written again but not announced.
            if (same && std::find(rewrite.begin(), rewrite.end(), entry.option) == rewrite.end())
                continue;
            // Storing before taking means an option whose write throws keeps its old held value.
            entry.store(edited);
            entry.take(values_, edited);
            if (!same)
                changed.push_back(entry.option);
        }
    } catch (...) {
        // Example: ShowDate and MapView both differ, and the MapView write throws. ShowDate is
        // held and announced, MapView keeps its old value, and the exception goes on to the
        // caller.
        for (Option option : changed)
            emit Changed(option);
        throw;
    }
    for (Option option : changed)
        emit Changed(option);
}

void OptionsModel::SetFont(FontWithColour MapFonts::*which, const FontWithColour& font) {
    // Only the chosen font can differ from the held copy, so Commit writes at most that one
    // option.
    OptionValues edited = values_;
    edited.fonts.*which = font;
    Commit(edited);
}
