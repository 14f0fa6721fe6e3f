// The lock that freezes the model while its results exist.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/Bien.h"
#include "core/Reporter.h"
#include "core/ResultSetMark.h"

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

// Whether the results on disk beside a model just read are the results of that model as it is
// saved: for every load case the member forces `<base>.n<k>`, the joint displacements `<base>.c<k>`
// and the reactions `<base>.pl<k>`, and the envelope `<base>.n<N+1>` (and the design results
// `<base>.tkt` when the analysis options ask for design) all exist, hold one whole record for each
// member or joint of the model (a file cut short or of another model does not), and none is older
// than the model file, nor is any other result file of the name (one left from an earlier run). A
// model without a name, a file or a load case has none. `modelFile`, when given, is the model
// file's identity as it stands, worked out already; else the file is read for it.
bool ResultsOnDiskAreCurrent(const Model& model, const std::optional<ModelFileIdentity>& modelFile = std::nullopt);

// The lock of one session. Results count as current only when they are not older than the model
// file that the run analysed.
class ResultLock {
 public:
  // Locks the model after a successful run (the run wrote the model file just before the solver
  // started). Remembers the model file's time, and deletes result files of the model that are
  // older than it: they are left from an earlier run and are not results of this model.
  void LockAfterRun(Model& model);

  // Opening a model: when ResultsOnDiskAreCurrent, the model is locked as a run would have left
  // it, with the model file's time as the analysed one. Answers whether it was locked; otherwise
  // nothing changes (stale or partial results are never shown).
  // `modelFile` as for ResultsOnDiskAreCurrent.
  bool LockIfResultsCurrent(Model& model, const std::optional<ModelFileIdentity>& modelFile = std::nullopt);

  // The model file of a locked model was written again (Save, Save As under its name, the drawing
  // mode's save): the lock keeps the structure as analysed, so its results still describe the file.
  // Result files older than the model file get its time, so that the model opens locked again.
  void KeepResultsWithModelFile(const Model& model);

  // After a run that failed or was cancelled: a locked model whose results are no longer whole on
  // disk (the solver removes the earlier set when it starts) is unlocked, and what is left of the
  // set, the work files of the results view and the drawing job go as at an unlock. Answers
  // whether it unlocked; `error` says why the arrangement could not be marked undone in
  // `<base>.dam`, if so. A set still whole (the solver never started) keeps the lock.
  bool UnlockIfResultsGone(Model& model, std::string* error = nullptr);

  // The lock button: while locked, asks (`DeleteResultFiles`) and on "yes" deletes the results and
  // unlocks; on "no" everything stays as it was. Returns true when the model was unlocked.
  // Does nothing while the model is not locked: the button never locks.
  bool Unlock(Model& model, Reporter& reporter);

  // Save As of a locked model, after the model file was written under its new base name: the
  // results go with the model, so that what the results view reads always belongs to the model
  // file on disk. Every result file and text report of `oldBaseName` that exists is copied over
  // the same file of the new name, and a file of the new name that the old run did not write is
  // removed. When a copy fails the results cannot follow: the copies are removed and the model
  // is unlocked (its arrangement marked as not done, as an unlock does; the old name keeps its
  // results); false with the path that failed and the reason. Nothing happens while unlocked.
  bool FollowSaveAs(Model& model, const std::string& oldBaseName, std::string* failedPath, std::string* error);

  // The model's result files that exist but are older than the model file as it was analysed
  // (the model file's present time when the lock was not set by a run of this session).
  std::vector<std::string> StaleResultFiles(const Model& model) const;

 private:
  std::optional<std::filesystem::file_time_type> analysedModelTime_;
};

}  // namespace quorvat
