#pragma once

#include "aclockinfo.h"
#include "clockfile.h"
#include "dclockinfo.h"

#include <QList>
#include <QString>

#include <vector>

// The per-user files that keep the desktop clocks across runs.

QString AClockFilePath(const QString& dataFolder); // dataFolder + "aclocks.dat"
QString DClockFilePath(const QString& dataFolder); // dataFolder + "dclocks.dat"

// A file may hold more clocks than are sensible to open at once (each is a window with
// its own timer); the ones past this many of a kind stay in the file unopened.
inline constexpr std::size_t kMaxOpenClocks = 64;

// Clocks read but not opened, as the file holds them: written back after the open ones.
using UnopenedClocks = std::vector<ClockFileEntry>;

template <class Entry> struct ClockListContents {
    std::vector<Entry> clocks; // file order, at most kMaxOpenClocks, without windows
    UnopenedClocks unopened;   // the clocks after those
    QString error;             // why the file could not be read completely; empty if it was
    bool unread = false;       // nothing could be read: the file must not be replaced
};

// A missing file gives no clocks and no error. A file that is not a list of clocks of
// its kind (another root element, elements that hold no clock) gives what clocks it
// holds and an error; the elements that are no clocks are left out.
// `programFolder` is the installation whose skins the file names by file name alone
// (see StoredSkinFile); empty, the skin paths are taken and written as they are.
ClockListContents<TAClockInfo> LoadAClockList(const QString& path,
                                              const QString& programFolder = {});
ClockListContents<TDClockInfo> LoadDClockList(const QString& path,
                                              const QString& programFolder = {});

// The bytes of the file: the clocks of `list`, then `unopened`; "formx"/"formy" come
// from each entry's x and y.
QByteArray AClockListBytes(const QList<TAClockInfo*>& list, const QString& programFolder = {},
                           const UnopenedClocks& unopened = {});
QByteArray DClockListBytes(const QList<TDClockInfo*>& list, const QString& programFolder = {},
                           const UnopenedClocks& unopened = {});

// Replace the file atomically; an error text, empty on success.
[[nodiscard]] QString SaveAClockList(const QString& path, const QList<TAClockInfo*>& list,
                                     const QString& programFolder = {},
                                     const UnopenedClocks& unopened = {});
[[nodiscard]] QString SaveDClockList(const QString& path, const QList<TDClockInfo*>& list,
                                     const QString& programFolder = {},
                                     const UnopenedClocks& unopened = {});
