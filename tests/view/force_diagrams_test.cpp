// The internal-force diagrams on small member-force files written by the codecs: the scale rule,
// the side of the ordinates, the envelope's curves and crossings, the work file, hidden members,
// the values written, and the missing file.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "LayerScene.h"
#include "common/RecordingReporter.h"
#include "common/TestHome.h"
#include "core/Language.h"
#include "core/ResultFiles.h"
#include "view/MemberOffsetPoint.h"
#include "view/ForceDiagrams.h"
#include "view/RenderView.h"

namespace quorvat {
namespace {

constexpr int M3 = 6;
constexpr int M2 = 5;

// The scene's view: model Y to the right and Z up at 4 pixels a unit from (100, 300). A beam of 6
// along Y from joint 1 at the origin, and a column of 4 up from it.
struct DiagramScene : qvtest::LayerScene {
  qvtest::RecordingReporter reporter;

  DiagramScene() {
    model.ModelBaseName = (qvtest::TestHome() / "frame").string();
    model.WorkFolder = qvtest::TestHome().string();
    model.LoadCaseCount = 1;
    model.DisplayScales.ForceDiagram = 1;
    model.ShowForceDiagram = true;
    build.Joint(1, 0, 0, 0);
    build.Joint(2, 0, 6, 0);
    build.Joint(3, 0, 0, 4);
    build.Member(1, 1, 2);
    build.Member(2, 1, 3);
  }

