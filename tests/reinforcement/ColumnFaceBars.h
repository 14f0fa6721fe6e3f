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
};

// Faces 1, 2 and 3 (4 is 3's twin) of segment s.
inline std::array<FaceBars, 3> FacesOf(const quorvat::TDetailingMember& m, int s) {
  using namespace quorvat;
  std::array<FaceBars, 3> faces{};
  const auto add = [](FaceBars& f, int bars, int index) {
    f.bars += bars;
    f.area += bars * BarArea(index);
    f.largest = std::max(f.largest, BarDiameter(index));
  };
  for (int k = 0; k < m.MarkCount; ++k) {
    const TBarRun& mark = m.Marks[static_cast<std::size_t>(k)];
    if (mark.StartSpan > s || mark.EndSpan < s) continue;
    if (mark.Layer == 1 || mark.Layer == 3) {
      add(faces[mark.Layer == 1 ? 0 : 1], mark.BarCount, mark.DiameterIndex);
      if (mark.Placement == 1) add(faces[2], 1, mark.DiameterIndex);
    } else if (mark.Layer == ColumnSecondAxisLayer) {
      add(faces[2], mark.BarCount / 2, mark.DiameterIndex);
    } else {
      ADD_FAILURE() << "a column bar in layer " << int{mark.Layer};
    }
  }
  return faces;
}

}  // namespace qvtest
