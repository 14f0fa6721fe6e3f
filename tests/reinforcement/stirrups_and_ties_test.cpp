// Stirrups and ties as the design asked them: laid for the legs the drawings give, thickened
// where they would stand closer than 50 mm, a column's ties at least a quarter of its largest bar,
// stirrups edited by hand checked both ways, and the legs and shear steel kept for Export.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <regex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "ArrangementFixture.h"
#include "common/RecordingReporter.h"
#include "common/TestHome.h"
#include "core/Language.h"
#include "core/Paths.h"
#include "core/Text.h"
#include "core/TextFile.h"
#include "modelfile/DetailingSideFiles.h"
#include "reinforcement/ArrangedInputs.h"
#include "reinforcement/ArrangementRun.h"
#include "reinforcement/ColumnTies.h"
#include "reinforcement/DecidedDrawing.h"
#include "reinforcement/DrawableMembers.h"
#include "reinforcement/DrawingCommands.h"
#include "reinforcement/DrawingTexts.h"
#include "reinforcement/MemberSteelCheck.h"
#include "reinforcement/ReinforcementTexts.h"
#include "reinforcement/StirrupSpacing.h"
#include "shell/ProcessRunner.h"

using namespace quorvat;
namespace fs = std::filesystem;

namespace {

std::vector<std::string> Fields(const std::string& line) {
  std::vector<std::string> fields;
  std::istringstream in(line);
  for (std::string field; in >> field;) fields.push_back(field);
  return fields;
}

TEST(StirrupSpacing, DrawnLegsAndThickerStirrups) {
  // Four legs at 150 mm give with two legs drawn 75 mm; one or two legs keep theirs.
  const struct {
    double spacing;
    int legs;
    double drawn;
  } legs[] = {{15.0, 4, 7.5}, {15.0, 3, 10.0}, {15.0, 2, 15.0}, {15.0, 1, 15.0}, {15.0, 0, 15.0}};
  for (const auto& c : legs) EXPECT_DOUBLE_EQ(DrawnLegsSpacing(c.spacing, c.legs), c.drawn) << c.legs;

  // Two legs of 6 mm at 30 mm give 2 x 0.28274 / 3 = 0.18850 cm2/cm: of 8 mm 2 x 0.50265 / 0.18850
  // = 5.33 cm, laid at 50 mm. Half of it again: 8 mm at 26.7 mm, 10 mm at 41.7 mm, 12 mm at 60 mm.
  // At 6 mm 0.5 cm asks 1.131 cm2/cm: 16 mm would stand 35.6 mm apart, none is laid.
  const double six = 2 * StirrupLegArea(6);
  const struct {
    double area, limit;
    int least;
    int diameter;
    double spacing;
  } thirds[] = {
      {six / 15.0, 20.0, 6, 6, 15.0},   // as asked
      {six / 3.0, 20.0, 6, 8, 5.0},     // thickened to 8 mm
      {six / 1.5, 20.0, 6, 12, 6.0},    // 10 mm would stand 41.7 mm apart
      {six / 0.5, 20.0, 6, 0, 3.0},     // none keeps 50 mm
      {0.0, 15.0, 8, 8, 15.0},          // nothing asked: the zone's limit
  };
  for (const auto& c : thirds) {
    const ThirdStirrups laid = LayThirdStirrups(c.area, c.limit, c.least);
    EXPECT_EQ(laid.diameter, c.diameter) << c.area;
    EXPECT_DOUBLE_EQ(laid.spacing, c.spacing) << c.area;
  }
}

// The legs a beam's rows hold: an inner stirrup needs four bars in both outer rows, a link three;
// never more than the design asks, nor than four.
TEST(StirrupSpacing, TheLegsDrawnAreThoseTheRowsHold) {
  const struct {
    int design, bottom, top, drawn;
  } cases[] = {
      {4, 4, 4, 4}, {4, 5, 6, 4}, {4, 4, 3, 3}, {4, 2, 4, 2}, {3, 4, 4, 3}, {3, 3, 3, 3}, {3, 2, 3, 2},
      {6, 6, 6, 4}, {2, 6, 6, 2}, {1, 4, 4, 2}, {0, 4, 4, 2},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DrawnLegsFor(c.design, c.bottom, c.top), c.drawn) << c.design << " " << c.bottom << " " << c.top;
  }
}

