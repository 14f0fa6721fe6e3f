// How a member is drawn is decided once, by Arrange, and kept with its bars: the job writes those
// decisions (a column's stance and links, a beam's bar lines) and nothing it would take anew from
// the model; Export judges what it can draw by them alone, writes no job without a member, and
// names a member arranged by an earlier version (kept without decisions) instead of arranging it
// again; the side files keep the decisions, and files written before still read.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "ArrangementFixture.h"
#include "DrawingJobFixture.h"
#include "common/ModelBuilder.h"
#include "common/RecordingReporter.h"
#include "common/TestHome.h"
#include "core/DrawingDecisionsFit.h"
#include "core/Language.h"
#include "core/ModelText.h"
#include "core/Text.h"
#include "core/TextFile.h"
#include "modelfile/DetailingSideFiles.h"
#include "modelfile/ModelFileTexts.h"
#include "reinforcement/ArrangementRun.h"
#include "reinforcement/BarDiameterTable.h"
#include "reinforcement/ColumnBarLines.h"
#include "reinforcement/MemberSteelCheck.h"
#include "reinforcement/DecidedDrawing.h"
#include "reinforcement/DrawableMembers.h"
#include "reinforcement/DrawingCommands.h"
#include "reinforcement/DrawingJob.h"
#include "reinforcement/DrawingTexts.h"
#include "reinforcement/ReinforcementTexts.h"

using namespace quorvat;
namespace fs = std::filesystem;

namespace {

std::string Job(const Model& model) {
  std::ostringstream out;
  WriteDrawingJob(model, out);
  return out.str();
}

// The line after `name`'s block begins whose first field is `first`, from the block's start.
std::string LineOf(const std::string& job, const std::string& name, std::size_t after) {
  const std::vector<std::string> lines = SplitLines(job);
  const auto at = std::find(lines.begin(), lines.end(), name);
  if (at == lines.end() || static_cast<std::size_t>(lines.end() - at) <= after) return {};
  return *(at + static_cast<std::ptrdiff_t>(after));
}

// The portal (ArrangementModel::Portal), arranged from its design results.
class ArrangedPortal : public ::testing::Test {
 protected:
  void SetUp() override {
    SwitchLanguage(LanguageEnglish);
    f.Portal();
    model().ModelFileName = model().ModelBaseName + ".qvm";
    model().WorkFolder = qvtest::TestHome().string();
    model().ProgramFolder = "/nowhere";
  }

  Model& model() { return f.model; }

  void Arrange() {
    qvtest::RecordingReporter reporter;
    ASSERT_EQ(ArrangeReinforcement(model(), reporter), 3) << (reporter.messages.empty() ? "" : reporter.messages[0]);
  }

  // Opens the side files `base`.dam as written and a .dnv of `dnv`, the model's decisions dropped
  // first, as Open reads them.
  void Reopen(const std::string& base, const std::vector<std::string>& dnv) {
    ASSERT_TRUE(WriteTextLines(base + ".dnv", dnv));
    for (TDetailingMember& m : model().DetailingMembers) m.Decisions.reset();
    qvtest::RecordingReporter reporter;
    ASSERT_TRUE(ReadDetailingSideFiles(model(), base, reporter)) << reporter.messages[0];
    EXPECT_TRUE(reporter.messages.empty());
  }

  qvtest::ArrangementModel f;
};

// The job writes what Arrange decided: changed in the model afterwards (which the program allows
// only by unlocking it, when the arrangement goes), a beam at the column's head stays as Arrange
// took it until the steel is arranged again. What is drawn is what Arrange laid and checked.
TEST_F(ArrangedPortal, ArrangeDecidesHowEachMemberIsDrawnAndTheJobWritesJustThat) {
  Arrange();
  for (const TDetailingMember& m : model().DetailingMembers) {
    ASSERT_TRUE(m.Decisions.has_value()) << m.Name.str();
    EXPECT_EQ(WhyLeftOut(m), LeftOut::No) << m.Name.str();
  }
  // C1: the drawing's plane along X, the roof beam 0.5 deep on its right at its head.
  const ColumnStance& c1 = model().DetailingMembers[2].Decisions->Stance;
  EXPECT_DOUBLE_EQ(c1.along.x, 1.0);
  ASSERT_EQ(c1.joints.size(), 2u);
  EXPECT_DOUBLE_EQ(c1.joints[1].rightDepth, 0.5);
  EXPECT_DOUBLE_EQ(c1.joints[1].leftDepth, 0.0);
  // B1: its marks' bar lines, one for each mark of a beam without a soffit step.
  EXPECT_EQ(model().DetailingMembers[1].Decisions->BeamBars.size(), model().DetailingMembers[1].MarkCount);

  const std::string decided = Job(model());
  // C1's segment line: the beams' depths at its head, left then right, fields 5 and 6.
  EXPECT_NE(LineOf(decided, "C1", 2).find("     0.000     0.500"), std::string::npos) << decided;

  model().Members[1].SectionName = "D22X70";
  model().ArchAxes.Add(TTrucKT{"2", "A", 0.0});
  // Asked to draw every member as decided, the writer takes nothing anew from the model; Export's
  // comparison with the model as it stands leaves the beam out, its section changed.
  const std::vector<SinceArrange> asDecided(3);
  std::ostringstream all;
  WriteDrawingJob(model(), all, DefaultStockLength, nullptr, nullptr, &asDecided);
  EXPECT_EQ(all.str(), decided) << "the job takes nothing anew from the model";
  EXPECT_EQ(Job(model()).find("\r\nB1\r\n"), std::string::npos);

  Arrange();
  const std::string again = Job(model());
  EXPECT_NE(LineOf(again, "C1", 2).find("     0.000     0.700"), std::string::npos) << again;
  EXPECT_NE(again.find("TRUCKT    1\r\nA      0.000"), std::string::npos) << again;
}

// Export judges by what Arrange stored alone: when no member is left to draw, it says why for each
// (a beam whose bottom bars cannot be anchored where its soffit steps, with the support and the
// lengths; a member arranged by an earlier version, to be arranged again) and writes no job.
TEST_F(ArrangedPortal, AJobWithoutAMemberIsNeverWrittenAndExportSaysWhy) {
  Arrange();
  TDetailingMember& beam = model().DetailingMembers[1];
  beam.Arranged = MemberSteelShort;
  beam.Decisions->ShortAnchorages.push_back({2, 22.0, 0.45, 0.62});
  model().DetailingMembers[2].Decisions.reset();
  model().DetailingMembers[3].Arranged = MemberNotArranged;
  const std::string job = model().ModelBaseName + DrawingJobExtension;
  fs::remove(job);
  qvtest::RecordingReporter reporter;
  int starts = 0;
  const auto start = [&starts](const RunRequest&) {
    ++starts;
    return RunResult{};
  };
  EXPECT_EQ(ExportDrawings(model(), reporter, start), DrawingExportEnd::NotStarted);
  EXPECT_EQ(starts, 0);
  EXPECT_FALSE(fs::exists(job));
  ASSERT_EQ(reporter.messages.size(), 1u);
  const std::string said = reporter.messages[0];
  for (const std::string& line :
       {GetText(DrawingText::NothingDrawable), FormatText(DrawingText::LeftOutSteelShort, {"B1"}),
        FormatText(ReinforcementText::StepAnchorageShort, {"B1", "22", "2", "450", "620"}),
        FormatText(DrawingText::LeftOutArrangedBefore, {"C1"}), FormatText(DrawingText::LeftOutNotArranged, {"C2"})}) {
    EXPECT_NE(said.find(line), std::string::npos) << line << "\nin\n" << said;
  }
}

// The side files keep the decisions: read back, the job is written byte for byte as before. Files
// of an earlier version (no decision lines) still read: the members keep their bars and flags,
// Export names each to be arranged again, and nothing is arranged again unasked.
TEST_F(ArrangedPortal, SideFilesKeepTheDecisionsAndAnEarlierVersionsMembersAreNamedNotArrangedAgain) {
  Arrange();
  const std::string decided = Job(model());
  const std::string base = (qvtest::TestHome() / "saved").string();
  const std::vector<std::string> lines = DrawingElementLines(model());
  ASSERT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& l) { return l.rfind("BTCAUKIEN 3 ", 0) == 0; }));
  qvtest::WriteBytes(base + ".dam", DetailingMemberFileBytes(model()));
  Reopen(base, lines);
  EXPECT_EQ(Job(model()), decided);

  // The same files as an earlier version wrote them.
  std::vector<std::string> earlier;
  for (const std::string& line : lines) {
    if (line.rfind("BT", 0) != 0) earlier.push_back(line);
  }
  Reopen(base, earlier);
  const std::string marks = DetailingMemberFileBytes(model());
  qvtest::RecordingReporter reporter;
  EXPECT_EQ(ExportDrawings(model(), reporter, [](const RunRequest&) { return RunResult{}; }),
            DrawingExportEnd::NotStarted);
  ASSERT_EQ(reporter.messages.size(), 1u);
  for (const char* name : {"B1", "C1", "C2"}) {
    EXPECT_NE(reporter.messages[0].find(FormatText(DrawingText::LeftOutArrangedBefore, {name})), std::string::npos)
        << reporter.messages[0];
  }
  EXPECT_EQ(DetailingMemberFileBytes(model()), marks) << "bars and flags as they were";
  for (const TDetailingMember& m : model().DetailingMembers) EXPECT_FALSE(m.Decisions.has_value());
}

