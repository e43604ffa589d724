#include "skinfiles.h"

#include <QFileInfo>

namespace {
qsizetype LastSeparator(const QString& path) {
    return std::max(path.lastIndexOf(u'/'), path.lastIndexOf(u'\\'));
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
