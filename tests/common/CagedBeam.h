// A small beam record whose bars end by their rows' rule inside column cages, for the tests of bar
// ends and legs at the supports.
#pragma once

#include <utility>
#include <vector>

#include "core/BeamBarMeasure.h"

namespace qvtest {

// Two spans of 6 m in metres, 0.3 wide and `depth` deep, on columns `support` wide whose cages stand
// 56 mm in, at 25 mm cover with at least 20 mm over a bar and 23 mm to the stirrup's inside.
inline quorvat::BeamBarGeometry CagedBeam(std::vector<quorvat::BeamBar> rows, double depth = 0.7, double support = 0.6) {
  quorvat::BeamBarGeometry beam;
  beam.spanLengths = {6.0, 6.0};
  beam.spanDepths = {depth, depth};
  beam.spanWidths = {0.3, 0.3};
  beam.supportWidths = {support, support, support};
  beam.supported = {true, true, true};
  beam.hasCovers = true;
  beam.topCover = beam.bottomCover = 0.025;
  beam.leastOverBar = 0.02;
  beam.leastToStirrupInside = 0.023;
  beam.supportCages = {0.056, 0.056, 0.056};
  beam.rows = std::move(rows);
  return beam;
}

// A line of `count` bars of `layer` and `diameter` (mm) over spans `from` to `to` of CagedBeam, a pair
// at the corners (places 1 and -1).
inline quorvat::BeamBar CagedLine(int layer, double diameter, int from, int to, int count = 2) {
  quorvat::BeamBar bar;
  bar.startSpan = from;
  bar.endSpan = to;
  bar.endPos = 6.0;
  bar.top = layer == 3 || layer == 4;
  bar.layer = layer;
  bar.count = count;
  bar.diameter = diameter;
  bar.places = count == 2 ? std::vector<int>{1, -1} : std::vector<int>{};
  return bar;
}

}  // namespace qvtest
