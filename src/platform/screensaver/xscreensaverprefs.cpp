#include "xscreensaverprefs.h"

#include "datafile.h"

#include <QList>
#include <QRegularExpression>
#include <QStringList>

namespace {

const QString kPrograms = QStringLiteral("programs");
const QString kMode = QStringLiteral("mode");
const QString kSelected = QStringLiteral("selected");
const QString kEntrySeparator = QStringLiteral("\\n");
const QString kIndent = QStringLiteral("\t\t\t\t");

// A line without the carriage return of a file written on Windows.
QString Bare(const QString& line) {
    return line.endsWith(u'\r') ? line.chopped(1) : line;
}

bool Continues(const QString& line) {
    return Bare(line).endsWith(u'\\');
}

bool IsComment(const QString& line) {
    const QString trimmed = line.trimmed();
    return trimmed.startsWith(u'#') || trimmed.startsWith(u'!');
}

// "name" for a line "  name :  value"; empty for comments and other text.
QString KeyOf(const QString& line) {
    if (IsComment(line))
        return {};
    const qsizetype colon = line.indexOf(u':');
    const QString key = colon < 0 ? QString() : line.left(colon).trimmed();
    static const QRegularExpression word(QStringLiteral("^[A-Za-z][A-Za-z0-9_.*-]*$"));
    return word.match(key).hasMatch() ? key : QString();
}

// The lines a value takes: its "name:" line and every line that goes on from it.
struct Span {
    qsizetype first = 0;
    qsizetype last = 0;
};

std::optional<Span> FindValue(const QStringList& lines, const QString& name) {
    for (qsizetype i = 0; i < lines.size(); ++i) {
        qsizetype last = i;
        while (Continues(lines[last]) && last + 1 < lines.size())
            ++last;
        if (KeyOf(lines[i]) == name)
            return Span{i, last};
        i = last; // the lines that go on are part of this value, never a name
    }
    return std::nullopt;
}

std::optional<QString> ValueOf(const QStringList& lines, const QString& name) {
    const std::optional<Span> span = FindValue(lines, name);
    if (!span || span->first != span->last)
        return std::nullopt;
    const QString line = Bare(lines[span->first]);
    return line.mid(line.indexOf(u':') + 1).trimmed();
}

// Adds lines at the end, keeping a final line break where the text had one.
void Append(QStringList& lines, const QStringList& added) {
    if (lines.isEmpty() || !lines.last().isEmpty())
        lines.append(QString());
    // A value that goes on at the very end would take in the lines added as its own:
    // an empty line ends it.
    if (lines.size() >= 2 && Continues(lines[lines.size() - 2]))
        lines.insert(lines.size() - 1, QString());
    for (const QString& line : added)
        lines.insert(lines.size() - 1, line);
}

QString LeadingSpace(const QString& text) {
    qsizetype n = 0;
    while (n < text.size() && text[n].isSpace())
        ++n;
    return text.left(n);
}

void SetValue(QStringList& lines, const QString& name, const QString& value) {
    const std::optional<Span> span = FindValue(lines, name);
    if (span && span->first == span->last) {
        // Only the value changes; the name and the space after it stay as they were.
        const QString line = Bare(lines[span->first]);
        const qsizetype colon = line.indexOf(u':');
        QString gap = LeadingSpace(line.mid(colon + 1));
        if (gap.isEmpty())
            gap = QStringLiteral("\t");
        lines[span->first] = line.left(colon + 1) + gap + value;
        return;
    }
    if (span)
        lines.remove(span->first, span->last - span->first + 1);
    const QString gap = name.size() < 7 ? QStringLiteral("\t\t") : QStringLiteral("\t");
    const QString line = name + u':' + gap + value;
    // Next to the list of display modes, where XScreenSaver writes it; else at the end.
    if (const std::optional<Span> programs = FindValue(lines, kPrograms))
        lines.insert(programs->first, line);
    else
        Append(lines, {line});
}

void RemoveValue(QStringList& lines, const QString& name) {
    if (const std::optional<Span> span = FindValue(lines, name))
        lines.remove(span->first, span->last - span->first + 1);
}

// One display mode of the list and the lines it was read from.
struct Entry {
    QString text;
    qsizetype first = 0;
    qsizetype last = 0;
};

// A line of the list without its name and without the backslash that goes on.
QString ListText(const QStringList& lines, const Span& list, qsizetype i) {
    QString text = Bare(lines[i]);
    if (i == list.first)
        text = text.mid(text.indexOf(u':') + 1);
    if (text.endsWith(u'\\') && !text.endsWith(kEntrySeparator))
        text.chop(1);
    return text;
}

QList<Entry> Entries(const QStringList& lines, const Span& list) {
    QList<Entry> entries;
    QString current;
    qsizetype start = -1;
    const auto flush = [&](qsizetype end) {
        if (!current.trimmed().isEmpty())
            entries.append({current.trimmed(), start, end});
        current.clear();
        start = -1;
    };
    for (qsizetype i = list.first; i <= list.last; ++i) {
        const QStringList parts = ListText(lines, list, i).split(kEntrySeparator);
        for (qsizetype k = 0; k < parts.size(); ++k) {
            if (start < 0 && !parts[k].trimmed().isEmpty())
                start = i;
            current += parts[k];
            if (k + 1 < parts.size())
                flush(i);
        }
    }
    flush(list.last);
    return entries;
}

qsizetype IndexOfProgram(const QList<Entry>& entries, const QString& program) {
    for (qsizetype i = 0; i < entries.size(); ++i)
        if (EntryProgram(entries[i].text) == program)
            return i;
    return -1;
}

// Whether the entry has its lines to itself (not the "programs:" line, no neighbour on
// them), so that they can be replaced or removed whole.
bool OwnsLines(const QList<Entry>& entries, qsizetype i, const Span& list) {
    const Entry& entry = entries[i];
    return entry.first > list.first && (i == 0 || entries[i - 1].last < entry.first) &&
           (i + 1 == entries.size() || entries[i + 1].first > entry.last);
}

QString EntryLine(const QString& entry, bool more) {
    return kIndent + entry + (more ? QStringLiteral("\t\\n\\") : QStringLiteral("\t\\n"));
}

// Puts `entry` last in the list; returns its index.
qsizetype AppendEntry(QStringList& lines, const Span& list, const QString& entry) {
    const qsizetype count = Entries(lines, list).size();
    const QString last = Bare(lines[list.last]);
    const bool previousEnded =
        list.last > list.first &&
        (ListText(lines, list, list.last - 1).trimmed().isEmpty() ||
         ListText(lines, list, list.last - 1).trimmed().endsWith(kEntrySeparator));
    if (previousEnded && last.trimmed().isEmpty()) {
        // XScreenSaver's own layout: every entry ends in "\n\" and a blank line ends the list.
        lines.insert(list.last, EntryLine(entry, true));
        return count;
    }
    // The last line goes on into the new one.
    QString goesOn = last;
    while (goesOn.endsWith(u' ') || goesOn.endsWith(u'\t'))
        goesOn.chop(1);
    const bool emptyList =
        list.last == list.first && ListText(lines, list, list.first).trimmed().isEmpty();
    // What the list holds so far, blank continuation lines and all: an entry without its
    // separator may stand on any line before the last.
    QString listText;
    for (qsizetype i = list.first; i <= list.last; ++i)
        listText += ListText(lines, list, i);
    const QString lastText = listText.trimmed();
    if (goesOn.endsWith(kEntrySeparator))
        goesOn += u'\\';
    else if (!goesOn.endsWith(u'\\'))
        goesOn += emptyList ? QStringLiteral("\t\\") : QStringLiteral(" \\n\\");
    else if (!lastText.isEmpty() && !lastText.endsWith(kEntrySeparator))
        goesOn.insert(goesOn.size() - 1, QStringLiteral(" \\n")); // the file ended in an entry
    lines[list.last] = goesOn;
    lines.insert(list.last + 1, EntryLine(entry, true));
    lines.insert(list.last + 2, QString());
    return count;
}

// Removes every entry of `program` that has its lines to itself (one written by hand on
// a line with others stays); returns the index the first one had, or -1.
qsizetype RemoveEntries(QStringList& lines, const QString& program) {
    qsizetype firstIndex = -1;
    for (;;) {
        const std::optional<Span> list = FindValue(lines, kPrograms);
        if (!list)
            return firstIndex;
        const QList<Entry> entries = Entries(lines, *list);
        qsizetype i = -1;
        for (qsizetype k = 0; k < entries.size() && i < 0; ++k)
            if (EntryProgram(entries[k].text) == program && OwnsLines(entries, k, *list))
                i = k;
        if (i < 0)
            return firstIndex;
        if (firstIndex < 0)
            firstIndex = i;
        const Entry& entry = entries[i];
        lines.remove(entry.first, entry.last - entry.first + 1);
        if (entry.last == list->last) {
            // The entry ended the list: the line before it must not go on into the next.
            QString& before = lines[entry.first - 1];
            before = Bare(before);
            if (before.endsWith(u'\\'))
                before.chop(1);
        }
    }
}

void RestoreSelection(QStringList& lines, const std::optional<QString>& before) {
    const QStringList old = before ? before->split(u'\n') : QStringList();
    const std::optional<QString> mode =
        before ? ValueOf(old, kMode) : std::optional<QString>(QStringLiteral("random"));
    const std::optional<QString> selected =
        before ? ValueOf(old, kSelected) : std::optional<QString>(QStringLiteral("-1"));
    if (mode)
        SetValue(lines, kMode, *mode);
    else
        RemoveValue(lines, kMode);
    if (selected)
        SetValue(lines, kSelected, *selected);
    else
        RemoveValue(lines, kSelected);
}

std::optional<int> SelectedValue(const QStringList& lines) {
    bool ok = false;
    const int selected = ValueOf(lines, kSelected).value_or(QString()).toInt(&ok);
    return ok ? std::optional<int>(selected) : std::nullopt;
}

// The selected entry when only one display mode runs.
std::optional<int> SelectedIndex(const QStringList& lines) {
    if (ValueOf(lines, kMode) != QStringLiteral("one"))
        return std::nullopt;
    return SelectedValue(lines);
}

qsizetype IndexOfProgram(const QStringList& lines, const QString& program) {
    const std::optional<Span> list = FindValue(lines, kPrograms);
    return list ? IndexOfProgram(Entries(lines, *list), program) : -1;
}

} // namespace

