// Every window of both programs, in the system look and in every theme: each visible
// text whole and readable on the window's own pixels.
#include "Calendar.h"
#include "aboutbox.h"
#include "citytable.h"
#include "datelocale.h"
#include "desktopclocks.h"
#include "dialcodes.h"
#include "digitalskin.h"
#include "finder.h"
#include "folders.h"
#include "inifile.h"
#include "legibility.h"
#include "mainwindow.h"
#include "menurows.h"
#include "saverwindow.h"
#include "skinfiles.h"
#include "themes.h"
#include "untAClockSetting.h"
#include "untAddRemCity.h"
#include "untCityList.h"
#include "untCityListMan.h"
#include "untDClock.h"
#include "untDClockSetting.h"
#include "untRemShow.h"
#include "untRemind.h"
#include "untTZConv.h"
#include "wcsettings.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QToolTip>

#include <functional>
#include <memory>

namespace {

// A long name of the city file: the clocks must show it whole or end it plainly.
const QString kLongCity = QStringLiteral("Port-of-Spain, Trinidad & Tobago");

// Puts each problem on its own indented line, so a failure with problems a and b prints "\n  a\n
// b".
QString Report(const QStringList& problems) {
    return QStringLiteral("\n  ") + problems.join(QStringLiteral("\n  "));
}

// A top-level window shown and settled, ready to be grabbed.
void Settle(QWidget* window) {
    window->show();
    // Waits until the window is on screen, then handles pending layout and paint events so that
    // the grab sees finished pixels.
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QCoreApplication::processEvents();
}

// With TEMPORA_SHOTS set, every window checked is also saved there as a picture, to be
// looked at by a person.
void Keep(QWidget* window, const QString& what) {
    // Nothing is saved unless TEMPORA_SHOTS names a folder.
    const QString folder = qEnvironmentVariable("TEMPORA_SHOTS");
    if (folder.isEmpty())
        return;
    QString name = QString::fromLatin1(QTest::currentDataTag()) + u'-' + what;
    // Each run of characters other than letters and digits becomes one underscore: "system look,
    // main window-0" becomes "system_look_main_window_0".
    name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]+")), QStringLiteral("_"));
    window->grab().save(folder + u'/' + name + QStringLiteral(".png"));
}

} // namespace

class TestLegibility : public QObject {
    Q_OBJECT

    std::unique_ptr<TWorldClock> main_;
    std::unique_ptr<TWCSettings> settings_;
    std::unique_ptr<DesktopClocks> clocks_;
    TRemList reminders_;

    // Themes are read from the Skins folder beside the program, the folder that shippedSkinsExist
    // checks.
    void ApplyTheme(int theme) { QVERIFY(SetTheme(theme, ProgramFolder() + "Skins/")); }

    // Checks the window as it is shown, then each page of `pages` in turn.
    void Check(QWidget* window, QTabWidget* pages = nullptr) {
        Settle(window);
        QStringList problems;
        // Without pages the loop runs once on the window as shown; with pages each tab is made
        // current in turn.
        const int count = pages ? pages->count() : 1;
        for (int page = 0; page < count; ++page) {
            if (pages) {
                pages->setCurrentIndex(page);
                // Lets the newly current page lay out and paint before its pixels are checked.
                QCoreApplication::processEvents();
            }
            problems += LegibilityProblems(window);
            Keep(window, QString::number(page));
        }
        // Problems from all pages are gathered before a single verdict, so one failure names every
        // bad page.
        QVERIFY2(problems.isEmpty(), qPrintable(Report(problems)));
    }

    using Opener = std::function<void(TestLegibility&)>;

