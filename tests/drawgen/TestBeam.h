// One beam of a drawing with the default tables, its spans filled from plain values, drawn into an
// ENTITIES section of its own and read back as entity records.
#pragma once

#include <string>
#include <vector>

#include "DxfReading.h"
#include "common/RecordingReporter.h"
#include "core/DxfWriter.h"
#include "drawgen/DrawContext.h"
#include "drawgen/DrawingFile.h"

namespace drawgentest {

// A span in metres: its ends along x, the supports' widths, its section and its ends' levels.
struct SpanSpec {
  double startX, endX, supportStart = 0.3, supportEnd = 0.3, depth = 0.5, levelOffset = 0, startY = 0, endY = 0,
                       width = 0.3;
};

class TestBeam {
 public:
  explicit TestBeam(const std::vector<SpanSpec>& spans, int columnCount = 0) {
    using namespace quorvat::drawgen;
    SetDefaultTables(data_);
    data_.BeamCount = 1;
    data_.ColumnCount = columnCount;
    data_.Beams.EnsureSize(1);
    dam_l_t& b = data_.Beams[1];
    b.SpanCount = static_cast<int>(spans.size());
    for (int j = 1; j <= b.SpanCount; ++j) {
      const SpanSpec& s = spans[static_cast<size_t>(j - 1)];
      b.StartX[j] = s.startX;
      b.EndX[j] = s.endX;
      b.StartY[j] = s.startY;
      b.EndY[j] = s.endY;
      b.SupportWidthStart[j] = s.supportStart;
      b.SupportWidthEnd[j] = s.supportEnd;
      b.Depth[j] = s.depth;
      b.Width[j] = s.width;
      b.LevelOffset[j] = s.levelOffset;
    }
  }

  quorvat::drawgen::DrawingData& Data() { return data_; }
  quorvat::drawgen::dam_l_t& Beam() { return data_.Beams[1]; }

  template <typename F>
  std::vector<Entity> Draw(F draw) {
    quorvat::DxfWriter file("unused.dxf");
    qvtest::RecordingReporter reporter;
    quorvat::drawgen::DrawContext context(data_, file, reporter);
    file.Group("  0", "SECTION");
    file.Group("  2", "ENTITIES");
    draw(context);
    file.Group("  0", "ENDSEC");
    return EntitiesOf(file.Bytes());
  }

 private:
  quorvat::drawgen::DrawingData data_;
};

}  // namespace drawgentest
