// Turns the lines of a drawing into the joints and members of the emptied model.
#pragma once

#include <vector>

#include "core/Bien.h"
#include "core/Reporter.h"
#include "modelfile/DrawingLineSource.h"

namespace quorvat {

// The drawing axis that becomes the model's vertical z (the choice "Trục Z", "Trục Y", "Trục X").
enum class VerticalAxis { Z = 0, Y = 1, X = 2 };

// Line ends closer than this in every coordinate are one joint: drawings snap ends only to
// drawing precision, and a building never has joints a centimetre apart.
inline constexpr double kDrawingMergeTolerance = 0.01;

struct DrawingImportResult {
  bool imported = false;  // false: too many joints or members, and the tables were left alone
  int joints = 0;
  int members = 0;
  int degenerate = 0;  // lines with both ends on one joint
  int duplicates = 0;  // lines on the same two joints as an earlier line, in either order
};

// Replaces the joints and members of the model (the emptied model of New) by the drawing's lines:
// the ends mapped to model axes by `vertical`, ends within the tolerance of an earlier end merged
// into that end's joint (the earlier one keeps its coordinates, chains of merges followed), joints
// numbered from 1 in the order of the ends, members from 1 in line order with their defaults. A
// line that gives no member (both ends on one joint, or a repeat) is counted and reported.
DrawingImportResult ImportDwgLines(Model& model, const std::vector<DrawingLine>& lines, VerticalAxis vertical,
                                   Reporter& reporter);

}  // namespace quorvat