std::optional<QString> ReadPreferencesFile(const QString& path, QString& problem) {
    const DataFileRead read = ReadDataFile(path, kSmallFileLimit);
    if (read.status == DataFileRead::Status::Refused)
        problem = read.error;
    if (read.status != DataFileRead::Status::Read)
        return std::nullopt;
    return QString::fromUtf8(read.bytes);
}

QString DisplayModeEntry(const QString& name, const QString& programPath) {
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_./+,:@%=-]+$"));
    static const QRegularExpression unsafe(QStringLiteral("['\\\\\\r\\n\"]"));
    if (programPath.isEmpty() || unsafe.match(programPath).hasMatch() ||
        unsafe.match(name).hasMatch())
        return {};
    const QString command =
        plain.match(programPath).hasMatch() ? programPath : u'\'' + programPath + u'\'';
    return u'"' + name + QStringLiteral("\"\t") + command + QStringLiteral(" --root");
}

QString EntryProgram(const QString& entry) {
    QString rest = entry.trimmed();
    if (rest.startsWith(u'-'))
        rest = rest.mid(1).trimmed();
    static const QRegularExpression visual(QStringLiteral("^[A-Za-z][A-Za-z0-9_-]*:\\s*"));
    rest.remove(visual);
    if (rest.startsWith(u'"')) {
        const qsizetype close = rest.indexOf(u'"', 1);
        rest = close < 0 ? QString() : rest.mid(close + 1).trimmed();
    }
    QString command;
    if (rest.startsWith(u'\'')) {
        command = rest.mid(1, rest.indexOf(u'\'', 1) - 1);
    } else {
        static const QRegularExpression space(QStringLiteral("\\s"));
        command = rest.left(rest.indexOf(space));
    }
    return command.mid(command.lastIndexOf(u'/') + 1);
}

