#include "clockfiles.h"

#include "clockfields.h"
#include "datetime.h"

#include <array>

namespace {

using AField = ClockField<TAClockInfo>;
using DField = ClockField<TDClockInfo>;

// Written in this order; read in any order.
const std::array kAnalogFields{
    AField{"themefile", &TAClockInfo::ThemeFile},
    AField{"secondimage", &TAClockInfo::SecondImage},
    AField{"roundimage", &TAClockInfo::RoundImage},
    AField{"hourimage", &TAClockInfo::HourImage},
    AField{"minuteimage", &TAClockInfo::MinuteImage},
    AField{"cityname", &TAClockInfo::cityname},
    AField{"shortcityname", &TAClockInfo::shortcityname},
    AField{"tzd", &TAClockInfo::tzd},
    AField{"dst", &TAClockInfo::dst},
    AField{"weekno", &TAClockInfo::weekno},
    AField{"weekno1", &TAClockInfo::weekno1},
    AField{"month", &TAClockInfo::month},
    AField{"month1", &TAClockInfo::month1},
    AField{"dayofweek", &TAClockInfo::dayofweek},
    AField{"dayofweek1", &TAClockInfo::dayofweek1},
    AField{"zone", &TAClockInfo::zone},
    AField{"tycity", &TAClockInfo::TYCity},
    AField{"tydate", &TAClockInfo::TYDate},
    AField{"textcolor", &TAClockInfo::TextColor},
    AField{"textsize", &TAClockInfo::TextSize},
    AField{"hidedate", &TAClockInfo::HideDate},
    AField{"hideseconds", &TAClockInfo::HideSeconds},
    AField{"hideampm", &TAClockInfo::HideAMPM},
    AField{"formx", &TAClockInfo::x},
    AField{"formy", &TAClockInfo::y},
    AField{"alwaystop", &TAClockInfo::AlwaysTop},
    AField{"alphavalue", &TAClockInfo::AlphaValue},
    AField{"clockwidth", &TAClockInfo::clockwidth},
    AField{"clockheight", &TAClockInfo::clockheight},
    AField{"clockrad", &TAClockInfo::clockrad},
};

const std::array kDigitalFields{
    DField{"themefile", &TDClockInfo::ThemeFile},
    DField{"cityname", &TDClockInfo::cityname},
    DField{"shortcityname", &TDClockInfo::shortcityname},
    DField{"tzd", &TDClockInfo::tzd},
    DField{"dst", &TDClockInfo::dst},
    DField{"weekno", &TDClockInfo::weekno},
    DField{"weekno1", &TDClockInfo::weekno1},
    DField{"month", &TDClockInfo::month},
    DField{"month1", &TDClockInfo::month1},
    DField{"dayofweek", &TDClockInfo::dayofweek},
    DField{"dayofweek1", &TDClockInfo::dayofweek1},
    DField{"zone", &TDClockInfo::zone},
    DField{"hidedate", &TDClockInfo::HideDate},
    DField{"hideseconds", &TDClockInfo::HideSeconds},
    DField{"hideampm", &TDClockInfo::HideAMPM},
    DField{"formx", &TDClockInfo::x},
    DField{"formy", &TDClockInfo::y},
    DField{"alwaystop", &TDClockInfo::AlwaysTop},
    DField{"alphavalue", &TDClockInfo::AlphaValue},
};

template <class Entry, std::size_t N>
ClockListContents<Entry> LoadList(const QString& path,
                                  const std::array<ClockField<Entry>, N>& fields) {
    ClockFileContents file = ReadClockFile(path);
    ClockListContents<Entry> contents;
    contents.error = std::move(file.error);
    contents.unread = file.unread;
    QStringList outOfRange;
    for (const ClockFileEntry& elements : file.entries) {
        Entry clock = EntryFrom<Entry>(elements, fields);
        if (!TzdInRange(clock.tzd)) {
            outOfRange << QStringLiteral("\"%1\" (offset %2 hours)")
                              .arg(clock.cityname)
                              .arg(clock.tzd * kHoursPerDay);
            clock.tzd = 0; // like any other value that is no usable number
        }
        contents.clocks.push_back(std::move(clock));
    }
    if (!outOfRange.isEmpty()) {
        const QString note = QStringLiteral("offset out of range, read as 0 for %1")
                                 .arg(outOfRange.join(QStringLiteral(", ")));
        contents.error =
            contents.error.isEmpty() ? note : contents.error + QStringLiteral("; ") + note;
    }
    return contents;
}

template <class Entry, std::size_t N>
QByteArray ListBytes(const char* root, const char* entryName, const QList<Entry*>& list,
                     const std::array<ClockField<Entry>, N>& fields) {
    std::vector<ClockFileEntry> entries;
    for (const Entry* entry : list)
        entries.push_back(ElementsOf<Entry>(*entry, fields));
    return ClockFileBytes(root, entryName, entries);
}

} // namespace

QString AClockFilePath(const QString& dataFolder) {
    return dataFolder + QStringLiteral("aclocks.dat");
}

QString DClockFilePath(const QString& dataFolder) {
    return dataFolder + QStringLiteral("dclocks.dat");
}

ClockListContents<TAClockInfo> LoadAClockList(const QString& path) {
    return LoadList(path, kAnalogFields);
}

ClockListContents<TDClockInfo> LoadDClockList(const QString& path) {
    return LoadList(path, kDigitalFields);
}

QByteArray AClockListBytes(const QList<TAClockInfo*>& list) {
    return ListBytes("aclocks", "aclock", list, kAnalogFields);
}

QByteArray DClockListBytes(const QList<TDClockInfo*>& list) {
    return ListBytes("dclocks", "dclock", list, kDigitalFields);
}

QString SaveAClockList(const QString& path, const QList<TAClockInfo*>& list) {
    return WriteFileAtomically(path, AClockListBytes(list));
}

QString SaveDClockList(const QString& path, const QList<TDClockInfo*>& list) {
    return WriteFileAtomically(path, DClockListBytes(list));
}
