// Continuous beams of frames designed by the solver, arranged, and read back from the job by the
// generator's own reader, checked as a site would build them: every bottom bar that ends where the
// soffit steps holds its anchorage, no anchorage is taken for a lap, and the bars that stand side by
// side keep the code's clear spacing within the spans and inside the supports; in T,m and kN,m.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "ArrangedSteelChecks.h"
#include "DrawingJobFixture.h"
#include "common/RecordingReporter.h"
#include "common/TestHome.h"
#include "core/Language.h"
#include "core/MaterialLibrary.h"
#include "core/Paths.h"
#include "core/ResultFiles.h"
#include "detailing/DetailingMemberFilling.h"
#include "drawgen/JobFileReader.h"
#include "drawgen/passes/BarPlacing.h"
#include "drawgen/passes/BeamBarList.h"
#include "drawgen/passes/BeamLaps.h"
#include "drawgen/passes/BeamSectionPlacing.h"
#include "reinforcement/ArrangementRun.h"
#include "reinforcement/BarDiameterTable.h"
#include "reinforcement/BarPlacement.h"
#include "reinforcement/BarSelection.h"
#include "reinforcement/DecidedDrawing.h"
#include "reinforcement/MemberSteelCheck.h"
#include "reinforcement/ReinforcementTexts.h"
#include "reinforcement/StockLengthSetting.h"
#include "ArrangementFixture.h"
#include "common/ModelBuilder.h"
#include "core/Numbers.h"
#include "reinforcement/DrawableMembers.h"
#include "reinforcement/DrawingCommands.h"
#include "reinforcement/DrawingJob.h"
#include "reinforcement/LaidDepth.h"
#include "shell/ProcessRunner.h"
#include "solver/DesignTestSupport.h"

using namespace quorvat;

