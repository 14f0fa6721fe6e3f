// Starts the built analysis program as the main program does: in the work folder, by default without
// arguments (the reports then in both languages).
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/Paths.h"

namespace qvtest {

// Runs `analysis` from the program folder in `folder`, with `arguments` when given; its exit
// status, or -1.
inline int RunAnalysisProgram(const std::filesystem::path& folder, const std::vector<std::string>& arguments = {}) {
  const std::string program = quorvat::JoinPath(quorvat::ResolveProgramFolder(), "analysis");
  std::vector<char*> argv{const_cast<char*>(program.c_str())};
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  const pid_t pid = fork();
  if (pid == 0) {
    if (chdir(folder.c_str()) != 0) _exit(127);
    execv(program.c_str(), argv.data());
    _exit(127);
  }
  int status = 0;
  if (pid < 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

}  // namespace qvtest
