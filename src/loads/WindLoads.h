// Member wind loads: the exposed face of the building, the exposure widths of its columns or
// beams, the loads they give, and the state the wind-load dialog keeps for the whole run.
#pragma once

#include "core/Bien.h"
#include "loads/LoadEntry.h"
#include "shell/ModelEdit.h"

namespace quorvat {

namespace WindText {
inline constexpr int ParametersStatus = 1256;
inline constexpr int WindLoadsStatus = 1262;
inline constexpr int ExposureFactorZero = 14803;
inline constexpr int NoWindCase = 18196;  // the case the dialog opens on
}  // namespace WindText

// The exposed faces, by their index in the dialog's face list: Min faces take the smallest
// coordinate across the face, Max faces the largest.
enum WindFace : int { YzMin = 0, YzMax = 1, XzMin = 2, XzMax = 3 };

// What the wind-load dialog remembers from one showing to the next, for the whole run.
struct WindRunState {
  int LastWindFace = YzMin;
  bool LastWindOntoBeams = false;
  double LastWindExposureFactor = 0.8;
  // Set by View: the next automatic Add loads the selection as the engineer left it.
  bool WindViewSelectionReady = false;
  // Set by View: the model view's right button reopens the dialog and clears it afterwards.
  bool WindDialogWaiting = false;
};

// The case the wind-load dialog starts on: the first case of a wind kind (GX1, GX2, GY1, GY2),
// else the first whose title reads as wind (starts with "GX", "GY" or "GIÓ", or holds "WIND"),
// else 0: the model has no wind case.
int FirstWindLoadCase(const Model& model);

// The member-load type of a face's automatic loads: along global X for YZ faces, Y for XZ faces.
int WindLoadTypeOf(int face);

// Replaces the member selection by the members of the exposed face: its exposed columns, or with
// `ontoBeams` the beams running along the face at those columns, less those that a member nearer
// the wind hides. Coordinates are compared exactly.
void SelectExposedFace(Model& model, int face, bool ontoBeams);

// What an automatic entry came to.
enum class AutoWindOutcome {
  Loaded,         // loads written (possibly on no member: none of the selection lies on the face)
  TooFewMembers,  // fewer than two members selected
  SingleLevel,    // the width axis holds one level only: no width can be computed
  BlockFull,      // a member to be loaded already holds 20 loads of the case
  NoLoadCase,     // the case is not a load case of the model
};
struct AutoWindResult {
  AutoWindOutcome Outcome = AutoWindOutcome::Loaded;
  int Loaded = 0;
  int FullMember = 0;  // the member whose block is full
};

// Puts a wind load of `factor` with its computed exposure width on the selected members that
// lie on the face, appended (or as the only load of the case with `replace`), and deselects them;
// selected members not loaded stay selected. Widths are half the distances to the neighbouring
// levels: of z (beams, the lowest reaching down to z = 0) or of the axis along the face
// (columns). A refusal changes nothing. Through the edit door.
AutoWindResult AddAutoWindLoads(ModelEdit& edit, int face, bool ontoBeams, double factor, int loadCase,
                                bool replace);

// The message of a refused automatic entry (empty for Loaded).
std::string AutoWindMessage(const AutoWindResult& result);

// A wind load of `factor` and `width` along direction index 0..5 (local 1, 2, 3, global X, Y, Z)
// on every selected member, through the load-entry engine.
LoadEntryOutcome AddWindLoadsByHand(ModelEdit& edit, int loadCase, LoadOperation operation,
                                    int direction, double factor, double width);

}  // namespace quorvat
