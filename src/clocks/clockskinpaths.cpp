#include "clockskinpaths.h"

#include "analogskin.h"
#include "digitalskin.h"
#include "skinfiles.h"

namespace {

QString Folder(QString (*skinFolder)(const QString&), const QString& programFolder) {
    return programFolder.isEmpty() ? QString() : skinFolder(programFolder);
}

// The picture each kind shows for its theme file: the analog face is the file itself;
// a digital theme file names a bitmap without its spaces.
QString AnalogPicture(const QString& themeFile) {
    return themeFile;
}
QString DigitalPicture(const QString& themeFile) {
    return DigitalBitmapPath(themeFile, false);
}

} // namespace

QString StoredAnalogTheme(const QString& themeFile, const QString& programFolder) {
    return StoredSkinFile(themeFile, Folder(AnalogSkinFolder, programFolder));
}

QString InstalledAnalogTheme(const QString& stored, const QString& programFolder) {
    return InstalledSkinFile(stored, Folder(AnalogSkinFolder, programFolder), AnalogPicture);
}

QString StoredDigitalTheme(const QString& themeFile, const QString& programFolder) {
    return StoredSkinFile(themeFile, Folder(DigitalSkinFolder, programFolder));
}

QString InstalledDigitalTheme(const QString& stored, const QString& programFolder) {
    return InstalledSkinFile(stored, Folder(DigitalSkinFolder, programFolder), DigitalPicture);
}
