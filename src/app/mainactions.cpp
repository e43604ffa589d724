/*
 * Builds every command of the main window as one QAction and puts it on three surfaces: the
 * window's menu rows, a CommandMenu pop-up and a row of tool buttons. CreateMainActions runs the
 * builders in order. The menus run first because they create the actions, and the pop-up and tool
 * bar only reuse them. It then empties the icon cache that menu items and buttons shared while
 * being built. Later, FitToolBar shows or hides the buttons' captions by width, and ButtonCommand
 * reads back the action each button keeps in a property.
 */
#include "mainactions.h"

#include "commandmenu.h"
#include "menurows.h"

#include <QActionGroup>
#include <QHBoxLayout>
#include <QHash>
#include <QIcon>
#include <QMainWindow>
#include <QMenu>
#include <QToolButton>

#include <algorithm>
#include <cstdlib>

namespace {

// The dynamic property under which each tool button keeps its QAction; ToolButton writes it and
// ButtonCommand reads it, so both must use this one key.
constexpr char kCommandProperty[] = "command";

// The pictures of the menus and the tool bar being built. Menu items and tool buttons
// share pictures, and each new icon reads and checks its SVG file; kept only while
// building, so no icon outlives the application.
QHash<QByteArray, QIcon>& IconsBeingBuilt() {
    // Built on first use; CreateMainActions clears it once the tool bar exists, so another build
    // starts empty and loads its pictures again.
    static QHash<QByteArray, QIcon> icons;
    return icons;
}

// Loads a picture only on a cache miss: "citymanager" serves a WorldMap item, a Tools item and a
// tool button, yet CommandIcon runs once for it per build.
QIcon SharedIcon(const char* name) {
    QHash<QByteArray, QIcon>& icons = IconsBeingBuilt();
    const QByteArray key(name);
    auto found = icons.find(key);
    if (found == icons.end())
        found = icons.insert(key, CommandIcon(name));
    return *found;
}

// Appends an item to the end of `menu`; `icon` is a resource name for SharedIcon, nullptr for
// none. miWallpaper is built with "wallpaper" and checkable, so its menu item has no picture while
// its tool button still shows one.
QAction* Item(QMenu* menu, const QString& text, const char* icon = nullptr,
              bool checkable = false) {
    QAction* action = menu->addAction(text);
    // A checkable item shows its state in the place of the picture: with both, the tick
    // is lost in most styles, so such items carry no picture.
    if (icon && !checkable)
        action->setIcon(SharedIcon(icon));
    action->setCheckable(checkable);
    return action;
}

QAction* Check(QMenu* menu, const QString& text) {
    return Item(menu, text, nullptr, true);
}

// Fills the MainActions fields in menu order; the menu rows become the window's menu widget, and
// every action group is parented to the window.
void BuildMenus(QMainWindow* window, MainActions& a) {
    auto* bar = new MenuRows(window);
    window->setMenuWidget(bar);
    a.menuRows = bar;
    QMenu* file = bar->AddMenu(QStringLiteral("&File"));
    a.miMinimize = Item(file, QStringLiteral("Minimize to system tray"));
    file->addSeparator();
    a.miExit = Item(file, QStringLiteral("E&xit Ruriv Avivo"), "exit");

    QMenu* clocks = bar->AddMenu(QStringLiteral("&DesktopClock"));
    a.miAddAnalogClock = Item(clocks, QStringLiteral("&Add New Analog Clock "), "aclock");
    a.miHideAnalogClocks = Item(clocks, QStringLiteral("Hide All Analog Clocks"));
    clocks->addSeparator();
    a.miAddDigitalClock = Item(clocks, QStringLiteral("Add New &Digital Clock"), "dclock");
    a.miHideDigitalClocks = Item(clocks, QStringLiteral("Hide All Digital Clocks"));

    QMenu* map = bar->AddMenu(QStringLiteral("WorldMap"));
    a.miAddRemCity = Item(map, QStringLiteral("Add / Remove City on Map"), "citymanager");
    a.miShading = Check(map, QStringLiteral("Show Day-night Shading"));
    QMenu* sizes = map->addMenu(QStringLiteral("Change Map Size"));
    sizes->setToolTipsVisible(true); // a size too large for the screen says so
    // Nine texts for the nine entries of miSize, indexed by that array's size, so a new size needs
    // both; they match TWorldClock::kMapWidths entry for entry.
    const char* sizeTexts[] = {"400 x 200",  "480 x 240",  "600 x 300",  "800 x 400",  "1000 x 500",
                               "1200 x 600", "1600 x 800", "1800 x 900", "2000 x 1000"};
    // A QActionGroup is exclusive by default, so checking one size unchecks the last; addAction
    // returns the action it is given, so the field holds the menu's own item.
    auto* sizeGroup = new QActionGroup(window);
    for (std::size_t i = 0; i < a.miSize.size(); ++i)
        a.miSize[i] = sizeGroup->addAction(Check(sizes, QLatin1String(sizeTexts[i])));
    QMenu* views = map->addMenu(QStringLiteral("Change Map View"));
    // Plain items, neither checkable nor grouped: a view is a command, not a state shown by a
    // tick.
    a.miView = {Item(views, QStringLiteral("Centered on Europe")),
                Item(views, QStringLiteral("Centered on America")),
                Item(views, QStringLiteral("Centered on Australasia"))};
    map->addSeparator();
    a.miDateFont = Item(map, QStringLiteral("Change Date Font"));
    a.miCityFont = Item(map, QStringLiteral("Change City Font"));
    map->addSeparator();
    a.miShowDate = Check(map, QStringLiteral("Show Date on Map"));
    a.miShowTips = Check(map, QStringLiteral("Show Time at Mouse Position"));
    a.miDateLine = Check(map, QStringLiteral("Show Date Line"));
    QMenu* format = map->addMenu(QStringLiteral("Time Format"));
    auto* formatGroup = new QActionGroup(window);
    a.mi12Hours = formatGroup->addAction(Check(format, QStringLiteral("12 HRS")));
    a.mi24Hours = formatGroup->addAction(Check(format, QStringLiteral("24 HRS")));

    QMenu* wallpaper = bar->AddMenu(QStringLiteral("&Wallpaper"));
    a.miWallpaper =
        Item(wallpaper, QStringLiteral("Show World Map as Wallpaper"), "wallpaper", true);
    a.miWallpaperFullHeight = Check(wallpaper, QStringLiteral("Stretch Wallpaper to full height"));
    // The wallpaper always fills the screen now and the map is never stretched; the item
    // stays for its stored value.
    a.miWallpaperFullHeight->setVisible(false);
    a.miLetterboxMap = Check(wallpaper, QStringLiteral("Show Whole Map with Black Bars"));
    a.miWallpaperShowTimes = Check(wallpaper, QStringLiteral("Show Time on Map"));
    a.miWallpaperRemoveOnExit = Check(wallpaper, QStringLiteral("Remove Wallpaper on Exit"));
    QMenu* align = wallpaper->addMenu(QStringLiteral("Date Alignment"));
    auto* alignGroup = new QActionGroup(window);
    a.miDateAlign = {alignGroup->addAction(Check(align, QStringLiteral("Left Align"))),
                     alignGroup->addAction(Check(align, QStringLiteral("Right Align"))),
                     alignGroup->addAction(Check(align, QStringLiteral("Center Align")))};
    a.miWallpaperDateFont = Item(wallpaper, QStringLiteral("Change Date Font"));
    a.miWallpaperCityFont = Item(wallpaper, QStringLiteral("Change City Font"));

    QMenu* saver = bar->AddMenu(QStringLiteral("&Screensaver"));
    a.miScreenSaver =
        Item(saver, QStringLiteral("Enable Ruriv Avivo Screensaver"), "screensaver", true);
    a.miPreviewScreenSaver = Item(saver, QStringLiteral("Preview ScreenSaver"));
    saver->addSeparator();
    // The same QAction goes into a second menu, not a copy, so its check and trigger are shared by
    // both menus.
    saver->addAction(a.miLetterboxMap);

    QMenu* tools = bar->AddMenu(QStringLiteral("&Tools"));
    a.miCityManager = Item(tools, QStringLiteral("City and Time Zone Manager"), "citymanager");
    a.miCityList = Item(tools, QStringLiteral("List of All Cities with Current Time"), "citylist");
    a.miTimeFinder = Item(tools, QStringLiteral("Quick Time Finder"), "finder");
    a.miDialCodes = Item(tools, QStringLiteral("International dial codes"), "dialcodes");
    a.miReminders = Item(tools, QStringLiteral("&Manage Reminders"), "reminder");
    a.miConverter = Item(tools, QStringLiteral("Time Zone Converter"), "converter");
    a.miCalendar = Item(tools, QStringLiteral("Calendar at a glance"), "calendar");
    tools->addSeparator();
    QMenu* themes = tools->addMenu(QStringLiteral("Change Theme"));
    // Six texts for the six entries of miTheme, indexed by that array's size.
    const char* themeTexts[] = {"&Default OS Theme", "Office 2007 Theme",      "Shine Theme",
                                "Beijing Theme",     "Office 2010 Blue Theme", "Mac OS 2 Theme"};
    auto* themeGroup = new QActionGroup(window);
    for (std::size_t i = 0; i < a.miTheme.size(); ++i)
        a.miTheme[i] = themeGroup->addAction(Check(themes, QLatin1String(themeTexts[i])));
    a.miTheme[0]->setVisible(false); // present, as the stored index 0 may name it
    // The submenu is kept in MainActions; FormCreate hides the second monitor item when fewer than
    // two screens are attached.
    a.mnuSwitchMonitor = tools->addMenu(QStringLiteral("Switch Monitor"));
    a.miMonitor = {Item(a.mnuSwitchMonitor, QStringLiteral("Switch to Monitor 1")),
                   Item(a.mnuSwitchMonitor, QStringLiteral("Switch to Monitor 2"))};
    tools->addSeparator();
    a.miOptions = Item(tools, QStringLiteral("&Options"), "options");

    QMenu* help = bar->AddMenu(QStringLiteral("&Help"));
    a.miHelp = Item(help, QStringLiteral("Online Help"), "help");
    a.miAbout = Item(help, QStringLiteral("&About"));
}

// The pop-up menu (tray icon, and the map's right-click menu) shows the main menu's own
// commands, some under captions of their own.
void BuildPopupMenu(QMainWindow* window, MainActions& a) {
    // Reads the actions BuildMenus stored, so it must run after it, as CreateMainActions does;
    // FormCreate may later remove the dial-codes item from this menu.
    auto* popup = new CommandMenu(window);
    a.PopupMenu = popup;
    popup->AddCommand(a.miWallpaper, QStringLiteral("Show Ruriv Avivo as wallpaper"));
    popup->AddCommand(a.miShading, QStringLiteral("Day Night Shading"));
    popup->addSeparator();
    popup->AddCommand(a.miAddRemCity);
    popup->AddCommand(a.miCityManager);
    popup->addSeparator();
    popup->AddCommand(a.miAddAnalogClock, QStringLiteral("Add New Analog Clock"));
    popup->AddCommand(a.miHideAnalogClocks);
    popup->AddCommand(a.miAddDigitalClock, QStringLiteral("Add New Digital Clock"));
    popup->AddCommand(a.miHideDigitalClocks);
    popup->addSeparator();
    popup->AddCommand(a.miCalendar, QStringLiteral("Show calendar"));
    popup->AddCommand(a.miDialCodes, QStringLiteral("Show international dial codes"));
    popup->AddCommand(a.miTimeFinder);
    popup->AddCommand(a.miReminders, QStringLiteral("Manage Reminders"));
    popup->addSeparator();
    popup->AddCommand(a.miOptions, QStringLiteral("Program Options"));
    popup->addSeparator();
    popup->AddCommand(a.miExit, QStringLiteral("E&xit"));
}

// Builds one 72-pixel-high button for `action`, showing `caption` split over two lines, with
// `hint` as its tip and picture `icon`.
QToolButton* ToolButton(QAction* action, const QString& caption, const QString& hint,
                        const char* icon, const QString& name) {
    auto* button = new QToolButton;
    button->setObjectName(name);
    button->setAutoRaise(true);
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setIconSize(QSize(34, 34));
    button->setFixedHeight(72);
    button->setMinimumWidth(80);
    // Two lines, so nine captions fit the narrowest map without being cut.
    QString shown = caption;
    // Picks the space nearest the middle: "Add Analog Clock" has 16 characters (half 8) and spaces
    // at 3 and 10, distances 5 and 2, so it shows "Add Analog\nClock". On a tie the strict < keeps
    // the earlier space.
    qsizetype split = -1;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == u' ' &&
            (split < 0 || std::abs(i - caption.size() / 2) < std::abs(split - caption.size() / 2)))
            split = i;
    }
    // A caption with no space, or only a leading one, stays on one line.
    if (split > 0)
        shown[split] = u'\n';
    button->setText(shown);
    // The unsplit caption and the hint are kept on the button, because FitToolBar rebuilds the tip
    // from them.
    button->setAccessibleName(caption);
    button->setToolTip(hint);
    button->setProperty("hint", hint);
    button->setIcon(SharedIcon(icon));
    // The button shows its own caption and picture, so it is not the action's own
    // button (setDefaultAction would take the action's text): it triggers the action and
    // shows its check.
    button->setProperty(kCommandProperty, QVariant::fromValue(action));
    // Mirrors the action's checkability and state at build time; the toggled connection below
    // keeps them in step afterwards.
    button->setCheckable(action->isCheckable());
    button->setChecked(action->isChecked());
    QObject::connect(button, &QToolButton::clicked, action, [button, action] {
        action->trigger();
        button->setChecked(action->isChecked()); // also when the command refused
    });
    if (action->isCheckable())
        QObject::connect(action, &QAction::toggled, button, &QToolButton::setChecked);
    return button;
}

