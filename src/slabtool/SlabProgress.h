// The progress seam of the slab-load tool: its window, or nothing in batch runs and tests.
#pragma once

#include <cstdint>
#include <string>

namespace quorvat {

class SlabProgress {
 public:
  virtual ~SlabProgress() = default;
  // Shows the progress window (the run calls it once the command line names a file).
  virtual void ShowWindow() {}
  // Step `current` of `total` with the task text; an empty task keeps the text shown before.
  // Called once per unit of work, so implementations must be cheap when nothing visible changes.
  virtual void SetProgressbar(int64_t current, int64_t total, const std::string& task) {
    (void)current, (void)total, (void)task;
  }
};

// The batch sink: no window, no output.
class NullSlabProgress : public SlabProgress {};

}  // namespace quorvat
