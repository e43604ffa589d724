#include "citydocument.h"

#include "datafile.h"
#include "numbers.h"
#include "wholefile.h"
#include "xmllist.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <sstream>
#include <string_view>

const std::array<const char*, CityDocument::kFieldCount> CityDocument::kFieldNames = {
    "name",  "offset",  "lon",  "lat",    "dst",  "weekno",   "dow",
    "month", "weekno1", "dow1", "month1", "zone", "latitude", "longitude"};

namespace {

constexpr char kRootName[] = "citydata";

// The child that counts when a city has two of one name: the last, as the city readers
// take it, so what the manager shows and changes is what the map uses.
pugi::xml_node LastChild(const pugi::xml_node& city, const char* name) {
    pugi::xml_node last = city.last_child();
    if (last && std::string_view(last.name()) != name)
        last = last.previous_sibling(name);
    return last;
}

bool IsCity(const pugi::xml_node& node) {
    return node.type() == pugi::node_element;
}

TCityItem CityFromElement(const pugi::xml_node& element, LongitudeSign sign) {
    TCityItem city;
    // A decimal that is no number (damaged, or "nan") leaves the whole degrees, which
    // every writer puts beside it, rather than losing the city.
    std::optional<double> latitude;
    std::optional<double> longitude;
    // A later child of the same name overwrites an earlier one; others are ignored.
    for (const pugi::xml_node& child : element.children()) {
        const std::string_view tag = child.name();
        const QString text = XmlText(child);
        if (tag == "name")
            city.name = text;
        else if (tag == "offset")
            city.tzd = ParseDecimal(text) / kHoursPerDay;
        else if (tag == "lon")
            city.lon = ParseRoundedWholeNumber(text);
        else if (tag == "lat")
            city.lat = ParseRoundedWholeNumber(text);
        else if (tag == "dst")
            city.dst = ParseWholeNumber(text);
        else if (tag == "weekno")
            city.weekno = ParseWholeNumber(text);
        else if (tag == "dow")
            city.dayofweek = ParseWholeNumber(text);
        else if (tag == "month")
            city.month = ParseWholeNumber(text);
        else if (tag == "weekno1")
            city.weekno1 = ParseWholeNumber(text);
        else if (tag == "dow1")
            city.dayofweek1 = ParseWholeNumber(text);
        else if (tag == "month1")
            city.month1 = ParseWholeNumber(text);
        else if (tag == "zone")
            city.zone = text.trimmed();
        else if (tag == "latitude")
            latitude = ParseDecimalIfNumber(text);
        else if (tag == "longitude")
            longitude = ParseDecimalIfNumber(text);
    }
    city.lat = latitude.value_or(city.lat);
    city.lon = longitude.value_or(city.lon);
    if (sign == LongitudeSign::WestPositive)
        city.lon = -city.lon;
    return city;
}

// Standard offsets in use run from -12 to +14 hours, and no place lies beyond the
// poles or the date line; a value past these is no city and would take the time and
// map arithmetic out of its range.
constexpr double kMaxOffsetHours = 14.0;

QString OutOfRange(const TCityItem& city) {
    const double hours = city.tzd * kHoursPerDay;
    if (!(std::fabs(hours) <= kMaxOffsetHours))
        return QStringLiteral("offset %1 hours").arg(hours);
    if (std::fabs(city.lat) > 90)
        return QStringLiteral("latitude %1").arg(city.lat);
    if (std::fabs(city.lon) > 180)
        return QStringLiteral("longitude %1").arg(city.lon);
    return {};
}

// The element's text (as XmlText reads it) becomes `text`: a piece left right after the
// first would be read as part of it.
void SetText(pugi::xml_node element, const QString& text) {
    element.text().set(text.toUtf8().constData()); // the first piece, made if there is none
    const pugi::xml_node first = FirstXmlText(element);
    while (IsXmlText(first.next_sibling()))
        element.remove_child(first.next_sibling());
}

// Fields added after the first file format: an empty one is no element at all.
bool IsOptional(std::size_t field) {
    using Field = CityDocument::Field;
    return field == std::size_t(Field::Zone) || field == std::size_t(Field::Latitude) ||
           field == std::size_t(Field::Longitude);
}

void SetValues(pugi::xml_node city, const CityDocument::Values& values) {
    for (std::size_t i = 0; i < CityDocument::kFieldCount; ++i) {
        pugi::xml_node child = LastChild(city, CityDocument::kFieldNames[i]);
        if (IsOptional(i) && values[i].isEmpty()) {
            city.remove_child(child);
            continue;
        }
        if (!child)
            child = city.append_child(CityDocument::kFieldNames[i]);
        SetText(child, values[i]);
    }
}

bool IsEmptyElement(const pugi::xml_node& node) {
    return node.type() == pugi::node_element && !node.first_child() && !node.first_attribute();
}

// An empty element between two texts keeps them apart: without it they would be
// written side by side and read back as one text.
bool Separates(const pugi::xml_node& node) {
    return IsXmlText(node.previous_sibling()) && IsXmlText(node.next_sibling());
}

// A city's field that is the last of two of one name is the one readers take: without it
// the earlier one's value would come forward.
bool Overrides(const pugi::xml_node& node, const pugi::xml_node& root) {
    return node.parent().parent() == root && !node.next_sibling(node.name()) &&
           node.previous_sibling(node.name());
}

// Children before parents, so an element emptied by removing its children goes too.
// A loop, not recursion: a file may nest elements a million deep.
void DropEmptyChildren(pugi::xml_node root) {
    pugi::xml_node node = root.first_child();
    while (node) {
        while (node.first_child())
            node = node.first_child();
        // Every child of `node` has been judged: judge it, then its next sibling's
        // subtree, or its parent once the last sibling is done.
        for (;;) {
            const pugi::xml_node next = node.next_sibling();
            pugi::xml_node parent = node.parent();
            if (IsEmptyElement(node) && !Separates(node) && !Overrides(node, root))
                parent.remove_child(node);
            if (next) {
                node = next;
                break;
            }
            if (parent == root) {
                node = pugi::xml_node();
                break;
            }
            node = parent;
        }
    }
}

// Removes `node` with everything below it, leaves first: the XML library frees a subtree
// by recursion, which a million nested elements would take past the end of the stack.
void RemoveNode(pugi::xml_node node) {
    pugi::xml_node current = node;
    for (;;) {
        while (const pugi::xml_node child = current.first_child())
            current = child;
        if (current == node)
            break;
        pugi::xml_node parent = current.parent();
        parent.remove_child(current);
        current = parent;
    }
    node.parent().remove_child(node);
}

// Deeper than any city file this program writes (root, city, value).
constexpr int kIndentedDepth = 16;

int Depth(const pugi::xml_node& root) {
    int depth = 1;
    int deepest = 0;
    pugi::xml_node node = root.first_child();
    while (node) {
        deepest = std::max(deepest, depth);
        if (node.first_child()) {
            node = node.first_child();
            ++depth;
            continue;
        }
        while (!node.next_sibling()) {
            node = node.parent();
            if (--depth == 0)
                return deepest;
        }
        node = node.next_sibling();
    }
    return deepest;
}

} // namespace

