// What every load dialog shares: its load case, Add, Replace and Erase on the selected joints or
// members, distances given relative or as lengths, and the refusal of an all-zero load.
#pragma once

#include <array>
#include <span>
#include <string>
#include <vector>

#include "core/Bien.h"
#include "core/Reporter.h"
#include "shell/ModelEdit.h"

namespace quorvat {

enum class LoadOperation { Add, Replace, Erase };
enum class DistanceMode { Relative, Lengths };

// The items of the dialog's load-case list, one per case 1..LoadCaseCount (TCVN3): a blank and
// the title, or `blanks` blanks and the number for an untitled case.
std::vector<std::string> LoadCaseItems(const Model& model, int blanks);

// The load case a dialog opens with: `CurrentLoadCase` when it names a case of the model, else 0
// (no case, or the combination envelope of results mode), and then no load dialog opens.
int DialogLoadCase(const Model& model);
// A case that a load dialog may write: 1..LoadCaseCount.
bool IsLoadableCase(const Model& model, int loadCase);

// True when every value is exactly 0 (distances take no part).
bool AllValuesZero(std::span<const double> values);

// What an operation came to. A refusal (`MessageId` or `FailedDistance` set) keeps the dialog
// open; otherwise it closes with OK, also when no element was selected.
struct LoadEntryOutcome {
  int MessageId = 0;       // text shown: an all-zero load, a member whose block is full
  std::string Message;     // the shown text itself (also a length beyond a member)
  int FailedDistance = 0;  // 1..4: the distance field that goes beyond a member
  int Changed = 0;         // elements changed (and deselected)
  bool Refused() const { return !Message.empty(); }
};

// One member load as its dialog gives it: the type code and r1..r8 with the distances in r1, r3,
// r5 and r7 (the first `DistanceCount` of them), relative or as lengths from end I, and the load
// values in r2, r4, r6 and r8 (the first `ValueCount` of them).
struct MemberLoadEntry {
  int Type = 0;
  std::array<double, 8> Values{};
  int DistanceCount = 0;
  int ValueCount = 0;
  DistanceMode Distances = DistanceMode::Relative;
  int ZeroMessageId = 0;  // the all-zero refusal: text 16009, or 14404 for self weight
};

// Lengths from end I of a member as fractions of its length, computed in field order; the first
// length beyond the member gives its number (1..4) in `failed` and stops. A member whose end
// joints coincide takes no length at all: it fails at the first.
struct RelativeDistances {
  std::array<double, 4> Fractions{};
  int Failed = 0;
};
RelativeDistances AbsoluteToRelative(const Model& model, int memberIndex, const std::array<double, 4>& lengths);

// The operations, through the edit door: the model counts as modified only when an element
// changed. Erase reads no value. A case that is not loadable changes nothing.
LoadEntryOutcome ApplyJointLoads(ModelEdit& edit, int loadCase, LoadOperation operation,
                                 const SixValues& values);
LoadEntryOutcome ApplyMemberLoads(ModelEdit& edit, int loadCase, LoadOperation operation,
                                  const MemberLoadEntry& entry);

}  // namespace quorvat
