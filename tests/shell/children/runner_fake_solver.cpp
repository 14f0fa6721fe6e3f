// A stand-in solver for the solver-contract tests: started without arguments, it does what
// mode.txt in its current folder says: "ok" (writes Quorvat.end, exit 0), "err" (writes
// Quorvat.err, exit 1), "status" (exit 4, no file), "crash" (abort). It also records whether it
// saw a Quorvat.err when it started.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "ChildFiles.h"

using child::ReadFile;
using child::WriteFile;

int main(int argc, char**) {
  if (argc != 1) return 2;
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
