// Detailing members follow the model as it stands: a joint moved, a span no longer straight, a span
// whose members now differ in section are named (member, span or segment, now and then) and left
// out by Arrange, by Export and by the detailing editor's OK until assigned again, the members the
// change did not touch drawn as before; a support's width comes from one rule of the geometry (the
// column under the beam, else the one standing on it, else the widest member crossing), whatever
// the members' numbers, and a support held from below is told gone or come whether or not a column
// stands on the beam there.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "ArrangementFixture.h"
#include "ModelFrame.h"
#include "common/RecordingReporter.h"
#include "core/DetailingSpanMembers.h"
#include "core/Language.h"
#include "core/Numbers.h"
#include "core/ResultSetMark.h"
#include "core/StructuralLine.h"
#include "definition/SectionEditorLogic.h"
#include "geometry/JointMoving.h"
#include "geometry/MemberDivision.h"
#include "reinforcement/ArrangedInputs.h"
#include "reinforcement/ArrangementRun.h"
#include "reinforcement/DecidedDrawing.h"
#include "reinforcement/DrawableMembers.h"
#include "reinforcement/DrawingJob.h"
#include "reinforcement/DrawingTexts.h"
#include "reinforcement/MemberSteelCheck.h"
#include "reinforcement/SupportRefresh.h"
#include "shell/ElementDeletion.h"
#include "shell/ResultLock.h"

using namespace quorvat;
namespace fs = std::filesystem;

namespace {

std::string Joined(const std::vector<std::string>& lines) {
  std::string all;
  for (const std::string& l : lines) all += l + "\n";
  return all;
}

bool Holds(const std::vector<std::string>& lines, const std::string& text) {
  return std::any_of(lines.begin(), lines.end(), [&text](const std::string& l) { return l.find(text) != std::string::npos; });
}

// A storey in T,m, beam B1 at z 3.6 over columns at x 0, 5 and 10 (members 5, 6, 7, 40 x 55 with
// their 0.55 along X), its span 1 of members 1 and 2 meeting at the bare joint 7 (x 2.5), its span
// 2 of members 3 and 4 meeting at the bare joint 8 (x 7.5), 25 x 45 (member 4 of its own section
// entry D25X45B, of the same size); the column lines C1, C2 and C3 over members 5, 6 and 7; apart
// from them the column C9 (member 9, 30 x 30, from joint 11 at x 20 to 12 at 3.6). Each member
// designed 3 cm² below and 5 above, the columns 4 a face, with setting BT1.
struct Storey {
  qvtest::ArrangementModel f;

  Storey() {
    SwitchLanguage(LanguageEnglish);
    Model& m = f.model;
    m.ModelFileName = m.ModelBaseName + ".qvm";
    m.WorkFolder = qvtest::TestHome().string();
    fs::remove(ResultSetMarkFileName(m.ModelBaseName));
    m.LengthFactor = 1;
    qvtest::ModelBuilder build(m);
    const double xs[] = {0.0, 5.0, 10.0};
    for (int k = 0; k < 3; ++k) {
      build.Joint(1 + k, xs[k], 0.0, 3.6);
      m.Nodes[static_cast<std::size_t>(build.Joint(4 + k, xs[k], 0.0, 0.0))].Restraint = 1;
    }
    build.Joint(7, 2.5, 0.0, 3.6);
    build.Joint(8, 7.5, 0.0, 3.6);
    m.Nodes[static_cast<std::size_t>(build.Joint(11, 20.0, 0.0, 0.0))].Restraint = 1;
    build.Joint(12, 20.0, 0.0, 3.6);
    build.Member(1, 1, 7);
    build.Member(2, 7, 2);
    build.Member(3, 2, 8);
    build.Member(4, 8, 3);
    for (int k = 0; k < 3; ++k) build.Member(5 + k, 4 + k, 1 + k);
    build.Member(9, 11, 12);
    Section("D25X45", 0.25, 0.45);
    Section("D25X45B", 0.25, 0.45);
    Section("C40X55", 0.4, 0.55);
    Section("C30X45", 0.3, 0.45);
    Section("C30X30", 0.3, 0.3);
    for (TGraphLine& line : m.Members) {
      line.SectionName = line.Number <= 4 ? "D25X45" : line.Number == 9 ? "C30X30" : "C40X55";
      line.DesignName = "BT1";
    }
    m.Members[3].SectionName = "D25X45B";
    for (int n = 1; n <= 4; ++n) f.Record(n, 1, qvtest::EvenStations(2.5, 3, 3.0, 5.0));
    for (const int n : {5, 6, 7, 9}) f.Record(n, 1, qvtest::EvenStations(3.6, 3, 4.0, 4.0), DesignKindColumn);
    f.WriteResults();
    TDetailingMember& b1 = f.Detailing("B1", 1, {1, 2, 3}, {{1, 2}, {3, 4}}, 0.25, 0.45);
    for (int k = 0; k < 3; ++k) b1.Supports[static_cast<std::size_t>(k)].Width = 0.55;
    f.Detailing("C1", 0, {4, 1}, {{5}}, 0.4, 0.55);
    f.Detailing("C2", 0, {5, 2}, {{6}}, 0.4, 0.55);
    f.Detailing("C3", 0, {6, 3}, {{7}}, 0.4, 0.55);
    f.Detailing("C9", 0, {11, 12}, {{9}}, 0.3, 0.3);
  }

