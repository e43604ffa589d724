// The map images: any bytes in place of day.jpg either decode within the size limit or
// give a reason, never a crash, a hang or an allocation past the limit. (What happens
// to a decoded picture next, the resize, takes no outside bytes.)
#include "fuzzsupport.h"
#include "mapimage.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString path = InputAsFile(data, size, "day.jpg");
    QString error;
    const std::optional<Raster> raster = DecodeJpeg(path, &error);
    Require(raster.has_value() || !error.isEmpty(), "a failure has a reason");
    return 0;
}