TEST(ColumnTies, AQuarterOfTheLargestBarFromTheBarTable) {
  const struct {
    int bar, tie;
  } cases[] = {{0, 0}, {16, 6}, {22, 6}, {24, 6}, {25, 8}, {28, 8}, {32, 8}, {36, 10}, {40, 10}};
  for (const auto& c : cases) EXPECT_EQ(LeastTieFor(c.bar), c.tie) << c.bar;
}

class Stirrups : public ::testing::Test {
 protected:
  void SetUp() override { SwitchLanguage(LanguageEnglish); }
  void TearDown() override { SetCurrentLanguage(LanguageVietnamese); }

  // A 7.8 m beam, 30 x 60, whose design asks stirrups of `legs` legs of 8 mm at 150 mm near its
  // supports and at 300 mm in its middle.
  // `bars` the range of its main bars and `area` what both faces ask all along (cm2).
  void Beam(int legs, double endSpacing = 15.0, int stirrup = 8, std::pair<int, int> bars = {14, 22}, double area = 4.0) {
    setting = f.AddSetting("DAM", bars.first, bars.second, stirrup, "KDX");
    f.model.ConcreteDesigns[setting].StirrupLegs = static_cast<std::uint8_t>(legs);
    f.Joints({0.0, 7.8});
    f.Member(1, 1, 2);
    f.model.Members[0].DesignName = "DAM";
    std::vector<qvtest::StationSpec> stations = qvtest::EvenStations(7.8, 7, area, area, 30.0);
    stations.front().stirrup = stations.back().stirrup = endSpacing;
    f.Record(1, setting, stations);
    f.WriteResults();
    TDetailingMember& beam = f.Detailing("B1", 1, {1, 2}, {{1}}, 0.3, 0.6);
    beam.Supports[1].Position = 7.8;
    beam.Spans[0].Length = 7.8;
  }
  // Arranges; the message said, "" for none.
  std::string Arrange(int arranged = 1) {
    qvtest::RecordingReporter reporter;
    EXPECT_EQ(ArrangeReinforcement(f.model, reporter), arranged);
    return reporter.messages.empty() ? std::string() : reporter.messages[0];
  }
  TDetailingMember& M() { return f.model.DetailingMembers[1]; }
  // Edits the stirrups of span 1's third `third` as the detailing editor's OK stores them, and
  // checks the member as the OK does: the lines said.
  std::string Edit(int third, int diameter, double spacing) {
    const CountedTable<TDetailingMember, MaxDetailingMembers> before = f.model.DetailingMembers;
    M().Spans[0].Stirrups[static_cast<std::size_t>(third - 1)] = {static_cast<std::uint8_t>(diameter), spacing};
    return EditedMembersMessage(f.model, RedecideEditedMembers(f.model, &before));
  }

  // The stock the laps were decided for: Export compares with it.
  double Stock() { return M().Decisions ? M().Decisions->StockLength : 0.0; }

  qvtest::ArrangementModel f;
  int setting = 0;
};

