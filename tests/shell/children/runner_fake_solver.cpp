// A stand-in solver for the solver-contract tests: started without arguments or with the analysis
// program's one language option, it does what mode.txt in its current folder says: "ok" (writes
// Quorvat.end, exit 0), "err" (writes Quorvat.err, exit 1), "status" (exit 4, no file), "crash"
// (abort), "clear" (removes the result set's mark and the member forces of case 1 of the model
// Quorvat.sys names, as a real run does when it starts, writes cleared.txt and waits to be
// cancelled), "partial" (writes, beside the model, the member forces and displacements of case 1,
// a report and the temporary file of the member forces of case 2 it was writing, a megabyte, made
// as the writers make theirs,
// writes cleared.txt and waits to be cancelled). It records whether it saw a Quorvat.err when it started (seen.txt) and its arguments,
// one a line (arguments.txt). Other arguments end it with status 2, as the analysis program.
#include <cstdio>
#include <cstdlib>
#include <string>

#include <unistd.h>

#include "ChildFiles.h"
#include "core/TextFile.h"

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
  if (mode == "clear" || mode == "partial") {
    std::string model = ReadFile("Quorvat.sys");
    while (!model.empty() && (model.back() == '\n' || model.back() == '\r')) model.pop_back();
    const std::string::size_type dot = model.rfind('.');
    const std::string base = dot == std::string::npos || model.find('/', dot) != std::string::npos ? model : model.substr(0, dot);
    std::remove((base + ".kqs").c_str());
    std::remove((base + ".n1").c_str());
    if (mode == "partial") {
      WriteFile((base + ".n1").c_str(), std::string(1304, 'n'));
      WriteFile((base + ".c1").c_str(), std::string(56, 'c'));
      WriteFile((base + ".nlt").c_str(), "member forces\r\n");
      // Made as the writers make theirs (marked as the program's own, held locked while it runs).
      const std::string::size_type slash = base.rfind('/');
      std::string temporary = base.substr(0, slash + 1) + "." + base.substr(slash + 1) + ".n2.XXXXXX";
      const int fd = quorvat::CreateLockedTemporary(temporary);
      const std::string bytes(1 << 20, 't');
      if (fd < 0 || ::write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) return 3;
    }
    WriteFile("cleared.txt", "");
    for (int second = 0; second < 60; ++second) sleep(1);
    return 0;
  }
  return 2;
}
