// A stand-in solver for the solver-contract tests: started without arguments or with the analysis
// program's one language option, it does what mode.txt in its current folder says: "ok" (writes
// Quorvat.end, exit 0), "err" (writes Quorvat.err, exit 1), "status" (exit 4, no file), "crash"
// (abort). It records whether it saw a Quorvat.err when it started (seen.txt) and its arguments,
// one a line (arguments.txt). Other arguments end it with status 2, as the analysis program.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "ChildFiles.h"

using child::ReadFile;
using child::WriteFile;

int main(int argc, char** argv) {
  std::string arguments;
  for (int i = 1; i < argc; ++i) arguments += std::string(argv[i]) + "\n";
  WriteFile("arguments.txt", arguments);
  if (argc > 2 || (argc == 2 && std::string(argv[1]) != "--language=en" && std::string(argv[1]) != "--language=vi"))
    return 2;
  WriteFile("seen.txt", ReadFile("Quorvat.err").empty() ? "clean" : "stale");
  std::string mode = ReadFile("mode.txt");
  while (!mode.empty() && (mode.back() == '\n' || mode.back() == '\r')) mode.pop_back();
  if (mode == "ok") {
    WriteFile("Quorvat.end", "");
    return 0;
  }
  if (mode == "err") {
    WriteFile("Quorvat.err", "Structure is unstable\r\nat joint 3\r\n");
    return 1;
  }
  if (mode == "status") return 4;
  if (mode == "crash") std::abort();
  return 2;
}
