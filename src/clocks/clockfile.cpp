/*
 * Reads and writes the generic XML shape of the clock files. ReadClockFile flattens each complete
 * entry under the root into name and text pairs, and ClockFileBytes writes such pairs back through
 * XmlListWriter.
 */
#include "clockfile.h"

#include "datafile.h"
#include "xmllist.h"
#include "xmllistwriter.h"

#include <QList>

#include <pugixml.hpp>

namespace {

ClockFileEntry EntryFrom(const pugi::xml_node& element) {
    ClockFileEntry entry;
    for (const pugi::xml_node& child : element.children()) {
        // Only element children count; text and comments between them are dropped.
        if (child.type() == pugi::node_element)
            entry.push_back({QByteArray(child.name()), XmlText(child)});
    }
    return entry;
}

} // namespace

ClockFileContents ReadClockFile(const QString& path) {
    ClockFileContents contents;
    const DataFileRead read = ReadDataFile(path);
    // A missing file is no error; it gives an empty list.
    if (read.status == DataFileRead::Status::Missing)
        return contents;
    if (read.status == DataFileRead::Status::Refused) {
        contents.error = read.error;
        contents.unread = true;
        return contents;
    }
    contents.error = ReadXmlList(
        read.bytes, pugi::parse_default, pugi::encoding_auto,
        [&contents](const XmlListEntry& entry) {
            // Incomplete entries are skipped. entryNames is filled along with entries, so both
            // share indices.
            if (!entry.complete)
                return;
            contents.entries.push_back(EntryFrom(entry.element));
            contents.entryNames.emplace_back(entry.element.name());
        },
        &contents.rootName);
    return contents;
}

QByteArray ClockFileBytes(const char* rootName, const char* entryName,
                          const std::vector<ClockFileEntry>& entries) {
    XmlListWriter writer(rootName);
    for (const ClockFileEntry& entry : entries) {
        writer.BeginEntry(entryName);
        for (const ClockFileElement& element : entry)
            writer.AddValue(element.name.constData(), element.text);
    }
    return writer.Bytes();
}