namespace {

// Tension anchorage of AII bars (Rs 2800 kG/cm2) in B20 concrete (Rb 115 kG/cm2), ribbed, by
// hand: (0.7 x 2800 / 115 + 11) d = 28.04 d, at least 20 d and 250 mm.
double HandAnchorage(int diameter) { return std::max(28.04 * diameter / 1000.0, 0.25); }

// A plane frame: columns 40 x 40 cm, 4 m high, fixed at their feet, under a beam line whose spans
// are `spans` long with sections `sections` (b, h in metres), tops flush; dead load `dead` and
// live load `live` T/m on every span (ten times that in kN,m). B20 concrete, AII main bars of 16
// to 25 mm, AI stirrups; 4 cm to the bars' centres. With `cantilever` the last span is one: no
// column under its tip (its foot joint stays, held, and unused).
// `column` is the columns' side (m) and `leastBar` the least main bar of the beams' setting (mm).
std::string FrameText(const std::vector<double>& spans, const std::vector<std::pair<double, double>>& sections,
                      double dead, double live, bool kilonewtons, bool cantilever = false, double column = 0.4,
                      int leastBar = 16) {
  const double f = kilonewtons ? 10.0 : 1.0;
  const int n = static_cast<int>(spans.size());
  std::string t = "HETHONG\nDONVI=" + std::string(kilonewtons ? "KN,M" : "T,M") +
                  " BAITOAN=PHANG PHANTICH=TH,TK BAOCAO=CV,PL,NL,TK NGAM=0\n\nNUT\n";
  std::vector<double> x{0.0};
  for (const double length : spans) x.push_back(x.back() + length);
  for (int k = 0; k <= n; ++k) t += "  " + std::to_string(k + 1) + " " + std::to_string(x[static_cast<std::size_t>(k)]) + " 0 0\n";
  for (int k = 0; k <= n; ++k) t += "  " + std::to_string(n + 2 + k) + " " + std::to_string(x[static_cast<std::size_t>(k)]) + " 0 4\n";
  t += "\nPTTHANH\n";
  const int lastColumn = cantilever ? n : n + 1;
  for (int k = 1; k <= lastColumn; ++k) t += "  " + std::to_string(k) + " " + std::to_string(k) + " " + std::to_string(n + 1 + k) + "\n";
  for (int j = 1; j <= n; ++j) {
    t += "  " + std::to_string(n + 1 + j) + " " + std::to_string(n + 1 + j) + " " + std::to_string(n + 2 + j) + "\n";
  }
  t += "\nDNVATLIEU\n  BTB20 E=" + std::to_string(2750000 * f) + " P=0.2 TLR=" + std::to_string(2.5 * f) + " ALP=1E-5\n";
  t += "\nDNTIETDIEN\n  C40X40 CN," + std::to_string(column) + "," + std::to_string(column) + "\n";
  for (int j = 1; j <= n; ++j) {
    const auto& [b, h] = sections[static_cast<std::size_t>(j - 1)];
    t += "  D" + std::to_string(j) + " CN," + std::to_string(b) + "," + std::to_string(h) + "\n";
  }
  t += "\nDNTHIETKE\nTKBETONG TCVN356-2005\n"
       "  DAM KIEU=DAM BT=B20 CT=AII," + std::to_string(leastBar) + ",25 CD=AI,2,8 ABV=0.04,0.04 MUY=0.05\n"
       "  COT KIEU=COT BT=B20 CT=AII,16,25 CD=AI,2,6 ABV=0.04,0.04 MUY=0.1 KDT=DX LK=K-K LD=120,400\n";
  std::string all, columns, feet, beams;
  for (int k = 1; k <= 2 * n + 1; ++k) {
    if (k <= n + 1 && k > lastColumn) continue;
    all += (all.empty() ? "" : ",") + std::to_string(k);
  }
  for (int k = 1; k <= lastColumn; ++k) columns += (k > 1 ? "," : "") + std::to_string(k);
  for (int k = 1; k <= n + 1; ++k) feet += (k > 1 ? "," : "") + std::to_string(k);
  for (int j = 1; j <= n; ++j) beams += (j > 1 ? "," : "") + std::to_string(n + 1 + j);
  t += "\nVLTHANH\n  " + all + " VL=BTB20\n\nTDTHANH\n  " + columns + " TD=C40X40\n";
  for (int j = 1; j <= n; ++j) t += "  " + std::to_string(n + 1 + j) + " TD=D" + std::to_string(j) + "\n";
  t += "\nDKBIEN\n  " + feet + " BIENC=111111\n\nMCTHANH\n  " + columns + " MATCAT=7\n  " + beams + " MATCAT=21\n";
  t += "\nTAITRONG 2\nTHTAI 1 TINH TAI\nTAITHANH\n  " + beams + " QT=0,1,0,0," + std::to_string(-dead * f) +
       "\nTHTAI 2 HOAT TAI\nTAITHANH\n  " + beams + " QT=0,1,0,0," + std::to_string(-live * f) + "\n";
  t += "\nTKTHANH\n  " + beams + " TK=DAM\n  " + columns + " TK=COT\n";
  t += "\nTOHOPTAI\nKTH=1\n    1=TT       HSTH=1.10,1.10,1.00,1.00\n    2=HT1      HSTH=1.20,1.08,1.00,0.80\n\nKETTHUC\n";
  return t;
}

struct Arranged {
  Model model;
  std::string messages;
  std::vector<TFrameDesignRecord> records;
};

// The frame designed, its beam line made one detailing member "D1" and arranged.
// `firstBeam` is the model member of the beam's first span, the spans' members following it (0: the
// member after the columns, as FrameText numbers them).
Arranged DesignAndArrange(const std::string& text, const std::string& name, int spans, int firstBeam = 0) {
  Arranged out;
  Model& m = out.model;
  m = solver::test::ReadModelText(text, (name + ".qvm").c_str());
  m.ConcreteLibrary = BuiltInConcreteLibrary();
  m.ConcreteLibrary356 = BuiltInConcreteClassLibrary();
  m.SteelLibrary = BuiltInSteelLibrary();
  solver::DesignOutput design;
  solver::SolverError error;
  EXPECT_TRUE(solver::test::AnalyseAndDesign(m, design, error)) << error.english;
  m.ModelBaseName = (qvtest::TestHome() / name).string();
  m.WorkFolder = qvtest::TestHome().string();
  EXPECT_TRUE(WriteFrameDesignFile(DesignResultFileName(m.ModelBaseName), design.records));
  out.records = design.records;
  m.MemberTypes.Add(TCKien{"DAM", "", 1, 1.0, 0.0, 0.0, 0.1, 0.1});
  TDetailingMember beam;
  beam.Name = "D1";
  std::vector<int> members;
  for (int j = 1; j <= spans; ++j) members.push_back((firstBeam > 0 ? firstBeam - 1 : spans + 1) + j);
  EXPECT_EQ(FillDetailingMember(m, beam, members, "DAM"), FillOutcome::Filled);
  m.DetailingMembers.Add(beam);
  qvtest::RecordingReporter reporter;
  ArrangeReinforcement(m, reporter);
  for (const std::string& message : reporter.messages) out.messages += message;
  return out;
}

bool Bottom(const drawgen::BarLine& bar) { return bar.Kind == 4 || bar.Kind == 3; }

// Where a bar of the job physically starts and ends along the beam (metres): an end on a support
// runs on into it to where its end stands short of its far face, as the drawings cut it.
std::pair<double, double> Extent(const drawgen::dam_l_t& b, const drawgen::BarLine& bar) {
  double from = b.StartX[bar.StartSpan] + bar.StartPos;
  double to = b.StartX[bar.EndSpan] + bar.EndPos;
  const double startCover = drawgen::BarEndCover(b, bar, bar.StartSpan);
  const double endCover = drawgen::BarEndCover(b, bar, bar.EndSpan + 1);
  if (std::fabs(bar.StartPos) < 1e-6) from -= b.SupportWidthStart[bar.StartSpan] / 2 - startCover;
  if (std::fabs(to - b.EndX[bar.EndSpan]) < 1e-6) to += b.SupportWidthEnd[bar.EndSpan] / 2 - endCover;
  return {from, to};
}

// Every bottom bar at every support where the soffit steps holds at least its anchorage: a bar
// that stops in the support, from the face it enters by, straight and up its leg; a bar that runs
// on through the support (only the shallower span's, which lies inside the deeper beam there), from
// the shallower side's face to its end in the deeper span. Answers how many bar ends were checked.
int ExpectStepAnchorages(const drawgen::dam_l_t& b) {
  int checked = 0;
  for (int j = 1; j < b.SpanCount; ++j) {
    if (std::fabs(b.Depth[j] - b.Depth[j + 1]) < 1e-3) continue;
    const double x = b.EndX[j], w = b.SupportWidthEnd[j];
    const double left = x - w / 2, right = x + w / 2;
    const bool leftShallower = b.Depth[j] < b.Depth[j + 1];
    for (int n = 1; n <= b.BarCount; ++n) {
      const drawgen::BarLine& bar = b.Bars[n];
      if (!Bottom(bar)) continue;
      const auto [from, to] = Extent(b, bar);
      const double need = HandAnchorage(bar.Diameter) - 1e-6;
      const std::string what = "bar " + std::to_string(n) + " at support " + std::to_string(j + 1);
      if (from < left && to > right) {  // through the support
        ++checked;
        EXPECT_GE(leftShallower ? to - left : right - from, need) << what << " runs on";
        EXPECT_NEAR(leftShallower ? bar.EndUp : bar.StartUp, 0.0, 1e-9) << what;
      } else if (from < left && to >= left) {  // stops in it from the left
        ++checked;
        EXPECT_GE(to - left + bar.EndUp, need) << what;
      } else if (to > right && from <= right) {  // from the right
        ++checked;
        EXPECT_GE(right - from + bar.StartUp, need) << what;
      }
    }
  }
  return checked;
}

// The bars of each row at `x` (metres along the beam), the pieces of a lapped bar counted once, stand evenly across `width` cm with the
// outer bars' centres 4 cm inside the faces, the design's cover: at least 25 mm clear at the
// bottom and 30 mm on top, and never less than the largest bar.
// A bottom bar lies at the soffit of the shallowest span it reaches (a bar run on past a soffit
// step stays at its own span's level inside the deeper beam): at a place of span `j` it stands in
// that span's bottom rows only when that is the span's own depth.
void ExpectRowsSpaced(const drawgen::dam_l_t& b, int j, double x, double width, const std::string& where) {
  std::map<int, std::pair<int, int>> rows;  // kind -> bars, largest diameter (mm)
  for (int n = 1; n <= b.BarCount; ++n) {
    const drawgen::BarLine& bar = b.Bars[n];
    if (bar.Kind < 1 || bar.Kind > 4) continue;
    if (Bottom(bar)) {
      double level = b.Depth[bar.StartSpan];
      for (int s = bar.StartSpan; s <= bar.EndSpan; ++s) level = std::min(level, b.Depth[s]);
      if (std::fabs(level - b.Depth[j]) > 1e-3) continue;
    }
    const auto [from, to] = Extent(b, bar);
    if (from > x || x > to) continue;
    rows[bar.Kind].first += bar.Count;
    rows[bar.Kind].second = std::max(rows[bar.Kind].second, bar.Diameter);
  }
  // Two pieces of one bar lapped there are one bar beside its neighbours.
  for (const drawgen::BarLap& lap : drawgen::BeamBarLaps(b)) {
    if (lap.from <= x && x <= lap.to) rows[b.Bars[lap.first].Kind].first -= b.Bars[lap.first].Count;
  }
  for (const auto& [kind, bars] : rows) {
    if (bars.first < 2) continue;
    const double clear = (width * 1000 - 2 * 40.0) / (bars.first - 1) - bars.second;
    const double least = std::max(kind == 1 || kind == 2 ? 30.0 : 25.0, static_cast<double>(bars.second));
    EXPECT_GE(clear, least - 1e-6) << where << ", row " << kind << ": " << bars.first << " bars of up to "
                                    << bars.second << " mm";
  }
}

// Within every span at twenty places, and at the centre of every support, across the narrower of
// the spans meeting there (where the soffit steps, each side's bottom bars at their own level,
// across their own span).
void ExpectSpacedEverywhere(const drawgen::dam_l_t& b) {
  for (int j = 1; j <= b.SpanCount; ++j) {
    for (int k = 0; k < 20; ++k) {
      const double x = b.StartX[j] + (k + 0.5) / 20.0 * (b.EndX[j] - b.StartX[j]);
      ExpectRowsSpaced(b, j, x, b.Width[j], "span " + std::to_string(j));
    }
    // Where the soffit steps each side's bars stand at their own level, across their own span.
    const bool steps = j < b.SpanCount && std::fabs(b.Depth[j] - b.Depth[j + 1]) > 1e-3;
    const double width = j < b.SpanCount && !steps ? std::min(b.Width[j], b.Width[j + 1]) : b.Width[j];
    ExpectRowsSpaced(b, j, b.EndX[j], width, "support " + std::to_string(j + 1));
    if (j < b.SpanCount) {
      ExpectRowsSpaced(b, j + 1, b.EndX[j], steps ? b.Width[j + 1] : width, "support " + std::to_string(j + 1));
    }
  }
  ExpectRowsSpaced(b, 1, b.StartX[1], b.Width[1], "support 1");
}

// Every lap of a main bar (the side bars aside) of the job as the generator reads it, checked as a
// site would build it: it lies inside its lap zone (a bottom lap within a quarter of the spans on
// either side of a support's axis, a top lap in the middle third of its span), and in the section
// the generator cuts at its middle its two pieces touch and every bar of its row stands at least
// the code's clear spacing from its neighbours (25 mm at the bottom, 30 on top, never less than the
// larger bar). Answers the laps checked.
int ExpectLapsBuildable(const drawgen::dam_l_t& b) {
  int checked = 0;
  for (const drawgen::BarLap& lap : drawgen::BeamBarLaps(b)) {
    const drawgen::BarLine& bar = b.Bars[lap.first];
    if (bar.Kind < 1 || bar.Kind > 4) continue;
    const std::string what = "lap of bar lines " + std::to_string(lap.first) + " and " + std::to_string(lap.second) +
                             " from " + std::to_string(lap.from) + " to " + std::to_string(lap.to) + " m";
    bool inZone = false;
    for (int k = 1; k <= b.SpanCount + 1; ++k) {
      const double axis = k <= b.SpanCount ? b.StartX[k] : b.EndX[b.SpanCount];
      const double before = k > 1 ? (b.EndX[k - 1] - b.StartX[k - 1]) / 4 : 0.0;
      const double after = k <= b.SpanCount ? (b.EndX[k] - b.StartX[k]) / 4 : 0.0;
      if (k <= b.SpanCount && !Bottom(bar)) {
        const double third = (b.EndX[k] - b.StartX[k]) / 3;
        inZone = inZone || (lap.from >= b.StartX[k] + third - 1e-6 && lap.to <= b.StartX[k] + 2 * third + 1e-6);
      }
      if (Bottom(bar)) inZone = inZone || (lap.from >= axis - before - 1e-6 && lap.to <= axis + after + 1e-6);
    }
    EXPECT_TRUE(inZone) << what << " lies outside the lap zones";
    const double middle = (lap.from + lap.to) / 2;
    int j = 1;
    while (j < b.SpanCount && middle > b.EndX[j]) ++j;
    drawgen::BeamCutRecord record;
    drawgen::FillBeamCutRecord(b, j, middle, 1, record);
    const drawgen::BeamCutSection section = drawgen::SummariseBeamCut(record);
    if (!drawgen::CornersAtSideInset(section.Placement)) {
      ADD_FAILURE() << what << ": the job places no rows";
      continue;
    }
    const drawgen::SectionRows rows = drawgen::BeamSectionRows(section);
    const std::vector<std::vector<double>> centres =
        drawgen::PlacedRowCentres(section.AllBars, bar.Kind, b.Width[j] * 1000, rows.side, true);
    std::vector<std::pair<double, double>> dots;  // centre, diameter (mm)
    for (int i = 0; i < section.AllBars.Count && static_cast<std::size_t>(i) < centres.size(); ++i) {
      for (const double x : centres[static_cast<std::size_t>(i)]) dots.emplace_back(x, section.AllBars[i].Bars.Diameter);
    }
    std::sort(dots.begin(), dots.end());
    int touching = 0;
    for (std::size_t k = 1; k < dots.size(); ++k) {
      const double clear = dots[k].first - dots[k - 1].first - (dots[k].second + dots[k - 1].second) / 2;
      if (std::fabs(clear) < 0.05) {
        ++touching;
        continue;
      }
      const double largest = std::max(dots[k].second, dots[k - 1].second);
      EXPECT_GE(clear, LeastClearSpacing(!Bottom(bar), largest / 10) * 10 - 0.05)
          << what << ": bars at " << dots[k - 1].first << " and " << dots[k].first << " mm";
    }
    EXPECT_GE(touching, 1) << what << ": its pieces do not stand as a pair in the section at " << middle << " m";
    ++checked;
  }
  return checked;
}

// The bottom marks of a beam (rows 1 and 2): row, placement, bars, diameter (mm), first and last span.
using MarkKey = std::array<int, 6>;
std::vector<MarkKey> BottomMarks(const TDetailingMember& m) {
  std::vector<MarkKey> marks;
  for (int k = 0; k < m.MarkCount; ++k) {
    const TBarRun& mark = m.Marks[static_cast<std::size_t>(k)];
    if (mark.Layer != 1 && mark.Layer != 2) continue;
    marks.push_back({mark.Layer, mark.Placement, mark.BarCount, static_cast<int>(std::lround(BarDiameter(mark.DiameterIndex) * 10)),
                     mark.StartSpan, mark.EndSpan});
  }
  std::sort(marks.begin(), marks.end());
  return marks;
}

// The beam of three bays 7.8 + 4.8 + 6.0 m stepping 70 -> 40 -> 60 cm under 3 + 1.5 T/m. By hand
// the anchorages are 28.04 d: 449 mm for 16 mm bars, 505 for 18, 561 for 20, 617 for 22 and 701
// for 25; the 40 cm columns give 360 mm straight (to the 40 mm cover) to the deeper span's bars, which are bent up to
// make up the rest, while the shallow middle span's bars run on into the deeper spans.
// None of those overlaps is a lap.
// The same with a 2.4 m cantilever 80 cm deep behind a 7.5 m bay 75 cm deep: the bay's bars run
// on into the cantilever (Ø20: 570 - 200 = 370 mm past the column's centre).
TEST(SteppedBeam, EveryBottomBarEndingAtAStepHoldsItsAnchorage) {
  struct Case {
    const char* what;
    std::vector<double> spans;
    std::vector<std::pair<double, double>> sections;
    bool cantilever;
  } const cases[] = {
      {"70 -> 40 -> 60", {7.8, 4.8, 6.0}, {{0.3, 0.7}, {0.25, 0.4}, {0.3, 0.6}}, false},
      {"75 -> 80 cantilever", {7.5, 2.4}, {{0.3, 0.75}, {0.3, 0.8}}, true},
  };
  for (const auto& [c, kilonewtons] : {std::pair{cases[0], false}, std::pair{cases[0], true},
                                        std::pair{cases[1], false}, std::pair{cases[1], true}}) {
    SCOPED_TRACE(std::string(c.what) + (kilonewtons ? ", kN,m" : ", T,m"));
    const int n = static_cast<int>(c.spans.size());
    const Arranged a =
        DesignAndArrange(FrameText(c.spans, c.sections, 3.0, 1.5, kilonewtons, c.cantilever), "step", n);
    ASSERT_EQ(a.model.DetailingMembers[1].Arranged, MemberArranged) << a.messages;
    const drawgen::DrawingData data = qvtest::ReadJobBack(a.model, 11.7);
    ASSERT_EQ(data.BeamCount, 1);
    const drawgen::dam_l_t& b = data.Beams[1];
    // At every step the corner bars' two ends and at least one span's own bars.
    int steps = 0;
    for (int j = 1; j < b.SpanCount; ++j) steps += std::fabs(b.Depth[j] - b.Depth[j + 1]) > 1e-3 ? 1 : 0;
    EXPECT_GT(ExpectStepAnchorages(b), 2 * steps);
    for (const drawgen::BarLap& lap : drawgen::BeamBarLaps(b)) {
      for (int j = 1; j < b.SpanCount; ++j) {
        EXPECT_FALSE(lap.from < b.EndX[j] && b.EndX[j] < lap.to) << "a lap drawn across the step at support " << j + 1;
      }
    }
    ExpectSpacedEverywhere(b);
  }
}

// By hand, the area (cm2) a rectangular b x h section (cm) of B20 with AII bars needs for the
// moment that `area` carries at h0 = h - 4 cm, once its bars' centroid lies `laid` cm from the face:
// xi = As Rs / (Rb b h0), M = xi (1 - xi / 2) Rb b h0^2; at h0' = h - laid, am = M / (Rb b h0'^2) and
// As' = (1 - sqrt(1 - 2 am)) Rb b h0' / Rs.
double HandAreaAtDepth(double area, double b, double h, double laid) {
  constexpr double rs = 2800.0, rb = 115.0;
  const double h0 = h - 4.0, laidH0 = h - laid;
  const double xi = area * rs / (rb * b * h0);
  const double am = xi * (1 - xi / 2) * h0 * h0 / (laidH0 * laidH0);
  return (1 - std::sqrt(1 - 2 * am)) * rb * b * laidH0 / rs;
}

// The centroid (cm from the face) of the bars of a face (1 bottom, 2 top) the marks lay at place u
// (in spans): the outer row's centres 4 cm from the face, the inner row's below them by half of
// each row's largest bar and the clear distance between rows (25 mm at the bottom, 30 mm on top,
// never less than the larger bar).
// Also answers the area of those bars in `provided`.
double MarksCentroid(const TDetailingMember& m, int face, double u, double& provided) {
  double area[2] = {}, largest[2] = {};
  for (int k = 0; k < m.MarkCount; ++k) {
    const TBarRun& mark = m.Marks[static_cast<std::size_t>(k)];
    if (mark.Layer < 1 || mark.Layer > 4 || (mark.Layer <= 2 ? 1 : 2) != face) continue;
    if (!(qvtest::From(mark) < u && u < qvtest::To(mark))) continue;
    const int row = (mark.Layer - 1) % 2;
    area[row] += mark.BarCount * BarArea(mark.DiameterIndex);
    largest[row] = std::max(largest[row], BarDiameter(mark.DiameterIndex));
  }
  const double clear = std::max({face == 2 ? 3.0 : 2.5, largest[0], largest[1]});
  const double inner = 4.0 + largest[0] / 2 + clear + largest[1] / 2;
  provided = area[0] + area[1];
  return (area[0] * 4.0 + area[1] * inner) / (area[0] + area[1]);
}

// At every station of every span's design record, the marks provide on each face what the design
// asks once taken at the depth of the bars laid there.
void ExpectCoveredAtLaidDepth(const TDetailingMember& m, const std::vector<TFrameDesignRecord>& records, int spans) {
  int deeper = 0;
  for (int j = 1; j <= spans; ++j) {
    const TDetailingSpan& span = m.Spans[static_cast<std::size_t>(j - 1)];
    for (const TFrameDesignRecord& r : records) {
      if (r.MemberNumber != span.SpanMembers[0]) continue;
      for (int i = 0; i < r.StationCount; ++i) {
        const double u = j - 1 + std::clamp(r.StationPositions[static_cast<std::size_t>(i)] / span.Length, 1e-3, 1 - 1e-3);
        const TDesignStation& st = r.Stations[static_cast<std::size_t>(i)];
        for (const int face : {1, 2}) {
          const double area = face == 1 ? st.RequiredArea1 : st.RequiredArea2;
          if (!(area > 0)) continue;
          double provided = 0.0;
          const double laid = MarksCentroid(m, face, u, provided);
          deeper += laid > 4.0 + 1e-9 ? 1 : 0;
          const double need = HandAreaAtDepth(area, span.SectionB * 100, span.SectionH * 100, laid);
          EXPECT_GE(provided, need - 1e-6)
              << "span " << j << " at " << u << ", face " << face << ": centroid " << laid << " cm";
        }
      }
    }
  }
  EXPECT_GT(deeper, 0) << "no place has a second layer: the case does not show what it is for";
}

// The area at the laid depth against hand values (B20, AII: Rb 115, Rs 2800 kG/cm2; design cover 4
// cm). 30 cm2 in 30 x 75 with the centroid at 6 cm: xi = 0.3429, M = 49.41 Tm, am' = 0.3008 at h0'
// = 69 cm, xi' = 0.3689: 31.36 cm2, 4.5 % more. 20 cm2 in 25 x 40 at 6 cm: xi = 0.541, am' = 0.4425:
// 23.07 cm2, 15 % more; 30 cm2 there asks more than the section carries without compression steel.
TEST(LaidDepth, TheAreaForTheDesignsMomentAtTheDepthOfTheBarsAsLaid) {
  const LapMaterials b20{2800.0, 115.0, false};
  struct Case {
    double area, b, h, laid, expected;
  } const cases[] = {
      {30.0, 30, 75, 6.0, 31.3605}, {10.0, 30, 75, 6.0, 10.3292}, {20.0, 25, 40, 6.0, 23.0707},
      {30.0, 30, 75, 4.0, 30.0},    {30.0, 30, 75, 3.0, 30.0},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(AreaAtLaidDepth(c.area, c.b, c.h, 4.0, c.laid, b20).value_or(-1), c.expected, 1e-3)
        << c.area << " at " << c.laid;
  }
  // No area at all where the section cannot carry the moment without compression steel.
  EXPECT_FALSE(AreaAtLaidDepth(30.0, 25, 40, 4.0, 6.0, b20).has_value());
  // Without strengths the area stays as the design gives it.
  EXPECT_EQ(AreaAtLaidDepth(30.0, 30, 75, 4.0, 6.0, LapMaterials{}), 30.0);
}

// Bays of 7.5 m, 30 x 75 on 40 x 40 columns, heavily loaded: each span's bottom bars run into
// the inner supports, where those of both spans stand side by side with the corner bars, and the
// tops over the supports need two layers. Every row at twenty places of every span and at the
// centre of every support keeps its clear spacing (4 cm to the outer bars' centres, 25 mm at the
// bottom, 30 mm on top, never less than the bar); and at every third and support the bars provide
// what the design asks once taken at the depth of the bars as laid (the design takes their
// centroid at 4 cm; a second layer lies deeper).
//  - Two bays (15 m) from a stock of 18 m: no bar lapped.
//  - Four bays (30 m) from the 11.7 m stock: a bar over the whole beam laps at every inner support
//    (no piece reaches from one support's lap zone past the next). The bars the beam takes by
//    itself, bottom 2 Ø25 corners + Ø20 + 2 Ø25 through all four spans (22.78 cm2 for the 21.86 the
//    end spans ask), stand five in a row whose corners' faces are 27.5 mm in: one pair leaves
//    (300 - 55 - (5 x 25 + 20)) / 4 = 25.0 mm, two 18.75, so the five bars' laps, one at a time,
//    do not fit the lap zones, and stopped at the supports their pieces would pass 2.5 mm clear.
//    No larger corner bar is left (25 is the range's largest); with rows of at most four bars the
//    selection lays the end spans 2 Ø25 + Ø20 with 2 Ø25 in a second layer (22.78 cm2) and the
//    inner ones 2 Ø25 + Ø20 (12.96 for 11.88): only the corner pair runs through and laps, in a row
//    of three that holds both pairs at (245 - (25 + 20 + 25 + 2 x 25)) / 2 = 62.5 mm; each span's
//    other bars stop in the supports. Every lap lies in its zone and stands clear as the generator
//    cuts it.
//  - Four bays from a 4 m stock: no layout serves. A top lap lies in a span's middle third, 5 m
//    from the next span's; a bottom lap within 1.875 m of a support, 3.75 m plus two laps from the
//    next support's; bars stopped at the supports are 7.5 m. The beam is left out, and its own bars
//    named (its top corners Ø25 from span 1).
TEST(HeavyFrameBeam, BarsSideBySideKeepTheirSpacingInsideTheSupportsToo) {
  struct Case {
    int bays;
    double stock;
    std::vector<MarkKey> bottom;  // by hand; none for a beam left out
  } const cases[] = {
      {2, 18.0, {}},
      {4, DefaultStockLength,
       {{1, 1, 2, 25, 1, 4}, {1, 2, 1, 20, 1, 1}, {1, 2, 1, 20, 2, 2}, {1, 2, 1, 20, 3, 3}, {1, 2, 1, 20, 4, 4},
        {2, 1, 2, 25, 1, 1}, {2, 1, 2, 25, 4, 4}}},
      {4, 4.0, {}},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(SaveStockLength(qvtest::TestHome().string(), c.stock));
    for (const bool kilonewtons : {false, true}) {
      SCOPED_TRACE(std::to_string(c.bays) + " bays, stock " + std::to_string(c.stock) + (kilonewtons ? ", kN,m" : ", T,m"));
      const Arranged a = DesignAndArrange(FrameText(std::vector<double>(static_cast<std::size_t>(c.bays), 7.5),
                                                    std::vector<std::pair<double, double>>(static_cast<std::size_t>(c.bays), {0.3, 0.75}),
                                                    6.0, 3.0, kilonewtons),
                                          "heavy" + std::to_string(c.bays), c.bays);
      if (c.stock < 7.5) {
        EXPECT_NE(a.model.DetailingMembers[1].Arranged, MemberArranged);
        const std::string named =
            FormatText(ReinforcementText::LapBarTooLong, {"D1", GetText(ReinforcementText::FaceTop), "25", "1"});
        EXPECT_NE(a.messages.find(named), std::string::npos) << named << "\n" << a.messages;
        continue;
      }
      ASSERT_EQ(a.model.DetailingMembers[1].Arranged, MemberArranged) << a.messages;
      if (!c.bottom.empty()) {
        EXPECT_EQ(BottomMarks(a.model.DetailingMembers[1]), c.bottom);
      }
      const drawgen::DrawingData data = qvtest::ReadJobBack(a.model, c.stock);
      ASSERT_EQ(data.BeamCount, 1);
      ExpectSpacedEverywhere(data.Beams[1]);
      ExpectCoveredAtLaidDepth(a.model.DetailingMembers[1], a.records, c.bays);
      const int laps = ExpectLapsBuildable(data.Beams[1]);
      if (c.bays == 4) {
        EXPECT_GT(laps, 0);
      } else {
        EXPECT_EQ(laps, 0);
      }
    }
  }
}

// LKH D1 (a typed frame, frames/LKH.QVM): four spans 7 + 8 + 7.5 + 7 m of 30 x 70 on 60 x 60
// columns, cover 25 mm to the bars' centres, main bars 16 to 32, 11.7 m stock. The design asks of
// the bottom at most 11.78, 17.10, 13.44 and 11.12 cm2 in the four spans. By itself the beam takes
// 2 Ø22 corners with Ø18 and 2 Ø22 through all four spans (17.75 cm2): with the top's Ø32 corners
// the corners' faces stand 32 mm in, and a row of five with one lap pair keeps (300 - 64 - (5 x 22
// + 18)) / 4 = 27.0 mm, with two 21.5: one lap at a time, too many for the lap zones, and stopped
// at the supports the pieces pass 4.7 mm clear. One size larger serves: Ø25 corners, the middle
// bars from Ø20 up, each span its own: 2 Ø25 + Ø20 (12.96), 2 Ø25 + 2 Ø22 (17.42), 2 Ø25 + Ø22
// (13.62), 2 Ø25 + Ø20; only the corners run through and lap, in span 2's row of four with both
// pairs (236 - (2 x 25 + 2 x 22 + 2 x 25)) / 3 = 30.7 mm. Every lap lies in its zone and stands
// clear as the generator cuts it, and the bottom bars give at every station what it asks.
TEST(HeavyFrameBeam, ABeamWhoseRowCannotHoldItsLapsTakesFewerLargerBars) {
  ASSERT_TRUE(SaveStockLength(qvtest::TestHome().string(), DefaultStockLength));
  const Arranged a = DesignAndArrange(qvtest::ReadBytes(std::string(QUORVAT_TEST_DATA_DIR) + "/frames/LKH.QVM"), "lkh", 4, 11);
  const TDetailingMember& beam = a.model.DetailingMembers[1];
  ASSERT_EQ(beam.Arranged, MemberArranged) << a.messages;
  const std::vector<MarkKey> bottom{
      {1, 1, 2, 25, 1, 4}, {1, 2, 1, 20, 1, 1}, {1, 2, 1, 20, 4, 4}, {1, 2, 1, 22, 3, 3}, {1, 3, 2, 22, 2, 2}};
  EXPECT_EQ(BottomMarks(beam), bottom);
  // Arrange's message counts the member among those arranged of which something is noted and names
  // the face so laid, with the bars it would otherwise have taken: Ø22 corners in rows of five, laid
  // with Ø25 corners in rows of four.
  const std::string named =
      FormatText(ReinforcementText::FewerLargerBars, {"D1", GetText(ReinforcementText::FaceBottom), "25", "4", "22", "5"});
  EXPECT_NE(a.messages.find(named), std::string::npos) << named << "\n" << a.messages;
  const std::string counted = FormatText(ReinforcementText::CountFewerLargerBars, {"1"});
  EXPECT_NE(a.messages.find(counted), std::string::npos) << counted << "\n" << a.messages;
  // The face's line up to its first figure: other paragraphs (the covers raised) name the top face too.
  const std::string top =
      FormatText(ReinforcementText::FewerLargerBars, {"D1", GetText(ReinforcementText::FaceTop), "\x01", "", "", ""});
  EXPECT_EQ(a.messages.find(top.substr(0, top.find('\x01'))), std::string::npos) << "the top was laid by itself\n"
                                                                                 << a.messages;
  const drawgen::DrawingData data = qvtest::ReadJobBack(a.model, DefaultStockLength);
  ASSERT_EQ(data.BeamCount, 1);
  EXPECT_GE(ExpectLapsBuildable(data.Beams[1]), 6);  // each corner at each of the three inner supports
  for (int j = 1; j <= beam.SpanCount; ++j) {
    const TDetailingSpan& span = beam.Spans[static_cast<std::size_t>(j - 1)];
    for (const TFrameDesignRecord& r : a.records) {
      if (r.MemberNumber != span.SpanMembers[0]) continue;
      for (int i = 0; i < r.StationCount; ++i) {
        const double u = j - 1 + std::clamp(r.StationPositions[static_cast<std::size_t>(i)] / span.Length, 1e-3, 1 - 1e-3);
        EXPECT_GE(qvtest::MarksProvide(beam, 1, u), r.Stations[static_cast<std::size_t>(i)].RequiredArea1 - 1e-6)
            << "span " << j << " at " << u;
      }
    }
  }
}


// The bottom bars of span `j` at the support after it (`atEnd`) or before it: the bar lines that
// stop or are bent there, their largest diameter (mm).
int LargestBottomAt(const drawgen::dam_l_t& b, int j, bool atEnd) {
  int largest = 0;
  for (int n = 1; n <= b.BarCount; ++n) {
    const drawgen::BarLine& bar = b.Bars[n];
    if (!Bottom(bar)) continue;
    const bool ends = atEnd ? bar.EndSpan == j && std::fabs(bar.EndPos - (b.EndX[j] - b.StartX[j])) < 1e-6
                            : bar.StartSpan == j && std::fabs(bar.StartPos) < 1e-6;
    if (ends) largest = std::max(largest, bar.Diameter);
  }
  return largest;
}

// A corridor flat beam 40 x 30 between spans 22 x 50: its bottom bars stand 40 mm in from faces
// 200 mm off the beam's line, outside the 110 mm half width of the spans on either side, so they
// cannot run on into them as the shallower span's bars at a step otherwise do; they stop in the
// 40 cm columns at the 40 mm cover inside the far face (360 mm straight) and are bent up inside the
// flat beam's own depth less its covers, at most 300 - 2 x 40 = 220 mm: Ø16 needs 450 (leg 160,
// 10 d), Ø18 510 (leg 180, 10 d). No bottom bar of the flat
// span reaches into a neighbour, and the deeper spans' bars stay out of the flat span.
TEST(SteppedBeam, AFlatBeamWiderThanItsNeighboursAnchorsItsBarsInTheSupports) {
  for (const bool kilonewtons : {false, true}) {
    SCOPED_TRACE(kilonewtons ? "kN,m" : "T,m");
    const Arranged a = DesignAndArrange(
        FrameText({5.0, 2.4, 5.0}, {{0.22, 0.5}, {0.4, 0.3}, {0.22, 0.5}}, 2.0, 1.0, kilonewtons), "flat", 3);
    ASSERT_EQ(a.model.DetailingMembers[1].Arranged, MemberArranged) << a.messages;
    const drawgen::DrawingData data = qvtest::ReadJobBack(a.model, 11.7);
    ASSERT_EQ(data.BeamCount, 1);
    const drawgen::dam_l_t& b = data.Beams[1];
    const double left = b.StartX[2] - b.SupportWidthStart[2] / 2, right = b.EndX[2] + b.SupportWidthEnd[2] / 2;
    int flat = 0;
    for (int n = 1; n <= b.BarCount; ++n) {
      const drawgen::BarLine& bar = b.Bars[n];
      if (!Bottom(bar)) continue;
      const auto [from, to] = Extent(b, bar);
      const bool inFlat = bar.StartSpan <= 2 && bar.EndSpan >= 2;
      if (!inFlat) continue;
      ++flat;
      EXPECT_EQ(bar.StartSpan, 2) << "bar " << n;
      EXPECT_EQ(bar.EndSpan, 2) << "bar " << n;
      EXPECT_GE(from, left - 1e-6) << "bar " << n;
      EXPECT_LE(to, right + 1e-6) << "bar " << n;
      // Bent up inside the flat beam's depth.
      EXPECT_LE(std::max(bar.StartUp, bar.EndUp), 0.3 - 2 * 0.04 + 1e-9) << "bar " << n;
      EXPECT_LE(bar.Diameter, 18) << "bar " << n;
    }
    EXPECT_GT(flat, 0);
    EXPECT_GE(ExpectStepAnchorages(b), 4);
    ExpectSpacedEverywhere(b);
  }
}

// Small frames whose soffit steps over small columns: 25 x 50 / 25 x 35 on 25 x 25 and 20 x 40 / 20
// x 30 on 20 x 20, loaded so that the deeper span's bottom would take bars the step cannot anchor.
// By hand the deeper span's bar holds the column less the 40 mm cover straight (as the drawings cut
// it) and a leg up to the deeper depth less the covers top and bottom: 210 + 420 = 630 mm on 25 x
// 25, where Ø22 needs 620 and Ø25 710; 160 + 320 = 480 mm on 20 x 20, where Ø16 needs 450 and Ø18
// 510. Arrange lays the deeper span's
// bottom bars at the step no larger than those, and each holds its anchorage. With the least bar of
// the range at 18 mm the 20 x 20 frame has none that anchors: the beam is named, with the 16 mm bar
// that would be anchored there.
TEST(SteppedBeam, SmallSteppedFramesTakeSmallerBottomBarsThatAnchorAtTheStep) {
  struct Case {
    const char* what;
    double column;
    std::pair<double, double> deep, shallow;
    double dead;
    int largest;  // mm, by hand
  } const cases[] = {
      {"25x50/25x35 on 25x25", 0.25, {0.25, 0.5}, {0.25, 0.35}, 1.8, 22},
      {"20x40/20x30 on 20x20", 0.2, {0.2, 0.4}, {0.2, 0.3}, 1.4, 16},
  };
  for (const Case& c : cases) {
    for (const bool kilonewtons : {false, true}) {
      SCOPED_TRACE(std::string(c.what) + (kilonewtons ? ", kN,m" : ", T,m"));
      const Arranged a =
          DesignAndArrange(FrameText({6.0, 3.6}, {c.deep, c.shallow}, c.dead, c.dead / 2, kilonewtons, false, c.column),
                           "small", 2);
      ASSERT_EQ(a.model.DetailingMembers[1].Arranged, MemberArranged) << a.messages;
      const drawgen::DrawingData data = qvtest::ReadJobBack(a.model, 11.7);
      ASSERT_EQ(data.BeamCount, 1);
      const drawgen::dam_l_t& b = data.Beams[1];
      const int atStep = LargestBottomAt(b, 1, true);
      EXPECT_GT(atStep, 0);
      EXPECT_LE(atStep, c.largest);
      // At least the bars of each side that end at the step, each holding its anchorage.
      EXPECT_GE(ExpectStepAnchorages(b), 2);
      ExpectSpacedEverywhere(b);
    }
  }
  SwitchLanguage(LanguageEnglish);
  const Arranged refused =
      DesignAndArrange(FrameText({6.0, 3.6}, {{0.2, 0.4}, {0.2, 0.3}}, 1.4, 0.7, false, false, 0.2, 18), "small18", 2);
  EXPECT_EQ(refused.model.DetailingMembers[1].Arranged, MemberSteelShort);
  EXPECT_NE(refused.messages.find("D1"), std::string::npos) << refused.messages;
  EXPECT_NE(refused.messages.find("bars of 16 mm or less would anchor there"), std::string::npos) << refused.messages;
}

// Two spans 30 then 22 wide: the bars that run on through the support stand at their places in
// their rows on either side, the corner bars 40 mm from each span's faces, so they are cranked in
// plan by (300 - 220) / 2 = 40 mm, at 1 in 6 over 240 mm: the schedule sketches the crank and counts
// sqrt(240² + 40²) - 240 = 3.3 mm more; a middle bar stays on the beam's line, a middle pair moves
// less than the corners. Every bar so, whatever its line's count: the corner bars of the 12 m beam
// are longer than the 11.7 m stock and come as lapped one-bar lines. The same where the depth
// changes with the width (55 then 45 deep, tops flush): the top bars are cranked alike.
TEST(WidthChange, BarsRunningOnThroughAChangeOfWidthAreScheduledWithTheirCrank) {
  for (const double second : {0.5, 0.45}) {
    SCOPED_TRACE(second == 0.5 ? "same depth" : "55 then 45 deep");
    const Arranged a = DesignAndArrange(
        FrameText({6.0, 6.0}, {{0.3, second == 0.5 ? 0.5 : 0.55}, {0.22, second}}, 2.0, 1.0, false), "width", 2);
    ASSERT_EQ(a.model.DetailingMembers[1].Arranged, MemberArranged) << a.messages;
    const drawgen::DrawingData data = qvtest::ReadJobBack(a.model, 11.7);
    const drawgen::dam_l_t& b = data.Beams[1];
    int corners = 0, ones = 0;
    for (int n = 1; n <= b.BarCount; ++n) {
      const drawgen::BarLine& bar = b.Bars[n];
      if (bar.Kind < 1 || bar.Kind > 4 || bar.StartSpan != 1 || bar.EndSpan != 2 || bar.LevelSpan != 0) continue;
      SCOPED_TRACE("bar " + std::to_string(n));
      ASSERT_EQ(bar.Places.size(), static_cast<std::size_t>(bar.Count));
      const drawgen::BarListRow& row = b.BarList[bar.Number];
      const bool corner = std::any_of(bar.Places.begin(), bar.Places.end(), [](int p) { return p == 1 || p == -1; });
      const bool middle = std::all_of(bar.Places.begin(), bar.Places.end(), [](int p) { return p == 0; });
      drawgen::BarLine straight = bar;
      drawgen::dam_l_t same = b;
      same.Width[2] = same.Width[1];
      const double added = row.RunLength - drawgen::BeamBarPiece(same, straight, 0).RunLength;
      if (middle) {
        EXPECT_EQ(row.Crank, 0.0) << "a middle bar stands on the beam's line";
        EXPECT_NEAR(added, 0.0, 1e-9);
      } else if (corner) {
        ++corners;
        ones += bar.Count == 1 ? 1 : 0;
        EXPECT_NEAR(std::fabs(row.Crank), 0.04, 1e-9);
        EXPECT_NEAR(added, 0.0033, 5e-5);
      } else {
        EXPECT_GT(std::fabs(row.Crank), 0.0);
        EXPECT_LT(std::fabs(row.Crank), 0.04);
      }
    }
    EXPECT_GT(corners, 0);
    EXPECT_GT(ones, 0) << "lapped corner bars, one a line";
  }
}


// --- end to end: Export, the drawing generator, and the elevation read back by an outside reader --

struct DxfLine {
  std::string layer;
  double x1, y1, x2, y2;
};

// The LINE entities of a drawing as ezdxf reads them (tests/drawgen/dxf_lines.py).
std::vector<DxfLine> DrawingLines(const std::string& drawing) {
  const std::filesystem::path script = std::filesystem::path(QUORVAT_TEST_DATA_DIR) / ".." / "drawgen" / "dxf_lines.py";
  const std::filesystem::path out = qvtest::TestHome() / "lines.txt";
  const std::string command = "/usr/bin/python3 '" + script.string() + "' '" + drawing + "' >'" + out.string() + "' 2>&1";
  EXPECT_EQ(std::system(command.c_str()), 0) << qvtest::ReadBytes(out);
  std::vector<DxfLine> lines;
  std::istringstream text(qvtest::ReadBytes(out));
  DxfLine line;
  while (text >> line.layer >> line.x1 >> line.y1 >> line.x2 >> line.y2) lines.push_back(line);
  return lines;
}

// A frame designed, arranged, exported and drawn by the drawing generator: the job as the generator
// reads it and the drawing's lines as ezdxf reads them (none when the export fails).
// A section's bar dot as ezdxf reads it (tests/drawgen/dxf_bar_places.py): centre and diameter,
// drawing units; and the outline's horizontal edges (layer "0").
struct DxfDot {
  double x, y, diameter;
};
struct DxfEdge {
  double x1, x2, y;
};

struct Drawn {
  Arranged arranged;
  drawgen::DrawingData data;
  std::vector<DxfLine> lines;
  std::vector<DxfDot> dots;
  std::vector<DxfEdge> edges;
};

void ReadDotsAndEdges(const std::string& drawing, Drawn& drawn) {
  const std::filesystem::path script =
      std::filesystem::path(QUORVAT_TEST_DATA_DIR) / ".." / "drawgen" / "dxf_bar_places.py";
  const std::filesystem::path out = qvtest::TestHome() / "places.txt";
  const std::string command = "/usr/bin/python3 '" + script.string() + "' '" + drawing + "' >'" + out.string() + "' 2>&1";
  EXPECT_EQ(std::system(command.c_str()), 0) << qvtest::ReadBytes(out);
  std::istringstream text(qvtest::ReadBytes(out));
  std::string kind;
  double a = 0, b = 0, c = 0;
  while (text >> kind >> a >> b >> c) {
    if (kind == "DOT") drawn.dots.push_back({a, b, c});
    if (kind == "EDGE") drawn.edges.push_back({a, b, c});
  }
}

Drawn DrawFrame(const std::string& text, const std::string& name, int spans, int firstBeam = 0) {
  Drawn drawn;
  drawn.arranged = DesignAndArrange(text, name, spans, firstBeam);
  Model& m = drawn.arranged.model;
  EXPECT_EQ(m.DetailingMembers[1].Arranged, MemberArranged) << drawn.arranged.messages;
  m.ProgramFolder = ResolveProgramFolder();
  m.ModelFileName = m.ModelBaseName + ".QVM";
  qvtest::RecordingReporter reporter;
  const DrawingExportEnd end =
      ExportDrawings(m, reporter, [&](const RunRequest& r) { return RunProgram(r, reporter); });
  std::string said;
  for (const std::string& message : reporter.messages) said += message + "\n";
  EXPECT_EQ(end, DrawingExportEnd::Drawn) << said;
  if (end != DrawingExportEnd::Drawn) return drawn;
  drawn.data = qvtest::ReadJobBack(m, 11.7);
  for (const std::string& path : ModelDrawingFiles(m.ModelBaseName)) {
    drawn.lines = DrawingLines(path);
    ReadDotsAndEdges(path, drawn);
  }
  return drawn;
}

// The beam of a stepped frame 6.3 / 5.1 / 8.1 m at 30 x 65 / 25 x 45 / 30 x 60 on 45 x 45 columns
// (the soffit steps up, then down), designed, arranged, exported and drawn by the generator. At the
// scale of 1:40 (25 drawing units a metre), span 1 from its tops flush at y 8.125: the shallow span's
// soffit stands at y -3.125. Each bottom bar of the middle span that runs on into a deeper span is
// one line at its own span's level, past the support's centre by the anchorage less half the
// column (Ø18: 510 - 225 = 290 mm; Ø20: 570 - 225 = 350; Ø22: 620 - 225 = 400, up to 10 mm), at the
// same y as its part in its own span and above that soffit by no more than 100 mm, nothing of it at
// the deeper soffit; its callout's leader starts on that line inside its own span. With the last
// span 75 deep (the repro's beam) its side bars stand at 375 mm under the top, 35 mm from where the
// run-on bar would stand (410 mm: its own span's bottom row at the 40 mm cover), where 41 mm is
// needed ((22 + 10) / 2 + 25): the middle span's bars run on into the first span only and are bent
// up in support 3 inside their own 450 mm less the covers (a leg of at most 370 mm). In T,m and kN,m.
TEST(SteppedBeamDrawing, ABarRunOnPastAStepIsDrawnAtItsOwnLevelWithItsCallout) {
  ::setenv("QUORVAT_BATCH", "1", 1);
  const std::map<int, double> beyond{{16, 0.23}, {18, 0.29}, {20, 0.35}, {22, 0.40}, {25, 0.49}};
  for (const auto& [last, kilonewtons] : {std::pair{0.6, false}, std::pair{0.6, true}, std::pair{0.75, false},
                                          std::pair{0.75, true}}) {
    SCOPED_TRACE((last == 0.6 ? "30 x 60" : "30 x 75") + std::string(kilonewtons ? ", kN,m" : ", T,m"));
    const Drawn drawn = DrawFrame(FrameText({6.3, 5.1, 8.1}, {{0.3, 0.65}, {0.25, 0.45}, {0.3, last}}, 3.3, 1.0,
                                            kilonewtons, false, 0.45),
                                  kilonewtons ? "stepkn" : "steptm", 3);
    ASSERT_EQ(drawn.data.BeamCount, 1);
    const drawgen::dam_l_t& b = drawn.data.Beams[1];
    const std::vector<DxfLine>& lines = drawn.lines;
    const double k = 25.0;
    EXPECT_NEAR((b.LevelOffset[2] - b.Depth[2] / 2) * k, -3.125, 1e-9);
    const auto find = [&](const std::string& layer, double x1, double x2, double y) {
      for (const DxfLine& l : lines) {
        if (l.layer == layer && std::fabs(std::min(l.x1, l.x2) - x1) < 1e-3 && std::fabs(std::max(l.x1, l.x2) - x2) < 1e-3 &&
            std::fabs(l.y1 - l.y2) < 1e-6 && (std::isnan(y) || std::fabs(l.y1 - y) < 1e-3))
          return &l;
      }
      return static_cast<const DxfLine*>(nullptr);
    };
    int runOn = 0;
    for (int n = 1; n <= b.BarCount; ++n) {
      const drawgen::BarLine& bar = b.Bars[n];
      if (!Bottom(bar) || bar.LevelSpan != 2 || bar.StartSpan == bar.EndSpan) continue;
      runOn += (bar.StartSpan == 1 ? 1 : 0) + (bar.EndSpan == 3 ? 1 : 0);
      SCOPED_TRACE("bar " + std::to_string(n) + ", " + std::to_string(bar.Diameter) + " mm");
      // Its part in its own span, and its parts in the deeper spans at the same level.
      const double ownFrom = b.StartX[2] + (bar.StartSpan == 2 ? bar.StartPos : 0.0);
      const double ownTo = bar.EndSpan == 2 ? b.StartX[2] + bar.EndPos : b.EndX[2];
      const DxfLine* own = find("thep", ownFrom * k, ownTo * k, std::nan(""));
      ASSERT_NE(own, nullptr);
      const double soffit = (b.LevelOffset[2] - b.Depth[2] / 2) * k;
      EXPECT_GT(own->y1, soffit);
      EXPECT_LT(own->y1, soffit + 0.1 * k);
      const auto hand = beyond.find(bar.Diameter);
      ASSERT_NE(hand, beyond.end());
      for (const int deep : {1, 3}) {
        if ((deep == 1 && bar.StartSpan != 1) || (deep == 3 && bar.EndSpan != 3)) continue;
        const double from = deep == 3 ? b.StartX[3] : b.EndX[1] - hand->second;
        const double to = deep == 3 ? b.StartX[3] + hand->second : b.EndX[1];
        EXPECT_NE(find("thep", from * k, to * k, own->y1), nullptr) << "no run-on line into span " << deep;
        // Nothing of it at the deeper span's bottom level.
        const double deepSoffit = (b.LevelOffset[deep] - b.Depth[deep] / 2) * k;
        EXPECT_EQ(find("thep", from * k, to * k, own->y1 - (soffit - deepSoffit)), nullptr);
      }
      // The deeper span's cross-section cut within its reach (half the deeper span's depth from the
      // support's centre) shows it at its own level, 450 - 40 = 410 mm under the flush tops, its
      // outer bars where they stand in their own 250 mm span: 125 - 40 = 85 mm either side of the
      // middle, at 65 and 235 mm from the 300 mm section's left side (1:20, 20 mm a unit).
      for (const int deep : {1, 3}) {
        if ((deep == 1 && bar.StartSpan != 1) || (deep == 3 && bar.EndSpan != 3)) continue;
        const double reach = deep == 3 ? bar.EndPos : b.EndX[1] - b.StartX[1] - bar.StartPos;
        if (reach < b.Depth[deep] / 2) continue;
        const double mm = 20.0;
        int shown = 0;
        for (const DxfEdge& top : drawn.edges) {
          if (std::fabs(top.x2 - top.x1 - 300 / mm) > 1e-3) continue;
          const bool deepSection = std::any_of(drawn.edges.begin(), drawn.edges.end(), [&](const DxfEdge& e) {
            return std::fabs(e.x1 - top.x1) < 1e-3 && std::fabs(e.x2 - top.x2) < 1e-3 &&
                   std::fabs(top.y - e.y - b.Depth[deep] * 1000 / mm) < 1e-3;
          });
          if (!deepSection) continue;
          std::vector<double> xs;
          for (const DxfDot& dot : drawn.dots) {
            const bool inside = dot.x > top.x1 && dot.x < top.x2;
            if (inside && std::fabs((top.y - dot.y) * mm - 410) < 0.05 && std::fabs(dot.diameter * mm - bar.Diameter) < 0.05) {
              xs.push_back((dot.x - top.x1) * mm);
            }
          }
          if (xs.empty()) continue;
          ++shown;
          std::sort(xs.begin(), xs.end());
          ASSERT_EQ(xs.size(), static_cast<std::size_t>(bar.Count));
          EXPECT_NEAR(xs.front(), bar.Count == 1 ? 150 : 65, 0.05);
          EXPECT_NEAR(xs.back(), bar.Count == 1 ? 150 : 235, 0.05);
        }
        EXPECT_GE(shown, 1) << "no section of span " << deep << " shows the bar run on into it";
      }
      // The callout's leader starts on the bar's line in its own span.
      bool named = false;
      for (const DxfLine& l : lines) {
        if (l.layer != "text") continue;
        for (const auto& [x, y] : {std::pair{l.x1, l.y1}, std::pair{l.x2, l.y2}}) {
          named = named || (std::fabs(y - own->y1) < 1e-3 && x > ownFrom * k && x < ownTo * k);
        }
      }
      EXPECT_TRUE(named);
    }
    if (last == 0.6) {
      EXPECT_GE(runOn, 2) << "the middle span's bars run on into both deeper spans";
    } else {
      EXPECT_GE(runOn, 1) << "the middle span's bars run on into the first span";
      int bent = 0;
      for (int n = 1; n <= b.BarCount; ++n) {
        const drawgen::BarLine& bar = b.Bars[n];
        if (!Bottom(bar)) continue;
        EXPECT_FALSE(bar.LevelSpan == 2 && bar.EndSpan == 3) << "bar " << n << " runs on beside the side bars";
        if (bar.EndSpan == 2 && std::fabs(bar.EndPos - (b.EndX[2] - b.StartX[2])) < 1e-6 && bar.EndUp > 0) {
          ++bent;
          EXPECT_LE(bar.EndUp, 0.45 - 2 * 0.04 + 1e-9) << "bar " << n;
        }
      }
      EXPECT_GT(bent, 0);
    }
  }
  ::unsetenv("QUORVAT_BATCH");
}

// The two spans 30 then 22 wide drawn by the generator and read with ezdxf as a site reads them:
// each line of corner bars cranked 40 mm in plan through the support (a lapped corner bar a line of
// one) is drawn straight in the elevation, and its callout says "uốn lệch ngang 40" after its bars
// ("1Ø18" and the like); no callout of bars that do not move across does.
TEST(SteppedBeamDrawing, ABarCrankedInPlanSaysSoInItsElevationCallout) {
  ::setenv("QUORVAT_BATCH", "1", 1);
  const Drawn drawn = DrawFrame(FrameText({6.0, 6.0}, {{0.3, 0.5}, {0.22, 0.5}}, 2.0, 1.0, false), "widthdraw", 2);
  ASSERT_EQ(drawn.data.BeamCount, 1);
  const drawgen::dam_l_t& b = drawn.data.Beams[1];
  std::vector<std::string> cranked;
  for (int n = 1; n <= b.BarCount; ++n) {
    const drawgen::BarLine& bar = b.Bars[n];
    const bool corner = std::any_of(bar.Places.begin(), bar.Places.end(), [](int p) { return p == 1 || p == -1; });
    if (bar.Kind >= 1 && bar.Kind <= 4 && bar.StartSpan == 1 && bar.EndSpan == 2 && corner) {
      cranked.push_back(std::to_string(bar.Count) + "\u00d8" + std::to_string(bar.Diameter) + " uốn lệch ngang 40");
    }
  }
  ASSERT_FALSE(cranked.empty());
  const std::filesystem::path script = std::filesystem::path(QUORVAT_TEST_DATA_DIR) / ".." / "drawgen" / "dxf_texts.py";
  const std::filesystem::path out = qvtest::TestHome() / "texts.txt";
  for (const std::string& path : ModelDrawingFiles(drawn.arranged.model.ModelBaseName)) {
    ASSERT_EQ(std::system(("/usr/bin/python3 '" + script.string() + "' '" + path + "' >'" + out.string() + "' 2>&1").c_str()), 0);
  }
  const std::string texts = qvtest::ReadBytes(out);
  for (const std::string& label : cranked) EXPECT_NE(texts.find("TEXT " + label + "\n"), std::string::npos) << label << "\n" << texts;
  std::size_t said = 0;
  for (std::size_t at = texts.find("uốn lệch ngang"); at != std::string::npos; at = texts.find("uốn lệch ngang", at + 1)) ++said;
  EXPECT_GE(said, cranked.size());
  // Bars between the corners and the middle move less; a middle bar not at all.
  std::istringstream lines(texts);
  for (std::string line; std::getline(lines, line);) {
    const std::size_t at = line.find("uốn lệch ngang ");
    if (at == std::string::npos) continue;
    const int offset = std::atoi(line.c_str() + at + std::string("uốn lệch ngang ").size());
    EXPECT_GT(offset, 0) << line;
    EXPECT_LE(offset, 40) << line;
  }
  ::unsetenv("QUORVAT_BATCH");
}

// The corridor flat beam 40 x 30 between spans 22 x 50 on 40 x 40 columns, drawn by the generator
// and read with ezdxf: every steel line at the flat span's bottom bar level (between its soffit, y
// (0.10 - 0.15) x 25 = -1.25, and 100 mm above it) lies between the far faces of its two columns,
// 5.0 - 0.2 and 7.4 + 0.2 m (x 120 to 190): none runs on into the narrower spans, where it would stand
// outside their concrete.
TEST(SteppedBeamDrawing, AFlatBeamsBottomBarsStayBetweenItsSupportsFarFaces) {
  ::setenv("QUORVAT_BATCH", "1", 1);
  for (const bool kilonewtons : {false, true}) {
    SCOPED_TRACE(kilonewtons ? "kN,m" : "T,m");
    const Drawn drawn = DrawFrame(
        FrameText({5.0, 2.4, 5.0}, {{0.22, 0.5}, {0.4, 0.3}, {0.22, 0.5}}, 2.0, 1.0, kilonewtons), "flatdraw", 3);
    ASSERT_EQ(drawn.data.BeamCount, 1);
    const drawgen::dam_l_t& b = drawn.data.Beams[1];
    const double k = 25.0;
    const double soffit = (b.LevelOffset[2] - b.Depth[2] / 2) * k;
    EXPECT_NEAR(soffit, -1.25, 1e-9);
    int atLevel = 0;
    for (const DxfLine& l : drawn.lines) {
      if (l.layer != "thep" || std::fabs(l.y1 - l.y2) > 1e-6 || l.y1 <= soffit || l.y1 >= soffit + 0.1 * k) continue;
      // The sections and the schedule stand right of the elevation.
      if (std::min(l.x1, l.x2) > (b.EndX[b.SpanCount] + 1.0) * k) continue;
      ++atLevel;
      EXPECT_GE(std::min(l.x1, l.x2), 120 - 1e-3) << l.x1 << " " << l.y1 << " " << l.x2;
      EXPECT_LE(std::max(l.x1, l.x2), 190 + 1e-3) << l.x1 << " " << l.y1 << " " << l.x2;
    }
    EXPECT_GT(atLevel, 0);
  }
  ::unsetenv("QUORVAT_BATCH");
}


// The cross-sections of a drawing `width` x `depth` mm (1:20, 20 mm a drawing unit) as ezdxf reads
// them: each web's left and right sides, top and bottom edges, and its rows of bar dots from the
// top down, each row's dots from left to right (mm from the web's left side, diameter mm).
struct DrawnDot {
  double x, diameter;
};
struct DrawnSection {
  double left, right, top, bottom;
  std::vector<std::pair<double, std::vector<DrawnDot>>> rows;  // mm under the top, the dots
};
std::vector<DrawnSection> SectionsOf(const Drawn& drawn, double width, double depth) {
  const double mm = 20.0;
  std::vector<DrawnSection> sections;
  for (const DxfEdge& top : drawn.edges) {
    if (std::fabs(top.x2 - top.x1 - width / mm) > 1e-3) continue;
    const bool web = std::any_of(drawn.edges.begin(), drawn.edges.end(), [&](const DxfEdge& e) {
      return std::fabs(e.x1 - top.x1) < 1e-3 && std::fabs(e.x2 - top.x2) < 1e-3 && std::fabs(top.y - e.y - depth / mm) < 1e-3;
    });
    if (!web) continue;
    DrawnSection section{top.x1, top.x2, top.y, top.y - depth / mm, {}};
    std::vector<DxfDot> inside;
    for (const DxfDot& dot : drawn.dots) {
      if (dot.x > section.left && dot.x < section.right && dot.y < section.top && dot.y > section.bottom) inside.push_back(dot);
    }
    std::sort(inside.begin(), inside.end(), [](const DxfDot& a, const DxfDot& b) {
      return std::fabs(a.y - b.y) > 1e-3 ? a.y > b.y : a.x < b.x;
    });
    for (const DxfDot& dot : inside) {
      const double under = (section.top - dot.y) * mm;
      if (section.rows.empty() || std::fabs(section.rows.back().first - under) > 0.05) section.rows.push_back({under, {}});
      section.rows.back().second.push_back({(dot.x - section.left) * mm, dot.diameter * mm});
    }
    sections.push_back(section);
  }
  return sections;
}

// The places of a row: its dots, a lap's two touching pieces one place.
std::vector<std::vector<DrawnDot>> PlacesOf(const std::vector<DrawnDot>& row) {
  std::vector<std::vector<DrawnDot>> places;
  for (const DrawnDot& dot : row) {
    const bool touching = !places.empty() &&
                          dot.x - places.back().back().x - (dot.diameter + places.back().back().diameter) / 2 < 0.5;
    if (!touching) places.emplace_back();
    places.back().push_back(dot);
  }
  return places;
}

// A beam of three 6 m bays, 25 x 50 cm, whose corner bars (18 m) are longer than the 11.7 m stock:
// Arrange lays each face's corner pair over the whole beam and the job writes it as lapped pieces,
// one bar a line, the laps of the two corners staggered. Every cross-section, read with ezdxf, shows
// each face's corner bars of the corner diameter Arrange chose in the two corners of its outer row
// (as far in from either side), a middle bar in the middle, a lap's two pieces touching at their
// bar's place, and every place of a row clear of the next by at least 25 mm at the bottom and 30 mm
// on top, never less than the larger bar: nothing stands on the centre line in a corner pair's place.
TEST(LappedBeamDrawing, EveryBarStandsWhereArrangeLaidItAndALapsPiecesAtItsPlace) {
  ::setenv("QUORVAT_BATCH", "1", 1);
  const Drawn drawn =
      DrawFrame(FrameText({6.0, 6.0, 6.0}, {{0.25, 0.5}, {0.25, 0.5}, {0.25, 0.5}}, 3.0, 1.5, false), "lapdraw", 3);
  ASSERT_EQ(drawn.data.BeamCount, 1);
  const TDetailingMember& member = drawn.arranged.model.DetailingMembers[1];
  double corner[2] = {};  // bottom, top (mm)
  for (int m = 0; m < member.MarkCount; ++m) {
    const TBarRun& mark = member.Marks[static_cast<std::size_t>(m)];
    if (mark.Placement == 1 && (mark.Layer == 1 || mark.Layer == 3)) corner[mark.Layer == 3 ? 1 : 0] = BarDiameter(mark.DiameterIndex) * 10;
  }
  ASSERT_GT(corner[0], 0.0);
  ASSERT_GT(corner[1], 0.0);
  const drawgen::dam_l_t& b = drawn.data.Beams[1];
  int single = 0;
  for (int n = 1; n <= b.BarCount; ++n) single += b.Bars[n].Count == 1 && b.Bars[n].Places.size() == 1 && b.Bars[n].Places[0] != 0;
  EXPECT_GE(single, 4) << "the corner pairs come as lapped one-bar lines";
  const std::vector<DrawnSection> sections = SectionsOf(drawn, 250, 500);
  ASSERT_GE(sections.size(), 2u);
  int pairs = 0;
  for (std::size_t s = 0; s < sections.size(); ++s) {
    const DrawnSection& section = sections[s];
    SCOPED_TRACE("section " + std::to_string(s + 1));
    ASSERT_GE(section.rows.size(), 2u);
    for (std::size_t r = 0; r < section.rows.size(); ++r) {
      const bool top = section.rows[r].first < 250;
      const bool outer = r == 0 || r + 1 == section.rows.size();
      const std::vector<std::vector<DrawnDot>> places = PlacesOf(section.rows[r].second);
      SCOPED_TRACE((top ? "top row " : "bottom row ") + std::to_string(r + 1));
      if (outer) {
        ASSERT_GE(places.size(), 2u);
        const DrawnDot& left = places.front().front();
        const DrawnDot& right = places.back().back();
        EXPECT_NEAR(left.diameter, corner[top ? 1 : 0], 0.05);
        EXPECT_NEAR(right.diameter, corner[top ? 1 : 0], 0.05);
        EXPECT_NEAR(left.x, 250 - right.x, 0.05) << "the corners as far in from either side";
        EXPECT_LT(left.x, 250 / 4.0);
        if (places.size() % 2 == 1 && places[places.size() / 2].size() == 1) {
          EXPECT_NEAR(places[places.size() / 2].front().x, 125, 0.05) << "the middle bar";
        }
      }
      for (std::size_t p = 0; p < places.size(); ++p) {
        pairs += places[p].size() > 1 ? 1 : 0;
        EXPECT_LE(places[p].size(), 2u);
        if (p == 0) continue;
        const DrawnDot& a = places[p - 1].back();
        const DrawnDot& c = places[p].front();
        const double least = std::max({top ? 30.0 : 25.0, a.diameter, c.diameter});
        EXPECT_GE(c.x - a.x - (a.diameter + c.diameter) / 2, least - 0.05) << "places " << p << " and " << p + 1;
      }
    }
  }
  ::unsetenv("QUORVAT_BATCH");
  RecordProperty("lap pairs drawn", pairs);
}

// ---- bars edited by hand, checked on the detailing editor's OK ----------------------------------

// The largest area (cm2) a face (1 bottom, 2 top) of span j asks over [a, b] (metres from its first
// support) in the span's design record, as the solver wrote it: at its stations there and, between
// stations, at a and b on the straight line between them.
double AskedOver(const Arranged& a, int j, int face, double from, double to) {
  const TDetailingSpan& span = a.model.DetailingMembers[1].Spans[static_cast<std::size_t>(j - 1)];
  double asked = 0.0;
  for (const TFrameDesignRecord& r : a.records) {
    if (r.MemberNumber != span.SpanMembers[0]) continue;
    const auto area = [&](int i) {
      const TDesignStation& st = r.Stations[static_cast<std::size_t>(i)];
      return face == 1 ? st.RequiredArea1 : st.RequiredArea2;
    };
    for (int i = 0; i < r.StationCount; ++i) {
      const double x = r.StationPositions[static_cast<std::size_t>(i)];
      if (x >= from - 1e-9 && x <= to + 1e-9) asked = std::max(asked, area(i));
      if (i == 0) continue;
      const double x0 = r.StationPositions[static_cast<std::size_t>(i - 1)];
      for (const double end : {from, to}) {
        if (x0 < end && end < x) asked = std::max(asked, area(i - 1) + (area(i) - area(i - 1)) * (end - x0) / (x - x0));
      }
    }
  }
  return asked;
}

// The least area (cm2) the marks of a face lay over [u0, u1] (in spans), by sampling.
double LaidOver(const TDetailingMember& m, int face, double u0, double u1) {
  double least = 1e9;
  for (int k = 1; k < 40; ++k) {
    double provided = 0.0;
    MarksCentroid(m, face, u0 + (u1 - u0) * k / 40.0, provided);
    least = std::min(least, provided);
  }
  return least;
}

// Two spans of 6 m, 25 x 50, designed and arranged (drawn). Its bottom bars made 12 mm by hand
// (the detailing editor), every bar kept in its row: on OK it is checked as Arrange checks and
// left out, and every bottom third whose bars now lay less than the design asks is named with the
// area asked (the design's largest over the third, taken at the depth of the bars laid there, by
// hand) and laid (the bars passing the third, by hand), with what to change; Export names the
// same places. Given its bars back it is drawn again, and the command says so. T,m and kN,m.
TEST(HandEdits, AShortEditIsLeftOutWithItsPlacesAndAMendedOneIsDrawnAgain) {
  const int language = CurrentLanguage();
  SetCurrentLanguage(LanguageEnglish);
  for (const bool kilonewtons : {false, true}) {
    SCOPED_TRACE(kilonewtons ? "kN,m" : "T,m");
    Arranged a = DesignAndArrange(FrameText({6.0, 6.0}, {{0.25, 0.5}, {0.25, 0.5}}, 2.0, 1.0, kilonewtons), "edited", 2);
    Model& m = a.model;
    TDetailingMember& beam = m.DetailingMembers[1];
    ASSERT_EQ(beam.Arranged, MemberArranged) << a.messages;
    const TDetailingMember arranged = beam;
    // Nothing edited: OK finds nothing to say.
    EXPECT_TRUE(RedecideEditedMembers(m).empty());

    for (int k = 0; k < beam.MarkCount; ++k) {
      TBarRun& mark = beam.Marks[static_cast<std::size_t>(k)];
      if (mark.Layer == 1 || mark.Layer == 2) mark.DiameterIndex = static_cast<std::uint8_t>(BarIndexOfMillimetres(12));
    }
    const std::vector<EditedMember> edited = RedecideEditedMembers(m);
    ASSERT_EQ(edited.size(), 1u);
    EXPECT_FALSE(edited[0].wasShort);
    EXPECT_TRUE(edited[0].nowShort);
    EXPECT_EQ(beam.Arranged, MemberSteelShort);
    EXPECT_EQ(WhyLeftOut(beam), LeftOut::SteelShort);
    int shortThirds = 0;
    for (int j = 1; j <= 2; ++j) {
      const double length = beam.Spans[static_cast<std::size_t>(j - 1)].Length;
      for (int t = 1; t <= 3; ++t) {
        const double u0 = j - 1 + (t - 1) / 3.0, u1 = j - 1 + t / 3.0;
        const double laid = LaidOver(beam, 1, u0, u1);
        double atMiddle = 0.0;
        const double centroid = MarksCentroid(beam, 1, (u0 + u1) / 2, atMiddle);
        const double designed = AskedOver(a, j, 1, length * (t - 1) / 3.0, length * t / 3.0);
        const double asked = centroid > 4.0 + 1e-9 ? HandAreaAtDepth(designed, 25, 50, centroid) : designed;
        const auto note = std::find_if(edited[0].notes.begin(), edited[0].notes.end(), [&](const ArrangementNote& n) {
          return n.Problem == ArrangementProblem::ShortThird && n.Value == j && n.Third == t && n.Face == 1;
        });
        if (laid >= asked - 1e-6) {
          EXPECT_EQ(note, edited[0].notes.end()) << "span " << j << " third " << t;
          continue;
        }
        ++shortThirds;
        ASSERT_NE(note, edited[0].notes.end()) << "span " << j << " third " << t << ": " << laid << " < " << asked;
        EXPECT_NEAR(note->Required, asked, 1e-6);
        EXPECT_NEAR(note->Provided, laid, 1e-6);
      }
    }
    EXPECT_GE(shortThirds, 2) << "the middle thirds at least: the case does not show what it is for";
    // The top bars stand as Arrange laid them: nothing of theirs is named.
    for (const ArrangementNote& note : edited[0].notes) EXPECT_EQ(note.Face, 1) << static_cast<int>(note.Problem);
    // The command's message and Export's: the member, each place with its figures and what to change.
    const std::string message = EditedMembersMessage(m, edited);
    EXPECT_EQ(message.rfind(GetText(ReinforcementText::EditedHeading), 0), 0u) << message;
    EXPECT_NE(message.find(FormatText(ReinforcementText::EditedLeftOut, {"D1"})), std::string::npos) << message;
    const std::vector<std::string> export_ = LeftOutLines(m);
    for (const ArrangementNote& note : edited[0].notes) {
      const std::string line = ArrangementNoteLine("D1", note, {}, true, {16, 25});
      EXPECT_NE(message.find(line), std::string::npos) << line;
      EXPECT_NE(std::find(export_.begin(), export_.end(), line), export_.end()) << line;
      if (note.Problem == ArrangementProblem::ShortThird) {
        EXPECT_NE(line.find("bottom: " + FixedText(note.Required, 2) + " cm2 required, " + FixedText(note.Provided, 2) +
                            " cm2 provided. Bars of 16 to 25 mm hold up to "),
                  std::string::npos)
            << line;
      }
    }

    // Given its bars back, it is drawn again.
    for (int k = 0; k < beam.MarkCount; ++k) beam.Marks[static_cast<std::size_t>(k)] = arranged.Marks[static_cast<std::size_t>(k)];
    const std::vector<EditedMember> mended = RedecideEditedMembers(m);
    ASSERT_EQ(mended.size(), 1u);
    EXPECT_TRUE(mended[0].wasShort);
    EXPECT_FALSE(mended[0].nowShort);
    EXPECT_EQ(beam.Arranged, MemberArranged);
    EXPECT_EQ(WhyLeftOut(beam), LeftOut::No);
    EXPECT_TRUE(LeftOutLines(m).empty());
    EXPECT_NE(EditedMembersMessage(m, mended).find(FormatText(ReinforcementText::EditedDrawnAgain, {"D1"})),
              std::string::npos);
    // The areas its thirds keep are those Arrange left.
    for (int j = 0; j < 2; ++j) {
      for (std::size_t t = 0; t < 3; ++t) {
        EXPECT_NEAR(beam.Spans[static_cast<std::size_t>(j)].Face1[t].RequiredArea,
                    arranged.Spans[static_cast<std::size_t>(j)].Face1[t].RequiredArea, 1e-9);
      }
    }
  }
  SetCurrentLanguage(language);
}

// The stepped beam Arrange leaves out because its bottom bars at the step cannot be anchored (22 x
// 60 then 30 x 45 on 22 x 22 columns), and names the bar that would anchor there: every bottom mark
// reaching into span 2 given that bar by hand, in at least the same area. On OK the anchorage holds,
// and the beam is checked at every place as Arrange checks it. Where span 2 asks 9 cm2 at its start,
// support 2 asks it too: Arrange lays the two spans one set of bottom bars through the step for it
// (16 mm corners, a 12 mm bar and a second layer of two 16), and the edit leaves that second layer
// out: by hand, the bars at the support's left are then the corner marks, now 6 of 10 mm (4.71
// cm2), and the 12 mm bar, now 2 of 10 (1.57): 6.28 cm2, and the beam stays out, named with those
// figures. Where span 2 asks 5 cm2 at its start, the edit mends the anchorage and the areas, but
// its many 10 mm bars stand closer than the code allows (bottom rows 25 mm clear at least): it
// stays out, each place named, never said to be drawn again; given Arrange's bars back, it is left
// out again for its anchorage.
TEST(HandEdits, ABeamEditedByHandAtItsStepIsCheckedAtEveryPlace) {
  const int language = CurrentLanguage();
  SetCurrentLanguage(LanguageEnglish);
  for (const double start : {9.0, 5.0}) {
    SCOPED_TRACE(start);
    qvtest::ArrangementModel f;
    Model& m = f.model;
    m.ConcreteDesigns[1].Cover1 = m.ConcreteDesigns[1].Cover2 = 0.04;
    qvtest::ModelBuilder build(m);
    const double span = 5.0;
    for (int k = 0; k < 3; ++k) {
      build.Joint(2 * k + 1, k * span, 0, 0);
      build.Joint(2 * k + 2, k * span, 0, 3.6);
    }
    for (int k = 0; k < 3; ++k) build.Member(k + 1, 2 * k + 1, 2 * k + 2);
    build.Member(4, 2, 4);
    build.Member(5, 4, 6);
    for (auto& member : m.Members) member.DesignName = "BT1";
    for (int k = 1; k <= 3; ++k) f.Record(k, 1, qvtest::EvenStations(3.6, 5, 8.0, 8.0), DesignKindColumn);
    f.Record(4, 1, qvtest::EvenStations(span, 5, 5.0, 7.0));
    std::vector<qvtest::StationSpec> second = qvtest::EvenStations(span, 5, 9.0, 5.0);
    second[0].area1 = start;
    f.Record(5, 1, second);
    f.WriteResults();
    TDetailingMember& beam = f.Detailing("B1", 1, {2, 4, 6}, {{4}, {5}}, 0.22, 0.6);
    beam.Spans[1].SectionB = 0.3;
    beam.Spans[1].SectionH = 0.45;
    for (int k = 0; k < 3; ++k) beam.Supports[static_cast<std::size_t>(k)].Position = k * span;
    for (int j = 0; j < 2; ++j) beam.Spans[static_cast<std::size_t>(j)].Length = span;
    for (const auto& [n, b, h] : {std::tuple{"C22X22", 0.22, 0.22}, std::tuple{"D22X60", 0.22, 0.6},
                                  std::tuple{"D30X45", 0.3, 0.45}}) {
      TTDThanh section;
      section.Name = n;
      section.Values[0] = b;
      section.Values[1] = h;
      m.Sections.Add(section);
    }
    for (int k = 0; k < 3; ++k) m.Members[static_cast<std::size_t>(k)].SectionName = "C22X22";
    m.Members[3].SectionName = "D22X60";
    m.Members[4].SectionName = "D30X45";
    qvtest::RecordingReporter reporter;
    ArrangeReinforcement(m, reporter);
    TDetailingMember& b1 = m.DetailingMembers[1];
    ASSERT_EQ(b1.Arranged, MemberSteelShort) << (reporter.messages.empty() ? "" : reporter.messages[0]);
    ASSERT_TRUE(b1.Decisions.has_value());
    ASSERT_FALSE(b1.Decisions->ShortAnchorages.empty());
    const int would = static_cast<int>(b1.Decisions->ShortAnchorages.front().WouldAnchor);
    ASSERT_EQ(would, 10);
    const TDetailingMember arranged = b1;
    for (int k = 0; k < b1.MarkCount; ++k) {
      TBarRun& r = b1.Marks[static_cast<std::size_t>(k)];
      if ((r.Layer != 1 && r.Layer != 2) || (r.StartSpan != 2 && r.EndSpan != 2)) continue;
      const double before = BarDiameter(r.DiameterIndex), after = would / 10.0;
      r.BarCount = static_cast<std::uint8_t>(std::ceil(MarkBars(r) * before * before / (after * after) - 1e-9));
      r.DiameterIndex = static_cast<std::uint8_t>(BarIndexOfMillimetres(would));
    }
    if (start == 9.0) {
      int kept = 0;
      for (int k = 0; k < b1.MarkCount; ++k) {
        if (b1.Marks[static_cast<std::size_t>(k)].Layer != 2) b1.Marks[static_cast<std::size_t>(kept++)] = b1.Marks[static_cast<std::size_t>(k)];
      }
      ASSERT_LT(kept, static_cast<int>(b1.MarkCount));
      b1.MarkCount = static_cast<std::uint8_t>(kept);
    }
    const std::vector<EditedMember> edited = RedecideEditedMembers(m);
    ASSERT_EQ(edited.size(), 1u);
    EXPECT_TRUE(edited[0].wasShort);
    EXPECT_TRUE(b1.Decisions->ShortAnchorages.empty());
    const std::string message = EditedMembersMessage(m, edited);
    if (start == 9.0) {
      EXPECT_TRUE(edited[0].nowShort);
      EXPECT_EQ(b1.Arranged, MemberSteelShort);
      EXPECT_NE(message.find("B1, support 2, bottom: 9.00 cm2 required, 6.28 cm2 provided. Bars of 12 to 25 mm hold up to"),
                std::string::npos)
          << message;
      continue;
    }
    EXPECT_TRUE(edited[0].tighter) << message;
    EXPECT_TRUE(edited[0].nowShort) << message;
    EXPECT_EQ(b1.Arranged, MemberSteelShort);
    EXPECT_FALSE(NotesLeaveSteelShort(edited[0].notes)) << message;  // the areas and anchorage hold
    EXPECT_EQ(message.find(FormatText(ReinforcementText::EditedDrawnAgain, {"B1"})), std::string::npos) << message;
    EXPECT_NE(message.find(FormatText(ReinforcementText::EditedLeftOutTight, {"B1"})), std::string::npos) << message;
    EXPECT_NE(message.find("B1, span 2, third 1, bottom: the bars stand "), std::string::npos) << message;
    // Arrange's bars given back: left out again, the anchorage named with what to change.
    for (int k = 0; k < b1.MarkCount; ++k) b1.Marks[static_cast<std::size_t>(k)] = arranged.Marks[static_cast<std::size_t>(k)];
    const std::vector<EditedMember> undone = RedecideEditedMembers(m);
    ASSERT_EQ(undone.size(), 1u);
    EXPECT_TRUE(undone[0].nowShort);
    EXPECT_EQ(b1.Arranged, MemberSteelShort);
    const std::string again = EditedMembersMessage(m, undone);
    EXPECT_NE(again.find(FormatText(ReinforcementText::EditedLeftOut, {"B1"})), std::string::npos) << again;
    EXPECT_NE(again.find("where the soffit steps"), std::string::npos) << again;
  }
  SetCurrentLanguage(language);
}

}  // namespace