// The least concrete the code asks is decided with the covers and kept: the roof beam (22 x 50,
// 8 mm stirrups, covers 25 mm) keeps 20 mm over a bar and 15 + 8 = 23 mm to the stirrups' inside,
// in the decisions, the side files and the job's placement line; with them where its columns' bars
// stand, which its bars end inside: bars up to 25 mm at max(25, 25 + 12.5, 23 + 12.5) = 37.5 mm,
// their inner faces 50 mm in. A decision line written before these were kept (the covers alone)
// still reads, and its bars are placed by its covers alone; without the cages its bars end at the
// covers.
TEST_F(ArrangedPortal, TheLeastConcreteIsDecidedWithTheCoversAndKept) {
  for (TTKeBT& design : model().ConcreteDesigns) design.Cover1 = design.Cover2 = 0.025;
  for (TGraphLine& member : model().Members) member.DesignName = "BT1";
  Arrange();
  // A copy: reopening puts a new table of detailing members in the model's place.
  const TDrawingDecisions decided = *model().DetailingMembers[1].Decisions;
  ASSERT_TRUE(decided.HasCovers);
  EXPECT_NEAR(decided.LeastOverBar, 0.020, 1e-12);
  EXPECT_NEAR(decided.LeastToStirrupInside, 0.023, 1e-12);
  ASSERT_EQ(decided.SupportCages.size(), 2u);
  EXPECT_NEAR(decided.SupportCages[0], 0.05, 1e-12);
  EXPECT_NEAR(decided.SupportCages[1], 0.05, 1e-12);
  const std::string job = Job(model());
  EXPECT_NE(job.find("B1\r\n"), std::string::npos) << job;
  EXPECT_NE(job.find("LOPBV    0.0250    0.0250    0.0200    0.0230    0.0500    0.0500\r\n"), std::string::npos)
      << job;

  const std::string base = (qvtest::TestHome() / "least").string();
  qvtest::WriteBytes(base + ".dam", DetailingMemberFileBytes(model()));
  std::vector<std::string> lines = DrawingElementLines(model());
  Reopen(base, lines);
  ASSERT_TRUE(model().DetailingMembers[1].Decisions.has_value());
  EXPECT_EQ(model().DetailingMembers[1].Decisions->LeastOverBar, decided.LeastOverBar);
  EXPECT_EQ(model().DetailingMembers[1].Decisions->LeastToStirrupInside, decided.LeastToStirrupInside);
  EXPECT_EQ(model().DetailingMembers[1].Decisions->SupportCages, decided.SupportCages);
  EXPECT_EQ(Job(model()), job);

  // Decided before the cages were kept: no BTLONGCOT lines, the bars end at the covers.
  std::vector<std::string> uncaged;
  for (const std::string& line : lines) {
    if (line.rfind("BTLONGCOT ", 0) != 0) uncaged.push_back(line);
  }
  ASSERT_EQ(uncaged.size() + 2, lines.size());
  Reopen(base, uncaged);
  EXPECT_TRUE(model().DetailingMembers[1].Decisions->SupportCages.empty());
  EXPECT_NE(Job(model()).find("LOPBV    0.0250    0.0250    0.0200    0.0230\r\n"), std::string::npos);

  // The beam's drawing line as first written: the covers end it.
  const auto drawn = std::find_if(lines.begin(), lines.end(), [](const std::string& l) { return l.rfind("BTVE 1 ", 0) == 0; });
  ASSERT_NE(drawn, lines.end());
  *drawn = drawn->substr(0, drawn->rfind(' ', drawn->rfind(' ') - 1));
  Reopen(base, lines);
  const TDrawingDecisions& earlier = *model().DetailingMembers[1].Decisions;
  EXPECT_TRUE(earlier.Complete && earlier.HasCovers);
  EXPECT_EQ(earlier.LeastOverBar + earlier.LeastToStirrupInside, 0.0);
  EXPECT_NE(Job(model()).find("LOPBV    0.0250    0.0250\r\n"), std::string::npos);
}

