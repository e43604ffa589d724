#pragma once

#include "clocksetupdialog.h"

class QLabel;
class TfrmDClock;

// "Add Digital Ruriv Avivo on your Desktop": the preview is the skin with its three lines;
// it changes only when a choice does and does not tick. The city list's and the Add
// button's handlers are ClockSetupDialog's. With `edited`, "Change Digital Clock" for that
// clock.
class TfrmDClockSetting : public ClockSetupDialog {
    Q_OBJECT
public:
    TfrmDClockSetting(DesktopClocks& clocks, QWidget* parent, TfrmDClock* edited = nullptr);

    // The digital form's own controls.
    QLabel* imgpreview;
    QLabel* lblCity;
    QLabel* lblTime;
    QLabel* lblDate;
    QCheckBox* cbAMPM;

    // The path of the bitmap last shown in the preview.
    QString ThemeFile() const { return themefile; }

    void lbThemesClick() override;
    void cbHideDateClick();
    void UpdateClock();

protected:
    bool HasClock(const QString& city) const override;
    void AddClock(const TCityItem& city) override;
    QString ThemeFileFor(const QString& theme) const override;
    void ChangeClock(const CityZone& zone, const QString& themeFile) override;
    void CityChosen() override { UpdateClock(); }
    void ShortNameChanged() override { UpdateClock(); }

private:
    void BuildForm();
    void SetClockData();
    void LoadPreviewBitmap();

    QString themefile;
    int timecolor = 2;
    int citycolor = 2;
    int datecolor = 2;
};