QString SelectDisplayMode(const QString& preferences, const QString& program,
                          const QString& entry) {
    QStringList lines = preferences.split(u'\n');
    qsizetype index = 0;
    if (const std::optional<Span> list = FindValue(lines, kPrograms)) {
        const QList<Entry> entries = Entries(lines, *list);
        const qsizetype ours = IndexOfProgram(entries, program);
        if (ours >= 0 && OwnsLines(entries, ours, *list)) {
            const Entry& old = entries[ours];
            const bool more = Bare(lines[old.last]).endsWith(u'\\');
            lines.remove(old.first, old.last - old.first + 1);
            lines.insert(old.first, EntryLine(entry, more));
            index = ours;
        } else {
            index = AppendEntry(lines, *list, entry);
        }
    } else {
        Append(lines, {kPrograms + QStringLiteral(":\t\\"), EntryLine(entry, true), QString()});
    }
    SetValue(lines, kMode, QStringLiteral("one"));
    SetValue(lines, kSelected, QString::number(index));
    return lines.join(u'\n');
}

QString DeselectDisplayMode(const QString& preferences, const QString& program,
                            const std::optional<QString>& before) {
    QStringList lines = preferences.split(u'\n');
    const qsizetype ours = IndexOfProgram(lines, program);
    if (ours < 0)
        return preferences;
    const bool wasSelected = SelectedIndex(lines) == ours;
    const std::optional<int> selected = SelectedValue(lines);
    const qsizetype removed = RemoveEntries(lines, program);
    if (wasSelected)
        RestoreSelection(lines, before);
    else if (selected && removed >= 0 && *selected > removed)
        SetValue(lines, kSelected, QString::number(*selected - 1)); // the entries after moved up

    const std::optional<Span> list = FindValue(lines, kPrograms);
    const bool listBefore = before && FindValue(before->split(u'\n'), kPrograms);
    if (list && !listBefore && Entries(lines, *list).isEmpty())
        lines.remove(list->first, list->last - list->first + 1);
    return lines.join(u'\n');
}

QStringList DisplayModes(const QString& preferences) {
    const QStringList lines = preferences.split(u'\n');
    QStringList modes;
    if (const std::optional<Span> list = FindValue(lines, kPrograms))
        for (const Entry& entry : Entries(lines, *list))
            modes << entry.text;
    return modes;
}

bool HasDisplayMode(const QString& preferences, const QString& program) {
    return IndexOfProgram(preferences.split(u'\n'), program) >= 0;
}

bool DisplayModeSelected(const QString& preferences, const QString& program) {
    const QStringList lines = preferences.split(u'\n');
    const qsizetype ours = IndexOfProgram(lines, program);
    return ours >= 0 && SelectedIndex(lines) == ours;
}
