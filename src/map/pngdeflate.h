#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

// Deflates a PNG's image data piece by piece, so that pieces can be deflated on several
// threads at once. Each piece starts a fresh raw deflate stream (no back-references
// into the piece before); every piece but the last is flushed to a byte boundary with
// no final block, which leaves the stream open. The pieces joined end to end are
// therefore one valid deflate stream, the way pigz joins its pieces.
//
// Uses ISA-L's deflate where it was found when building (several times faster than
// zlib at a similar size), otherwise zlib's run-length mode. One object per thread.
class PieceDeflater {
public:
    PieceDeflater();
    ~PieceDeflater();
    PieceDeflater(const PieceDeflater&) = delete;
    PieceDeflater& operator=(const PieceDeflater&) = delete;

    // Appends `bytes` bytes from `data`, deflated, to `out`. False if the deflater
    // failed, which only running out of memory makes it do.
    bool Deflate(const std::uint8_t* data, std::size_t bytes, bool last,
                 std::vector<std::uint8_t>& out);

private:
    struct State;
    std::unique_ptr<State> state_;
};

// Updates the Adler-32 checksum `adler` (1 to start) with `bytes` bytes from `data`,
// with ISA-L's vectorised code where it was found, otherwise with zlib's.
std::uint32_t UpdateAdler32(std::uint32_t adler, const std::uint8_t* data, std::size_t bytes);
