// The member force popup's picture on its own: the axis and its rigid zones, the ordinates and
// their scale, the envelope's list, the station the mouse picks, and the printed page.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "common/ModelBuilder.h"
#include "common/RecordingReporter.h"
#include "common/TestHome.h"
#include "core/Language.h"
#include "core/ResultFiles.h"
#include "view/ForceDiagrams.h"
#include "view/ViewTexts.h"
#include "view/MemberForcePopup.h"

namespace quorvat {
namespace {

// A member of length 5 with stations every metre and the values given.
MemberForceData LoadCase(std::vector<double> values, double zoneI = 0, double zoneJ = 0) {
  MemberForceData d;
  d.kind = MemberForceData::Kind::LoadCase;
  d.jointI = 3;
  d.jointJ = 4;
  d.length = 5;
  d.rigidZoneI = zoneI;
  d.rigidZoneJ = zoneJ;
  d.recordFound = true;
  // Each value gets a station at its own index in metres, so six values put the last station at 5,
  // exactly the member's length; fewer values stop short of end J.
  for (std::size_t i = 0; i < values.size(); ++i) d.positions.push_back(static_cast<double>(i));
  d.values = std::move(values);
  return d;
}

// The box of the form: M 30, axis at 85, W 283 (sx = 223 / 5).
const PopupGeometry Box = ScreenPopupGeometry(283, 171);

std::vector<PopupStroke> AxisStrokes(const PopupPicture& p) {
  std::vector<PopupStroke> axis;
  for (const PopupStroke& s : p.strokes) {
    // Only the axis passes this filter: axis colour, width 2, horizontal and at the geometry's
    // axisY. Ordinates, outline and other strokes are left out, so counting these strokes counts
    // the axis pieces.
    if (s.colour == PopupAxisColour && s.width == 2 && s.from.y == s.to.y && s.from.y == p.geometry.axisY) {
      axis.push_back(s);
    }
  }
  return axis;
}

TEST(MemberForcePopup, AxisIsBrokenAtTheRigidZones) {
  const std::vector<PopupStroke> whole = AxisStrokes(ComposePopupPicture(LoadCase({1, 2}), Box));
  ASSERT_EQ(whole.size(), 1u);
  // With no rigid zones the axis is one stroke from the left margin 30 to W − 30 = 253, in either
  // direction.
  EXPECT_EQ(std::min(whole[0].from.x, whole[0].to.x), 30);
  EXPECT_EQ(std::max(whole[0].from.x, whole[0].to.x), 283 - 30);

  // Zones of 0.5 and 1 of 5: xa = 30 + 22 = 52 (22.3), xb = 30 + 178 = 208 (178.4), xc = 253.
  const std::vector<PopupStroke> pieces = AxisStrokes(ComposePopupPicture(LoadCase({1, 2}, 0.5, 1.0), Box));
  ASSERT_EQ(pieces.size(), 3u);
  // The two end pieces are inset 2 pixels at each end: 30 + 2 = 32 to xa − 2 = 50, and xb + 2 =
  // 210 to xc − 2 = 251.
  EXPECT_EQ(pieces[0].from.x, 32);
  EXPECT_EQ(pieces[0].to.x, 50);
  EXPECT_EQ(pieces[1].from.x, 208);
  // The middle piece is drawn from xb back to xa, so its from.x is the larger value.
  EXPECT_EQ(pieces[1].to.x, 52);
  EXPECT_EQ(pieces[2].from.x, 210);
  EXPECT_EQ(pieces[2].to.x, 251);
}

TEST(MemberForcePopup, OrdinatesStandUpForPositiveValuesWithinTheBox) {
  // The largest magnitude is 4, so vs = 111 / 2 / 4 = 13.875 pixels a unit. The value 4 rises
  // 55.5, which rounds to 56 pixels above the axis at 85, giving y 29.
  const PopupPicture p = ComposePopupPicture(LoadCase({0, 4, -2, 0, 1, 0}), Box);
  ASSERT_EQ(p.stationPoints.size(), 6u);
  // vs = (171 - 60) / 2 / 4: the largest value reaches half the room above the axis.
  EXPECT_EQ(p.stationPoints[1].y, 85 - 56);
  EXPECT_GT(p.stationPoints[2].y, 85);
  EXPECT_EQ(p.stationPoints[0].x, 30);
  // The last station sits at position 5 of a length of 5, so it lands on the right margin, x 253.
  EXPECT_EQ(p.stationPoints[5].x, 30 + 223);
  const PopupPicture zero = ComposePopupPicture(LoadCase({0, 0, 0}), Box);
  for (const ScreenPixel& s : zero.stationPoints) EXPECT_EQ(s.y, 85) << "flat ordinates";
  // All-zero values still draw strokes (the axis at least), unlike the empty cases of the next
  // test.
  EXPECT_FALSE(zero.strokes.empty());
}

TEST(MemberForcePopup, NoLengthOrNoRecordShowsOnlyTheJointNumbers) {
  MemberForceData noLength = LoadCase({1, 2});
  noLength.length = 0;
  MemberForceData noRecord = LoadCase({});
  noRecord.recordFound = false;
  MemberForceData zeroEnvelope;
  zeroEnvelope.kind = MemberForceData::Kind::Envelope;
  zeroEnvelope.length = 5;
  zeroEnvelope.recordFound = true;
  zeroEnvelope.positions = {0, 2.5, 5};
  zeroEnvelope.positive = {{0, 0}, {5, 0}};
  // In each of these cases only the two joint numbers are kept. No length, no record found, or an
  // envelope whose curve is zero throughout each draw no strokes and no stations.
  for (const MemberForceData& d : {noLength, noRecord, zeroEnvelope}) {
    const PopupPicture p = ComposePopupPicture(d, Box);
    EXPECT_EQ(p.jointNumbers.size(), 2u);
    EXPECT_TRUE(p.strokes.empty());
    EXPECT_TRUE(p.stationPoints.empty());
  }
  EXPECT_TRUE(PopupListLines(zeroEnvelope).empty());
  // Default data has neither a kind nor a record, so not even the joint numbers appear.
  EXPECT_TRUE(ComposePopupPicture(MemberForceData{}, Box).jointNumbers.empty()) << "nothing to show";
}

TEST(MemberForcePopup, ListLinesOfLoadCaseAndEnvelope) {
  // Each load-case line has a position field of 6 characters with two decimals, then a value field
  // of 12 with three decimals.
  EXPECT_EQ(PopupListLines(LoadCase({1.5, -12.25})), (std::vector<std::string>{"  0.00       1.500", "  1.00     -12.250"}));
  MemberForceData e;
  e.kind = MemberForceData::Kind::Envelope;
  e.length = 5;
  e.recordFound = true;
  e.positions = {0, 2.5, 5};
  e.positive = {{0, 3}, {1.2, 0}, {5, 1}};
  e.negative = {{1.2, 0}, {2.5, -4}, {5, -0.5}};
  // Envelope lines use two 9-character columns with two decimals. A curve with no point at a
  // station leaves its column blank. At 2.5 only the negative curve has a point, and at 0 only the
  // positive one does.
  EXPECT_EQ(PopupListLines(e), (std::vector<std::string>{"  0.00     3.00         ", "  2.50             -4.00",
                                                         "  5.00     1.00    -0.50"}));
  // Values that fill seven places stay apart.
  MemberForceData wide = e;
  wide.positive = {{0, 27}, {5, 27}};
  wide.negative = {{0, -126.25}, {5, -126.25}};
  // 27.00 and −126.25 each take one full column, so the columns still stay apart.
  EXPECT_EQ(PopupListLines(wide)[0], "  0.00    27.00  -126.25");
  const PopupPicture p = ComposePopupPicture(e, Box);
  ASSERT_EQ(p.stationPoints.size(), 3u);
  EXPECT_LT(p.stationPoints[0].y, 85);
  EXPECT_GT(p.stationPoints[1].y, 85) << "the negative curve's value where only it has the station";
}

// The caption names the unit of the values the popup shows: the model's own, not the reports' tonnes.
TEST(MemberForcePopup, CaptionEndsWithTheUnitOfItsValues) {
  // The language is switched to English so the captions compare as text. It is set back
  // afterwards, at the end of the test.
  const int shown = CurrentLanguage();
  SetCurrentLanguage(LanguageEnglish);
  Model model;
  model.LoadCaseCount = 2;
  model.CurrentLoadCase = 1;
  model.QueriedElement = 7;
  const struct {
    int force, length, component, loadCase;
    std::string caption;
  } cases[] = {
      {10, 1, 6, 1, "M3 Bending Moment Detail - Load Case 1 - Frame 7 (kN.m)"},
      {10, 1, 2, 1, "Q2 Shear Force Detail - Load Case 1 - Frame 7 (kN)"},
      {1, 1, 6, 3, "M3 Bending Moment Develop Detail - Load Case  - Frame 7 (T.m)"},
      {1000, 100, 4, 1, "M1 Torsion Moment Detail - Load Case 1 - Frame 7 (kG.cm)"},
  };
  // Force and length factors pick the unit: 10 and 1 give kN.m, 1 and 1 give T.m, 1000 and 100
  // give kG.cm. A case past LoadCaseCount (3 of 2) gives the Develop caption with no case number.
  for (const auto& c : cases) {
    model.ForceFactor = c.force;
    model.LengthFactor = c.length;
    model.ForceComponent = c.component;
    model.CurrentLoadCase = c.loadCase;
    EXPECT_EQ(PopupCaption(model), c.caption);
  }
  SetCurrentLanguage(shown);
}

TEST(MemberForcePopup, MousePicksTheStationNearIt) {
  // Stations at x 30, 75, 119, 164, 208, 253 (every 44.6 pixels).
  const PopupPicture p = ComposePopupPicture(LoadCase({1, 2, 3, 4, 5, 6}), Box);
  struct Case {
    int x, current, picked;
  };
  const Case cases[] = {{10, 3, 0}, {29, 3, 0}, {270, 0, 5}, {254, 0, 5}, {78, 0, 1}, {80, 0, 1},
                        {81, 0, 0}, {100, 4, 4}, {115, 0, 2}, {30, 2, 0}};
  // A station is picked within 5 pixels: 80 is 5 from 75 and picks it, 81 keeps the current one.
  // Left of the first station or right of the last, the end station is picked whatever the current
  // one is.
  for (const Case& c : cases) EXPECT_EQ(StationAtMouse(p, c.x, c.current), c.picked) << "x " << c.x;
  // Two stations within reach of the mouse: the later wins.
  MemberForceData close = LoadCase({1, 2, 3});
  close.positions = {0, 0.1, 5};
  // Position 0.1 maps to about 34, so x 32 is 2 pixels from both stations and the tie goes to
  // index 1.
  EXPECT_EQ(StationAtMouse(ComposePopupPicture(close, Box), 32, -1), 1) << "stations at 30 and 34";
  const PopupCursor cursor = CursorOf(p, 1);
  // The cursor's centre lies on the axis, and its tip stands straight above or below it at the
  // same x.
  EXPECT_EQ(cursor.centre.y, 85);
  EXPECT_EQ(cursor.tip.x, cursor.centre.x);
}

TEST(MemberForcePopup, PrintedDiagramStandsUprightInsideThePage) {
  struct Page {
    int width, height;
  };
  for (const Page page : {Page{4961, 7016}, Page{595, 842}, Page{2550, 3300}}) {
    // The scale is the page width over 595, so on the 595-point page the layout is at scale 1.
    const PopupPageLayout layout = PrintedPopupLayout(page.width, page.height, page.width / 595.0);
    const PopupPicture p = ComposePopupPicture(LoadCase({5, -5, 2}), layout.geometry);
    ASSERT_EQ(p.stationPoints.size(), 3u);
    EXPECT_LT(p.stationPoints[0].y, layout.geometry.axisY) << "positive above the axis";
    EXPECT_GT(p.stationPoints[1].y, layout.geometry.axisY);
    for (const PopupStroke& s : p.strokes) {
      for (const ScreenPixel& q : {s.from, s.to}) {
        EXPECT_GE(q.x, 0);
        // The diagram keeps to the left half of the page, below the caption; the list starts in
        // the right half.
        EXPECT_LE(q.x, page.width / 2);
        EXPECT_GT(q.y, layout.captionY);
        EXPECT_LT(q.y, page.height);
      }
      EXPECT_EQ(s.colour, 0u) << "black on paper";
    }
    EXPECT_GE(layout.listX, page.width / 2);
    // A list of 24 lines, that is the first line plus 23 steps, must end above the bottom of the
    // page.
    EXPECT_LT(layout.firstLineY + 23 * layout.lineStep, page.height) << "the longest list fits";
  }
}

// The data read from the files of a model: a missing force file, a case out of range, the
// envelope's record found in the work file without regard to the name's case.
TEST(MemberForcePopup, ReadsTheMemberFromTheResultFiles) {
  Model model;
  qvtest::ModelBuilder build(model);
  build.Joint(1, 0, 0, 0);
  build.Joint(2, 3, 4, 0);
  build.Member(7, 1, 2);
  const std::filesystem::path folder = qvtest::TestHome() / "popup";
  std::filesystem::create_directories(folder);
  model.ModelBaseName = (folder / "beam").string();
  model.WorkFolder = folder.string();
  model.LoadCaseCount = 1;
  model.QueriedElement = 7;
  model.ForceComponent = 6;
  qvtest::RecordingReporter reporter;

  // With the force file for case 1 removed, the read gives Nothing and reports exactly one
  // message, which names the case.
  std::filesystem::remove(MemberForceFileName(model.ModelBaseName, 1));
  model.CurrentLoadCase = 1;
  EXPECT_EQ(ReadMemberForceData(model, reporter).kind, MemberForceData::Kind::Nothing);
  ASSERT_EQ(reporter.messages.size(), 1u);
  EXPECT_NE(reporter.messages[0].find('1'), std::string::npos);

  TMemberForceRecord r;
  r.MemberNumber = 7;
  r.MemberPosition = 1;
  r.StationCount = 2;
  // Station 0 keeps position 0, so the length read is 5 from the last station. The joints, (0,0,0)
  // and (3,4,0), are also 5 apart.
  r.StationPositions[1] = 5;
  r.Forces[5] = {};
  // Force component 6 is read from Forces[5], one value per station.
  r.Forces[5][0] = 2;
  r.Forces[5][1] = -3;
  ASSERT_TRUE(WriteMemberForceFile(MemberForceFileName(model.ModelBaseName, 1), {r}));
  const MemberForceData d = ReadMemberForceData(model, reporter);
  EXPECT_EQ(d.kind, MemberForceData::Kind::LoadCase);
  EXPECT_TRUE(d.recordFound);
  EXPECT_DOUBLE_EQ(d.length, 5.0);
  EXPECT_EQ(d.values, (std::vector<double>{2, -3}));
  EXPECT_EQ(d.jointJ, 2);

  // LoadCaseCount is 1, so case 2 is the envelope and cases 0, 3 and −1 fall outside. Each of them
  // gives Nothing.
  for (const int outside : {0, 3, -1}) {
    model.CurrentLoadCase = outside;
    EXPECT_EQ(ReadMemberForceData(model, reporter).kind, MemberForceData::Kind::Nothing) << outside;
  }

  // The envelope: the record of the work file, whatever the case of its name.
  TMemberEnvelopeRecord envelope;
  envelope.MemberNumber = 7;
  envelope.MemberPosition = 1;
  ASSERT_TRUE(WriteMemberEnvelopeFile(EnvelopeFileName(model.ModelBaseName, 1), {envelope}));
  ForceDiagram diagram;
  diagram.envelope = true;
  diagram.header = DiagramHeaderOf(envelope);
  diagram.header.StationCount = 2;
  diagram.stationPositions[1] = 5;
  diagram.curveA = {{{}, {}, 0.0, 4.0}, {{}, {}, 5.0, 1.0}};
  // The file under ForceDiagramWorkFileName is removed first, so the only work file the read can
  // find is the one written next.
  std::filesystem::remove(folder / ForceDiagramWorkFileName);
  ASSERT_TRUE(WriteDiagramWorkFile((folder / "NOILUC.TEM").string(), {diagram}));
  // Case LoadCaseCount + 1 asks for the envelope rather than a load case.
  model.CurrentLoadCase = 2;
  const MemberForceData e = ReadMemberForceData(model, reporter);
  EXPECT_EQ(e.kind, MemberForceData::Kind::Envelope);
  EXPECT_TRUE(e.recordFound);
  EXPECT_EQ(e.positions, (std::vector<double>{0, 5}));
  EXPECT_EQ(PopupListLines(e).size(), 2u);
  std::filesystem::remove(folder / "NOILUC.TEM");
}

// A beam of 8 fixed at I and pinned at J under w 10 down, with the default three stations: the
// moments 80, -40, 0 miss the sagging extreme -9 w L² / 128 = -45 at 5 L / 8 = 5, which the popup
// marks (a cross at x 30 + 5 x 223 / 8 = 169, y 85 + 45 x 55.5 / 80 = 116) and writes.
TEST(MemberForcePopup, MarksTheSpanExtremeOfTheLoadedMember) {
  Model model;
  qvtest::ModelBuilder build(model);
  build.Joint(1, 0, 0, 0);
  build.Joint(2, 8, 0, 0);
  build.Member(7, 1, 2);
  const std::filesystem::path folder = qvtest::TestHome() / "popup-extreme";
  std::filesystem::create_directories(folder);
  model.ModelBaseName = (folder / "beam").string();
  model.WorkFolder = folder.string();
  model.LoadCaseCount = 1;
  model.CurrentLoadCase = 1;
  model.QueriedElement = 7;
  model.ForceComponent = 6;
  // The uniform load of −10 runs along the member from 0 to 1 of its length, in load case 1.
  model.Members[0].UserLoads.Edit(1).Add({MemberLoadType::UniformLocal, {0, 0, 1, -10, 0, 0, 0, 0}});
  TMemberForceRecord r;
  r.MemberNumber = 7;
  r.MemberPosition = 1;
  r.StationCount = 3;
  r.StationPositions[1] = 4;
  r.StationPositions[2] = 8;
  // Station 2 keeps its force at 0, giving the moments 80, −40 and 0 of the overview above.
  r.Forces[5][0] = 80;
  r.Forces[5][1] = -40;
  ASSERT_TRUE(WriteMemberForceFile(MemberForceFileName(model.ModelBaseName, 1), {r}));
  qvtest::RecordingReporter reporter;
  const MemberForceData d = ReadMemberForceData(model, reporter);
  // The span extreme is drawn and written, but it does not add a line to the list.
  ASSERT_EQ(PopupListLines(d).size(), 3u) << "the list keeps the stations";
  const PopupPicture p = ComposePopupPicture(d, Box);
  EXPECT_EQ(p.stationPoints.size(), 3u);
  // The extreme's value is written with three decimals and its position with two.
  EXPECT_EQ(p.extremeText, FormatText(TextId::PopupSpanExtreme, {"-45.000", "5.00"}));
  ASSERT_FALSE(p.extremeMark.empty());
  EXPECT_EQ(p.extremeMark[0].to, (ScreenPixel{169, 116}));
  // The outline runs through the curve: lower than the middle station's -40 somewhere.
  int lowest = 0;
  // Screen y grows downward, so the largest y is the lowest point. It equals the cross at 116: the
  // outline reaches the extreme and goes no lower.
  for (const PopupStroke& stroke : p.strokes) lowest = std::max({lowest, stroke.from.y, stroke.to.y});
  EXPECT_EQ(lowest, 116);
}

}  // namespace
}  // namespace quorvat