// TRE (frames/TRE.QVM, T,m, a space frame): D1, three spans 6 / 6 / 6.5 m of 30 x 60 (cover 25 mm,
// bars 16-25, Ø8 stirrups), ends on columns turned to it: a 40 x 40 column turned +30 degrees
// (BETA=30; bars up to 25 mm at 35 mm cover, Ø8 ties) and a 30 x 50 one (0.50 along its axis 2)
// turned -25 degrees (bars up to 28 mm at 30 mm cover, Ø10 ties). By hand: the columns' bars' inner
// faces max(35, 25 + 12.5, 23 + 12.5) + 12.5 = 50 mm and max(30, 28 + 14, 25 + 14) + 14 = 56 mm in;
// Arrange lays Ø25 corners, their centres 37.5 mm in from the top and the sides, 112.5 mm off the
// beam's line, each corner its own line. A Ø25 corner's centre keeps 62.5 mm (68.5 mm at the end)
// from every face of its column: at the start (|0.866 x + 0.5 y| <= 0.1375, |-0.5 x + 0.866 y| <=
// 0.1375) the left corner (y = +0.1125) turns down 0.0801 m past the column's centre (the side face
// decides), the right one 0.0938 m; at the end (|0.906 x + 0.423 y| <= 0.1815, |0.423 x + 0.906 y|
// <= 0.0815) the left one 0.0484 m short of the centre, the right one 0.1478 m past it. The bottom
// Ø25 corners end inside the furthest in of those legs by 25 mm: 0.0801 - 0.05 = 0.0301 m past the
// start's centre, 0.0484 + 0.05 = 0.0984 m short of the end's. Read back with ezdxf from the
// elevation at 1:40 (25 units a metre), the beam's middle line at y 0.
TEST(TurnedColumnsDrawing, TheBarsOfAFrameOnTurnedColumnsEndByTheColumnsOwnFaces) {
  ::setenv("QUORVAT_BATCH", "1", 1);
  const Drawn drawn = DrawFrame(qvtest::ReadBytes(std::string(QUORVAT_TEST_DATA_DIR) + "/frames/TRE.QVM"), "tre", 3, 17);
  const TDetailingMember& member = drawn.arranged.model.DetailingMembers[1];
  ASSERT_TRUE(member.Decisions.has_value());
  const std::vector<TurnedColumn> turns{{0.4, 0.4, 30.0}, {}, {}, {0.5, 0.3, -25.0}};
  ASSERT_EQ(member.Decisions->SupportTurns.size(), turns.size());
  for (std::size_t k = 0; k < turns.size(); ++k) {
    EXPECT_NEAR(member.Decisions->SupportTurns[k].along, turns[k].along, 1e-9) << k;
    EXPECT_NEAR(member.Decisions->SupportTurns[k].across, turns[k].across, 1e-9) << k;
    EXPECT_NEAR(member.Decisions->SupportTurns[k].angle, turns[k].angle, 1e-9) << k;
  }
  const std::vector<double> cages{0.05, 0.05, 0.05, 0.056};
  ASSERT_EQ(member.Decisions->SupportCages.size(), cages.size());
  for (std::size_t k = 0; k < cages.size(); ++k) EXPECT_NEAR(member.Decisions->SupportCages[k], cages[k], 1e-9) << k;
  const double k = 25.0;
  // The top row 37.5 mm under the top, the bottom row 37.5 mm over the soffit: legs 13.125 units.
  const double topRow = 7.5 - 0.0375 * k, bottomRow = -topRow;
  const auto leg = [&](double x) {
    return std::count_if(drawn.lines.begin(), drawn.lines.end(), [&](const DxfLine& l) {
      return l.layer == "thep" && std::fabs(l.x1 - x) < 2e-3 && std::fabs(l.x2 - x) < 2e-3 &&
             std::fabs(std::max(l.y1, l.y2) - topRow) < 2e-3 && std::fabs(std::min(l.y1, l.y2) - bottomRow) < 2e-3;
    });
  };
  for (const double x : {-0.080144, -0.093819, 18.5 - 0.048412, 18.5 + 0.147803}) EXPECT_EQ(leg(x * k), 1) << x;
  // The bottom corners' ends, each where its level line stops.
  const auto ends = [&](double x) {
    return std::count_if(drawn.lines.begin(), drawn.lines.end(), [&](const DxfLine& l) {
      return l.layer == "thep" && std::fabs(l.y1 - bottomRow) < 2e-3 && std::fabs(l.y2 - bottomRow) < 2e-3 &&
             (std::fabs(l.x1 - x) < 2e-3 || std::fabs(l.x2 - x) < 2e-3);
    });
  };
  EXPECT_EQ(ends(-0.030144 * k), 2);
  EXPECT_EQ(ends((18.5 - 0.098412) * k), 2);
}

