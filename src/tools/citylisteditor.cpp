/*
 * Sits between the City and Time Zone Manager's window and CityDocument. Load sets the file state
 * that NeedsSave later consults. The static checks and ValuesOf turn what the user typed into the
 * file's texts, and ApplyValues turns those texts back into a TCityItem. Add, Update and Remove
 * mark the list as changed, which decides whether a missing file gets written. Save writes through
 * CityDocument.
 */
#include "citylisteditor.h"

#include "datetime.h"
#include "numbers.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <cmath>
#include <utility>

namespace {

// RuleText indexes these lists from 1, so a rule part of 1 is the first entry.
const QStringList kOccurrences{"First", "Second", "Third", "Fourth", "Fifth", "Sixth"};
const QStringList kWeekdays{"Monday", "Tuesday",  "Wednesday", "Thursday",
                            "Friday", "Saturday", "Sunday"};
const QStringList kMonths{"January", "February", "March",     "April",   "May",      "June",
                          "July",    "August",   "September", "October", "November", "December"};

// Latitude and longitude are checked against these limits in absolute value, so -180 and 90 pass
// while 180.5 does not.
constexpr double kMaxLatitude = 90;
constexpr double kMaxLongitude = 180;
// Where the seven daylight-saving values start among a city's values: dst, then the rule.
constexpr std::size_t kDstField = static_cast<std::size_t>(CityDocument::Field::Dst);

// The messages belong to the manager's window, where they are shown and translated.
QString Tr(const char* text) {
    return QCoreApplication::translate("TfrmCityListMan", text);
}

QString Value(const CityDocument::Values& values, CityDocument::Field field) {
    // Values is indexed by the numeric position of each Field in the enum.
    return values[static_cast<std::size_t>(field)];
}

// The whole degrees written beside the decimals for older readers, rounded as they
// round.
QString WholeDegreesText(const QString& decimal) {
    // Round half to even: "2.5" gives 2 and "3.5" gives 4.
    return QString::number(RoundHalfEven(ParseDecimal(decimal)));
}

} // namespace

CityListEditor::CityListEditor(QString path) : path_(std::move(path)) {}

CityListEditor::FileState CityListEditor::Load() {
    // A file that fails to load leaves its reader's message in loadError_ and an empty document,
    // so nothing from a partial read is kept or written back.
    switch (document_.Load(path_)) {
    case CityDocument::LoadStatus::Loaded:
        state_ = FileState::Loaded;
        break;
    case CityDocument::LoadStatus::Missing:
        // A new list: written only once the user adds a city, so an untouched missing
        // file can still be replaced by the installed copy at the next start.
        state_ = FileState::Missing;
        document_.Clear();
        break;
    case CityDocument::LoadStatus::Failed:
        state_ = FileState::Unreadable;
        loadError_ = document_.Error();
        document_.Clear();
        break;
    }
    return state_;
}

std::vector<TCityItem> CityListEditor::Cities() const {
    return document_.Cities(LongitudeSign::AsStored);
}

std::vector<CityDocument::Values> CityListEditor::CityTexts() const {
    return document_.CityTexts();
}

bool CityListEditor::IsValidNumber(const QString& text) {
    // No exponent: what fits into eight characters then always reads back as typed.
    static const QRegularExpression number(QStringLiteral("^[+-]?([0-9]+\\.?[0-9]*|\\.[0-9]+)$"));
    return number.match(text.trimmed()).hasMatch();
}

bool CityListEditor::IsValidPosition(const QString& text, double limit) {
    return IsValidNumber(text) && std::fabs(ParseDecimal(text)) <= limit;
}

const QStringList& CityListEditor::Occurrences() {
    return kOccurrences;
}

const QStringList& CityListEditor::Weekdays() {
    return kWeekdays;
}

const QStringList& CityListEditor::Months() {
    return kMonths;
}

// For example, (2, 7, 3) gives "Second Sunday of March", since the weekday list starts with
// Monday.
QString CityListEditor::RuleText(int weekno, int dayofweek, int month) {
    if (weekno < 1 || weekno > kOccurrences.size() || dayofweek < 1 ||
        dayofweek > kWeekdays.size() || month < 1 || month > kMonths.size())
        return {};
    return kOccurrences[weekno - 1] + u' ' + kWeekdays[dayofweek - 1] + QStringLiteral(" of ") +
           kMonths[month - 1];
}

