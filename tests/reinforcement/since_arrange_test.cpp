// A drawing answers the model as it stands: Arrange keeps with each member what it was arranged
// from (sections, spans, supports, the materials and covers of its design settings, the areas its
// design asked) and everything of how it is drawn (covers, laps, the head); Export compares the model
// as it then stands and names a member whose inputs changed, leaving it out until arranged again,
// checks a member whose design results alone changed against the areas asked now, and draws
// decisions saved before this record existed as they are, saying once that they were not compared.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "ArrangementFixture.h"
#include "common/RecordingReporter.h"
#include "common/TestHome.h"
#include "core/Language.h"
#include "core/DesignSettingValues.h"
#include "core/Numbers.h"
#include "core/ResultFiles.h"
#include "core/ResultSetMark.h"
#include "core/Text.h"
#include "core/TextFile.h"
#include "geometry/MemberDivision.h"
#include "modelfile/DetailingSideFiles.h"
#include "reinforcement/ArrangedInputs.h"
#include "reinforcement/ArrangementRun.h"
#include "reinforcement/BarPlacement.h"
#include "reinforcement/DecidedDrawing.h"
#include "reinforcement/MemberSteelCheck.h"
#include "reinforcement/ReinforcementTexts.h"
#include "reinforcement/DrawableMembers.h"
#include "reinforcement/DrawingCommands.h"
#include "reinforcement/DrawingJob.h"
#include "reinforcement/DrawingTexts.h"
#include "reinforcement/StockLengthSetting.h"
#include "shell/Settings.h"

using namespace quorvat;
namespace fs = std::filesystem;

namespace {

bool Holds(const std::vector<std::string>& lines, const std::string& text) {
  return std::any_of(lines.begin(), lines.end(), [&text](const std::string& l) { return l.find(text) != std::string::npos; });
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string all;
  for (const std::string& l : lines) all += l + "\n";
  return all;
}

// The portal of a 6 m roof beam B1 (22 x 50, member 2) on two 3.6 m columns C1, C2 (30 x 50,
// members 1 and 3), every member designed with setting BT1: M250 (Rb 110), AII main bars, AI
// stirrups, covers 0.04 m. The beam's design asks 3 cm² below and 5 above, the columns' 4 a face.
class ArrangedFrame : public ::testing::Test {
 public:
  void SetUp() override {
    holder.emplace();
    SwitchLanguage(LanguageEnglish);
    Model& m = F().model;
    m.ModelFileName = m.ModelBaseName + ".qvm";
    m.WorkFolder = qvtest::TestHome().string();
    fs::remove(fs::path(m.WorkFolder) / QvtIniName);
    fs::remove(ResultSetMarkFileName(m.ModelBaseName));
    m.ProgramFolder = "/nowhere";
    m.LengthFactor = 1;
    TTKeBT& setting = m.ConcreteDesigns[1];
    setting.Cover1 = setting.Cover2 = 0.04;
    setting.Grade = "M250";
    setting.MainBarGroup = "AII";
    setting.StirrupGroup = "AI";
    m.ConcreteCode = 1;
    m.ConcreteLibrary.push_back(KVatLieuBT{"M250", 110, 8.8, 265000, 0});
    for (const auto& [name, r] : {std::pair{"AI", 2100.0}, std::pair{"AII", 2800.0}}) {
      KVatLieuThep steel;
      steel.Name = name;
      steel.CompressiveStrength = steel.TensileStrength = r;
      steel.ShearStrength = r * 0.8;
      m.SteelLibrary.push_back(steel);
    }
    F().Portal();
    for (TGraphLine& line : m.Members) line.DesignName = "BT1";
  }

  // The design results with the beam's areas times `factor` (what analysing again after a change of
  // the loads gives).
  void WriteResults(double factor) { F().PortalResults(3.0 * factor, 5.0 * factor); }

  // The result set's mark as the analysis writes it: the design settings as they stand now.
  void MarkResults() {
    const std::string base = F().model.ModelBaseName;
    ASSERT_TRUE(WriteResultSetMark(base, {DesignResultFileName(base)}, ModelFileIdentity{1, std::string(64, '0')},
                                   ModelDesignSettingValues(F().model)));
  }

  void Arrange() {
    qvtest::RecordingReporter reporter;
    ASSERT_EQ(ArrangeReinforcement(F().model, reporter), 3) << Joined(reporter.messages);
  }

  std::string Job(const std::vector<quorvat::SinceArrange>* compared = nullptr) {
    std::ostringstream out;
    WriteDrawingJob(F().model, out, ReadStockLength(F().model.WorkFolder), nullptr, nullptr, compared);
    return out.str();
  }

