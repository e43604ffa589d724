#pragma once

#include "citydata.h"

#include <QString>
#include <QStringList>

#include <pugixml.hpp>

#include <array>
#include <vector>

// The city file as an editable XML document. The root's name is not examined; each of
// its child elements is one city whose values are the texts of named child elements.
class CityDocument {
public:
    enum class Field {
        Name,
        Offset,
        Lon,
        Lat,
        Dst,
        WeekNo,
        Dow,
        Month,
        WeekNo1,
        Dow1,
        Month1,
        Zone,
        Latitude,
        Longitude
    };
    static constexpr std::size_t kFieldCount = 14;
    // Element names in the order the writer puts them. Lon and Lat hold whole degrees
    // for older readers; Latitude and Longitude the decimal position that newer readers
    // take instead (both east and north positive).
    static const std::array<const char*, kFieldCount> kFieldNames;
    // The value texts of one city, in field order, written as given. An empty zone,
    // latitude or longitude is left out of the element: older readers ignore those
    // elements, and a city without them is read as before.
    using Values = std::array<QString, kFieldCount>;

    enum class LoadStatus { Loaded, Missing, Failed };

    LoadStatus Load(const QString& path);
    // The reader's message after a failed Load, naming the file and the byte offset.
    QString Error() const { return error_; }
    // Starts a new document with no cities.
    void Clear();

    // Every city in document order; `sign` says whether the longitude is negated. The
    // position is the decimal one where its text is a number, else the whole degrees. A
    // city whose offset, latitude or longitude is out of range is left out and named,
    // with the value, in `skipped`.
    std::vector<TCityItem> Cities(LongitudeSign sign, QStringList* skipped = nullptr) const;
    // The raw texts of every city, in document order (missing children give "").
    std::vector<Values> CityTexts() const;

    void Append(const Values& values);
    // Changes the first city whose name text equals `name` exactly; false when none.
    bool UpdateFirst(const QString& name, const Values& values);
    // Removes the first city whose name text equals `name` exactly; false when none.
    bool RemoveFirst(const QString& name);
    // Removes elements below the root that hold nothing at all.
    void DropEmptyElements();

    // Replaces the file atomically (a temporary file renamed over it); creates its
    // folder. Returns an error text, empty on success.
    [[nodiscard]] QString Save(const QString& path) const;

private:
    pugi::xml_node Root();
    pugi::xml_node FindFirst(const QString& name);

    pugi::xml_document doc_;
    QString error_;
};
