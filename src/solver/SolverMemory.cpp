// How the solver asks the C library to keep the memory it frees.
#include "solver/SolverMemory.h"

#include <malloc.h>

namespace quorvat::solver {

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

}  // namespace quorvat::solver
