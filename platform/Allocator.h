#pragma once
// The allocator's settings for the whole process, made once at start-up before the first large load.

namespace vexel {

// Large arrays come from the heap rather than from fresh mappings, freed memory stays for the next
// load instead of being returned and faulted in again, and the heap is grown once, ahead, in a
// block the kernel may back with huge pages (a load of a large protein otherwise spends much of
// its time zeroing and mapping 4 kB pages). Does nothing where the C library is not glibc.
void TuneAllocator();

}  // namespace vexel
