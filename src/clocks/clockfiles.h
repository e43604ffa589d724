#pragma once

#include "aclockinfo.h"
#include "dclockinfo.h"

#include <QList>
#include <QString>

#include <vector>

// The per-user files that keep the desktop clocks across runs.

QString AClockFilePath(const QString& dataFolder); // dataFolder + "aclocks.dat"
QString DClockFilePath(const QString& dataFolder); // dataFolder + "dclocks.dat"

template <class Entry> struct ClockListContents {
    std::vector<Entry> clocks; // file order, without windows
    QString error;             // why the file could not be read completely; empty if it was
    bool unread = false;       // nothing could be read: the file must not be replaced
};

// A missing file gives no clocks and no error.
ClockListContents<TAClockInfo> LoadAClockList(const QString& path);
ClockListContents<TDClockInfo> LoadDClockList(const QString& path);

// The bytes of the file; "formx"/"formy" come from each entry's x and y.
QByteArray AClockListBytes(const QList<TAClockInfo*>& list);
QByteArray DClockListBytes(const QList<TDClockInfo*>& list);

// Replace the file atomically; an error text, empty on success.
QString SaveAClockList(const QString& path, const QList<TAClockInfo*>& list);
QString SaveDClockList(const QString& path, const QList<TDClockInfo*>& list);