    // The list is built anew on each call, and windows_data stores only an index into it, so each
    // row depends on this order staying the same between calls.
    static std::vector<std::pair<const char*, Opener>> Windows() {
        return {
            {"main window", [](TestLegibility& t) { t.Check(t.main_.get()); }},
            {"main window at 400, 480 and 600",
             [](TestLegibility& t) {
                 // The three sizes are checked one by one; the window is then set to size 3, and
                 // since main_ is shared by every row, later rows start from that state.
                 for (int size : {0, 1, 2}) {
                     t.main_->DoWindowSize(size);
                     t.Check(t.main_.get());
                 }
                 t.main_->DoWindowSize(3);
             }},
            {"map tip", [](TestLegibility& t) { t.CheckMapTip(); }},
            {"Program Options",
             [](TestLegibility& t) {
                 t.Check(t.settings_.get(), t.settings_->findChild<QTabWidget*>());
                 // The settings window is shared by every row, so it is hidden after its check
                 // rather than destroyed.
                 t.settings_->hide();
             }},
            {"Add / Remove City on Map",
             [](TestLegibility& t) {
                 TfrmAddRemCity dialog(t.main_.get());
                 t.Check(&dialog);
             }},
            {"List of All Cities",
             [](TestLegibility& t) {
                 TfrmCityList dialog(t.main_.get());
                 t.Check(&dialog);
             }},
            {"City and Time Zone Manager", [](TestLegibility& t) { t.CheckCityManager(); }},
            {"About",
             [](TestLegibility& t) {
                 // The main window is shown first, so the About box is placed against its shown
                 // frame.
                 Settle(t.main_.get());
                 TfrmAbout about(t.main_.get());
                 t.Check(&about);
                 // Centred on the main window, at the size it is shown in.
                 const QPoint offset =
                     about.frameGeometry().center() - t.main_->frameGeometry().center();
                 // Up to 2 pixels of offset are allowed, counted as x and y together.
                 QVERIFY2(
                     offset.manhattanLength() <= 2,
                     qPrintable(QStringLiteral("off by %1, %2").arg(offset.x()).arg(offset.y())));
             }},
            {"Time Zone Converter",
             [](TestLegibility& t) {
                 TfrmTZConv dialog(t.main_.get());
                 // The long city name is set so that the check sees whether the converter shows it
                 // whole or ends it plainly.
                 dialog.cbTo->setCurrentText(kLongCity);
                 t.Check(&dialog);
             }},
            {"Quick Time Finder",
             [](TestLegibility& t) {
                 TTimeFinder finder(t.main_.get());
                 Settle(&finder);
                 finder.cbSearch->setCurrentText(kLongCity);
                 t.Check(&finder);
             }},
            {"International Dial Codes",
             [](TestLegibility& t) {
                 TWCDialCodes codes(t.main_.get());
                 t.Check(&codes);
             }},
            {"Calendar",
             [](TestLegibility& t) {
                 TWCCalendar calendar(t.main_.get());
                 t.Check(&calendar);
             }},
            {"Manage Reminders",
             [](TestLegibility& t) {
                 // reminders_ holds one reminder that names the long city, and every tab of the
                 // editor is checked.
                 TfrmRemind editor(t.reminders_, t.main_.get());
                 t.Check(&editor, editor.findChild<QTabWidget*>());
             }},
            {"reminder popup",
             [](TestLegibility& t) {
                 TfrmRemShow popup(QStringLiteral("Reminder for ") + kLongCity,
                                   QStringLiteral("Call the office before it closes."), QString(),
                                   t.main_.get());
                 t.Check(&popup);
             }},
            {"Validation message",
             [](TestLegibility& t) {
                 QMessageBox box(QMessageBox::Warning, QStringLiteral("Validation"),
                                 QStringLiteral("Please select a city !"), QMessageBox::Ok,
                                 t.main_.get());
                 t.Check(&box);
             }},
            {"analog clock setup",
             [](TestLegibility& t) {
                 // The dialog is deleted after Check even when Check fails, because a failing
                 // QVERIFY2 returns from Check only.
                 auto* dialog = new TfrmAClockSetting(*t.clocks_, t.main_.get());
                 t.Check(dialog);
                 delete dialog;
             }},
            {"digital clock setup", [](TestLegibility& t) { t.CheckDigitalSetup(); }},
            {"digital clocks", [](TestLegibility& t) { t.CheckDigitalClocks(); }},
            {"screen saver",
             [](TestLegibility& t) {
                 TScreenSaverWindow saver;
                 // The saver is given a fixed size of 800 by 400 before it is shown.
                 saver.resize(800, 400);
                 t.Check(&saver);
             }},
        };
    }

