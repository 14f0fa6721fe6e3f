// Stirrups and ties as the design asked them: laid for the two legs the drawings give, thickened
// where they would stand closer than 50 mm, a column's ties at least a quarter of its largest bar,
// stirrups edited by hand checked both ways, and the legs and shear steel kept for Export.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <regex>
#include <sstream>
#include <string>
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
  void Beam(int legs, double endSpacing = 15.0, int stirrup = 8) {
    setting = f.AddSetting("DAM", 14, 22, stirrup, "KDX");
    f.model.ConcreteDesigns[setting].StirrupLegs = static_cast<std::uint8_t>(legs);
    f.Joints({0.0, 7.8});
    f.Member(1, 1, 2);
    f.model.Members[0].DesignName = "DAM";
    std::vector<qvtest::StationSpec> stations = qvtest::EvenStations(7.8, 7, 4.0, 4.0, 30.0);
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
  EXPECT_NE(said.find(FormatText(ReinforcementText::StirrupsForDrawnLegs, {"B1", "4", "4"})), std::string::npos) << said;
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

// The whole road for the legs: the sheet's stirrup zones, section callouts and schedule give 70 mm
// where the design asked four legs of Ø8 at 150 mm (two drawn: 75 mm, set out at 70), read back
// with an outside reader.
TEST_F(Stirrups, TheSheetDrawsTheSpacingTheTwoLegsNeed) {
  Beam(4);
  Arrange();
  Model& model = f.model;
  model.ModelFileName = model.ModelBaseName + ".qvm";
  model.WorkFolder = qvtest::TestHome().string();
  model.ProgramFolder = ResolveProgramFolder();
  qvtest::RecordingReporter reporter;
  ::setenv("QUORVAT_BATCH", "1", 1);
  const DrawingExportEnd end =
      ExportDrawings(model, reporter, [&](const RunRequest& request) { return RunProgram(request, reporter); });
  ::unsetenv("QUORVAT_BATCH");
  ASSERT_EQ(end, DrawingExportEnd::Drawn) << (reporter.messages.empty() ? "" : reporter.messages.back());
  fs::path drawing;
  for (const auto& entry : fs::directory_iterator(qvtest::TestHome()))
    if (entry.path().extension() == ".dxf") drawing = entry.path();
  ASSERT_FALSE(drawing.empty()) << reporter.messages.back();
  const fs::path texts = qvtest::TestHome() / "texts.txt";
  const std::string command =
      "/usr/bin/python3 -c 'import sys, ezdxf\n"
      "doc = ezdxf.readfile(sys.argv[1])\n"
      "for e in doc.modelspace().query(\"TEXT MTEXT DIMENSION\"):\n"
      "    print(e.plain_text() if e.dxftype() == \"MTEXT\" else e.dxf.text)' '" +
      drawing.string() + "' >'" + texts.string() + "' 2>&1";
  ASSERT_EQ(std::system(command.c_str()), 0) << qvtest::ReadBytes(texts);
  const std::string read = qvtest::ReadBytes(texts);
  // The stirrup zones along the beam, in order: 70 mm in the support thirds, 150 mm (the middle's
  // 300 mm for four legs) between.
  std::vector<std::string> zones;
  const std::regex zone("([0-9]+)-%%c8a([0-9]+)");
  int count = 0;
  for (const std::string& line : SplitLines(read)) {
    std::smatch m;
    if (!std::regex_match(line, m, zone)) continue;
    zones.push_back(m[2]);
    // The schedule counts each zone's length over its spacing, half to even.
    count += static_cast<int>(std::nearbyint(std::stod(m[1]) / std::stod(m[2])));
  }
  EXPECT_EQ(zones, (std::vector<std::string>{"70", "150", "70"})) << read;
  // The sections' callouts: 1-1 at a support, 2-2 in the middle.
  EXPECT_NE(read.find("%%c8\na70\n1-1\n"), std::string::npos) << read;
  EXPECT_NE(read.find("%%c8\na150\n2-2\n"), std::string::npos) << read;
  // The schedule's stirrup row: Ø8, its cut length, as many as the zones hold (37 + 17 + 38).
  EXPECT_EQ(count, 92);
  EXPECT_TRUE(std::regex_search(read, std::regex("\n8\n[0-9]+\n92\n"))) << read;
}

}  // namespace
