#pragma once

#include "citydata.h"
#include "clockinfo.h"
#include "datetime.h"

#include <QDialog>
#include <QPoint>
#include <QPointer>

#include <vector>

class DesktopClocks;
class QCheckBox;
class QLineEdit;
class QListWidget;
class QPushButton;

// A dialog that adds desktop clocks of one kind: pick a city, a theme, the options and the
// short name, watch the preview, and add as many clocks as wanted. Opened for a clock
// ("Change City…"), it starts from that clock's values and OK changes that clock.
// Modeless; any number may be open, and closing one never ends the program.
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
    // Changing a clock: changes it and closes, unless the city chosen anew has one.
    void btnAddClockClick();

    // The clock being changed; null when the dialog adds clocks or the clock is gone.
    QWidget* EditedClock() const { return edited_; }

protected:
    // `proposeShortName` gives the short name proposed for a chosen city.
    ClockSetupDialog(DesktopClocks& clocks, QWidget* parent, const QString& title,
                     QString (*proposeShortName)(const QString& cityname));
    // What the dialog says when it changes `clock` rather than adding: its title and
    // its buttons' captions. The dialog closes when the clock goes.
    void SetEditing(QWidget* clock, const QString& title);
    bool Editing() const { return editing_; }
    // "Add Clock on Desktop" and "Close", or "OK" and "Cancel" when changing a clock.
    QPushButton* MakeAddButton() const;
    QPushButton* MakeCloseButton() const;

    // After the kind's form is built: the lists' handlers and contents (the themes are
    // the sections of the skin file), the first theme selected quietly and the first
    // city chosen.
    void FillAndSelect(const QString& skinIniPath);
    QString SelectedTheme() const;
    // After FillAndSelect: the city, the short name, the theme and the shared options of
    // the clock being changed. A city or theme the lists lack stays the clock's own.
    void StartFrom(const ClockInfo& clock);
    // The selected city's local time.
    TDateTime GetTime() const;
    // The fields a clock takes from the dialog, added or changed.
    void FillChosen(ClockInfo& clock, const CityZone& zone, const QString& themeFile,
                    bool hideAmPm) const;
    // The fields every new clock takes from the dialog: it stays on top, opaque, at the
    // kind's default place.
    void FillNewClock(ClockInfo& clock, const TCityItem& city, const QString& themeFile,
                      bool hideAmPm, QPoint position) const;

    // The chosen city and theme in sight, as the lists now have their size.
    void showEvent(QShowEvent* event) override;

    virtual void CityChosen() = 0;
    virtual void ShortNameChanged() = 0;
    virtual bool HasClock(const QString& city) const = 0;
    virtual void AddClock(const TCityItem& city) = 0;
    virtual QString ThemeFileFor(const QString& theme) const = 0;
    // Gives the clock being changed the dialog's choices.
    virtual void ChangeClock(const CityZone& zone, const QString& themeFile) = 0;

    DesktopClocks& clocks_;
    QString (*const proposeShortName_)(const QString& cityname);
    QString cityname;
    QString shortcityname;

private:
    void ApplyToEditedClock();
    void FillCities();
    void CitiesChanged();

    bool editing_ = false;
    QPointer<QWidget> edited_;
    ClockInfo original_; // the clock being changed, as the dialog opened
};
