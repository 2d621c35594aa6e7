#include "platform/Allocator.h"

#include <cstdint>
#include <cstdlib>  // before the test of __GLIBC__, which the C library's headers define

#if defined(__GLIBC__)
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace vexel {

void TuneAllocator() {
#if defined(__GLIBC__)
    constexpr size_t MiB = size_t{1} << 20;
    // The block advised for huge pages holds the whole working set of a load of 100,000 atoms
    // (about 130 MiB): the heap grows past its first block without that advice, and a load that
    // outgrew a smaller one spent much of its time mapping 4 kB pages after all.
    constexpr size_t pad = 256 * MiB;
    constexpr uintptr_t hugePage = 2 * MiB;
    mallopt(M_MMAP_THRESHOLD, static_cast<int>(32 * MiB));
    mallopt(M_TRIM_THRESHOLD, static_cast<int>(2 * pad));
    mallopt(M_TOP_PAD, static_cast<int>(pad));
    // One allocation grows the heap by the pad; freed, it stays as the heap's free top.
    const auto before = reinterpret_cast<uintptr_t>(sbrk(0));
    void* volatile grow = std::malloc(MiB);  // volatile: the pair is not optimized away
    const auto after = reinterpret_cast<uintptr_t>(sbrk(0));
    std::free(grow);
    const uintptr_t from = (before + hugePage - 1) & ~(hugePage - 1);
    const uintptr_t to = after & ~(hugePage - 1);
    // Advice only: where huge pages are off or the heap is not where sbrk says, nothing changes.
    if (before != static_cast<uintptr_t>(-1) && to > from)
        madvise(reinterpret_cast<void*>(from), to - from, MADV_HUGEPAGE);
#endif
}

}  // namespace vexel
