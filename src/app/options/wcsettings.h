#pragma once

#include "citydata.h"
#include "optionsmodel.h"

#include <QDialog>

#include <array>

class HotKeyBindings;
class QCheckBox;
class QKeySequenceEdit;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTabWidget;
class TrayClockChoice;

// The "Program Options" dialog. It edits a copy of the options; OK and Apply commit the
// copy to the model, which brings it into effect; Cancel leaves everything as it was,
// the global hot keys included.
class TWCSettings : public QDialog {
    Q_OBJECT
public:
    static constexpr int kHotKeyRows = kHotKeyRowCount;
    static constexpr int kBalloonCities = 8;

    // The OK, Apply and Cancel row: made with the dialog, or when it is first shown. The
    // first standard button icon makes Qt read the icon theme's index, tens of
    // milliseconds the program's start need not wait for.
    enum class ButtonRow { Now, WhenShown };

    TWCSettings(OptionsModel& options, HotKeyBindings& hotKeys, QWidget* parent = nullptr,
                ButtonRow buttonRow = ButtonRow::Now);
    void setVisible(bool visible) override;

    // Reads the city file into the city table, then every option (InitSettings). The
    // XML reader's message, if any, is returned for the caller to show; the options are
    // then not loaded until the dialog is first opened.
    QString FormCreate();
    // Reloads the model from the store and shows what it holds.
    void InitSettings();
    void ApplyChanges();
    void reject() override;
    // Opens the dialog on its "General" page after a fresh load.
    int ShowOptions();

    // What the model holds: the options in effect, not the edits.
    const LoadedOptions& Options() const { return model_.Values(); }

    void RefreshCityList();
    void RefreshBCityList();

    // Handlers of the Balloon and Hotkeys pages.
    void AddCity2();
    void RemCity2();
    void cbShowBalloonClick();
    void btnTestBalloonClick();
    void HotKeyChange(int row);
    void btnAddClick(int row);
    void btnRemClick(int row);

signals:
    // "Test" on the Balloon page: show the balloon cities' times now.
    void TestBalloonRequested();

private:
    QWidget* MakeGeneralPage();
    QWidget* MakeBalloonPage();
    QWidget* MakeHotKeysPage();
    void FillAllCities(const std::vector<TCityItem>& cities);
    void EnsureButtonRow();
    void SetApplyEnabled(bool enabled);
    void UpdateBalloonButtons();
    void ShowEditedHotKeys();
    void ReportUngrabbedHotKeys();
    void ShowEditedBalloon();
    void TakeEditedBalloon();
    void CommitEdits();
    void ApplyStartAtLogin();
    int FieldCode(int row) const;

    OptionsModel& model_;
    HotKeyBindings& hotKeys_;
    OptionValues edited_; // what OK or Apply will commit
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
    std::array<QKeySequenceEdit*, kHotKeyRows> hotKeyFields_{};
    std::array<QPushButton*, kHotKeyRows> btnAdd_{};
    std::array<QPushButton*, kHotKeyRows> btnRem_{};
    QStringList displayCities_; // the hidden map-city list, kept sorted
    bool dc2Changed_ = false;
    bool startupWasOn_ = false;
};
