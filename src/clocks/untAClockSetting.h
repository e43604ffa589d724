#pragma once

#include "analogframe.h"
#include "analogskin.h"
#include "citydata.h"

#include <QDialog>
#include <QTimer>

#include <vector>

class DesktopClocks;
class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

// "Add Analog Ruriv Avivo on your Desktop": pick a city, a theme, a size, a text size,
// the options and the short name, watch the preview, and add as many analog clocks as
// wanted. Modeless; any number may be open.
class TfrmAClockSetting : public QDialog {
    Q_OBJECT
public:
    TfrmAClockSetting(DesktopClocks& clocks, QWidget* parent);

    // The controls, named as on the form.
    QListWidget* lbCities;
    QListWidget* lbThemes;
    QListWidget* lbClockSize;
    QListWidget* lbTSize;
    QCheckBox* cbHidesec;
    QCheckBox* cbHideDate;
    QCheckBox* cbHideAMPM;
    QLineEdit* edCity;
    QWidget* pbPreview;
    QPushButton* btnAddClock;
    QPushButton* btnClose;
    QTimer Timer1;

    // The preview's last frame.
    const QImage& PreviewFrame() const { return preview_.Frame(); }
    const AnalogLook& PreviewLook() const { return preview_.Look(); }
    int TextSize() const { return TextSize_; }

    void lbCitiesClick();
    void lbThemesClick();
    void lbClockSizeClick();
    void lbTSizeClick();
    void cbHidesecClick();
    void btnAddClockClick();

private:
    void BuildForm();
    void LoadCityData();
    void LoadThemes();
    void SetClockData();
    void LoadSkinImages();
    void UpdatePreviewLook();
    void pbPreviewPaint(QPainter& painter);
    TDateTime GetTime() const;
    QString SelectedTheme() const;

    DesktopClocks& clocks_;
    std::vector<TCityItem> cities_;
    QString cityname;
    QString shortcityname;
    AnalogSkin skin_;
    AnalogImages images_;
    int TextSize_ = 11;
    int clockwidth = 200;
    int clockheight = 200;
    int clockrad = 100;
    AnalogFrame preview_;
};
