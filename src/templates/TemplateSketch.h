// The line sketches of the templates for the chooser's buttons and the dialogs' pictures: a small
// frame of each kind made by its own generator, seen from the front, with the dimension letters.
#pragma once

#include <string>
#include <vector>

#include "templates/TemplateForm.h"

namespace quorvat {

struct SketchLine {
  double X1 = 0.0, Y1 = 0.0, X2 = 0.0, Y2 = 0.0;  // picture coordinates, Y up
};
struct SketchPoint {
  double X = 0.0, Y = 0.0;
};
struct SketchLabel {
  std::string Text;
  SketchPoint At;
};

struct TemplateSketch {
  std::vector<SketchLine> Lines;      // the members
  std::vector<SketchPoint> Supports;  // fixed joints, drawn with a support symbol
  std::vector<SketchLabel> Labels;    // dimension letters (pictures of the dialogs only)
};

// The sketch of a kind; `subdivided` picks the web of the last truss. The space frame is drawn in
// an oblique view. Labels are given only when `withLetters`.
TemplateSketch SketchOf(TemplateKind kind, bool subdivided, bool withLetters);

}  // namespace quorvat
