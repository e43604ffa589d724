#pragma once

#include "clockfile.h"
#include "clockvalues.h"

#include <span>
#include <string_view>
#include <variant>

// A clock file's elements as a table of names and entry fields, so reading and writing
// cannot disagree on a name or a value form.
template <class Entry> struct ClockField {
    using Member = std::variant<QString Entry::*, int Entry::*, bool Entry::*, double Entry::*,
                                quint8 Entry::*>;
    const char* name;
    Member member;
};

namespace clockfields_detail {
inline QString Format(const QString& value) {
    return value;
}
inline QString Format(int value) {
    return QString::number(value);
}
inline QString Format(bool value) {
    return FormatFlag(value);
}
inline QString Format(double value) {
    return FormatTzd(value);
}
inline QString Format(quint8 value) {
    return QString::number(value);
}

inline void Parse(const QString& text, QString& value) {
    value = text;
}
inline void Parse(const QString& text, int& value) {
    value = ParseInteger(text);
}
inline void Parse(const QString& text, bool& value) {
    value = ParseFlag(text);
}
inline void Parse(const QString& text, double& value) {
    value = ParseTzd(text);
}
inline void Parse(const QString& text, quint8& value) {
    value = ParseLowByte(text);
}
} // namespace clockfields_detail

// The entry's elements in table order.
template <class Entry>
ClockFileEntry ElementsOf(const Entry& entry, std::span<const ClockField<Entry>> fields) {
    ClockFileEntry elements;
    for (const ClockField<Entry>& field : fields) {
        const QString text =
            std::visit([&entry](auto member) { return clockfields_detail::Format(entry.*member); },
                       field.member);
        elements.push_back({QByteArray(field.name), text});
    }
    return elements;
}

// An entry from elements in any order: names compared exactly, unknown ones ignored, a
// later element overwriting an earlier one; missing fields keep their zero values.
template <class Entry>
Entry EntryFrom(const ClockFileEntry& elements, std::span<const ClockField<Entry>> fields) {
    Entry entry;
    for (const ClockFileElement& element : elements) {
        for (const ClockField<Entry>& field : fields) {
            if (std::string_view(element.name.constData()) != field.name)
                continue;
            std::visit([&](auto member) { clockfields_detail::Parse(element.text, entry.*member); },
                       field.member);
        }
    }
    return entry;
}
