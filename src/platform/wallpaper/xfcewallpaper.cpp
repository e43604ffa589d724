/*
 * Sets xfdesktop's wallpaper through separate runs of xfconf-query on the xfce4-desktop channel.
 * Set() lists every property, keeps the last-image ones (one per monitor and workspace) and writes
 * the same picture to each. Current() reads only the first of them. "No wallpaper" is written as
 * the image-style property beside an image set to none; the image name itself is left as it was.
 */
#include "xfcewallpaper.h"

#include "toolprocess.h"

#include <QRegularExpression>

namespace {

const QString kTool = QStringLiteral("xfconf-query");
const QString kChannel = QStringLiteral("xfce4-desktop");
const QString kImage = QStringLiteral("/last-image");
const QString kStyle = QStringLiteral("/image-style");
// xfdesktop's image styles.
constexpr int kStyleNone = 0;
constexpr int kStyleCentred = 1;

// Expects a property ending in /last-image, as XfceImageProperties guarantees. For
// /backdrop/screen0/monitorHDMI-1/workspace0/last-image, the 11 characters of /last-image are
// dropped and /image-style is added.
QString StyleProperty(const QString& imageProperty) {
    return imageProperty.chopped(kImage.size()) + kStyle;
}

ToolResult Query(const QStringList& arguments) {
    return RunTool(kTool, QStringList{QStringLiteral("-c"), kChannel} + arguments);
}

ToolResult SetProperty(const QString& property, const QString& type, const QString& value) {
    // --create makes the property where xfdesktop has not written it yet.
    return Query({QStringLiteral("-p"), property, QStringLiteral("--create"), QStringLiteral("-t"),
                  type, QStringLiteral("-s"), value});
}

QString ReadProperty(const QString& property) {
    const ToolResult result = Query({QStringLiteral("-p"), property});
    // A failed run reads as empty. One trailing newline from the tool is dropped, so the value
    // compares equal to a bare path.
    return result.ok ? result.output.chopped(result.output.endsWith(u'\n') ? 1 : 0) : QString();
}

// `failure` is written only when a step fails, so across several calls it ends up holding the last
// failure.
bool ShowImage(const QString& property, const QString& imagePath, ToolResult& failure) {
    ToolResult result;
    if (imagePath.isEmpty()) {
        result = SetProperty(StyleProperty(property), QStringLiteral("int"),
                             QString::number(kStyleNone));
    } else {
        // xfdesktop reads a picture again only when its name changes.
        if (ReadProperty(property) == imagePath)
            SetProperty(property, QStringLiteral("string"), QString());
        result = SetProperty(StyleProperty(property), QStringLiteral("int"),
                             QString::number(kStyleCentred));
        // The image is written only after its style was accepted, so a failed style leaves the
        // image as it was.
        if (result.ok)
            result = SetProperty(property, QStringLiteral("string"), imagePath);
    }
    if (!result.ok)
        failure = result;
    return result.ok;
}

} // namespace

QStringList XfceImageProperties(const QStringList& allProperties) {
    // The pattern is static, so it is built once. Each line is trimmed before matching and kept
    // trimmed. For example, /backdrop/screen0/monitoreDP-1/workspace1/last-image matches, while
    // the image-style property beside it does not.
    static const QRegularExpression pattern(
        QStringLiteral("^/backdrop/screen\\d+/monitor[^/]+/workspace\\d+/last-image$"));
    QStringList images;
    for (const QString& property : allProperties) {
        if (pattern.match(property.trimmed()).hasMatch())
            images << property.trimmed();
    }
    return images;
}

bool XfceWallpaper::Set(const QString& imagePath, QString* error) {
    const ToolResult list = Query({QStringLiteral("-l")});
    const QStringList images = XfceImageProperties(list.output.split(u'\n', Qt::SkipEmptyParts));
    // `failure` starts as the list result, so a failed list reports its own error. A list that
    // worked but holds no image properties gets a message of its own.
    ToolResult failure = list;
    if (list.ok && images.isEmpty())
        failure.error = QStringLiteral("the desktop has no backdrop settings yet.");
    bool ok = list.ok && !images.isEmpty();
    for (const QString& property : images)
        ok = ShowImage(property, imagePath, failure) && ok;
    if (!ok && error)
        *error = QStringLiteral("The XFCE wallpaper could not be set: %1").arg(failure.error);
    return ok;
}

QString XfceWallpaper::Current() const {
    const ToolResult list = Query({QStringLiteral("-l")});
    const QStringList images = XfceImageProperties(list.output.split(u'\n', Qt::SkipEmptyParts));
    if (!list.ok || images.isEmpty())
        return {};
    // Style none on the first image means no wallpaper, whatever image name is still stored, just
    // as Set() with an empty path leaves it.
    if (ReadProperty(StyleProperty(images.front())) == QString::number(kStyleNone))
        return {};
    return ReadProperty(images.front());
}