// A decision line that reads as numbers but names what its member does not have (a mark, a span,
// a place, a segment it lacks, a size no drawing can take), or a line left out, is refused at Open
// with the .dnv, its line and what is wrong: nothing of the files is taken, so nothing damaged
// reaches the job. The member's digest is left as written, as it would be by a hand edit.
TEST_F(ArrangedPortal, ADecisionLineTheMemberCannotCarryIsRefusedAtOpenWithItsLine) {
  // Each span as long as its supports stand apart, as the members the program builds are.
  model().DetailingMembers[1].Spans[0].Length = 6.0;
  model().DetailingMembers[2].Spans[0].Length = model().DetailingMembers[3].Spans[0].Length = 3.6;
  Arrange();
  model().ArchAxes.Add(TTrucKT{"2", "A", 0.0});
  const std::string base = (qvtest::TestHome() / "checked").string();
  qvtest::WriteBytes(base + ".dam", DetailingMemberFileBytes(model()));
  const std::vector<std::string> good = DrawingElementLines(model());
  // The index of the first line beginning with `start`.
  const auto at = [&good](const std::string& start) {
    const auto found = std::find_if(good.begin(), good.end(), [&](const std::string& l) { return l.rfind(start, 0) == 0; });
    EXPECT_NE(found, good.end()) << start;
    return static_cast<std::size_t>(found - good.begin());
  };
  // `line` with field `field` (the key is field 1) replaced by `value`.
  const auto with = [](std::string line, std::size_t field, const std::string& value) {
    std::vector<std::string> words = SplitFields(line, ' ');
    words[field - 1] = value;
    line.clear();
    for (const std::string& w : words) line += (line.empty() ? "" : " ") + w;
    return line;
  };
  const std::size_t bar = at("BTTHANH 1 "), c1 = at("BTCAUKIEN 2 "), segment = at("BTDOAN 2 "), joint = at("BTGOI 2 ");
  const std::size_t direction = at("BTHUONG 2 "), axes = at("TRUCKT") + 1, ends = at("KETTHUC");
  const int marks = model().DetailingMembers[1].MarkCount;
  ASSERT_GE(marks, 2);
  // The lines of how the bars are drawn and of what the members were arranged from.
  const std::size_t b1 = at("BTCAUKIEN 1 "), drawn = at("BTVE 1 "), column = at("BTCOTTHEP 2 ");
  const std::size_t inputs = at("BTVAO 1 "), span = at("BTNHIP 1 "), support = at("BTGOITUA 1 ");
  const std::size_t demand = at("BTAS 1 ");
  // A drawn line of a row of two bars or more, with their places.
  const auto rowLine = std::find_if(good.begin(), good.end(), [](const std::string& l) {
    const std::vector<std::string> w = SplitFields(l, ' ');
    return w.size() >= 13 && w[0] == "BTDONG" && w[1] == "1";
  });
  ASSERT_NE(rowLine, good.end());
  const std::size_t row = static_cast<std::size_t>(rowLine - good.begin());
  const std::string rowBars = SplitFields(good[row], ' ')[3];
  // What a form fault says: field `field` holds `value`, and it should be `should`.
  const auto shouldBe = [](const std::string& field, const std::string& value, int should) {
    return FormatText(TextId::DecisionFieldShouldBe, {field, value, GetText(should)});
  };
  struct Case {
    const char* what;
    std::size_t line;         // the line changed, inserted before, or taken out
    char how;                 // '=' changed, '+' inserted, '-' taken out
    std::string text;
    std::size_t refusedLine;  // from 0
    std::string why;
    // A line changed with it, before it (for a count the line must keep): its index and text.
    std::size_t alsoLine = 0;
    std::string alsoText = {};
  };
  const Case cases[] = {
      {"a mark B1 lacks", bar, '=', with(good[bar], 3, "99"), bar,
       "Field 3 of the line, 99, is not within 1 to " + std::to_string(marks) + "."},
      {"an end span of -999,999", bar, '=', with(good[bar], 6, "-999999"), bar, "Field 6 of the line, -999999, is not within 1 to 1."},
      {"an end in span 2 of a one-span beam", bar, '=', with(good[bar], 6, "2"), bar, "Field 6 of the line, 2, is not within 1 to 1."},
      {"a start in span 0", bar, '=', with(good[bar], 4, "0"), bar, "Field 4 of the line, 0, is not within 1 to 1."},
      {"an end at 1e308", bar, '=', with(good[bar], 7, "1e308"), bar, "Field 7 of the line, 1e+308, is not within"},
      {"a start 7 m into a 6 m span", bar, '=', with(good[bar], 5, "7"), bar, "Field 5 of the line, 7, is not within"},
      {"a bar running backwards", bar, '=', with(with(good[bar], 5, "5"), 7, "1"), bar, "Field 7 of the line, 1, is not within 5 to"},
      {"a leg of 5 m in a 0.5 m beam", bar, '=', with(good[bar], 8, "5"), bar, "Field 8 of the line, 5, is not within 0 to 0.5"},
      {"a level span the bar is not in", bar, '=', with(good[bar], 10, "2"), bar, "Field 10 of the line, 2, is not within 1 to 1."},
      {"a mark's only bar line taken out", bar, '-', "", at("BTCAUKIEN 1 "), "Mark 1 of member B1 (record 1) has no BTTHANH line"},
      {"a column's line in a beam", bar, '+', "BTDOAN 1 0.5 0.3 0 0", bar, "Member B1 (record 1) is a beam, whose drawing holds no BTDOAN line."},
      {"a beam's line in a column", segment, '+', "BTNEO 2 1 22 0.1 0.5 0", segment,
       "Member C1 (record 2) is a column, whose drawing holds no BTNEO line."},
      {"a segment's width of 1e308", segment, '=', with(good[segment], 4, "1e308"), segment, "Field 4 of the line, 1e+308, is not within 0 to 3.6."},
      {"a segment of negative depth", segment, '=', with(good[segment], 3, "-0.5"), segment, "Field 3 of the line, -0.5, is not within 0 to"},
      {"a segment turned 90 degrees off square", segment, '=', with(good[segment], 6, "90"), segment, "Field 6 of the line, 90, is not within -45 to 45"},
      {"the column's only segment line taken out", segment, '-', "", c1, "Member C1 (record 2) needs 1 BTDOAN lines; the file gives 0."},
      {"a segment line too many", segment, '+', good[segment], c1, "Member C1 (record 2) needs 1 BTDOAN lines; the file gives 2."},
      {"a joint line taken out", joint, '-', "", c1, "Member C1 (record 2) needs 2 BTGOI lines; the file gives 1."},
      {"a beam's cover of 500 m at a joint", joint, '=', with(good[joint], 9, "500"), joint, "Field 9 of the line, 500, is not within 0 to"},
      {"a beam 1e308 deep at a joint", joint, '=', with(good[joint], 3, "1e308"), joint, "Field 3 of the line, 1e+308, is not within 0 to"},
      {"no direction", direction, '=', "BTHUONG 2 0 0 0", direction, "Field 3 of the line, 0, is not within 0.999999 to 1.000001."},
      {"links on segment 9 of a one-segment column", segment, '+', "BTDAIPHU 2 9 2 4 2", segment, "Field 3 of the line, 9, is not within 1 to 1."},
      {"links holding bar 40 of 4", segment, '+', "BTDAIPHU 2 1 2 4 40", segment, "Field 6 of the line, 40, is not within 2 to 3."},
      // How the bars are drawn: a beam's drawn lines, its lap notes and covers, a column's bar lines.
      {"a drawn line of a mark B1 lacks", row, '=', with(good[row], 3, "99"), row,
       "Field 3 of the line, 99, is not within 1 to " + std::to_string(marks) + "."},
      {"a drawn line ending in span -999,999", row, '=', with(good[row], 7, "-999999"), row,
       "Field 7 of the line, -999999, is not within 1 to 1."},
      {"a drawn line ending at 1e308", row, '=', with(good[row], 8, "1e308"), row, "Field 8 of the line, 1e+308, is not within"},
      {"a drawn line of more bars than its mark", row, '=', with(good[row], 4, "60"), row, "Field 4 of the line, 60, is not within 1 to"},
      {"a drawn line of no bars", row, '=', with(good[row], 4, "0"), row, "Field 4 of the line, 0, is not within 1 to"},
      {"a bar's place beyond its row", row, '=', with(good[row], 12, "40"), row, "Field 12 of the line, 40, is not within -"},
      {"a bar's place given twice", row, '=', with(good[row], 13, SplitFields(good[row], ' ')[11]), row,
       "The line gives " + rowBars + " places in the row for " + rowBars + " bars"},
      {"a place too few", row, '=', good[row].substr(0, good[row].rfind(' ')), row,
       "The line gives " + std::to_string(std::stoi(rowBars) - 1) + " places in the row for " + rowBars + " bars"},
      {"a lap note of a mark B1 lacks", drawn + 1, '+', "BTNOIRA 1 99 16 1 0", drawn + 1,
       "Field 3 of the line, 99, is not within 1 to " + std::to_string(marks) + "."},
      {"a lap note 50 m before the beam", drawn + 1, '+', "BTNOIRA 1 1 16 -50 0", drawn + 1, "Field 5 of the line, -50, is not within"},
      {"a cover of 500 m", drawn, '=', with(good[drawn], 6, "500"), drawn, "Field 6 of the line, 500, is not within 0 to"},
      {"a stock length of 1e308 m", drawn, '=', with(good[drawn], 3, "1e308"), drawn, "Field 3 of the line, 1e+308, is not within"},
      {"a drawn line in a column", column, '+', good[row].substr(0, 7) + "2" + good[row].substr(8), column,
       "Member C1 (record 2) is a column, whose drawing holds no BTDONG line."},
      {"a column's bar line in a beam", drawn + 1, '+', "BTCOTTHEP 1 1 1 4 20 1 0 1 1 0 0 0 0 0 0", drawn + 1,
       "Member B1 (record 1) is a beam, whose drawing holds no BTCOTTHEP line."},
      {"a column's lap of -5 m", column, '=', with(good[column], 11, "-5"), column, "Field 11 of the line, -5, is not within 0 to"},
      {"a column's leg of 1e308 m", column, '=', with(good[column], 14, "1e308"), column, "Field 14 of the line, 1e+308, is not within 0 to"},
      {"a column's bars ending on segment 9", column, '=', with(good[column], 9, "9"), column, "Field 9 of the line, 9, is not within 1 to 1."},
      {"a column's head bent a way the drawing lacks", column, '=', with(good[column], 15, "7"), column,
       "Field 15 of the line, 7, is not within -1 to 2."},
      {"999 column bars of a line", column, '=', with(good[column], 5, "999"), column, "Field 5 of the line, 999, is not within 1 to"},
      {"a column's head leg of 3 m", column, '=', with(good[column], 14, "3"), column, "Field 14 of the line, 3, is not within 0 to 0."},
      {"a column's corner bars taken out", column, '-', "", c1,
       "Segment 1 of member C1 (record 2) has no BTCOTTHEP line of its corner bars"},
      {"a segment of 3 x 3 m", segment, '=', with(with(good[segment], 3, "3"), 4, "3"), segment,
       "Segment 1 of member C1 (record 2) is given as 3 x 3, but its section is 0.3 x 0.5."},
      {"a segment of no width", segment, '=', with(good[segment], 4, "0"), segment,
       "Segment 1 of member C1 (record 2) is given as "},
      // What the member was arranged from.
      {"a span of negative width arranged from", span, '=', with(good[span], 3, "-0.22"), span, "Field 3 of the line, -0.22, is not within 0 to"},
      {"a span 1e308 long arranged from", span, '=', with(good[span], 5, "1e308"), span, "Field 5 of the line, 1e+308, is not within 0 to"},
      {"a span line too many", span, '+', good[span], b1, "Member B1 (record 1) needs 1 BTNHIP lines; the file gives 2.",
       inputs, with(good[inputs], 3, "2")},
      {"a support line too few", support, '-', "", b1, "Member B1 (record 1) needs 2 BTGOITUA lines; the file gives 1.",
       inputs, with(good[inputs], 4, "1")},
      {"a support of negative width", support, '=', with(good[support], 3, "-0.5"), support, "Field 3 of the line, -0.5, is not within 0 to"},
      {"a concrete strength below 0", demand, '+', "BTVATLIEU 1 -5 10 2800 2250 1750 0.03 0.03 B20", demand,
       "Field 3 of the line, -5, is not within 0 to", inputs, with(good[inputs], 5, "1")},
      {"a cover of 1e8 m arranged from", demand, '+', "BTVATLIEU 1 115 10 2800 2250 1750 100000000 0.03 B20", demand,
       "Field 8 of the line, 1e+08, is not within 0 to", inputs, with(good[inputs], 5, "1")},
      // Lines out of their form: the field, what it holds and what it should be, or the line's place.
      {"no number", bar, '=', with(good[bar], 5, "nan"), bar, shouldBe("5", "nan", TextId::ShouldBeFiniteNumber)},
      {"an endless stock length", drawn, '=', with(good[drawn], 3, "inf"), drawn,
       shouldBe("3", "inf", TextId::ShouldBeFiniteNumber)},
      {"a field too many", bar, '=', good[bar] + " 0", bar, FormatText(TextId::DecisionFieldCount, {"9", "BTTHANH", "8"})},
      {"a stock length of 0", drawn, '=', with(good[drawn], 3, "0"), drawn, shouldBe("3", "0", TextId::ShouldBeAboveZero)},
      {"a least cover of -0.02", drawn, '=', with(good[drawn], 8, "-0.02"), drawn,
       shouldBe("8", "-0.02", TextId::ShouldBeNotNegative)},
      {"half a bar's mark", bar, '=', with(good[bar], 3, "1.5"), bar, shouldBe("3", "1.5", TextId::ShouldBeWhole)},
      {"a segment turned neither 0 nor 1", segment, '=', with(good[segment], 5, "2"), segment,
       shouldBe("5", "2", TextId::ShouldBeFlag)},
      {"a second BTVE line", drawn + 1, '+', good[drawn], drawn + 1, FormatText(TextId::DecisionLineTwice, {"1", "BTVE"})},
      {"a BTDONG line before BTVE", drawn, '+', good[row], drawn, FormatText(TextId::DecisionLineBefore, {"BTDONG", "1", "BTVE"})},
      {"a column cage of -0.05", drawn + 1, '+', "BTLONGCOT 1 -0.05", drawn + 1,
       shouldBe("3", "-0.05", TextId::ShouldBeNotNegative)},
      {"one column cage for two supports", drawn + 1, '+', "BTLONGCOT 1 0.05", b1,
       "Member B1 (record 1) needs 2 BTLONGCOT lines; the file gives 1."},
      {"a column cage in a column", column, '+', "BTLONGCOT 2 0.05", column,
       "Member C1 (record 2) is a column, whose drawing holds no BTLONGCOT line."},
      {"record 9 of the file's records", bar, '=', with(good[bar], 2, "9"), bar, FormatText(TextId::DecisionRecordOutside, {"9", std::to_string(model().DetailingMembers.Count())})},
      {"a second BTCAUKIEN line", b1 + 1, '+', good[b1], b1 + 1, FormatText(TextId::DecisionLineTwice, {"1", "BTCAUKIEN"})},
      {"a digest that is none", b1, '=', with(good[b1], 3, "xyz"), b1, shouldBe("3", "xyz", TextId::ShouldBeDigest)},
      {"an axis label line without its label", segment, '+', "BTTRUC 2", segment,
       FormatText(TextId::DecisionLabelMissing, {"BTTRUC"})},
      {"BTVAO counts that do not match", inputs, '=', with(good[inputs], 3, "2"), inputs,
       FormatText(TextId::DecisionCountsDiffer, {"BTVAO", "2", "BTNHIP", "1", "1"})},
      {"a key no decision line has", bar, '+', "BTXYZ 1 0", bar, FormatText(TextId::DecisionKeyUnknown, {"BTXYZ"})},
      // Between the head and the blocks only decision lines stand: one whose key was written in
      // lower case, or any other line, would leave its bars undrawn.
      {"a drawn line's key in lower case", row, '=', "btdong" + good[row].substr(6), row,
       FormatText(TextId::DecisionLineNotDecision, {"btdong" + good[row].substr(6)})},
      {"a line that is no decision line", bar, '+', "NOTE 1 2", bar, FormatText(TextId::DecisionLineNotDecision, {"NOTE 1 2"})},
      // After the blocks (here after the axes), a decision line is a damaged one, not an axis line.
      {"a decision line after the axes", ends, '+', good[bar], ends, FormatText(TextId::DecisionLineAmongBlocks, {"BTTHANH"})},
      {"a decision line among the axes", axes, '+', good[segment], axes, ""},
      {"a drawn line after the axes", ends, '+', good[row], ends, ""},
      {"a line of what a member was arranged from among the axes", axes, '+', good[inputs], axes, ""},
  };
  const std::string kept = DetailingMemberFileBytes(model());
  for (const Case& c : cases) {
    std::vector<std::string> lines = good;
    if (!c.alsoText.empty()) lines[c.alsoLine] = c.alsoText;
    const auto place = lines.begin() + static_cast<std::ptrdiff_t>(c.line);
    if (c.how == '=') *place = c.text;
    if (c.how == '+') lines.insert(place, c.text);
    if (c.how == '-') lines.erase(place);
    ASSERT_TRUE(WriteTextLines(base + ".dnv", lines));
    qvtest::RecordingReporter reporter;
    EXPECT_FALSE(ReadDetailingSideFiles(model(), base, reporter)) << c.what;
    ASSERT_EQ(reporter.messages.size(), 1u) << c.what;
    const std::string said = reporter.messages[0];
    const std::string where = FormatText(TextId::BadDrawingDecisionLine, {base + ".dnv", std::to_string(c.refusedLine + 1)});
    EXPECT_EQ(said.rfind(where, 0), 0u) << c.what << ": " << said;
    EXPECT_NE(said.find(c.why), std::string::npos) << c.what << ": " << said;
    EXPECT_EQ(DetailingMemberFileBytes(model()), kept) << c.what << ": the detailing stays as it was";
    ASSERT_TRUE(model().DetailingMembers[2].Decisions.has_value()) << c.what;
  }
  // The lines as written read, and a damaged axis line is still refused as an axis line.
  ASSERT_TRUE(WriteTextLines(base + ".dnv", good));
  qvtest::RecordingReporter reporter;
  EXPECT_TRUE(ReadDetailingSideFiles(model(), base, reporter)) << (reporter.messages.empty() ? "" : reporter.messages[0]);
  std::vector<std::string> axis = good;
  axis.insert(axis.begin() + static_cast<std::ptrdiff_t>(axes), "     x 0.5 B");
  ASSERT_TRUE(WriteTextLines(base + ".dnv", axis));
  EXPECT_FALSE(ReadDetailingSideFiles(model(), base, reporter));
  ASSERT_EQ(reporter.messages.size(), 1u);
  EXPECT_EQ(reporter.messages[0], GetText(TextId::BadArchAxisLine) + std::to_string(axes + 1));
}

