// The city file: the readers' view, and the manager's edits. Whatever the bytes, reading
// neither crashes nor hangs; what the manager saves reads back as what it held; deleting
// a city changes no other city's texts (cities with no text at all go with the emptied
// elements).
#include "citydata.h"
#include "citydocument.h"
#include "fuzzsupport.h"

#include <QDir>

#include <algorithm>

namespace {

// Deleting a city also drops the elements left empty; a city with no text at all is one
// of them, and nobody could tell it from another.
std::vector<CityDocument::Values> WithoutEmptyRows(std::vector<CityDocument::Values> rows) {
    std::erase_if(rows, [](const CityDocument::Values& row) {
        return std::all_of(row.begin(), row.end(),
                           [](const QString& text) { return text.isEmpty(); });
    });
    return rows;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString path = InputAsFile(data, size, "citydata.dat");
    LoadCityData(path);
    CityDocument document;
    if (document.Load(path) != CityDocument::LoadStatus::Loaded)
        return 0;
    std::vector<CityDocument::Values> texts = document.CityTexts();
    document.Cities(LongitudeSign::AsStored);

    const QString saved = path + QStringLiteral(".saved");
    Require(document.Save(saved).isEmpty(), "save");
    CityDocument reread;
    Require(reread.Load(saved) == CityDocument::LoadStatus::Loaded, "saved file loads");
    Require(reread.CityTexts() == texts, "saved texts read back the same");

    if (texts.empty())
        return 0;
    const QString victim = texts.front()[0];
    Require(reread.RemoveFirst(victim), "remove the first city");
    reread.DropEmptyElements();
    Require(reread.Save(saved).isEmpty(), "save after removal");
    CityDocument after;
    Require(after.Load(saved) == CityDocument::LoadStatus::Loaded, "edited file loads");
    texts.erase(texts.begin());
    Require(WithoutEmptyRows(after.CityTexts()) == WithoutEmptyRows(texts),
            "removal changes no other city");
    return 0;
}
