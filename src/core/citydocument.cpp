#include "citydocument.h"

#include "numbers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <sstream>

const std::array<const char*, CityDocument::kFieldCount> CityDocument::kFieldNames = {
    "name", "offset", "lon",     "lat",  "dst",    "weekno",
    "dow",  "month",  "weekno1", "dow1", "month1", "zone"};

namespace {

constexpr char kRootName[] = "citydata";

QString Text(const pugi::xml_node& node) {
    return QString::fromUtf8(node.text().get());
}

bool IsCity(const pugi::xml_node& node) {
    return node.type() == pugi::node_element;
}

TCityItem CityFromElement(const pugi::xml_node& element, LongitudeSign sign) {
    TCityItem city;
    // A later child of the same name overwrites an earlier one; others are ignored.
    for (const pugi::xml_node& child : element.children()) {
        const std::string_view tag = child.name();
        const QString text = Text(child);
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
    }
    if (sign == LongitudeSign::WestPositive)
        city.lon = -city.lon;
    return city;
}

void SetValues(pugi::xml_node city, const CityDocument::Values& values) {
    for (std::size_t i = 0; i < CityDocument::kFieldCount; ++i) {
        pugi::xml_node child = city.child(CityDocument::kFieldNames[i]);
        if (i == std::size_t(CityDocument::Field::Zone) && values[i].isEmpty()) {
            city.remove_child(child);
            continue;
        }
        if (!child)
            child = city.append_child(CityDocument::kFieldNames[i]);
        child.text().set(values[i].toUtf8().constData());
    }
}

bool IsEmptyElement(const pugi::xml_node& node) {
    return node.type() == pugi::node_element && !node.first_child() && !node.first_attribute();
}

// Depth first, so an element emptied by removing its children goes too.
void DropEmptyChildren(pugi::xml_node parent) {
    for (pugi::xml_node child = parent.first_child(); child;) {
        pugi::xml_node next = child.next_sibling();
        DropEmptyChildren(child);
        if (IsEmptyElement(child))
            parent.remove_child(child);
        child = next;
    }
}

} // namespace

CityDocument::LoadStatus CityDocument::Load(const QString& path) {
    doc_.reset();
    error_.clear();
    QFile file(path);
    if (!file.exists())
        return LoadStatus::Missing;
    if (!file.open(QIODevice::ReadOnly)) {
        error_ = QStringLiteral("%1: %2").arg(path, file.errorString());
        return LoadStatus::Failed;
    }
    const QByteArray bytes = file.readAll();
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

std::vector<TCityItem> CityDocument::Cities(LongitudeSign sign) const {
    std::vector<TCityItem> cities;
    for (const pugi::xml_node& node : doc_.document_element().children()) {
        if (IsCity(node))
            cities.push_back(CityFromElement(node, sign));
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
            values[i] = Text(node.child(kFieldNames[i]));
        rows.push_back(values);
    }
    return rows;
}

void CityDocument::Append(const Values& values) {
    SetValues(Root().append_child("city"), values);
}

pugi::xml_node CityDocument::FindFirst(const QString& name) {
    const QByteArray wanted = name.toUtf8();
    for (pugi::xml_node node : doc_.document_element().children()) {
        if (IsCity(node) && wanted == node.child("name").text().get())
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
    city.parent().remove_child(city);
    return true;
}

void CityDocument::DropEmptyElements() {
    if (pugi::xml_node root = doc_.document_element())
        DropEmptyChildren(root);
}

QString CityDocument::Save(const QString& path) const {
    std::ostringstream stream;
    doc_.save(stream, "  ", pugi::format_default, pugi::encoding_utf8);
    const std::string text = stream.str();

    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), file.errorString());
    file.write(text.data(), static_cast<qint64>(text.size()));
    if (!file.commit())
        return QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), file.errorString());
    return {};
}
