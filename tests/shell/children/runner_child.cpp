// A child program for the process-runner tests; argv[1] says what it does.
//   silent               writes nothing and exits 0
//   chatty               writes 256 KiB to standard output and to standard error, exits 0
//   status <n>           exits with status n
//   stdin                reads standard input to its end, writes the byte count to stdin.txt
//   args <a>...          writes its arguments, one a line, and its current folder to args.txt
//   grandchild           starts a grandchild that writes grandchild.txt 300 ms later; exits at once
//   sleeper              starts a grandchild that writes its pid to sleeper.pid; both sleep 60 s
#include <sys/types.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "ChildFiles.h"

using child::WriteFile;

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  const std::string mode = argv[1];
  if (mode == "silent") return 0;
  if (mode == "chatty") {
    const std::string line(1023, 'x');
    for (int i = 0; i < 256; ++i) {
      std::fprintf(stdout, "%s\n", line.c_str());
      std::fprintf(stderr, "%s\n", line.c_str());
    }
    return 0;
  }
  if (mode == "status" && argc > 2) return std::atoi(argv[2]);
  if (mode == "stdin") {
    long total = 0;
    char buffer[256];
    ssize_t n = 0;
    while ((n = ::read(STDIN_FILENO, buffer, sizeof buffer)) > 0) total += n;
    WriteFile("stdin.txt", std::to_string(total) + (n < 0 ? " error" : ""));
    return 0;
  }
  if (mode == "args") {
    std::string text;
    for (int i = 2; i < argc; ++i) text += std::string(argv[i]) + "\n";
    char folder[4096];
    text += std::string("cwd=") + (::getcwd(folder, sizeof folder) != nullptr ? folder : "?") + "\n";
    WriteFile("args.txt", text);
    return 0;
  }
  if (mode == "grandchild") {
    if (::fork() == 0) {
      ::usleep(300 * 1000);
      WriteFile("grandchild.txt", "done");
      return 0;
    }
    return 0;
  }
  if (mode == "sleeper") {
    const pid_t grandchild = ::fork();
    if (grandchild == 0) {
      ::sleep(60);
      return 0;
    }
    WriteFile("sleeper.pid", std::to_string(grandchild));
    ::sleep(60);
    return 0;
  }
  return 2;
}
