// Drawing passes for tests: record every call with the member, the pass and the counts they see,
// and write one dimension per dimension-set call so that the numbering can be followed.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "drawgen/DrawingPasses.h"

namespace drawgentest {

using quorvat::drawgen::DrawContext;
using quorvat::drawgen::DrawingPass;

// Implements every group of passes in one object, which stands for all of them where the run asks for its passes.
class RecordingPasses : public quorvat::drawgen::BeamElevationPasses,
                        public quorvat::drawgen::BeamSectionPasses,
                        public quorvat::drawgen::BeamDimensionPasses,
                        public quorvat::drawgen::ColumnElevationPasses,
                        public quorvat::drawgen::ColumnSectionPasses,
                        public quorvat::drawgen::ColumnDimensionPasses,
                        public quorvat::drawgen::SchedulePasses,
                        public quorvat::drawgen::CombinedPasses {
 public:
  // One line per call: "<routine> <index> <B|E> beams=<BeamCount> columns=<ColumnCount>", and for
  // dimension sets also " counter=<count handed in>".
  std::vector<std::string> calls;
  // Called with the routine's name at every call, to stop the run or look at the state.
  std::function<void(const std::string&, DrawContext&, int)> onCall;

#define QVT_RECORD(name)                                                       \
  void name(DrawContext& c, int i) override { Record(#name, c, i); }
#define QVT_RECORD0(name)                                                      \
  void name(DrawContext& c) override { Record(#name, c, 0); }
#define QVT_RECORD1(name)                                                      \
  void name(DrawContext& c, int i, const std::string&) override { Record(#name, c, i); }
#define QVT_RECORD2(name)                                                      \
  void name(DrawContext& c, int i, const std::string&, const std::string&) override { Record(#name, c, i); }
#define QVT_DIMS(name)                                                                              \
  int name(DrawContext& c, int i, int counter, const std::string&, const std::string&) override { \
    Record(#name, c, i, " counter=" + std::to_string(counter));                                    \
    return counter + 1;                                                                             \
  }

  QVT_RECORD(BuildBeamBarList)
  QVT_RECORD(MarkColumnBars)
  QVT_RECORD(BuildColumnBarList)
  QVT_RECORD0(BuildCombinedBarList)
  QVT_RECORD0(PrepareColumns)
  QVT_RECORD0(StackBeamBands)
  QVT_RECORD1(DrawBeamOutline)
  QVT_RECORD2(DrawBeamBars)
  QVT_RECORD2(DrawBeamBarCallouts)
  QVT_RECORD2(DrawBeamStirrups)
  QVT_RECORD2(DrawBeamAxisMarks)
  QVT_RECORD2(DrawBeamLevelMarks)
  QVT_RECORD(DrawBeamTitle)
  QVT_RECORD(DrawBeamCutNumbers)
  void DrawCombinedBeamCutNumbers(DrawContext& c, int i) override {
    Record("DrawCombinedBeamCutNumbers", c, i, " from=" + std::to_string(c.data.CombinedState2));
    c.data.CombinedState3 = c.data.CombinedState2 + 3;
  }
  void PlaceBeamSections(DrawContext& c, int i) override {
    Record("PlaceBeamSections", c, i);
    c.data.BeamCutCount = 2;
  }
  QVT_RECORD(DrawBeamSections)
  void PlaceCombinedSections(DrawContext& c) override {
    Record("PlaceCombinedSections", c, 0);
    c.data.BeamCutCount = 2;
  }
  QVT_RECORD(DrawCombinedBeamSection)
  QVT_DIMS(DrawBeamStirrupDims)
  QVT_DIMS(DrawBeamAxisDims)
  QVT_DIMS(DrawBeamSectionDims)
  QVT_DIMS(DrawBeamCutOffDims)
  QVT_DIMS(DrawCombinedBeamSectionDims)
  QVT_RECORD1(DrawColumnOutline)
  QVT_RECORD2(DrawColumnBars)
  QVT_RECORD2(DrawColumnBarCallouts)
  QVT_RECORD2(DrawColumnStirrups)
  QVT_RECORD2(DrawColumnAxisMark)
  QVT_RECORD2(DrawColumnLevelMarks)
  QVT_RECORD(DrawColumnTitle)
  QVT_RECORD(DrawColumnCutNumbers)
  QVT_RECORD(PlaceColumnSections)
  QVT_RECORD(DrawColumnSections)
  void PlaceCombinedColumnSections(DrawContext& c) override {
    Record("PlaceCombinedColumnSections", c, 0);
    c.data.ColumnCutCount = 1;
  }
  QVT_RECORD(DrawCombinedColumnSection)
  QVT_DIMS(DrawColumnStirrupDims)
  QVT_DIMS(DrawColumnStoreyDims)
  QVT_DIMS(DrawColumnSectionDims)
  QVT_DIMS(DrawCombinedColumnSectionDims)
  QVT_RECORD0(DrawBeamSchedule)
  QVT_RECORD0(DrawColumnSchedule)
  QVT_RECORD0(DrawCombinedSchedule)

#undef QVT_RECORD
#undef QVT_RECORD0
#undef QVT_RECORD1
#undef QVT_RECORD2
#undef QVT_DIMS

  // The calls whose text starts with `prefix`, in order.
  std::vector<std::string> CallsStartingWith(const std::string& prefix) const {
    std::vector<std::string> out;
    for (const auto& call : calls) {
      if (call.rfind(prefix, 0) == 0) out.push_back(call);
    }
    return out;
  }

 private:
  void Record(const std::string& name, DrawContext& c, int index, const std::string& extra = "") {
    calls.push_back(name + " " + std::to_string(index) + (c.pass == DrawingPass::Blocks ? " B" : " E") +
                    " beams=" + std::to_string(c.data.BeamCount) + " columns=" + std::to_string(c.data.ColumnCount) +
                    extra);
    if (onCall) onCall(name, c, index);
  }
};

}  // namespace drawgentest
