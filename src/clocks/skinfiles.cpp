/*
 * Splits skin paths on either separator and moves them between the form a clock file stores and
 * this installation's skin folder. QFileInfo::exists checks the disk whenever a choice depends on
 * a file being there.
 */
#include "skinfiles.h"

#include <QFileInfo>

namespace {
qsizetype LastSeparator(const QString& path) {
    // lastIndexOf gives -1 for a missing separator, so with neither present FileNameOf returns the
    // whole path and FolderOf returns an empty string.
    return std::max(path.lastIndexOf(u'/'), path.lastIndexOf(u'\\'));
}

bool IsBareName(const QString& path) {
    return LastSeparator(path) < 0;
}
} // namespace

QString FileNameOf(const QString& path) {
    return path.mid(LastSeparator(path) + 1);
}

QString FolderOf(const QString& path) {
    return path.left(LastSeparator(path) + 1);
}

QString ThemeNameFromFile(const QString& themeFile) {
    QString name = FileNameOf(themeFile);
    const qsizetype dot = name.lastIndexOf(u'.');
    if (dot >= 0)
        name.remove(name.mid(dot), Qt::CaseSensitive);
    return name;
}

QString ExistingSkinFile(const QString& path, const QString& skinFolder) {
    if (QFileInfo::exists(path))
        return path;
    const QString installed = skinFolder + FileNameOf(path);
    return QFileInfo::exists(installed) ? installed : path;
}

QString StoredSkinFile(const QString& themeFile, const QString& skinFolder) {
    // The folders are compared as exact strings, so a differently spelled path to the same folder
    // keeps the whole path.
    if (skinFolder.isEmpty() || FolderOf(themeFile) != skinFolder)
        return themeFile;
    return FileNameOf(themeFile);
}

QString InstalledSkinFile(const QString& stored, const QString& skinFolder,
                          QString (*picture)(const QString& themeFile)) {
    if (stored.isEmpty() || skinFolder.isEmpty())
        return stored;
    // A bare name is joined to the skin folder without checking that the file exists.
    if (IsBareName(stored))
        return skinFolder + stored;
    // What is checked is the picture the theme file shows, not the theme file itself.
    if (QFileInfo::exists(picture(stored)))
        return stored;
    const QString installed = skinFolder + FileNameOf(stored);
    return QFileInfo::exists(picture(installed)) ? installed : stored;
}
