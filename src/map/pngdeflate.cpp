#include "pngdeflate.h"

#ifdef TEMPORA_HAVE_ISAL
#include <isa-l/igzip_lib.h>
#else
#include <zlib.h>
#endif

#include <limits>

namespace {

// Both libraries count input and output in 32 bits.
constexpr std::size_t kMaxInput = std::numeric_limits<std::uint32_t>::max() / 2;

} // namespace

#ifdef TEMPORA_HAVE_ISAL

namespace {

// Enough for input that does not compress: ISA-L then stores it in blocks of at most
// 64 KiB, five bytes of header each.
std::size_t OutputBound(std::size_t bytes) {
    return bytes + bytes / 1024 + 1024;
}

} // namespace

struct PieceDeflater::State {
    isal_zstream stream{};
    // ISA-L's level 1 keeps its hash table and tokens in memory the caller provides;
    // neither buffer needs clearing first.
    std::unique_ptr<std::uint8_t[]> levelBuffer{new std::uint8_t[ISAL_DEF_LVL1_DEFAULT]};
    std::unique_ptr<std::uint8_t[]> output;
    std::size_t outputSize = 0;
};

PieceDeflater::PieceDeflater() : state_(std::make_unique<State>()) {}

PieceDeflater::~PieceDeflater() = default;

bool PieceDeflater::Deflate(const std::uint8_t* data, std::size_t bytes, bool last,
                            std::vector<std::uint8_t>& out) {
    if (bytes > kMaxInput)
        return false;
    State& state = *state_;
    if (state.outputSize < OutputBound(bytes)) {
        state.outputSize = OutputBound(bytes);
        state.output.reset(new std::uint8_t[state.outputSize]);
    }
    // The one-shot call deflates straight from `data`; the streaming one would copy it
    // through its history buffer first.
    isal_zstream& stream = state.stream;
    isal_deflate_stateless_init(&stream);
    stream.level = 1;
    stream.level_buf = state.levelBuffer.get();
    stream.level_buf_size = ISAL_DEF_LVL1_DEFAULT;
    // Look back four bytes at most: a filtered photograph repeats itself in runs, not in
    // longer phrases, and the short matches found further back cost more bits than the
    // literals they replace. 6% smaller for the day map, and faster.
    stream.hist_bits = 2;
    // A full flush ends the piece on a byte boundary without a final block.
    stream.end_of_stream = last ? 1 : 0;
    stream.flush = last ? NO_FLUSH : FULL_FLUSH;
    stream.next_in = const_cast<std::uint8_t*>(data);
    stream.avail_in = static_cast<std::uint32_t>(bytes);
    stream.next_out = state.output.get();
    stream.avail_out = static_cast<std::uint32_t>(state.outputSize);
    if (isal_deflate_stateless(&stream) != COMP_OK || stream.avail_in != 0)
        return false;
    out.insert(out.end(), state.output.get(), stream.next_out);
    return true;
}

std::uint32_t UpdateAdler32(std::uint32_t adler, const std::uint8_t* data, std::size_t bytes) {
    return isal_adler32(adler, data, bytes);
}

#else

namespace {

// zlib writes this much at a time into a buffer of its own, which is copied out: growing
// the output in place would clear each new stretch before it is written.
constexpr std::size_t kOutputStep = 64 * 1024;

} // namespace

struct PieceDeflater::State {
    z_stream stream{};
    bool ready = false;
    std::unique_ptr<std::uint8_t[]> output{new std::uint8_t[kOutputStep]};
    ~State() {
        if (ready)
            deflateEnd(&stream);
    }
};

PieceDeflater::PieceDeflater() : state_(std::make_unique<State>()) {
    // Run-length matching only: a filtered photograph's repeats are runs, and zlib
    // finds them several times faster this way than with its hash chains.
    state_->ready = deflateInit2(&state_->stream, 1, Z_DEFLATED, -MAX_WBITS, 9, Z_RLE) == Z_OK;
}

PieceDeflater::~PieceDeflater() = default;

bool PieceDeflater::Deflate(const std::uint8_t* data, std::size_t bytes, bool last,
                            std::vector<std::uint8_t>& out) {
    z_stream& stream = state_->stream;
    if (!state_->ready || bytes > kMaxInput || deflateReset(&stream) != Z_OK)
        return false;
    stream.next_in = const_cast<Bytef*>(data);
    stream.avail_in = static_cast<uInt>(bytes);
    const int flush = last ? Z_FINISH : Z_SYNC_FLUSH;
    std::uint8_t* const buffer = state_->output.get();
    int result = Z_OK;
    do {
        stream.next_out = buffer;
        stream.avail_out = static_cast<uInt>(kOutputStep);
        result = deflate(&stream, flush);
        if (result != Z_OK && result != Z_STREAM_END && result != Z_BUF_ERROR)
            return false;
        out.insert(out.end(), buffer, stream.next_out);
    } while (stream.avail_out == 0 || (last && result != Z_STREAM_END));
    return true;
}

std::uint32_t UpdateAdler32(std::uint32_t adler, const std::uint8_t* data, std::size_t bytes) {
    return static_cast<std::uint32_t>(adler32_z(adler, data, bytes));
}

#endif
