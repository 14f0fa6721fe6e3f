// Arranged beams checked as a checking engineer checks them, from the marks alone: the steel at
// every place along the beam against the design records, the clear spacing of every layer, and
// stirrup spacings a site can set out. Also the check the run makes itself, and its steps.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <vector>

#include "ArrangementFixture.h"
#include "ArrangedSteelChecks.h"
#include "common/RecordingReporter.h"
#include "common/TestHome.h"
#include "core/Language.h"
#include "reinforcement/ArrangementCheck.h"
#include "reinforcement/ArrangementRun.h"
#include "reinforcement/BarDiameterTable.h"
#include "reinforcement/ReinforcementTexts.h"
#include "reinforcement/StirrupSpacing.h"
#include "solver/DesignTestSupport.h"

using namespace quorvat;
using qvtest::ArrangementModel;
using qvtest::RecordingReporter;
using qvtest::StationSpec;
using qvtest::SpanDesign;
using qvtest::From;
using qvtest::To;
using qvtest::ExpectDesignCovered;
using qvtest::ExpectLayersSpaced;

namespace {

// Every third's stirrup spacing is on the site's steps (10 mm below 100 mm, 50 mm from there) and
// not wider than any station of the third asks.
void ExpectStirrupsOnTheStep(const TDetailingMember& m, const std::vector<SpanDesign>& spans) {
  for (std::size_t s = 0; s < spans.size(); ++s) {
    for (int t = 0; t < 3; ++t) {
      const double mm = m.Spans[s].Stirrups[static_cast<std::size_t>(t)].StirrupSpacing * 10.0;
      const double step = mm < 100.0 ? 10.0 : 50.0;
      EXPECT_NEAR(mm / step, std::round(mm / step), 1e-9) << "span " << s + 1 << " third " << t + 1 << ": " << mm;
      for (std::size_t i = 0; i < spans[s].x.size(); ++i) {
        const double x = spans[s].x[i];
        if (x >= t / 3.0 - 1e-9 && x <= (t + 1) / 3.0 + 1e-9) {
          EXPECT_LE(mm, spans[s].stirrup[i] * 10.0 + 1e-9);
        }
      }
    }
  }
}

TEST(StirrupSpacing, RoundsDownToAStepASiteSetsOut) {
  const struct {
    double spacing, rounded;
  } rounding[] = {{16.7, 15.0}, {15.0, 15.0}, {14.99, 10.0}, {12.0, 10.0}, {10.0, 10.0},
                  {9.99, 9.0},  {9.6, 9.0},   {6.0, 6.0},    {0.5, 0.5},   {1.0 / (1.0 / 15.0), 15.0}};
  for (const auto& c : rounding) EXPECT_DOUBLE_EQ(RoundStirrupSpacingDown(c.spacing), c.rounded) << c.spacing;
  const struct {
    double need, limit, spacing;
  } thirds[] = {
      {25.0, 0.0, 20.0},    // never wider than 20 cm
      {0.0, 0.0, 20.0},     // stations that need no stirrups
      {18.0, 50.0 / 3, 15.0},  // the support zone of a 50 cm beam: h/3, set out at 15 cm
      {8.5, 15.0, 8.0},
  };
  for (const auto& c : thirds) EXPECT_DOUBLE_EQ(ThirdStirrupSpacing(c.need, c.limit), c.spacing) << c.need;
}

TEST(ArrangementCheck, MeasuresWhatTheMarksGivePlaceByPlace) {
  // Two spans. Top: 14 mm corners over the beam, a 14 mm pair from (1, 2/3) that stops at (2, 0.2)
  // where the design asks 6.0 over the whole first third of span 2. Bottom: 12 mm pairs lapped
  // over (1, 0.6)-(1, 0.8), which cover span 1 and span 2 without a gap.
  TDetailingMember m;
  m.Kind = 1;
  m.SpanCount = 2;
  m.SupportCount = 3;
  const TBarRun marks[] = {
      {3, 1, 2, 5, 1, 0.0, 2, 1.0},
      {3, 3, 2, 5, 1, 2.0 / 3.0, 2, 0.2},
      {1, 1, 2, 4, 1, 0.0, 1, 0.8},
      {1, 1, 2, 4, 1, 0.6, 2, 1.0},
  };
  m.MarkCount = 4;
  for (int k = 0; k < 4; ++k) m.Marks[static_cast<std::size_t>(k)] = marks[k];
  EXPECT_NEAR(ProvidedOver(m, 1, 0.0, 2.0), 2.262, 1e-9);  // one pair everywhere, two over the lap
  EXPECT_NEAR(ProvidedOver(m, 1, 0.61, 0.79), 4.524, 1e-9);
  EXPECT_NEAR(ProvidedOver(m, 2, 1.0, 1.0 + 1.0 / 3.0), 3.068, 1e-9);  // the pair stops at 0.2
  EXPECT_NEAR(ProvidedAt(m, 2, 1.0), 6.136, 1e-9);
  EXPECT_NEAR(ProvidedAt(m, 2, 0.0), 3.068, 1e-9);  // one side only at the member's end

  SpanDemand first, second;
  first.Thirds = {{{2.0, 2.0, 2.0}, {0.0, 1.0, 6.0}}};
  first.End = {0.0, 6.0};
  second.Thirds = {{{2.0, 2.0, 2.0}, {6.0, 1.0, 0.0}}};
  second.Start = {0.0, 6.0};
  const std::vector<ArrangementNote> notes = CheckProvidedSteel(m, {first, second});
  ASSERT_EQ(notes.size(), 1u);
  EXPECT_EQ(notes[0].Problem, ArrangementProblem::ShortThird);
  EXPECT_EQ(notes[0].Value, 2);
  EXPECT_EQ(notes[0].Third, 1);
  EXPECT_EQ(notes[0].Face, 2);
  EXPECT_DOUBLE_EQ(notes[0].Required, 6.0);
  EXPECT_NEAR(notes[0].Provided, 3.068, 1e-9);
}

// The beam line of three 6 m spans, 22 x 50, with three stations per member: top 6.07, 5.46 and
// 3.31 cm2 over supports 2, 3 and 4; bottom 4.2, 2.5 and 3.9 at midspan; bars 12 to 22 mm, the
// bars' centres 3.5 cm inside the faces.
std::vector<SpanDesign> ThreeSpanDesign() {
  const double top[4] = {0.0, 6.07, 5.46, 3.31};
  const double bottom[3] = {4.2, 2.5, 3.9};
  std::vector<SpanDesign> spans;
  for (int s = 0; s < 3; ++s) {
    spans.push_back({{0.0, 0.5, 1.0}, {0.0, bottom[s], 0.0}, {top[s], 0.0, top[s + 1]}, {9.6, 16.67, 9.6}});
  }
  return spans;
}

TEST(ArrangedSteel, AThreeSpanBeamWithThreeStationsCoversItsSupports) {
  // By hand. Top corners from the largest top area, 6.07 on 22 cm: four 14 mm bars (6.136) come
  // first, so the corners are 14 mm (a pair gives 3.068). Over support 2 one set for 6.07 and
  // over support 3 one for 5.46: a 14 mm pair each (6.136); at the end support 3.31: one 12 mm
  // middle bar (4.199). Four 14 mm bars in a layer stand (22 - 7) / 3 - 1.4 = 3.6 cm apart.
  // Bottom corners: four 12 mm bars for 4.2 (4.524) come first, so 12 mm; span 1 and span 3 add a
  // 12 mm pair, span 2 one 12 mm bar (3.393 for 2.5).
  for (const double u : {1.0, 100.0}) {
    SCOPED_TRACE(u);
    ArrangementModel f;
    f.model.LengthFactor = static_cast<int>(u);
    const int setting = f.AddSetting("D1", 12, 22, 6, "KDX", 0.035 * u);
    f.Joints({0.0, 6.0 * u, 12.0 * u, 18.0 * u});
    const std::vector<SpanDesign> design = ThreeSpanDesign();
    for (int s = 0; s < 3; ++s) {
      f.Member(s + 1, s + 1, s + 2);
      std::vector<StationSpec> stations;
      for (int i = 0; i < 3; ++i) {
        stations.push_back({design[s].x[i] * 6.0 * u, design[s].bottom[i], design[s].top[i], design[s].stirrup[i], 1});
      }
      f.Record(s + 1, setting, stations);
    }
    f.WriteResults();
    f.Detailing("D-T1", 1, {1, 2, 3, 4}, {{1}, {2}, {3}}, 0.22 * u, 0.5 * u);
    RecordingReporter reporter;
    ASSERT_EQ(ArrangeReinforcement(f.model, reporter), 1);
    EXPECT_TRUE(reporter.messages.empty()) << reporter.messages[0];
    const TDetailingMember& m = f.model.DetailingMembers[1];
    EXPECT_NEAR(ProvidedAt(m, 2, 1.0), 6.136, 1e-9);
    EXPECT_NEAR(ProvidedAt(m, 2, 2.0), 6.136, 1e-9);
    EXPECT_NEAR(ProvidedAt(m, 2, 3.0), 4.199, 1e-9);
    EXPECT_NEAR(ProvidedOver(m, 2, 1.0 / 3.0, 2.0 / 3.0), 3.068, 1e-9);  // midspan: the corners
    EXPECT_NEAR(ProvidedOver(m, 1, 0.0, 1.0), 4.524, 1e-9);
    EXPECT_NEAR(ProvidedOver(m, 1, 1.0, 2.0), 3.393, 1e-9);
    // The editor shows what the design requires: 6.07 over support 2, 6.07/3 in span 2's middle.
    EXPECT_DOUBLE_EQ(m.Spans[1].Face2[0].RequiredArea, 6.07);
    EXPECT_NEAR(m.Spans[1].Face2[1].RequiredArea, 6.07 / 3.0, 1e-12);
    ExpectDesignCovered(m, design);
    ExpectLayersSpaced(m, 22.0, 3.5);
    ExpectStirrupsOnTheStep(m, design);
  }
}

// A beam of two 6 m spans, 22 x 50 cm, B20 with AII bars (12 to 22 mm) and AI stirrups, covers
// 3.5 cm, under 2 T/m = 20 kN/m, designed by the solver with three stations per member and
// arranged. By hand: the moment over the inner support is qL^2/8 = 90 kNm; with h0 = 46.5 cm,
// am = 90e6 / (11.5 * 220 * 465^2) = 0.165, xi = 0.181 and As = xi Rb b h0 / Rs = 7.7 cm2.
TDetailingMember DesignedTwoSpanBeam(int forceFactor, std::vector<SpanDesign>& design) {
  Model m = solver::test::DesignModel(3);
  m.ForceFactor = forceFactor;
  m.LoadCaseCount = 1;
  AddNode(m, 0, 0, 0);
  AddNode(m, 6, 0, 0);
  AddNode(m, 12, 0, 0);
  m.Nodes[0].Restraint = static_cast<std::uint8_t>(FindOrAddRestraintPattern(m, "111100"));
  for (std::size_t j : {1u, 2u}) m.Nodes[j].Restraint = static_cast<std::uint8_t>(FindOrAddRestraintPattern(m, "011100"));
  AddMember(m, 1, 2);
  AddMember(m, 2, 3);
  solver::test::AddConcreteBeamProperties(m, 2.65e6 * forceFactor, 0.0, 3);
  m.Sections[1].Values = {0.22, 0.5};
  TTKeBT& setting = m.ConcreteDesigns[1];
  setting.Grade = "B20";
  setting.MinBarDiameter = 12;
  setting.MaxBarDiameter = 22;
  setting.Cover1 = setting.Cover2 = 0.035;
  for (TGraphLine& line : m.Members) {
    line.DesignName = "DAM1";
    TMemberLoad q;
    q.Type = MemberLoadType::UniformGlobal;
    q.Values = {0, 0, 1, 0, 0, -2.0 * forceFactor, 0, 0};
    line.UserLoads.Edit(1).Add(q);
  }
  solver::DesignOutput out;
  solver::SolverError error;
  EXPECT_TRUE(solver::test::AnalyseAndDesign(m, out, error)) << error.english;
  m.ModelBaseName = (qvtest::TestHome() / ("beam" + std::to_string(forceFactor))).string();
  EXPECT_TRUE(WriteFrameDesignFile(DesignResultFileName(m.ModelBaseName), out.records));
  design.clear();
  for (const TFrameDesignRecord& r : out.records) {
    SpanDesign span;
    for (int i = 0; i < r.StationCount; ++i) {
      span.x.push_back(r.StationPositions[static_cast<std::size_t>(i)] / 6.0);
      span.bottom.push_back(r.Stations[static_cast<std::size_t>(i)].RequiredArea1);
      span.top.push_back(r.Stations[static_cast<std::size_t>(i)].RequiredArea2);
      span.stirrup.push_back(r.Stations[static_cast<std::size_t>(i)].RequiredStirrupSpacing);
    }
    design.push_back(span);
  }

  TDetailingMember beam;
  beam.Name = "B1";
  beam.Kind = 1;
  beam.SupportCount = 3;
  beam.SpanCount = 2;
  for (int k = 0; k < 3; ++k) {
    beam.Supports[static_cast<std::size_t>(k)].Node = static_cast<std::uint16_t>(k + 1);
    beam.Supports[static_cast<std::size_t>(k)].SupportKind = 1;
  }
  for (int s = 0; s < 2; ++s) {
    TDetailingSpan& span = beam.Spans[static_cast<std::size_t>(s)];
    span.MemberCount = 1;
    span.SpanMembers[0] = static_cast<std::uint16_t>(s + 1);
    span.SectionB = 0.22;
    span.SectionH = 0.5;
    span.TypeHS = 1.0;
  }
  m.DetailingMembers.Add(beam);
  RecordingReporter reporter;
  EXPECT_EQ(ArrangeReinforcement(m, reporter), 1);
  EXPECT_TRUE(reporter.messages.empty()) << reporter.messages[0];
  return m.DetailingMembers[1];
}

TEST(ArrangedSteel, ATwoSpanBeamDesignedInTonnesOrKilonewtonsCoversItsInnerSupport) {
  std::vector<SpanDesign> tonnes, kilonewtons;
  const TDetailingMember a = DesignedTwoSpanBeam(1, tonnes);
  const TDetailingMember b = DesignedTwoSpanBeam(10, kilonewtons);
  ASSERT_EQ(tonnes.size(), 2u);
  ASSERT_EQ(tonnes[0].x.size(), 3u);
  // The design asks the hand value or a little more (the load's exact factors) over the support,
  // and the beam gets it there.
  const double support = std::max(tonnes[0].top.back(), tonnes[1].top.front());
  EXPECT_GT(support, 7.5);
  EXPECT_GE(ProvidedAt(a, 2, 1.0), support);
  for (const auto& [m, design] : {std::pair{&a, &tonnes}, std::pair{&b, &kilonewtons}}) {
    ExpectDesignCovered(*m, *design);
    ExpectLayersSpaced(*m, 22.0, 3.5);
    ExpectStirrupsOnTheStep(*m, *design);
  }
  // The same beam in either unit gets the same bars.
  ASSERT_EQ(a.MarkCount, b.MarkCount);
  for (int k = 0; k < a.MarkCount; ++k) {
    EXPECT_EQ(a.Marks[k].Layer, b.Marks[k].Layer);
    EXPECT_EQ(a.Marks[k].DiameterIndex, b.Marks[k].DiameterIndex);
    EXPECT_EQ(a.Marks[k].BarCount, b.Marks[k].BarCount);
    EXPECT_DOUBLE_EQ(To(a.Marks[k]), To(b.Marks[k]));
  }
}

TEST(ArrangedSteel, TopBarsOverACantileverRunToItsTip) {
  // A 4.2 m span and a 1.6 m cantilever, 22 x 45: 8.0 cm2 over the root, falling to nothing at the
  // tip. By hand: four 16 mm bars (8.044) come first for 8.0, so 16 mm corners; the root gets a
  // 16 mm pair, and it runs to the tip (span 2 at 1.0), not a third of the way out.
  ArrangementModel f;
  const int setting = f.AddSetting("D1", 12, 22, 6, "KDX", 0.035);
  f.Joints({0.0, 4.2, 5.8});
  f.Member(1, 1, 2);
  f.Member(2, 2, 3);
  const std::vector<SpanDesign> design = {{{0.0, 0.5, 1.0}, {0.0, 2.0, 0.0}, {0.0, 0.0, 8.0}, {15.0, 15.0, 12.0}},
                                          {{0.0, 0.5, 1.0}, {0.0, 0.0, 0.0}, {8.0, 2.0, 0.0}, {12.0, 15.0, 15.0}}};
  const double lengths[] = {4.2, 1.6};
  for (int s = 0; s < 2; ++s) {
    std::vector<StationSpec> stations;
    for (int i = 0; i < 3; ++i) {
      stations.push_back({design[s].x[i] * lengths[s], design[s].bottom[i], design[s].top[i], design[s].stirrup[i], 1});
    }
    f.Record(s + 1, setting, stations);
  }
  f.WriteResults();
  TDetailingMember& member = f.Detailing("D1", 1, {1, 2, 3}, {{1}, {2}}, 0.22, 0.45);
  member.Supports[2].SupportKind = 0;  // the tip is free
  RecordingReporter reporter;
  ASSERT_EQ(ArrangeReinforcement(f.model, reporter), 1);
  EXPECT_TRUE(reporter.messages.empty()) << reporter.messages[0];
  const TDetailingMember& m = f.model.DetailingMembers[1];
  bool rootBars = false;
  for (int k = 0; k < m.MarkCount; ++k) {
    const TBarRun& mark = m.Marks[static_cast<std::size_t>(k)];
    if (mark.Layer < 3 || (mark.Placement == 1 && mark.Layer == 3)) continue;
    rootBars = true;
    EXPECT_EQ(mark.DiameterIndex, 6);
    EXPECT_EQ(mark.StartSpan, 1);
    EXPECT_NEAR(mark.StartFraction, 2.0 / 3.0, 1e-12);
    EXPECT_EQ(mark.EndSpan, 2);
    EXPECT_DOUBLE_EQ(mark.EndFraction, 1.0);
  }
  EXPECT_TRUE(rootBars);
  ExpectDesignCovered(m, design);
  ExpectLayersSpaced(m, 22.0, 3.5);
  ExpectStirrupsOnTheStep(m, design);
}

}  // namespace
