// How the programs ask the C library to keep the memory they free.
#include "core/HeapReuse.h"

#include <malloc.h>

namespace quorvat {

namespace {

// Blocks up to this size come from the heap and stay there when freed: above the largest block an
// analysis of the supported size allocates at once.
constexpr int HeapBlockLimit = 1 << 30;

}  // namespace

void KeepFreedMemoryForReuse() {
#if defined(__GLIBC__)
  mallopt(M_MMAP_THRESHOLD, HeapBlockLimit);
  mallopt(M_TRIM_THRESHOLD, HeapBlockLimit);
#endif
}

}  // namespace quorvat