  ViewPicture Picture() {
    ViewPicture picture(model, context, camera, colours, 400, 400, 1, canvas, nullptr);
    camera.UpdateScale(400, 400);
    picture.ProjectJoints();
    return picture;
  }
  std::optional<ForceDiagrams> Build(int loadCase, int component) {
    ViewPicture picture = Picture();
    return BuildForceDiagrams(picture, loadCase, component, reporter);
  }
  void Draw(const ForceDiagrams& diagrams) {
    ViewPicture picture = Picture();
    DrawForceDiagrams(picture, diagrams);
  }
  std::string WorkFile() const { return (qvtest::TestHome() / ForceDiagramWorkFileName).string(); }
};

// A load-case record of member `number` (at `position` in the table) with (station, value) pairs
// of one component.
TMemberForceRecord ForceRecord(int number, int position, int component,
                               const std::vector<std::pair<double, double>>& stations) {
  TMemberForceRecord record;
  record.MemberNumber = number;
  record.MemberPosition = position;
  record.StationCount = static_cast<int>(stations.size());
  for (std::size_t i = 0; i < stations.size(); ++i) {
    record.StationPositions[i] = stations[i].first;
    record.Forces[static_cast<std::size_t>(component - 1)][i] = stations[i].second;
  }
  return record;
}

// An envelope record of member 1 for M3 (envelope column 2) with (station, largest, smallest).
TMemberEnvelopeRecord EnvelopeRecord(const std::vector<std::array<double, 3>>& stations) {
  TMemberEnvelopeRecord record;
  record.MemberNumber = 1;
  record.MemberPosition = 1;
  record.StationCount = static_cast<int>(stations.size());
  for (std::size_t i = 0; i < stations.size(); ++i) {
    record.StationPositions[i] = stations[i][0];
    record.Bounds[i][2][1] = stations[i][1];
    record.Bounds[i][3][1] = stations[i][2];
  }
  return record;
}

std::vector<ScreenPixel> Tips(const std::vector<DiagramPoint>& curve) {
  std::vector<ScreenPixel> tips;
  for (const DiagramPoint& p : curve) tips.push_back(p.tip);
  return tips;
}

TEST(ForceDiagrams, LargestOrdinateIsAThirdOfTheLongestMemberTimesTheScale) {
  for (const double bdt : {1.0, 2.0}) {
    DiagramScene s;
    s.model.DisplayScales.ForceDiagram = bdt;
    ASSERT_TRUE(WriteMemberForceFile(MemberForceFileName(s.model.ModelBaseName, 1),
                                     {ForceRecord(1, 1, M3, {{0, 0}, {3, 9}, {6, 0}})}));
    const std::optional<ForceDiagrams> diagrams = s.Build(1, M3);
    ASSERT_TRUE(diagrams.has_value());
    ASSERT_EQ(diagrams->size(), 1u);
    // 6 / 9 / 3 x BDT per unit of force: the 9 at mid-span stands 2 x BDT units up local axis 2 (+Z).
    const std::vector<DiagramPoint>& curve = (*diagrams)[0].curveA;
    ASSERT_EQ(curve.size(), 3u);
    EXPECT_EQ(curve[1].axis, (ScreenPixel{112, 300}));
    EXPECT_EQ(curve[1].tip, (ScreenPixel{112, 300 - static_cast<int>(8 * bdt)}));
    EXPECT_EQ(curve[0].tip, curve[0].axis);
    s.Draw(*diagrams);
    EXPECT_EQ(s.Count("line"), 5u) << "three ordinates and two outline segments";
    EXPECT_TRUE(s.reporter.messages.empty());
  }
}

TEST(ForceDiagrams, ComponentsAboutAxisThreeStandAlongIt) {
  // On the column local axis 2 is global X (not seen here) and axis 3 global Y: M2 goes right.
  DiagramScene s;
  ASSERT_TRUE(WriteMemberForceFile(MemberForceFileName(s.model.ModelBaseName, 1),
                                   {ForceRecord(2, 2, M2, {{0, 3}, {4, -3}})}));
  const std::optional<ForceDiagrams> diagrams = s.Build(1, M2);
  ASSERT_TRUE(diagrams.has_value());
  // 4 / 3 / 3 per unit: 3 gives 4/3 units, about 5 pixels, towards +Y.
  EXPECT_EQ(Tips((*diagrams)[0].curveA), (std::vector<ScreenPixel>{{105, 300}, {95, 284}}));
}

TEST(ForceDiagrams, AllZeroForcesGiveOrdinatesOfNoLength) {
  DiagramScene s;
  ASSERT_TRUE(WriteMemberForceFile(MemberForceFileName(s.model.ModelBaseName, 1),
                                   {ForceRecord(1, 1, M3, {{0, 0}, {3, 0}, {6, 0}})}));
  const std::optional<ForceDiagrams> diagrams = s.Build(1, M3);
  ASSERT_TRUE(diagrams.has_value());
  for (const DiagramPoint& p : (*diagrams)[0].curveA) EXPECT_EQ(p.tip, p.axis);
  EXPECT_TRUE(std::filesystem::exists(s.WorkFile()));
}

TEST(ForceDiagrams, EnvelopeCurvesKeepThePositiveLargestAndNegativeSmallestParts) {
  struct Case {
    const char* what;
    std::vector<std::array<double, 3>> stations;  // position, largest, smallest
    std::vector<double> positionsA;
    std::vector<double> positionsB;
  };
  const Case cases[] = {
      {"largest all negative: curve A empty", {{0, -1, -2}, {6, -1, -2}}, {}, {0, 6}},
      {"a largest of exactly 0 between positives is skipped", {{0, 2, -1}, {3, 0, -1}, {6, 2, -1}}, {0, 6}, {0, 3, 6}},
      {"a sign change adds its crossing", {{0, -1, 1}, {6, 3, -3}}, {1.5, 6}, {1.5, 6}},
  };
  for (const Case& c : cases) {
    DiagramScene s;
    ASSERT_TRUE(WriteMemberEnvelopeFile(EnvelopeFileName(s.model.ModelBaseName, 1), {EnvelopeRecord(c.stations)}));
    const std::optional<ForceDiagrams> diagrams = s.Build(2, M3);
    ASSERT_TRUE(diagrams.has_value()) << c.what;
    const ForceDiagram& d = (*diagrams)[0];
    std::vector<double> a, b;
    for (const DiagramPoint& p : d.curveA) a.push_back(p.position);
    for (const DiagramPoint& p : d.curveB) b.push_back(p.position);
    EXPECT_EQ(a, c.positionsA) << c.what;
    EXPECT_EQ(b, c.positionsB) << c.what;
    // Curve A lies above the beam (or on it), curve B below.
    for (const DiagramPoint& p : d.curveA) EXPECT_LE(p.tip.y, 300) << c.what;
    for (const DiagramPoint& p : d.curveB) EXPECT_GE(p.tip.y, 300) << c.what;
  }
}

TEST(ForceDiagrams, EnvelopeOfManySignChangesIsDrawnWholeAndTheWorkFileKeepsWhatFits) {
  DiagramScene s;
  std::vector<std::array<double, 3>> stations;
  for (int i = 0; i < ResultStationCapacity; ++i) stations.push_back({i * 0.25, i % 2 == 0 ? 1.0 : -1.0, -1.0});
  ASSERT_TRUE(WriteMemberEnvelopeFile(EnvelopeFileName(s.model.ModelBaseName, 1), {EnvelopeRecord(stations)}));
  const std::optional<ForceDiagrams> diagrams = s.Build(2, M3);
  ASSERT_TRUE(diagrams.has_value());
  // Twelve positive stations and a crossing at each of the 22 sign changes.
  ASSERT_EQ((*diagrams)[0].curveA.size(), 34u);
  s.Draw(*diagrams);
  EXPECT_EQ(s.Count("line"), (34u + 33u) + (23u + 22u)) << "every ordinate and outline of both curves";

  ForceDiagrams stored;
  const ResultFileStatus status = ReadDiagramWorkFile(s.WorkFile(), 2, true, stored);
  ASSERT_EQ(status.Accepted, 1);
  EXPECT_EQ(stored[0].curveA.size(), 23u);
  EXPECT_EQ(Tips(stored[0].curveA),
            Tips(std::vector<DiagramPoint>((*diagrams)[0].curveA.begin(), (*diagrams)[0].curveA.begin() + 23)));
  EXPECT_EQ(stored[0].curveB.size(), 23u);
  EXPECT_EQ(stored[0].stationPositions[22], 5.5);
}

TEST(ForceDiagrams, HiddenMembersAreWrittenButNotDrawn) {
  DiagramScene s;
  s.model.Members[1].Visible = {0, 1};  // the column hidden in view 1, the active view
  ASSERT_TRUE(WriteMemberForceFile(MemberForceFileName(s.model.ModelBaseName, 1),
                                   {ForceRecord(1, 1, M3, {{0, 1}, {6, 1}}), ForceRecord(2, 2, M3, {{0, 1}, {4, 1}})}));
  const std::optional<ForceDiagrams> diagrams = s.Build(1, M3);
  ASSERT_TRUE(diagrams.has_value());
  s.Draw(*diagrams);
  EXPECT_EQ(s.Count("line"), 3u) << "the beam's two ordinates and one outline";
  ForceDiagrams stored;
  EXPECT_EQ(ReadDiagramWorkFile(s.WorkFile(), 2, false, stored).Accepted, 2);
  EXPECT_EQ(stored[1].curveA[0].value, 1.0);
  s.model.ActiveView = 2;
  s.canvas = RecordingCanvas{};
  s.Draw(*diagrams);
  EXPECT_EQ(s.Count("line"), 6u) << "both members are shown in view 2";
}

TEST(ForceDiagrams, ValuesAtFirstMiddleAndLastStationAndOneStationWrittenOnce) {
  const std::pair<std::vector<std::pair<double, double>>, std::vector<std::string>> cases[] = {
      {{{0, 1}, {2, 2}, {4, 3}, {6, 4}}, {"1.00", "3.00", "4.00"}},
      {{{3, -2.5}}, {"-2.50"}},
  };
  for (const auto& [stations, texts] : cases) {
    DiagramScene s;
    s.model.ShowLoadValues = true;
    ASSERT_TRUE(WriteMemberForceFile(MemberForceFileName(s.model.ModelBaseName, 1), {ForceRecord(1, 1, M3, stations)}));
    const std::optional<ForceDiagrams> diagrams = s.Build(1, M3);
    ASSERT_TRUE(diagrams.has_value());
    s.Draw(*diagrams);
    std::vector<std::string> written;
    for (const std::string& call : s.canvas.CallsOf("text")) written.push_back(call.substr(call.rfind(' ') + 1));
    EXPECT_EQ(written, texts);
  }
}

// The fit keeps the tips 4 pixels inside the picture; their values stay whole inside it too: the
// value of a tip at the top edge is written below the edge rather than cut off above it, and the
// values at the picture's sides move in. The values read the same.
TEST(ForceDiagrams, ValuesAtTipsByTheEdgesStayInsideThePicture) {
  DiagramScene s;
  s.model.ShowLoadValues = true;
  ForceDiagram beam;
  beam.header.MemberNumber = beam.header.MemberPosition = 1;
  beam.header.StationCount = 3;
  beam.curveA = {{{4, 300}, {4, 200}, 0, 1.5}, {{200, 300}, {200, 4}, 3, 123.25}, {{395, 300}, {395, 395}, 6, -7.75}};
  s.Draw({beam});
  const int textHeight = ViewTextPixels(s.model, s.context);
  std::vector<std::string> written;
  for (const std::string& call : s.canvas.CallsOf("text")) {
    std::istringstream fields(call.substr(5));
    double x = 0, y = 0;
    int angle = 0;
    std::string text;
    fields >> x >> y >> angle >> text;
    written.push_back(text);
    EXPECT_GE(x, 0) << call;
    EXPECT_LE(x + 6.0 * static_cast<double>(text.size()), 399) << call;
    EXPECT_GE(y, 0) << call;
    EXPECT_LE(y + textHeight, 399) << call;
  }
  EXPECT_EQ(written, (std::vector<std::string>{"1.50", "123.25", "-7.75"}));
}

// The values as text calls: the text and its top centre, half its width along its direction from
// its top left (the recording canvas's characters are 6 pixels wide).
struct WrittenValue {
  std::string text;
  double x = 0, y = 0;
};
std::vector<WrittenValue> WrittenValues(const RecordingCanvas& canvas) {
  std::vector<WrittenValue> values;
  for (const std::string& call : canvas.CallsOf("text")) {
    std::istringstream fields(call.substr(5));
    WrittenValue v;
    int angle = 0;
    fields >> v.x >> v.y >> angle >> v.text;
    const double half = RecordingCanvas::CharacterWidth * static_cast<double>(v.text.size()) / 2.0;
    const double radians = angle / 10.0 * std::acos(-1.0) / 180.0;
    v.x += half * std::cos(radians);
    v.y -= half * std::sin(radians);
    values.push_back(v);
  }
  return values;
}

// Printing draws the same set on a page far larger than the control, the model at five times the
// screen's scale and placed well beyond the control's 400 x 400 pixels, at 300 dots an inch: each
// value stands over the tip of its ordinate on the page as on the screen (7.5 points above it), at
// the page's image of its place on the screen, not pushed into the control's corner of the page.
TEST(ForceDiagrams, PrintedValuesStandWhereTheScreenShowsThem) {
  DiagramScene s;
  s.model.ShowLoadValues = true;
  s.build.Joint(4, 0, 6, 4);
  s.build.Member(3, 3, 4);
  ASSERT_TRUE(WriteMemberForceFile(MemberForceFileName(s.model.ModelBaseName, 1),
                                   {ForceRecord(1, 1, M3, {{0, -6}, {3, 4.5}, {6, -7.25}}),
                                    ForceRecord(2, 2, M3, {{0, 2}, {2, -1}, {4, 3}}),
                                    ForceRecord(3, 3, M3, {{0, -8}, {3, 9}, {6, -8}})}));
  ViewPicture screen = s.Picture();
  const std::optional<ForceDiagramSet> set = ReadForceDiagramSet(screen, 1, M3, s.reporter);
  ASSERT_TRUE(set.has_value());
  DrawForceDiagrams(screen, *set);
  const std::vector<WrittenValue> onScreen = WrittenValues(s.canvas);
  const ForceDiagrams screenTips = ProjectForceDiagrams(s.camera, *set);

  const double k = 5.0;
  const ScreenPixel pageOrigin{2100, 3300};
  s.context.OutputTarget = OutputPrinter;
  s.context.PrintInProgress = 1;
  s.context.PixelsPerPoint = 300.0 / 72.0;
  s.camera.StoreZoom(static_cast<float>(k), static_cast<float>(k));
  s.camera.SetOrigin({pageOrigin.x - 100 + s.camera.OriginReference().x, pageOrigin.y - 300 + s.camera.OriginReference().y});
  RecordingCanvas page;
  ViewPicture printed(s.model, s.context, s.camera, s.colours, 400, 400, 1, s.canvas, &page);
  s.camera.UpdateScale(400, 400);
  printed.ProjectJoints();
  ASSERT_EQ(s.camera.Origin(), pageOrigin);
  DrawForceDiagrams(printed, *set);
  const std::vector<WrittenValue> onPage = WrittenValues(page);
  const ForceDiagrams pageTips = ProjectForceDiagrams(s.camera, *set);

  ASSERT_EQ(onScreen.size(), 9u);
  ASSERT_EQ(onPage.size(), onScreen.size());
  const double screenRise = DiagramValueRise, pageRise = std::round(7.5 * 300.0 / 72.0);
  std::size_t v = 0;
  for (std::size_t d = 0; d < 3; ++d) {
    for (std::size_t i = 0; i < 3; ++i, ++v) {
      const ScreenPixel st = screenTips[d].curveA[i].tip, pt = pageTips[d].curveA[i].tip;
      EXPECT_EQ(onPage[v].text, onScreen[v].text);
      // The tips: the page's image of the screen's.
      EXPECT_NEAR(pt.x - pageOrigin.x, k * (st.x - 100), k);
      EXPECT_NEAR(pt.y - pageOrigin.y, k * (st.y - 300), k);
      // Each value over its tip, on the screen (all inside the control here) and on the page.
      EXPECT_NEAR(onScreen[v].x, st.x, 1) << onScreen[v].text;
      EXPECT_NEAR(onScreen[v].y, st.y - screenRise, 1) << onScreen[v].text;
      EXPECT_NEAR(onPage[v].x, pt.x, 1) << onPage[v].text;
      EXPECT_NEAR(onPage[v].y, pt.y - pageRise, 1) << onPage[v].text;
    }
  }
  EXPECT_EQ(s.canvas.CallsOf("text").size(), 9u) << "nothing of the printed page goes to the back buffer";
}

// With the values shown, the screen's picture (and the BMP file, its copy) is titled with the unit
// of the values at its top left; the printed page has the title in its header, not twice.
TEST(ForceDiagrams, PictureOfValuesIsTitledWithTheirUnit) {
  const int shown = CurrentLanguage();
  SetCurrentLanguage(LanguageEnglish);
  for (const bool values : {true, false}) {
    for (const int target : {OutputScreen, OutputPrinter}) {
      DiagramScene s;
      s.model.ShowLoadValues = values;
      s.model.ForceComponent = M3;
      s.model.CurrentLoadCase = 1;
      s.model.ForceFactor = 10;
      s.context.OutputTarget = target;
      RecordingCanvas page;
      ViewPicture picture(s.model, s.context, s.camera, s.colours, 400, 400, 1, s.canvas, &page);
      s.camera.UpdateScale(400, 400);
      picture.ProjectJoints();
      DrawForceDiagramTitle(picture);
      const std::vector<std::string> texts = target == OutputScreen ? s.canvas.CallsOf("text") : page.CallsOf("text");
      if (!values || target == OutputPrinter) {
        EXPECT_TRUE(texts.empty()) << values << target;
        continue;
      }
      ASSERT_EQ(texts.size(), 1u);
      EXPECT_EQ(texts[0], "text 4 4 0 M3 Bending Moment Force Diagram - Load case 1 (kN.m)");
    }
  }
  SetCurrentLanguage(shown);
}

// A uniformly loaded beam (w 10 down along local axis 2, 6 long) with the default three stations:
// its moment between the stations is the parabola -w x (6 - x) / 2 (-33.75 at x 1.5), not a V;
// ordinates stand at the stations only, the values are written at them, and the work file keeps
// the three stations the popup and the older readers know.
TEST(ForceDiagrams, LoadedMemberFollowsItsLoadsBetweenTheStations) {
  DiagramScene s;
  s.model.ShowLoadValues = true;
  s.model.Members[0].UserLoads.Edit(1).Add({MemberLoadType::UniformLocal, {0, 0, 1, -10, 0, 0, 0, 0}});
  ASSERT_TRUE(WriteMemberForceFile(MemberForceFileName(s.model.ModelBaseName, 1),
                                   {ForceRecord(1, 1, M3, {{0, 0}, {3, -45}, {6, 0}})}));
  const std::optional<ForceDiagrams> diagrams = s.Build(1, M3);
  ASSERT_TRUE(diagrams.has_value());
  const std::vector<DiagramPoint>& curve = (*diagrams)[0].curveA;
  std::vector<double> stations;
  bool quarter = false;
  for (const DiagramPoint& p : curve) {
    if (p.station) stations.push_back(p.position);
    if (p.position == 1.5) quarter = std::abs(p.value + 33.75) < 1e-9;
  }
  EXPECT_EQ(stations, (std::vector<double>{0, 3, 6}));
  EXPECT_TRUE(quarter);
  EXPECT_GT(curve.size(), 10u);
  s.Draw(*diagrams);
  EXPECT_EQ(s.Count("line"), 3 + curve.size() - 1) << "three ordinates and the outline through every point";
  std::vector<std::string> written;
  for (const std::string& call : s.canvas.CallsOf("text")) written.push_back(call.substr(call.rfind(' ') + 1));
  EXPECT_EQ(written, (std::vector<std::string>{"0.00", "-45.00", "0.00"}));

  ForceDiagrams kept;
  ASSERT_TRUE(ReadDiagramWorkFile(s.WorkFile(), static_cast<int>(s.model.Members.size()), false, kept).Opened);
  ASSERT_EQ(kept.size(), 1u);
  ASSERT_EQ(kept[0].curveA.size(), 3u);
  EXPECT_EQ(kept[0].curveA[1].value, -45.0);
}

// A beam at the top of the picture whose diagram (a third of the 60-long column, 80 pixels) would
// run out of it: the scale shrinks until the tip stands at the margin (60 - 56 = 4 pixels from the
// top); the user's scale BDT still sizes the fitted diagram.
TEST(ForceDiagrams, ScaleFitsTheDiagramIntoThePictureBeforeTheUsersScale) {
  for (const double bdt : {1.0, 2.0}) {
    DiagramScene s;
    s.model.DisplayScales.ForceDiagram = bdt;
    s.build.Joint(4, 0, 0, 60);
    s.build.Joint(5, 0, 6, 60);
    s.build.Member(3, 4, 5);
    s.build.Member(4, 1, 4);
    ASSERT_TRUE(WriteMemberForceFile(MemberForceFileName(s.model.ModelBaseName, 1),
                                     {ForceRecord(3, 3, M3, {{0, 0}, {3, 9}, {6, 0}}),
                                      ForceRecord(4, 4, M3, {{0, 0}, {60, 0}})}));
    const std::optional<ForceDiagrams> diagrams = s.Build(1, M3);
    ASSERT_TRUE(diagrams.has_value());
    const DiagramPoint& top = (*diagrams)[0].curveA[1];
    EXPECT_EQ(top.axis.y, 60);
    EXPECT_NEAR(top.tip.y, 60 - bdt * (60 - DiagramFitMargin), 1.0);
  }
}

// The set kept in model coordinates draws, under a fit and the user's scale, every line its
// projection draws: the points between the stations are projected without their axis points.
TEST(ForceDiagrams, TheKeptSetDrawsWhatItsProjectionDraws) {
  for (const double bdt : {1.0, 2.5}) {
    DiagramScene s;
    s.model.DisplayScales.ForceDiagram = bdt;
    s.model.ShowLoadValues = true;
    s.build.Joint(4, 0, 0, 60);
    s.build.Joint(5, 0, 6, 60);
    s.build.Member(3, 4, 5);
    s.model.Members[2].UserLoads.Edit(1).Add({MemberLoadType::UniformLocal, {0, 0, 1, -10, 0, 0, 0, 0}});
    ASSERT_TRUE(WriteMemberForceFile(MemberForceFileName(s.model.ModelBaseName, 1),
                                     {ForceRecord(1, 1, M3, {{0, 0}, {3, 9}, {6, 0}}),
                                      ForceRecord(3, 3, M3, {{0, 5}, {3, -40}, {6, 5}})}));
    ViewPicture picture = s.Picture();
    const std::optional<ForceDiagramSet> set = ReadForceDiagramSet(picture, 1, M3, s.reporter);
    ASSERT_TRUE(set.has_value());
    ASSERT_GT(set->diagrams[1].countA, 3u);
    DrawForceDiagrams(picture, *set);
    const std::vector<std::string> fromSet = s.canvas.Calls();
    DrawForceDiagrams(picture, ProjectForceDiagrams(picture, *set));
    const std::vector<std::string>& all = s.canvas.Calls();
    ASSERT_EQ(all.size(), 2 * fromSet.size());
    EXPECT_TRUE(std::equal(fromSet.begin(), fromSet.end(), all.begin() + static_cast<std::ptrdiff_t>(fromSet.size())))
        << bdt;
    EXPECT_GT(s.Count("line"), 20u);
  }
}

// Only the chosen component is read from each record: every component of the file holds other
// values, and a member the model lacks (no diagram) still has its stations passed over, so the
// members after it keep their own.
TEST(ForceDiagrams, EachComponentTakesItsOwnValuesAndEachMemberItsOwnStations) {
  DiagramScene s;
  const auto record = [](int number, int position, int stations) {
    TMemberForceRecord r;
    r.MemberNumber = number;
    r.MemberPosition = position;
    r.StationCount = stations;
    for (std::size_t i = 0; i < static_cast<std::size_t>(stations); ++i) {
      r.StationPositions[i] = 2.0 * static_cast<double>(i);
      for (std::size_t c = 0; c < 6; ++c) r.Forces[c][i] = 100.0 * number + 10.0 * static_cast<double>(c + 1) + i;
    }
    return r;
  };
  const std::vector<TMemberForceRecord> records = {record(9, 1, 4), record(1, 1, 3), record(2, 2, 2)};
  ASSERT_TRUE(WriteMemberForceFile(MemberForceFileName(s.model.ModelBaseName, 1), records));
  for (int component = 1; component <= 6; ++component) {
    const std::optional<ForceDiagrams> diagrams = s.Build(1, component);
    ASSERT_TRUE(diagrams.has_value());
    ASSERT_EQ(diagrams->size(), 3u);
    EXPECT_TRUE((*diagrams)[0].curveA.empty()) << "member 9 is not in the model";
    for (std::size_t r = 1; r < 3; ++r) {
      const std::vector<DiagramPoint>& curve = (*diagrams)[r].curveA;
      ASSERT_EQ(curve.size(), static_cast<std::size_t>(records[r].StationCount)) << component;
      for (std::size_t i = 0; i < curve.size(); ++i) {
        EXPECT_EQ(curve[i].value, records[r].Forces[static_cast<std::size_t>(component - 1)][i]) << component;
        EXPECT_EQ(curve[i].position, records[r].StationPositions[i]);
      }
    }
  }
}

// A member's points summed from its projected end, span and axis take the pixel the camera gives
// the point At places (and a fit about the axis point moves, as the diagrams' tips are placed), or
// nothing where the sum lies too near a half pixel to tell: over members in every direction and
// several views, for ordinates of any size, and for tips put on half pixels on purpose.
// The members' curves are built in runs on the free cores and joined in the order of the file:
// every diagram holds its own member's curve, point for point as ForceCurve gives it under that
// member's loads, whichever run built it (members without loads: their stations).
TEST(ForceDiagrams, EveryMembersCurveIsItsOwnWhicheverRunBuiltIt) {
  DiagramScene s;
  std::vector<TMemberForceRecord> records{ForceRecord(1, 1, M3, {{0, 0}, {3, 9}, {6, 0}}),
                                          ForceRecord(2, 2, M3, {{0, 1}, {4, -1}})};
  for (int m = 0; m < 1500; ++m) {
    const int number = 3 + m;
    s.build.Joint(2 * number, m, 0, 10);
    s.build.Joint(2 * number + 1, m, 6, 10);
    s.build.Member(number, 2 * number, 2 * number + 1);
    if (m % 3 != 0) {
      s.model.Members.back().UserLoads.Edit(1).Add(
          {MemberLoadType::UniformLocal, {0, 0, 1, -1.0 - m % 7, 0, 0, 0, 0}});
    }
    records.push_back(ForceRecord(number, number, M3, {{0, m % 5}, {3, -m % 11}, {6, m % 13}}));
  }
  ASSERT_TRUE(WriteMemberForceFile(MemberForceFileName(s.model.ModelBaseName, 1), records));
  ViewPicture picture = s.Picture();
  const std::optional<ForceDiagramSet> set = ReadForceDiagramSet(picture, 1, M3, s.reporter);
  ASSERT_TRUE(set.has_value());
  ASSERT_EQ(set->diagrams.size(), records.size());
  const MemberLoadGatherer gatherer(s.model);
  for (std::size_t r = 0; r < records.size(); ++r) {
    const TMemberForceRecord& record = records[r];
    const std::vector<ForcePoint> own =
        ForceCurve(gatherer.Gather(static_cast<int>(r), 1), M3, record.StationPositions.data(),
                   record.Forces[M3 - 1].data(), static_cast<std::size_t>(record.StationCount));
    const std::span<const ForcePoint> kept = set->CurveA(set->diagrams[r]);
    ASSERT_EQ(set->diagrams[r].header.MemberNumber, record.MemberNumber);
    ASSERT_EQ(kept.size(), own.size()) << "member " << record.MemberNumber;
    for (std::size_t i = 0; i < own.size(); ++i) {
      EXPECT_EQ(kept[i].position, own[i].position) << record.MemberNumber;
      EXPECT_EQ(kept[i].value, own[i].value) << record.MemberNumber;
      EXPECT_EQ(kept[i].station, own[i].station) << record.MemberNumber;
    }
  }
}

TEST(MemberProjection, PixelsAreThoseOfAtsPointsThroughTheCamera) {
  const struct {
    int theta, phi;
    float zoom;
    ScreenPixel origin;
  } views[] = {{60, 330, 1, {200, 150}}, {0, 0, 1, {100, 300}}, {217, 113, 7.3f, {321, -45}}, {90, 270, 0.1f, {0, 0}}};
  std::mt19937_64 random(116);
  std::uniform_real_distribution<double> coordinate(-300.0, 300.0), unit(-0.2, 1.2), ordinate(-50.0, 50.0);
  int given = 0, refused = 0, halvesRefused = 0;
  for (const auto& view : views) {
    DiagramScene s;
    for (int m = 0; m < 40; ++m) {
      s.build.Joint(10 + 2 * m, coordinate(random), coordinate(random), coordinate(random));
      s.build.Joint(11 + 2 * m, coordinate(random), coordinate(random), coordinate(random));
      s.build.Member(10 + m, 10 + 2 * m, 11 + 2 * m);
      s.model.Members.back().AxisMode = static_cast<std::uint8_t>(m % 2);
      s.model.Members.back().AxisData = {m % 2 == 0 ? 30.0 * m : coordinate(random), coordinate(random),
                                         coordinate(random)};
    }
    s.camera.SetTheta(view.theta);
    s.camera.SetPhi(view.phi);
    s.camera.SetZoomX(view.zoom, s.context);
    s.camera.SetZoomY(view.zoom, s.context);
    s.camera.SetOrigin(view.origin);
    const ViewPicture picture = s.Picture();
    for (int m = 0; m < static_cast<int>(s.model.Members.size()); ++m) {
      const std::optional<MemberOffsets> member = MemberOffsets::Of(picture, m);
      if (!member) continue;
      for (const OffsetAxis axis : {OffsetAxis::Local2, OffsetAxis::Local3, OffsetAxis::Local1, OffsetAxis::Z}) {
        const MemberProjection projection(s.camera, *member, axis);
        // The long way: At, a fit about the axis point as the diagrams fit their tips, the camera.
        const auto longWay = [&](double position, double delta, double fit) {
          TPoint3 p = member->At(position, axis, delta, true);
          if (fit != 1.0) {
            const TPoint3 a = member->At(position, axis, 0.0, true);
            p = {a.X + (p.X - a.X) * fit, a.Y + (p.Y - a.Y) * fit, a.Z + (p.Z - a.Z) * fit};
          }
          return s.camera.WorldToScreen(p.X, p.Y, p.Z);
        };
        const auto check = [&](double position, double delta, double fit) {
          const std::optional<ScreenPixel> pixel = projection.Pixel(position, delta, fit);
          if (!pixel) {
            ++refused;
            return false;
          }
          ++given;
          EXPECT_EQ(*pixel, longWay(position, delta, fit)) << position << " " << delta << " " << fit;
          return true;
        };
        for (int n = 0; n < 50; ++n) {
          const double position = unit(random) * member->Length();
          for (const double fit : {1.0, 0.37, 2.5}) check(position, ordinate(random), fit);
        }
      }
      // Points put on a half pixel across, moved along X from end I: there the sum cannot tell.
      const MemberProjection alongX(s.camera, *member, OffsetAxis::X);
      const ViewCamera::ScaledVector end = s.camera.Scaled(member->EndI().x, member->EndI().y, member->EndI().z);
      const double across = s.camera.Scaled(1.0, 0.0, 0.0).u;
      if (std::fabs(across) < 1e-3) continue;
      for (int k = -3; k <= 3; ++k) {
        const double delta = (std::floor(end.u) + k + 0.5 - end.u) / across;
        const std::optional<ScreenPixel> pixel = alongX.Pixel(0.0, delta);
        const TPoint3 p = member->At(0.0, OffsetAxis::X, delta, true);
        if (pixel) {
          EXPECT_EQ(*pixel, s.camera.WorldToScreen(p.X, p.Y, p.Z));
        } else {
          ++halvesRefused;
        }
      }
    }
  }
  EXPECT_GT(given, 100 * refused) << "the sums decide all but a few points";
  EXPECT_GT(halvesRefused, 0) << "points on a half pixel were tried";
}

TEST(ForceDiagrams, MissingFileIsReportedOnceAndSwitchesTheDiagramOff) {
  SetCurrentLanguage(LanguageEnglish);
  DiagramScene s;
  EXPECT_FALSE(s.Build(1, M3).has_value());
  ASSERT_EQ(s.reporter.messages.size(), 1u);
  EXPECT_EQ(s.reporter.messages[0], "Does not exist frame force File - Load case 1");
  EXPECT_FALSE(s.model.ShowForceDiagram);
  SetCurrentLanguage(LanguageVietnamese);
}

TEST(ForceDiagrams, CaseOrComponentOutOfRangeBuildsNothing) {
  DiagramScene s;
  for (const auto& [loadCase, component] : {std::pair{0, M3}, {3, M3}, {1, 0}, {1, 7}}) {
    EXPECT_FALSE(s.Build(loadCase, component).has_value()) << loadCase << " " << component;
  }
  EXPECT_TRUE(s.reporter.messages.empty());
  EXPECT_FALSE(std::filesystem::exists(s.WorkFile()));
}

}  // namespace
}  // namespace quorvat