// The design's four legs of 8 mm at 150 mm (0.134 cm2/cm) are laid as two at 75 mm, set out at
// 70 mm, and Arrange says so; the middle's 300 mm as 150 mm. Two legs keep the 150 mm.
TEST_F(Stirrups, FourLegsAreLaidAsTheTwoDrawnNeedThemAndSaidSo) {
  Beam(4);
  const std::string said = Arrange();
  // Rows of two bars hold no inner legs: said at the first third.
  const std::string place = FormatText(ReinforcementText::StirrupPlace, {"span", "1", "1"});
  EXPECT_NE(said.find(FormatText(ReinforcementText::StirrupsForDrawnLegs, {"B1", "4", place, "2", "2", "4"})),
            std::string::npos)
      << said;
  ASSERT_TRUE(M().Decisions);
  EXPECT_TRUE(M().Decisions->StirrupLegs.empty());
  const TDetailingSpan& span = M().Spans[0];
  for (int t : {0, 2}) {
    EXPECT_EQ(span.Stirrups[t].StirrupDiameter, 8);
    EXPECT_DOUBLE_EQ(span.Stirrups[t].StirrupSpacing, 7.0) << t;
  }
  EXPECT_DOUBLE_EQ(span.Stirrups[1].StirrupSpacing, 15.0);
  // Kept for Export: the legs, and the shear steel asked of the two legs drawn.
  ASSERT_TRUE(M().Decisions && M().Decisions->Inputs);
  const TDecisionInputs& inputs = *M().Decisions->Inputs;
  ASSERT_EQ(inputs.Materials.size(), 1u);
  EXPECT_EQ(inputs.Materials[0].Legs, 4);
  ASSERT_EQ(inputs.Demands.size(), 1u);
  ASSERT_TRUE(inputs.Demands[0].Stirrups);
  EXPECT_NEAR((*inputs.Demands[0].Stirrups)[0], 4 * StirrupLegArea(8) / 15.0, 1e-12);
}

TEST_F(Stirrups, TwoLegsKeepTheDesignsSpacingAndNothingIsSaid) {
  Beam(2);
  EXPECT_EQ(Arrange(), "");
  EXPECT_DOUBLE_EQ(M().Spans[0].Stirrups[0].StirrupSpacing, 15.0);
}

// The legs and the shear steel reach the side file and read back; a file of an earlier version
// (three numbers of bars, twelve of areas) still reads, without them.
TEST_F(Stirrups, TheLegsAndTheShearSteelAreSavedAndEarlierFilesStillRead) {
  Beam(4);
  Arrange();
  const TDecisionInputs arranged = *M().Decisions->Inputs;
  const std::string base = (qvtest::TestHome() / "saved").string();
  std::vector<std::string> lines = DrawingElementLines(f.model);
  const auto reopen = [&](const std::vector<std::string>& dnv) {
    ASSERT_TRUE(WriteTextLines(base + ".dnv", dnv));
    qvtest::WriteBytes(base + ".dam", DetailingMemberFileBytes(f.model));
    M().Decisions.reset();
    qvtest::RecordingReporter reporter;
    ASSERT_TRUE(ReadDetailingSideFiles(f.model, base, reporter)) << reporter.messages[0];
  };
  reopen(lines);
  ASSERT_TRUE(M().Decisions && M().Decisions->Inputs);
  EXPECT_EQ(*M().Decisions->Inputs, arranged);

  for (std::string& line : lines) {
    const std::vector<std::string> fields = Fields(line);
    if (fields.empty()) continue;
    std::size_t keep = 0;
    if (fields[0] == InputBarsKey) keep = 5;
    if (fields[0] == InputDemandKey) keep = 14;
    if (keep == 0) continue;
    ASSERT_EQ(fields.size(), keep + (fields[0] == InputBarsKey ? 1u : 3u)) << line;
    line.clear();
    for (std::size_t k = 0; k < keep; ++k) line += (k ? " " : "") + fields[k];
  }
  reopen(lines);
  ASSERT_TRUE(M().Decisions && M().Decisions->Inputs);
  ASSERT_EQ(M().Decisions->Inputs->Materials.size(), 1u);
  ASSERT_EQ(M().Decisions->Inputs->Demands.size(), 1u);
  EXPECT_EQ(M().Decisions->Inputs->Materials[0].Legs, 0);
  EXPECT_FALSE(M().Decisions->Inputs->Demands[0].Stirrups);
  // Laid by an earlier version for the legs asked but drawn with two: named at Export.
  const std::vector<SinceArrange> compared = CompareWithModel(f.model, Stock());
  ASSERT_EQ(compared.size(), 1u);
  ASSERT_EQ(compared[0].changed.size(), 1u);
  EXPECT_EQ(compared[0].changed[0], FormatText(DrawingText::LegsNotLaid, {"DAM", "4"}));
}

