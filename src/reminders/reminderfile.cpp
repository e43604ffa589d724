/*
 * Converts between the reminder list and its XML file. LoadReminders gets the bytes from
 * ReadDataFile and passes each child of the root through ReadXmlList to ReadReminder. ReadReminder
 * counts bad and undated entries in the shared ReminderLoadResult. RemindersFileText writes the
 * same element names in the order ReadReminder expects, date first. KeepCopyOfReminderFile keeps a
 * stamped copy before a file that was not fully read is replaced.
 */
#include "reminderfile.h"

#include "clock.h"
#include "datafile.h"
#include "dateformat.h"
#include "numbers.h"
#include "remindertext.h"
#include "wholefile.h"
#include "xmllist.h"
#include "xmllistwriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <pugixml.hpp>

#include <cstring>

namespace {

// Reads one reminder element. A date that cannot be read leaves a zero date and skips
// the rest of the element, so such an entry shows in the editor and never fires.
std::optional<TRemInfo> ReadReminder(const pugi::xml_node& element, ReminderLoadResult& result) {
    std::optional<TRemInfo> reminder;
    for (const pugi::xml_node& child : element.children()) {
        if (child.type() != pugi::node_element)
            continue;
        const char* name = child.name();
        if (std::strcmp(name, "remdate") == 0) {
            // Each remdate starts the reminder afresh, so fields read before a later remdate in
            // the same element go back to their defaults.
            reminder = TRemInfo{};
            const auto date = ParseRemDate(XmlText(child));
            if (!date) {
                ++result.badDates;
                // Returned at once, so remshow and the other later children are never read and
                // iShown stays 0.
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
            // Any number other than kReminderFired counts as pending (see IsFired).
            reminder->iShown = ParseWholeNumber(XmlText(child));
        }
    }
    if (!reminder)
        ++result.undated;
    return reminder;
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
    XmlListWriter writer("reminders");
    for (const TRemInfo& reminder : reminders) {
        writer.BeginEntry("reminder");
        writer.AddValue("remdate", FormatRemDate(reminder.RemDate));
        writer.AddValue("remtime", reminder.RemTime);
        writer.AddValue("remcity", reminder.RemCity);
        writer.AddValue("remmsg", reminder.RemMsg);
        writer.AddValue("remplay", reminder.PlaySound);
        // Written as a number, so values other than 1 are saved unchanged.
        writer.AddValue("remshow", QString::number(reminder.iShown));
    }
    return writer.Bytes();
}

QString SaveReminders(const QString& path, const TRemList& reminders) {
    return WriteFileWhole(path, RemindersFileText(reminders));
}

QString KeepCopyOfReminderFile(const QString& path) {
    const QString stamp = FormatDateTime(QStringLiteral("yyyymmdd-hhnnss"), Now());
    const QString base = QStringLiteral("%1.unread-%2").arg(path, stamp);
    // Tries the base name, then base-2 up to base-99, skipping names that exist so no earlier copy
    // is overwritten; when all 99 are taken the result is empty.
    for (int n = 1; n < 100; ++n) {
        const QString copy = n == 1 ? base : QStringLiteral("%1-%2").arg(base).arg(n);
        if (QFile::exists(copy))
            continue;
        // A failed copy gives an empty result at once; the next name is not tried.
        return QFile::copy(path, copy) ? copy : QString();
    }
    return {};
}
