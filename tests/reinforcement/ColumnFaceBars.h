// A column segment's faces as its bar marks give them, counted by hand from the marks alone, as a
// checking engineer counts them: face 1 the row of layer 1, face 2 that of layer 3, faces 3 and 4
// one bar of each of those corner pairs and half the second-axis bars.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "core/Bien.h"
#include "reinforcement/BarDiameterTable.h"
#include "reinforcement/ColumnLayout.h"

namespace qvtest {

struct FaceBars {
  int bars = 0;
  double area = 0.0, largest = 0.0;  // cm2, cm
  double corner = 0.0, middle = 0.0;  // cm: the largest corner bar and the largest middle bar
  // The least clear distance (cm) between neighbours of the face's row spread evenly along a face
  // of `length` cm, the outer centres `inset` cm inside: each gap by its own two bars, the corner
  // bars at the ends, the middle bars between.
  double Clear(double length, double inset) const {
    const double pitch = (length - 2 * inset) / (bars - 1);
    if (bars == 2) return pitch - corner;
    return pitch - (bars > 3 ? std::max(middle, (corner + middle) / 2) : (corner + middle) / 2);
  }
};

// Faces 1, 2 and 3 (4 is 3's twin) of segment s.
inline std::array<FaceBars, 3> FacesOf(const quorvat::TDetailingMember& m, int s) {
  using namespace quorvat;
  std::array<FaceBars, 3> faces{};
  const auto add = [](FaceBars& f, int bars, int index, bool corner) {
    f.bars += bars;
    f.area += bars * BarArea(index);
    f.largest = std::max(f.largest, BarDiameter(index));
    (corner ? f.corner : f.middle) = std::max(corner ? f.corner : f.middle, BarDiameter(index));
  };
  for (int k = 0; k < m.MarkCount; ++k) {
    const TBarRun& mark = m.Marks[static_cast<std::size_t>(k)];
    if (mark.StartSpan > s || mark.EndSpan < s) continue;
    if (mark.Layer == 1 || mark.Layer == 3) {
      add(faces[mark.Layer == 1 ? 0 : 1], mark.BarCount, mark.DiameterIndex, mark.Placement == 1);
      if (mark.Placement == 1) add(faces[2], 1, mark.DiameterIndex, true);
    } else if (mark.Layer == ColumnSecondAxisLayer) {
      add(faces[2], mark.BarCount / 2, mark.DiameterIndex, false);
    } else {
      ADD_FAILURE() << "a column bar in layer " << int{mark.Layer};
    }
  }
  return faces;
}

}  // namespace qvtest
