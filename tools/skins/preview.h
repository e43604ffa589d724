// Contact sheets for checking the skins by eye. They are drawn from the files just written
// (the INI files and images), composed the way the clocks compose them, so a wrong pivot,
// name or text position shows up here.
#pragma once

#include <QString>

bool writePreviews(const QString& assetsFolder, const QString& previewFolder);