// Lays nine buttons in a row with no spacing, left-aligned by the trailing stretch. The panel
// height of 74 is the 72-pixel buttons plus the 1-pixel top and bottom margins. The panel has no
// parent until the caller places it.
QWidget* BuildToolBar(const MainActions& a) {
    auto* panel = new QWidget;
    panel->setObjectName(QStringLiteral("DateTime1"));
    panel->setFixedHeight(74);
    auto* row = new QHBoxLayout(panel);
    row->setContentsMargins(2, 1, 2, 1);
    row->setSpacing(0);
    row->addWidget(ToolButton(a.miAddAnalogClock, QStringLiteral("Add Analog Clock"),
                              QStringLiteral("Add Analog Clock on your Desktop"), "aclock",
                              QStringLiteral("btnAClock")));
    row->addWidget(ToolButton(a.miAddDigitalClock, QStringLiteral("Add Digital Clock"),
                              QStringLiteral("Add Digital Clock on your Desktop"), "dclock",
                              QStringLiteral("btnDigClock")));
    row->addWidget(ToolButton(a.miWallpaper, QStringLiteral("Set as Wallpaper"),
                              QStringLiteral("Set world map with current time as wallpaper"),
                              "wallpaper", QStringLiteral("btnWall")));
    row->addWidget(ToolButton(a.miScreenSaver, QStringLiteral("Set as Screensaver"),
                              QStringLiteral("Set world map with current time as screensaver"),
                              "screensaver", QStringLiteral("btnSSaver")));
    row->addWidget(ToolButton(a.miShading, QStringLiteral("Show Day night shades"),
                              QStringLiteral("Show or hide day night shading on the world map"),
                              "daynight", QStringLiteral("btnDayNight")));
    // The doubled ampersand shows one literal & instead of marking a mnemonic; FitToolBar undoes
    // the doubling for the tip.
    row->addWidget(ToolButton(a.miCityManager, QStringLiteral("City && Time Zone Manager"),
                              QStringLiteral("Open city and time zone manager"), "citymanager",
                              QStringLiteral("btnTimeZoneEdit")));
    row->addWidget(ToolButton(a.miCalendar, QStringLiteral("Calendar at a glance"),
                              QStringLiteral("Show calendar at a glance"), "calendar",
                              QStringLiteral("btnCal")));
    row->addWidget(
        ToolButton(a.miOptions, QStringLiteral("Program Options"),
                   QStringLiteral("Open program options window to customize Ruriv Avivo settings"),
                   "options", QStringLiteral("btnOpt")));
    row->addWidget(ToolButton(a.miHelp, QStringLiteral("Online Help"),
                              QStringLiteral("Visit website for online help"), "help",
                              QStringLiteral("sSpeedButton1")));
    row->addStretch();
    return panel;
}

} // namespace