// The setting's legs, or the shear its design results ask, changed since Arrange: Export names
// the member; results that ask more than the stirrups laid leave it out with the third short.
TEST_F(Stirrups, ExportNamesLegsAndStirrupNeedsChangedSinceArrange) {
  Beam(2);
  Arrange();
  EXPECT_FALSE(CompareWithModel(f.model, Stock())[0].LeavesOut());
  f.model.ConcreteDesigns[setting].StirrupLegs = 4;
  const SinceArrange legs = CompareWithModel(f.model, Stock())[0];
  ASSERT_EQ(legs.changed.size(), 1u);
  EXPECT_EQ(legs.changed[0], FormatText(DrawingText::ChangedLegs, {"DAM", "4", "2"}));

  // Legs as before, the results now asking 100 mm at the supports: 1.005 cm2/m laid at 150 mm
  // against 1.005 / 0.1 = 10.05 cm2/m asked, each end third short.
  f.model.ConcreteDesigns[setting].StirrupLegs = 2;
  std::vector<qvtest::StationSpec> stations = qvtest::EvenStations(7.8, 7, 4.0, 4.0, 30.0);
  stations.front().stirrup = stations.back().stirrup = 10.0;
  qvtest::ArrangementModel results;  // writes the new records to the same file
  results.Record(1, 2, stations);
  results.WriteResults();
  const SinceArrange now = CompareWithModel(f.model, Stock())[0];
  EXPECT_TRUE(now.resultsChanged);
  std::vector<int> thirds;
  for (const ArrangementNote& note : now.shortNow) {
    if (note.Problem == ArrangementProblem::StirrupsShort) thirds.push_back(note.Third);
  }
  EXPECT_EQ(thirds, (std::vector<int>{1, 3}));
}

// Stirrups typed by hand are checked at OK against the design, the least diameter and the largest
// spacing, and the member is left out until they are mended; mended, it is drawn again.
TEST_F(Stirrups, StirrupsEditedByHandAreCheckedBothWays) {
  Beam(2, 8.0);
  Arrange();
  ASSERT_DOUBLE_EQ(M().Spans[0].Stirrups[0].StirrupSpacing, 8.0);
  // Asked: 2 x 0.50265 / 8 = 0.12566 cm2/cm (12.57 cm2/m); laid 6 mm at 300 mm: 2 x 0.28274 / 30
  // = 1.88 cm2/m; 6 mm under the setting's 8; 300 mm wider than h/3 = 200 mm in a support zone.
  const std::string said = Edit(1, 6, 30.0);
  EXPECT_EQ(M().Arranged, MemberSteelShort);
  const std::string place = FormatText(ReinforcementText::StirrupPlace, {"span", "1", "1"});
  for (const std::string& line :
       {FormatText(ReinforcementText::StirrupsShort, {"B1", place, "1.88", "12.57"}),
        FormatText(ReinforcementText::StirrupsTooThin, {"B1", place, "6", "8"}),
        FormatText(ReinforcementText::StirrupsTooWide, {"B1", place, "300", "200"})}) {
    EXPECT_NE(said.find(line), std::string::npos) << line << "\n" << said;
  }
  EXPECT_EQ(WhyLeftOut(M()), LeftOut::SteelShort);
  // Mended: drawn again.
  const std::string mended = Edit(1, 8, 8.0);
  EXPECT_EQ(M().Arranged, MemberArranged) << mended;
  EXPECT_EQ(mended.find(place), std::string::npos) << mended;
  // Closer stirrups of a thicker size are no fault.
  Edit(1, 10, 5.0);
  EXPECT_EQ(M().Arranged, MemberArranged);
}

