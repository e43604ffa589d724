/*
 * Loads and saves the analog and digital clock lists through one set of templates. A ClockFileKind
 * gives each kind its root and entry names, its field table, and the functions that turn a
 * ThemeFile between its stored and installed forms. LoadList sorts the file's entries into clocks
 * and non-clocks, opens at most kMaxOpenClocks, and keeps the rest as raw elements. It also resets
 * out-of-range offsets and joins every problem into one message. ListBytes writes the open clocks
 * and then the unopened raw entries, so saving keeps clocks beyond the limit.
 */
#include "clockfiles.h"

#include "clockfields.h"
#include "clockskinpaths.h"
#include "datetime.h"
#include "wholefile.h"

#include <algorithm>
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

// There are no image, text-position or size fields: a digital clock file carries none of the
// analog skin values.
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

// What sets one kind of clock file apart: its element names, its fields and its skins.
template <class Entry> struct ClockFileKind {
    const char* root;
    const char* entry;
    std::span<const ClockField<Entry>> fields;
    // storedTheme gives the ThemeFile as written to the file; installedTheme turns what was read
    // back into the clock's ThemeFile.
    QString (*storedTheme)(const QString& themeFile, const QString& programFolder);
    QString (*installedTheme)(const QString& stored, const QString& programFolder);
};

// The entry name here is what IsClock accepts outright, and the root name is what ShapeProblem
// accepts when no clocks are found.
const ClockFileKind<TAClockInfo> kAnalogFile{"aclocks", "aclock", kAnalogFields, StoredAnalogTheme,
                                             InstalledAnalogTheme};
const ClockFileKind<TDClockInfo> kDigitalFile{"dclocks", "dclock", kDigitalFields,
                                              StoredDigitalTheme, InstalledDigitalTheme};

// An element of the root is a clock when it is named as our files name them or holds at
// least one value a clock has. Anything else (a stray element, a deep nest of them)
// would read as a blank clock, and writing the list back would lose it.
template <class Entry>
bool IsClock(const ClockFileEntry& elements, const ClockFileKind<Entry>& kind,
             const QByteArray& elementName) {
    // The entry name must match exactly. Otherwise one element named like any field, such as tzd,
    // is enough.
    if (elementName == kind.entry)
        return true;
    return std::any_of(elements.begin(), elements.end(), [&](const ClockFileElement& element) {
        return std::any_of(kind.fields.begin(), kind.fields.end(),
                           [&](const ClockField<Entry>& field) {
                               return std::string_view(element.name.constData()) == field.name;
                           });
    });
}

// Why the file is no list of clocks of this kind; empty when it is one. A root of another
// name is accepted while it holds clocks: only what the elements hold is examined.
template <class Entry>
QString ShapeProblem(const ClockFileContents& file, const ClockFileKind<Entry>& kind,
                     std::size_t clocks, std::size_t notClocks) {
    // A single non-clock element marks the file, though the clocks in it still load.
    if (notClocks > 0) {
        return QStringLiteral("it is not a list of clocks: %1 element(s) in it hold no clock")
            .arg(notClocks);
    }
    // A root of another name only counts once no clocks were found. A file with no root gives no
    // shape problem.
    if (clocks == 0 && !file.rootName.isEmpty() && file.rootName != kind.root) {
        return QStringLiteral("it is not a list of clocks: its root element is <%1>, not <%2>")
            .arg(QString::fromUtf8(file.rootName), QLatin1String(kind.root));
    }
    return {};
}

