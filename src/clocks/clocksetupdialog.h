#pragma once

#include "citydata.h"
#include "clockinfo.h"
#include "datetime.h"

#include <QDialog>
#include <QPoint>

#include <vector>

class DesktopClocks;
class QCheckBox;
class QLineEdit;
class QListWidget;
class QPushButton;

// A dialog that adds desktop clocks of one kind: pick a city, a theme, the options and the
// short name, watch the preview, and add as many clocks as wanted. Modeless; any number
// may be open, and closing one never ends the program.
class ClockSetupDialog : public QDialog {
    Q_OBJECT
public:
    // The controls both kinds have, named as on the forms; the kind's BuildForm makes them.
    QLineEdit* edFindCity = nullptr; // narrows lbCities as the user types
    QListWidget* lbCities = nullptr;
    QListWidget* lbThemes = nullptr;
    QLineEdit* edCity = nullptr;
    QCheckBox* cbHidesec = nullptr;
    QCheckBox* cbHideDate = nullptr;
    QPushButton* btnAddClock = nullptr;
    QPushButton* btnClose = nullptr;

    void lbCitiesClick();
    virtual void lbThemesClick() = 0;
    // Adds the clock, unless no city or theme is chosen or the city has a clock already.
    void btnAddClockClick();

protected:
    // `proposeShortName` gives the short name proposed for a chosen city.
    ClockSetupDialog(DesktopClocks& clocks, QWidget* parent, const QString& title,
                     QString (*proposeShortName)(const QString& cityname));

    // After the kind's form is built: the lists' handlers and contents (the themes are
    // the sections of the skin file), the first theme selected quietly and the first
    // city chosen.
    void FillAndSelect(const QString& skinIniPath);
    QString SelectedTheme() const;
    // The selected city's local time.
    TDateTime GetTime() const;
    // The fields every new clock takes from the dialog: it stays on top, opaque, at the
    // kind's default place.
    void FillNewClock(ClockInfo& clock, const TCityItem& city, const QString& themeFile,
                      bool hideAmPm, QPoint position) const;

    virtual void CityChosen() = 0;
    virtual void ShortNameChanged() = 0;
    virtual bool HasClock(const QString& city) const = 0;
    virtual void AddClock(const TCityItem& city) = 0;

    DesktopClocks& clocks_;
    QString (*const proposeShortName_)(const QString& cityname);
    std::vector<TCityItem> cities_;
    QString cityname;
    QString shortcityname;
};