  std::optional<qvtest::ArrangementModel> holder;
  qvtest::ArrangementModel& F() { return *holder; }
};

// Each input of the beam changed after Arrange, and Export run without arranging again: a change
// of what the beam was arranged from names it with what changed and leaves it out; a change of its
// design results alone draws it while its bars still cover the areas asked now (and says so), and
// leaves it out, with the places short, once they do not.
TEST_F(ArrangedFrame, EachChangeAfterArrangeIsNamedOrCheckedAsItShouldBe) {
  struct Case {
    const char* what;
    std::function<void(ArrangedFrame&)> change;
    std::string named;  // in B1's line; empty: B1 drawn
    std::string remark;  // what Export says of a member drawn
  };
  const Case cases[] = {
      {"nothing", [](ArrangedFrame&) {}, "", ""},
      {"section", [](ArrangedFrame& t) { t.F().model.Members[1].SectionName = "D22X70"; },
       FormatText(DrawingText::ChangedSection, {"1", "0.22", "0.7", "0.22", "0.5"}), ""},
      {"span",
       [](ArrangedFrame& t) {
         t.F().model.Nodes[2].X = 6.5;
         t.F().model.Nodes[3].X = 6.5;
       },
       FormatText(DrawingText::MovedLength, {GetText(DrawingText::SpanWord), "1", "6.5", "6"}), ""},
      {"support", [](ArrangedFrame& t) { t.F().model.Members[0].SectionName = "C60X60"; },
       std::string("support 1 (width"), ""},
      {"the column under support 2 deleted",
       [](ArrangedFrame& t) { t.F().model.Members.erase(t.F().model.Members.begin() + 2); },
       FormatText(DrawingText::SupportRemoved, {"B1", "2", "3", GetText(DrawingText::SpanWord), "1"}), ""},
      {"design cover", [](ArrangedFrame& t) { t.F().model.ConcreteDesigns[1].Cover1 = 0.06; },
       FormatText(DrawingText::ChangedCovers, {"BT1", "0.06", "0.04", "0.04", "0.04"}), ""},
      {"bar range",
       [](ArrangedFrame& t) {
         t.F().model.ConcreteDesigns[1].MinBarDiameter = 16;
         t.F().model.ConcreteDesigns[1].MaxBarDiameter = 18;
       },
       FormatText(DrawingText::ChangedBarRange, {"BT1", "16", "18", "12", "25"}), ""},
      {"stirrups", [](ArrangedFrame& t) { t.F().model.ConcreteDesigns[1].StirrupDiameter = 6; },
       FormatText(DrawingText::ChangedStirrups, {"BT1", "6", "8"}), ""},
      {"a beam at a column's joint", [](ArrangedFrame& t) { t.F().model.Members[1].SectionName = "D22X70"; },
       FormatText(DrawingText::ChangedSection, {"1", "0.22", "0.7", "0.22", "0.5"}), ""},
      {"design results of other strengths",
       [](ArrangedFrame& t) {
         t.MarkResults();
         t.F().model.ConcreteLibrary[0].CompressiveStrength = 60;
       },
       FormatText(DrawingText::SettingValueInResults, {"Rb", "BT1", "60", "110"}), ""},
      {"material library", [](ArrangedFrame& t) { t.F().model.ConcreteLibrary[0].CompressiveStrength = 60; },
       FormatText(DrawingText::ChangedMaterials, {"BT1"}), ""},
      {"stock length", [](ArrangedFrame& t) { ASSERT_TRUE(SaveStockLength(t.F().model.WorkFolder, 9.0)); },
       FormatText(DrawingText::ChangedStock, {"9.00", "11.70"}), ""},
      {"loads a little lower", [](ArrangedFrame& t) { t.WriteResults(0.95); }, "",
       FormatText(DrawingText::ResultsChangedDrawn, {"B1"})},
      {"loads x3", [](ArrangedFrame& t) { t.WriteResults(3.0); }, FormatText(DrawingText::ResultsChangedShort, {"B1"}),
       ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    Arrange();
    const std::string before = Job();
    c.change(*this);
    const std::vector<quorvat::SinceArrange> compared = CompareWithModel(F().model, ReadStockLength(F().model.WorkFolder));
    const std::vector<std::string> leftOut = LeftOutLines(F().model, compared);
    const std::vector<std::string> remarks = SinceArrangeRemarks(F().model, compared);
    const bool drawn = DrawnNow(F().model, 1, compared);
    EXPECT_EQ(drawn, c.named.empty()) << Joined(leftOut);
    if (c.named.empty()) {
      EXPECT_FALSE(Holds(leftOut, "B1")) << Joined(leftOut);
      EXPECT_EQ(Job(&compared), before) << "drawn as decided";
    } else {
      EXPECT_TRUE(Holds(leftOut, c.named)) << c.named << "\nin\n" << Joined(leftOut);
      EXPECT_EQ(Job(&compared).find("\r\nB1\r\n"), std::string::npos);
    }
    if (std::string(c.what) == "section") {
      // Drawn as arranged: the frame's change is named once, not as a section edited apart.
      EXPECT_FALSE(Holds(leftOut, "is drawn at")) << Joined(leftOut);
    }
    if (std::string(c.what) == "a beam at a column's joint") {
      // The columns' heads were decided from the beam's depth at their joint.
      EXPECT_TRUE(Holds(leftOut, FormatText(DrawingText::ChangedJointBeams, {"2", "0.22 x 0.7", "0.22 x 0.5"})))
          << Joined(leftOut);
      EXPECT_TRUE(Holds(leftOut, "C1 is not drawn")) << Joined(leftOut);
      EXPECT_TRUE(Holds(leftOut, "C2 is not drawn")) << Joined(leftOut);
    }
    if (std::string(c.what) == "loads x3") {
      // The places short follow, with the area asked now: 3 x 5 cm² above.
      EXPECT_TRUE(Holds(leftOut, "B1, span 1, third 2, top: 15.00 cm2 required")) << Joined(leftOut);
    }
    EXPECT_EQ(Joined(remarks), c.remark.empty() ? "" : c.remark + "\n");
  }
}

// Beam B1's member 2 divided in three after Arrange: its span lists the pieces, so its record no
// longer is the one its drawing was decided for. Export names it with the span's members now and
// then and leaves it out, after Save and Open as before, and after the editor's OK decides its bars
// again (its record then matches, what it was arranged from still does not).
TEST_F(ArrangedFrame, SpanMembersChangedAfterArrangeAreNamedWithOldAndNew) {
  Arrange();
  Model& m = F().model;
  for (TGraphLine& line : m.Members) line.Selected = line.Number == 2;
  DivisionRequest request;
  request.segments = 3;
  qvtest::RecordingReporter reporter;
  ASSERT_EQ(DivideMembers(m, request, reporter), GeometryOutcome::Changed);
  const std::string named = FormatText(DrawingText::LeftOutChangedSince,
                                       {"B1", FormatText(DrawingText::ChangedSpanMembers, {"1", "2, 4, 5", "2"})});
  const auto check = [&](const char* when) {
    SCOPED_TRACE(when);
    const std::vector<quorvat::SinceArrange> compared = CompareWithModel(m, ReadStockLength(m.WorkFolder));
    EXPECT_FALSE(DrawnNow(m, 1, compared));
    EXPECT_TRUE(Holds(LeftOutLines(m, compared), named)) << Joined(LeftOutLines(m, compared));
    EXPECT_EQ(Job(&compared).find("\r\nB1\r\n"), std::string::npos);
    EXPECT_TRUE(DrawnNow(m, 2, compared));  // the columns' spans are as they were
  };
  check("divided");
  ASSERT_TRUE(WriteDetailingSideFiles(m, m.ModelBaseName, reporter));
  m.DetailingMembers.Clear();
  ASSERT_TRUE(ReadDetailingSideFiles(m, m.ModelBaseName, reporter));
  check("saved and opened");
  RedecideEditedMembers(m);
  check("decided again by the editor's OK");
}

// A bar edited by hand while the design's covers differ from those Arrange laid the bars at: the
// editor's OK decides the member again at the covers as they stand and its record says so, so that
// setting the covers back names it instead of drawing a 25 mm (or 60 mm) decision for a 40 mm
// design. The members not edited keep their record and are drawn again once the covers are back.
TEST_F(ArrangedFrame, AHandEditDecidesAtTheCoversItsRecordHolds) {
  for (const double changed : {0.025, 0.06}) {
    SCOPED_TRACE(changed);
    SetUp();
    Arrange();
    F().model.ConcreteDesigns[1].Cover1 = F().model.ConcreteDesigns[1].Cover2 = changed;
    TDetailingMember& b1 = F().model.DetailingMembers[1];
    ASSERT_EQ(b1.Name.str(), "B1");
    const auto top = std::find_if(b1.Marks.begin(), b1.Marks.begin() + b1.MarkCount,
                                  [](const TBarRun& mark) { return mark.Layer == 3; });
    ASSERT_NE(top, b1.Marks.begin() + b1.MarkCount);
    top->BarCount = static_cast<std::uint8_t>(MarkBars(*top) + 1);  // one more top bar, by hand
    RedecideEditedMembers(F().model);
    ASSERT_TRUE(b1.Decisions && b1.Decisions->Inputs);
    EXPECT_DOUBLE_EQ(b1.Decisions->CoverTop, changed);
    EXPECT_DOUBLE_EQ(b1.Decisions->Inputs->Materials.front().Cover, changed);
    std::vector<quorvat::SinceArrange> compared = CompareWithModel(F().model, ReadStockLength(F().model.WorkFolder));
    EXPECT_FALSE(Holds(LeftOutLines(F().model, compared), "B1")) << Joined(LeftOutLines(F().model, compared));
    EXPECT_TRUE(Holds(LeftOutLines(F().model, compared), "C1"));

    F().model.ConcreteDesigns[1].Cover1 = F().model.ConcreteDesigns[1].Cover2 = 0.04;  // set back
    compared = CompareWithModel(F().model, ReadStockLength(F().model.WorkFolder));
    const std::string was = RealText(changed);
    EXPECT_FALSE(DrawnNow(F().model, 1, compared));
    EXPECT_TRUE(Holds(LeftOutLines(F().model, compared),
                      FormatText(DrawingText::ChangedCovers, {"BT1", "0.04", "0.04", was, was})))
        << Joined(LeftOutLines(F().model, compared));
    EXPECT_TRUE(DrawnNow(F().model, 2, compared));
    EXPECT_EQ(Job(&compared).find("\r\nB1\r\n"), std::string::npos);
  }
}

// The shared material library changed after Arrange (from another model), and Arrange run again
// without a new analysis: the design results were computed at Rb 110, the library now says 100.
// Arrange lays nothing from them and names the setting and both values, Export draws nothing, the
// editor's OK says the same of a member edited; after a run at the new strengths (its mark says
// so) Arrange lays the bars again.
TEST_F(ArrangedFrame, DesignResultsOfOtherStrengthsLayAndDrawNothing) {
  MarkResults();
  Arrange();
  F().model.ConcreteLibrary[0].CompressiveStrength = 100;
  const std::string named = FormatText(DrawingText::SettingValueInResults, {"Rb", "BT1", "100", "110"});
  // Export before arranging again: each member named with the value.
  std::vector<quorvat::SinceArrange> compared = CompareWithModel(F().model, ReadStockLength(F().model.WorkFolder));
  for (int n = 1; n <= 3; ++n) EXPECT_FALSE(DrawnNow(F().model, n, compared)) << n;
  EXPECT_TRUE(Holds(LeftOutLines(F().model, compared), named)) << Joined(LeftOutLines(F().model, compared));
  // A bar edited by hand: the OK names it too, never as drawn again.
  TDetailingMember& b1 = F().model.DetailingMembers[1];
  b1.Marks[0].BarCount = static_cast<std::uint8_t>(MarkBars(b1.Marks[0]) + 1);
  const std::vector<EditedMember> edited = RedecideEditedMembers(F().model);
  ASSERT_EQ(edited.size(), 1u);
  EXPECT_TRUE(Holds(edited[0].leftOutNow, named)) << Joined(edited[0].leftOutNow);
  EXPECT_NE(EditedMembersMessage(F().model, edited).find(named), std::string::npos);
  // Arrange again without a run.
  qvtest::RecordingReporter reporter;
  EXPECT_EQ(ArrangeReinforcement(F().model, reporter), 0);
  ASSERT_FALSE(reporter.messages.empty());
  EXPECT_NE(reporter.messages.back().find("B1 is left out: its design results were computed with other values"),
            std::string::npos)
      << reporter.messages.back();
  EXPECT_NE(reporter.messages.back().find(named), std::string::npos) << reporter.messages.back();
  for (const TDetailingMember& m : F().model.DetailingMembers) {
    EXPECT_EQ(m.MarkCount, 0) << m.Name.str();
    EXPECT_EQ(m.Arranged, MemberNotArranged) << m.Name.str();
  }
  // The analysis run again at Rb 100.
  MarkResults();
  Arrange();
}

// A diameter typed outside the setting's range (12 to 25 mm) is named at the editor's OK.
TEST_F(ArrangedFrame, ADiameterOutsideTheSettingsRangeIsNamedAtOk) {
  Arrange();
  TDetailingMember& b1 = F().model.DetailingMembers[1];
  b1.Marks[0].DiameterIndex = 13;  // 32 mm
  const std::vector<EditedMember> edited = RedecideEditedMembers(F().model);
  ASSERT_EQ(edited.size(), 1u);
  const std::string named = FormatText(ReinforcementText::EditedOutsideRange, {"B1", "1", "32", "12", "25"});
  EXPECT_EQ(edited[0].outsideRange, std::vector<std::string>{named});
  EXPECT_NE(EditedMembersMessage(F().model, edited).find(named), std::string::npos);
}

// Bars edited by hand far closer than the code allows (four 36 mm bars in the 220 mm web, where
// 36 mm clear is needed between them and 220 - 4 x 36 = 76 mm is left for the covers and three gaps): the editor's OK names each place with its clear distance and
// what the code asks, leaves the beam out (as for area) and Export names the places too; mended,
// it is drawn again. A member edited without making its bars closer stays drawn.
TEST_F(ArrangedFrame, BarsEditedTooCloseAreNamedAndLeftOutUntilMended) {
  Arrange();
  TDetailingMember& b1 = F().model.DetailingMembers[1];
  const std::vector<TBarRun> arranged(b1.Marks.begin(), b1.Marks.begin() + b1.MarkCount);
  // An edit that keeps the spacing: one top bar more.
  const auto top = std::find_if(b1.Marks.begin(), b1.Marks.begin() + b1.MarkCount,
                                [](const TBarRun& mark) { return mark.Layer == 3; });
  ASSERT_NE(top, b1.Marks.begin() + b1.MarkCount);
  top->BarCount = static_cast<std::uint8_t>(MarkBars(*top) + 1);
  std::vector<EditedMember> edited = RedecideEditedMembers(F().model);
  ASSERT_EQ(edited.size(), 1u);
  EXPECT_FALSE(edited[0].tighter);
  EXPECT_EQ(b1.Arranged, MemberArranged);

  for (int k = 0; k < b1.MarkCount; ++k) {
    TBarRun& mark = b1.Marks[static_cast<std::size_t>(k)];
    if (mark.Layer != 1) continue;
    mark.DiameterIndex = 14;  // four of 36 mm
    mark.BarCount = 4;
  }
  edited = RedecideEditedMembers(F().model);
  ASSERT_EQ(edited.size(), 1u);
  EXPECT_TRUE(edited[0].tighter);
  EXPECT_TRUE(edited[0].nowShort);
  EXPECT_EQ(b1.Arranged, MemberSteelShort);
  const std::string message = EditedMembersMessage(F().model, edited);
  EXPECT_NE(message.find(FormatText(ReinforcementText::EditedLeftOutTight, {"B1"})), std::string::npos) << message;
  EXPECT_EQ(message.find(FormatText(ReinforcementText::EditedDrawnAgain, {"B1"})), std::string::npos) << message;
  for (const char* third : {"1", "2", "3"}) {
    const std::string place = std::string("B1, span 1, third ") + third + ", bottom: the bars stand ";
    const std::size_t at = message.find(place);
    ASSERT_NE(at, std::string::npos) << message;
    // The clear distance named, below the 36 mm the code asks between 36 mm bars.
    const double clear = std::stod(message.substr(at + place.size()));
    EXPECT_LT(clear, 36.0);
    const std::string line = message.substr(at, message.find('\n', at) - at);
    EXPECT_NE(line.find(" mm clear where the code asks 36 mm."), std::string::npos) << line;
  }
  std::vector<quorvat::SinceArrange> compared = CompareWithModel(F().model, ReadStockLength(F().model.WorkFolder));
  EXPECT_FALSE(DrawnNow(F().model, 1, compared));
  EXPECT_TRUE(Holds(LeftOutLines(F().model, compared), "B1, span 1, third 2, bottom: the bars stand "))
      << Joined(LeftOutLines(F().model, compared));
  // Another edit that leaves the bars as close keeps it out.
  top->BarCount = static_cast<std::uint8_t>(MarkBars(*top) - 1);
  edited = RedecideEditedMembers(F().model);
  ASSERT_EQ(edited.size(), 1u);
  EXPECT_TRUE(edited[0].tighter);
  EXPECT_EQ(b1.Arranged, MemberSteelShort);
  // Mended: the bars as arranged.
  std::copy(arranged.begin(), arranged.end(), b1.Marks.begin());
  edited = RedecideEditedMembers(F().model);
  ASSERT_EQ(edited.size(), 1u);
  EXPECT_FALSE(edited[0].tighter);
  EXPECT_EQ(b1.Arranged, MemberArranged);
  EXPECT_NE(EditedMembersMessage(F().model, edited).find(FormatText(ReinforcementText::EditedDrawnAgain, {"B1"})),
            std::string::npos);
  compared = CompareWithModel(F().model, ReadStockLength(F().model.WorkFolder));
  EXPECT_TRUE(DrawnNow(F().model, 1, compared)) << Joined(LeftOutLines(F().model, compared));
}

// The editor's OK compares the places where the bars stand too close after the edit with those
// before it, place by place (span, third, face; a column's segment and face), not by their count:
// B1's bottom bars made four of 36 mm (three places, each tighter than the code allows) against
// the bars before the edit with the same count of tight places at the top (the decisions counting
// three) is caught; against the bars before with the bottom as close, it is not. C1's face bars
// made five of 36 mm against its bars as arranged (no place too tight) is caught and named with its
// segment, face, clear distance and the 50 mm bars cast upright ask; against the same bars
// before, it is not.
TEST_F(ArrangedFrame, BarsEditedTooCloseAreComparedPlaceByPlace) {
  // Every mark of the given rows (a beam's 1 bottom, 3 top; a column's faces 1 and 3) made `count`
  // bars of 36 mm.
  const auto bars36 = [](std::vector<int> layers, int count) {
    return [layers, count](TDetailingMember& m) {
      for (int k = 0; k < m.MarkCount; ++k) {
        TBarRun& mark = m.Marks[static_cast<std::size_t>(k)];
        if (std::find(layers.begin(), layers.end(), mark.Layer) == layers.end()) continue;
        mark.DiameterIndex = 14;
        mark.BarCount = static_cast<std::uint8_t>(count);
      }
      // A column's ties with them: a quarter of the 36 mm bars they hold.
      if (m.Kind != 1) {
        for (int s = 0; s < m.SpanCount; ++s) {
          for (TStirrups& third : m.Spans[static_cast<std::size_t>(s)].Stirrups) third.StirrupDiameter = 10;
        }
      }
    };
  };
  const auto bottom36 = bars36({1}, 4), top36 = bars36({3}, 4), faces36 = bars36({1, 3}, 5);
  struct Case {
    const char* what;
    int member;
    std::function<void(TDetailingMember&)> before, edit;
    bool tighter;
    std::string named;  // a place named at OK
    std::string asks;   // what the code asks there
  };
  const Case cases[] = {
      {"beam: the bottom made tight where the top was", 1, top36, bottom36, true,
       "B1, span 1, third 2, bottom: the bars stand ", "36"},
      {"beam: the bottom as tight as before", 1, bottom36, bottom36, false, "", ""},
      {"column: a face made tight", 2, [](TDetailingMember&) {}, faces36, true, "C1, segment 1, side 1: the bars stand ",
       "50"},
      {"column: its faces as tight as before", 2, faces36, faces36, false, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    Arrange();
    CountedTable<TDetailingMember, MaxDetailingMembers> before = F().model.DetailingMembers;
    c.before(before[c.member]);
    TDetailingMember& member = F().model.DetailingMembers[c.member];
    if (c.member == 1) member.Decisions->TightPlaces = 3;  // as the decisions counted the top's places
    c.edit(member);
    const std::vector<EditedMember> edited = RedecideEditedMembers(F().model, &before);
    ASSERT_EQ(edited.size(), 1u);
    EXPECT_EQ(edited[0].tighter, c.tighter);
    EXPECT_EQ(member.Arranged, c.tighter ? MemberSteelShort : MemberArranged);
    const std::string message = EditedMembersMessage(F().model, edited);
    if (c.tighter) {
      EXPECT_NE(message.find(c.named), std::string::npos) << message;
      EXPECT_NE(message.find(" mm clear where the code asks " + c.asks + " mm."), std::string::npos) << message;
    }
  }
}

// A span drawn at another section than the frame's (the detailing editor's section fields): the
// design was made for the frame's, so the editor's OK and Export name it and leave it out until
// the two agree again.
TEST_F(ArrangedFrame, ASectionEditedApartFromTheFramesIsNamedAndLeftOut) {
  Arrange();
  TDetailingMember& b1 = F().model.DetailingMembers[1];
  b1.Spans[0].SectionH = 0.45;
  const std::vector<EditedMember> edited = RedecideEditedMembers(F().model);
  ASSERT_EQ(edited.size(), 1u);
  const std::string apart = FormatText(DrawingText::SpanDrawnApart, {"B1", "1", "0.22", "0.45", "0.22", "0.5"});
  EXPECT_EQ(edited[0].leftOutNow, std::vector<std::string>{apart});
  EXPECT_NE(EditedMembersMessage(F().model, edited).find(apart), std::string::npos);
  std::vector<quorvat::SinceArrange> compared = CompareWithModel(F().model, ReadStockLength(F().model.WorkFolder));
  EXPECT_FALSE(DrawnNow(F().model, 1, compared));
  EXPECT_TRUE(Holds(LeftOutLines(F().model, compared), apart));
  // Set back, it is drawn again.
  b1.Spans[0].SectionH = 0.5;
  RedecideEditedMembers(F().model);
  compared = CompareWithModel(F().model, ReadStockLength(F().model.WorkFolder));
  EXPECT_TRUE(DrawnNow(F().model, 1, compared)) << Joined(LeftOutLines(F().model, compared));
}

// D2 of two spans over joints 1, 3 and 4 of a line at x 0, 3, 6, 9 (span 1 of members 1 and 2,
// which meet at joint 2), joints 1 and 4 restrained, designed 3 cm² below and 5 above; support 2
// (joint 3) held by a restraint, or by column 4 (30 x 30, standing on joint 5 under joint 3), which
// gives the support its width as the assignment takes it.
void TwoSpanBeamD2(qvtest::ArrangementModel& f, bool column) {
  f.model.ModelFileName = f.model.ModelBaseName + ".qvm";
  f.model.WorkFolder = qvtest::TestHome().string();
  fs::remove(ResultSetMarkFileName(f.model.ModelBaseName));
  f.Joints({0.0, 3.0, 6.0, 9.0});
  f.Member(1, 1, 2);
  f.Member(2, 2, 3);
  f.Member(3, 3, 4);
  for (const int joint : {0, 3}) f.model.Nodes[static_cast<std::size_t>(joint)].Restraint = 1;
  if (column) {
    qvtest::ModelBuilder build(f.model);
    f.model.Nodes[static_cast<std::size_t>(build.Joint(5, 6.0, 0.0, -3.0))].Restraint = 1;
    build.Member(4, 5, 3);
    TTDThanh section;
    section.Name = "C30X30";
    section.Values[0] = section.Values[1] = 0.3;
    f.model.Sections.Add(section);
    f.model.Members[3].SectionName = "C30X30";
  } else {
    f.model.Nodes[2].Restraint = 1;
  }
  for (int number = 1; number <= 3; ++number) f.Record(number, 1, qvtest::EvenStations(3.0, 3, 3.0, 5.0));
  f.WriteResults();
  TDetailingMember& d2 = f.Detailing("D2", 1, {1, 3, 4}, {{1, 2}, {3}}, 0.22, 0.5);
  d2.Supports[1].Position = 6.0;
  d2.Supports[2].Position = 9.0;
  if (column) d2.Supports[1].Width = 0.3;
  d2.Spans[0].Length = 6.0;
  d2.Spans[1].Length = 3.0;
}

// How the model holds a beam against its assignment, changed after Arrange: D2 of two spans over
// joints 1, 3 and 4 (span 1 of members 1 and 2, which meet at joint 2), every support restrained.
// A restraint added at joint 2 (a support added), a member added there (a column now holding it), a
// support's restraint removed, and one moved from joint 3 to joint 2 are each told apart, naming
// the member, support, joint and span; Export leaves D2 out and Arrange lays nothing until it is
// assigned again.
TEST(SupportsSinceAssignment, EachChangeOfWhatHoldsABeamIsToldApartByExportAndArrange) {
  SwitchLanguage(LanguageEnglish);
  const std::string span = GetText(DrawingText::SpanWord);
  struct Case {
    const char* what;
    std::function<void(Model&)> change;
    std::string named;  // empty: drawn
  };
  const Case cases[] = {
      {"nothing", [](Model&) {}, ""},
      {"a restraint at joint 2", [](Model& m) { m.Nodes[1].Restraint = 1; },
       FormatText(DrawingText::SupportAddedAt, {"D2", "2", span, "1"})},
      {"a column standing at joint 2",
       [](Model& m) {
         qvtest::ModelBuilder build(m);
         m.Nodes[static_cast<std::size_t>(build.Joint(5, 3.0, 0.0, -3.0))].Restraint = 1;
         build.Member(4, 5, 2);
       },
       FormatText(DrawingText::HeldByMemberAt, {"D2", "4", "2", span, "1"})},
      {"support 2's restraint removed", [](Model& m) { m.Nodes[2].Restraint = 0; },
       FormatText(DrawingText::SupportRemoved, {"D2", "2", "3", span, "1"})},
      {"support 2 moved to joint 2",
       [](Model& m) {
         m.Nodes[2].Restraint = 0;
         m.Nodes[1].Restraint = 1;
       },
       FormatText(DrawingText::SupportMoved, {"D2", "2", "3", "2", span, "1"})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    qvtest::ArrangementModel f;
    TwoSpanBeamD2(f, false);
    qvtest::RecordingReporter reporter;
    ASSERT_EQ(ArrangeReinforcement(f.model, reporter), 1) << Joined(reporter.messages);
    c.change(f.model);
    const std::vector<quorvat::SinceArrange> compared = CompareWithModel(f.model, 11.7);
    const std::vector<std::string> leftOut = LeftOutLines(f.model, compared);
    EXPECT_EQ(DrawnNow(f.model, 1, compared), c.named.empty()) << Joined(leftOut);
    if (c.named.empty()) {
      EXPECT_TRUE(leftOut.empty()) << Joined(leftOut);
      continue;
    }
    EXPECT_EQ(leftOut, std::vector<std::string>{c.named});
    qvtest::RecordingReporter again;
    EXPECT_EQ(ArrangeReinforcement(f.model, again), 0);
    ASSERT_FALSE(again.messages.empty());
    EXPECT_NE(again.messages.back().find(c.named), std::string::npos) << again.messages.back();
  }
}

// A support the model no longer holds is never laid as if it stood: D2 (TwoSpanBeamD2) with
// support 2 held by a restraint or by column 4, which gave it its width at the assignment. Each
// change is named by the first Arrange after it (a column deleted or moved
// before any Arrange included), by a second one (the member left out keeps what it was arranged
// from) and by one after Save and Open, and by Export; D2 is laid again once assigned again.
TEST(SupportsSinceAssignment, ASupportNoLongerHeldIsNeverLaidAsIfItStood) {
  SwitchLanguage(LanguageEnglish);
  const std::string span = GetText(DrawingText::SpanWord);
  const auto deleteColumn = [](Model& m) {
    std::erase_if(m.Members, [](const TGraphLine& line) { return line.Number == 4; });
  };
  const auto moveColumn = [](Model& m) {
    m.Nodes[4].X = 3.0;  // joint 5, under joint 2
    m.Members[3].NodeJ = 2;
  };
  struct Case {
    const char* what;
    bool column;          // support 2 held by column 4 (else by a restraint)
    bool arrangedBefore;  // arranged once before the change
    std::function<void(Model&)> change;
    std::string named;
  };
  const Case cases[] = {
      {"support 2's restraint removed after Arrange", false, true, [](Model& m) { m.Nodes[2].Restraint = 0; },
       FormatText(DrawingText::SupportRemoved, {"D2", "2", "3", span, "1"})},
      {"the column under support 2 deleted after Arrange", true, true, deleteColumn,
       FormatText(DrawingText::SupportRemoved, {"D2", "2", "3", span, "1"})},
      {"the column under support 2 deleted before the first Arrange", true, false, deleteColumn,
       FormatText(DrawingText::SupportRemoved, {"D2", "2", "3", span, "1"})},
      {"the column moved under joint 2 before the first Arrange", true, false, moveColumn,
       FormatText(DrawingText::SupportMoved, {"D2", "2", "3", "2", span, "1"})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    qvtest::ArrangementModel f;
    TwoSpanBeamD2(f, c.column);
    if (c.arrangedBefore) {
      qvtest::RecordingReporter reporter;
      ASSERT_EQ(ArrangeReinforcement(f.model, reporter), 1) << Joined(reporter.messages);
    }
    c.change(f.model);
    for (const char* round : {"first", "second", "after Save and Open"}) {
      SCOPED_TRACE(round);
      if (std::string(round) == "after Save and Open") {
        const std::string base = (qvtest::TestHome() / "heldsaved").string();
        qvtest::WriteBytes(base + ".dam", DetailingMemberFileBytes(f.model));
        ASSERT_TRUE(WriteTextLines(base + ".dnv", DrawingElementLines(f.model)));
        f.model.DetailingMembers[1].Decisions.reset();
        qvtest::RecordingReporter opened;
        ASSERT_TRUE(ReadDetailingSideFiles(f.model, base, opened)) << Joined(opened.messages);
        EXPECT_TRUE(opened.messages.empty()) << Joined(opened.messages);
      }
      qvtest::RecordingReporter reporter;
      EXPECT_EQ(ArrangeReinforcement(f.model, reporter), 0);
      ASSERT_FALSE(reporter.messages.empty());
      EXPECT_NE(reporter.messages.back().find(c.named), std::string::npos) << reporter.messages.back();
      const TDetailingMember& left = f.model.DetailingMembers[1];
      EXPECT_EQ(left.MarkCount, 0);
      EXPECT_EQ(WhyLeftOut(left), LeftOut::NotArranged);
      EXPECT_EQ(DecisionsMisfitLine(f.model, 1), "");
      const std::vector<quorvat::SinceArrange> compared = CompareWithModel(f.model, 11.7);
      EXPECT_FALSE(DrawnNow(f.model, 1, compared));
      // Export names why, as Arrange did.
      EXPECT_TRUE(Holds(LeftOutLines(f.model, compared), c.named)) << Joined(LeftOutLines(f.model, compared));
    }
    // Assigned again as the model now stands: its spans and supports come from the assignment.
    if (!c.column) continue;
    TDetailingMember again = f.model.DetailingMembers[1];
    again.Decisions.reset();
    if (std::string(c.what).find("deleted") != std::string::npos) {
      again.SupportCount = 2;
      again.Supports[1] = again.Supports[2];
      again.Supports[2] = {};
      again.SpanCount = 1;
      again.Spans[0].MemberCount = 3;
      again.Spans[0].SpanMembers[2] = 3;
      again.Spans[0].Length = 9.0;
      again.Spans[1] = {};
    } else {
      const TDetailingSupport last = again.Supports[2];
      again.Supports[1].Node = 2;
      again.Supports[1].Position = 3.0;
      again.Spans[1] = again.Spans[0];
      again.Spans[0].MemberCount = 1;
      again.Spans[0].Length = 3.0;
      again.Spans[1].SpanMembers[0] = 2;
      again.Spans[1].SpanMembers[1] = 3;
      again.Spans[1].Length = 6.0;
      again.Supports[2] = last;
    }
    f.model.DetailingMembers[1] = again;
    qvtest::RecordingReporter reporter;
    EXPECT_EQ(ArrangeReinforcement(f.model, reporter), 1) << Joined(reporter.messages);
    EXPECT_FALSE(Holds(reporter.messages, "D2 is left out")) << Joined(reporter.messages);
  }
}

// A beam bent at a support since its assignment (a gable's ridge: its next span's member leaves its
// line there, and the assignment gave the support that member's width) is held there as the
// assignment found it: the support is never told as removed, on the first Arrange as after it; the
// bend itself, a geometry the model no longer has, leaves the beam out until assigned again.
TEST(SupportsSinceAssignment, ABeamBentAtASupportIsHeldThereAsAssigned) {
  SwitchLanguage(LanguageEnglish);
  qvtest::ArrangementModel f;
  TwoSpanBeamD2(f, false);
  f.model.Nodes[2].Restraint = 0;
  f.model.Nodes[2].Z = 1.0;  // joint 3, the ridge
  TTDThanh section;
  section.Name = "D22X50";
  section.Values[0] = 0.22;
  section.Values[1] = 0.5;
  f.model.Sections.Add(section);
  for (TGraphLine& line : f.model.Members) line.SectionName = "D22X50";
  f.model.DetailingMembers[1].Supports[1].Width = 0.22;
  for (int round = 1; round <= 2; ++round) {
    SCOPED_TRACE(round);
    qvtest::RecordingReporter reporter;
    ArrangeReinforcement(f.model, reporter);
    EXPECT_FALSE(Holds(reporter.messages, "was removed")) << Joined(reporter.messages);
    EXPECT_TRUE(Holds(reporter.messages, FormatText(DrawingText::MovedOffLine,
                                                    {"3", GetText(DrawingText::SpanWord), "1", "1"})))
        << Joined(reporter.messages);
  }
}

// What Arrange kept survives File > Save: the side files read back compare equal to the model
// as it stands (nothing named), with a joint saved to three decimals as well.
TEST_F(ArrangedFrame, TheRecordSurvivesSavingAndOpening) {
  Arrange();
  const std::string base = (qvtest::TestHome() / "saved").string();
  qvtest::WriteBytes(base + ".dam", DetailingMemberFileBytes(F().model));
  ASSERT_TRUE(WriteTextLines(base + ".dnv", DrawingElementLines(F().model)));
  const std::string job = Job();
  std::vector<std::optional<TDrawingDecisions>> kept;
  for (TDetailingMember& m : F().model.DetailingMembers) {
    kept.push_back(m.Decisions);
    m.Decisions.reset();
  }
  qvtest::RecordingReporter reporter;
  ASSERT_TRUE(ReadDetailingSideFiles(F().model, base, reporter)) << Joined(reporter.messages);
  for (int n = 1; n <= F().model.DetailingMembers.Count(); ++n) {
    const auto& read = F().model.DetailingMembers[n].Decisions;
    ASSERT_TRUE(read.has_value());
    EXPECT_TRUE(read->Complete);
    EXPECT_EQ(read->Inputs, kept[static_cast<std::size_t>(n - 1)]->Inputs);
    EXPECT_EQ(read->BeamLines, kept[static_cast<std::size_t>(n - 1)]->BeamLines);
    EXPECT_EQ(read->ColumnLines, kept[static_cast<std::size_t>(n - 1)]->ColumnLines);
  }
  F().model.Nodes[2].X = 6.0004;  // as saved: 6.000
  const std::vector<quorvat::SinceArrange> compared = CompareWithModel(F().model, ReadStockLength(F().model.WorkFolder));
  EXPECT_TRUE(LeftOutLines(F().model, compared).empty()) << Joined(LeftOutLines(F().model, compared));
  EXPECT_TRUE(SinceArrangeRemarks(F().model, compared).empty());
  EXPECT_EQ(Job(&compared), job);
}

// The job writes what Arrange decided, covers, laps and the head included: with the library's
// concrete made weaker and the covers larger after Arrange (which the lock allows) the job, asked
// to draw every member, lays the same bars; only Export's comparison names them. (The materials
// section for the drawings' notes states the library as it stands.)
TEST_F(ArrangedFrame, TheWriterTakesNothingAnewFromTheModel) {
  Arrange();
  const std::vector<quorvat::SinceArrange> unchanged(3);
  const std::string job = Job(&unchanged);
  EXPECT_NE(job.find("LOPBV    0.0400    0.0400"), std::string::npos) << job;
  F().model.ConcreteLibrary[0].CompressiveStrength = 60;
  F().model.ConcreteDesigns[1].Cover1 = F().model.ConcreteDesigns[1].Cover2 = 0.06;
  const std::string after = Job(&unchanged);
  EXPECT_EQ(after.substr(0, after.find("VATLIEU")), job.substr(0, job.find("VATLIEU")));
}

// Decisions saved before the record existed (no BTVE and no BTVAO lines): drawn as they are, with
// covers, laps and the head taken as Arrange would take them now, and Export says once that their
// inputs were not compared.
TEST_F(ArrangedFrame, DecisionsSavedBeforeAreDrawnAndNamedOnce) {
  Arrange();
  const std::string job = Job();
  const std::string base = (qvtest::TestHome() / "older").string();
  qvtest::WriteBytes(base + ".dam", DetailingMemberFileBytes(F().model));
  std::vector<std::string> older;
  for (const std::string& line : DrawingElementLines(F().model)) {
    bool added = false;
    for (const char* key : {"BTVE ", "BTLONGCOT ", "BTDONG ", "BTNOIRA ", "BTCOTTHEP ", "BTVAO ", "BTNHIP ", "BTGOITUA ",
                            "BTVATLIEU ", "BTTHEPTK ", "BTAS "}) {
      added = added || line.rfind(key, 0) == 0;
    }
    if (!added) older.push_back(line);
  }
  ASSERT_TRUE(WriteTextLines(base + ".dnv", older));
  qvtest::RecordingReporter reporter;
  ASSERT_TRUE(ReadDetailingSideFiles(F().model, base, reporter)) << Joined(reporter.messages);
  for (const TDetailingMember& m : F().model.DetailingMembers) {
    ASSERT_TRUE(m.Decisions.has_value());
    EXPECT_FALSE(m.Decisions->Complete);
    EXPECT_FALSE(m.Decisions->Inputs.has_value());
  }
  EXPECT_EQ(Job(), job);
  const std::vector<quorvat::SinceArrange> compared = CompareWithModel(F().model, ReadStockLength(F().model.WorkFolder));
  EXPECT_TRUE(LeftOutLines(F().model, compared).empty());
  EXPECT_EQ(SinceArrangeRemarks(F().model, compared),
            std::vector<std::string>{FormatText(DrawingText::InputsNotCompared, {"B1, C1, C2"})});
}

}  // namespace
