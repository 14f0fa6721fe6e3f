// The lock that freezes the model while its results exist.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/Bien.h"
#include "core/Reporter.h"

namespace quorvat {

// Images of the lock button.
inline constexpr int UnlockedLockImage = 31;
inline constexpr int LockedLockImage = 32;

// What the lock state shows: the seven model menus that edit the model, the results menu of model
// mode, the lock button's image, and whether the lock button can be pressed (it only unlocks:
// the lock itself is set by a successful analysis run).
struct LockPresentation {
  bool ModelMenusEnabled = true;
  bool ResultsMenuEnabled = false;
  int LockImage = UnlockedLockImage;
  bool LockButtonEnabled = false;
};
LockPresentation LockPresentationFor(bool locked);

// The lock of one session. Results count as current only when they are not older than the model
// file that the run analysed.
class ResultLock {
 public:
  // Locks the model after a successful run (the run wrote the model file just before the solver
  // started). Remembers the model file's time, and deletes result files of the model that are
  // older than it: they are left from an earlier run and are not results of this model.
  void LockAfterRun(Model& model);

  // The lock button: while locked, asks (`DeleteResultFiles`) and on "yes" deletes the results and
  // unlocks; on "no" everything stays as it was. Returns true when the model was unlocked.
  // Does nothing while the model is not locked: the button never locks.
  bool Unlock(Model& model, Reporter& reporter);

  // The model's result files that exist but are older than the model file as it was analysed
  // (the model file's present time when the lock was not set by a run of this session).
  std::vector<std::string> StaleResultFiles(const Model& model) const;

 private:
  std::optional<std::filesystem::file_time_type> analysedModelTime_;
};

}  // namespace quorvat
