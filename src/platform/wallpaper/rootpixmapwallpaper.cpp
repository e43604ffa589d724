#include "rootpixmapwallpaper.h"

#include "rootbackgroundcopy.h"
#include "xcbroot.h"

#include <QImage>
#include <QPainter>

#include <algorithm>

namespace {

// Where other programs look for the desktop's picture.
constexpr const char* kRootPixmap = "_XROOTPMAP_ID";
constexpr const char* kSetRootPixmap = "ESETROOT_PMAP_ID";
// Which pixmap is ours, and the file it shows.
constexpr const char* kOurPixmap = "_TEMPORA_WALLPAPER_PMAP";
constexpr const char* kOurFile = "_TEMPORA_WALLPAPER_FILE";
// Our copy of a background that nothing named.
constexpr const char* kOurCopy = "_TEMPORA_ROOT_COPY";

const QString kPixmapPrefix = QStringLiteral("x11-root-pixmap:");
const QString kCopyPrefix = QStringLiteral("x11-root-copy:");

std::optional<std::uint32_t> PixmapOfName(const QString& name, const QString& prefix) {
    if (!name.startsWith(prefix))
        return std::nullopt;
    bool ok = false;
    const uint id = name.mid(prefix.size()).toUInt(&ok, 0);
    return ok && id != 0 ? std::optional<std::uint32_t>(id) : std::nullopt;
}

QString NameOfPixmap(const QString& prefix, std::uint32_t pixmap) {
    return prefix + QStringLiteral("0x") + QString::number(pixmap, 16);
}

// The root window's picture: `picture` centred on `area`, black around it.
QImage Canvas(const QImage& picture, QSize rootSize, QRect area) {
    QImage canvas(rootSize, QImage::Format_RGB32);
    canvas.fill(Qt::black);
    const QRect target = area.isEmpty() ? QRect(QPoint(0, 0), rootSize) : area;
    QPainter painter(&canvas);
    painter.setClipRect(target);
    painter.drawImage(target.topLeft() + QPoint((target.width() - picture.width()) / 2,
                                                (target.height() - picture.height()) / 2),
                      picture);
    return canvas;
}

// The canvas as a pixmap of the root window's depth on a connection of its own, which
// the server keeps (with everything made on it) after we disconnect.
std::optional<std::uint32_t> UploadRetained(const QImage& canvas, QString* error) {
    const auto x = XcbRoot::Open(error);
    if (!x)
        return std::nullopt;
    const X11PixelFormat format = x->PixelFormat();
    if (!format.Supported()) {
        if (error)
            *error = QStringLiteral("This X11 screen's colour depth (%1 bits) is not supported.")
                         .arg(x->Depth());
        return std::nullopt;
    }
    xcb_connection_t* c = x->Connection();
    const auto width = static_cast<std::uint16_t>(canvas.width());
    const xcb_pixmap_t pixmap = xcb_generate_id(c);
    xcb_create_pixmap(c, x->Depth(), pixmap, x->Root(), width,
                      static_cast<std::uint16_t>(canvas.height()));
    const xcb_gcontext_t gc = xcb_generate_id(c);
    xcb_create_gc(c, gc, pixmap, 0, nullptr);
    // A request may carry only so much: the picture goes in bands of whole rows.
    const qint64 maxBytes = qint64(xcb_get_maximum_request_length(c)) * 4 - 64;
    const int band = std::max(1, int(std::min<qint64>(maxBytes / format.Stride(width), 65535)));
    for (int y = 0; y < canvas.height(); y += band) {
        const int rows = std::min(band, canvas.height() - y);
        const QByteArray data = PackZPixmapRows(canvas, y, rows, format);
        xcb_put_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, pixmap, gc, width,
                      static_cast<std::uint16_t>(rows), 0, static_cast<std::int16_t>(y), 0,
                      x->Depth(), static_cast<std::uint32_t>(data.size()),
                      reinterpret_cast<const std::uint8_t*>(data.constData()));
    }
    xcb_free_gc(c, gc);
    if (!x->RetainResources(error))
        return std::nullopt; // disconnecting frees the half-made pixmap
    return pixmap;
}

// Whether other programs are told which pixmap the desktop shows.
enum class Naming { Named, Unnamed };

