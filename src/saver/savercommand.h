#pragma once

#include <QString>
#include <QStringList>

// What the screen saver program does for its command line.
enum class SaverAction {
    Quit,      // end at once, showing nothing
    Configure, // show the message that the main program holds the configuration
    Run,       // show the map until the user touches the mouse or the keyboard
    Refuse,    // the command line cannot be run: say why (`problem`) and fail
};

// Where the map goes when it runs.
enum class SaverSurface {
    OwnWindow,  // a full-screen window of its own on the primary screen
    HostWindow, // a window another program owns (XScreenSaver's, or its preview pane)
    RootWindow, // the screen's root window
};

struct SaverLaunch {
    SaverAction action = SaverAction::Quit;
    SaverSurface surface = SaverSurface::OwnWindow;
    quint32 hostWindow = 0; // the X window id for SaverSurface::HostWindow
    QString problem;        // why, for SaverAction::Refuse
};

// Reads the command line (without the program's own name). "/S" runs and "/C"
// configures, in either case and only as the whole first argument; anything else ends.
// XScreenSaver starts its display modes with "--root" (or "-root") and names its window
// in XSCREENSAVER_WINDOW (`hostWindowVariable`), or in "--window-id ID" for a preview;
// such a command line runs in that window. "/P ID" and "/P:ID" (the preview pane's
// convention) draw into window ID the same way; an ID that is no number is refused.
SaverLaunch ParseSaverLaunch(const QStringList& arguments, const QString& hostWindowVariable);

// An X window id as XScreenSaver writes it ("0x40000C", or decimal); 0 when it is none.
quint32 ParseWindowId(const QString& text);
