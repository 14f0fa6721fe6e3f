// The span preparation: stations joined along the span, thirds, the merged setting, stirrups, and
// the spans and settings a member cannot be arranged with.
#include <gtest/gtest.h>

#include "ArrangementFixture.h"
#include "reinforcement/ArrangementWork.h"

using namespace quorvat;
using qvtest::ArrangementModel;
using qvtest::StationSpec;

namespace {

// Reads the model's result file and prepares span s of detailing member 1.
struct Prepared {
  explicit Prepared(ArrangementModel& f, int s = 1, bool beam = true)
      : results(DesignResultIndex::Read(DesignResultFileName(f.model.ModelBaseName),
                                        static_cast<int>(f.model.Members.size()), std::vector<bool>(65536, true))),
        work(f.model, results, ModelLengthUnit(f.model)),
        member(f.model.DetailingMembers[1]) {
    StartMemberArrangement(member, work);
    for (int k = 1; k <= s && ok; ++k) ok = PrepareSpan(member, k, work, beam);
  }
  DesignResultIndex results;
  ArrangementWork work;
  TDetailingMember& member;
  bool ok = true;

  const TDetailingSpan& span(int s = 1) const { return member.Spans[static_cast<std::size_t>(s - 1)]; }
  std::array<double, 3> face1(int s = 1) const {
    return {span(s).Face1[0].RequiredArea, span(s).Face1[1].RequiredArea, span(s).Face1[2].RequiredArea};
  }
  std::array<double, 3> face2(int s = 1) const {
    return {span(s).Face2[0].RequiredArea, span(s).Face2[1].RequiredArea, span(s).Face2[2].RequiredArea};
  }
};

// Stations at 0..6 with bottom area i and top area 8 - i at station i (1-based).
std::vector<StationSpec> SevenStations(double scale = 1.0) {
  std::vector<StationSpec> stations;
  for (int i = 1; i <= 7; ++i) stations.push_back({(i - 1) * scale, double(i), double(8 - i), 15.0, 1});
  return stations;
}

TEST(PrepareSpan, SplitsStationsIntoThirds) {
  ArrangementModel f;
  f.Joints({0.0, 6.0});
  f.Member(1, 1, 2);
  f.Record(1, 1, SevenStations());
  f.WriteResults();
  f.Detailing("D1", 1, {1, 2}, {{1}});
  Prepared p(f);
  ASSERT_TRUE(p.ok);
  // The thirds run 0-2, 2-4 and 4-6 m; a station on a boundary counts for both thirds: stations
  // 1-3, 3-5 and 5-7.
  EXPECT_EQ(p.face1(), (std::array<double, 3>{3, 5, 7}));
  EXPECT_EQ(p.face2(), (std::array<double, 3>{7, 5, 3}));
  EXPECT_EQ(p.span().ReinforcementKind, 1);
  EXPECT_EQ(p.span().Stirrups[0].StirrupDiameter, 8);
}

TEST(PrepareSpan, JoinsMembersAlongTheSpanWhicheverWayTheyAreDrawn) {
  // Two members of 3 m each, seven stations each: the span holds 13 stations, 0..6 m. The first
  // member's stations carry bottom 1 and top 5; the second's bottom 2 and top 9, except at its end
  // nearest the far support, where the bottom is 8.
  struct Case {
    const char* what;
    bool secondReversed;
    int statusFirst, statusSecond;
    double jointBottom, jointTop;  // the shared joint's areas
  };
  const Case cases[] = {
      {"forward, both designed", false, 1, 1, 2, 9},
      {"forward, second not designed at the joint", false, 1, 0, 1, 5},
      {"second drawn backwards", true, 1, 1, 2, 9},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ArrangementModel f;
    f.Joints({0.0, 3.0, 6.0});
    f.Member(1, 1, 2);
    if (c.secondReversed) f.Member(2, 3, 2);
    else f.Member(2, 2, 3);
    std::vector<StationSpec> first = qvtest::EvenStations(3.0, 7, 1.0, 5.0);
    first.back().status = c.statusFirst;
    std::vector<StationSpec> second = qvtest::EvenStations(3.0, 7, 2.0, 9.0);
    // The station at the span's far support, where the member is drawn from or to.
    StationSpec& farEnd = c.secondReversed ? second.front() : second.back();
    farEnd.area1 = 8.0;
    StationSpec& joint = c.secondReversed ? second.back() : second.front();
    joint.status = c.statusSecond;
    f.Record(1, 1, first);
    f.Record(2, 1, second);
    f.WriteResults();
    f.Detailing("D1", 1, {1, 3}, {{1, 2}});
    Prepared p(f);
    ASSERT_TRUE(p.ok);
    ASSERT_EQ(p.work.stations.Count(), 13);
    EXPECT_DOUBLE_EQ(p.work.stations.Positions.front(), 0.0);
    EXPECT_DOUBLE_EQ(p.work.stations.Positions.back(), 6.0);
    EXPECT_DOUBLE_EQ(p.work.stations.Positions[6], 3.0);
    EXPECT_DOUBLE_EQ(p.work.stations.Stations[6].RequiredArea1, c.jointBottom);
    EXPECT_DOUBLE_EQ(p.work.stations.Stations[6].RequiredArea2, c.jointTop);
    // The far support's bottom area lands in the last third whichever way the member is drawn.
    EXPECT_DOUBLE_EQ(p.face1()[2], 8.0);
    EXPECT_DOUBLE_EQ(p.face1()[0], 1.0);
  }
}

TEST(PrepareSpan, AMemberDrawnBackwardsReadsAsItsForwardTwin) {
  std::array<double, 3> thirds[2];
  for (bool reversed : {false, true}) {
    ArrangementModel f;
    f.Joints({0.0, 6.0});
    f.Member(1, reversed ? 2 : 1, reversed ? 1 : 2);
    std::vector<StationSpec> stations = SevenStations();
    if (reversed) {
      // The same beam seen from its other end: station k holds what station 8 - k held.
      std::vector<StationSpec> mirrored = stations;
      for (std::size_t k = 0; k < 7; ++k) {
        mirrored[k] = stations[6 - k];
        mirrored[k].position = static_cast<double>(k);
      }
      stations = mirrored;
    }
    f.Record(1, 1, stations);
    f.WriteResults();
    f.Detailing("D1", 1, {1, 2}, {{1}});
    Prepared p(f);
    ASSERT_TRUE(p.ok);
    thirds[reversed] = p.face1();
  }
  EXPECT_EQ(thirds[0], thirds[1]);
  EXPECT_EQ(thirds[0], (std::array<double, 3>{3, 5, 7}));
}

TEST(PrepareSpan, MergesSettingsAndStirrups) {
  ArrangementModel f;
  const int a = f.AddSetting("A", 14, 22, 6, "KDX");
  const int b = f.AddSetting("B", 12, 25, 8, "DX");
  f.Joints({0.0, 3.0, 6.0});
  f.Member(1, 1, 2);
  f.Member(2, 2, 3);
  // Stirrup spacings: 25 and 30 in the first third (20 at most), 12 and 15 in the last.
  std::vector<StationSpec> first = qvtest::EvenStations(3.0, 3, 1.0, 1.0, 25.0);
  first[1].stirrup = 30.0;
  std::vector<StationSpec> second = qvtest::EvenStations(3.0, 3, 1.0, 1.0, 15.0);
  second[2].stirrup = 12.0;
  f.Record(1, a, first);
  f.Record(2, b, second);
  f.WriteResults();
  f.Detailing("C1", 0, {1, 3}, {{1, 2}});
  Prepared p(f, 1, false);
  ASSERT_TRUE(p.ok);
  // Each bound the larger of the two: 14 mm (index 5) to 25 mm (index 10); the stirrup 8 mm.
  EXPECT_EQ(p.work.setting.MinDiameter, 5);
  EXPECT_EQ(p.work.setting.MaxDiameter, 10);
  EXPECT_EQ(p.span().Stirrups[0].StirrupDiameter, 8);
  // The layout text is the last record's: symmetric.
  EXPECT_EQ(p.span().ReinforcementKind, 2);
  EXPECT_DOUBLE_EQ(p.span().Stirrups[0].StirrupSpacing, 20.0);
  // 12 cm is not a step a site sets out from 10 cm up: 10 cm.
  EXPECT_DOUBLE_EQ(p.span().Stirrups[2].StirrupSpacing, 10.0);
}

TEST(PrepareSpan, AColumnsTiesTakeTheCloserSpacingOfItsTwoAxes) {
  ArrangementModel f;
  f.Joints({0.0, 3.0});
  f.Member(1, 1, 2);
  // About its first axis 18 cm at the foot, about its second 12 cm there (its shear about that
  // axis, or its smaller side): the ties are laid for the second, 12 cm -> 10 cm on the site's steps.
  std::vector<StationSpec> stations = qvtest::EvenStations(3.0, 3, 1.0, 1.0, 18.0);
  for (StationSpec& s : stations) s.stirrupAxis2 = 30.0;
  stations[0].stirrupAxis2 = 12.0;
  f.Record(1, 1, stations);
  f.WriteResults();
  f.Detailing("C1", 0, {1, 2}, {{1}});
  Prepared p(f, 1, false);
  ASSERT_TRUE(p.ok);
  EXPECT_DOUBLE_EQ(p.span().Stirrups[0].StirrupSpacing, 10.0);
  EXPECT_DOUBLE_EQ(p.span().Stirrups[2].StirrupSpacing, 15.0);
}

TEST(PrepareSpan, ASpanOfTwoStationsTakesItsThirdsBetweenThem) {
  ArrangementModel f;
  f.Joints({0.0, 5.0});
  f.Member(1, 1, 2);
  f.Record(1, 1, {{0.0, 2.0, 6.0, 18.0, 1}, {5.0, 3.0, 4.0, 11.0, 1}});
  f.WriteResults();
  f.Detailing("D1", 1, {1, 2}, {{1}});
  Prepared p(f);
  ASSERT_TRUE(p.ok);
  // Linear between the two stations: bottom 2 + x/5 and top 6 - 2x/5 at 5/3 and 10/3 m.
  const std::array<double, 3> bottom = p.face1(), top = p.face2();
  const double expectedBottom[] = {7.0 / 3.0, 8.0 / 3.0, 3.0}, expectedTop[] = {6.0, 16.0 / 3.0, 14.0 / 3.0};
  for (std::size_t t = 0; t < 3; ++t) {
    EXPECT_NEAR(bottom[t], expectedBottom[t], 1e-12);
    EXPECT_NEAR(top[t], expectedTop[t], 1e-12);
  }
  // The middle third's stirrups: the need 1/s is taken linearly, 1/18 + (1/11 - 1/18) * 2/3 at
  // 10/3 m, that is 12.64 cm, set out at 10 cm.
  EXPECT_DOUBLE_EQ(p.span().Stirrups[1].StirrupSpacing, 10.0);
}

TEST(PrepareSpan, ThreeStationsGiveTheEndThirdsTheSupportsAndTheMiddleThirdTheMidspan) {
  // The middle span of a 22 x 50 beam line of three 6 m spans with the default three stations:
  // top 6.07 and 5.46 cm2 over its supports, bottom 2.5 at midspan; stirrups 9.6 cm at the
  // supports, 16.67 (h/3) at midspan.
  ArrangementModel f;
  f.Joints({0.0, 6.0});
  f.Member(1, 1, 2);
  f.Record(1, 1, {{0.0, 0.0, 6.07, 9.6, 1}, {3.0, 2.5, 0.0, 16.67, 1}, {6.0, 0.0, 5.46, 9.6, 1}});
  f.WriteResults();
  f.Detailing("D1", 1, {1, 2}, {{1}}, 0.22, 0.5);
  Prepared p(f);
  ASSERT_TRUE(p.ok);
  // Top: the supports' areas in the end thirds; the middle third the larger of 6.07/3 at 2 m and
  // 5.46/3 at 4 m. Bottom: 2.5 x 2/3 at the inner ends of the end thirds, 2.5 in the middle.
  const double top[] = {6.07, 6.07 / 3.0, 5.46}, bottom[] = {2.5 * 2.0 / 3.0, 2.5, 2.5 * 2.0 / 3.0};
  // Stirrups: 9.6 cm in the end thirds, set out at 9 cm; in the middle third the need at 2 m,
  // 1/9.6 + (1/16.67 - 1/9.6) * 2/3, is 13.38 cm, set out at 10 cm.
  const double stirrups[] = {9.0, 10.0, 9.0};
  for (std::size_t t = 0; t < 3; ++t) {
    SCOPED_TRACE(t);
    EXPECT_NEAR(p.face2()[t], top[t], 1e-9);
    EXPECT_NEAR(p.face1()[t], bottom[t], 1e-9);
    EXPECT_NEAR(p.work.demands[0].Thirds[1][t], top[t], 1e-9);
    EXPECT_DOUBLE_EQ(p.span().Stirrups[t].StirrupSpacing, stirrups[t]);
  }
  EXPECT_DOUBLE_EQ(p.work.demands[0].Start[1], 6.07);
  EXPECT_DOUBLE_EQ(p.work.demands[0].End[1], 5.46);
}

TEST(PrepareSpan, BeamsFactorTheirAreasAndStartCornersAtTheSmallestBar) {
  ArrangementModel f;
  f.Joints({0.0, 6.0});
  f.Member(1, 1, 2);
  f.Record(1, 1, qvtest::EvenStations(6.0, 4, 0.0, 2.0));
  f.WriteResults();
  f.Detailing("D1", 1, {1, 2}, {{1}}, 0.3, 0.5, 1.5);
  Prepared p(f);
  ASSERT_TRUE(p.ok);
  EXPECT_DOUBLE_EQ(p.face2()[1], 3.0);
  EXPECT_DOUBLE_EQ(p.work.topMaximum, 3.0);
  // 3.0 cm2 on 30 cm: two 14 mm bars. No bottom steel: the setting's smallest bar, 12 mm.
  EXPECT_EQ(p.work.topCornerIndex, 5);
  EXPECT_EQ(p.work.bottomCornerIndex, 4);
}

TEST(PrepareSpan, RefusesWhatCannotBeArranged) {
  struct Case {
    const char* what;
    std::function<void(ArrangementModel&)> results;
    ArrangementProblem problem;
    int value;
  };
  const Case cases[] = {
      {"no record for the member", [](ArrangementModel& f) { f.Record(9, 1, qvtest::EvenStations(6, 3, 1, 1)); },
       ArrangementProblem::NoRecord, 1},
      {"setting index beyond the table",
       [](ArrangementModel& f) { f.Record(1, 2, qvtest::EvenStations(6, 3, 1, 1)); },
       ArrangementProblem::UndefinedSetting, 1},
      {"setting index 0 (a steel member's record)",
       [](ArrangementModel& f) { f.Record(1, 0, qvtest::EvenStations(6, 3, 1, 1), DesignKindSteelMember); },
       ArrangementProblem::UndefinedSetting, 1},
      {"setting index 21: the record is refused as read",
       [](ArrangementModel& f) {
         f.Record(1, 1, qvtest::EvenStations(6, 3, 1, 1));
         f.PatchLastRecord(7, 21);
       },
       ArrangementProblem::NoRecord, 1},
      {"a 24 mm bar in the setting",
       [](ArrangementModel& f) {
         f.model.ConcreteDesigns[1].MaxBarDiameter = 24;
         f.Record(1, 1, qvtest::EvenStations(6, 3, 1, 1));
       },
       ArrangementProblem::DiameterNotBarSize, 1},
      {"no stations",
       [](ArrangementModel& f) {
         f.Record(1, 1, qvtest::EvenStations(6, 3, 1, 1));
         f.PatchLastRecord(2, 0);
       },
       ArrangementProblem::NoSpanLength, 1},
      {"no length", [](ArrangementModel& f) { f.Record(1, 1, qvtest::EvenStations(0, 3, 1, 1)); },
       ArrangementProblem::NoSpanLength, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ArrangementModel f;
    f.Joints({0.0, 6.0});
    f.Member(1, 1, 2);
    c.results(f);
    f.WriteResults();
    f.Detailing("D1", 1, {1, 2}, {{1}});
    Prepared p(f);
    EXPECT_FALSE(p.ok);
    EXPECT_EQ(p.member.Arranged, 0);
    ASSERT_EQ(p.work.notes.size(), 1u);
    EXPECT_EQ(p.work.notes[0].Problem, c.problem);
    EXPECT_EQ(p.work.notes[0].Value, c.value);
  }
}

}  // namespace