// Makes `pixmap` (or, with none, the server's default background) the root window's
// background and, when `naming` says so, names it for other programs. Frees our previous
// pixmap when it is the one being replaced; never another program's.
bool ShowOnRoot(const XcbRoot& x, std::optional<std::uint32_t> pixmap, Naming naming,
                const QString& ownFile, QString* error) {
    const auto shown = x.PixmapProperty(kRootPixmap);
    const auto ours = x.PixmapProperty(kOurPixmap);
    const bool replacingOurs = shown && ours && *shown == *ours && pixmap != ours;

    xcb_connection_t* c = x.Connection();
    const std::uint32_t background = pixmap.value_or(XCB_BACK_PIXMAP_NONE);
    xcb_change_window_attributes(c, x.Root(), XCB_CW_BACK_PIXMAP, &background);
    xcb_clear_area(c, 0, x.Root(), 0, 0, 0, 0);
    for (const char* name : {kRootPixmap, kSetRootPixmap}) {
        if (pixmap && naming == Naming::Named)
            x.SetPixmapProperty(name, *pixmap);
        else
            x.DeleteProperty(name);
    }
    if (replacingOurs)
        xcb_kill_client(c, *ours);
    if (pixmap && !ownFile.isEmpty()) {
        x.SetPixmapProperty(kOurPixmap, *pixmap);
        x.SetStringProperty(kOurFile, ownFile);
    } else {
        x.DeleteProperty(kOurPixmap);
        x.DeleteProperty(kOurFile);
    }
    return x.Sync(error);
}

} // namespace

bool RootPixmapWallpaper::Set(const QString& imagePath, QString* error) {
    const auto x = XcbRoot::Open(error);
    if (!x)
        return false;
    if (imagePath.isEmpty())
        return ShowOnRoot(*x, std::nullopt, Naming::Named, {}, error);
    if (const auto earlier = PixmapOfName(imagePath, kPixmapPrefix)) {
        // Another program's picture, given back while it still exists; else none. An
        // id from an earlier X session may name something else now: a wallpaper is
        // always as large as the screen.
        const bool alive = x->PixmapFitsRoot(*earlier);
        return ShowOnRoot(*x, alive ? earlier : std::nullopt, Naming::Named, {}, error);
    }
    if (const auto copy = PixmapOfName(imagePath, kCopyPrefix)) {
        // Our copy while this X server still keeps it (the property dies with the server).
        const bool kept = x->PixmapProperty(kOurCopy) == copy && x->PixmapFitsRoot(*copy);
        return ShowOnRoot(*x, kept ? copy : std::nullopt, Naming::Unnamed, {}, error);
    }
    const QImage picture(imagePath);
    if (picture.isNull()) {
        if (error)
            *error = QStringLiteral("The picture \"%1\" could not be read.").arg(imagePath);
        return false;
    }
    const auto pixmap = UploadRetained(Canvas(picture, x->Size(), primaryArea_), error);
    if (!pixmap)
        return false;
    if (ShowOnRoot(*x, pixmap, Naming::Named, imagePath, error))
        return true;
    xcb_kill_client(x->Connection(), *pixmap); // not shown: free it again
    xcb_flush(x->Connection());
    return false;
}

QString RootPixmapWallpaper::Current() const {
    const auto x = XcbRoot::Open(nullptr);
    if (!x)
        return {};
    const auto shown = x->PixmapProperty(kRootPixmap);
    if (!shown)
        return {};
    if (shown == x->PixmapProperty(kOurPixmap))
        return x->StringProperty(kOurFile);
    return NameOfPixmap(kPixmapPrefix, *shown);
}

QString RootPixmapWallpaper::KeepCurrent() {
    const QString current = Current();
    if (!current.isEmpty())
        return current;
    const auto copy = CopyRootBackground(nullptr);
    const auto x = XcbRoot::Open(nullptr);
    if (!copy || !x)
        return {};
    // The earlier copy goes; the server keeps its picture while the root still shows it.
    if (const auto earlier = x->PixmapProperty(kOurCopy); earlier && *earlier != *copy)
        xcb_kill_client(x->Connection(), *earlier);
    x->SetPixmapProperty(kOurCopy, *copy);
    return x->Sync(nullptr) ? NameOfPixmap(kCopyPrefix, *copy) : QString();
}
