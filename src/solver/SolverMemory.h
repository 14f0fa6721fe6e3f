// How the solver asks the C library to keep the memory it frees.
#pragma once

namespace quorvat::solver {

// A large analysis allocates and frees the same big blocks (the matrix pattern, the factor's
// workspace, the element matrices, the result buffers) case after case. By default each block
// above a few megabytes is mapped fresh from the system and returned on free, so every reuse
// faults all its pages in again (a third of the time of a large plate model). Keeping freed memory
// in the heap makes those reuses cheap; peak memory is unchanged. Call once, before the analysis.
void KeepFreedMemoryForReuse();

}  // namespace quorvat::solver
