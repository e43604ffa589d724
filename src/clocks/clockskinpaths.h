#pragma once

#include <QString>

// How the clock files name each kind's skin: a skin of the installation by its file name
// alone, any other by its whole path (see StoredSkinFile and InstalledSkinFile). With an
// empty `programFolder` the path is taken as it is.

QString StoredAnalogTheme(const QString& themeFile, const QString& programFolder);
QString InstalledAnalogTheme(const QString& stored, const QString& programFolder);

QString StoredDigitalTheme(const QString& themeFile, const QString& programFolder);
QString InstalledDigitalTheme(const QString& stored, const QString& programFolder);
