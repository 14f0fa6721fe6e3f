// A column of a few segments built in memory and drawn into an ENTITIES section of its own, read
// back as entity records (1:40, 25 drawing units per metre).
#pragma once

#include <cmath>
#include <string>
#include <vector>

#include "DxfReading.h"
#include "common/RecordingReporter.h"
#include "drawgen/DrawingFile.h"
#include "drawgen/Vectors.h"

namespace drawgentest {

// The LINEs from `first` on against their expected ends {x1, y1, x2, y2}.
inline void ExpectLines(const std::vector<Entity>& lines, size_t first,
                        const std::vector<std::vector<double>>& expected, const std::string& what) {
  ASSERT_GE(lines.size(), first + expected.size()) << what;
  for (size_t i = 0; i < expected.size(); ++i) {
    const auto& l = expected[i];
    ExpectLine(lines[first + i], l[0], l[1], l[2], l[3], what + " line " + std::to_string(first + i));
  }
}

struct SegmentSpec {
  double startY, endY;
  double width = 0.3, depth = 0.4;
  double leftBeam = 0.5, rightBeam = 0.5;  // SupportValueStart and SupportValueEnd
  double eccentricity = 0;
};

struct ColumnBarSpec {
  int form, diameter, kind, count, startSpan, endSpan;
};

class ColumnJob {
 public:
  // Column 1 of a column drawing (x = 0) unless `x` says otherwise; `beamCount` > 0 stands for the
  // combined drawing, where the elevation draws no beam stubs.
  explicit ColumnJob(const std::vector<SegmentSpec>& segments, int beamCount = 0, double x = 0) {
    using namespace quorvat::drawgen;
    SetDefaultTables(data);
    data.BeamCount = beamCount;
    data.ColumnCount = 1;
    data.Columns.EnsureSize(1);
    cot_l_t& c = Column();
    c.Name = "C1";
    c.AxisLabel = "A";
    c.SegmentCount = static_cast<int>(segments.size());
    for (int j = 1; j <= c.SegmentCount; ++j) {
      const SegmentSpec& s = segments[static_cast<size_t>(j - 1)];
      c.StartX[j] = c.EndX[j] = x;
      c.StartY[j] = s.startY;
      c.EndY[j] = s.endY;
      c.Width[j] = s.width;
      c.Depth[j] = s.depth;
      c.SupportValueStart[j] = s.leftBeam;
      c.SupportValueEnd[j] = s.rightBeam;
      c.Eccentricity[j] = s.eccentricity;
      c.Length[j] = c.DrawnLength[j] = std::abs(s.endY - s.startY);
      c.Angle[j] = VectorAngle(0, s.endY - s.startY);
    }
  }

  quorvat::drawgen::cot_l_t& Column() { return data.Columns[1]; }

  void AddBar(const ColumnBarSpec& spec) {
    quorvat::drawgen::cot_l_t& c = Column();
    quorvat::drawgen::BarLine& bar = c.Bars[++c.BarCount];
    bar.Number = c.BarCount;
    bar.LineForm = spec.form;
    bar.Diameter = spec.diameter;
    bar.Kind = spec.kind;
    bar.Count = spec.count;
    bar.StartSpan = spec.startSpan;
    bar.EndSpan = spec.endSpan;
  }

  void AddStirrup(int segment, double startPos) {
    quorvat::drawgen::cot_l_t& c = Column();
    quorvat::drawgen::BarLine& stirrup = c.Stirrups[++c.StirrupCount];
    stirrup.Diameter = 8;
    stirrup.Spacing = 100;
    stirrup.StartSpan = stirrup.EndSpan = segment;
    stirrup.StartPos = startPos;
  }

  // Runs `draw` on a fresh section; a drawing routine that stops the run leaves `stopped` set and
  // its message in `reporter`, and what it wrote before the stop in the result.
  template <typename F>
  std::vector<Entity> Draw(F draw) {
    using namespace quorvat::drawgen;
    quorvat::DxfWriter file("unused.dxf");
    DrawContext context(data, file, reporter);
    file.Group("  0", "SECTION");
    file.Group("  2", "ENTITIES");
    stopped = false;
    try {
      draw(context);
    } catch (const DrawingStopped&) {
      stopped = true;
    }
    file.Group("  0", "ENDSEC");
    nonFinite = file.HoldsNonFinite();
    return EntitiesOf(file.Bytes());
  }

  quorvat::drawgen::DrawingData data;
  qvtest::RecordingReporter reporter;
  bool stopped = false;
  bool nonFinite = false;
};

}  // namespace drawgentest
