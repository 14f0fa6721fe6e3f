// A continuous beam designed by the solver and then arranged: the solver's own required areas
// through the design-result file to the marks.
#include <gtest/gtest.h>

#include "common/RecordingReporter.h"
#include "common/TestHome.h"
#include "reinforcement/ArrangementRun.h"
#include "reinforcement/BarDiameterTable.h"
#include "solver/DesignTestSupport.h"

using namespace quorvat;

namespace {

TEST(DesignedBeam, TwoSpansUnderAUniformLoadAreArranged) {
  // Two spans of 5 m, 20 x 40 cm, 2 T/m: the hogging moment over the middle support needs top
  // steel there, the sagging moments bottom steel in the spans.
  Model m = solver::test::DesignModel(1);
  m.LoadCaseCount = 1;
  AddNode(m, 0, 0, 0);
  AddNode(m, 5, 0, 0);
  AddNode(m, 10, 0, 0);
  m.Nodes[0].Restraint = static_cast<std::uint8_t>(FindOrAddRestraintPattern(m, "111100"));
  for (std::size_t j : {1u, 2u}) m.Nodes[j].Restraint = static_cast<std::uint8_t>(FindOrAddRestraintPattern(m, "011100"));
  AddMember(m, 1, 2);
  AddMember(m, 2, 3);
  solver::test::AddConcreteBeamProperties(m, 2.7e6, 0.0, 7);
  for (TGraphLine& line : m.Members) {
    line.DesignName = "DAM1";
    TMemberLoad q;
    q.Type = MemberLoadType::UniformGlobal;
    q.Values = {0, 0, 1, 0, 0, -2, 0, 0};
    line.UserLoads.Edit(1).Add(q);
  }
  solver::DesignOutput out;
  solver::SolverError error;
  ASSERT_TRUE(solver::test::AnalyseAndDesign(m, out, error)) << error.english;
  m.ModelBaseName = (qvtest::TestHome() / "beam").string();
  ASSERT_TRUE(WriteFrameDesignFile(DesignResultFileName(m.ModelBaseName), out.records));

  TDetailingMember beam;
  beam.Name = "B1";
  beam.Kind = 1;
  beam.SupportCount = 3;
  beam.SpanCount = 2;
  for (int k = 0; k < 3; ++k) beam.Supports[static_cast<std::size_t>(k)].Node = static_cast<std::uint16_t>(k + 1);
  for (int s = 0; s < 2; ++s) {
    TDetailingSpan& span = beam.Spans[static_cast<std::size_t>(s)];
    span.MemberCount = 1;
    span.SpanMembers[0] = static_cast<std::uint16_t>(s + 1);
    span.SectionB = 0.2;
    span.SectionH = 0.4;
    span.TypeHS = 1.0;
  }
  m.DetailingMembers.Add(beam);

  qvtest::RecordingReporter reporter;
  ASSERT_EQ(ArrangeReinforcement(m, reporter), 1);
  EXPECT_TRUE(reporter.messages.empty()) << reporter.messages[0];
  const TDetailingMember& b = m.DetailingMembers[1];

  // Symmetric spans: the top steel is largest over the middle support, the bottom in the spans.
  const TDetailingSpan& first = b.Spans[0];
  const TDetailingSpan& second = b.Spans[1];
  EXPECT_GT(first.Face2[2].RequiredArea, first.Face2[0].RequiredArea);
  EXPECT_GT(second.Face2[0].RequiredArea, second.Face2[2].RequiredArea);
  EXPECT_NEAR(first.Face2[2].RequiredArea, second.Face2[0].RequiredArea, 1e-6);
  EXPECT_GT(first.Face1[1].RequiredArea, 0.0);

  // Every third provides what the solver requires, from bars of the setting's range (14-25 mm).
  for (const TDetailingSpan* span : {&first, &second}) {
    for (const auto* face : {&span->Face1, &span->Face2}) {
      for (const TSpanThird& third : *face) {
        double provided = 0.0;
        for (int r = 0; r < third.RunCount; ++r) {
          provided += third.Runs[r].BarCount * BarArea(third.Runs[r].DiameterIndex);
          EXPECT_GE(third.Runs[r].DiameterIndex, 5);
          EXPECT_LE(third.Runs[r].DiameterIndex, 10);
        }
        EXPECT_GE(provided, third.RequiredArea);
      }
    }
  }

  // The first marks: the bottom corner bars, then the top corner bars, each over the whole beam;
  // any further top mark lies over the middle support.
  ASSERT_GE(b.MarkCount, 2);
  EXPECT_EQ(b.Marks[0].Layer, 1);
  EXPECT_EQ(b.Marks[0].Placement, 1);
  for (int k = 0; k < b.MarkCount; ++k) {
    const TBarRun& mark = b.Marks[static_cast<std::size_t>(k)];
    if (mark.Placement == 1 && mark.Layer % 2 == 1) {
      EXPECT_EQ(mark.StartSpan, 1);
      EXPECT_EQ(mark.EndSpan, 2);
      EXPECT_DOUBLE_EQ(mark.EndFraction, 1.0);
    } else if (mark.Layer >= 3) {
      EXPECT_EQ(mark.StartSpan, 1);
      EXPECT_NEAR(mark.StartFraction, 2.0 / 3.0, 1e-12);
      EXPECT_EQ(mark.EndSpan, 2);
      EXPECT_NEAR(mark.EndFraction, 1.0 / 3.0, 1e-12);
    }
  }
  bool topCorners = false;
  for (int k = 0; k < b.MarkCount; ++k) topCorners |= b.Marks[k].Layer == 3 && b.Marks[k].Placement == 1;
  EXPECT_TRUE(topCorners);
}

}  // namespace