// Stirrups that would stand closer than 50 mm are laid of the next size that keeps 50 mm, and
// Arrange says so; where none up to 16 mm does, the member is not arranged, with the figures.
TEST_F(Stirrups, StirrupsCloserThan50mmAreThickenedOrRefused) {
  Beam(2, 3.0, 6);
  const std::string said = Arrange();
  const std::string place = FormatText(ReinforcementText::StirrupPlace, {"span", "1", "1"});
  EXPECT_NE(said.find(FormatText(ReinforcementText::StirrupsThickened, {"B1", place, "8", "6"})), std::string::npos)
      << said;
  EXPECT_EQ(M().Spans[0].Stirrups[0].StirrupDiameter, 8);
  EXPECT_DOUBLE_EQ(M().Spans[0].Stirrups[0].StirrupSpacing, 5.0);
  EXPECT_EQ(M().Spans[0].Stirrups[1].StirrupDiameter, 6);
}

TEST_F(Stirrups, StirrupsNoSizeKeeps50mmApartLeaveTheBeamUnarranged) {
  Beam(2, 0.5, 6);
  const std::string said = Arrange(0);
  const std::string place = FormatText(ReinforcementText::StirrupPlace, {"span", "1", "1"});
  EXPECT_NE(said.find(FormatText(ReinforcementText::StirrupsTooClose, {"B1", place, "5", "6", "16"})), std::string::npos)
      << said;
  EXPECT_EQ(WhyLeftOut(M()), LeftOut::NotArranged);
}

// Columns of 28 mm bars with the setting's 6 mm ties: laid of 8 mm, and said; ties edited back to
// 6 mm are named at OK and leave the column out.
TEST_F(Stirrups, ColumnTiesHoldAQuarterOfTheLargestBar) {
  const int setting = f.AddSetting("COT", 28, 28, 6, "DX");
  f.Joints({0.0, 3.0});
  f.Member(1, 1, 2);
  f.model.Members[0].DesignName = "COT";
  f.Record(1, setting, qvtest::EvenStations(3.0, 3, 12.0, 12.0, 15.0), DesignKindColumn);
  f.WriteResults();
  f.Detailing("C1", 0, {1, 2}, {{1}}, 0.4, 0.4);
  const std::string said = Arrange();
  EXPECT_EQ(LargestBarOfSegment(M(), 1), 28);
  EXPECT_NE(said.find(FormatText(ReinforcementText::TiesThickened, {"C1", "1", "8", "6", "28"})), std::string::npos)
      << said;
  for (const TStirrups& third : M().Spans[0].Stirrups) {
    EXPECT_EQ(third.StirrupDiameter, 8);
    EXPECT_DOUBLE_EQ(third.StirrupSpacing, 15.0);  // the design's spacing kept
  }
  const std::string edited = Edit(2, 6, 15.0);
  EXPECT_EQ(M().Arranged, MemberSteelShort);
  const std::string place = FormatText(ReinforcementText::StirrupPlace, {"segment", "1", "2"});
  EXPECT_NE(edited.find(FormatText(ReinforcementText::StirrupsTooThin, {"C1", place, "6", "8"})), std::string::npos)
      << edited;
}

