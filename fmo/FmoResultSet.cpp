/*
 * Hands out zeroed blocks, from mmap at 4 MB and above and from calloc below, and throws
 * std::bad_alloc on failure. Release must be given the allocated size, since that alone picks
 * munmap or free.
 */
#include "fmo/FmoResultSet.h"

#include <sys/mman.h>

#include <cstdlib>
#include <new>

namespace vexel {

namespace {
constexpr size_t kSystemBlock = size_t{4} << 20;  // 4 MB and more: straight from the system
}

void* AllocateZeroedBlock(size_t bytes) {
    if (bytes >= kSystemBlock) {
        void* p = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (p == MAP_FAILED) throw std::bad_alloc();
#ifdef MADV_HUGEPAGE
        madvise(p, bytes, MADV_HUGEPAGE);
#endif
        return p;
    }
    void* p = std::calloc(bytes, 1);
    if (!p) throw std::bad_alloc();
    return p;
}

void FreeZeroedBlock(void* block, size_t bytes) {
    if (!block) return;
    if (bytes >= kSystemBlock)
        munmap(block, bytes);
    else
        std::free(block);
}

}  // namespace vexel
