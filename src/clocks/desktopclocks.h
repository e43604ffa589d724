#pragma once

#include "aclockinfo.h"
#include "dclockinfo.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>

class QWidget;
class TfrmAnaClock;
class TfrmDClock;

// Where the desktop clocks find their files.
struct ClockFolders {
    QString data;                   // the user's aclocks.dat and dclocks.dat, ending in "/"
    QString program;                // the installation data with askins/ and dskins/, ending in "/"
    static ClockFolders Standard(); // CityDataFolder() and ProgramFolder()
};

// The desktop clocks of the program: both clock lists, their windows and files, the
// setup dialogs and the hide/show-all commands. The main window owns one for the
// whole run. Every change a user makes is written to disk at once (a move a moment
// after the window comes to rest), each file replaced atomically.
class DesktopClocks : public QObject {
    Q_OBJECT
public:
    explicit DesktopClocks(QWidget* mainWindow, ClockFolders folders = ClockFolders::Standard());
    ~DesktopClocks() override;

    // Reads both files and creates a window per clock, shown or hidden as the
    // "showaclocks" and "showdclocks" settings say. A file that cannot be read
    // completely is reported; what could be read is used, and the file as it was is
    // kept beside it ("aclocks.dat.damaged").
    void LoadAndShow();
    // Writes both files with the windows' current positions.
    void SaveAll();
    // A new setup dialog, modeless, each time.
    void OpenAnalogSetup();
    void OpenDigitalSetup();
    // The "Hide All Analog Clocks" / "Hide All Digital Clocks" commands.
    void HideShowAllAnalog();
    void HideShowAllDigital();
    // The check state of the "Hide All" menu items; the signals below follow it.
    bool AnalogClocksHidden() const { return analogHidden_; }
    bool DigitalClocksHidden() const { return digitalHidden_; }

    // The skin files the installation lacks (askins/aclock.ini, dskins/dclock.ini), for
    // the start-up's "Configuration file does not exist, please reinstall !".
    QStringList MissingSkinFiles() const;

    const QList<TAClockInfo*>& AClockList() const { return aclocks_; }
    const QList<TDClockInfo*>& DClockList() const { return dclocks_; }

    // For the setup dialogs.
    const ClockFolders& Folders() const { return folders_; }
    bool HasAnalogClock(const QString& cityname) const;
    bool HasDigitalClock(const QString& cityname) const;
    // A new clock, shown at once and always on top, whatever "Hide All" says.
    TfrmAnaClock* AddAnalogClock(const TAClockInfo& clock);
    TfrmDClock* AddDigitalClock(const TDClockInfo& clock);

signals:
    // Emitted after every hide/show-all command (also when nothing changed, so a menu
    // item that toggled itself can be set back) and when the clocks are loaded.
    void AnalogHiddenChanged(bool hidden);
    void DigitalHiddenChanged(bool hidden);

private:
    void LoadAClockList();
    void LoadDClockList();
    void ShowAClocks();
    void ShowDClocks();
    TfrmAnaClock* CreateAnalogWindow(TAClockInfo* entry);
    TfrmDClock* CreateDigitalWindow(TDClockInfo* entry);
    void SaveAClockList();
    void SaveDClockList();
    void Report(const QString& error);
    // True when the file must be left as it is: nothing could be read from it, or no
    // copy of it could be kept.
    bool ReportUnreadableFile(const QString& path, const QString& kind, const QString& error,
                              std::size_t kept, bool unread);
    void SetAnalogHidden(bool hidden);
    void SetDigitalHidden(bool hidden);

    QWidget* mainWindow_;
    ClockFolders folders_;
    QList<TAClockInfo*> aclocks_;
    QList<TDClockInfo*> dclocks_;
    QList<QPointer<QWidget>> dialogs_;
    bool analogHidden_ = false;
    bool digitalHidden_ = false;
    bool saveErrorShown_ = false;
    bool analogFileKept_ = false; // unread at start: never replaced in this run
    bool digitalFileKept_ = false;
    QTimer positionSave_; // after a move has come to rest
};