// Checks run in a fixed order and only the first problem is returned. The offset only has to be a
// number, with no range check.
QString CityListEditor::EntryProblem(const CityEntry& entry, bool checkRule) {
    if (entry.name.trimmed().isEmpty())
        return Tr("Please enter city name!");
    if (!IsValidNumber(entry.offset))
        return Tr("Please enter correct UTC offset!");
    if (!IsValidPosition(entry.longitude, kMaxLongitude))
        return Tr("Please enter correct Longitude!");
    if (!IsValidPosition(entry.latitude, kMaxLatitude))
        return Tr("Please enter correct Latitude!");
    if (checkRule && entry.dst) {
        // Any of the six parts still at 0 means nothing was chosen in that list.
        for (const int position : entry.rule) {
            if (position < 1)
                return Tr("Please enter correct values for DST start and end time!");
        }
    }
    return {};
}

CityDocument::Values CityListEditor::ValuesOf(const CityEntry& entry) {
    // Without daylight saving all six rule values are written as "0", whatever the lists still
    // hold.
    const auto rule = [&entry](std::size_t i) {
        return entry.dst ? QString::number(entry.rule[i]) : QStringLiteral("0");
    };
    const QString longitude = entry.longitude.trimmed();
    const QString latitude = entry.latitude.trimmed();
    // Longitude then latitude as whole degrees, the dst flag and six rule values, the zone, then
    // latitude and longitude with their decimals as typed.
    return {entry.name.trimmed(),
            entry.offset.trimmed(),
            WholeDegreesText(longitude),
            WholeDegreesText(latitude),
            entry.dst ? QStringLiteral("1") : QStringLiteral("0"),
            rule(0),
            rule(1),
            rule(2),
            rule(3),
            rule(4),
            rule(5),
            entry.zone,
            latitude,
            longitude};
}

bool CityListEditor::RuleChangedUnderZone(const CityDocument::Values& values, const TCityItem& city,
                                          const QString& storedOffset) {
    const QString zone = Value(values, CityDocument::Field::Zone);
    // An empty zone or a different zone means the entry no longer follows the city's zone, so
    // there is nothing to compare.
    if (zone.isEmpty() || zone != city.zone)
        return false;
    const int stored[] = {city.dst,     city.weekno,     city.dayofweek, city.month,
                          city.weekno1, city.dayofweek1, city.month1};
    bool changed = Value(values, CityDocument::Field::Offset) != storedOffset;
    // The seven values from kDstField are the dst flag and the six rule parts. A city without
    // daylight saving is compared against zeros, matching what ValuesOf writes.
    for (std::size_t i = 0; i < std::size(stored); ++i)
        changed |= ParseWholeNumber(values[kDstField + i]) != (city.dst != 0 ? stored[i] : 0);
    return changed;
}

void CityListEditor::ApplyValues(const CityDocument::Values& values, TCityItem& city) {
    city.name = Value(values, CityDocument::Field::Name);
    city.tzd = ParseDecimal(Value(values, CityDocument::Field::Offset)) / kHoursPerDay;
    city.lon = ParseDecimal(Value(values, CityDocument::Field::Longitude));
    city.lat = ParseDecimal(Value(values, CityDocument::Field::Latitude));
    int* const rule[] = {&city.dst,     &city.weekno,     &city.dayofweek, &city.month,
                         &city.weekno1, &city.dayofweek1, &city.month1};
    // Fills dst and the six rule parts from the seven values at kDstField, in the same order
    // RuleChangedUnderZone reads them.
    for (std::size_t i = 0; i < std::size(rule); ++i)
        *rule[i] = ParseWholeNumber(values[kDstField + i]);
    city.zone = Value(values, CityDocument::Field::Zone);
}

void CityListEditor::Add(const CityDocument::Values& values) {
    document_.Append(values);
    // Any addition marks the list changed, which is what lets a missing file be written.
    changed_ = true;
}

bool CityListEditor::Update(const QString& name, const CityDocument::Values& values) {
    const bool updated = document_.UpdateFirst(name, values);
    // A name that is not found leaves changed_ as it was.
    changed_ |= updated;
    return updated;
}

bool CityListEditor::Remove(const QString& name) {
    const bool removed = document_.RemoveFirst(name);
    changed_ |= removed;
    return removed;
}

bool CityListEditor::NeedsSave() const {
    // After a successful Save this gives false. It also gives false for an unreadable file, and
    // for a missing file no city was added to. A loaded file with no changes still gives true.
    return !saved_ && state_ != FileState::Unreadable &&
           !(state_ == FileState::Missing && !changed_);
}

QString CityListEditor::Save() {
    const QString error = document_.Save(path_);
    // A failed write leaves saved_ false, so NeedsSave stays true and the save can be tried again.
    if (error.isEmpty())
        saved_ = true;
    return error;
}
