// Running a program killed at its k-th rename (strace's fault injection): what a kill or a power
// cut leaves at the worst place, for the tests of the writers that must survive it.
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace qvtest {

// Runs `program` in `folder` (with the `environment` settings NAME=value added) under strace, killed by SIGKILL at its `k`-th
// rename: the fault a power cut or a kill puts at the worst place. Its exit status, -1 when it was
// killed; -2 when strace is not installed. strace counts each call of `calls` on its own: a
// journal put in place by renameat2 (which never replaces a file) is its own first renameat2.
inline int RunKilledAtRename(const std::string& program, const std::string& folder, int k,
                      const std::vector<std::string>& environment = {},
                      const std::string& calls = "rename,renameat,renameat2") {
  const std::string strace = "/usr/bin/strace";
  if (!std::filesystem::exists(strace)) return -2;
  std::vector<std::string> words = {strace,        "-f", "-qq", "-o", "/dev/null", "-e", "trace=" + calls,
                                    "-e",          "inject=" + calls + ":signal=SIGKILL:when=" + std::to_string(k),
                                    program};
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  const pid_t pid = fork();
  if (pid == 0) {
    if (chdir(folder.c_str()) != 0) _exit(127);
    for (const std::string& setting : environment) putenv(const_cast<char*>(setting.c_str()));
    execv(strace.c_str(), argv.data());
    _exit(127);
  }
  int status = 0;
  if (pid < 0 || waitpid(pid, &status, 0) != pid) return -1;
  return WIFEXITED(status) && WEXITSTATUS(status) < 128 ? WEXITSTATUS(status) : -1;
}

// The hidden files beside the model: temporary files a writer left.
inline std::vector<std::string> HiddenFilesIn(const std::filesystem::path& folder) {
  std::vector<std::string> hidden;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    if (entry.path().filename().string().starts_with(".")) hidden.push_back(entry.path().filename().string());
  return hidden;
}


}  // namespace qvtest
