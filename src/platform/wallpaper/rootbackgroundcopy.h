#pragma once

#include <QString>

#include <cstdint>
#include <optional>

// A copy of the picture the root window shows as its own background, for a desktop
// whose background was set without naming it (xsetroot, ImageMagick's
// `display -window root`). X tells nobody a window's background, so a window that takes
// the root's own background is mapped out of sight and what the server paints into it
// is copied. The copy is a pixmap of the root window's depth and size on a connection
// the server keeps after we disconnect; nothing, with the reason in `error`, when it
// could not be made, as under a compositing manager, which shows a picture of its own
// instead of the root's background.
std::optional<std::uint32_t> CopyRootBackground(QString* error);
