#pragma once

#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

// A Windows-style INI file as the skin files are written: "[section]" lines, each
// followed by "key=value" lines. Section and key names are compared without regard to
// case, as Windows does; blanks around names and values are ignored, lines starting
// with ";" are comments. A missing file reads as one without sections, and so does one
// that is no regular file or is larger than any skin file (which is also reported).
class IniFile {
public:
    static IniFile Load(const QString& path);
    static IniFile FromText(const QString& text);

    // Section names in file order, each once, as written.
    QStringList Sections() const;
    QString ReadString(const QString& section, const QString& key,
                       const QString& defaultValue) const;
    // A decimal (or "0x"/"$" hexadecimal) integer; anything else gives the default.
    int ReadInteger(const QString& section, const QString& key, int defaultValue) const;

private:
    struct Section {
        QString name;
        std::vector<std::pair<QString, QString>> values;
    };
    const QString* Find(const QString& section, const QString& key) const;

    std::vector<Section> sections_;
};