// Adds the left and right margins (2 + 2) and each button's captioned width, at least 80. If every
// hint were 80 wide, the total is 4 + 9 × 80 = 724, so a width of 600 gives pictures only and 800
// gives captions.
void FitToolBar(QWidget* toolBar, int width) {
    const QList<QToolButton*> buttons = toolBar->findChildren<QToolButton*>();
    int needed =
        toolBar->layout()->contentsMargins().left() + toolBar->layout()->contentsMargins().right();
    for (QToolButton* button : buttons) {
        // Captions are switched on again before measuring: an earlier narrow call may have left
        // them off, and an icon-only hint would understate the width.
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        needed += std::max(button->sizeHint().width(), 80);
    }
    const bool captions = needed <= width;
    for (QToolButton* button : buttons) {
        button->setToolButtonStyle(captions ? Qt::ToolButtonTextUnderIcon : Qt::ToolButtonIconOnly);
        // A minimum of zero lets the layout shrink a button to its picture.
        button->setMinimumWidth(captions ? 80 : 0);
        if (!captions) // the caption itself, not only the hint, when it cannot be read
            button->setToolTip(QString(button->accessibleName())
                                   .replace(QStringLiteral("&&"), QStringLiteral("&")) +
                               QStringLiteral("\n") + button->property("hint").toString());
        else
            button->setToolTip(button->property("hint").toString());
    }
}