template <class Entry>
ClockListContents<Entry> LoadList(const QString& path, const QString& programFolder,
                                  const ClockFileKind<Entry>& kind) {
    ClockFileContents file = ReadClockFile(path);
    ClockListContents<Entry> contents;
    contents.unread = file.unread;
    std::size_t notClocks = 0;
    QStringList outOfRange;
    for (std::size_t i = 0; i < file.entries.size(); ++i) {
        ClockFileEntry& elements = file.entries[i];
        // file.entries and file.entryNames share indices, as ReadClockFile fills them together.
        if (!IsClock(elements, kind, file.entryNames[i])) {
            ++notClocks;
            continue;
        }
        // Past the limit, clocks stay as the raw elements read: unparsed, with their ThemeFile
        // still in stored form. ListBytes can then write them back unchanged.
        if (contents.clocks.size() == kMaxOpenClocks) {
            contents.unopened.push_back(std::move(elements));
            continue;
        }
        Entry clock = EntryFrom<Entry>(elements, kind.fields);
        // The offset is multiplied by kHoursPerDay for the message, so it is held in days and
        // shown in hours.
        if (!TzdInRange(clock.tzd)) {
            outOfRange << QStringLiteral("\"%1\" (offset %2 hours)")
                              .arg(clock.cityname)
                              .arg(clock.tzd * kHoursPerDay);
            clock.tzd = 0; // like any other value that is no usable number
        }
        clock.ThemeFile = kind.installedTheme(clock.ThemeFile, programFolder);
        contents.clocks.push_back(std::move(clock));
    }
    QStringList problems;
    if (!file.error.isEmpty())
        problems << file.error;
    // The count includes unopened clocks, so a file over the limit is not taken for one without
    // clocks.
    if (const QString shape =
            ShapeProblem(file, kind, contents.clocks.size() + contents.unopened.size(), notClocks);
        !shape.isEmpty())
        problems << shape;
    if (!outOfRange.isEmpty()) {
        problems << QStringLiteral("offset out of range, read as 0 for %1")
                        .arg(outOfRange.join(QStringLiteral(", ")));
    }
    // Empty when nothing went wrong. Otherwise it holds the read error, the shape problem and the
    // offset problems, in that order, joined by semicolons.
    contents.error = problems.join(QStringLiteral("; "));
    return contents;
}

template <class Entry>
QByteArray ListBytes(const ClockFileKind<Entry>& kind, const QList<Entry*>& list,
                     const QString& programFolder, const UnopenedClocks& unopened) {
    std::vector<ClockFileEntry> entries;
    entries.reserve(std::size_t(list.size()) + unopened.size());
    for (const Entry* entry : list) {
        // Works on a copy, so the open clock keeps its installed ThemeFile while the stored form
        // is written.
        Entry stored = *entry;
        stored.ThemeFile = kind.storedTheme(entry->ThemeFile, programFolder);
        entries.push_back(ElementsOf<Entry>(stored, kind.fields));
    }
    // Unopened entries follow the open clocks, in the order they were read.
    entries.insert(entries.end(), unopened.begin(), unopened.end());
    return ClockFileBytes(kind.root, kind.entry, entries);
}

} // namespace

QString AClockFilePath(const QString& dataFolder) {
    // No separator is added, so dataFolder must end with one.
    return dataFolder + QStringLiteral("aclocks.dat");
}

QString DClockFilePath(const QString& dataFolder) {
    return dataFolder + QStringLiteral("dclocks.dat");
}

ClockListContents<TAClockInfo> LoadAClockList(const QString& path, const QString& programFolder) {
    // The analog and digital loaders differ only in the kind passed.
    return LoadList(path, programFolder, kAnalogFile);
}

ClockListContents<TDClockInfo> LoadDClockList(const QString& path, const QString& programFolder) {
    return LoadList(path, programFolder, kDigitalFile);
}

QByteArray AClockListBytes(const QList<TAClockInfo*>& list, const QString& programFolder,
                           const UnopenedClocks& unopened) {
    return ListBytes(kAnalogFile, list, programFolder, unopened);
}

QByteArray DClockListBytes(const QList<TDClockInfo*>& list, const QString& programFolder,
                           const UnopenedClocks& unopened) {
    return ListBytes(kDigitalFile, list, programFolder, unopened);
}

QString SaveAClockList(const QString& path, const QList<TAClockInfo*>& list,
                       const QString& programFolder, const UnopenedClocks& unopened) {
    // The whole file is built in memory and handed to WriteFileWhole at once; what it returns is
    // passed on.
    return WriteFileWhole(path, AClockListBytes(list, programFolder, unopened));
}

QString SaveDClockList(const QString& path, const QList<TDClockInfo*>& list,
                       const QString& programFolder, const UnopenedClocks& unopened) {
    return WriteFileWhole(path, DClockListBytes(list, programFolder, unopened));
}
