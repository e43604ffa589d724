#include "pngfile.h"

#include "pngdeflate.h"
#include "pngfilter.h"
#include "wholefile.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <new>
#include <system_error>
#include <thread>
#include <vector>

#include <zlib.h>

namespace {

using Bytes = std::vector<std::uint8_t>;

// About this many filtered bytes make one strip: enough for the deflater's blocks to pay
// for their code tables, and small enough to share a picture out evenly between threads.
constexpr std::size_t kStripBytes = 256 * 1024;
// Each thread holds about a megabyte of buffers; beyond four, a map's strips are too few
// for more threads to pay for the memory.
constexpr std::size_t kMaxThreads = 4;
// A chunk's length is a signed 32-bit number.
constexpr std::size_t kMaxChunkBytes = 0x7fffffff;

// Rows [first, end) of the picture, filtered and deflated as one piece.
struct Strip {
    int first = 0;
    int end = 0;
    Bytes deflated;
    std::uint32_t adler = 1; // of this strip's filtered bytes alone
    uLong filteredBytes = 0;
};

// Filters a strip's rows into one buffer and deflates it. One per thread.
class StripEncoder {
public:
    explicit StripEncoder(const Raster& raster)
        : raster_(raster), rowBytes_(static_cast<std::size_t>(raster.Width()) * 3),
          above_(rowBytes_), row_(rowBytes_), scratch_(rowBytes_) {}

    bool Encode(Strip& strip, bool last) {
        if (strip.first == 0)
            std::fill(above_.begin(), above_.end(), std::uint8_t{0});
        else
            BgrToRgb(raster_.Row(strip.first - 1), Width(), above_.data());
        filtered_.resize(static_cast<std::size_t>(strip.end - strip.first) * (rowBytes_ + 1));
        std::uint8_t* out = filtered_.data();
        for (int y = strip.first; y < strip.end; ++y, out += rowBytes_ + 1) {
            BgrToRgb(raster_.Row(y), Width(), row_.data());
            FilterPngRow(above_.data(), row_.data(), rowBytes_, out, scratch_.data());
            std::swap(above_, row_);
        }
        strip.adler = UpdateAdler32(1, filtered_.data(), filtered_.size());
        strip.filteredBytes = filtered_.size();
        // Room for what a photograph usually deflates to, so the output is rarely moved.
        strip.deflated.reserve(filtered_.size() / 3);
        return deflater_.Deflate(filtered_.data(), filtered_.size(), last, strip.deflated);
    }

private:
    std::size_t Width() const { return static_cast<std::size_t>(raster_.Width()); }

    const Raster& raster_;
    std::size_t rowBytes_;
    Bytes above_, row_, scratch_, filtered_;
    PieceDeflater deflater_;
};

std::vector<Strip> SplitIntoStrips(const Raster& raster) {
    const std::size_t rowBytes = static_cast<std::size_t>(raster.Width()) * 3 + 1;
    const int rows = static_cast<int>(std::max<std::size_t>(1, kStripBytes / rowBytes));
    std::vector<Strip> strips;
    for (int y = 0; y < raster.Height(); y += rows)
        strips.push_back({y, std::min(raster.Height(), y + rows), {}, 1, 0});
    return strips;
}

// Every processor takes the next strip until none is left. False if one could not be
// deflated (out of memory).
bool EncodeStrips(const Raster& raster, std::vector<Strip>& strips) {
    std::atomic<std::size_t> next{0};
    std::atomic<bool> failed{false};
    const auto work = [&] {
        try {
            StripEncoder encoder(raster);
            for (std::size_t i = next++; i < strips.size() && !failed; i = next++)
                if (!encoder.Encode(strips[i], i + 1 == strips.size()))
                    failed = true;
        } catch (const std::bad_alloc&) {
            failed = true;
        }
    };
    const std::size_t threads = std::min<std::size_t>(
        {std::max(1u, std::thread::hardware_concurrency()), kMaxThreads, strips.size()});
    std::vector<std::jthread> helpers;
    try {
        for (std::size_t i = 1; i < threads; ++i)
            helpers.emplace_back(work);
    } catch (const std::system_error&) {
        // Fewer threads only make it slower.
    }
    work();
    helpers.clear(); // joins
    return !failed;
}

void PutUint32(Bytes& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<std::uint8_t>(value >> shift));
}

bool WriteChunk(WholeFileWriter& file, const char (&type)[5], const Bytes& data, QString& error) {
    if (data.size() > kMaxChunkBytes) {
        error = QStringLiteral("the picture is too large");
        return false;
    }
    Bytes head;
    PutUint32(head, static_cast<std::uint32_t>(data.size()));
    head.insert(head.end(), type, type + 4);
    uLong crc = crc32_z(0, head.data() + 4, 4);
    if (!data.empty()) // given no buffer, crc32 starts over
        crc = crc32_z(crc, data.data(), data.size());
    Bytes tail;
    PutUint32(tail, static_cast<std::uint32_t>(crc));
    for (const Bytes* part : std::array<const Bytes*, 3>{&head, &data, &tail}) {
        const auto size = static_cast<qint64>(part->size());
        if (!file.Write(reinterpret_cast<const char*>(part->data()), size)) {
            error = file.Reason();
            return false;
        }
    }
    return true;
}

Bytes HeaderData(const Raster& raster) {
    Bytes data;
    PutUint32(data, static_cast<std::uint32_t>(raster.Width()));
    PutUint32(data, static_cast<std::uint32_t>(raster.Height()));
    // 8 bits a sample, truecolour; deflate, adaptive filters, not interlaced.
    data.insert(data.end(), {8, 2, 0, 0, 0});
    return data;
}

bool Encode(const Raster& raster, WholeFileWriter& file, QString& error) {
    std::vector<Strip> strips = SplitIntoStrips(raster);
    if (!EncodeStrips(raster, strips)) {
        error = QStringLiteral("out of memory");
        return false;
    }
    // zlib's two header bytes (deflate, 32K window, fastest) and its Adler-32 trailer.
    Bytes& first = strips.front().deflated;
    first.insert(first.begin(), {0x78, 0x01});
    uLong adler = strips.front().adler;
    for (std::size_t i = 1; i < strips.size(); ++i)
        adler =
            adler32_combine(adler, strips[i].adler, static_cast<z_off_t>(strips[i].filteredBytes));
    PutUint32(strips.back().deflated, static_cast<std::uint32_t>(adler));

    static constexpr char kSignature[] = "\x89PNG\r\n\x1a\n";
    if (!file.Write(kSignature, 8)) {
        error = file.Reason();
        return false;
    }
    if (!WriteChunk(file, "IHDR", HeaderData(raster), error))
        return false;
    for (const Strip& strip : strips)
        if (!WriteChunk(file, "IDAT", strip.deflated, error))
            return false;
    return WriteChunk(file, "IEND", {}, error);
}

} // namespace

bool WritePng(const Raster& raster, const QString& path, QString* error) {
    WholeFileWriter file(path);
    QString reason;
    bool written = false;
    if (raster.IsEmpty())
        reason = QStringLiteral("the picture is empty");
    else if (!file.Open())
        reason = file.Reason();
    else if (Encode(raster, file, reason)) {
        written = file.Commit();
        if (!written)
            reason = file.Reason();
    }
    if (!written && error)
        *error = reason;
    return written;
}
