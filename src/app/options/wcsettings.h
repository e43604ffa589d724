#pragma once

#include "citydata.h"
#include "hotkeyservice.h"
#include "options.h"

#include <QDialog>

#include <array>

class QCheckBox;
class QKeySequenceEdit;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTabWidget;
class TrayClockChoice;

// What the options act on in the main window.
class SettingsHost {
public:
    virtual ~SettingsHost() = default;
    virtual void DoWindowSize(int sizeIndex) = 0;
    // Asks the next clock tick to shade and redraw the map.
    virtual void RequestRebuildAndRedraw() = 0;
    // Brings the wallpaper option of the main window's menu into effect.
    virtual void ApplyWallpaperMode() = 0;
    // Shows the tray balloon with the balloon cities' times now.
    virtual void ShowTestBalloon() = 0;
    virtual HotKeyService& HotKeys() = 0;
};

// The "Program Options" dialog, and the component that brings every stored option into
// effect at start and on each opening.
class TWCSettings : public QDialog {
    Q_OBJECT
public:
    static constexpr int kHotKeyRows = 5;
    static constexpr int kBalloonCities = 8;

    // The OK, Apply and Cancel row: made with the dialog, or when it is first shown. The
    // first standard button icon makes Qt read the icon theme's index, tens of
    // milliseconds the program's start need not wait for.
    enum class ButtonRow { Now, WhenShown };

    explicit TWCSettings(SettingsHost& host, QWidget* parent = nullptr,
                         ButtonRow buttonRow = ButtonRow::Now);
    void setVisible(bool visible) override;

    // Reads the city file into the city table, then every option (InitSettings). The
    // XML reader's message, if any, is returned for the caller to show; the options are
    // then not loaded until the dialog is first opened.
    QString FormCreate();
    void InitSettings();
    void ApplyChanges();
    // Opens the dialog on its "General" page after a fresh load.
    int ShowOptions();

    const LoadedOptions& Options() const { return options_; }
    bool CloseToTrayChecked() const;
    // The exit commands close for real: close to tray is off for the rest of this run.
    void UncheckCloseToTray();
    // The main window's font commands change the holders.
    void SetFont(FontWithColour MapFonts::*which, const FontWithColour& font) {
        options_.fonts.*which = font;
    }
    void SetStartMinimized(bool on);

    void RefreshCityList();
    void RefreshBCityList();
    int HotKeySlot(int row) const { return slots_[static_cast<std::size_t>(row)]; }

    // Handlers of the Balloon and Hotkeys pages.
    void AddCity2();
    void RemCity2();
    void cbShowBalloonClick();
    void btnTestBalloonClick();
    void HotKeyChange(int row);
    void btnAddClick(int row);
    void btnRemClick(int row);

signals:
    void OptionsLoaded();
    void OptionsApplied();

private:
    QWidget* MakeGeneralPage();
    QWidget* MakeBalloonPage();
    QWidget* MakeHotKeysPage();
    void FillAllCities(const std::vector<TCityItem>& cities);
    void EnsureButtonRow();
    void SetApplyEnabled(bool enabled);
    void UpdateBalloonButtons();
    void LoadHotKeys();
    void ApplyStartAtLogin();
    int FieldCode(int row) const;

    SettingsHost& host_;
    LoadedOptions options_;
    QTabWidget* pages_ = nullptr;
    QCheckBox* cbStartup_ = nullptr;
    QCheckBox* cbCloseToTray_ = nullptr;
    QCheckBox* cbStartMini_ = nullptr;
    QCheckBox* cbShowPop_ = nullptr;
    QCheckBox* cbShowBalloon_ = nullptr;
    QPushButton* btnTestBalloon_ = nullptr;
    TrayClockChoice* trayClock_ = nullptr;
    QListWidget* lbAllCities2_ = nullptr;
    QLineEdit* edFindCity2_ = nullptr;
    QListWidget* lbDispCities2_ = nullptr;
    QPushButton* btnAddCity2_ = nullptr;
    QPushButton* btnRemCity2_ = nullptr;
    QPushButton* btnApply_ = nullptr; // none until the button row is made
    bool applyEnabled_ = true;        // as a new button is
    std::array<QKeySequenceEdit*, kHotKeyRows> hotKeys_{};
    std::array<QPushButton*, kHotKeyRows> btnAdd_{};
    std::array<QPushButton*, kHotKeyRows> btnRem_{};
    std::array<int, kHotKeyRows> slots_{};
    QStringList displayCities_; // the hidden map-city list, kept sorted
    bool dc2Changed_ = false;
    bool startupWasOn_ = false;
};