// A column designed for ties of four legs at 150 mm (0.134 cm2/cm of 8 mm) is drawn with one
// closed tie of two legs: laid at 75 mm so that two give the same, set out at 70 mm (the site's
// step), and said; three legs at 100 mm; two legs keep 150.
TEST_F(Stirrups, ColumnTiesOfMoreLegsAreLaidAsTheTwoDrawnNeedThemAndSaidSo) {
  struct Case {
    int legs;
    double spacing;  // cm, by hand: 15 x 2 / legs, down to whole centimetres
    bool said;
  };
  for (const Case& c : {Case{4, 7.0, true}, Case{3, 10.0, true}, Case{2, 15.0, false}}) {
    qvtest::ArrangementModel g;
    const int cot = g.AddSetting("COT", 16, 16, 8, "DX");
    g.model.ConcreteDesigns[cot].StirrupLegs = static_cast<std::uint8_t>(c.legs);
    g.Joints({0.0, 3.0});
    g.Member(1, 1, 2);
    g.model.Members[0].DesignName = "COT";
    g.Record(1, cot, qvtest::EvenStations(3.0, 3, 6.0, 6.0, 15.0), DesignKindColumn);
    g.WriteResults();
    g.Detailing("C1", 0, {1, 2}, {{1}}, 0.4, 0.4);
    qvtest::RecordingReporter reporter;
    EXPECT_EQ(ArrangeReinforcement(g.model, reporter), 1) << c.legs;
    const std::string said = reporter.messages.empty() ? std::string() : reporter.messages[0];
    const std::string line =
        FormatText(ReinforcementText::TiesForDrawnLegs, {"C1", std::to_string(c.legs), std::to_string(c.legs)});
    EXPECT_EQ(said.find(line) != std::string::npos, c.said) << c.legs << "\n" << said;
    for (const TStirrups& third : g.model.DetailingMembers[1].Spans[0].Stirrups) {
      EXPECT_EQ(third.StirrupDiameter, 8) << c.legs;
      EXPECT_DOUBLE_EQ(third.StirrupSpacing, c.spacing) << c.legs;
    }
  }
}

