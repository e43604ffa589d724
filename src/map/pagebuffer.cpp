#include "pagebuffer.h"

#include <cstdlib>
#include <new>

#ifdef __linux__
#include <sys/mman.h>
#endif

namespace {

#ifdef __linux__
// Below two huge pages the advice gains little and a small picture keeps small pages.
constexpr std::size_t kHugePageThreshold = std::size_t{4} << 20;
#endif

} // namespace

void PageBufferFree::operator()(std::uint8_t* p) const {
#ifdef __linux__
    if (bytes >= kHugePageThreshold) {
        munmap(p, bytes);
        return;
    }
#endif
    std::free(p);
}

PageBuffer AllocatePageBuffer(std::size_t bytes) {
#ifdef __linux__
    if (bytes >= kHugePageThreshold) {
        void* p = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (p == MAP_FAILED)
            throw std::bad_alloc();
        madvise(p, bytes, MADV_HUGEPAGE); // only advice: without it the pages are small
        return PageBuffer(static_cast<std::uint8_t*>(p), PageBufferFree{bytes});
    }
#endif
    auto* p = static_cast<std::uint8_t*>(std::calloc(bytes, 1));
    if (!p)
        throw std::bad_alloc();
    return PageBuffer(p, PageBufferFree{bytes});
}
