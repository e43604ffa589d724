#pragma once

#include <QObject>

struct MainActions;
class QWidget;

// The main window's commands that act on the window as a whole or open a window of
// their own: the theme and the monitor of the Tools menu, and "Add / Remove City on
// Map", "List of All Cities with Current Time", "&About" and "Online Help".
class ViewCommands : public QObject {
    Q_OBJECT
public:
    ViewCommands(QWidget& window, const MainActions& actions);

    // Connects the commands to the menus' actions.
    void Connect();

    // The theme in use, as stored; a theme that cannot be applied keeps the one before.
    int Theme() const { return theme_; }
    void ApplyTheme(int index);
    // Centres the window on monitor `monitor` (the first when it is gone) and stores it.
    void SwitchMonitor(int monitor);

    void ShowAddRemCity();
    void ShowCityList();
    void ShowAbout();
    void OpenHelp();

signals:
    // The map's cities were changed: the map must be drawn anew.
    void MapCitiesChanged();

private:
    QWidget& window_;
    const MainActions& actions_;
    int theme_ = 1;
};
