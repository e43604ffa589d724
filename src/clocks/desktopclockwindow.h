#pragma once

#include "clockinfo.h"
#include "clockmenu.h"
#include "datetime.h"

#include <QPoint>
#include <QSize>
#include <QString>
#include <QTimer>
#include <QWidget>

// A desktop clock window of either kind: a borderless tool window that shows one city's
// time, ticks every second, moves when dragged and has a right-click menu for its theme,
// texts, opacity, stacking and removal. The window keeps its own copy of its settings;
// whoever holds it follows Changed, opens the setup dialog on ChangeRequested, and takes
// it away on RemoveRequested. A window no one holds frees itself when it is closed.
class DesktopClockWindow : public QWidget {
    Q_OBJECT
public:
    // Tells the holder of the window that its settings changed. The position is not part
    // of it: it is saved as the window stands.
    void UpdateList();
    TDateTime GetTime() const;
    // Checks the theme item of the current theme.
    void LoadThemes();
    // Whether a compositing manager blends the window with the desktop; without one the
    // opacity items say that they need one.
    virtual void SetComposited(bool composited);
    bool Composited() const { return composited_; }

signals:
    void Changed();
    void Moved();
    void ChangeRequested(); // "Change City…": the setup dialog, filled with this clock
    void RemoveRequested(); // the window has stopped and closes

protected:
    explicit DesktopClockWindow(const QString& programFolder);

    // Called by the kind's constructor once its settings and menu are built: the window
    // works on these from then on, and connects the menu items every kind has.
    void Attach(ClockInfo& settings, ClockMenu& menu);
    // The shared part of Configure, after the settings are copied: title, check marks,
    // stacking, the saved position (or `fallback` when no screen shows it) and opacity.
    void ConfigureWindow(QSize size, QPoint fallback);

    virtual QString ThemeFileFor(const QString& theme) const = 0;
    // Loads the skin for the ThemeFile and HideDate in the settings; false when it could
    // not be loaded and the window keeps its old look.
    virtual bool ApplyTheme() = 0;
    // Shows a changed text option.
    virtual void RefreshFace() = 0;
    // Once a second.
    virtual void Tick() = 0;

    void contextMenuEvent(QContextMenuEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

    const QString programFolder_;

private:
    void PopupItemClick(QAction* menuitem);
    void miHideSecondsClick();
    void miHideAMPMClick();
    void OpacityItemClick(QAction* item);
    void miAlwaysOnTopClick();
    void miRemoveClick();

    ClockInfo* clockInfo_ = nullptr;
    ClockMenu* clockMenu_ = nullptr;
    QTimer tmrClock;
    bool composited_ = true;
};
