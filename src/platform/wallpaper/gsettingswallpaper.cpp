/*
 * Sets and reads the wallpaper of GSettings desktops by running the gsettings tool. Read and Write
 * run get and set on one key of the layout's schema, passing values through the GVariant text
 * helpers. Set and Current are built on them. Current's result, one picture a line, can be handed
 * back to Set to restore it, which is why Set splits a URI value at line breaks.
 */
#include "gsettingswallpaper.h"

#include "gvarianttext.h"
#include "toolprocess.h"

#include <QUrl>

namespace {

const QString kTool = QStringLiteral("gsettings");

// A "file:" prefix or a scheme separator marks text that is already a URI, such as a value
// Current() returned; anything else counts as a path.
bool IsUri(const QString& text) {
    return text.startsWith(QStringLiteral("file:")) || text.contains(QStringLiteral("://"));
}

} // namespace

GSettingsWallpaper::Layout GSettingsWallpaper::Gnome() {
    return {QStringLiteral("GNOME"),
            QStringLiteral("org.gnome.desktop.background"),
            {QStringLiteral("picture-uri"), QStringLiteral("picture-uri-dark")},
            true,
            QStringLiteral("picture-options")};
}

GSettingsWallpaper::Layout GSettingsWallpaper::Cinnamon() {
    return {QStringLiteral("Cinnamon"),
            QStringLiteral("org.cinnamon.desktop.background"),
            {QStringLiteral("picture-uri")},
            true,
            QStringLiteral("picture-options")};
}

GSettingsWallpaper::Layout GSettingsWallpaper::Mate() {
    return {QStringLiteral("MATE"),
            QStringLiteral("org.mate.background"),
            {QStringLiteral("picture-filename")},
            false,
            QStringLiteral("picture-options")};
}

// Nothing when the tool fails or prints something other than a string, so an unreadable key reads
// as absent rather than as empty.
std::optional<QString> GSettingsWallpaper::Read(const QString& key) const {
    const ToolResult result = RunTool(kTool, {QStringLiteral("get"), layout_.schema, key});
    if (!result.ok)
        return std::nullopt;
    return ParseGVariantString(result.output);
}

// The value goes in as a quoted, escaped literal, so any path reaches the setting unchanged;
// `error` may be null.
bool GSettingsWallpaper::Write(const QString& key, const QString& value, QString* error) const {
    const ToolResult result =
        RunTool(kTool, {QStringLiteral("set"), layout_.schema, key, GVariantStringLiteral(value)});
    if (!result.ok && error)
        *error =
            QStringLiteral("The %1 wallpaper could not be set. %2").arg(layout_.name, result.error);
    return result.ok;
}

// A path becomes what the schema keeps; a value that Current() gave is kept as it is.
QString GSettingsWallpaper::ImageValue(const QString& imagePath) const {
    if (imagePath.isEmpty() || !layout_.takesUri || IsUri(imagePath))
        return imagePath;
    return QUrl::fromLocalFile(imagePath).toString(QUrl::FullyEncoded);
}

bool GSettingsWallpaper::Set(const QString& imagePath, QString* error) {
    // Current() gives one picture a line; a path is one picture whatever it holds.
    const QStringList values = layout_.takesUri && IsUri(imagePath)
                                   ? imagePath.split(u'\n')
                                   : QStringList{ImageValue(imagePath)};
    // The options key is written only when there is a picture to show, and if that write fails,
    // Set stops before any image key changes.
    if (!imagePath.isEmpty() && !Write(layout_.optionsKey, QStringLiteral("centered"), error))
        return false;
    // Only the first, shown key decides success; the later keys below are written best effort, and
    // a key with no line of its own gets the first value, so a single path sets GNOME's dark
    // picture too.
    if (!Write(layout_.imageKeys.front(), values.front(), error))
        return false;
    // A later key (GNOME's dark style) may be missing from an older desktop.
    for (qsizetype i = 1; i < layout_.imageKeys.size(); ++i)
        Write(layout_.imageKeys[i], values.value(i, values.front()), nullptr);
    return true;
}

QString GSettingsWallpaper::Current() const {
    const auto shown = Read(layout_.imageKeys.front());
    if (!shown)
        return {};
    QString current = *shown;
    // A later key is added only when it differs, so GNOME with equal light and dark pictures gives
    // a single line.
    for (qsizetype i = 1; i < layout_.imageKeys.size(); ++i) {
        const auto other = Read(layout_.imageKeys[i]);
        if (other && *other != *shown)
            current += u'\n' + *other;
    }
    return current;
}