// The drawn lines account for every bar of each mark: a beam mark's places each covered from its
// start to its end, a corner pair at both corners; a column's lines on each segment at least the
// bars its marks lay there. Lines taken out, a corner's place moved or a piece shortened are named
// with the mark (segment) and what is missing, at Open with the file and the member's line.
TEST_F(ArrangedPortal, TheDrawnLinesAccountForEveryBarOfTheMarks) {
  SwitchLanguage(LanguageEnglish);
  model().DetailingMembers[1].Spans[0].Length = 6.0;
  model().DetailingMembers[2].Spans[0].Length = model().DetailingMembers[3].Spans[0].Length = 3.6;
  Arrange();
  const double metre = model().LengthFactor > 0 ? model().LengthFactor : 1.0;
  for (int n = 1; n <= model().DetailingMembers.Count(); ++n) {
    const TDetailingMember& m = model().DetailingMembers[n];
    ASSERT_FALSE(DecisionMisfitOf(m, *m.Decisions, metre).has_value()) << n;
  }
  // The first corner pair of B1 and its lines.
  const TDetailingMember& b1 = model().DetailingMembers[1];
  int corner = 0;
  for (int k = 1; k <= b1.MarkCount && corner == 0; ++k) {
    const TBarRun& mark = b1.Marks[static_cast<std::size_t>(k - 1)];
    if ((mark.Layer == 1 || mark.Layer == 3) && mark.Placement == 1) corner = k;
  }
  ASSERT_GT(corner, 0);
  const auto atPlace = [corner](int place) {
    return [corner, place](const TDecidedBeamLine& l) {
      return l.Mark == corner && std::find(l.Places.begin(), l.Places.end(), place) != l.Places.end();
    };
  };
  using Kind = DecisionMisfit::Kind;
  const struct {
    const char* what;
    int member;
    Kind kind;
    std::function<void(TDrawingDecisions&)> damage;
  } cases[] = {
      {"a corner's bars at place 1 taken out", 1, Kind::PlacesShort,
       [&](TDrawingDecisions& d) {
         for (TDecidedBeamLine& l : d.BeamLines) {
           if (!atPlace(1)(l)) continue;
           std::erase(l.Places, 1);
           --l.Count;
         }
         std::erase_if(d.BeamLines, [](const TDecidedBeamLine& l) { return l.Count == 0; });
       }},
      {"a corner's place moved from 1 to 2", 1, Kind::CornerMissing,
       [&](TDrawingDecisions& d) {
         for (TDecidedBeamLine& l : d.BeamLines)
           if (atPlace(1)(l)) std::replace(l.Places.begin(), l.Places.end(), 1, 2);
       }},
      {"a corner's place moved from -1 to 0", 1, Kind::CornerMissing,
       [&](TDrawingDecisions& d) {
         for (TDecidedBeamLine& l : d.BeamLines)
           if (atPlace(-1)(l)) std::replace(l.Places.begin(), l.Places.end(), -1, 0);
       }},
      {"a corner's bar stopped a metre short", 1, Kind::PlaceGap,
       [&](TDrawingDecisions& d) {
         for (TDecidedBeamLine& l : d.BeamLines) {
           if (!atPlace(1)(l)) continue;
           l.Piece.EndSpan = l.Piece.StartSpan;
           l.Piece.EndPos = l.Piece.StartPos + metre / 2;
           l.Piece.EndUp = 0.0;
         }
       }},
      {"every column line at half its bars", 2, Kind::SegmentBarsShort,
       [](TDrawingDecisions& d) {
         for (TDecidedColumnLine& c : d.ColumnLines) c.Count = std::max(1, c.Count / 2);
       }},
  };
  const std::string base = (qvtest::TestHome() / "everyBar").string();
  for (const auto& c : cases) {
    TDetailingMember& member = model().DetailingMembers[c.member];
    const TDrawingDecisions kept = *member.Decisions;
    c.damage(*member.Decisions);
    const std::optional<DecisionMisfit> misfit = DecisionMisfitOf(member, *member.Decisions, metre);
    ASSERT_TRUE(misfit.has_value()) << c.what;
    EXPECT_EQ(misfit->kind, c.kind) << c.what;
    if (c.member == 1) {
      EXPECT_EQ(misfit->mark, corner) << c.what;
    }
    // Saved and opened: refused with the file, the member's first line and what is missing.
    qvtest::WriteBytes(base + ".dam", DetailingMemberFileBytes(model()));
    const std::vector<std::string> lines = DrawingElementLines(model());
    ASSERT_TRUE(WriteTextLines(base + ".dnv", lines));
    const std::string head = "BTCAUKIEN " + std::to_string(c.member) + " ";
    const auto first = std::find_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(head, 0) == 0; });
    Model opened;
    qvtest::RecordingReporter reporter;
    EXPECT_FALSE(ReadDetailingSideFiles(opened, base, reporter)) << c.what;
    ASSERT_EQ(reporter.messages.size(), 1u) << c.what;
    const std::string where =
        FormatText(TextId::BadDrawingDecisionLine, {base + ".dnv", std::to_string(first - lines.begin() + 1)});
    EXPECT_EQ(reporter.messages[0].rfind(where + " " + DecisionMisfitText(*misfit, member, c.member), 0), 0u)
        << c.what << ": " << reporter.messages[0];
    *member.Decisions = kept;
  }
}

