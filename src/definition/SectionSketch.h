// The sketches of the five parametric section shapes that the section editor shows, with the
// letters of their dimensions, as geometry in a unit square (x to the right, y downwards).
#pragma once

#include <string>
#include <vector>

namespace quorvat {

struct SketchPoint {
  double X = 0.0;
  double Y = 0.0;
};

// One dimension line between two points of the outline, labelled with its letter.
struct SketchDimension {
  SketchPoint From;
  SketchPoint To;
  std::string Letter;
};

struct SectionSketch {
  std::vector<std::vector<SketchPoint>> Outlines;  // closed polygons (a box has its hole as a second one)
  std::vector<double> CircleDiameters;             // circles about the middle of the square
  std::vector<SketchDimension> Dimensions;
};

// The sketch of a shape position 0..4 (rectangle, circle, T, I, box); empty for any other.
SectionSketch SketchOfShape(int shapePosition);

}  // namespace quorvat
