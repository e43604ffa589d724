/*
 * Sets the application-wide style sheet. Index 0 clears it, and any other index reads a `.qss`
 * file named after the theme.
 */
#include "themes.h"

#include <QApplication>
#include <QDir>
#include <QFile>

bool SetTheme(int index, const QString& skinFolder) {
    if (index < 0 || index >= static_cast<int>(kThemeNames.size()))
        return false;
    if (index == 0) {
        qApp->setStyleSheet(QString());
        return true;
    }
    // `skinFolder` is joined to the name with no separator, so it must end in one.
    QFile skin(skinFolder + QLatin1String(kThemeNames[static_cast<std::size_t>(index)]) +
               QStringLiteral(".qss"));
    if (!skin.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    // The skins name their pictures as "skin:images/...", found beside the style sheets.
    QDir::setSearchPaths(QStringLiteral("skin"), {skinFolder});
    qApp->setStyleSheet(QString::fromUtf8(skin.readAll()));
    return true;
}
