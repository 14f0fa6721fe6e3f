// The small files through which the main program, the solver and the drawing generator meet in
// WorkFolder: Quorvat.sys (the model path), Quorvat.err (the solver failed) and Quorvat.end.
#pragma once

#include <cstdint>
#include <string>

#include "core/TextFile.h"

namespace quorvat {

// One constant per file name, spelled as they are written.
inline constexpr char SolverSysFileName[] = "Quorvat.sys";
inline constexpr char SolverErrorFileName[] = "Quorvat.err";
inline constexpr char SolverEndFileName[] = "Quorvat.end";
// The solver's command word; ExecutableForCommandWord maps it to "analysis" in the program folder.
inline constexpr char SolverCommandWord[] = "ANALYSIS.EXE";

// Writes `folder`/Quorvat.sys: one line (CR LF) holding the model path as its bytes, whole or not
// at all. FileSync::Later where it only names the model opened: every run of the solver or the
// drawing generator writes it again, flushed, before it starts, so an opening need not wait for
// the disk.
bool WriteSysFile(const std::string& folder, const std::string& modelPath, std::string* error = nullptr,
                  FileSync sync = FileSync::BeforeRename);
// Reads line 1 of Quorvat.sys in `folder` (the name found without regard to case). False when the
// file is missing or its first line is empty; the path's surrounding blanks are removed.
bool ReadSysFile(const std::string& folder, std::string& modelPath, std::string* error = nullptr);

// Quorvat.err: the solver's failure message. The file holds TCVN3 bytes; the text here is UTF-8.
bool WriteSolverErrorFile(const std::string& folder, const std::string& utf8Message, std::string* error = nullptr);
// True when Quorvat.err exists in `folder` (name compared without regard to case).
bool SolverErrorFileExists(const std::string& folder);
// The message of Quorvat.err as UTF-8 ("" when the file is missing or empty), lines joined by "\n".
std::string ReadSolverErrorText(const std::string& folder);

// Quorvat.end: left by a solver that finished.
bool WriteSolverEndFile(const std::string& folder, std::string* error = nullptr);

// Removes the temporary files that a program stopped while writing a file of the work folder left
// there: those of Quorvat.sys and of the material libraries (".<name>.XXXXXX", regular files that
// no live writer holds; core/TextFile.h). Gives how many went and, in `bytes`, their size.
int RemoveStaleWorkFolderTemporaries(const std::string& folder, std::uintmax_t* bytes = nullptr);

// Deletes Quorvat.err and Quorvat.end (in whatever case they are spelled), present or not.
void DeleteSolverResultMarkers(const std::string& folder);
// Deletes Quorvat.sys too: the exchange files a finished program leaves behind.
void DeleteSolverExchangeFiles(const std::string& folder);

}  // namespace quorvat