// The job holds decisions to the rule Open holds the side files to (DecisionMisfitOf), whatever
// it is handed, and never crashes or hangs on them: a member whose decisions do not fit it is
// left out and named with what does not fit, as Open names it; Export's comparison names it too.
TEST_F(ArrangedPortal, TheJobLeavesOutAMemberWhoseDecisionsDoNotFitIt) {
  model().DetailingMembers[1].Spans[0].Length = 6.0;
  model().DetailingMembers[2].Spans[0].Length = model().DetailingMembers[3].Spans[0].Length = 3.6;
  Arrange();
  const std::string whole = Job(model());
  ASSERT_EQ(SplitLines(whole)[1], "1  2  0");
  const struct {
    const char* what;
    int member;
    std::string why;  // in the line naming it
    void (*damage)(TDrawingDecisions&);
  } cases[] = {
      {"a mark B1 lacks", 1, "Field 3 of the line, 99", [](TDrawingDecisions& d) { d.BeamBars[0].Mark = 99; }},
      {"an end that is not a number", 1, "nan", [](TDrawingDecisions& d) { d.BeamBars[0].EndPos = std::nan(""); }},
      {"no segments", 2, "needs 1 BTDOAN lines; the file gives 0", [](TDrawingDecisions& d) { d.Stance.depth.clear(); }},
      {"a drawn line of a mark B1 lacks", 1, "Field 3 of the line, 99", [](TDrawingDecisions& d) { d.BeamLines[0].Mark = 99; }},
      {"a drawn line ending at infinity", 1, "inf", [](TDrawingDecisions& d) { d.BeamLines[0].Piece.EndPos = HUGE_VAL; }},
      {"a column's lap that is not a number", 2, "nan", [](TDrawingDecisions& d) { d.ColumnLines[0].LapBelow = std::nan(""); }},
      {"an end at 1e308 of decisions saved before", 1, "1e+308", [](TDrawingDecisions& d) {
         d.Complete = false;
         d.BeamBars[0].EndPos = 1e308;
       }},
      {"an infinite beam at a joint", 2, "inf", [](TDrawingDecisions& d) { d.Stance.joints[1].rightDepth = HUGE_VAL; }},
      {"an end span of -999,999", 1, "-999999", [](TDrawingDecisions& d) { d.BeamBars[0].EndSpan = -999999; }},
      {"a segment 1e308 wide", 2, "1e+308", [](TDrawingDecisions& d) { d.Stance.width[0] = 1e308; }},
      {"a segment of no width", 2, "Segment 1 of member C1 (record 2) is given as", [](TDrawingDecisions& d) {
         d.Stance.width[0] = 0.0;
       }},
      {"a segment of 3 x 3 m", 2, "is given as 3 x 3, but its section is 0.3 x 0.5", [](TDrawingDecisions& d) {
         d.Stance.depth[0] = d.Stance.width[0] = 3.0;
       }},
      {"a head leg of 3 m", 2, "Field 14 of the line, 3,", [](TDrawingDecisions& d) {
         for (TDecidedColumnLine& line : d.ColumnLines) line.Leg = 3.0;
       }},
      {"a lap longer than its segment", 2, "Field 11 of the line, 3.7,", [](TDrawingDecisions& d) {
         d.ColumnLines[0].LapBelow = 3.7;
       }},
      {"the corner bars taken out", 2, "has no BTCOTTHEP line of its corner bars", [](TDrawingDecisions& d) {
         std::erase_if(d.ColumnLines, [](const TDecidedColumnLine& c) { return c.Form == 0 || (c.Form == 1 && c.Kind == 1); });
       }},
  };
  for (const auto& c : cases) {
    Model& m = model();
    const TDrawingDecisions kept = *m.DetailingMembers[c.member].Decisions;
    c.damage(*m.DetailingMembers[c.member].Decisions);
    const std::string name = m.DetailingMembers[c.member].Name.str();
    // Handed a judgement that knows nothing of it, and with its own comparison, as Export makes it.
    const std::vector<quorvat::SinceArrange> unchanged(3);
    for (const bool handed : {true, false}) {
      std::vector<std::string> notes;
      std::ostringstream out;
      const std::vector<quorvat::SinceArrange> compared = handed ? unchanged : CompareWithModel(m, 11.7);
      WriteDrawingJob(m, out, 11.7, &notes, nullptr, &compared);
      const std::vector<std::string> lines = SplitLines(out.str());
      ASSERT_GE(lines.size(), 2u) << c.what;
      EXPECT_EQ(lines[1], c.member == 1 ? "0  2  0" : "1  1  0") << c.what;
      EXPECT_EQ(std::find(lines.begin(), lines.end(), name), lines.end()) << c.what;
      const std::vector<std::string> said = handed ? notes : LeftOutLines(m, compared);
      const auto named = std::find_if(said.begin(), said.end(), [&](const std::string& l) {
        return l.rfind(name + " is not drawn: its line ", 0) == 0 && l.find(c.why) != std::string::npos;
      });
      EXPECT_NE(named, said.end()) << c.what << (handed ? " (handed)" : " (compared)") << ":\n"
                                   << (said.empty() ? std::string() : said[0]);
    }
    *m.DetailingMembers[c.member].Decisions = kept;
  }
  EXPECT_EQ(Job(model()), whole);
}

