// The start of the analysis program with the settings its libraries read only as they start
// (core/SolverStart.h).
#pragma once

namespace quorvat::solver {

// When `envp` lacks any of the settings (the program was not started by the main program), starts
// the program again (the same file, the same arguments) with them added, and returns only when
// that start fails: the program then goes on as it is.
// Call from the program's pre-initialisation functions, which run before any library starts; only
// C functions may be used there (the C++ library has not started, the C library has not yet set
// `environ`, hence `envp`).
void RestartWithLibrarySettings(char** argv, char** envp);

}  // namespace quorvat::solver
