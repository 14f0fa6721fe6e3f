// The settings that the analysis program's libraries read only as they start.
#pragma once

namespace quorvat::solver {

// These settings matter to the analysis and are read by libraries only as they start:
// - The dense kernels' library starts a worker thread per core as it is loaded, each spinning for
//   a while before it sleeps, also when the analysis never lets them work (every model below the
//   threaded size): a fifth of such a run. It is told to start with none; SetFactorisationThreads
//   (solver/SparseCholesky.h) starts them when a large model may use them. Their spinning wait
//   between two calls is shortened (a user's own choice of it is kept).
// - The C library backs its heap by the system's huge pages when its tunables say so. An analysis
//   touches hundreds of megabytes about once each (the factor, the element matrices, the results);
//   in pages of 4 KB that costs a fault per page and a translation miss on most accesses, about
//   two fifths of the CPU time of a run. A user's own choice of huge pages, either way, is kept.
// When `envp` lacks either, starts the program again (the same file, the same arguments) with them
// added, and returns only when that start fails: the program then goes on as it is.
// Call from the program's pre-initialisation functions, which run before any library starts; only
// C functions may be used there (the C++ library has not started, the C library has not yet set
// `environ`, hence `envp`).
void RestartWithLibrarySettings(char** argv, char** envp);

}  // namespace quorvat::solver
