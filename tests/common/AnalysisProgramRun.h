// Starts the built analysis program as the main program does: in the work folder, without arguments.
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "core/Paths.h"

namespace qvtest {

// Runs `analysis` from the program folder in `folder`; its exit status, or -1.
inline int RunAnalysisProgram(const std::filesystem::path& folder) {
  const std::string program = quorvat::JoinPath(quorvat::ResolveProgramFolder(), "analysis");
  const pid_t pid = fork();
  if (pid == 0) {
    if (chdir(folder.c_str()) != 0) _exit(127);
    execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  int status = 0;
  if (pid < 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

}  // namespace qvtest