// Returns the action ToolButton stored; for a button without the property, the invalid QVariant
// yields nullptr.
QAction* ButtonCommand(const QToolButton* button) {
    return button->property(kCommandProperty).value<QAction*>();
}

// Q_INIT_RESOURCE cannot be used inside a namespace, so the registration sits in this file-scope
// function.
static void LoadIconResources() {
    // The pictures are compiled into a static library: their registration must be pulled in.
    Q_INIT_RESOURCE(icons);
}

QIcon CommandIcon(const char* name) {
    // A function-local static runs its initializer once, so resources are registered on the first
    // CommandIcon call, before any path below is read.
    static const bool loaded = (LoadIconResources(), true);
    Q_UNUSED(loaded);
    // For "aclock" this yields ":/icons/aclock.svg".
    return QIcon(QStringLiteral(":/icons/%1.svg").arg(QLatin1String(name)));
}

// `toolBar` must point to writable storage; it receives the panel.
MainActions CreateMainActions(QMainWindow* window, QWidget** toolBar) {
    MainActions actions;
    BuildMenus(window, actions);
    BuildPopupMenu(window, actions);
    *toolBar = BuildToolBar(actions);
    // Only the cache's references go: QIcon is implicitly shared, so the menu items and buttons
    // keep their pictures.
    IconsBeingBuilt().clear();
    return actions;
}
