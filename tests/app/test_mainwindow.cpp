// The main window on the offscreen platform, with an injected clock and its own
// settings and data folders.
#include "aboutbox.h"
#include "citytable.h"
#include "commandmenu.h"
#include "datelocale.h"
#include "fakeclock.h"
#include "mainactions.h"
#include "mainwindow.h"
#include "menurows.h"
#include "settings.h"
#include "settingsvalues.h"
#include "wcsettings.h"

#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QFontDialog>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

// Qt Test case for the main window: init gives each test a new temporary folder as its XDG config
// and data home, Start builds the window and its settings dialog there, and cleanup destroys both,
// so no test sees settings left by another.
class TestMainWindow : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> home_;
    // Owns the window under test; Start replaces it, and cleanup resets it after settings_.
    std::unique_ptr<TWorldClock> window_;
    // Built from the window's model and hot keys and handed to the window as a raw pointer, so
    // cleanup destroys it before the window it was built from.
    std::unique_ptr<TWCSettings> settings_;

    // A fresh user: empty settings and data folders, then the window and its settings.
    void Start() {
        // The window comes first because the settings dialog is constructed from its model and hot
        // keys; any WriteSetting a test needs at creation must come before Start.
        window_ = std::make_unique<TWorldClock>();
        settings_ = std::make_unique<TWCSettings>(window_->Model(), window_->HotKeys());
        window_->SetSettings(settings_.get());
        // FormCreate must report an empty string, which the test requires before going on.
        QCOMPARE(settings_->FormCreate(), QString());
    }

    // The item of the main menu (or of one of its submenus) with this caption.
    QAction* MenuItem(const QString& caption) const {
        // Breadth-first walk: the list starts with the top-level menus and grows as submenus turn
        // up, so the loop below runs by index rather than by range, which appending would
        // invalidate.
        QList<QMenu*> menus;
        for (QAction* top : window_->Actions().menuRows->MenuActions())
            menus += top->menu();
        for (int i = 0; i < menus.size(); ++i)
            for (QAction* item : menus[i]->actions()) {
                // A submenu's own item is queued for its contents and never returned, so only leaf
                // commands match.
                if (item->menu())
                    menus += item->menu();
                else if (!item->isSeparator() && item->text() == caption)
                    return item;
            }
        // No leaf in any menu or submenu has this caption; callers check for null before use.
        return nullptr;
    }

