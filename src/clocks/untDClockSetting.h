#pragma once

#include "citydata.h"
#include "datetime.h"

#include <QDialog>

#include <vector>

class DesktopClocks;
class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

// "Add Digital Ruriv Avivo on your Desktop": pick a city, a theme, the options and the
// short name, see the skin with its three lines, and add as many digital clocks as
// wanted. Modeless; any number may be open. The preview changes only when a choice
// does; it does not tick.
class TfrmDClockSetting : public QDialog {
    Q_OBJECT
public:
    TfrmDClockSetting(DesktopClocks& clocks, QWidget* parent);

    // The controls, named as on the form.
    QListWidget* lbCities;
    QListWidget* lbThemes;
    QLineEdit* edCity;
    QLabel* imgpreview;
    QLabel* lblCity;
    QLabel* lblTime;
    QLabel* lblDate;
    QCheckBox* cbHidesec;
    QCheckBox* cbHideDate;
    QCheckBox* cbAMPM;
    QPushButton* btnAddClock;
    QPushButton* btnClose;

    // The path of the bitmap last shown in the preview.
    QString ThemeFile() const { return themefile; }

    void lbCitiesClick();
    void lbThemesClick();
    void cbHideDateClick();
    void UpdateClock();
    void btnAddClockClick();

private:
    void BuildForm();
    void LoadCityData();
    void LoadThemes();
    void SetClockData();
    void LoadPreviewBitmap();
    TDateTime GetTime() const;
    QString SelectedTheme() const;

    DesktopClocks& clocks_;
    std::vector<TCityItem> cities_;
    QString cityname;
    QString shortcityname;
    QString themefile;
    int timecolor = 2;
    int citycolor = 2;
    int datecolor = 2;
};
