// The beam's bar record the passes measure by, made once and kept with the beam: it always
// measures the beam as it stands, read again into the same place, copied and changed, or moved
// into its band.
#include <gtest/gtest.h>

#include <string>

#include "DrawgenTestSupport.h"
#include "common/RecordingReporter.h"
#include "core/BeamBarMeasure.h"
#include "drawgen/DrawingFile.h"
#include "drawgen/JobFileReader.h"
#include "drawgen/passes/BarSteps.h"
#include "drawgen/passes/BeamBarRecord.h"
#include "drawgen/passes/BeamCrossSections.h"

using namespace quorvat;
using namespace quorvat::drawgen;
using drawgentest::Fixture;
using drawgentest::JobFrom;
using drawgentest::Replaced;

namespace {

// The kept record against one made afresh from the beam as it stands now, field by field that the
// beam's lines give.
void ExpectRecordOfBeamNow(const dam_l_t& b) {
  const BeamBarGeometry& kept = BeamRecordOf(b);
  const BeamBarGeometry fresh = BeamSpansOf(b);
  EXPECT_EQ(kept.spanLengths, fresh.spanLengths);
  EXPECT_EQ(kept.spanRuns, fresh.spanRuns);
  EXPECT_EQ(kept.spanDepths, fresh.spanDepths);
  EXPECT_EQ(kept.spanWidths, fresh.spanWidths);
  EXPECT_EQ(kept.levelOffsets, fresh.levelOffsets);
  EXPECT_EQ(kept.supportWidths, fresh.supportWidths);
  ASSERT_EQ(kept.rows.size(), static_cast<std::size_t>(b.BarCount));
  for (int n = 1; n <= b.BarCount; ++n) EXPECT_EQ(kept.rows[static_cast<std::size_t>(n - 1)], BarRecordOf(b.Bars[n])) << n;
}

}  // namespace

TEST(BeamBarRecord, TheKeptRecordFollowsTheBeamReadAgainCopiedOrMoved) {
  qvtest::RecordingReporter reporter;
  const std::string job = Fixture("beams_only.dlt");
  DrawingData data;
  ASSERT_TRUE(ReadBeams(JobFrom(job), data, reporter));
  ASSERT_EQ(data.BeamCount, 2);
  ExpectRecordOfBeamNow(data.Beams[1]);
  ASSERT_EQ(BeamRecordOf(data.Beams[1]).spanLengths, (std::vector<double>{6.0, 4.0}));

  // Another job read into the same records: beam 1 is now a beam of other spans and bars.
  const std::string other = Replaced(Replaced(job, "     6.000     4.000    10.000", "     6.000     4.000    11.500"),
                                     "        18    1    1     0.000         1     6.000         1\r\n",
                                     "        18    1    1     0.500         1     6.000         1\r\n");
  ASSERT_NE(other, job);
  ASSERT_TRUE(ReadBeams(JobFrom(other), data, reporter));
  ExpectRecordOfBeamNow(data.Beams[1]);
  EXPECT_DOUBLE_EQ(BeamRecordOf(data.Beams[1]).spanLengths[1], 5.5);

  // A copy changed measures by its own spans, the beam it was copied from by its.
  dam_l_t copy = data.Beams[1];
  copy.Depth[2] = 0.7;
  EXPECT_DOUBLE_EQ(BeamRecordOf(copy).spanDepths[1], 0.7);
  EXPECT_DOUBLE_EQ(BeamRecordOf(data.Beams[1]).spanDepths[1], 0.4);

  // Two beams on one level of a drawing: the later band is lifted clear of the other, sloping
  // spans and all, and the record measures its spans where they now stand.
  for (int i = 1; i <= 2; ++i) {
    dam_l_t& b = data.Beams[i];
    for (int s = 1; s <= b.SpanCount; ++s) {
      b.StartY[s] = 1e-9 * s;
      b.EndY[s] = 0.3 * s + 1e-9 / 3;
    }
    b.Record.Drop();
    ExpectRecordOfBeamNow(b);
  }
  SetDefaultTables(data);
  const double before = data.Beams[1].StartY[1] + data.Beams[2].StartY[1];
  StackBeamBands(data);
  ASSERT_NE(data.Beams[1].StartY[1] + data.Beams[2].StartY[1], before) << "a band was lifted";
  for (int i = 1; i <= 2; ++i) ExpectRecordOfBeamNow(data.Beams[i]);
}
