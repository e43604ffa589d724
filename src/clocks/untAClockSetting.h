#pragma once

#include "analogframe.h"
#include "analogskin.h"
#include "clocksetupdialog.h"

#include <QTimer>

class QPainter;

class TfrmAnaClock;

// "Add Analog Ruriv Avivo on your Desktop": besides city, theme and options, a size and
// a text size; the preview ticks. lbCitiesClick and btnAddClockClick are
// ClockSetupDialog's. With `edited`, "Change Analog Clock" for that clock.
class TfrmAClockSetting : public ClockSetupDialog {
    Q_OBJECT
public:
    TfrmAClockSetting(DesktopClocks& clocks, QWidget* parent, TfrmAnaClock* edited = nullptr);

    // The analog form's own controls.
    QListWidget* lbClockSize;
    QListWidget* lbTSize;
    QCheckBox* cbHideAMPM;
    QWidget* pbPreview;
    QTimer Timer1;

    // The preview's last frame.
    const QImage& PreviewFrame() const { return preview_.Frame(); }
    const AnalogLook& PreviewLook() const { return preview_.Look(); }
    int TextSize() const { return TextSize_; }

    void lbThemesClick() override;
    void lbClockSizeClick();
    void lbTSizeClick();
    void cbHidesecClick();

protected:
    void CityChosen() override;
    void ShortNameChanged() override { UpdatePreviewLook(); }
    bool HasClock(const QString& city) const override;
    void AddClock(const TCityItem& city) override;
    QString ThemeFileFor(const QString& theme) const override;
    void ChangeClock(const CityZone& zone, const QString& themeFile) override;

private:
    void BuildForm();
    void StartFromClock(const TAClockInfo& clock);
    void SetClockData();
    void LoadSkinImages();
    // The clock the choices make so far, before its city and theme.
    TAClockInfo CurrentClock() const;
    void UpdatePreviewLook();
    void pbPreviewPaint(QPainter& painter);

    AnalogSkin skin_;
    AnalogImages images_;
    int TextSize_ = 11;
    int clockwidth = 200;
    int clockheight = 200;
    int clockrad = 100;
    AnalogFrame preview_;
};
