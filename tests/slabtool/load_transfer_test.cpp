// Slab loads on the beams of the panels, as the main program reads them back.
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "core/TextFile.h"
#include "ExchangeFixture.h"
#include "slabtool/ExchangeFileReader.h"
#include "slabtool/LoadTransfer.h"
#include "slabtool/OutputTexts.h"
#include "slabtool/PanelFinder.h"
#include "TransferResultReader.h"

namespace quorvat {
namespace {

using slabtest::ExchangeFile;
using slabtest::ReadLoad;

struct Outcome {
  std::map<int, std::vector<ReadLoad>> loads;  // per case, as the main program reads them
  std::string panelText;
  SlabNotes notes;
  SlabNotes totals;  // per case, the load placed beside q x the regions' area
};

// The tool's stages on an exchange file held in memory.
Outcome Transfer(const ExchangeFile& file, int caseCount) {
  const std::vector<std::string> lines = SplitLines(file.Text());
  std::vector<SlabCase> cases;
  std::vector<LevelMembers> levels;
  std::vector<SlabMember> all;
  Outcome outcome;
  SlabReadError error;
  NullSlabProgress progress;
  EXPECT_TRUE(ReadLoadCases(lines, cases, error));
  EXPECT_TRUE(ReadBeamsByLevel(lines, levels, all, outcome.notes, progress, error));
  const auto panels = DividePanels(levels, outcome.notes, progress);
  const auto loads = TransferSlabLoads(cases, panels, outcome.notes, progress);
  outcome.totals = CaseLoadTotals(cases, panels, loads);
  outcome.loads = slabtest::ReadTransferResult(LoadsToText(loads, cases, progress) + "\r\n", caseCount);
  outcome.panelText = PanelsToText(panels, outcome.notes, progress);
  return outcome;
}

double Length(const ExchangeFile& file, int member) {
  const auto a = file.EndI(member), b = file.EndJ(member);
  return std::hypot(a.x - b.x, a.y - b.y);
}

double Total(const ExchangeFile& file, const std::vector<ReadLoad>& loads) {
  double total = 0;
  for (const ReadLoad& load : loads) total += slabtest::LoadTotal(load, Length(file, load.member));
  return total;
}

std::map<int, std::vector<ReadLoad>> ByMember(const std::vector<ReadLoad>& loads) {
  std::map<int, std::vector<ReadLoad>> byMember;
  for (const ReadLoad& load : loads) byMember[load.member].push_back(load);
  return byMember;
}

TEST(SlabLoadTransfer, SquarePanelGivesFourTriangles) {
  ExchangeFile file;
  slabtest::AddFloorGrid(file, 1, 1, 4, 4, 3.5);
  file.AddCase({"TINH TAI", {{3.5, 3.5, 0, 0, 4, 4, 5}}});
  const Outcome out = Transfer(file, 1);
  ASSERT_EQ(out.loads.at(1).size(), 4u);
  for (const ReadLoad& load : out.loads.at(1)) {
    EXPECT_EQ(load.key, "QZ");
    const std::array<double, 8> triangle{0, 0, .5, 10, 1, 0, 1, 0};  // peak q*a/2 at mid-span
    EXPECT_EQ(load.values, triangle) << load.member;
  }
  EXPECT_NEAR(Total(file, out.loads.at(1)), 5 * 16, 1e-9);
}

TEST(SlabLoadTransfer, RectangleGivesTrapezoidsOnTheLongSides) {
  ExchangeFile file;
  const int bottom = file.Beam(0, 0, 6, 0, 3.5);
  const int right = file.Beam(6, 0, 6, 4, 3.5);
  const int top = file.Beam(6, 4, 0, 4, 3.5);
  const int left = file.Beam(0, 4, 0, 0, 3.5);
  file.AddCase({"A", {{3.5, 3.5, 0, 0, 6, 4, 5}}});
  const Outcome out = Transfer(file, 1);
  const auto byMember = ByMember(out.loads.at(1));
  ASSERT_EQ(byMember.size(), 4u);
  for (int member : {right, left}) {
    ASSERT_EQ(byMember.at(member).size(), 1u);
    EXPECT_EQ(byMember.at(member)[0].values, (std::array<double, 8>{0, 0, .5, 10, 1, 0, 1, 0}));
  }
  for (int member : {bottom, top}) {
    ASSERT_EQ(byMember.at(member).size(), 1u);
    EXPECT_EQ(byMember.at(member)[0].values, (std::array<double, 8>{0, 0, .3333333, 10, .6666667, 10, 1, 0}));
  }
  EXPECT_NEAR(Total(file, out.loads.at(1)), 5 * 24, 1e-4);
  // Side 1 is the right beam.
  EXPECT_NE(out.panelText.find("          CANH1    " + std::to_string(right) + "\r\n"), std::string::npos);
}

TEST(SlabLoadTransfer, FloorOfTwoByThreePanelsCarriesTheWholeLoad) {
  ExchangeFile file;
  slabtest::AddFloorGrid(file, 2, 3, 6, 4, 3.5);
  file.AddCase({"A", {{3.5, 3.5, 0, 0, 12, 12, -0.45}}});
  const Outcome out = Transfer(file, 1);
  EXPECT_NEAR(Total(file, out.loads.at(1)), -0.45 * 12 * 12, 1e-4);
  // A beam between two panels gets their two equal pieces merged into one load.
  const auto byMember = ByMember(out.loads.at(1));
  int doubled = 0;
  for (const auto& [member, loads] : byMember) {
    EXPECT_EQ(loads.size(), 1u) << member;
    const auto a = file.EndI(member), b = file.EndJ(member);
    const bool interior = (a.x == b.x && a.x == 6) || (a.y == b.y && (a.y == 4 || a.y == 8));
    const double peak = std::fabs(loads[0].values[3]);
    EXPECT_NEAR(peak, interior ? 2 * 0.45 * 2 : 0.45 * 2, 1e-9) << member;
    doubled += interior ? 1 : 0;
  }
  EXPECT_EQ(doubled, 3 + 2 * 2);
  EXPECT_EQ(byMember.size(), 17u);
}

// A rectangle 6 long in x and 4 in y whose sides are cut into beams so that every kind of piece
// occurs; whichever way each beam was drawn, and in whatever order, every point of every beam
// carries the load of the 45-degree rule.
TEST(SlabLoadTransfer, BeamsDrawnInEveryDirectionGiveTheSameLoads) {
  struct Segment {
    double x1, y1, x2, y2;
  };
  const std::vector<Segment> segments{
      {0, 0, 1, 0}, {1, 0, 2.5, 0}, {2.5, 0, 3.5, 0}, {3.5, 0, 6, 0},  // bottom: every trapezoid piece
      {0, 4, 4.5, 4}, {4.5, 4, 6, 4},                                  // top: across, falling
      {0, 0, 0, 1}, {0, 1, 0, 3}, {0, 3, 0, 4},                        // left: rising, peak, falling
      {6, 0, 6, 2}, {6, 2, 6, 4},                                      // right: rising, falling
  };
  const double q = 5;
  auto expected = [&](double x, double y) {
    if (y == 0 || y == 4) return q * std::min({x, 6 - x, 2.0});
    return q * std::min(y, 4 - y);
  };
  const size_t n = segments.size();
  for (unsigned mask = 0; mask < (1u << n); ++mask) {
    ExchangeFile file;
    std::map<int, std::pair<size_t, bool>> drawn;  // member -> segment, reversed
    for (size_t k = 0; k < n; ++k) {
      const size_t index = (k + mask) % n;  // vary the order of the members too
      const Segment& s = segments[index];
      const bool reversed = (mask >> index) & 1u;
      const int member = reversed ? file.Beam(s.x2, s.y2, s.x1, s.y1, 3.5) : file.Beam(s.x1, s.y1, s.x2, s.y2, 3.5);
      drawn[member] = {index, reversed};
    }
    file.AddCase({"A", {{3.5, 3.5, 0, 0, 6, 4, q}}});
    const Outcome out = Transfer(file, 1);
    ASSERT_TRUE(out.loads.count(1)) << mask;
    const auto byMember = ByMember(out.loads.at(1));
    ASSERT_EQ(byMember.size(), n) << "mask " << mask;
    for (const auto& [member, loads] : byMember) {
      const auto [index, reversed] = drawn.at(member);
      const Segment& s = segments[index];
      for (double t : {0.05, 0.3, 0.5, 0.7, 0.95}) {
        double value = 0;
        for (const ReadLoad& load : loads) value += slabtest::LoadAt(load, reversed ? 1 - t : t);
        EXPECT_NEAR(value, expected(s.x1 + t * (s.x2 - s.x1), s.y1 + t * (s.y2 - s.y1)), 1e-4)
            << "mask " << mask << " segment " << index << " t " << t;
      }
    }
    if (HasFailure()) break;
  }
}

TEST(SlabLoadTransfer, TwoLoadCasesWithTheirOwnRegions) {
  ExchangeFile file;
  slabtest::AddFloorGrid(file, 2, 1, 6, 4, 3.5);
  file.AddCase({"TINH TAI", {{3.5, 3.5, 0, 0, 6, 4, 2}}});                          // the left panel
  file.AddCase({"HOAT TAI", {{3.5, 3.5, 6, 0, 12, 4, 3}, {3.5, 3.5, 0, 0, 6, 4, 1}}});  // both panels
  const Outcome out = Transfer(file, 2);
  ASSERT_TRUE(out.loads.count(1) && out.loads.count(2));
  EXPECT_NEAR(Total(file, out.loads.at(1)), 2 * 24, 1e-4);
  EXPECT_NEAR(Total(file, out.loads.at(2)), 3 * 24 + 1 * 24, 1e-4);
  for (const ReadLoad& load : out.loads.at(1)) {
    EXPECT_LE(std::max(file.EndI(load.member).x, file.EndJ(load.member).x), 6) << load.member;
  }
}

TEST(SlabLoadTransfer, RegionOverHalfAFloor) {
  ExchangeFile file;
  slabtest::AddFloorGrid(file, 2, 1, 6, 4, 3.5);
  file.AddCase({"A", {{3.5, 3.5, 0, 0, 6, 4, 1}}});  // exactly the left panel
  file.AddCase({"B", {{3.5, 3.5, 0, 0, 9, 4, 1}}});  // the left panel and half of the right one
  const Outcome out = Transfer(file, 2);
  EXPECT_NEAR(Total(file, out.loads.at(1)), 24, 1e-4);
  EXPECT_NEAR(Total(file, out.loads.at(2)), 24, 1e-4);
  // The right panel is found and said to get nothing in case B only, with its beams and the load of
  // its 3 x 4 m within the region; the totals set the 24 placed beside the 36 written.
  EXPECT_EQ(out.notes,
            (SlabNotes{"   THTAI 2 VUNG 1 CAO DO 3.5 OS 2: DAM 7 4 6 2: NAM MOT PHAN NGOAI VUNG, KHONG DON TAI 12"}));
  EXPECT_EQ(out.totals, (SlabNotes{"   THTAI 1: TAI DA DON 24, Q x DIEN TICH VUNG 24, CHENH LECH 0",
                                   "   THTAI 2: TAI DA DON 24, Q x DIEN TICH VUNG 36, CHENH LECH -12"}));
  EXPECT_NE(out.panelText.find("GHICHU\r\n" + out.notes[0] + "\r\n"), std::string::npos);
}

TEST(SlabLoadTransfer, OnlyRectanglesGetLoads) {
  ExchangeFile file;
  // A parallelogram with equal opposite sides.
  file.Beam(0, 0, 6, 0, 3.5);
  file.Beam(6, 0, 7, 4, 3.5);
  file.Beam(7, 4, 1, 4, 3.5);
  file.Beam(1, 4, 0, 0, 3.5);
  // An L-shaped panel of six sides at the next level.
  file.Beam(0, 0, 6, 0, 7);
  file.Beam(6, 0, 6, 2, 7);
  file.Beam(6, 2, 3, 2, 7);
  file.Beam(3, 2, 3, 4, 7);
  file.Beam(3, 4, 0, 4, 7);
  file.Beam(0, 4, 0, 0, 7);
  file.AddCase({"A", {{0, 10, 0, 0, 10, 10, 1}}});
  const Outcome out = Transfer(file, 1);
  EXPECT_FALSE(out.loads.count(1));
  // The parallelogram's 6 x 4 m and the L's 6 x 2 + 3 x 2 m are named as the load not placed.
  EXPECT_EQ(out.notes,
            (SlabNotes{"   THTAI 1 VUNG 1 CAO DO 3.5 OS 1: DAM 2 3 4 1: KHONG PHAI HINH CHU NHAT, KHONG DON TAI 24",
                       "   THTAI 1 VUNG 1 CAO DO 7 OS 1: DAM 6 7 8 9 10 5: 6 CANH, KHONG DON TAI 18"}));
  // The 10 x 10 m region at both levels it spans.
  EXPECT_EQ(out.totals, (SlabNotes{"   THTAI 1: TAI DA DON 0, Q x DIEN TICH VUNG 200, CHENH LECH -200"}));
}

// A closed triangle beside a rectangle, and three beams of a panel open on its fourth side: no load
// is placed on either, and each is named with the load of its area within the region that it
// leaves out (a triangle of 6 x 4 / 2 m at 0.5, an area of 5 x 4 m at 0.4).
TEST(SlabLoadTransfer, ATriangleAndAPanelOpenOnOneSideAreNamedWithTheLoadTheyLeave) {
  ExchangeFile triangle;
  triangle.Beam(0, 0, 6, 0, 3.6);
  triangle.Beam(6, 0, 6, 4, 3.6);
  triangle.Beam(6, 4, 0, 0, 3.6);
  triangle.Beam(6, 0, 10, 0, 3.6);
  triangle.Beam(10, 0, 10, 4, 3.6);
  triangle.Beam(10, 4, 6, 4, 3.6);
  triangle.AddCase({"A", {{3.6, 3.6, 0, 0, 10, 4, 0.5}}});
  const Outcome closed = Transfer(triangle, 1);
  EXPECT_NEAR(Total(triangle, closed.loads.at(1)), 8, 1e-4);  // the rectangle alone
  EXPECT_EQ(closed.notes, (SlabNotes{"   THTAI 1 VUNG 1 CAO DO 3.6 OS 1: DAM 2 3 1: 3 CANH, KHONG DON TAI 6"}));

  ExchangeFile open;
  open.Beam(0, 4, 0, 0, 3.6);
  open.Beam(0, 0, 5, 0, 3.6);
  open.Beam(5, 0, 5, 4, 3.6);
  open.AddCase({"A", {{3.6, 3.6, 0, 0, 5, 4, 0.4}}});
  const Outcome opened = Transfer(open, 1);
  EXPECT_FALSE(opened.loads.count(1));
  EXPECT_EQ(opened.notes, (SlabNotes{"   THTAI 1 VUNG 1 CAO DO 3.6: DAM 1 2 3: HO MOT CANH, KHONG DON TAI 8"}));
  // A region that does not reach the open area names nothing.
  open.AddCase({"B", {{3.6, 3.6, 6, 0, 9, 4, 0.4}}});
  EXPECT_EQ(Transfer(open, 2).notes, opened.notes);
}

TEST(SlabLoadTransfer, RegionSpanningTwoLevelsLoadsBoth) {
  ExchangeFile file;
  slabtest::AddFloorGrid(file, 1, 1, 6, 4, 3.5);
  slabtest::AddFloorGrid(file, 1, 1, 6, 4, 7);
  slabtest::AddFloorGrid(file, 1, 1, 6, 4, 10.5);
  file.AddCase({"A", {{3, 7, 0, 0, 6, 4, 1}}});
  const Outcome out = Transfer(file, 1);
  EXPECT_EQ(out.loads.at(1).size(), 8u);
  EXPECT_NEAR(Total(file, out.loads.at(1)), 48, 1e-4);
}

TEST(SlabLoadTransfer, OrderCollapseAndMirror) {
  BeamLoad load;
  load.Pos = {0, .5f, .5f, 1};
  load.Value = {0, 10, 10, 0};
  OrderAndCollapse(load);
  EXPECT_EQ(load.Pos, (std::array<float, 4>{0, .5f, 1, 1}));
  EXPECT_EQ(load.Value, (std::array<double, 4>{0, 10, 0, 0}));

  // A short side of two equal beams, the first along the side, the second against it: the second
  // one's falling piece is mirrored so that its values rise from its end i to its end j.
  SlabMember first, second;
  first.Number = 1, first.Xi = 0, first.Xj = 2;
  second.Number = 2, second.Xi = 4, second.Xj = 2;
  BeamLoad rising, falling;
  rising.Member = 1, rising.Pos = {0, 1, 1, 0}, rising.Value = {0, 10, 10, 0};
  falling.Member = 2, falling.Pos = {0, 1, 1, 0}, falling.Value = {10, 0, 0, 10};
  const auto oriented = OrientSideLoads({rising, falling}, {first, second});
  EXPECT_EQ(oriented[0].Pos, rising.Pos);
  EXPECT_EQ(oriented[0].Value, rising.Value);
  EXPECT_EQ(oriented[1].Pos, (std::array<float, 4>{1, 0, 0, 1}));
  EXPECT_EQ(oriented[1].Value, (std::array<double, 4>{10, 0, 0, 10}));
}

}  // namespace
}  // namespace quorvat
