// The process runner over POSIX: fork and exec without a shell, output drained until every holder
// of the pipe has closed it, the child reaped for its exit status.
#include "shell/ProcessRunner.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <system_error>
#include <thread>

#include "core/Paths.h"

namespace quorvat {

namespace {

using Clock = std::chrono::steady_clock;

PipeReadFunction pipeRead = nullptr;

ssize_t ReadPipe(int fd, void* buffer, std::size_t size) {
  return pipeRead != nullptr ? pipeRead(fd, buffer, size) : ::read(fd, buffer, size);
}

void CloseFd(int& fd) {
  if (fd >= 0) ::close(fd);
  fd = -1;
}

// Calls the hook at most once per interval; `force` calls it whatever the time.
class HookCaller {
 public:
  explicit HookCaller(const RunWaitHook& hook) : hook_(hook) {}
  // False when the hook asked to cancel.
  bool Call(bool force = false) {
    if (!hook_) return true;
    const auto now = Clock::now();
    if (!force && now - last_ < std::chrono::milliseconds(WaitHookIntervalMs)) return true;
    last_ = now;
    return hook_();
  }

 private:
  const RunWaitHook& hook_;
  Clock::time_point last_{};
};

void TakeStatus(int status, RunResult& result) {
  if (WIFEXITED(status)) {
    result.Exited = true;
    result.ExitStatus = WEXITSTATUS(status);
  } else if (WIFSIGNALED(status)) {
    result.Signal = WTERMSIG(status);
  }
}

// Waits for the child without blocking the hook. Returns false when the hook asked to cancel
// (the child is still running then); true when the child was reaped or cannot be waited for.
bool WaitForChild(pid_t pid, HookCaller& hook, RunResult& result) {
  while (true) {
    int status = 0;
    const pid_t done = ::waitpid(pid, &status, WNOHANG);
    if (done == pid) {
      TakeStatus(status, result);
      return true;
    }
    if (done < 0 && errno != EINTR) return true;  // not ours to wait for (SIGCHLD ignored): status unknown
    if (!hook.Call()) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}

// Ends the child and every process of its group: SIGTERM, then SIGKILL after the grace period.
// The hook still runs (so that the window stays painted) but can no longer cancel anything.
void EndChild(pid_t pid, HookCaller& hook, RunResult& result) {
  ::kill(-pid, SIGTERM);
  ::kill(pid, SIGTERM);
  const auto deadline = Clock::now() + std::chrono::milliseconds(CancelGraceMs);
  while (Clock::now() < deadline) {
    int status = 0;
    const pid_t done = ::waitpid(pid, &status, WNOHANG);
    if (done == pid) {
      TakeStatus(status, result);
      ::kill(-pid, SIGKILL);  // what the child started and left behind
      return;
    }
    if (done < 0 && errno != EINTR) return;
    hook.Call();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  ::kill(-pid, SIGKILL);
  ::kill(pid, SIGKILL);
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  TakeStatus(status, result);
}

}  // namespace

void SetPipeReadFunctionForTesting(PipeReadFunction function) { pipeRead = function; }

RunResult RunProgram(const RunRequest& request, Reporter& reporter, const RunWaitHook& hook) {
  RunResult result;
  // Without a program folder the name would be taken from the current folder: never.
  if (request.ProgramFolder.empty()) return result;
  std::string program = ExecutableForCommandWord(request.CommandWord, request.ProgramFolder);
  if (program.empty()) return result;
  // Absolute, because the child changes its folder before exec and must not look anywhere else.
  std::error_code ec;
  program = std::filesystem::absolute(program, ec).string();
  if (ec) return result;

  // Everything the child needs is made before the fork: after it only async-signal-safe calls run.
  std::vector<std::string> words;
  words.reserve(request.Arguments.size() + 1);
  words.push_back(program);
  words.insert(words.end(), request.Arguments.begin(), request.Arguments.end());
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  std::vector<std::string> settings = request.Environment;
  std::vector<char*> envp;
  for (std::string& entry : settings) envp.push_back(entry.data());
  envp.push_back(nullptr);
  const bool ownEnvironment = request.Environment.empty();
  const char* folder = request.CurrentFolder.empty() ? nullptr : request.CurrentFolder.c_str();
  sigset_t noSignals;
  sigemptyset(&noSignals);
  struct sigaction defaultAction {};
  defaultAction.sa_handler = SIG_DFL;
  sigemptyset(&defaultAction.sa_mask);

  int nullInput = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
  int output[2] = {-1, -1};  // the child's standard output and error
  int report[2] = {-1, -1};  // carries errno from the child when exec fails; closed by a good exec
  if (nullInput < 0 || ::pipe2(output, O_CLOEXEC) != 0 || ::pipe2(report, O_CLOEXEC) != 0) {
    CloseFd(nullInput);
    for (int& fd : output) CloseFd(fd);
    for (int& fd : report) CloseFd(fd);
    return result;
  }

  const pid_t pid = ::fork();
  if (pid == 0) {
    // The child: its own process group, so that Cancel ends whatever it starts as well.
    ::setpgid(0, 0);
    ::sigprocmask(SIG_SETMASK, &noSignals, nullptr);
    ::sigaction(SIGPIPE, &defaultAction, nullptr);
    if (::dup2(nullInput, STDIN_FILENO) >= 0 && ::dup2(output[1], STDOUT_FILENO) >= 0 &&
        ::dup2(output[1], STDERR_FILENO) >= 0 && (folder == nullptr || ::chdir(folder) == 0)) {
      if (ownEnvironment) {
        ::execv(program.c_str(), argv.data());
      } else {
        ::execve(program.c_str(), argv.data(), envp.data());
      }
    }
    const int failure = errno;
    [[maybe_unused]] const ssize_t written = ::write(report[1], &failure, sizeof failure);
    ::_exit(127);
  }

  // The parent keeps only the read ends: the pipe's end is then the end of every other holder.
  CloseFd(nullInput);
  CloseFd(output[1]);
  CloseFd(report[1]);
  if (pid < 0) {
    CloseFd(output[0]);
    CloseFd(report[0]);
    return result;
  }
  ::setpgid(pid, pid);  // also here, so that the group exists before any Cancel

  int childErrno = 0;
  ssize_t got = 0;
  do {
    got = ::read(report[0], &childErrno, sizeof childErrno);
  } while (got < 0 && errno == EINTR);
  CloseFd(report[0]);
  if (got == static_cast<ssize_t>(sizeof childErrno)) {
    // Not started (missing, not executable, bad folder): reap the child that could not exec.
    CloseFd(output[0]);
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    return result;
  }
  result.Started = true;

  HookCaller hookCaller(hook);
  bool cancelled = false;
  char buffer[4096];
  while (output[0] >= 0) {
    pollfd ready{output[0], POLLIN, 0};
    const int polled = ::poll(&ready, 1, WaitHookIntervalMs);
    if (polled > 0) {
      const ssize_t n = ReadPipe(output[0], buffer, sizeof buffer);
      if (n == 0) {
        CloseFd(output[0]);  // every holder has closed its write end
      } else if (n < 0 && errno != EINTR && errno != EAGAIN) {
        // Said once; then the wait goes on for the child itself instead of for the pipe.
        reporter.ShowMessageBox(PipeReadErrorText);
        result.PipeReadFailed = true;
        CloseFd(output[0]);
      }
    }
    if (!hookCaller.Call()) {
      cancelled = true;
      break;
    }
  }
  CloseFd(output[0]);

  if (!cancelled && !WaitForChild(pid, hookCaller, result)) cancelled = true;
  if (cancelled) {
    result.Cancelled = true;
    EndChild(pid, hookCaller, result);
  }
  return result;
}

}  // namespace quorvat