private slots:
    // Set once for all tests so the captions and dates that the tests compare are English.
    void initTestCase() { SetCurrentDateLocale(DateLocale::English()); }

    // Runs before each test; assigning a new QTemporaryDir deletes the previous one and its
    // folder, so every test starts as a first run.
    void init() {
        home_ = std::make_unique<QTemporaryDir>();
        // Set before Start so that the window and its settings read and write under this test's
        // folder.
        qputenv("XDG_CONFIG_HOME", home_->filePath("config").toUtf8());
        qputenv("XDG_DATA_HOME", home_->filePath("data").toUtf8());
    }

    // Settings first, then the window, in the reverse order of Start.
    void cleanup() {
        settings_.reset();
        window_.reset();
    }

    void firstRunCopiesTheCityFile() {
        Start();
        // The city file is copied into the data folder on the first run, and the table loaded from
        // it holds at least a thousand cities.
        QVERIFY(QFile::exists(home_->filePath("data/LumenoWorldClock/citydata.dat")));
        QVERIFY(CityTable().size() >= 1000);
    }

    // Menu items and tool buttons of one command show its own picture, and no other's.
    void commandsShowTheirOwnPictures() {
        Start();
        // Icons are compared by their pixels rendered at 34 by 34, since two QIcon objects cannot
        // be compared directly.
        const auto picture = [](const QIcon& icon) { return icon.pixmap(34, 34).toImage(); };
        const auto* analog = window_->findChild<QToolButton*>("btnAClock");
        const auto* digital = window_->findChild<QToolButton*>("btnDigClock");
        QVERIFY(analog && digital);
        QVERIFY(!picture(analog->icon()).isNull());
        QVERIFY(picture(analog->icon()) != picture(digital->icon()));
        // The menu item and the tool button of one command render the same pixels.
        QCOMPARE(picture(window_->Actions().miAddAnalogClock->icon()), picture(analog->icon()));
        QCOMPARE(picture(window_->Actions().miAddDigitalClock->icon()), picture(digital->icon()));
    }

    // Columns: the stored size index, the display width expected, and the index of the checked
    // size item; the height is always half the width.
    void windowSize_data() {
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("checked"); // the size item checked, -1 none
        QTest::newRow("default 3") << 3 << 800 << 3;
        QTest::newRow("8") << 8 << 2000 << 8;
        // Indexes outside the menu's items, such as 9 and -1, fall back to a 400 by 200 map with
        // no size item checked.
        QTest::newRow("9 is 400 and unchecked") << 9 << 400 << -1;
        QTest::newRow("-1 is 400 and unchecked") << -1 << 400 << -1;
    }
    void windowSize() {
        QFETCH(int, stored);
        QFETCH(int, width);
        QFETCH(int, checked);
        // Written before Start so the window applies it while it is being built.
        WriteSetting(Settings::WindowSize, stored);
        Start();
        QCOMPARE(window_->Display()->size(), QSize(width, width / 2));
        // Each size item i is checked only when i equals the expected index; -1 matches no item,
        // so all must be unchecked.
        for (std::size_t i = 0; i < window_->Actions().miSize.size(); ++i)
            QCOMPARE(window_->Actions().miSize[i]->isChecked(), static_cast<int>(i) == checked);
    }

    // Every map command stores its setting at once and asks the next tick to redraw.
    void mapCommandsStoreTheirSetting_data() {
        // Columns: the caption of the command, the name of the stored value, and the text expected
        // there after one trigger.
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QString>("stored");
        QTest::newRow("shading off") << "Show Day-night Shading"
                                     << "Show Shadow"
                                     << "0";
        QTest::newRow("view America") << "Centered on America"
                                      << "Map View"
                                      << "1";
        QTest::newRow("view Australasia") << "Centered on Australasia"
                                          << "Map View"
                                          << "2";
        QTest::newRow("date line") << "Show Date Line"
                                   << "Show Date Line"
                                   << "1";
        QTest::newRow("date on map") << "Show Date on Map"
                                     << "Show Date"
                                     << "1";
        // The 24-hour command stores the time format string itself, not an index.
        QTest::newRow("24 hours") << "24 HRS"
                                  << "MapTimeFormat"
                                  << "HH:mm";
        QTest::newRow("map size") << "1200 x 600"
                                  << "Window Size"
                                  << "5";
    }
    void mapCommandsStoreTheirSetting() {
        QFETCH(QString, command);
        QFETCH(QString, setting);
        QFETCH(QString, stored);
        Start();
        // The clock is injected and fixed, so the scene's ticks see the same moment on every run.
        FakeClock clock(EncodeDate(2026, 3, 5) + EncodeTime(10, 6, 17));
        window_->show();
        // The first tick builds the map; it must be ready before the command fires, so the flags
        // checked below come from the command and not from the first build.
        window_->Scene().TimerTimer();
        QVERIFY(window_->Scene().MapReady());
        QAction* action = nullptr;
        // Searches every QAction of the window by caption; with duplicates the last one found
        // wins.
        for (QAction* a : window_->findChildren<QAction*>())
            if (a->text() == command)
                action = a;
        QVERIFY2(action, qPrintable(command));
        action->trigger();
        // The default "unset" makes a value that was never written fail the comparison rather than
        // match by chance.
        QCOMPARE(ReadRegString(SettingsKey, setting, "unset"), stored);
        // A map command must ask for both a rebuild and a redraw.
        QVERIFY(window_->Scene().Loop().RebuildRequested &&
                window_->Scene().Loop().RedrawRequested);
        window_->Scene().TimerTimer(); // served within one tick
        // After that tick neither request is still pending.
        QVERIFY(!window_->Scene().Loop().RebuildRequested &&
                !window_->Scene().Loop().RedrawRequested);
    }

    // The window keeps the options of its menus, the scene the ones it draws with: what a
    // map command changes reaches the scene at once, and the map at the next tick.
    void mapCommandsReachTheMap() {
        Start();
        FakeClock clock(EncodeDate(2026, 3, 5) + EncodeTime(10, 6, 17));
        window_->show();
        window_->Scene().TimerTimer();
        // Snapshot of the map after the first tick, compared with the map after the commands at
        // the end.
        const QImage before = window_->Display()->pixmap().toImage();
        // Triggers the first action whose caption matches, and fails the test when none does.
        const auto trigger = [this](const QString& command) {
            for (QAction* a : window_->findChildren<QAction*>())
                if (a->text() == command)
                    return a->trigger();
            QFAIL(qPrintable(command));
        };
        // A reference into the scene's own options, so each check below reads what the scene will
        // draw with right after the command, with no tick in between.
        const MapViewOptions& drawn = window_->Scene().ViewOptions();
        trigger("Show Day-night Shading");
        // Shading starts on, so one trigger turns it off both in the options and in the renderer.
        QVERIFY(!drawn.shading);
        QVERIFY(!window_->Scene().Renderer().Shading());
        trigger("Centered on America");
        QCOMPARE(drawn.view, MapView::America);
        QCOMPARE(window_->Scene().Renderer().View(), MapView::America);
        trigger("Show Date Line");
        QVERIFY(drawn.dateLine);
        trigger("Show Date on Map");
        QVERIFY(drawn.showDate);
        trigger("24 HRS");
        QCOMPARE(drawn.mapTimeFormat, QString("HH:mm"));
        trigger("Right Align");
        QCOMPARE(drawn.dateAlignment, 1);
        // One tick turns the changed options into a different picture.
        window_->Scene().TimerTimer();
        QVERIFY(window_->Display()->pixmap().toImage() != before);
    }

    // A fixed-size window: the size of its map, which neither the user nor a window
    // manager's maximise can change.
    void theWindowKeepsTheSizeOfItsMap() {
        // Size 0 is a small map; the next test uses the same size because it is too narrow for the
        // menus' single row.
        WriteSetting(Settings::WindowSize, 0);
        Start();
        window_->show();
        // Equal minimum and maximum sizes make the window fixed-size.
        QCOMPARE(window_->minimumSize(), window_->maximumSize());
        window_->resize(1200, 900);
        // The resize request is delivered through the event loop; afterwards the window still has
        // its fixed size.
        QCoreApplication::processEvents();
        QCOMPARE(window_->size(), window_->minimumSize());
        // Size 2 gives a 600-pixel-wide display, and the window stays fixed at its new size.
        window_->DoWindowSize(2);
        QCOMPARE(window_->minimumSize(), window_->maximumSize());
        QCOMPARE(window_->Display()->width(), 600);
    }

    // A map too narrow for the menus' row wraps them onto a second one: every title is
    // whole and a menu of the second row still opens with its key.
    void aNarrowWindowWrapsItsMenus() {
        WriteSetting(Settings::WindowSize, 0);
        Start();
        window_->show();
        // Keyboard shortcuts below reach the menus only when the window is active.
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
        MenuRows* rows = window_->Actions().menuRows;
        // Every title whole, and the rows in menu order.
        const auto wholeInOrder = [rows] {
            // A title counts only when its geometry lies wholly inside its row, and the rows taken
            // in order must give exactly the list of menu titles.
            QList<QAction*> shown;
            for (QMenuBar* row : rows->Rows())
                for (QAction* title : row->actions())
                    if (row->rect().contains(row->actionGeometry(title)))
                        shown += title;
            return shown == rows->MenuActions();
        };
        QCOMPARE(rows->Rows().size(), 2);
        QVERIFY(wholeInOrder());
        // Help is the last title of the last row, the row that wrapping creates.
        QMenu* help = rows->Rows().last()->actions().last()->menu();
        QCOMPARE(help->title(), QStringLiteral("&Help"));
        // Alt+H goes to the window, not to the row, showing that a menu in the second row keeps
        // its shortcut.
        QTest::keyClick(window_.get(), Qt::Key_H, Qt::AltModifier);
        // QTRY_VERIFY polls because the menu opens through queued events.
        QTRY_VERIFY(help->isVisible());
        help->hide();
        // Wider titles (a theme, a larger font) wrap anew.
        rows->setStyleSheet(QStringLiteral("QMenuBar { font-size: 20px; }"));
        QTRY_VERIFY(wholeInOrder());
        QVERIFY(rows->Rows().size() > 2);
        rows->setStyleSheet(QString());
        // With the style cleared and the 800-pixel size, one row holds every title in menu order.
        window_->DoWindowSize(3);
        QCOMPARE(rows->Rows().size(), 1);
        QCOMPARE(rows->Rows().first()->actions(), rows->MenuActions());
    }

    // The font commands ask for the font, then its colour; both are stored together, and
    // a cancelled colour choice keeps the colour the font had.
    void fontCommandsChooseAColour_data() {
        // Whether the colour dialog is accepted or cancelled.
        QTest::addColumn<bool>("pickColour");
        QTest::newRow("colour picked") << true;
        QTest::newRow("colour cancelled") << false;
    }
    void fontCommandsChooseAColour() {
        QFETCH(bool, pickColour);
        Start();
        // The date font's colour before the commands, expected back when the colour choice is
        // cancelled.
        const QColor before = settings_->Options().fonts.mapDate.colour;
        const QColor picked(200, 30, 40);
        QStringList dialogs;
        // Each dialog is answered once it is the modal window.
        QTimer answer;
        connect(&answer, &QTimer::timeout, this, [&] {
            if (auto* font = qobject_cast<QFontDialog*>(QApplication::activeModalWidget())) {
                dialogs << font->windowTitle();
                font->accept();
            } else if (auto* colour =
                           qobject_cast<QColorDialog*>(QApplication::activeModalWidget())) {
                dialogs << colour->windowTitle();
                // The colour is set even on the cancel path, so a stored colour equal to this one
                // can only come from accepting.
                colour->setCurrentColor(picked);
                pickColour ? colour->accept() : colour->reject();
            }
        });
        answer.start(20);
        window_->Actions().miDateFont->trigger();
        // trigger returns only after both dialogs have closed, so no later timeout can touch
        // anything.
        answer.stop();
        // Exactly one font dialog and one colour dialog, both titled after the date font.
        QCOMPARE(dialogs, QStringList({"Change Date Font", "Change Date Font"}));
        // The stored date-time font carries the picked colour when accepted, or the colour it had
        // before when cancelled.
        QCOMPARE(ReadSetting(Settings::DateTimeFont, {}).colour, pickColour ? picked : before);
    }

    // With nothing on the machine to open it, "Visit Website" says so instead of doing
    // nothing.
    void visitWebsiteWithoutAnOpenerSaysSo() {
        Start();
        // Saved so that PATH is restored before the checks; a failing check returns at once and
        // would otherwise leave it changed for later tests.
        const QByteArray path = qgetenv("PATH");
        qputenv("PATH", home_->path().toUtf8()); // a folder with no xdg-open
        TfrmAbout about(window_.get());
        QPushButton* website = nullptr;
        for (QPushButton* button : about.findChildren<QPushButton*>())
            if (button->text() == QStringLiteral("Visit Website"))
                website = button;
        QVERIFY(website);
        QString said;
        // Zero delay: the call runs inside the message box's modal loop that click starts, records
        // its title and text, then closes it.
        QTimer::singleShot(0, this, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                said = box->windowTitle() + u'|' + box->text();
                box->accept();
            }
        });
        website->click();
        qputenv("PATH", path);
        // Only the start and end of the message are checked; the file name in between is not.
        QVERIFY2(said.startsWith(QStringLiteral("Warning|The help file ")), qPrintable(said));
        QVERIFY2(said.endsWith(QStringLiteral(" could not be opened.")), qPrintable(said));
    }

    // The captions of the menus, as the user reads them.
    void menuCaptions_data() {
        // Columns: a top menu's title and its item captions in order, separators left out.
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QStringList>("items");
        QTest::newRow("File") << "&File"
                              << QStringList{"Minimize to system tray", "E&xit Ruriv Avivo"};
        QTest::newRow("DesktopClock")
            << "&DesktopClock"
            << QStringList{"&Add New Analog Clock ", "Hide All Analog Clocks",
                           "Add New &Digital Clock", "Hide All Digital Clocks"};
        QTest::newRow("Screensaver")
            << "&Screensaver"
            << QStringList{"Enable Ruriv Avivo Screensaver", "Preview ScreenSaver",
                           "Show Whole Map with Black Bars"};
        QTest::newRow("Tools") << "&Tools"
                               << QStringList{"City and Time Zone Manager",
                                              "List of All Cities with Current Time",
                                              "Quick Time Finder",
                                              "International dial codes",
                                              "&Manage Reminders",
                                              "Time Zone Converter",
                                              "Calendar at a glance",
                                              "Change Theme",
                                              "Switch Monitor",
                                              "&Options"};
        QTest::newRow("Help") << "&Help" << QStringList{"Online Help", "&About"};
    }
    void menuCaptions() {
        QFETCH(QString, menu);
        QFETCH(QStringList, items);
        Start();
        QStringList shown;
        // Collects the items of every top menu with this title, in the order shown.
        for (QAction* top : window_->Actions().menuRows->MenuActions())
            if (top->text() == menu)
                for (QAction* item : top->menu()->actions())
                    if (!item->isSeparator())
                        shown << item->text();
        QCOMPARE(shown, items);
    }

    // A command is one action: its menu item, its pop-up menu item and its tool bar
    // button are that action, whatever caption each shows.
    void aCommandIsOneActionEverywhere_data() {
        // Columns: the caption in the main menus, the caption in the pop-up menu, and the object
        // name of the tool button.
        QTest::addColumn<QString>("menuCaption");
        QTest::addColumn<QString>("popupCaption"); // empty: not in the pop-up menu
        QTest::addColumn<QString>("button");       // empty: no tool bar button
        QTest::newRow("wallpaper") << "Show World Map as Wallpaper"
                                   << "Show Ruriv Avivo as wallpaper"
                                   << "btnWall";
        QTest::newRow("shading") << "Show Day-night Shading"
                                 << "Day Night Shading"
                                 << "btnDayNight";
        QTest::newRow("analog clock") << "&Add New Analog Clock "
                                      << "Add New Analog Clock"
                                      << "btnAClock";
        QTest::newRow("digital clock") << "Add New &Digital Clock"
                                       << "Add New Digital Clock"
                                       << "btnDigClock";
        QTest::newRow("hide analog clocks") << "Hide All Analog Clocks"
                                            << "Hide All Analog Clocks" << QString();
        QTest::newRow("city manager") << "City and Time Zone Manager"
                                      << "City and Time Zone Manager"
                                      << "btnTimeZoneEdit";
        QTest::newRow("calendar") << "Calendar at a glance"
                                  << "Show calendar"
                                  << "btnCal";
        QTest::newRow("reminders") << "&Manage Reminders"
                                   << "Manage Reminders" << QString();
        QTest::newRow("options") << "&Options"
                                 << "Program Options"
                                 << "btnOpt";
        QTest::newRow("exit") << "E&xit Ruriv Avivo"
                              << "E&xit" << QString();
        QTest::newRow("screen saver")
            << "Enable Ruriv Avivo Screensaver" << QString() << "btnSSaver";
        QTest::newRow("help") << "Online Help" << QString() << "sSpeedButton1";
    }
    void aCommandIsOneActionEverywhere() {
        QFETCH(QString, menuCaption);
        QFETCH(QString, popupCaption);
        QFETCH(QString, button);
        Start();
        // The main-menu action found by caption is the command that the pop-up item and the button
        // must be.
        QAction* command = MenuItem(menuCaption);
        QVERIFY2(command, qPrintable(menuCaption));
        QList<QAction*> inPopup;
        const CommandMenu* popup = window_->Actions().PopupMenu;
        // The pop-up menu's Caption is compared rather than the action's text, since the same
        // action shows a different caption there.
        for (QAction* item : popup->actions())
            if (!item->isSeparator() && popup->Caption(item) == popupCaption)
                inPopup += item;
        // An empty pop-up caption expects no item; otherwise exactly one item, and it must be the
        // menu's own action.
        QCOMPARE(inPopup, popupCaption.isEmpty() ? QList<QAction*>{} : QList<QAction*>{command});
        // No other item of the pop-up menu stands for a command of the menus.
        for (QAction* item : popup->actions())
            QVERIFY(item->isSeparator() || MenuItem(item->text()) == item);
        if (!button.isEmpty()) {
            const auto* tool = window_->findChild<QToolButton*>(button);
            QVERIFY(tool);
            // ButtonCommand gives the action behind the tool button, which must be the menu's
            // command.
            QCOMPARE(ButtonCommand(tool), command);
        }
    }

    // Triggered from the menu, the pop-up menu or the tool bar, a command's check shows
    // the same in all three, and is stored.
    void aCheckFollowsWhereverTheCommandCameFrom_data() {
        // Where the command is triggered: the WorldMap menu, the pop-up menu or the tool bar
        // button.
        QTest::addColumn<QString>("from");
        QTest::newRow("menu") << "menu";
        QTest::newRow("pop-up menu") << "popup";
        QTest::newRow("tool bar") << "button";
    }
    void aCheckFollowsWhereverTheCommandCameFrom() {
        QFETCH(QString, from);
        Start();
        window_->show();
        QAction* shading = MenuItem(QStringLiteral("Show Day-night Shading"));
        auto* button = window_->findChild<QToolButton*>(QStringLiteral("btnDayNight"));
        QVERIFY(shading && button);
        QMenu* worldMap = nullptr;
        for (QAction* top : window_->Actions().menuRows->MenuActions())
            if (top->text() == QStringLiteral("WorldMap"))
                worldMap = top->menu();
        QVERIFY(worldMap);
        // Shading starts on, so the first trigger unchecks it and the second checks it again.
        for (const bool expected : {false, true}) {
            if (from == QStringLiteral("button")) {
                button->click();
            } else {
                QMenu* menu =
                    from == QStringLiteral("menu") ? worldMap : window_->Actions().PopupMenu;
                // The menu is opened and clicked at the centre of the shading item; this works in
                // both menus because both hold the same action.
                menu->popup(QPoint(10, 10));
                QVERIFY(QTest::qWaitForWindowExposed(menu));
                QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(shading).center());
                // Polls until the click has closed the menu, so the next round opens it afresh.
                QTRY_VERIFY(!menu->isVisible());
            }
            // The action, the button and the stored ShowShadow value agree after each trigger,
            // whatever its source.
            QCOMPARE(shading->isChecked(), expected);
            QCOMPARE(button->isChecked(), expected);
            QCOMPARE(ReadSetting(Settings::ShowShadow), expected ? 1 : 0);
        }
    }

    // The exclusive choices check one item of their menu, whichever was chosen last.
    void anExclusiveChoiceChecksOneItem_data() {
        // Each row lists the captions of one group of exclusive menu items.
        QTest::addColumn<QStringList>("items");
        QTest::newRow("map size") << QStringList{"400 x 200", "480 x 240", "600 x 300", "800 x 400",
                                                 "1000 x 500"};
        QTest::newRow("time format") << QStringList{"12 HRS", "24 HRS"};
        QTest::newRow("date alignment") << QStringList{"Left Align", "Right Align", "Center Align"};
        QTest::newRow("theme") << QStringList{"Office 2007 Theme", "Shine Theme",
                                              "Office 2010 Blue Theme"};
    }
    void anExclusiveChoiceChecksOneItem() {
        QFETCH(QStringList, items);
        Start();
        QList<QAction*> actions;
        for (const QString& item : items)
            actions += MenuItem(item);
        // Every caption must be found, or the checks below would work on nulls.
        QVERIFY(!actions.contains(nullptr));
        // Each item chosen, and each chosen again: it stays the one checked.
        for (int round = 0; round < 2; ++round) {
            for (QAction* chosen : actions) {
                chosen->trigger();
                for (QAction* action : actions)
                    QCOMPARE(action->isChecked(), action == chosen);
            }
        }
    }

    void mouseTipCommandStoresOff() {
        Start();
        for (QAction* a : window_->findChildren<QAction*>())
            if (a->text() == "Show Time at Mouse Position")
                a->trigger();
        // The default 9 makes a missing value fail; the command stores 0 for off.
        QCOMPARE(ReadRegInteger(SettingsKey, "Show Tips", 9), 0);
    }

    void firstTickDrawsTheMap() {
        Start();
        // Noon at midsummer on the fixed clock, so the middle of the map is in daylight.
        FakeClock clock(EncodeDate(2026, 6, 21) + EncodeTime(12, 0, 17));
        window_->show();
        // The loading label shows until the first tick has drawn the map.
        QVERIFY(window_->LoadingLabel()->isVisibleTo(window_.get()));
        window_->Scene().TimerTimer();
        QVERIFY(window_->Scene().MapReady());
        QVERIFY(!window_->LoadingLabel()->isVisibleTo(window_.get()));
        const Raster& view = window_->Scene().View();
        // A pixel 20 rows above the middle and 40 columns right of centre, at three bytes per
        // pixel.
        const std::uint8_t* africa = view.Row(view.Height() / 2 - 20) + (view.Width() / 2 + 40) * 3;
        QVERIFY(africa[0] + africa[1] + africa[2] > 60); // day, not black
    }

    void closeToTrayKeepsRunningAndExitCloses() {
        // Written before Start so the window closes to the tray from the start.
        WriteSetting(Settings::CloseToTray, 1);
        Start();
        window_->show();
        window_->close();
        // With close-to-tray on, closing only minimises the window and writes no window position.
        QVERIFY(window_->IsMinimised());
        QCOMPARE(ReadRegBinary(SettingsKey, "Window Position").status,
                 BinaryValue::Status::Missing);
        // ExitProgram really closes, and that is when the window position is written.
        window_->ExitProgram();
        QCOMPARE(ReadRegBinary(SettingsKey, "Window Position").status,
                 BinaryValue::Status::Present);
        QCOMPARE(ReadSetting(Settings::CloseToTray), 1); // still on at the next start
    }

    // An option committed in the options dialog is in effect at once, and one only
    // ticked is not: the window follows the model, not the dialog's boxes.
    void closeToTrayFollowsWhatIsCommitted() {
        Start();
        // The window position is written only when the program really closes, so its presence
        // tells a real close from a trip to the tray.
        const auto closedForReal = [] {
            return ReadRegBinary(SettingsKey, "Window Position").status ==
                   BinaryValue::Status::Present;
        };
        auto* closeToTray = settings_->findChild<QCheckBox*>("cbCloseToTray");
        window_->show();
        closeToTray->setChecked(true);
        // ApplyChanges commits the ticked box to the model, so the next close goes to the tray.
        settings_->ApplyChanges();
        window_->close();
        QVERIFY(window_->IsMinimised());
        QVERIFY(!closedForReal());
        window_->show();
        closeToTray->setChecked(false); // and Cancel
        // Rejecting the dialog drops the unticked box; the model still says close-to-tray, so this
        // close minimises again.
        settings_->reject();
        window_->close();
        QVERIFY(!closedForReal());
        // Only ExitProgram closes for real.
        window_->ExitProgram();
        QVERIFY(closedForReal());
    }

    void mapTip_data() {
        // Columns: the longitude given to a test city at 10 degrees north, and whether a tip is
        // expected for the middle of the map.
        QTest::addColumn<int>("lonWest");
        QTest::addColumn<bool>("shown");
        // From latitude 0, longitude 0: cos d = cos 10 × cos 5 ≈ 0.9848 × 0.9962 ≈ 0.981, so d ≈
        // 11.2 degrees, close enough for a tip; at 8 degrees, 0.9848 × 0.9903 ≈ 0.975 gives about
        // 12.8, too far.
        QTest::newRow("11.2 degrees of arc away") << 5 << true;
        QTest::newRow("12.8 degrees of arc away") << 8 << false;
    }
    void mapTip() {
        QFETCH(int, lonWest);
        QFETCH(bool, shown);
        Start();
        TCityItem city;
        city.name = "Nowhere, Sea";
        city.lat = 10;
        city.lon = lonWest;
        // The city table is replaced by this one city, so it is the only candidate.
        SetCityTable({city});
        const QString tip = window_->MapTipText(400, 200); // latitude 0, longitude 0
        // A tip appears only for a near enough city; otherwise the text is empty.
        QCOMPARE(!tip.isEmpty(), shown);
        if (shown) {
            // The tip starts with the city's name on its own line.
            QVERIFY(tip.startsWith("Nowhere, Sea\n"));
            // Ten degrees north in the tropics: the sun rises and sets every day.
            QVERIFY(tip.section(u'\n', -1).startsWith("Sunrise "));
        }
    }
};

// Builds the application object and runs each private slot as a test, with init and cleanup around
// every one and each data row run as its own case.
QTEST_MAIN(TestMainWindow)
#include "test_mainwindow.moc"