// Exports the arranged model and reads the sheet back with an outside reader (ezdxf): every text
// in order, then for each section "SECTION <n> LEGS <k>", the stirrup legs drawn in it (the
// upright steel lines under its title, within the 30 cm beam's width at 1:20, at least half as
// long as the longest).
std::string ExportedSheet(qvtest::ArrangementModel& f) {
  Model& model = f.model;
  model.ModelFileName = model.ModelBaseName + ".qvm";
  model.WorkFolder = qvtest::TestHome().string();
  model.ProgramFolder = ResolveProgramFolder();
  qvtest::RecordingReporter reporter;
  ::setenv("QUORVAT_BATCH", "1", 1);
  const DrawingExportEnd end =
      ExportDrawings(model, reporter, [&](const RunRequest& request) { return RunProgram(request, reporter); });
  ::unsetenv("QUORVAT_BATCH");
  EXPECT_EQ(end, DrawingExportEnd::Drawn) << (reporter.messages.empty() ? "" : reporter.messages.back());
  fs::path drawing;
  for (const auto& entry : fs::directory_iterator(qvtest::TestHome()))
    if (entry.path().extension() == ".dxf") drawing = entry.path();
  EXPECT_FALSE(drawing.empty());
  if (drawing.empty()) return {};
  const fs::path script = qvtest::TestHome() / "sheet.py";
  EXPECT_TRUE(WriteTextLines(script.string(), SplitLines(R"(import re, sys, ezdxf
msp = ezdxf.readfile(sys.argv[1]).modelspace()
for e in msp.query("TEXT MTEXT DIMENSION"):
    print(e.plain_text() if e.dxftype() == "MTEXT" else e.dxf.text)
upright = []
for line in msp.query("LINE"):
    (x1, y1, _), (x2, y2, _) = line.dxf.start, line.dxf.end
    if line.dxf.layer == "thep" and abs(x1 - x2) < 1e-6 and abs(y1 - y2) > 1e-6:
        upright.append((x1, min(y1, y2), max(y1, y2)))
for text in msp.query("TEXT"):
    name = re.fullmatch(r"(?:%%u)?(\d+)-(\d+)(?:%%u)?", text.dxf.text)
    if not name:
        continue
    at = text.dxf.align_point if text.dxf.halign else text.dxf.insert
    under = [u for u in upright if abs(u[0] - at[0]) < 8.0 and at[1] - 60 < u[2] < at[1]]
    if not under:
        continue
    longest = max(u[2] - u[1] for u in under)
    print("SECTION %s LEGS %d" % (name.group(1), len({round(u[0], 3) for u in under if u[2] - u[1] > longest / 2})))
)")));
  const fs::path texts = qvtest::TestHome() / "texts.txt";
  const std::string command =
      "/usr/bin/python3 '" + script.string() + "' '" + drawing.string() + "' >'" + texts.string() + "' 2>&1";
  EXPECT_EQ(std::system(command.c_str()), 0) << qvtest::ReadBytes(texts);
  return qvtest::ReadBytes(texts);
}

// The stirrup zones along the beam, in order ("<length>-%%c8a<spacing>"): their spacings, and the
// stirrups they hold (each zone's length over its spacing, half to even, as the schedule counts).
struct Zones {
  std::vector<std::string> spacings;
  int count = 0;
};
Zones ZonesOf(const std::string& read) {
  Zones zones;
  const std::regex zone("([0-9]+)-%%c8a([0-9]+)");
  for (const std::string& line : SplitLines(read)) {
    std::smatch m;
    if (!std::regex_match(line, m, zone)) continue;
    zones.spacings.push_back(m[2]);
    zones.count += static_cast<int>(std::nearbyint(std::stod(m[1]) / std::stod(m[2])));
  }
  return zones;
}

// The whole road for the legs: the sheet's stirrup zones, section callouts and schedule give 70 mm
// where the design asked four legs of Ø8 at 150 mm and the rows of two bars hold no inner legs
// (two drawn: 75 mm, set out at 70), read back with an outside reader.
TEST_F(Stirrups, TheSheetDrawsTheSpacingTheTwoLegsNeed) {
  Beam(4);
  Arrange();
  const std::string read = ExportedSheet(f);
  // 70 mm in the support thirds, 150 mm (the middle's 300 mm for four legs) between.
  const Zones zones = ZonesOf(read);
  EXPECT_EQ(zones.spacings, (std::vector<std::string>{"70", "150", "70"})) << read;
  // The sections' callouts: 1-1 at a support, 2-2 in the middle; each section two legs.
  EXPECT_NE(read.find("%%c8\na70\n1-1\n"), std::string::npos) << read;
  EXPECT_NE(read.find("%%c8\na150\n2-2\n"), std::string::npos) << read;
  EXPECT_NE(read.find("SECTION 1 LEGS 2\n"), std::string::npos) << read;
  EXPECT_NE(read.find("SECTION 2 LEGS 2\n"), std::string::npos) << read;
  // The schedule's stirrup row: Ø8, its cut length, as many as the zones hold (37 + 17 + 38).
  EXPECT_EQ(zones.count, 92);
  EXPECT_TRUE(std::regex_search(read, std::regex("\n8\n[0-9]+\n92\n"))) << read;
}

// A 30 x 60 beam of 7.8 m whose rows hold four Ø20 top and bottom (12 cm2 asked of each face, the
// bars Ø20 only: 4 x 3.14 = 12.57 cm2) and whose design asks four legs of Ø8 at 150 mm near the
// supports (4 x 0.503 / 15 = 0.134 cm2/cm) and at 300 mm in the middle: Arrange keeps the design's
// 150 mm (200 mm in the middle, the arranged stirrups' widest) with four legs, says nothing of
// them, and keeps the legs; the sheet draws an inner stirrup in each section, calls out "4 nhánh"
// and schedules the inner stirrups as a row of their own: with no design cover the stirrup stands
// 25 mm in, 250 x 550 mm, cut 2 x (250 + 550) + 120 = 1720 mm; the inner one a third as wide,
// 2 x (83.3 + 550) + 120 = 1386.7 mm, written 1387; as many of each.
TEST_F(Stirrups, FourLegsOfTheDesignAreDrawnWhereTheRowsHoldThem) {
  Beam(4, 15.0, 8, {20, 20}, 12.0);
  const std::string said = Arrange();
  EXPECT_EQ(said.find(GetText(ReinforcementText::StirrupsLaidHeading)), std::string::npos) << said;
  const TDetailingSpan& span = M().Spans[0];
  const double spacings[] = {15.0, 20.0, 15.0};
  for (int t = 0; t < 3; ++t) {
    EXPECT_EQ(span.Stirrups[t].StirrupDiameter, 8) << t;
    EXPECT_DOUBLE_EQ(span.Stirrups[t].StirrupSpacing, spacings[t]) << t;
  }
  ASSERT_TRUE(M().Decisions);
  EXPECT_EQ(M().Decisions->StirrupLegs, (std::vector<int>{4, 4, 4}));

  // The legs reach the side file and read back; the job's stirrup lines give them last.
  const std::string base = (qvtest::TestHome() / "saved").string();
  const std::vector<std::string> lines = DrawingElementLines(f.model);
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                          [](const std::string& line) { return line.rfind(StirrupLegsKey, 0) == 0; }),
            1);
  ASSERT_TRUE(WriteTextLines(base + ".dnv", lines));
  qvtest::WriteBytes(base + ".dam", DetailingMemberFileBytes(f.model));
  M().Decisions.reset();
  qvtest::RecordingReporter reporter;
  ASSERT_TRUE(ReadDetailingSideFiles(f.model, base, reporter)) << reporter.messages[0];
  ASSERT_TRUE(M().Decisions);
  EXPECT_EQ(M().Decisions->StirrupLegs, (std::vector<int>{4, 4, 4}));

  // The stirrups edited to 8 mm at 300 mm are short with four legs drawn as well: 4 x 0.503 / 30
  // = 6.70 cm2/m where 13.40 is asked.
  {
    const std::string edited = Edit(1, 8, 30.0);
    const std::string place = FormatText(ReinforcementText::StirrupPlace, {"span", "1", "1"});
    EXPECT_NE(edited.find(FormatText(ReinforcementText::StirrupsShort, {"B1", place, "6.70", "13.40"})),
              std::string::npos)
        << edited;
    EXPECT_EQ(M().Decisions->StirrupLegs, (std::vector<int>{4, 4, 4}));
    Edit(1, 8, 15.0);
    ASSERT_EQ(M().Arranged, MemberArranged);
  }

  const std::string read = ExportedSheet(f);
  const Zones zones = ZonesOf(read);
  EXPECT_EQ(zones.spacings, (std::vector<std::string>{"150", "200", "150"})) << read;
  EXPECT_NE(read.find("SECTION 1 LEGS 4\n"), std::string::npos) << read;
  EXPECT_NE(read.find("SECTION 2 LEGS 4\n"), std::string::npos) << read;
  // The callouts: the diameter, the spacing, the legs, the inner stirrup's mark, the title.
  EXPECT_TRUE(std::regex_search(read, std::regex("%%c8\na150\n4 nh[^\n]*\n[0-9]+\n1-1\n"))) << read;
  EXPECT_TRUE(std::regex_search(read, std::regex("%%c8\na200\n4 nh[^\n]*\n[0-9]+\n2-2\n"))) << read;
  // The schedule: the stirrups and the inner stirrups, each row Ø8, its cut length and count.
  const std::string count = std::to_string(zones.count);
  EXPECT_TRUE(std::regex_search(read, std::regex("\n8\n1720\n" + count + "\n"))) << read;
  EXPECT_TRUE(std::regex_search(read, std::regex("\n8\n1387\n" + count + "\n"))) << read;
}

}  // namespace