    void CheckMapTip() {
        // Shown first, so the display has its real size before the point is worked out from it.
        Settle(main_.get());
        QLabel* display = main_->Display();
        // Over London, which the tip always finds.
        const QPoint at(display->width() / 2, display->height() * 39 / 180);
        const QString text = main_->MapTipText(at.x(), at.y());
        QVERIFY(!text.isEmpty());
        // The tip is shown at that point in screen coordinates, with the display as its widget.
        QToolTip::showText(display->mapToGlobal(at), text, display);
        QWidget* tip = nullptr;
        // Qt's tooltip is a top-level widget named "qtooltip_label"; the last visible one found is
        // the one checked.
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (widget->objectName() == QStringLiteral("qtooltip_label") && widget->isVisible())
                tip = widget;
        QVERIFY(tip);
        Check(tip);
        // Hidden after the check, so the tip does not remain on screen.
        QToolTip::hideText();
    }

    void CheckCityManager() {
        TfrmCityListMan manager(main_.get());
        Settle(&manager);
        // A city with a daylight-saving rule, so the rule lists are filled and enabled.
        for (int row = 0; row < manager.lvCity->rowCount(); ++row) {
            // The first row with text in column 5 is selected and scrolled into view so that its
            // pixels are on screen; if no row has any, the manager is checked as it opened.
            if (!manager.lvCity->item(row, 5)->text().isEmpty()) {
                manager.lvCity->selectRow(row);
                manager.lvCity->scrollToItem(manager.lvCity->item(row, 0));
                break;
            }
        }
        Check(&manager);
    }

    void CheckDigitalSetup() {
        // Made with new so that it can be deleted before the verdict, since a failing QVERIFY2
        // returns from this method.
        auto* dialog = new TfrmDClockSetting(*clocks_, main_.get());
        Settle(dialog);
        dialog->edCity->setText(kLongCity);
        QStringList problems;
        // The dialog's second list widget is taken as its list of themes, and each row of it is
        // chosen in turn.
        const auto* themes = dialog->findChildren<QListWidget*>().at(1);
        for (int theme = 0; theme < themes->count(); ++theme) {
            const_cast<QListWidget*>(themes)->setCurrentRow(theme);
            // Lets the newly chosen theme repaint before its pixels are checked.
            QCoreApplication::processEvents();
            problems += LegibilityProblems(dialog);
            Keep(dialog, QString::number(theme));
        }
        // Deleted before the verdict, so a failure does not leave the dialog behind.
        delete dialog;
        QVERIFY2(problems.isEmpty(), qPrintable(Report(problems)));
    }

    void CheckDigitalClocks() {
        // Each section of the digital clocks' ini file is one theme; the test fails if there are
        // none.
        const IniFile ini = IniFile::Load(DigitalIniPath(ProgramFolder()));
        QVERIFY(!ini.Sections().isEmpty());
        QStringList problems;
        for (const QString& theme : ini.Sections()) {
            TDClockInfo entry;
            entry.ThemeFile = DigitalThemeFile(ProgramFolder(), theme);
            entry.cityname = kLongCity;
            entry.shortcityname = kLongCity;
            // The same fields are used for every theme, so each one draws the long name at the
            // same place.
            entry.AlphaValue = 255;
            entry.x = 100;
            entry.y = 100;
            // A fresh clock is made for each theme and destroyed at the end of its pass.
            TfrmDClock clock(ProgramFolder());
            clock.Configure(entry);
            Settle(&clock);
            // Each problem is prefixed with its theme's name.
            for (QString& problem : LegibilityProblems(&clock))
                problems += theme + QStringLiteral(": ") + problem;
            Keep(&clock, theme);
        }
        QVERIFY2(problems.isEmpty(), qPrintable(Report(problems)));
    }

private slots:
    void initTestCase() {
        SetCurrentDateLocale(DateLocale::English());
        // The main window, its settings, the desktop clocks and the reminders are built once and
        // shared by every row.
        main_ = std::make_unique<TWorldClock>();
        settings_ = std::make_unique<TWCSettings>(main_->Model(), main_->HotKeys());
        main_->SetSettings(settings_.get());
        QCOMPARE(settings_->FormCreate(), QString());
        clocks_ = std::make_unique<DesktopClocks>(main_.get());
        reminders_ = {TRemInfo{40607, QStringLiteral("12:15 AM"), kLongCity,
                               QStringLiteral("Call the office"), QString(), 0}};
    }

    void cleanupTestCase() {
        // Destroyed in reverse order of creation: the clocks and the settings, made over the main
        // window, go before it.
        clocks_.reset();
        settings_.reset();
        main_.reset();
    }

