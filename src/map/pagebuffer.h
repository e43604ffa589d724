#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

// Frees a PageBuffer; it remembers the size, which the system needs to give memory back.
struct PageBufferFree {
    std::size_t bytes = 0;
    void operator()(std::uint8_t* p) const;
};
using PageBuffer = std::unique_ptr<std::uint8_t[], PageBufferFree>;

// Zeroed memory for a large picture. On Linux it asks for huge pages where the system
// allows them: a map picture is then a few page faults when first written, not
// thousands. Throws std::bad_alloc when there is no memory.
PageBuffer AllocatePageBuffer(std::size_t bytes);