// TRE with the columns at the beam's start (members 1, 5, 9, 13) square ones of side c turned 45
// degrees. By hand: D1's Ø25 top corners stand 112.5 mm off its line and keep 50 + 12.5 = 62.5 mm
// from the faces by their rule, 25 + 12.5 = 37.5 by the code's least; a square of side c at 45
// degrees leaves a line y off its centre at most c / 2 - y / sqrt 2 of concrete, over c sqrt 2 - 2 y
// of it. A 25 x 25 column: the Ø25 45.45 mm over 128.6 and the Ø22 bottom corners Arrange lays
// there (114 mm off: the side inset 25 + 11) 44.39 over 125.6 of the 50 + 11 = 61 they need: named,
// the member drawn, the top corners' legs at the support's centre (the deepest point of their
// lines, x 0) down to the bottom row (34 mm up: 23 mm to the stirrup's inside + 11), the bottom
// corners inside them by 12.5 + 25 + 11 = 48.5 mm. A 22 x 22 one: the Ø25 30.45 mm over 86.1, under
// the least; the Ø20 bottom corners (115 mm off) 28.68 over 81.1, under their 20 + 10 = 30: not
// anchored, the beam named and left out.
TEST(TurnedColumnsDrawing, AColumnTooNarrowForTheBarsAtTheirPlaceAcrossIsNamedWithItsFigures) {
  ::setenv("QUORVAT_BATCH", "1", 1);
  const std::string tre = qvtest::ReadBytes(std::string(QUORVAT_TEST_DATA_DIR) + "/frames/TRE.QVM");
  const auto narrowed = [&tre](const std::string& side) {
    std::string text = tre;
    const auto replace = [&text](const std::string& from, const std::string& to) {
      const std::size_t at = text.find(from);
      ASSERT_NE(at, std::string::npos) << from;
      text.replace(at, from.size(), to);
    };
    replace("  C40X40 CN,0.4,0.4", "  C40X40 CN,0.4,0.4\r\n  CNARROW CN," + side + "," + side);
    replace("  1,2,3,5,6,7,9,10,11,13,14,15 TD=C40X40", "  2,3,6,7,10,11,14,15 TD=C40X40\r\n  1,5,9,13 TD=CNARROW");
    replace("  1,5,9,13 BETA=30", "  1,5,9,13 BETA=45");
    return text;
  };
  const std::string top = GetText(ReinforcementText::FaceTop), bottom = GetText(ReinforcementText::FaceBottom);
  {
    const Drawn drawn = DrawFrame(narrowed("0.25"), "trenarrow", 3, 17);
    for (const std::string& told :
         {FormatText(ReinforcementText::TurnedEndNarrow, {"D1", top, "25", "1", "112.5", "128.6", "45.5", "62.5"}),
          FormatText(ReinforcementText::TurnedEndNarrow, {"D1", bottom, "22", "1", "114", "125.6", "44.4", "61"})}) {
      EXPECT_NE(drawn.arranged.messages.find(told), std::string::npos) << told << "\n" << drawn.arranged.messages;
    }
    EXPECT_NE(drawn.arranged.messages.find(FormatText(ReinforcementText::CountTurnedNarrow, {"1"})), std::string::npos)
        << drawn.arranged.messages;
    const double k = 25.0, topRow = 7.5 - 0.0375 * k, bottomRow = -7.5 + 0.034 * k;
    const auto leg = [&](double x) {
      return std::count_if(drawn.lines.begin(), drawn.lines.end(), [&](const DxfLine& l) {
        return l.layer == "thep" && std::fabs(l.x1 - x) < 2e-3 && std::fabs(l.x2 - x) < 2e-3 &&
               std::fabs(std::max(l.y1, l.y2) - topRow) < 2e-3 && std::fabs(std::min(l.y1, l.y2) - bottomRow) < 2e-3;
      });
    };
    EXPECT_GE(leg(0.0), 1);
    const auto ends = [&](double x) {
      return std::count_if(drawn.lines.begin(), drawn.lines.end(), [&](const DxfLine& l) {
        return l.layer == "thep" && std::fabs(l.y1 - bottomRow) < 2e-3 && std::fabs(l.y2 - bottomRow) < 2e-3 &&
               (std::fabs(l.x1 - x) < 2e-3 || std::fabs(l.x2 - x) < 2e-3);
      });
    };
    EXPECT_GE(ends(0.0485 * k), 2);  // the corners, and a middle bar that ends inside the legs too
  }
  const Arranged a = DesignAndArrange(narrowed("0.22"), "trenarrower", 3, 17);
  EXPECT_EQ(a.model.DetailingMembers[1].Arranged, MemberSteelShort) << a.messages;
  for (const std::string& named :
       {FormatText(ReinforcementText::TurnedEndNotHeld, {"D1", top, "25", "1", "112.5", "86.1", "30.5", "37.5", "62.5"}),
        FormatText(ReinforcementText::TurnedEndNotHeld, {"D1", bottom, "20", "1", "115", "81.1", "28.7", "30", "60"})}) {
    EXPECT_NE(a.messages.find(named), std::string::npos) << named << "\n" << a.messages;
  }
  EXPECT_NE(a.messages.find(FormatText(ReinforcementText::CountTurnedNotHeld, {"1"})), std::string::npos) << a.messages;
}