  // Column 20 (30 x 45, its 0.45 along X) standing on the beam at joint 2, up to joint 21.
  void ColumnStandingOnJoint2() {
    qvtest::ModelBuilder build(f.model);
    build.Joint(21, 5.0, 0.0, 7.2);
    f.model.Members[static_cast<std::size_t>(build.Member(20, 2, 21))].SectionName = "C30X45";
  }

  void Section(const std::string& name, double b, double h) {
    TTDThanh section;
    section.Name = name;
    section.Values[0] = b;
    section.Values[1] = h;
    f.model.Sections.Add(section);
  }

  // Steel > Arrange: how many members it arranged; its message in `said`.
  int Arrange(std::string* said = nullptr) {
    qvtest::RecordingReporter reporter;
    const int arranged = ArrangeReinforcement(f.model, reporter);
    if (said != nullptr) *said = Joined(reporter.messages);
    return arranged;
  }

  void Select(const std::vector<int>& joints) {
    for (TGraphNode& node : f.model.Nodes) {
      node.Selected = std::find(joints.begin(), joints.end(), node.Number) != joints.end() ? 1 : 0;
    }
  }

  int Index(const std::string& name) const {
    for (int n = 1; n <= f.model.DetailingMembers.Count(); ++n)
      if (f.model.DetailingMembers[n].Name.str() == name) return n;
    return 0;
  }

