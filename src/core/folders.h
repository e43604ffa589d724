#pragma once

#include <QString>
#include <QStringList>

// The user's own data (city file, reminders, clocks), ending in a separator.
QString CityDataFolder();
// The installation data (first-run copies, map images, skins), ending in a separator:
// the program's own folder when it holds the data (a build tree, Windows), else the
// installed share folder.
QString ProgramFolder();

// The first-run copies: each named file the user's folder lacks is copied there from the
// installation data, readable and writable by the user only. A file the user already has
// is never replaced; a copy that fails is not reported (the program then goes on as if
// the installed file were missing too).
void CheckBasicFiles(const QStringList& names);

// Empty when files can be made in the user's data folder, else why not ("the folder is
// read-only"), found by making one.
QString DataFolderWriteProblem();
