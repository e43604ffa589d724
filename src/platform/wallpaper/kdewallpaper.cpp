/*
 * Sets and reads the KDE Plasma wallpaper by sending JavaScript to the Plasma shell's
 * evaluateScript method over the session D-Bus. The two script builders produce the text,
 * EvaluatePlasmaScript delivers it, and KdeWallpaper's Set and Current pair them. The image enters
 * a script only through ScriptLiteral.
 */
#include "kdewallpaper.h"

#include <QDBusConnection>
#include <QDBusInterface>
#include <QDBusReply>
#include <QJsonArray>
#include <QJsonDocument>
#include <QUrl>

namespace {

// A JavaScript string literal: JSON's quoting is a subset of it.
QString ScriptLiteral(const QString& text) {
    // The text is wrapped in a one-element JSON array and the brackets are cut off, leaving the
    // quoted, escaped string: a"b becomes "a\"b".
    const QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(array.mid(1, array.size() - 2));
}

QString ImageUrl(const QString& image) {
    // Empty text and text with a scheme separator, such as a URL that Current() gave back, pass
    // unchanged; a path becomes a file URL.
    if (image.isEmpty() || image.contains(QStringLiteral("://")))
        return image;
    return QUrl::fromLocalFile(image).toString(QUrl::FullyEncoded);
}

// Plasma's answer to `script`, or nothing with the reason in `error`.
std::optional<QString> EvaluatePlasmaScript(const QString& script, QString* error) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        if (error)
            *error = QStringLiteral("The KDE Plasma wallpaper could not be set: no D-Bus session.");
        return std::nullopt;
    }
    QDBusInterface shell(QStringLiteral("org.kde.plasmashell"), QStringLiteral("/PlasmaShell"),
                         QStringLiteral("org.kde.PlasmaShell"), bus);
    // The wait is bounded at five seconds, so an unresponsive shell turns into an error instead of
    // a hang.
    shell.setTimeout(5000);
    const QDBusReply<QString> reply = shell.call(QStringLiteral("evaluateScript"), script);
    // Any failed call, including no Plasma shell on the bus, lands here with the D-Bus error's
    // message as the reason.
    if (!reply.isValid()) {
        if (error)
            *error = QStringLiteral("The KDE Plasma wallpaper could not be set: %1")
                         .arg(reply.error().message());
        return std::nullopt;
    }
    return reply.value();
}

} // namespace

// Every desktop is switched to the org.kde.image plugin before its options are written; an empty
// image writes an empty Image, and an image already set is first blanked and then written again.
QString PlasmaSetWallpaperScript(const QString& image) {
    // A picture of the same name is read again only when the setting changes.
    return QStringLiteral(
               "var image = %1;\n"
               "var all = desktops();\n"
               "for (var i = 0; i < all.length; i++) {\n"
               "    var d = all[i];\n"
               "    d.wallpaperPlugin = \"org.kde.image\";\n"
               "    d.currentConfigGroup = [\"Wallpaper\", \"org.kde.image\", \"General\"];\n"
               "    if (image !== \"\" && d.readConfig(\"Image\") == image)\n"
               "        d.writeConfig(\"Image\", \"\");\n"
               "    d.writeConfig(\"FillMode\", 6);\n"
               "    d.writeConfig(\"Image\", image);\n"
               "}\n")
        .arg(ScriptLiteral(ImageUrl(image)));
}

QString PlasmaCurrentWallpaperScript() {
    // Only the first desktop is read, and a shell with no desktops prints nothing.
    return QStringLiteral(
        "var all = desktops();\n"
        "if (all.length > 0) {\n"
        "    all[0].currentConfigGroup = [\"Wallpaper\", \"org.kde.image\", \"General\"];\n"
        "    print(all[0].readConfig(\"Image\"));\n"
        "}\n");
}

bool KdeWallpaper::Set(const QString& imagePath, QString* error) {
    return EvaluatePlasmaScript(PlasmaSetWallpaperScript(imagePath), error).has_value();
}

// Any failure gives empty text, and the answer is trimmed so that whitespace around the printed
// path does not count.
QString KdeWallpaper::Current() const {
    return EvaluatePlasmaScript(PlasmaCurrentWallpaperScript(), nullptr)
        .value_or(QString())
        .trimmed();
}
