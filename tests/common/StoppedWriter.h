// A writer of a set of files (core/FileSet.h) run in a second process and stopped at one stage of
// its work, so that a test can do what another program would do at that moment: the races of a
// save with an open, of one drawing run with another.
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <functional>

#include "core/FileSet.h"

namespace qvtest {

namespace stopped {
inline int says = -1;
inline int hears = -1;
inline int stage = 0;

// In the child: at its stage it says so, then waits to be told to go on (or, with nobody to tell
// it, goes on after a while).
inline void AtStage(int reached) {
  if (reached != stage) return;
  const char note = 's';
  if (::write(says, &note, 1) != 1) _exit(90);
  char answer = 0;
  if (hears >= 0 && ::read(hears, &answer, 1) != 1) _exit(91);
  if (hears < 0) ::usleep(300000);
}
}  // namespace stopped

class StoppedWriter {
 public:
  // Starts `write` (its result is the child's exit status) in a child stopped at `stage` (0 its
  // temporary files written, 1 its journal stands); returns once the child is there. With
  // `waitsForGo` the child waits for Go(), else it goes on by itself a moment later.
  StoppedWriter(int stage, bool waitsForGo, const std::function<int()>& write) : waits_(waitsForGo) {
    if (::pipe(says_) != 0 || ::pipe(hears_) != 0) return;
    child_ = ::fork();
    if (child_ == 0) {
      stopped::says = says_[1];
      stopped::hears = waitsForGo ? hears_[0] : -1;
      stopped::stage = stage;
      quorvat::SetFileSetStageHookForTesting(stopped::AtStage);
      _exit(write());
    }
    char note = 0;
    reached_ = child_ > 0 && ::read(says_[0], &note, 1) == 1;
  }
  ~StoppedWriter() {
    if (child_ > 0 && status_ < 0) Finish();
    for (const int fd : {says_[0], says_[1], hears_[0], hears_[1]}) ::close(fd);
  }
  StoppedWriter(const StoppedWriter&) = delete;
  StoppedWriter& operator=(const StoppedWriter&) = delete;

  // Whether the child came to its stage.
  bool Reached() const { return reached_; }
  // Lets a waiting child go on.
  void Go() {
    const char note = 'g';
    if (waits_ && ::write(hears_[1], &note, 1) != 1) waits_ = false;
  }
  // Waits for the child: its exit status, -1 when it did not exit by itself.
  int Finish() {
    Go();
    waits_ = false;
    int status = 0;
    if (::waitpid(child_, &status, 0) != child_ || !WIFEXITED(status)) return status_ = -1;
    return status_ = WEXITSTATUS(status);
  }

 private:
  int says_[2] = {-1, -1};
  int hears_[2] = {-1, -1};
  pid_t child_ = -1;
  bool waits_ = false;
  bool reached_ = false;
  int status_ = -1;
};

}  // namespace qvtest
