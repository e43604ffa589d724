#pragma once

#include "dclockinfo.h"
#include "desktopclockwindow.h"
#include "digitalclockmenu.h"

class QLabel;

// A digital desktop clock: a window cut to its skin bitmap, with the city's short name,
// time and date centred over it, updated every second. Its theme, seconds, AM/PM,
// opacity, stacking and Remove handlers are DesktopClockWindow's.
class TfrmDClock : public DesktopClockWindow {
    Q_OBJECT
public:
    explicit TfrmDClock(const QString& programFolder);
    // Copies the entry and shows it in the window (not yet the skin: that comes when
    // the window is shown).
    void Configure(const TDClockInfo& entry);
    // Settings changed in the setup dialog: the window takes them where it stands, shows
    // them and tells its holder.
    void ChangeSettings(const TDClockInfo& entry);
    // Where a new clock stands, and one saved where no screen shows it.
    static constexpr QPoint kDefaultPosition{192, 124};
    static constexpr QSize kNominalSize{140, 80};

    // The theme's colours and bitmap (the short one while the date is hidden); false
    // when the bitmap could not be opened and the old picture stays.
    bool SetClockData();
    void UpdateClock();
    // Only the bitmap's rectangle is drawn and takes the mouse.
    void SetShape();
    // The size the window takes when it shows its bitmap, before it is loaded.
    QSize ExpectedSize() const;

    const TDClockInfo& Settings() const { return clock_; }
    const DigitalClockMenu& Menu() const { return menu_; }
    QLabel* Image() const { return imgClock; }
    QLabel* CityLabel() const { return lblCity; }
    QLabel* TimeLabel() const { return lblTime; }
    QLabel* DateLabel() const { return lblDate; }

protected:
    void showEvent(QShowEvent* event) override;
    QString ThemeFileFor(const QString& theme) const override;
    bool ApplyTheme() override;
    void RefreshFace() override { UpdateClock(); }
    void Tick() override { UpdateClock(); }

private:
    void miHideDateClick();
    void ReportUnreadableBitmap(const QString& path);
    QString BitmapPath() const;
    static QSize WindowSizeFor(QSize bitmap);
    static constexpr QPoint imageTopLeft{1, 1};

    TDClockInfo clock_; // the window's own settings; x and y unused
    QLabel* imgClock;
    QLabel* lblCity;
    QLabel* lblTime;
    QLabel* lblDate;
    DigitalClockMenu menu_;
};
