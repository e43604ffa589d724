#pragma once

#include "aclockinfo.h"
#include "clockfiles.h"
#include "clocklist.h"
#include "compositorwatch.h"
#include "dclockinfo.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <memory>

class ClockSetupDialog;
class QWidget;
class TfrmAnaClock;
class TfrmDClock;
struct IntegerSetting;

// Where the desktop clocks find their files.
struct ClockFolders {
    QString data;                   // the user's aclocks.dat and dclocks.dat, ending in "/"
    QString program;                // the installation data with askins/ and dskins/, ending in "/"
    static ClockFolders Standard(); // CityDataFolder() and ProgramFolder()
};

using AnalogClockList = ClockList<TAClockInfo, TfrmAnaClock>;
using DigitalClockList = ClockList<TDClockInfo, TfrmDClock>;

// The desktop clocks of one kind as the program keeps them: the list, its file and the
// "Hide All" state.
template <class Info, class Window> struct ClockGroup {
    QString kind; // "analog" or "digital", in messages
    QString path; // the clock file
    const IntegerSetting& showSetting;
    ClockListContents<Info> (*load)(const QString& path, const QString& programFolder);
    QString (*save)(const QString& path, const QList<Info*>& list, const QString& programFolder,
                    const UnopenedClocks& unopened);
    ClockList<Info, Window> list{};
    UnopenedClocks unopened{}; // the file's clocks past those opened, written back after them
    bool hidden = false;
    bool fileKept = false;   // unread at start: never replaced in this run
    bool saveFailed = false; // tried again at the next change and at the end
};

// The desktop clocks of the program: both clock lists, their windows and files, the
// setup dialogs and the hide/show-all commands. The main window owns one for the
// whole run. Every change a user makes is written to disk at once (a move a moment
// after the window comes to rest), each file replaced atomically.
class DesktopClocks : public QObject {
    Q_OBJECT
public:
    // `compositor` tells the clocks whether a compositing manager runs; none: the
    // session's own watch.
    explicit DesktopClocks(QWidget* mainWindow, ClockFolders folders = ClockFolders::Standard(),
                           std::unique_ptr<CompositorWatch> compositor = nullptr);
    ~DesktopClocks() override;

    // Reads both files and creates a window per clock, shown or hidden as the
    // "showaclocks" and "showdclocks" settings say. A file that cannot be read
    // completely, or is no list of clocks, is reported; what could be read is used, and
    // the file as it was is kept beside it ("aclocks.dat.damaged"). Clocks past
    // kMaxOpenClocks of a kind are named in a message and stay in the file unopened.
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
    bool AnalogClocksHidden() const { return analog_.hidden; }
    bool DigitalClocksHidden() const { return digital_.hidden; }

    // The skin files the installation lacks (askins/aclock.ini, dskins/dclock.ini), for
    // the start-up's "Configuration file does not exist, please reinstall !".
    QStringList MissingSkinFiles() const;

    const AnalogClockList& AClockList() const { return analog_.list; }
    const DigitalClockList& DClockList() const { return digital_.list; }

    // For the setup dialogs.
    const ClockFolders& Folders() const { return folders_; }
    bool HasAnalogClock(const QString& cityname) const;
    bool HasDigitalClock(const QString& cityname) const;
    // A new clock, shown at once and always on top, whatever "Hide All" says. It opens a
    // step from the clock opened last, within the free area of the screen the mouse is
    // on, clear of the other clocks; the position in `clock` is not used.
    TfrmAnaClock* AddAnalogClock(const TAClockInfo& clock);
    TfrmDClock* AddDigitalClock(const TDClockInfo& clock);

signals:
    // Emitted after every hide/show-all command (also when nothing changed, so a menu
    // item that toggled itself can be set back) and when the clocks are loaded.
    void AnalogHiddenChanged(bool hidden);
    void DigitalHiddenChanged(bool hidden);

private:
    // Each returns whether the kind has clocks.
    template <class Info, class Window> bool LoadAndShow(ClockGroup<Info, Window>& group);
    template <class Info, class Window> void HideShowAll(ClockGroup<Info, Window>& group);
    template <class Info, class Window>
    Window* AddClock(ClockGroup<Info, Window>& group, const Info& clock);
    template <class Info, class Window> void Save(ClockGroup<Info, Window>& group);
    template <class Info, class Window> void FollowCityZones(ClockGroup<Info, Window>& group);
    template <class Info, class Window> bool AnyClockMoved(ClockGroup<Info, Window>& group);
    template <class Dialog> void OpenSetup();
    // The setup dialog that changes `clock`; the one already open for it comes forward.
    template <class Window> void OpenChange(Window* clock);
    // Where the new clock `added` of `size` opens; `first` for the first one.
    QPoint NewClockPosition(const QWidget& added, QSize size, QPoint first) const;
    void Report(const QString& error);
    // Says what went wrong reading a clock file and how many of its clocks were left
    // unopened. True when the file must be left as it is: nothing could be read from
    // it, or no copy of it could be kept.
    template <class Info, class Window>
    bool ReportLoad(const ClockGroup<Info, Window>& group, const ClockListContents<Info>& contents);

    QWidget* mainWindow_;
    ClockFolders folders_;
    ClockGroup<TAClockInfo, TfrmAnaClock> analog_;
    ClockGroup<TDClockInfo, TfrmDClock> digital_;
    QList<QPointer<ClockSetupDialog>> dialogs_;
    QTimer positionSave_; // after a move has come to rest
    std::unique_ptr<CompositorWatch> compositor_;
    QPointer<QWidget> lastOpened_; // the clock of either kind opened last
};