// RVA D1 (frames/RVA.QVM, T,m): six spans of 40 x 90 (B20, AII, bars 18 to 32, Ø10 stirrups, cover
// 30 mm) on 45 x 45 columns of bars up to Ø28 at 30 mm, axes at 0, 5.5, 11.5, 18, 23, 29 and 34.8 m.
// Arrange laps one Ø32 top corner; the other finds no lap within the stock's reach and stops at the
// inner supports. Stopped there, each piece would end 56 + 16 = 72 mm from the far face, 378 mm
// inside the column, its leg stopped on the upper Ø10 side bar that runs through (247 mm; support 3:
// none, over a second top row's Ø28 corner that runs on): 625 (378) mm held of the (0.7 x 2800 / 115
// + 11) x 32 = 897.3, up to 900 mm a Ø32 needs. By hand, each of the two pieces at an inner support
// runs on past it instead, straight, 900 mm past its own near face: 900 - 225 = 675 mm past the
// support's centre, the two overlapping 1,350 mm across it; the longest piece, span 3's, from 10.825
// to 18.675 m, 7.85 m within the 11.7 m stock; the end pieces keep their legs at supports 1 and 7.
// Nothing is named; the sheet's bars at the supports stand clear of each other and the schedule cuts
// what the elevation draws (dxf_support_bars.py), nothing written over anything (dxf_overlaps.py).
TEST(HeavyFrameBeam, TopBarsHeldShortAtASupportRunOnPastItToTheirAnchorage) {
  ::setenv("QUORVAT_BATCH", "1", 1);
  ASSERT_TRUE(SaveStockLength(qvtest::TestHome().string(), DefaultStockLength));
  const Drawn drawn =
      DrawFrame(qvtest::ReadBytes(std::string(QUORVAT_TEST_DATA_DIR) + "/frames/RVA.QVM"), "rva", 6, 15);
  const Arranged& a = drawn.arranged;
  ASSERT_EQ(a.model.DetailingMembers[1].Arranged, MemberArranged) << a.messages;
  for (const int text : {ReinforcementText::TopLegAnchorageShort, ReinforcementText::TopStraightAnchorageShort}) {
    const std::string named = FormatText(text, {"D1", "\x01"});
    EXPECT_EQ(a.messages.find(named.substr(0, named.find('\x01'))), std::string::npos) << a.messages;
  }
  // The corner's pieces (span, metres into it), from support 1 to support 7.
  const TDetailingMember& d1 = a.model.DetailingMembers[1];
  ASSERT_TRUE(d1.Decisions);
  std::vector<std::array<double, 4>> pieces;
  for (const TDecidedBeamLine& line : d1.Decisions->BeamLines) {
    const TBarRun& mark = d1.Marks[static_cast<std::size_t>(line.Mark - 1)];
    if (mark.Layer != 3 || BarDiameter(mark.DiameterIndex) != 3.2 || line.Places != std::vector<int>{-1}) continue;
    const TDecidedBeamBar& p = line.Piece;
    pieces.push_back({static_cast<double>(p.StartSpan), p.StartPos, static_cast<double>(p.EndSpan), p.EndPos});
  }
  const std::vector<std::array<double, 4>> byHand{{1, 0.0, 2, 0.675},   {1, 4.825, 3, 0.675}, {2, 5.325, 4, 0.675},
                                                  {3, 5.825, 5, 0.675}, {4, 4.325, 6, 0.675}, {5, 5.325, 6, 5.8}};
  ASSERT_EQ(pieces.size(), byHand.size());
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    for (std::size_t k = 0; k < 4; ++k) EXPECT_NEAR(pieces[i][k], byHand[i][k], 1e-9) << "piece " << i + 1;
  }
  const std::filesystem::path drawing = qvtest::TestHome() / "rva.dxf";
  const std::filesystem::path job = qvtest::TestHome() / "rva.dlt";
  const std::filesystem::path scripts = std::filesystem::path(QUORVAT_TEST_DATA_DIR) / ".." / "drawgen";
  const std::filesystem::path out = qvtest::TestHome() / "check.txt";
  const std::string dxf = "'" + drawing.string() + "'";
  const std::pair<std::string, std::string> checks[] = {{"dxf_support_bars.py", dxf + " '" + job.string() + "'"},
                                                        {"dxf_overlaps.py", dxf}};
  for (const auto& [script, files] : checks) {
    const std::string command =
        "/usr/bin/python3 '" + (scripts / script).string() + "' " + files + " >'" + out.string() + "' 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0) << script << "\n" << qvtest::ReadBytes(out);
  }
}
