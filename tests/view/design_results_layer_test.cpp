// The design results layer: the stations its texts read, the texts by design kind, their places by
// view and local axes, and the drawing of a design file written by the codec.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "LayerScene.h"
#include "common/TestHome.h"
#include "core/ResultFiles.h"
#include "view/DesignResultsLayer.h"

namespace quorvat {
namespace {

// A record of `n` stations whose areas are the station numbers: area 1 = i, area 2 = 10 i, about
// axis 2 100 i and 1000 i; every face flag set and every stress check passed.
TFrameDesignRecord Record(int kind, int n, bool skipFirst = false, bool skipLast = false) {
  // Each station i gets values scaled by i, so a text such as "1.00-3.0-5.0" shows which stations
  // it read: here area 1 of stations 1, 3 and 5.
  TFrameDesignRecord r;
  r.MemberNumber = 1;
  r.MemberPosition = 1;
  r.MemberDesignKind = kind;
  // Steel members take design setting 0; beams and columns take setting 1.
  r.DesignSettingIndex = kind == DesignKindSteelMember ? 0 : 1;
  r.StationCount = n;
  r.ReportedStationCount = 2;
  r.SkipFirstStation = skipFirst;
  r.SkipLastStation = skipLast;
  for (int i = 1; i <= n; ++i) {
    TDesignStation& s = r.Stations[static_cast<std::size_t>(i - 1)];
    s.Status = 1;
    s.RequiredArea1 = i;
    s.RequiredArea2 = 10 * i;
    s.RequiredArea1Axis2 = 100 * i;
    s.RequiredArea2Axis2 = 1000 * i;
    s.StressCheckPassed = 1;
    // For n 3 the steel member's text "300--150" is station 3's largest stress (100 × 3) followed
    // by its smallest (-50 × 3).
    s.LargestStress = 100 * i;
    s.SmallestStress = -50 * i;
    // By default the positions are 0 to n-1, evenly spaced, so the mid-span station by position is
    // also the middle one by index; the uneven case overrides this.
    r.StationPositions[static_cast<std::size_t>(i - 1)] = i - 1;
  }
  return r;
}

// Only the texts are kept so the cases can compare plain strings; colours and offsets are checked
// in the tests below.
std::vector<std::string> Texts(const std::vector<DesignLabel>& labels) {
  std::vector<std::string> texts;
  for (const DesignLabel& l : labels) texts.push_back(l.text);
  return texts;
}

TEST(DesignResultsLayer, TextsReadTheReportedStationsOfTheRecord) {
  struct Case {
    const char* what;
    TFrameDesignRecord record;
    int shown;
    std::vector<std::string> texts;
  };
  TFrameDesignRecord flagged = Record(DesignKindColumn, 4);
  // With station 2's status at 0, the column of four keeps only its first text.
  flagged.Stations[1].Status = 0;
  TFrameDesignRecord single = Record(DesignKindColumn, 1);
  // Index 1 lies past StationCount 1, so this status is never read and both texts remain.
  single.Stations[1].Status = 0;  // beyond the record: not read
  // Stations at 0, 0.5, 1, 3 and 6: mid-span (3) is the fourth.
  TFrameDesignRecord uneven = Record(DesignKindBeam, 5);
  // With stations at 0, 0.5, 1, 3 and 6, mid-span is 3, so the middle figure is station 4's,
  // "4.0", not station 3's.
  uneven.StationPositions[1] = 0.5;
  uneven.StationPositions[2] = 1.0;
  uneven.StationPositions[3] = 3.0;
  uneven.StationPositions[4] = 6.0;
  const Case cases[] = {
      // The middle is the mid-span station (by position), not station n div 2: of seven stations
      // the fourth; of six the larger of the third and fourth.
      {"beam, both ends skipped, n 7: stations 2, 4, 6", Record(DesignKindBeam, 7, true, true), DesignShowBeam,
       {"2.00-4.0-6.0", "20.00-40.0-60.0"}},
      {"beam of five stations: the third", Record(DesignKindBeam, 5), DesignShowBeam, {"1.00-3.0-5.0", "10.00-30.0-50.0"}},
      {"beam of six stations: the larger of the third and fourth", Record(DesignKindBeam, 6), DesignShowBeam,
       {"1.00-4.0-6.0", "10.00-40.0-60.0"}},
      {"beam of five stations, unevenly placed", uneven, DesignShowBeam, {"1.00-4.0-5.0", "10.00-40.0-50.0"}},
      {"beam of one station skipped at both ends", Record(DesignKindBeam, 1, true, true), DesignShowBeam,
       {"1.00-1.0-1.0", "10.00-10.0-10.0"}},
      {"beam of two stations skipped at both ends", Record(DesignKindBeam, 2, true, true), DesignShowBeam,
       {"2.00-2.0-1.0", "20.00-20.0-10.0"}},
      {"column about axis 3, both faces", Record(DesignKindColumn, 3, false, false), DesignShowColumnAxis3,
       {"1.00-3.0", "10.00-30.0"}},
      {"column about axis 2", Record(DesignKindColumn, 3), DesignShowColumnAxis2, {"100.00-300.0", "1000.00-3000.0"}},
      {"column whose second station has one face", flagged, DesignShowColumnAxis3, {"1.00-4.0"}},
      {"column of one station reads its own flag", single, DesignShowColumnAxis3, {"1.00-1.0", "10.00-10.0"}},
      {"beam while columns are shown", Record(DesignKindBeam, 5), DesignShowColumnAxis3, {}},
      {"column while beams are shown", Record(DesignKindColumn, 5), DesignShowBeam, {}},
      {"steel member while beams are shown", Record(DesignKindSteelMember, 3), DesignShowBeam, {}},
      {"steel member: stress range", Record(DesignKindSteelMember, 3), DesignShowSteelTruss, {"300--150"}},
      {"record without stations", Record(DesignKindBeam, 0), DesignShowBeam, {}},
  };
  // View V3 and beta 0 stay fixed here, so only the record and the shown kind change between
  // cases.
  for (const Case& c : cases) {
    EXPECT_EQ(Texts(DesignLabelsOf(c.record, c.shown, DesignViewCase::V3, 0.0)), c.texts) << c.what;
  }
}

TEST(DesignResultsLayer, FailedSteelMemberTurnsDarkGreen) {
  TFrameDesignRecord r = Record(DesignKindSteelMember, 5);
  EXPECT_EQ(DesignLabelsOf(r, DesignShowSteelTruss, DesignViewCase::V1, 0).at(0).colour, DesignTextColour);
  // If any one station (here the fourth) fails its stress check, the whole label takes the failed
  // colour.
  r.Stations[3].StressCheckPassed = 0;
  EXPECT_EQ(DesignLabelsOf(r, DesignShowSteelTruss, DesignViewCase::V1, 0).at(0).colour, DesignFailedColour);
}

TEST(DesignResultsLayer, OffsetsFollowTheViewAndTheLocalAxes) {
  // Each angle pair maps to one named view case; any pair not listed here falls to Other.
  EXPECT_EQ(DesignViewCaseOf(90, 270), DesignViewCase::V1);
  EXPECT_EQ(DesignViewCaseOf(90, 0), DesignViewCase::V2);
  EXPECT_EQ(DesignViewCaseOf(0, 0), DesignViewCase::V3);
  EXPECT_EQ(DesignViewCaseOf(30, 45), DesignViewCase::Other);
  struct Case {
    DesignViewCase view;
    double beta;
    DesignTextOffset beamTop;
    DesignTextOffset columnFirst;
  };
  using A = OffsetAxis;
  // Each case pairs a view and a beta with the offset of the beam's top text (label 1) and the
  // column's first text (label 0); pixels apply on screen and printed in model units on paper.
  const Case cases[] = {
      {DesignViewCase::V1, 0, {A::Local3, -15, -0.45}, {A::Local2, -12, -0.5}},
      {DesignViewCase::V1, 90, {A::Local2, -15, -0.45}, {A::Local2, -12, -0.5}},
      {DesignViewCase::V2, 0, {A::Local2, 15, 0.45}, {A::Local2, -12, -0.5}},
      {DesignViewCase::V2, 90, {A::Local3, -15, -0.45}, {A::Local3, 12, 0.5}},
      {DesignViewCase::V3, 0, {A::Local2, 15, 0.45}, {A::Local3, -12, -0.5}},
      {DesignViewCase::V3, 90, {A::Local3, -15, -0.45}, {A::Local2, -12, -0.5}},
      {DesignViewCase::Other, 0, {A::Local3, -18, -0.1}, {A::Local2, -12, -0.5}},
      {DesignViewCase::Other, 90, {A::Local2, -18, -0.1}, {A::Local2, -12, -0.5}},
  };
  // Offsets are compared field by field, and exactly, because the expected values are constants.
  const auto same = [](const DesignTextOffset& a, const DesignTextOffset& b) {
    return a.axis == b.axis && a.pixels == b.pixels && a.printed == b.printed;
  };
  for (const Case& c : cases) {
    const auto beam = DesignLabelsOf(Record(DesignKindBeam, 3), DesignShowBeam, c.view, c.beta);
    const auto column = DesignLabelsOf(Record(DesignKindColumn, 3), DesignShowColumnAxis3, c.view, c.beta);
    EXPECT_TRUE(same(beam.at(1).offset, c.beamTop)) << static_cast<int>(c.view) << " beta " << c.beta;
    EXPECT_TRUE(same(column.at(0).offset, c.columnFirst)) << static_cast<int>(c.view) << " beta " << c.beta;
    // The beam's bottom text and the column's second text keep the same offset in every view and
    // at every beta.
    EXPECT_TRUE(same(beam.at(0).offset, {A::Local2, -1, -0.1}));
    EXPECT_TRUE(same(column.at(1).offset, {A::Local2, 2.2, 0.1}));
  }
}

// The scene's view (V3: model Y to the right, Z up, 4 pixels a unit): a beam of 6 along Y.
struct DesignScene : qvtest::LayerScene {
  DesignScene() {
    // Putting the base name under the test home makes the design file be written and read there.
    model.ModelBaseName = (qvtest::TestHome() / "design").string();
    build.Joint(1, 0, 0, 0);
    build.Joint(2, 0, 6, 0);
    build.Member(1, 1, 2);
  }
  void Write(const std::vector<TFrameDesignRecord>& records) {
    // Because Write returns void, ASSERT_TRUE is allowed here; if it fails, only this call returns
    // and the test goes on.
    ASSERT_TRUE(WriteFrameDesignFile(DesignResultFileName(model.ModelBaseName), records));
  }
  // The heights of the texts drawn, on the screen or (`printing`) on the printer.
  std::vector<int> TextHeights(bool printing) {
    // The canvas is cleared so the heights come only from this draw.
    canvas = {};
    context.OutputTarget = printing ? OutputPrinter : OutputScreen;
    context.PrintInProgress = printing ? 1 : 0;
    // When printing, the same canvas also serves as the printer canvas, so paper offsets land on
    // it.
    ViewPicture picture(model, context, camera, colours, 400, 400, 1, canvas, printing ? &canvas : nullptr);
    camera.UpdateScale(400, 400);
    // The joints are projected first so the texts have screen positions to be placed beside.
    picture.ProjectJoints();
    DrawDesignResults(picture, DesignShowBeam);
    std::vector<int> heights;
    for (const std::string& call : canvas.CallsOf("text")) {
      int x = 0, y = 0;
      // Each recorded call begins "text x y"; only y is kept, because the beam runs level across
      // the screen.
      std::sscanf(call.c_str(), "text %d %d", &x, &y);
      heights.push_back(y);
    }
    return heights;
  }
};

TEST(DesignResultsLayer, DrawsBesideShownMembersInPixelsOnScreenAndModelDistancesOnPaper) {
  DesignScene scene;
  // The file is removed first, so this draw finds no design file at all.
  std::filesystem::remove(DesignResultFileName(scene.model.ModelBaseName));
  EXPECT_TRUE(scene.TextHeights(false).empty()) << "no design file: nothing, and no message to give";

  scene.Write({Record(DesignKindBeam, 5)});
  const std::vector<int> screen = scene.TextHeights(false);
  ASSERT_EQ(screen.size(), 2u);
  // The beam lies at height 300; the top text 15 pixels off it, the bottom one pixel.
  EXPECT_EQ(std::abs(screen[1] - 300), 15);
  EXPECT_LE(std::abs(screen[0] - 300), 1);
  const std::vector<int> paper = scene.TextHeights(true);
  ASSERT_EQ(paper.size(), 2u);
  // On paper the 0.45 offset is in model units: 0.45 × 4 = 1.8, drawn as 2 pixels rather than 15.
  EXPECT_EQ(std::abs(paper[1] - 300), 2) << "0.45 model units at 4 pixels a unit";

  // Clearing the first visibility flag hides the member in the view the scene draws, so none of
  // its texts appear.
  scene.model.Members[0].Visible[0] = 0;
  EXPECT_TRUE(scene.TextHeights(false).empty()) << "hidden in the active view";
}

}  // namespace
}  // namespace quorvat
