#pragma once

#include "citydocument.h"

#include <QString>
#include <QStringList>

#include <array>
#include <vector>

// One city as typed into the City and Time Zone Manager.
struct CityEntry {
    QString name;
    QString offset; // hours, "+5.75"
    QString longitude;
    QString latitude;
    bool dst = false;
    // Start week, day, month, then end week, day, month: positions in the rule lists
    // counted from 1, 0 where nothing is chosen.
    std::array<int, 6> rule{};
    QString zone; // empty: the city's own offset and rule
};

// What the City and Time Zone Manager does to the city file, without its window: reads
// it, checks what the user typed, adds, changes and deletes cities, and writes it back
// atomically, never over a file that could not be read.
class CityListEditor {
public:
    enum class FileState { Loaded, Missing, Unreadable };

    explicit CityListEditor(QString path);

    // An unreadable file is left as it is and gives an empty list that cannot change.
    FileState Load();
    FileState State() const { return state_; }
    QString Path() const { return path_; }
    // The reader's message after Load found the file unreadable.
    QString LoadError() const { return loadError_; }
    bool CanChange() const { return state_ != FileState::Unreadable; }

    // Every city with the file's longitude sign, and the texts it was read from.
    std::vector<TCityItem> Cities() const;
    std::vector<CityDocument::Values> CityTexts() const;

    // A number the city file can hold: optional sign, digits, "." as decimal point.
    static bool IsValidNumber(const QString& text);
    // A latitude or longitude: a valid number of degrees no farther than `limit` from 0.
    static bool IsValidPosition(const QString& text, double limit);
    // The choices of the rule lists: "First" to "Sixth", "Monday" to "Sunday", the months.
    static const QStringList& Occurrences();
    static const QStringList& Weekdays();
    static const QStringList& Months();
    // "Second Sunday of March"; empty when a value is out of range.
    static QString RuleText(int weekno, int dayofweek, int month);
    // What the user must correct before the entry can be stored; empty when nothing.
    // `checkRule`: a daylight-saving rule must have every part chosen.
    static QString EntryProblem(const CityEntry& entry, bool checkRule);
    // The texts the file stores for the entry.
    static CityDocument::Values ValuesOf(const CityEntry& entry);
    // True when the values keep the city's zone but change its offset or rule: the
    // user's own rule then replaces the zone.
    static bool RuleChangedUnderZone(const CityDocument::Values& values, const TCityItem& city,
                                     const QString& storedOffset);
    // The city as the values describe it (the file's longitude sign).
    static void ApplyValues(const CityDocument::Values& values, TCityItem& city);

    void Add(const CityDocument::Values& values);
    // Changes or removes the first city named exactly `name`; false when there is none.
    bool Update(const QString& name, const CityDocument::Values& values);
    bool Remove(const QString& name);
    void DropEmptyElements() { document_.DropEmptyElements(); }

    // Whether closing writes the file: every close does, changed or not, except over a
    // file that could not be read, and a missing file stays missing until a city is added.
    bool NeedsSave() const;
    // Writes the file; an error text, empty on success. Once written, NeedsSave is false.
    [[nodiscard]] QString Save();
    // Closing without writing: nothing more will be saved.
    void Discard() { saved_ = true; }

private:
    QString path_;
    CityDocument document_;
    FileState state_ = FileState::Missing;
    QString loadError_;
    bool changed_ = false;
    bool saved_ = false;
};