// A column whose second segment Arrange could lay no corner bars in (none that fit: it is left out
// for its steel), only the middle bars of faces 3 and 4, has no corner line there, and its
// decisions fit it: Save and Open keep them. A corner line of a segment its marks reach, taken
// out, still does not fit.
TEST(DrawingDecisionLines, ASegmentWithoutCornerBarsNeedsNoCornerLine) {
  SwitchLanguage(LanguageEnglish);
  Model model;
  TDetailingMember column = qvtest::TwoSegmentColumn("C1");
  for (int k = 0; k < column.MarkCount; ++k) {
    TBarRun& mark = column.Marks[static_cast<std::size_t>(k)];
    mark.EndSpan = 1;
    mark.EndFraction = 1.0;
  }
  TBarRun across = qvtest::BarRunOf(5, 4, 6, 2, 0.0, 2, 1.0);
  across.BarCount = 2;
  qvtest::AddMark(column, across);
  column.Arranged = MemberSteelShort;
  model.DetailingMembers.Add(column);
  TDetailingMember& c1 = model.DetailingMembers[1];
  c1.Decisions = DecideDrawing(model, c1, StanceIndex(model));
  ASSERT_TRUE(c1.Decisions->Complete);
  for (const TDecidedColumnLine& line : c1.Decisions->ColumnLines) {
    EXPECT_TRUE(line.EndSpan == 1 || line.Form == ColumnAcrossFaces) << line.Form << " " << line.Kind;
  }
  EXPECT_FALSE(DecisionMisfitOf(c1, *c1.Decisions, 1.0).has_value());
  const std::string base = (qvtest::TestHome() / "barelessSegment").string();
  qvtest::WriteBytes(base + ".dam", DetailingMemberFileBytes(model));
  ASSERT_TRUE(WriteTextLines(base + ".dnv", DrawingElementLines(model)));
  qvtest::RecordingReporter reporter;
  Model opened;
  EXPECT_TRUE(ReadDetailingSideFiles(opened, base, reporter)) << (reporter.messages.empty() ? "" : reporter.messages[0]);
  ASSERT_TRUE(opened.DetailingMembers[1].Decisions.has_value());
  EXPECT_EQ(opened.DetailingMembers[1].Decisions->ColumnLines, c1.Decisions->ColumnLines);
  std::erase_if(c1.Decisions->ColumnLines, [](const TDecidedColumnLine& line) { return line.Kind == 1; });
  const std::optional<DecisionMisfit> misfit = DecisionMisfitOf(c1, *c1.Decisions, 1.0);
  ASSERT_TRUE(misfit.has_value());
  EXPECT_EQ(misfit->kind, DecisionMisfit::Kind::NoCorners);
}

