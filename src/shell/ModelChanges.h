// What an edit of the model changed, and the channel that tells whoever shows the model.
#pragma once

#include <functional>
#include <map>

namespace quorvat {

// Kinds of change, combined as bits. Geometry, properties and loads are the structure that the
// results describe, and the analysis options say what the run computed of it (the lock refuses
// them all); detailing lives in the side files of drawing mode and needs the locked results;
// selection and display are never saved with the model.
enum ModelChange : unsigned {
  ChangeGeometry = 1u << 0,
  ChangeProperties = 1u << 1,
  ChangeLoads = 1u << 2,
  ChangeDetailing = 1u << 3,
  ChangeAnalysisOptions = 1u << 4,  // structure type and output switches: saved
  ChangeSelection = 1u << 5,
  ChangeDisplay = 1u << 6,
  ChangeResults = 1u << 7,
  ChangeLock = 1u << 8,
};
using ModelChanges = unsigned;

// The changes that the results describe: refused while the model is locked.
inline constexpr ModelChanges StructureChanges = ChangeGeometry | ChangeProperties | ChangeLoads;
// The changes the lock refuses: the structure, and the options the results were computed under,
// so that the results shown always answer the model and the options on file.
inline constexpr ModelChanges LockedChanges = StructureChanges | ChangeAnalysisOptions;
// The changes that a save writes, so that they set `ModelModified`.
inline constexpr ModelChanges SavedChanges = StructureChanges | ChangeDetailing | ChangeAnalysisOptions;
// A model replaced as a whole (new, opened, imported, re-read).
inline constexpr ModelChanges WholeModelChanged = SavedChanges | ChangeSelection | ChangeDisplay | ChangeResults | ChangeLock;

// A standard-C++ event channel: listeners are told of every announced change, in the order they
// started listening.
class ChangeChannel {
 public:
  using Listener = std::function<void(ModelChanges)>;
  // Returns a ticket for Forget.
  int Listen(Listener listener);
  void Forget(int ticket);
  void Announce(ModelChanges changes) const;

 private:
  std::map<int, Listener> listeners_;
  int nextTicket_ = 1;
};

}  // namespace quorvat
