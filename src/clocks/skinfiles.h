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

// A clock file names a skin of the installed skins folder by its file name alone, so the
// clocks keep their skins when the program is installed or moved elsewhere; a skin from
// anywhere else keeps its whole path.
QString StoredSkinFile(const QString& themeFile, const QString& skinFolder);
// The theme file a clock file names, as this installation has it: a bare file name is
// one of `skinFolder`; a path whose picture is gone is taken by its file name from
// `skinFolder` when the picture is there (older files name the folder the program ran
// from); any other path is kept. `picture` gives the file a theme file shows.
QString InstalledSkinFile(const QString& stored, const QString& skinFolder,
                          QString (*picture)(const QString& themeFile));