    void windows_data() {
        QTest::addColumn<int>("theme");
        QTest::addColumn<int>("window");
        const auto windows = Windows();
        // One row for each pair of theme and window, such as "system look, main window" for theme
        // 0 and window 0; the other themes take their names from kThemeNames.
        for (int theme = 0; theme < int(kThemeNames.size()); ++theme) {
            const QString look = theme == 0 ? QStringLiteral("system look")
                                            : QString::fromLatin1(kThemeNames[theme]);
            for (int window = 0; window < int(windows.size()); ++window)
                QTest::addRow("%s, %s", qPrintable(look), windows[window].first) << theme << window;
        }
    }
    void windows() {
        QFETCH(int, theme);
        QFETCH(int, window);
        ApplyTheme(theme);
        // The applied theme stays in place afterwards, and the next row applies its own.
        Windows()[std::size_t(window)].second(*this);
    }

    void menus_data() {
        QTest::addColumn<int>("theme");
        for (int theme = 0; theme < int(kThemeNames.size()); ++theme)
            QTest::addRow("theme %d", theme) << theme;
    }
    // Every menu of the main window, the pop-up menu and the clocks' menus.
    void menus() {
        QFETCH(int, theme);
        ApplyTheme(theme);
        Settle(main_.get());
        QList<QMenu*> menus;
        // The top-level menus come from the menu rows; their sub-menus are gathered next.
        for (QAction* action : main_->Actions().menuRows->MenuActions())
            if (QMenu* menu = action->menu())
                menus += menu;
        // menus.size() is read on each pass, so sub-menus appended during the loop are searched as
        // well, to any depth.
        for (int i = 0; i < menus.size(); ++i)
            for (QAction* action : menus[i]->actions())
                if (QMenu* sub = action->menu())
                    menus += sub;
        menus += main_->Actions().PopupMenu;
        // A digital clock is made only to collect its menus.
        TfrmDClock digital(ProgramFolder());
        menus += digital.findChildren<QMenu*>();
        QStringList problems;
        for (QMenu* menu : menus) {
            // Each menu pops up near the top-left corner, is checked once exposed and is hidden
            // before the next.
            menu->popup(QPoint(10, 10));
            QVERIFY(QTest::qWaitForWindowExposed(menu));
            problems += MenuProblems(menu);
            // Untitled menus are saved under the name "popup".
            Keep(menu, menu->title().isEmpty() ? QStringLiteral("popup") : menu->title());
            menu->hide();
        }
        QVERIFY2(problems.isEmpty(), qPrintable(Report(problems)));
    }

    // The measure itself: black on black fails, the themes' own pairs pass.
    void contrastMeasure_data() {
        QTest::addColumn<QColor>("text");
        QTest::addColumn<QColor>("background");
        QTest::addColumn<bool>("legible");
        QTest::newRow("black on black") << QColor(Qt::black) << QColor(Qt::black) << false;
        QTest::newRow("white on white ice") << QColor(Qt::white) << QColor(240, 244, 248) << false;
        QTest::newRow("dark grey on black") << QColor(60, 60, 60) << QColor(Qt::black) << false;
        QTest::newRow("white on black") << QColor(Qt::white) << QColor(Qt::black) << true;
        QTest::newRow("navy on light blue") << QColor(0x15294b) << QColor(0xdce7f5) << true;
    }
    void contrastMeasure() {
        QFETCH(QColor, text);
        QFETCH(QColor, background);
        QFETCH(bool, legible);
        // The fill is the image's most frequent colour and so is taken as the background, while
        // the drawn text gives the colour farthest from it.
        QImage image(60, 20, QImage::Format_RGB32);
        image.fill(background);
        QPainter painter(&image);
        painter.setPen(text);
        painter.drawText(image.rect(), Qt::AlignCenter, QStringLiteral("Tokyo"));
        painter.end();
        // White on black measures 21:1 and black on black 1:1; grey 60 has a luminance of about
        // 0.045, so (0.045 + 0.05) / 0.05 ≈ 1.9, under 4.5.
        QCOMPARE(TextContrast(image, image.rect()) >= kMinimumContrast, legible);
    }
};

// QTEST_MAIN gives the full QApplication that the windows and QToolTip need.
QTEST_MAIN(TestLegibility)
#include "test_legibility.moc"
