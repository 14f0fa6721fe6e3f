// Arranged beams checked as a checking engineer checks them, from the marks alone and the design
// records: the steel at every place along the beam, and the clear spacing of every layer.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

#include "core/Bien.h"
#include "reinforcement/BarDiameterTable.h"

namespace qvtest {

using quorvat::BarArea;
using quorvat::BarDiameter;
using quorvat::TBarRun;
using quorvat::TDetailingMember;

// One span's design as the records give it: station positions as fractions of the span, areas
// (cm2) of the bottom (face 1) and top (face 2), stirrup spacings (cm).
struct SpanDesign {
  std::vector<double> x, bottom, top, stirrup;
};

inline double Linear(const std::vector<double>& xs, const std::vector<double>& v, double x) {
  for (std::size_t i = 1; i < xs.size(); ++i) {
    if (x <= xs[i]) return v[i - 1] + (v[i] - v[i - 1]) * (x - xs[i - 1]) / (xs[i] - xs[i - 1]);
  }
  return v.back();
}

// Places along the member in spans (span s from s - 1 to s); a mark covers the places strictly
// inside its extent.
inline double From(const TBarRun& mark) { return mark.StartSpan - 1 + mark.StartFraction; }
inline double To(const TBarRun& mark) { return mark.EndSpan - 1 + mark.EndFraction; }

inline double MarksProvide(const TDetailingMember& m, int face, double u) {
  double area = 0.0;
  for (int k = 0; k < m.MarkCount; ++k) {
    const TBarRun& mark = m.Marks[static_cast<std::size_t>(k)];
    if ((mark.Layer <= 2 ? 1 : 2) == face && From(mark) < u && u < To(mark)) area += mark.BarCount * BarArea(mark.DiameterIndex);
  }
  return area;
}

// Sixty places per span, none on a third's boundary: the steel the marks give on each face is at
// least what the design asks there (taken linearly between the stations).
inline void ExpectDesignCovered(const TDetailingMember& m, const std::vector<SpanDesign>& spans) {
  for (std::size_t s = 0; s < spans.size(); ++s) {
    for (int k = 0; k < 60; ++k) {
      const double x = (k + 0.5) / 60.0;
      const double u = static_cast<double>(s) + x;
      EXPECT_GE(MarksProvide(m, 1, u), Linear(spans[s].x, spans[s].bottom, x) - 1e-9) << "bottom at " << u;
      EXPECT_GE(MarksProvide(m, 2, u), Linear(spans[s].x, spans[s].top, x) - 1e-9) << "top at " << u;
    }
  }
}

// The bars of each row (1, 2 bottom; 3, 4 top) at every place stand evenly across the width with
// the outer bars' centres `edge` cm inside the faces: their clear spacing is at least 30 mm on top,
// 25 mm at the bottom, and never below the largest bar.
inline void ExpectLayersSpaced(const TDetailingMember& m, double width, double edge) {
  for (int s = 0; s < m.SpanCount; ++s) {
    for (int k = 0; k < 60; ++k) {
      const double u = s + (k + 0.5) / 60.0;
      std::map<int, std::pair<int, double>> rows;  // row -> bar count, largest diameter (cm)
      for (int j = 0; j < m.MarkCount; ++j) {
        const TBarRun& mark = m.Marks[static_cast<std::size_t>(j)];
        if (!(From(mark) < u && u < To(mark))) continue;
        rows[mark.Layer].first += mark.BarCount;
        rows[mark.Layer].second = std::max(rows[mark.Layer].second, BarDiameter(mark.DiameterIndex));
      }
      for (const auto& [row, bars] : rows) {
        if (bars.first < 2 || row > 4) continue;  // the side bars stand up the web, not across it
        const double clear = (width - 2.0 * edge) / (bars.first - 1) - bars.second;
        EXPECT_GE(clear, std::max(row >= 3 ? 3.0 : 2.5, bars.second) - 1e-9) << "row " << row << " at " << u;
      }
    }
  }
}

}  // namespace qvtest
