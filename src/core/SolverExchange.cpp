// The exchange files of a solver run: the model path handed over, and the marks the solver leaves.
#include "core/SolverExchange.h"

#include <cstdio>
#include <vector>

#include "core/MaterialLibrary.h"
#include "core/Paths.h"
#include "core/Tcvn3.h"
#include "core/Text.h"
#include "core/TextFile.h"

namespace quorvat {

namespace {

// Removes every spelling of `name` in `folder` (the names are compared without regard to case).
void DeleteIgnoringCase(const std::string& folder, const char* name) {
  for (int guard = 0; guard < 16; ++guard) {
    const std::string found = FindFileIgnoringCase(folder, name);
    if (found.empty() || std::remove(found.c_str()) != 0) return;
  }
}

}  // namespace

bool WriteSysFile(const std::string& folder, const std::string& modelPath, std::string* error, FileSync sync) {
  // The path goes as its own bytes: a file-system path must come back exactly as it was.
  return WriteTextLines(JoinPath(folder, SolverSysFileName), {modelPath}, error, sync);
}

bool ReadSysFile(const std::string& folder, std::string& modelPath, std::string* error) {
  modelPath.clear();
  const std::string path = FindFileIgnoringCase(folder, SolverSysFileName);
  if (path.empty()) {
    if (error != nullptr) *error = JoinPath(folder, SolverSysFileName) + ": not found";
    return false;
  }
  std::vector<std::string> lines;
  if (!ReadTextLines(path, lines, error)) return false;
  if (!lines.empty()) modelPath = TrimBlanks(lines.front());
  if (modelPath.empty()) {
    if (error != nullptr) *error = path + ": no model path in its first line";
    return false;
  }
  return true;
}

bool WriteSolverErrorFile(const std::string& folder, const std::string& utf8Message, std::string* error) {
  return WriteTextLines(JoinPath(folder, SolverErrorFileName), SplitLines(Utf8ToTcvn3Lossy(utf8Message)), error);
}

bool SolverErrorFileExists(const std::string& folder) {
  return !FindFileIgnoringCase(folder, SolverErrorFileName).empty();
}

std::string ReadSolverErrorText(const std::string& folder) {
  const std::string path = FindFileIgnoringCase(folder, SolverErrorFileName);
  std::vector<std::string> lines;
  if (path.empty() || !ReadTextLines(path, lines)) return {};
  std::string text;
  for (const std::string& line : lines) {
    if (!text.empty()) text += '\n';
    text += Tcvn3ToUtf8(line);
  }
  return TrimBlanks(text);
}

bool WriteSolverEndFile(const std::string& folder, std::string* error) {
  return WriteFileAtomically(JoinPath(folder, SolverEndFileName), "", error);
}

int RemoveStaleWorkFolderTemporaries(const std::string& folder, std::uintmax_t* bytes) {
  int removed = 0;
  for (const char* name : {SolverSysFileName, SteelLibraryFileName, ConcreteLibraryFileName,
                           ConcreteClassLibraryFileName}) {
    removed += RemoveStaleTemporaries(JoinPath(folder, name), ".", bytes);
  }
  return removed;
}

void DeleteSolverResultMarkers(const std::string& folder) {
  DeleteIgnoringCase(folder, SolverErrorFileName);
  DeleteIgnoringCase(folder, SolverEndFileName);
}

void DeleteSolverExchangeFiles(const std::string& folder) {
  DeleteSolverResultMarkers(folder);
  DeleteIgnoringCase(folder, SolverSysFileName);
}

}  // namespace quorvat
