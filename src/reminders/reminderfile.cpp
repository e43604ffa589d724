#include "reminderfile.h"

#include "clock.h"
#include "datafile.h"
#include "dateformat.h"
#include "numbers.h"
#include "remindertext.h"
#include "wholefile.h"
#include "xmllist.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <pugixml.hpp>

#include <cstring>

namespace {

const QByteArray kLineEnd = QByteArrayLiteral("\r\n");

// Reads one reminder element. A date that cannot be read leaves a zero date and skips
// the rest of the element, so such an entry shows in the editor and never fires.
std::optional<TRemInfo> ReadReminder(const pugi::xml_node& element, ReminderLoadResult& result) {
    std::optional<TRemInfo> reminder;
    for (const pugi::xml_node& child : element.children()) {
        if (child.type() != pugi::node_element)
            continue;
        const char* name = child.name();
        if (std::strcmp(name, "remdate") == 0) {
            reminder = TRemInfo{};
            const auto date = ParseRemDate(XmlText(child));
            if (!date) {
                ++result.badDates;
                return reminder;
            }
            reminder->RemDate = *date;
        } else if (!reminder) {
            continue; // the writer always puts the date first
        } else if (std::strcmp(name, "remtime") == 0) {
            reminder->RemTime = XmlText(child);
        } else if (std::strcmp(name, "remcity") == 0) {
            reminder->RemCity = XmlText(child);
        } else if (std::strcmp(name, "remmsg") == 0) {
            reminder->RemMsg = XmlText(child);
        } else if (std::strcmp(name, "remplay") == 0) {
            reminder->PlaySound = XmlText(child);
        } else if (std::strcmp(name, "remshow") == 0) {
            reminder->iShown = ParseWholeNumber(XmlText(child));
        }
    }
    if (!reminder)
        ++result.undated;
    return reminder;
}

// Character data: "&", "<" and ">" as entities; every line break as CR LF like the
// lines around it. Control characters that XML 1.0 cannot carry are left out, so the
// file always stays readable.
QByteArray Escaped(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        switch (c.unicode()) {
        case u'&':
            out += QStringLiteral("&amp;");
            break;
        case u'<':
            out += QStringLiteral("&lt;");
            break;
        case u'>':
            out += QStringLiteral("&gt;");
            break;
        case u'\r':
            if (i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
            out += QStringLiteral("\r\n");
            break;
        case u'\n':
            out += QStringLiteral("\r\n");
            break;
        default:
            if (c.unicode() >= 0x20 || c == u'\t')
                out += c;
        }
    }
    return out.toUtf8();
}

void AppendLine(QByteArray& out, const QByteArray& line) {
    out += line;
    out += kLineEnd;
}

void AppendElement(QByteArray& out, const char* name, const QString& text) {
    AppendLine(out, QByteArray("<") + name + '>' + Escaped(text) + "</" + name + '>');
}

} // namespace

ReminderLoadResult LoadReminders(const QString& path) {
    ReminderLoadResult result;
    const DataFileRead read = ReadDataFile(path);
    if (read.status == DataFileRead::Status::Missing)
        return result;
    if (read.status == DataFileRead::Status::Refused) {
        result.readError = read.error;
        result.unread = true;
        return result;
    }
    const QString fault =
        ReadXmlList(read.bytes, pugi::parse_default | pugi::parse_ws_pcdata_single,
                    pugi::encoding_auto, [&result](const XmlListEntry& entry) {
                        if (auto reminder = ReadReminder(entry.element, result))
                            result.reminders.append(*reminder);
                    });
    if (!fault.isEmpty())
        result.readError = QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), fault);
    return result;
}

QByteArray RemindersFileText(const TRemList& reminders) {
    QByteArray out = QByteArrayLiteral("\xEF\xBB\xBF");
    AppendLine(out, R"(<?xml version="1.0" encoding="UTF-8" ?>)");
    AppendLine(out, "<reminders>");
    for (const TRemInfo& reminder : reminders) {
        AppendLine(out, "<reminder>");
        AppendElement(out, "remdate", FormatRemDate(reminder.RemDate));
        AppendElement(out, "remtime", reminder.RemTime);
        AppendElement(out, "remcity", reminder.RemCity);
        AppendElement(out, "remmsg", reminder.RemMsg);
        AppendElement(out, "remplay", reminder.PlaySound);
        AppendElement(out, "remshow", QString::number(reminder.iShown));
        AppendLine(out, "</reminder>");
    }
    AppendLine(out, "</reminders>");
    return out;
}

QString SaveReminders(const QString& path, const TRemList& reminders) {
    return WriteFileWhole(path, RemindersFileText(reminders));
}

QString KeepCopyOfReminderFile(const QString& path) {
    const QString stamp = FormatDateTime(QStringLiteral("yyyymmdd-hhnnss"), Now());
    const QString base = QStringLiteral("%1.unread-%2").arg(path, stamp);
    for (int n = 1; n < 100; ++n) {
        const QString copy = n == 1 ? base : QStringLiteral("%1-%2").arg(base).arg(n);
        if (QFile::exists(copy))
            continue;
        return QFile::copy(path, copy) ? copy : QString();
    }
    return {};
}
