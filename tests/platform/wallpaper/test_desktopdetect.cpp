// Which wallpaper service each desktop gets.
#include "desktopdetect.h"

#include <QTest>

// The enum must be declared a metatype, or it cannot be a QTest column or be read back with
// QFETCH.
Q_DECLARE_METATYPE(WallpaperDesktop)

class TestDesktopDetect : public QObject {
    Q_OBJECT
private slots:
    // Each row gives the four detection inputs in the order the struct in detects takes them: the
    // desktop list, the session name, the Qt platform name and whether a Wayland session is
    // running. The row then gives the service expected for them.
    void detects_data() {
        QTest::addColumn<QString>("currentDesktop");
        QTest::addColumn<QString>("session");
        QTest::addColumn<QString>("platform");
        QTest::addColumn<bool>("wayland");
        QTest::addColumn<WallpaperDesktop>("expected");
        using D = WallpaperDesktop;
        QTest::newRow("GNOME") << "GNOME"
                               << "gnome"
                               << "xcb" << false << D::Gnome;
        QTest::newRow("GNOME on Wayland") << "GNOME"
                                          << "gnome"
                                          << "wayland" << true << D::Gnome;
        // A colon-separated list is searched past its first entry: "ubuntu" and "Budgie" are not
        // matched, but the GNOME behind them is, so these desktops get the Gnome service.
        QTest::newRow("Ubuntu") << "ubuntu:GNOME"
                                << "ubuntu"
                                << "xcb" << false << D::Gnome;
        QTest::newRow("Budgie") << "Budgie:GNOME"
                                << "budgie-desktop"
                                << "xcb" << false << D::Gnome;
        QTest::newRow("Cinnamon") << "X-Cinnamon"
                                  << "cinnamon"
                                  << "xcb" << false << D::Cinnamon;
        QTest::newRow("MATE") << "MATE"
                              << "mate"
                              << "xcb" << false << D::Mate;
        QTest::newRow("KDE") << "KDE"
                             << "plasma"
                             << "xcb" << false << D::Kde;
        QTest::newRow("KDE on Wayland") << "KDE"
                                        << "plasmawayland"
                                        << "wayland" << true << D::Kde;
        QTest::newRow("XFCE") << "XFCE"
                              << "xfce"
                              << "xcb" << false << D::Xfce;
        // Detection must ignore case and surrounding spaces: " xfce " still yields Xfce, even with
        // no session name to fall back on.
        QTest::newRow("case and spaces") << " xfce "
                                         << ""
                                         << "xcb" << false << D::Xfce;
        // With an empty desktop list, the session name alone decides, here giving Mate.
        QTest::newRow("session only") << ""
                                      << "mate"
                                      << "xcb" << false << D::Mate;
        // Entries are tried left to right and the first known one wins. LXQt is skipped, KDE
        // matches, and the later GNOME is never reached, so the result is Kde.
        QTest::newRow("first known wins") << "LXQt:KDE:GNOME"
                                          << ""
                                          << "xcb" << false << D::Kde;
        // A desktop with no service of its own still gets X11Root when it runs on X. This holds
        // whether it is named only by its session (openbox) or by both fields (LXDE).
        QTest::newRow("openbox") << ""
                                 << "openbox"
                                 << "xcb" << false << D::X11Root;
        QTest::newRow("LXDE") << "LXDE"
                              << "LXDE"
                              << "xcb" << false << D::X11Root;
        // Under Wayland an unknown desktop gets None, not X11Root.
        QTest::newRow("unknown Wayland") << "sway"
                                         << "sway"
                                         << "wayland" << true << D::None;
        // The platform here is xcb, yet the wayland flag still forces None. It is the flag, not
        // the platform name, that rules out X11Root.
        QTest::newRow("X11 client under Wayland") << "sway"
                                                  << ""
                                                  << "xcb" << true << D::None;
        // With an offscreen platform and no desktop named, there is no service at all.
        QTest::newRow("no display") << ""
                                    << ""
                                    << "offscreen" << false << D::None;
    }
    void detects() {
        QFETCH(QString, currentDesktop);
        QFETCH(QString, session);
        QFETCH(QString, platform);
        QFETCH(bool, wayland);
        QFETCH(WallpaperDesktop, expected);
        // The braces fill the detection input in the same order as the columns above, so the two
        // orders must stay in step.
        QCOMPARE(DetectWallpaperDesktop({currentDesktop, session, platform, wayland}), expected);
    }

    // The reason texts are checked only for key words: "Wayland" and "GNOME" when an unknown
    // Wayland desktop is refused, and "X11" when there is no display. Their wording may change as
    // long as those words stay.
    void reasonsNameTheSupportedDesktops() {
        const QString wayland = NoWallpaperReason({"sway", "", "wayland", true});
        QVERIFY(wayland.contains("Wayland"));
        QVERIFY(wayland.contains("GNOME"));
        QVERIFY(NoWallpaperReason({"", "", "offscreen", false}).contains("X11"));
    }
};

QTEST_GUILESS_MAIN(TestDesktopDetect)
#include "test_desktopdetect.moc"
