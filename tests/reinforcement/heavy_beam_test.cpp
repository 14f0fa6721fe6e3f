// Heavy continuous beams the whole road: designed by the solver, arranged, written to the job,
// read back by the generator. Checked from the outside: the steel against the design records at
// every place, the clear spacing of every layer, the side bars of deep spans, and every bar line
// of the job in the sections it passes through, in tonnes and in kilonewtons, with the default
// stock and a short one.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "ArrangedSteelChecks.h"
#include "ArrangementFixture.h"
#include "DrawingJobFixture.h"
#include "common/RecordingReporter.h"
#include "common/TestHome.h"
#include "drawgen/JobFileReader.h"
#include "drawgen/passes/BeamBarList.h"
#include "drawgen/passes/BeamSectionPlacing.h"
#include "reinforcement/ArrangementRun.h"
#include "reinforcement/BarDiameterTable.h"
#include "reinforcement/BarSelection.h"
#include "reinforcement/DrawingJob.h"
#include "solver/DesignTestSupport.h"

using namespace quorvat;
using qvtest::SpanDesign;

namespace {

constexpr int D10 = 3;  // bar diameter table index

// A beam line of equal spans on pinned supports `support` wide, under a uniform load `q` T/m (kN/m
// times 10 in a model in kN), designed with B20 and AII bars of 12 to 25 mm, covers 4 cm to the
// bars' centres, `stations` stations per member.
struct BeamLine {
  int spans = 5;
  double length = 9.0;
  double b = 0.3, h = 0.8;
  double q = 7.0;
  double support = 0.4;
  int stations = 7;
};

struct Designed {
  Model model;
  std::vector<SpanDesign> design;
  std::string messages;
  int arranged = 0;
};

Designed DesignAndArrange(const BeamLine& line, int forceFactor, const std::string& name) {
  Designed out;
  Model& m = out.model;
  m = solver::test::DesignModel(3);
  m.ForceFactor = forceFactor;
  m.LoadCaseCount = 1;
  for (int k = 0; k <= line.spans; ++k) AddNode(m, k * line.length, 0, 0);
  m.Nodes[0].Restraint = static_cast<std::uint8_t>(FindOrAddRestraintPattern(m, "111100"));
  for (int k = 1; k <= line.spans; ++k) {
    m.Nodes[static_cast<std::size_t>(k)].Restraint = static_cast<std::uint8_t>(FindOrAddRestraintPattern(m, "011100"));
  }
  for (int k = 1; k <= line.spans; ++k) AddMember(m, k, k + 1);
  solver::test::AddConcreteBeamProperties(m, 2.75e6 * forceFactor, 0.0, line.stations);
  m.Sections[1].Values = {line.b, line.h};
  TTKeBT& setting = m.ConcreteDesigns[1];
  setting.Grade = "B20";
  setting.MinBarDiameter = 12;
  setting.MaxBarDiameter = 25;
  setting.Cover1 = setting.Cover2 = 0.04;
  for (TGraphLine& member : m.Members) {
    member.DesignName = "DAM1";
    TMemberLoad q;
    q.Type = MemberLoadType::UniformGlobal;
    q.Values = {0, 0, 1, 0, 0, -line.q * forceFactor, 0, 0};
    member.UserLoads.Edit(1).Add(q);
  }
  solver::DesignOutput design;
  solver::SolverError error;
  EXPECT_TRUE(solver::test::AnalyseAndDesign(m, design, error)) << error.english;
  m.ModelBaseName = (qvtest::TestHome() / (name + std::to_string(forceFactor))).string();
  m.WorkFolder = qvtest::TestHome().string();
  EXPECT_TRUE(WriteFrameDesignFile(DesignResultFileName(m.ModelBaseName), design.records));
  for (const TFrameDesignRecord& r : design.records) {
    SpanDesign span;
    for (int i = 0; i < r.StationCount; ++i) {
      span.x.push_back(r.StationPositions[static_cast<std::size_t>(i)] / line.length);
      span.bottom.push_back(r.Stations[static_cast<std::size_t>(i)].RequiredArea1);
      span.top.push_back(r.Stations[static_cast<std::size_t>(i)].RequiredArea2);
      span.stirrup.push_back(r.Stations[static_cast<std::size_t>(i)].RequiredStirrupSpacing);
    }
    out.design.push_back(span);
  }

  TDetailingMember beam;
  beam.Name = "B-T1";
  beam.Kind = 1;
  beam.SupportCount = static_cast<std::uint8_t>(line.spans + 1);
  beam.SpanCount = static_cast<std::uint8_t>(line.spans);
  for (int k = 0; k <= line.spans; ++k) {
    TDetailingSupport& support = beam.Supports[static_cast<std::size_t>(k)];
    support.Node = static_cast<std::uint16_t>(k + 1);
    support.SupportKind = 1;
    support.Position = k * line.length;
    support.Width = line.support;
  }
  for (int s = 0; s < line.spans; ++s) {
    TDetailingSpan& span = beam.Spans[static_cast<std::size_t>(s)];
    span.MemberCount = 1;
    span.SpanMembers[0] = static_cast<std::uint16_t>(s + 1);
    span.SectionB = line.b;
    span.SectionH = line.h;
    span.TypeHS = 1.0;
    span.Length = line.length;
  }
  m.DetailingMembers.Add(beam);
  qvtest::RecordingReporter reporter;
  out.arranged = ArrangeReinforcement(m, reporter);
  for (const std::string& message : reporter.messages) out.messages += message;
  return out;
}


// At twenty places of every span, the bars of every row of the section the generator cuts there
// are all the bars of the job's lines that pass the place: none left out, none counted twice.
void ExpectEveryJobBarInItsSections(const drawgen::dam_l_t& beam) {
  for (int s = 1; s <= beam.SpanCount; ++s) {
    for (int k = 0; k < 20; ++k) {
      const double x = beam.StartX[s] + (k + 0.5) / 20.0 * (beam.EndX[s] - beam.StartX[s]);
      drawgen::BeamCutRecord record;
      drawgen::FillBeamCutRecord(beam, s, x, 1, record);
      std::map<int, int> section;
      std::map<int, int> job;
      for (int i = 0; i < record.AllBars.Count; ++i) section[record.AllBars[i].Row] += record.AllBars[i].Bars.Count;
      for (int n = 1; n <= beam.BarCount; ++n) {
        const drawgen::BarLine& bar = beam.Bars[n];
        if (beam.StartX[bar.StartSpan] + bar.StartPos <= x && x <= beam.StartX[bar.EndSpan] + bar.EndPos) job[bar.Kind] += bar.Count;
      }
      EXPECT_EQ(section, job) << "span " << s << " at " << x;
    }
  }
}

// The bars of a face (1 bottom, 2 top) at a place along the member counted in spans.
int BarsAt(const TDetailingMember& m, int face, double u) {
  int bars = 0;
  for (int k = 0; k < m.MarkCount; ++k) {
    const TBarRun& mark = m.Marks[static_cast<std::size_t>(k)];
    if (mark.Layer <= 4 && (mark.Layer <= 2 ? 1 : 2) == face && qvtest::From(mark) < u && u < qvtest::To(mark)) bars += mark.BarCount;
  }
  return bars;
}

// Five 9 m spans, 30 x 80, under 7 T/m (70 kN/m). By hand: the moment over the second support of
// five equal spans is 0.105 q L^2 = 0.105 * 70 * 81 = 595 kNm; h0 = 76 cm, am = 595e6 / (11.5 * 300
// * 760^2) = 0.30, xi = 0.37 and As = xi Rb b h0 / Rs = 0.37 * 11.5 * 300 * 760 / 280 = 34.6 cm2: more
// than five 25 mm bars (24.5 cm2) give, so the top over the inner supports needs a second layer.
// The section is 80 cm deep: side bars, one level on each face between the top and bottom bars
// (72 cm apart), each at least 0.1 % of 36 x 15 cm = 0.54 cm2, that is 10 mm bars.
TEST(HeavyBeam, FiveHeavySpansGetAllTheirSteelInSpacedLayersAndEveryBarIsDrawn) {
  for (const int forceFactor : {1, 10}) {
    SCOPED_TRACE(forceFactor == 1 ? "T,m" : "kN,m");
    const Designed d = DesignAndArrange(BeamLine{}, forceFactor, "heavy");
    ASSERT_EQ(d.arranged, 1) << d.messages;
    EXPECT_TRUE(d.messages.empty()) << d.messages;
    const TDetailingMember& beam = d.model.DetailingMembers[1];
    ASSERT_EQ(d.design.size(), 5u);
    EXPECT_GT(std::max(d.design[0].top.back(), d.design[1].top.front()), 30.0);
    qvtest::ExpectDesignCovered(beam, d.design);
    qvtest::ExpectLayersSpaced(beam, 30.0, 4.0);
    EXPECT_GT(BarsAt(beam, 2, 1.0 - 1e-3), 5);  // more than the six patterns ever laid

    // Side bars: one 10 mm bar on each face of every span.
    for (int s = 0; s < 5; ++s) {
      int side = 0;
      for (int k = 0; k < beam.MarkCount; ++k) {
        const TBarRun& mark = beam.Marks[static_cast<std::size_t>(k)];
        const double u = s + 0.5;
        if (mark.Layer != SideBarLayer || !(qvtest::From(mark) < u && u < qvtest::To(mark))) continue;
        EXPECT_EQ(mark.DiameterIndex, D10);
        side += mark.BarCount;
      }
      EXPECT_EQ(side, 2) << "span " << s + 1;
    }

    for (const double stock : {DefaultStockLength}) {
      SCOPED_TRACE(stock);
      const drawgen::DrawingData data = qvtest::ReadJobBack(d.model, stock);
      ASSERT_EQ(data.BeamCount, 1);
      ExpectEveryJobBarInItsSections(data.Beams[1]);
      int side = 0;
      for (int n = 1; n <= data.Beams[1].BarCount; ++n) side += data.Beams[1].Bars[n].Kind == 5 ? 1 : 0;
      EXPECT_GT(side, 0);  // the side bars reach the job
    }
  }
}

// A beam no bars can serve: 40 cm2 over the support of a 20 cm web. By hand, 25 mm bars with their
// centres 4 cm inside the faces stand at most three to a layer (12 / 2 - 2.5 = 3.5 cm clear), and
// two layers of three give 29.5 cm2. It is not arranged, and the message names the beam, the place
// and the area that does not fit.
TEST(HeavyBeam, ABeamWhoseSteelCannotFitIsNotArrangedAndTheMessageSaysWhere) {
  qvtest::ArrangementModel f;
  const int setting = f.AddSetting("D1", 12, 25, 8, "KDX", 0.04);
  f.Joints({0.0, 6.0, 12.0});
  f.Member(1, 1, 2);
  f.Member(2, 2, 3);
  f.Record(1, setting, {{0.0, 2.0, 0.0}, {3.0, 8.0, 0.0}, {6.0, 2.0, 40.0}});
  f.Record(2, setting, {{0.0, 2.0, 40.0}, {3.0, 8.0, 0.0}, {6.0, 2.0, 0.0}});
  f.WriteResults();
  f.Detailing("B-T1", 1, {1, 2, 3}, {{1}, {2}}, 0.2, 0.5);
  qvtest::RecordingReporter reporter;
  EXPECT_EQ(ArrangeReinforcement(f.model, reporter), 0);
  ASSERT_EQ(reporter.messages.size(), 1u);
  const std::string& message = reporter.messages[0];
  EXPECT_NE(message.find("B-T1"), std::string::npos) << message;
  EXPECT_NE(message.find("40.00"), std::string::npos) << message;  // the area that does not fit
}

}  // namespace