TEST(DrawingDecisionLines, ADamagedLineRefusesTheSideFilesWithItsLineNumber) {
  SwitchLanguage(LanguageEnglish);
  Model model;
  model.DetailingMembers.Add(qvtest::OneSpanBeam());
  model.DetailingMembers[1].Decisions = TDrawingDecisions{};
  const std::string base = (qvtest::TestHome() / "damaged").string();
  qvtest::WriteBytes(base + ".dam", DetailingMemberFileBytes(model));
  const std::vector<std::string> good = DrawingElementLines(model);
  ASSERT_EQ(good[1].rfind("BTCAUKIEN 1 ", 0), 0u);
  for (const char* bad : {"BTCAUKIEN 2 00", "BTTHANH 1 1 1 0 1 x 0 0 0", "BTGOI 1 0 0", "BTCAUKIEN 1 zz",
                          "BTDOAN 1 0.5 0.3 7 0"}) {
    std::vector<std::string> lines = good;
    lines.insert(lines.begin() + 2, bad);
    ASSERT_TRUE(WriteTextLines(base + ".dnv", lines));
    Model read;
    qvtest::RecordingReporter reporter;
    EXPECT_FALSE(ReadDetailingSideFiles(read, base, reporter)) << bad;
    ASSERT_EQ(reporter.messages.size(), 1u) << bad;
    EXPECT_NE(reporter.messages[0].find("(line 3)"), std::string::npos) << bad << ": " << reporter.messages[0];
    EXPECT_TRUE(read.DetailingMembers.Empty()) << bad;
  }
}

// The covers of the beams at a column's joints read back as written (they judge whether a beam holds
// the column's bars at its head); a joint's line without them, as first written, reads as none.
TEST(DrawingDecisionLines, TheBeamsCoversAtAJointReadBack) {
  Model model;
  model.DetailingMembers.Add(qvtest::OneSpanBeam());
  model.DetailingMembers[1].Kind = 0;  // a column's joints
  TDrawingDecisions decided;
  ColumnJointBeams joint{0.5, 0.22, 0.6, 0.3, 0.4, 0.25};
  joint.leftCover = 0.035;
  joint.rightCover = 0.05;
  joint.acrossCover = 0.03;
  decided.Stance.joints = {joint};
  model.DetailingMembers[1].Decisions = decided;
  const std::string base = (qvtest::TestHome() / "covers").string();
  qvtest::WriteBytes(base + ".dam", DetailingMemberFileBytes(model));
  std::vector<std::string> lines = DrawingElementLines(model);
  const auto at = std::find_if(lines.begin(), lines.end(), [](const std::string& l) { return l.rfind("BTGOI", 0) == 0; });
  ASSERT_NE(at, lines.end());
  const auto read = [&]() {
    EXPECT_TRUE(WriteTextLines(base + ".dnv", lines));
    Model back;
    qvtest::RecordingReporter reporter;
    EXPECT_TRUE(ReadDetailingSideFiles(back, base, reporter));
    if (back.DetailingMembers.Count() != 1 || !back.DetailingMembers[1].Decisions) return ColumnJointBeams{};
    const std::vector<ColumnJointBeams>& joints = back.DetailingMembers[1].Decisions->Stance.joints;
    return joints.size() == 1 ? joints[0] : ColumnJointBeams{};
  };
  const ColumnJointBeams written = read();
  EXPECT_EQ(written.acrossWidth, 0.25);
  EXPECT_EQ(written.leftCover, 0.035);
  EXPECT_EQ(written.rightCover, 0.05);
  EXPECT_EQ(written.acrossCover, 0.03);
  *at = "BTGOI 1 0.5 0.22 0.6 0.3 0.4 0.25";
  const ColumnJointBeams first = read();
  EXPECT_EQ(first.acrossWidth, 0.25);
  EXPECT_EQ(first.leftCover + first.rightCover + first.acrossCover, 0.0);
}