  // The drawing job as Export writes it, with the members named left out besides those the
  // comparison with the model leaves out.
  std::string Job(const std::vector<std::string>& leftOut = {}) const {
    std::vector<SinceArrange> compared = CompareWithModel(f.model, 11.7);
    for (const std::string& name : leftOut) compared[static_cast<std::size_t>(Index(name) - 1)].apart = {"out"};
    std::ostringstream out;
    WriteDrawingJob(f.model, out, 11.7, nullptr, nullptr, &compared);
    return out.str();
  }
};

// Section D25X45B made 0.5 high in the section editor, as its OK stores it.
void MadeDeeper(Model& m) {
  CountedTable<TTDTam, MaxShellSections> plates;
  int entry = 0;
  for (int k = 1; k <= m.Sections.Count(); ++k)
    if (m.Sections[k].Name == "D25X45B") entry = k;
  SectionEditorLogic editor(m.Sections, plates, false, entry);
  SectionEditorState state = editor.InitialState();
  state.Fields[1] = "0.5";
  ASSERT_FALSE(editor.Accept(state).has_value());
}

std::string SpanWord() { return GetText(DrawingText::SpanWord); }
std::string SegmentWord() { return GetText(DrawingText::SegmentWord); }

std::string Moved(const std::string& name, const std::vector<std::string>& phrases) {
  std::string what;
  for (const std::string& p : phrases) what += (what.empty() ? "" : "; ") + p;
  return FormatText(DrawingText::GeometryMoved, {name, what});
}
std::string Length(const std::string& word, int span, const std::string& now, const std::string& then) {
  return FormatText(DrawingText::MovedLength, {word, std::to_string(span), now, then});
}
std::string Level(const std::string& word, int span, const std::string& now, const std::string& then) {
  return FormatText(DrawingText::MovedLevel, {word, std::to_string(span), now, then});
}
std::string End(int support, int joint, const std::string& distance) {
  return FormatText(DrawingText::MovedEnd, {std::to_string(support), std::to_string(joint), distance});
}
std::string OffLine(int joint, int span, const std::string& distance) {
  return FormatText(DrawingText::MovedOffLine, {std::to_string(joint), SpanWord(), std::to_string(span), distance});
}

// Each change of the geometry after Arrange, made through the program's own commands: Export
// (without arranging again) and Arrange name each member whose geometry it changed with what it is
// now and was, and leave it out; the members it did not touch are drawn as before, their job lines
// the same bytes, and arranged again; a change within what the model file keeps of a joint is no
// change. (A beam tilted at a column's head changes the column's decisions too: Export names it as
// changed since Arrange, and Arrange lays it again.)
TEST(AssignedGeometry, AGeometryTheModelNoLongerHasIsNamedAndNeverLaidOrDrawn) {
  SwitchLanguage(LanguageEnglish);
  struct Case {
    const char* what;
    std::function<void(Storey&)> change;
    std::vector<std::pair<std::string, std::string>> named;  // member, its line
    // Members the change alters otherwise (a column whose beam at its head changed): named by
    // Export as changed since Arrange, and arranged again as the model now stands.
    std::vector<std::string> others = {};
  };
  const Case cases[] = {
      {"nothing", [](Storey&) {}, {}},
      {"joints 1 and 4 moved 1 mm (as saved)",
       [](Storey& s) {
         s.Select({1, 4});
         qvtest::RecordingReporter r;
         ASSERT_EQ(MoveNodes(s.f.model, 0.0, 0.001, 0.0, r), GeometryOutcome::Changed);
       },
       {}},
      {"the middle column moved to x 6.5 (Move Joint dX 1.5 on joints 2 and 5)",
       [](Storey& s) {
         s.Select({2, 5});
         qvtest::RecordingReporter r;
         ASSERT_EQ(MoveNodes(s.f.model, 1.5, 0.0, 0.0, r), GeometryOutcome::Changed);
       },
       {{"B1", Moved("B1", {Length(SpanWord(), 1, "6.5", "5"), Length(SpanWord(), 2, "3.5", "5")})},
        {"C2", Moved("C2", {End(1, 5, "1.5"), End(2, 2, "1.5")})}}},
      {"the floor lowered 1.5 m (Move Joint dZ -1.5 on joints 1 to 3 and 7, 8)",
       [](Storey& s) {
         s.Select({1, 2, 3, 7, 8});
         qvtest::RecordingReporter r;
         ASSERT_EQ(MoveNodes(s.f.model, 0.0, 0.0, -1.5, r), GeometryOutcome::Changed);
       },
       {{"B1", Moved("B1", {End(1, 1, "1.5"), End(3, 3, "1.5"), Level(SpanWord(), 1, "2.1", "3.6"),
                            Level(SpanWord(), 2, "2.1", "3.6")})},
        {"C1", Moved("C1", {End(2, 1, "1.5"), Length(SegmentWord(), 1, "2.1", "3.6")})},
        {"C2", Moved("C2", {End(2, 2, "1.5"), Length(SegmentWord(), 1, "2.1", "3.6")})},
        {"C3", Moved("C3", {End(2, 3, "1.5"), Length(SegmentWord(), 1, "2.1", "3.6")})}}},
      {"the bare joint 7 inside span 1 raised 0.3 m",
       [](Storey& s) {
         s.Select({7});
         qvtest::RecordingReporter r;
         ASSERT_EQ(MoveNodes(s.f.model, 0.0, 0.0, 0.3, r), GeometryOutcome::Changed);
       },
       {{"B1", Moved("B1", {OffLine(7, 1, "0.3")})}},
       {"C1", "C2"}},
      {"support 2 moved 0.1 m off the line (its spans' lengths within 2 mm)",
       [](Storey& s) {
         s.Select({2});
         qvtest::RecordingReporter r;
         ASSERT_EQ(MoveNodes(s.f.model, 0.0, 0.1, 0.0, r), GeometryOutcome::Changed);
       },
       {{"B1", Moved("B1", {OffLine(2, 1, "0.1"), OffLine(2, 2, "0.1")})},
        {"C2", Moved("C2", {End(2, 2, "0.1")})}}},
      {"member 4's section made 25 x 50 in the section editor", [](Storey& s) { MadeDeeper(s.f.model); },
       {{"B1", FormatText(DrawingText::SectionsNotOneNow,
                          {"B1", SpanWord(), "2",
                           FormatText(DrawingText::MemberSized, {"3", "0.25 x 0.45"}) + ", " +
                               FormatText(DrawingText::MemberSized, {"4", "0.25 x 0.5"}),
                           "0.25 x 0.45"})}},
       {"C3"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Storey s;
    ASSERT_EQ(s.Arrange(), 5);
    std::vector<std::string> touched = c.others;
    for (const auto& [name, line] : c.named) touched.push_back(name);
    const std::string before = s.Job(touched);
    c.change(s);
    // Export, without arranging again.
    const std::vector<SinceArrange> compared = CompareWithModel(s.f.model, 11.7);
    const std::vector<std::string> leftOut = LeftOutLines(s.f.model, compared);
    for (int n = 1; n <= s.f.model.DetailingMembers.Count(); ++n) {
      const std::string name = s.f.model.DetailingMembers[n].Name.str();
      const auto named = std::find_if(c.named.begin(), c.named.end(), [&](const auto& p) { return p.first == name; });
      const bool other = std::find(c.others.begin(), c.others.end(), name) != c.others.end();
      EXPECT_EQ(DrawnNow(s.f.model, n, compared), named == c.named.end() && !other) << name << "\n" << Joined(leftOut);
      if (named != c.named.end()) {
        EXPECT_TRUE(Holds(leftOut, named->second)) << named->second << "\nin\n" << Joined(leftOut);
      }
    }
    EXPECT_EQ(leftOut.size(), c.named.size() + c.others.size()) << Joined(leftOut);
    EXPECT_EQ(s.Job(), before) << "the members untouched drawn as they were";
    // Arrange lays none of those named and says why, as Export did; the others again as before.
    std::string said;
    EXPECT_EQ(s.Arrange(&said), 5 - static_cast<int>(c.named.size())) << said;
    for (const auto& [name, line] : c.named) {
      EXPECT_NE(said.find(line), std::string::npos) << line << "\nin\n" << said;
      EXPECT_EQ(s.f.model.DetailingMembers[s.Index(name)].MarkCount, 0) << name;
    }
    EXPECT_EQ(s.Job(c.others), before);
  }
}

// The detailing editor's OK on a beam whose joints moved since Arrange: the bars edited are decided
// again, and the OK names the geometry the model no longer has, as Export does.
TEST(AssignedGeometry, TheEditorsOkNamesAGeometryTheModelNoLongerHas) {
  Storey s;
  ASSERT_EQ(s.Arrange(), 5);
  s.Select({2, 5});
  qvtest::RecordingReporter r;
  ASSERT_EQ(MoveNodes(s.f.model, 1.5, 0.0, 0.0, r), GeometryOutcome::Changed);
  TDetailingMember& b1 = s.f.model.DetailingMembers[1];
  ASSERT_GT(b1.MarkCount, 0);
  b1.Marks[0].BarCount = static_cast<std::uint8_t>(b1.Marks[0].BarCount + 1);
  const std::vector<EditedMember> edited = RedecideEditedMembers(s.f.model);
  ASSERT_EQ(edited.size(), 1u);
  const std::string named = Moved("B1", {Length(SpanWord(), 1, "6.5", "5"), Length(SpanWord(), 2, "3.5", "5")});
  EXPECT_EQ(edited[0].leftOutNow, std::vector<std::string>{named});
  EXPECT_NE(EditedMembersMessage(s.f.model, edited).find(named), std::string::npos);
}

// A support's width by one rule, whatever the numbering: B1's support 2 stands on column 6 (40 x
// 55) under it and under column 20 (30 x 45) standing on it. The column under it gives 0.55 before
// and after Divide cuts column 6 in two (its pieces numbered after column 20), and after the
// table's order changes; a column standing alone on the beam gives its own width, and a beam
// framing in from the side (with no column) the widest of those crossing.
TEST(AssignedGeometry, ASupportsWidthComesFromTheColumnUnderTheBeamWhateverTheNumbering) {
  struct Case {
    const char* what;
    std::function<void(Storey&)> change;
    double width;
  };
  const Case cases[] = {
      {"as built", [](Storey&) {}, 0.55},
      {"column 6 divided in two",
       [](Storey& s) {
         for (TGraphLine& line : s.f.model.Members) line.Selected = line.Number == 6;
         DivisionRequest request;
         request.segments = 2;
         qvtest::RecordingReporter r;
         ASSERT_EQ(DivideMembers(s.f.model, request, r), GeometryOutcome::Changed);
       },
       0.55},
      {"column 20 first in the table",
       [](Storey& s) { std::rotate(s.f.model.Members.begin(), s.f.model.Members.end() - 1, s.f.model.Members.end()); },
       0.55},
      {"column 6 deleted: the column standing on the beam", [](Storey& s) {
         std::erase_if(s.f.model.Members, [](const TGraphLine& l) { return l.Number == 6; });
       },
       0.45},
      {"columns 6 and 20 deleted, beams 21 (22 x 30) and 22 (30 x 30) framing in from the side",
       [](Storey& s) {
         std::erase_if(s.f.model.Members, [](const TGraphLine& l) { return l.Number == 6 || l.Number == 20; });
         qvtest::ModelBuilder build(s.f.model);
         build.Joint(22, 5.0, 4.0, 3.6);
         build.Joint(23, 5.0, -4.0, 3.6);
         s.Section("D22X30", 0.22, 0.3);
         s.f.model.Members[static_cast<std::size_t>(build.Member(21, 22, 2))].SectionName = "D22X30";
         s.f.model.Members[static_cast<std::size_t>(build.Member(22, 2, 23))].SectionName = "C30X30";
       },
       0.3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Storey s;
    s.ColumnStandingOnJoint2();
    c.change(s);
    TDetailingMember b1 = s.f.model.DetailingMembers[1];
    RefreshSupports(s.f.model, b1);
    EXPECT_NEAR(b1.Supports[1].Width, c.width, 1e-9);
  }
}

// What holds a beam from below, against what held it when it was arranged, whatever stands on it:
// the column under support 2 deleted while column 20 stands on the beam there is a support removed;
// a column put back under it, where only column 20 met the beam at Arrange, is named as holding it
// now. Export and Arrange both name it and leave B1 out.
TEST(AssignedGeometry, ASupportHeldFromBelowIsToldWhetherOrNotAColumnStandsOnTheBeam) {
  SwitchLanguage(LanguageEnglish);
  struct Case {
    const char* what;
    bool columnUnderAtArrange;
    std::function<void(Storey&)> change;
    std::string named;
  };
  const auto deleteColumn6 = [](Storey& s) {
    for (TGraphLine& line : s.f.model.Members) line.Selected = line.Number == 6;
    ASSERT_TRUE(XoaPTThanh(s.f.model));
  };
  const Case cases[] = {
      {"column 6 under support 2 deleted", true, deleteColumn6,
       FormatText(DrawingText::SupportRemoved, {"B1", "2", "2", SpanWord(), "1"})},
      {"a column put under support 2", false,
       [](Storey& s) {
         qvtest::ModelBuilder build(s.f.model);
         s.f.model.Members[static_cast<std::size_t>(build.Member(30, 5, 2))].SectionName = "C40X55";
       },
       FormatText(DrawingText::HeldNowUnderColumn, {"B1", "30", "2", "2", SpanWord(), "1"})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Storey s;
    s.ColumnStandingOnJoint2();
    if (!c.columnUnderAtArrange) {
      std::erase_if(s.f.model.Members, [](const TGraphLine& l) { return l.Number == 6; });
      s.f.model.DetailingMembers.Erase(s.Index("C2"));
    }
    std::string said;
    ASSERT_EQ(s.Arrange(&said), s.f.model.DetailingMembers.Count()) << said;
    c.change(s);
    const std::vector<SinceArrange> compared = CompareWithModel(s.f.model, 11.7);
    const std::vector<std::string> leftOut = LeftOutLines(s.f.model, compared);
    EXPECT_FALSE(DrawnNow(s.f.model, 1, compared));
    EXPECT_TRUE(Holds(leftOut, c.named)) << c.named << "\nin\n" << Joined(leftOut);
    s.Arrange(&said);
    EXPECT_NE(said.find(c.named), std::string::npos) << said;
    EXPECT_EQ(s.f.model.DetailingMembers[1].MarkCount, 0);
  }
}

// --- end to end: a frame analysed by the analysis program ----------------------------------------

// The frame in T,m as a model file: beam B1 at the floor (members 4 and 5, meeting at the bare
// joint 7, then 6) over columns 1, 2, 3 (40 x 55) at x 0, `middle` and 10; apart from it a portal
// at x 20 to 26 (columns 7, 8 of 30 x 30, beam 9), whose beam B9 and column C7 nothing touches.
// Beams 25 x 45, member 5 of its own section entry D25X45B (`sectionH` high).
struct FrameGeometry {
  double middle = 5.0;
  double floor = 3.6;
  double joint7 = 3.6;
  double sectionH = 0.45;
};

std::string GeometryFrame(const FrameGeometry& g) {
  using qvtest::Joint;
  using qvtest::Bar;
  const std::vector<Joint> joints{{1, 0, 0, 0},         {2, g.middle, 0, 0},  {3, 10, 0, 0},
                                  {4, 0, 0, g.floor},   {5, g.middle, 0, g.floor}, {6, 10, 0, g.floor},
                                  {7, 2.5, 0, g.joint7}, {8, 20, 0, 0},       {9, 26, 0, 0},
                                  {10, 20, 0, 3.6},      {11, 26, 0, 3.6}};
  const std::vector<Bar> bars{{1, 1, 4}, {2, 2, 5}, {3, 3, 6}, {4, 4, 7}, {5, 7, 5},
                              {6, 5, 6}, {7, 8, 10}, {8, 9, 11}, {9, 10, 11}};
  return qvtest::ModelFile("T,M", "PHANG", joints, bars,
                           {{"C40X55", "CN,0.4,0.55"}, {"C30X30", "CN,0.3,0.3"}, {"D25X45", "CN,0.25,0.45"},
                            {"D25X45B", "CN,0.25," + RealText(g.sectionH)}},
                           {{"C40X55", {1, 2, 3}}, {"C30X30", {7, 8}}, {"D25X45", {4, 6, 9}}, {"D25X45B", {5}}},
                           {4, 5, 6, 9}, {1, 2, 3, 7, 8}, {1, 2, 3, 8, 9}, 2.65e6, 2.5, 1.5, {{4, 0.5}, {10, 0.5}});
}

// The drawing job as Export writes it, with B1 and C2 (the members a change may touch) left out.
std::string JobOfTheUntouched(const Model& model) {
  std::vector<SinceArrange> compared = CompareWithModel(model, ReadStockLength(model.WorkFolder));
  for (int n = 1; n <= model.DetailingMembers.Count(); ++n) {
    const std::string name = model.DetailingMembers[n].Name.str();
    if (name == "B1" || name == "C2") compared[static_cast<std::size_t>(n - 1)].apart = {"out"};
  }
  std::ostringstream out;
  WriteDrawingJob(model, out, ReadStockLength(model.WorkFolder), nullptr, nullptr, &compared);
  return out.str();
}

// Each change of the geometry after Arrange, made in the program (unlock, the command, Run) and by
// editing the model file elsewhere (then Open and Run): Arrange names the members it touched with
// what they are now and were and lays nothing of them; Export names them with the same lines; the
// portal the change did not touch is analysed, arranged and written byte for byte as before.
TEST(AssignedGeometryEndToEnd, AChangeMadeInTheProgramOrInTheFileIsNamedByArrangeAndExport) {
  ::setenv("QUORVAT_BATCH", "1", 1);
  SwitchLanguage(LanguageEnglish);
  const auto move = [](std::vector<int> joints, double dx, double dz) {
    return [joints, dx, dz](Model& m) {
      for (TGraphNode& node : m.Nodes)
        node.Selected = std::find(joints.begin(), joints.end(), node.Number) != joints.end() ? 1 : 0;
      qvtest::RecordingReporter r;
      ASSERT_EQ(MoveNodes(m, dx, 0.0, dz, r), GeometryOutcome::Changed);
    };
  };
  struct Case {
    const char* what;
    std::function<void(Model&)> command;
    FrameGeometry file;
    std::vector<std::string> named;
  };
  const Case cases[] = {
      {"the middle column moved to x 6.5", move({2, 5}, 1.5, 0.0), {6.5, 3.6, 3.6, 0.45},
       {Moved("B1", {Length(SpanWord(), 1, "6.5", "5"), Length(SpanWord(), 2, "3.5", "5")}),
        Moved("C2", {End(1, 2, "1.5"), End(2, 5, "1.5")})}},
      {"the floor lowered to 2.1", move({4, 5, 6, 7}, 0.0, -1.5), {5.0, 2.1, 2.1, 0.45},
       {Moved("B1", {End(1, 4, "1.5"), End(3, 6, "1.5"), Level(SpanWord(), 1, "2.1", "3.6"),
                     Level(SpanWord(), 2, "2.1", "3.6")}),
        Moved("C2", {End(2, 5, "1.5"), Length(SegmentWord(), 1, "2.1", "3.6")})}},
      {"the bare joint 7 raised 0.3 m", move({7}, 0.0, 0.3), {5.0, 3.6, 3.9, 0.45},
       {Moved("B1", {OffLine(7, 1, "0.3")})}},
      {"member 5's section made 25 x 50", MadeDeeper,
       {5.0, 3.6, 3.6, 0.5},
       {FormatText(DrawingText::SectionsNotOneNow,
                   {"B1", SpanWord(), "1",
                    FormatText(DrawingText::MemberSized, {"4", "0.25 x 0.45"}) + ", " +
                        FormatText(DrawingText::MemberSized, {"5", "0.25 x 0.5"}),
                    "0.25 x 0.45"})}},
  };
  int round = 0;
  for (const Case& c : cases) {
    for (const bool inFile : {false, true}) {
      SCOPED_TRACE(std::string(c.what) + (inFile ? ", in the model file" : ", in the program"));
      qvtest::Frame frame("geometry" + std::to_string(++round), GeometryFrame({}));
      ASSERT_TRUE(frame.Open()) << frame.Messages();
      frame.Detail("B1", 1, {4, 5, 6});
      frame.Detail("C2", 0, {2});
      frame.Detail("B9", 1, {9});
      frame.Detail("C7", 0, {7});
      frame.AnalyseAndArrange();
      for (const TDetailingMember& d : frame.model.DetailingMembers) ASSERT_EQ(d.Arranged, MemberArranged) << d.Name.str();
      const std::string before = JobOfTheUntouched(frame.model);
      if (inFile) {
        ASSERT_TRUE(frame.commands->Save()) << frame.Messages();
        qvtest::WriteBytes(frame.path, GeometryFrame(c.file));
        ASSERT_TRUE(frame.Open()) << frame.Messages();
      } else {
        qvtest::RecordingReporter asked;
        asked.answers = {true};
        ASSERT_TRUE(frame.lock.Unlock(frame.model, asked)) << Joined(asked.messages);
        c.command(frame.model);
      }
      const std::string said = frame.AnalyseAndArrange();
      for (const std::string& line : c.named) EXPECT_NE(said.find(line), std::string::npos) << line << "\nin\n" << said;
      const std::vector<SinceArrange> compared = CompareWithModel(frame.model, ReadStockLength(frame.model.WorkFolder));
      const std::vector<std::string> leftOut = LeftOutLines(frame.model, compared);
      for (const std::string& line : c.named) EXPECT_TRUE(Holds(leftOut, line)) << line << "\nin\n" << Joined(leftOut);
      EXPECT_EQ(frame.model.DetailingMembers[1].MarkCount, 0);
      EXPECT_EQ(JobOfTheUntouched(frame.model), before);
    }
  }
  ::unsetenv("QUORVAT_BATCH");
}

}  // namespace
