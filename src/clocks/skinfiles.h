#pragma once

#include <QString>

// File names of the skin folders. Saved clock files may come from another system, so
// both "/" and "\" separate folders here.

// The part after the last separator.
QString FileNameOf(const QString& path);
// The part up to and including the last separator ("" without one).
QString FolderOf(const QString& path);
// The file name with every occurrence of its extension removed, case-sensitively:
// "Blue Steel 1.png" gives "Blue Steel 1". The skin files name their sections so.
QString ThemeNameFromFile(const QString& themeFile);

// A skin file named in a clock file: the file itself when it exists, else the file of
// the same name in `skinFolder` (the installation moved since the clock was saved),
// else the path as given.
QString ExistingSkinFile(const QString& path, const QString& skinFolder);