CityDocument::LoadStatus CityDocument::Load(const QString& path) {
    doc_.reset();
    error_.clear();
    const DataFileRead read = ReadDataFile(path);
    if (read.status == DataFileRead::Status::Missing)
        return LoadStatus::Missing;
    if (read.status == DataFileRead::Status::Refused) {
        error_ = read.error;
        return LoadStatus::Failed;
    }
    const QByteArray& bytes = read.bytes;
    const pugi::xml_parse_result result =
        doc_.load_buffer(bytes.constData(), static_cast<std::size_t>(bytes.size()),
                         pugi::parse_default | pugi::parse_declaration, pugi::encoding_utf8);
    if (!result) {
        error_ = QStringLiteral("%1: %2 (at byte %3)")
                     .arg(QDir::toNativeSeparators(path), QString::fromUtf8(result.description()))
                     .arg(result.offset);
        doc_.reset();
        return LoadStatus::Failed;
    }
    return LoadStatus::Loaded;
}

void CityDocument::Clear() {
    doc_.reset();
    error_.clear();
}

pugi::xml_node CityDocument::Root() {
    pugi::xml_node root = doc_.document_element();
    if (root)
        return root;
    pugi::xml_node declaration = doc_.prepend_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "UTF-8";
    return doc_.append_child(kRootName);
}

std::vector<TCityItem> CityDocument::Cities(LongitudeSign sign, QStringList* skipped) const {
    std::vector<TCityItem> cities;
    for (const pugi::xml_node& node : doc_.document_element().children()) {
        if (!IsCity(node))
            continue;
        TCityItem city = CityFromElement(node, sign);
        if (const QString problem = OutOfRange(city); problem.isEmpty())
            cities.push_back(std::move(city));
        else if (skipped)
            skipped->append(QStringLiteral("%1 (%2)").arg(city.name, problem));
    }
    return cities;
}

std::vector<CityDocument::Values> CityDocument::CityTexts() const {
    std::vector<Values> rows;
    for (const pugi::xml_node& node : doc_.document_element().children()) {
        if (!IsCity(node))
            continue;
        Values values;
        for (std::size_t i = 0; i < kFieldCount; ++i)
            values[i] = XmlText(LastChild(node, kFieldNames[i]));
        rows.push_back(values);
    }
    return rows;
}

void CityDocument::Append(const Values& values) {
    SetValues(Root().append_child("city"), values);
}

pugi::xml_node CityDocument::FindFirst(const QString& name) {
    // Compared as the list shows it: a name with bytes that are not UTF-8 is shown (and
    // asked for) with replacement characters, which never equal its raw bytes.
    for (pugi::xml_node node : doc_.document_element().children()) {
        if (IsCity(node) && name == XmlText(LastChild(node, "name")))
            return node;
    }
    return {};
}

bool CityDocument::UpdateFirst(const QString& name, const Values& values) {
    pugi::xml_node city = FindFirst(name);
    if (!city)
        return false;
    SetValues(city, values);
    return true;
}

bool CityDocument::RemoveFirst(const QString& name) {
    pugi::xml_node city = FindFirst(name);
    if (!city)
        return false;
    RemoveNode(city);
    return true;
}

void CityDocument::DropEmptyElements() {
    if (pugi::xml_node root = doc_.document_element())
        DropEmptyChildren(root);
}

QString CityDocument::Save(const QString& path) const {
    // Indentation grows with the depth: a deeply nested file is written without it, so
    // its size stays that of what was read.
    const bool deep = Depth(doc_) > kIndentedDepth;
    std::ostringstream stream;
    doc_.save(stream, "  ", deep ? pugi::format_raw : pugi::format_default, pugi::encoding_utf8);
    const std::string text = stream.str();

    return WriteFileWhole(path, QByteArray::fromStdString(text));
}
