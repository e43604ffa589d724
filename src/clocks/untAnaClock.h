#pragma once

#include "aclockinfo.h"
#include "analogclockmenu.h"
#include "analogframe.h"
#include "analogskin.h"

#include <QColor>
#include <QList>
#include <QTimer>
#include <QWidget>

#include <optional>

// An analog desktop clock: a borderless, per-pixel translucent tool window that shows
// one city's time on a skinned face, redrawn every second, moved by dragging, with a
// right-click menu for its theme, size, texts, opacity, stacking and removal. It keeps
// its entry of the clock list up to date.
class TfrmAnaClock : public QWidget {
    Q_OBJECT
public:
    static constexpr QPoint kDefaultPosition{193, 124};

    explicit TfrmAnaClock(const QString& programFolder);

    // The creator's part before SetClockData: the entry's identity, rule, skin, options,
    // size, stacking, position and opacity, with the matching menu checks.
    void Configure(const TAClockInfo& entry);
    // The list whose entry this window keeps current (it finds its entry by frmsrc).
    void SetClockList(QList<TAClockInfo*>* list) { clockList_ = list; }
    // Drawing does nothing until the clock is fully configured.
    void SetStartClock(bool on) { StartClock = on; }

    // Reads the theme's section of the skin file: image names, text tops and colour,
    // pivots; the next frame draws the hands afresh.
    void SetClockData();
    // Loads the face, hands and cap for the theme and size, fits the window to the face
    // and draws.
    void SetTheme();
    void Draw();
    // Checks the theme item of the current theme.
    void LoadThemes();
    // Copies the window's settings into its entry.
    void UpdateList();
    TDateTime GetTime() const;

    const TAClockInfo& Settings() const { return clock_; }
    const AnalogClockMenu& Menu() const { return menu_; }
    const QImage& Frame() const { return frame_.Frame(); }

signals:
    void Changed(); // the entry was updated
    void Moved();
    void Removed(); // the entry is gone and the window closes

protected:
    void paintEvent(QPaintEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    void PopupItemClick(QAction* menuitem);
    void SizeItemClick(QAction* item);
    void miHideTimeClick();
    void miHideSecondsClick();
    void miHideAMPMClick();
    void OpacityItemClick(QAction* item);
    void miAlwaysOnTopClick();
    void miRemoveClick();
    void ConnectMenu();
    void ApplyLook();
    TAClockInfo* FindEntry() const;

    const QString programFolder_;
    TAClockInfo clock_; // the window's own settings; frmsrc, x, y unused
    AnalogSkin skin_;
    AnalogImages images_;
    std::optional<QColor> SolidBrush; // none until a skin names a known colour
    float ycity = 0;
    float ydate = 0;
    AnalogFrame frame_;
    AnalogClockMenu menu_;
    QTimer tmrClock;
    QList<TAClockInfo*>* clockList_ = nullptr;
    bool StartClock = false;
    bool ThemeLoaded = false;
};
