// Starts another program of the system and waits for it: the only way the main program runs a child.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "core/Reporter.h"

namespace quorvat {

// What to start. The program is looked for only in `ProgramFolder` (never on PATH or in the
// current folder): the command word is mapped by ExecutableForCommandWord ("ANALYSIS.EXE" ->
// "analysis"). Each argument reaches the child as one argument, whatever blanks or shell
// characters it holds; no shell is involved.
struct RunRequest {
  std::string CommandWord;
  std::vector<std::string> Arguments;
  std::string ProgramFolder;
  std::string CurrentFolder;  // the child's current folder
  // The child's whole environment, "NAME=value" each; empty: this program's own.
  std::vector<std::string> Environment = {};
};

// How the run went.
struct RunResult {
  bool Started = false;         // the program was found and started
  bool Exited = false;          // it ended by itself, with ExitStatus
  int ExitStatus = -1;
  int Signal = 0;               // the signal that ended it, when it did not exit by itself
  bool Cancelled = false;       // the wait was cancelled and the runner ended the child
  bool PipeReadFailed = false;  // reading its output failed (the message was shown once)

  // Started, not cancelled, and ended with exit status 0.
  bool Succeeded() const { return Started && !Cancelled && Exited && ExitStatus == 0; }
};

// Called repeatedly while the runner waits (at least every WaitHookInterval), so that a window
// can keep painting and offer Cancel. Returning false cancels the run: the runner ends the child
// and every process it started, and returns.
using RunWaitHook = std::function<bool()>;
inline constexpr int WaitHookIntervalMs = 40;
// How long a cancelled child may take to end after SIGTERM before it is killed.
inline constexpr int CancelGraceMs = 2000;

// The message shown once when reading the child's output fails for another reason than its end.
inline constexpr char PipeReadErrorText[] = "Pipe read error, could not execute file";

// Starts the program with standard input from /dev/null and standard output and error on one
// pipe, and waits until every holder of that pipe has closed it (the child and any program it
// started that inherited it) and the child has ended. What the child writes is read and thrown
// away. A program that cannot be found or started gives Started == false and no message.
RunResult RunProgram(const RunRequest& request, Reporter& reporter, const RunWaitHook& hook = {});

// For tests: replaces the read of the output pipe (nullptr restores ::read).
using PipeReadFunction = ssize_t (*)(int fd, void* buffer, std::size_t size);
void SetPipeReadFunctionForTesting(PipeReadFunction function);

}  // namespace quorvat