// A portal whose columns are 30 x 50 with 18 mm corners and two 14 mm bars on each of faces 3 and 4,
// upright, the roof beam along X: faces 3 and 4 (across the drawing's plane, 500 wide) hold four
// bars 133 mm apart (400 / 3, the bars' centres 50 mm in), so one tie cannot hold them and bar 3
// takes a link (every other bar from the first corner, 2 x 133 <= 400).
TEST(DecidedTieLinks, TheJobWritesTheLinksAsDecidedForTheSectionThen) {
  Model model;
  qvtest::ModelBuilder build(model);
  build.Joint(1, 0, 0, 0);
  build.Joint(2, 0, 0, 3.6);
  build.Joint(3, 6, 0, 3.6);
  build.Member(1, 1, 2);
  build.Member(2, 2, 3);
  TTDThanh column;
  column.Name = "C30X50";
  column.Values[0] = 0.3;
  column.Values[1] = 0.5;
  model.Sections.Add(column);
  model.Members[0].SectionName = "C30X50";
  TDetailingMember c;
  c.Arranged = MemberArranged;
  c.Name = "C1";
  c.SupportCount = 2;
  c.SpanCount = 1;
  c.Supports[0].Node = 1;
  c.Supports[1].Node = 2;
  c.Supports[1].Position = 3.6;
  TDetailingSpan& span = c.Spans[0];
  span.MemberCount = 1;
  span.SpanMembers[0] = 1;
  span.SectionB = 0.3;
  span.SectionH = 0.5;
  span.Length = 3.6;
  span.TypeH = 1;
  for (int t = 0; t < 3; ++t) span.Stirrups[t] = {8, 15.0};
  qvtest::AddMark(c, qvtest::BarRunOf(1, 1, 7, 1, 0.0, 1, 1.0));
  qvtest::AddMark(c, qvtest::BarRunOf(3, 1, 7, 1, 0.0, 1, 1.0));
  TBarRun side = qvtest::BarRunOf(5, 4, 5, 1, 0.0, 1, 1.0);
  side.BarCount = 4;
  qvtest::AddMark(c, side);
  model.DetailingMembers.Add(c);
  TDetailingMember& decided = model.DetailingMembers[1];
  decided.Decisions = DecideDrawing(model, decided, StanceIndex(model));
  ASSERT_EQ(decided.Decisions->TieLinks.size(), 1u);
  EXPECT_EQ(decided.Decisions->TieLinks[0], (TDecidedTieLinks{1, 2, 4, {3}}));
  const std::string job = Job(model);
  EXPECT_NE(job.find("\r\nDAIPHU 1\r\n    1    2    4    3\r\n"), std::string::npos) << job;

  // The section made 30 x 30 in the model afterwards: the job still draws the links decided for
  // 30 x 50; deciding again for 300 wide faces of four bars finds none needed.
  model.Sections[1].Values[1] = 0.3;
  EXPECT_EQ(Job(model), job);
  decided.Decisions = DecideDrawing(model, decided, StanceIndex(model));
  EXPECT_TRUE(decided.Decisions->TieLinks.empty());
  EXPECT_EQ(Job(model).find("DAIPHU"), std::string::npos);
}

// Bars edited by hand (the detailing editor changes a diameter) no longer match the decisions:
// such a member is not drawn from them; the editor's OK decides again for the bars as edited.
TEST(DecidedBeamBars, BarsEditedByHandAreDecidedAgainForTheBarsAsTheyStand) {
  SwitchLanguage(LanguageEnglish);
  Model model;
  model.DetailingMembers.Add(qvtest::OneSpanBeam());
  TDetailingMember& beam = model.DetailingMembers[1];
  beam.Decisions = DecideDrawing(model, beam, StanceIndex(model));
  EXPECT_EQ(WhyLeftOut(beam), LeftOut::No);
  const std::string before = Job(model);
  beam.Marks[0].DiameterIndex = 9;  // 16 mm made 22 mm
  EXPECT_EQ(WhyLeftOut(beam), LeftOut::ChangedSince);
  EXPECT_EQ(LeftOutLines(model), std::vector<std::string>{FormatText(DrawingText::LeftOutChangedSince,
                                                                   {"B1", GetText(DrawingText::ChangedBars)})});
  RedecideEditedMembers(model);
  EXPECT_EQ(WhyLeftOut(beam), LeftOut::No);
  const std::string after = Job(model);
  EXPECT_NE(after, before);
  EXPECT_NE(LineOf(after, "B1", 4).find("       22"), std::string::npos) << after;
}


// A column's bars edited by hand are checked for the spacing of bars cast upright: a 30 x 30
// segment with corners and a middle pair on faces 1 and 2 (four bars a face, centres 50 mm inside
// without a design cover: 200 / 3 = 66.7 mm apart). Of 16 mm they stand 50.7 mm clear; made 25 mm,
// 41.7 mm, under 50: both faces are named with those figures, and faces 3 and 4 (corners alone)
// are not; the column, whose faces Arrange keeps apart, is left out until they are mended.
TEST(DecidedColumn, BarsEditedByHandCloserThanUprightBarsMayStandAreNamed) {
  SwitchLanguage(LanguageEnglish);
  Model model;
  TDetailingMember column = qvtest::TwoSegmentColumn();
  column.SpanCount = 1;
  column.SupportCount = 2;
  column.Spans[0].SectionH = 0.3;
  column.MarkCount = 0;
  for (const int layer : {1, 3}) {
    qvtest::AddMark(column, qvtest::BarRunOf(layer, 1, 6, 1, 0.0, 1, 1.0, 2));
    qvtest::AddMark(column, qvtest::BarRunOf(layer, 3, 6, 1, 0.0, 1, 1.0, 2));
  }
  model.DetailingMembers.Add(column);
  TDetailingMember& edited = model.DetailingMembers[1];
  edited.Decisions = DecideDrawing(model, edited, StanceIndex(model));
  for (const int diameter : {16, 25}) {
    for (int k = 0; k < edited.MarkCount; ++k) {
      edited.Marks[static_cast<std::size_t>(k)].DiameterIndex = static_cast<std::uint8_t>(BarIndexOfMillimetres(diameter));
    }
    const std::vector<EditedMember> checked = RedecideEditedMembers(model);
    if (diameter == 16) {
      // Nothing edited from what was decided: nothing to say.
      EXPECT_TRUE(checked.empty());
      continue;
    }
    ASSERT_EQ(checked.size(), 1u);
    EXPECT_TRUE(checked[0].tighter);
    EXPECT_TRUE(checked[0].nowShort);
    EXPECT_EQ(edited.Arranged, MemberSteelShort);
    ASSERT_EQ(checked[0].notes.size(), 3u);
    EXPECT_EQ(checked[0].notes[0].Problem, ArrangementProblem::LayerTooTight);
    EXPECT_EQ(checked[0].notes[0].Value, 2);
    for (std::size_t k = 1; k < 3; ++k) {
      const ArrangementNote& place = checked[0].notes[k];
      EXPECT_EQ(place.Problem, ArrangementProblem::PlaceTooTight);
      EXPECT_EQ(place.Value, 1);
      EXPECT_EQ(place.Face, static_cast<int>(k));
      EXPECT_NEAR(place.Provided, 200.0 / 3.0 - 25.0, 1e-9);
      EXPECT_DOUBLE_EQ(place.Required, 50.0);
    }
    const std::string message = EditedMembersMessage(model, checked);
    EXPECT_NE(message.find(FormatText(ReinforcementText::LayerTooTight, {"C1", "2"})), std::string::npos);
    EXPECT_NE(message.find("the bars stand 41.7 mm clear where the code asks 50 mm."), std::string::npos) << message;
  }
}

}  // namespace
