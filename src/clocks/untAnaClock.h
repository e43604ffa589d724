#pragma once

#include "aclockinfo.h"
#include "analogclockmenu.h"
#include "analogframe.h"
#include "analogskin.h"
#include "desktopclockwindow.h"

#include <QColor>

#include <optional>

// An analog desktop clock: a per-pixel translucent window that shows the city's time on a
// skinned face with hands, redrawn every second, in one of three sizes. The menu handlers
// both kinds share (PopupItemClick, miHideSecondsClick, miHideAMPMClick,
// OpacityItemClick, miAlwaysOnTopClick, miRemoveClick) are DesktopClockWindow's.
class TfrmAnaClock : public DesktopClockWindow {
    Q_OBJECT
public:
    static constexpr QPoint kDefaultPosition{193, 124};

    explicit TfrmAnaClock(const QString& programFolder);

    // The creator's part before SetClockData: the entry's identity, rule, skin, options,
    // size, stacking, position and opacity, with the matching menu checks.
    void Configure(const TAClockInfo& entry);
    // Settings changed in the setup dialog: the window takes them where it stands, shows
    // them and tells its holder.
    void ChangeSettings(const TAClockInfo& entry);
    // Drawing does nothing until the clock is fully configured.
    void SetStartClock(bool on) { StartClock = on; }

    // Reads the theme's section of the skin file: image names, text tops and colour,
    // pivots; the next frame draws the hands afresh.
    void SetClockData();
    // Loads the face, hands and cap for the theme and size, fits the window to the face
    // and draws.
    void SetTheme();
    void Draw();
    // Without a compositing manager the window is cut to its face, so the desktop shows
    // around it rather than black; with one it is blended at its per-pixel alpha.
    void SetComposited(bool composited) override;

    const TAClockInfo& Settings() const { return clock_; }
    const AnalogClockMenu& Menu() const { return menu_; }
    const QImage& Frame() const { return frame_.Frame(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    QString ThemeFileFor(const QString& theme) const override;
    bool ApplyTheme() override;
    void RefreshFace() override;
    void Tick() override { Draw(); }

private:
    void SizeItemClick(QAction* item);
    void miHideTimeClick();
    void ApplyLook();
    void ApplyShape();

    TAClockInfo clock_; // the window's own settings; x and y unused
    AnalogSkin skin_;
    AnalogImages images_;
    std::optional<QColor> SolidBrush; // none until a skin names a known colour
    AnalogFrame frame_;
    AnalogClockMenu menu_;
    bool StartClock = false;
    bool ThemeLoaded = false;
};
