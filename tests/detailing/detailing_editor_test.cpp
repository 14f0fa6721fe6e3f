// The detailing editor's logic without a window: what the fields show, their checks and stores,
// span picking on the strip, Delete and OK.
#include <gtest/gtest.h>

#include "DetailingMembers.h"
#include "common/RecordingReporter.h"
#include "core/Language.h"
#include "detailing/DetailingEditor.h"

using namespace quorvat;
using qvtest::AddMark;

namespace {

const std::string InvalidData = "Invalid data";
const std::string InvalidDiameter = "The Diameter is invalidate!";

class DetailingEditorTest : public ::testing::Test {
 protected:
  void SetUp() override { SwitchLanguage(LanguageEnglish); }
  void TearDown() override { SetCurrentLanguage(LanguageVietnamese); }

  DetailingEditor& Open(int lengthFactor = 1) {
    editor.emplace(members, lengthFactor, reporter);
    editor->Open();
    return *editor;
  }
  // Types into a field and leaves it: whether its exit handler passed.
  bool Enter(EditorField field, const std::string& text) {
    editor->SetText(field, text);
    return editor->Exit(field);
  }
  const TDetailingMember& M(int i) { return members[i]; }
  // The x of span i's middle on the strip.
  int SpanX(int i) {
    const TStripSpan& span = editor->StripSpans()[static_cast<std::size_t>(i - 1)];
    return (span.Left + span.Right) / 2 + StripOffset;
  }

  DetailingEditor::Members members;
  qvtest::RecordingReporter reporter;
  std::optional<DetailingEditor> editor;
};

TEST_F(DetailingEditorTest, BarDiameterEditsSetTheIndexOrRefuse) {
  TDetailingMember beam = qvtest::Member("B1", 2);
  AddMark(beam, 1, 1, 4, 1, 1);
  AddMark(beam, 1, 1, 4, 1, 2);
  AddMark(beam, 1, 2, 4, 1, 1);
  members.Add(beam);
  Open();
  ASSERT_TRUE(editor->Visible(EdDK6));
  EXPECT_EQ(editor->Text(EdDK6), "12");
  EXPECT_TRUE(Enter(EdDK6, "16"));
  EXPECT_EQ(M(1).Marks[0].DiameterIndex, 6);
  EXPECT_EQ(M(1).Marks[1].DiameterIndex, 6);
  EXPECT_EQ(M(1).Marks[2].DiameterIndex, 4);  // placement 2 has its own edit
  EXPECT_TRUE(reporter.messages.empty());

  const struct {
    const char* text;
    const std::string& message;
  } refused[] = {{"15", InvalidDiameter}, {"0", InvalidData}, {"-16", InvalidData}, {"abc", InvalidData},
                 {"16x", InvalidData}};
  for (const auto& c : refused) {
    reporter.messages.clear();
    EXPECT_FALSE(Enter(EdDK6, c.text)) << c.text;
    ASSERT_EQ(reporter.messages.size(), 1u) << c.text;
    EXPECT_EQ(reporter.messages[0], c.message) << c.text;
    EXPECT_EQ(M(1).Marks[0].DiameterIndex, 6) << c.text;
    EXPECT_EQ(editor->Text(EdDK6), c.text);  // the typed text stays
  }
}

TEST_F(DetailingEditorTest, BarDiameterChangesOnlyTheMarksOfTheSpanShown) {
  TDetailingMember beam = qvtest::Member("B", 3);
  for (int span = 1; span <= 3; ++span) AddMark(beam, 1, 2, 4, span, span);
  AddMark(beam, 3, 2, 4, 1, 2, 0.0, 0.3);  // ends in span 2
  AddMark(beam, 3, 2, 4, 2, 3, 0.7, 0.3);  // starts in span 2
  members.Add(beam);
  Open();
  editor->StripClick(SpanX(2), 25, true);
  ASSERT_EQ(editor->SelectedSpan(), 2);
  EXPECT_TRUE(Enter(EdDK7, "20"));
  EXPECT_EQ(M(1).Marks[0].DiameterIndex, 4);
  EXPECT_EQ(M(1).Marks[1].DiameterIndex, 8);
  EXPECT_EQ(M(1).Marks[2].DiameterIndex, 4);
  // The top marks split by where they start: the one ending here is EdDK1, the one starting EdDK5.
  EXPECT_TRUE(Enter(EdDK1, "25"));
  EXPECT_TRUE(Enter(EdDK5, "28"));
  EXPECT_EQ(M(1).Marks[3].DiameterIndex, 10);
  EXPECT_EQ(M(1).Marks[4].DiameterIndex, 11);
}

TEST_F(DetailingEditorTest, ColumnDiameterSetsTheLayerGroupAndRedraws) {
  TDetailingMember column = qvtest::Member("C", 2, false);
  AddMark(column, 1, 1, 4, 1, 2);
  AddMark(column, 3, 1, 4, 1, 1);
  AddMark(column, 2, 1, 4, 1, 1);
  AddMark(column, 1, 1, 4, 2, 2);  // not in span 1
  members.Add(column);
  Open();
  EXPECT_TRUE(Enter(EdDK6, "16"));
  EXPECT_EQ(M(1).Marks[0].DiameterIndex, 6);
  EXPECT_EQ(M(1).Marks[1].DiameterIndex, 6);
  EXPECT_EQ(M(1).Marks[2].DiameterIndex, 4);
  EXPECT_EQ(M(1).Marks[3].DiameterIndex, 4);
  EXPECT_EQ(editor->Text(EdDK3), "16");  // redrawn from the marks
  // EdDK8: the last bottom-end or second-layer mark decides the group (here layer 2).
  EXPECT_TRUE(Enter(EdDK8, "20"));
  EXPECT_EQ(M(1).Marks[2].DiameterIndex, 8);
  EXPECT_EQ(M(1).Marks[0].DiameterIndex, 6);
}

TEST_F(DetailingEditorTest, StirrupsSpanLengthAndSectionValuesAreStored) {
  TDetailingMember beam = qvtest::Member("B", 1);
  beam.Spans[0].Length = 600;
  members.Add(beam);
  Open(100);  // a model in centimetres
  EXPECT_EQ(editor->Text(EdDim7), "6000");
  EXPECT_EQ(editor->Text(EdKC1), "150");
  EXPECT_TRUE(Enter(EdKC1, "150"));
  EXPECT_DOUBLE_EQ(M(1).Spans[0].Stirrups[0].StirrupSpacing, 15.0);
  EXPECT_TRUE(Enter(EdKC2, "120"));
  EXPECT_DOUBLE_EQ(M(1).Spans[0].Stirrups[1].StirrupSpacing, 12.0);
  EXPECT_TRUE(Enter(EdDK10, "10.0"));  // a table size written with a point
  EXPECT_EQ(M(1).Spans[0].Stirrups[0].StirrupDiameter, 10);
  EXPECT_FALSE(Enter(EdDK11, "9"));
  EXPECT_EQ(M(1).Spans[0].Stirrups[1].StirrupDiameter, 8);
  EXPECT_TRUE(Enter(EdDim7, "6500"));
  EXPECT_DOUBLE_EQ(M(1).Spans[0].Length, 650.0);
  EXPECT_TRUE(Enter(Edit6, "0.6"));
  EXPECT_DOUBLE_EQ(M(1).Spans[0].SectionH, 0.6);
  EXPECT_TRUE(Enter(Edit8, "0.12"));
  EXPECT_DOUBLE_EQ(M(1).Spans[0].TypeH1, 0.12);
  reporter.messages.clear();
  const struct {
    EditorField field;
    const char* text;
  } refused[] = {{Edit6, "0"}, {Edit7, "-1"}, {Edit5, ""}, {EdKC3, "0"},
                 {EdDim7, "0"}, {EdDK12, "x"}};
  for (const auto& c : refused) EXPECT_FALSE(Enter(c.field, c.text)) << c.field;
  EXPECT_EQ(reporter.messages, std::vector<std::string>(std::size(refused), InvalidData));
  EXPECT_DOUBLE_EQ(M(1).Spans[0].SectionH, 0.6);
  EXPECT_DOUBLE_EQ(M(1).Spans[0].TypeH, 0.1);
}

TEST_F(DetailingEditorTest, SupportDimensionsStayConsistentAndOnlyTheWidthIsStored) {
  members.Add(qvtest::Member("B", 2));
  Open();
    EXPECT_EQ(editor->Text(EdDim1), "400");
  editor->SetText(EdDim1, "400.");
  editor->SetText(EdDim1, "400");
  EXPECT_EQ(editor->Text(EdDim2), "200");
  EXPECT_EQ(editor->Text(EdDim3), "200");
  editor->SetText(EdDim2, "300");
  EXPECT_EQ(editor->Text(EdDim3), "100");
  editor->SetText(EdDim3, "150");
  EXPECT_EQ(editor->Text(EdDim2), "250");
  EXPECT_TRUE(reporter.messages.empty());
  editor->SetText(EdDim2, "500");
  EXPECT_EQ(reporter.messages, std::vector<std::string>{InvalidData});
  EXPECT_EQ(editor->Text(EdDim3), "150");
  reporter.messages.clear();
  editor->SetText(EdDim1, "500");
  EXPECT_TRUE(editor->Exit(EdDim1));
  EXPECT_DOUBLE_EQ(M(1).Supports[0].Width, 0.5);
  EXPECT_DOUBLE_EQ(M(1).Supports[0].AxisPosition, 0.2);  // the halves are never stored
  // A width that is not a number is refused on exit too, and nothing is stored.
  editor->SetText(EdDim4, "4o0");
  EXPECT_EQ(reporter.messages, std::vector<std::string>{InvalidData});
  EXPECT_FALSE(editor->Exit(EdDim4));
  EXPECT_DOUBLE_EQ(M(1).Supports[1].Width, 0.4);
}

TEST_F(DetailingEditorTest, StripClicksPickSpansOnlyInTheBandWithTheLeftButton) {
  TDetailingMember beam = qvtest::Member("B", 3);
  beam.Supports[3].SupportKind = 0;
  members.Add(beam);
  Open();
  EXPECT_EQ(editor->StripSpanWidth(), 166);
  EXPECT_EQ(editor->Sketch()->Layout, SketchLayout::FirstSupported);
  editor->SetText(EdKC1, "100");  // checked by every click
  const struct {
    int x, y;
    bool left;
    int span;
  } clicks[] = {{SpanX(2), 20, true, 1}, {SpanX(2), 30, true, 1}, {SpanX(2), 25, false, 1},
                {15, 25, true, 1},        {SpanX(2), 21, true, 2}, {SpanX(3), 29, true, 3}};
  for (const auto& c : clicks) {
    editor->StripClick(c.x, c.y, c.left);
    EXPECT_EQ(editor->SelectedSpan(), c.span) << c.x << "," << c.y;
  }
  EXPECT_DOUBLE_EQ(M(1).Spans[0].Stirrups[0].StirrupSpacing, 10.0);
  EXPECT_EQ(editor->Sketch()->Layout, SketchLayout::LastFree);
  EXPECT_FALSE(editor->StripSpans()[0].Selected);
  EXPECT_TRUE(editor->StripSpans()[2].Selected);
}

TEST_F(DetailingEditorTest, ManySpansFitTheStrip) {
  members.Add(qvtest::Member("LONG", 30));
  Open();
  ASSERT_EQ(editor->StripSpans().size(), 30u);
  EXPECT_EQ(editor->StripSupportKinds().size(), 31u);
  EXPECT_EQ(editor->StripSpanWidth(), 16);
  EXPECT_EQ(editor->StripSpans()[29].Right, 480);
  editor->StripClick(SpanX(25), 25, true);
  EXPECT_EQ(editor->SelectedSpan(), 25);
  EXPECT_TRUE(Enter(EdDim7, "5000"));
  EXPECT_DOUBLE_EQ(M(1).Spans[24].Length, 5.0);
  EXPECT_TRUE(Enter(EdDim4, "300"));
  EXPECT_DOUBLE_EQ(M(1).Supports[25].Width, 0.3);
}

TEST_F(DetailingEditorTest, MemberWithoutArrangementIsShownOnceAndNeverWritten) {
  TDetailingMember idle = qvtest::Member("IDLE", 2);
  idle.Arranged = 0;
  TDetailingMember empty = qvtest::Member("NOSPAN", 1);
  empty.SpanCount = 0;
  members.Add(idle);
  members.Add(qvtest::Member("B", 2));
  members.Add(empty);
  Open();
  EXPECT_EQ(reporter.messages, std::vector<std::string>{"Members IDLE is not arranged reinforcement!"});
  EXPECT_FALSE(editor->ShownArranged());
  EXPECT_FALSE(editor->Sketch().has_value());
  EXPECT_TRUE(editor->StripSpans().empty());
  EXPECT_EQ(editor->Text(EdDim7), "");
  // The section panel still holds its texts, but nothing goes into the member shown.
  editor->SetText(Edit7, "9");
  EXPECT_EQ(editor->CheckAllSketchEdits(), std::nullopt);
  EXPECT_EQ(editor->Accept(), std::nullopt);
  editor->StripClick(20, 25, true);
  EXPECT_DOUBLE_EQ(M(1).Spans[0].TypeH, 0.1);
  EXPECT_EQ(editor->SelectedSpan(), 0);
  editor->SelectMember(3);
  EXPECT_EQ(reporter.messages.size(), 2u);
  EXPECT_FALSE(editor->ShownArranged());
  editor->SelectMember(2);
  EXPECT_TRUE(editor->ShownArranged());
  EXPECT_EQ(reporter.messages.size(), 2u);
}

// A diameter field stands for every mark of its kind in the span and shows one of them: OK, or
// leaving a field that still shows what the sketch filled in, stores nothing, so that a single
// Ø18 over a support is not made a Ø20 by an edit of the span's depth.
TEST_F(DetailingEditorTest, AFieldLeftAsShownStoresNothing) {
  TDetailingMember beam = qvtest::Member("D2", 2);
  AddMark(beam, 3, 2, 7, 1, 2, 0.0, 0.25, 1);  // the single Ø18 over support 2
  AddMark(beam, 3, 3, 8, 1, 2, 0.0, 0.25, 2);  // the pair of Ø20 beside it
  AddMark(beam, 1, 1, 6, 1, 1);
  beam.Spans[0].SectionB = 0.225;               // shown rounded as 0.23
  members.Add(beam);
  const TDetailingMember before = beam;
  Open();
  editor->StripClick(SpanX(2), 25, true);
  ASSERT_TRUE(editor->Visible(EdDK1));
  const std::string shown = editor->Text(EdDK1);
  EXPECT_EQ(editor->Accept(), std::nullopt);
  editor->StripClick(SpanX(1), 25, true);
  editor->SetText(Edit6, editor->Text(Edit6));  // the depth set to its own value
  EXPECT_TRUE(editor->Exit(Edit6));
  EXPECT_EQ(editor->Accept(), std::nullopt);
  for (int k = 0; k < before.MarkCount; ++k)
    EXPECT_EQ(M(1).Marks[k].DiameterIndex, before.Marks[k].DiameterIndex) << "mark " << k + 1;
  EXPECT_EQ(M(1).Spans[0].SectionB, 0.225);
  EXPECT_TRUE(reporter.messages.empty());
  // An edit is stored, and so is typing back what was first shown.
  editor->StripClick(SpanX(2), 25, true);
  EXPECT_TRUE(Enter(EdDK1, "22"));
  EXPECT_EQ(M(1).Marks[0].DiameterIndex, 9);
  EXPECT_EQ(M(1).Marks[1].DiameterIndex, 9);
  EXPECT_TRUE(Enter(EdDK1, shown));
  EXPECT_EQ(M(1).Marks[0].DiameterIndex, M(1).Marks[1].DiameterIndex);
  EXPECT_NE(M(1).Marks[0].DiameterIndex, 9);
}

// The shown size typed in another form is the same number: the pair of Ø22 and the single Ø18
// over the support keep their sizes, whichever form the 22 is typed in; a stirrup diameter too.
TEST_F(DetailingEditorTest, ADiameterTypedAsTheNumberShownStoresNothing) {
  TDetailingMember beam = qvtest::Member("D3", 2);
  AddMark(beam, 3, 2, 7, 1, 2, 0.0, 0.25, 1);  // the single Ø18 over support 2
  AddMark(beam, 3, 3, 9, 1, 2, 0.0, 0.25, 2);  // the pair of Ø22 beside it, which the field shows
  beam.Spans[1].Stirrups[0] = {8, 15.0};
  members.Add(beam);
  Open();
  editor->StripClick(SpanX(2), 25, true);
  ASSERT_EQ(editor->Text(EdDK1), "22");
  for (const char* same : {"22.0", "22.00", "022"}) {
    editor->SetText(EdDK1, same);
    EXPECT_EQ(editor->Accept(), std::nullopt) << same;
    EXPECT_EQ(M(1).Marks[0].DiameterIndex, 7) << same;
    EXPECT_EQ(M(1).Marks[1].DiameterIndex, 9) << same;
  }
  ASSERT_EQ(editor->Text(EdDK10), "8");
  editor->SetText(EdDK10, "8.000");
  EXPECT_EQ(editor->Accept(), std::nullopt);
  EXPECT_EQ(M(1).Spans[1].Stirrups[0].StirrupDiameter, 8);
  EXPECT_TRUE(reporter.messages.empty());
  // Another number is an edit: every mark the field stands for takes it.
  EXPECT_TRUE(Enter(EdDK1, "20.0"));
  EXPECT_EQ(M(1).Marks[0].DiameterIndex, 8);
  EXPECT_EQ(M(1).Marks[1].DiameterIndex, 8);
}

TEST_F(DetailingEditorTest, AcceptStopsAtTheFirstFailingField) {
  TDetailingMember beam = qvtest::Member("B", 2);
  AddMark(beam, 4, 1, 4, 1, 1);
  members.Add(beam);
  Open();
  editor->SetText(EdKC1, "100");
  editor->SetText(EdDK2, "abc");
  EXPECT_EQ(editor->Accept(), EdDK2);
  EXPECT_EQ(reporter.messages, std::vector<std::string>{InvalidData});
  EXPECT_DOUBLE_EQ(M(1).Spans[0].Stirrups[0].StirrupSpacing, 10.0);  // what passed is kept
  editor->SetText(EdDK2, "12");
  EXPECT_EQ(editor->Accept(), std::nullopt);
  // The first failure in the check order is the one reported.
  editor->SetText(Edit6, "0");
  editor->SetText(EdDK10, "7");
  reporter.messages.clear();
  EXPECT_EQ(editor->Accept(), EdDK10);
  EXPECT_EQ(reporter.messages, std::vector<std::string>{InvalidDiameter});
}

TEST_F(DetailingEditorTest, DeleteShowsTheFirstMemberAndMayEmptyTheList) {
  for (const char* name : {"A", "B", "C"}) members.Add(qvtest::Member(name, 1));
  Open();
  editor->SelectMember(2);
  editor->Delete();
  EXPECT_EQ(editor->MemberNames(), (std::vector<std::string>{"A", "C"}));
  EXPECT_EQ(editor->SelectedMember(), 1);
  EXPECT_EQ(editor->SelectedSpan(), 1);
  editor->Delete();
  editor->Delete();
  EXPECT_TRUE(members.Empty());
  EXPECT_EQ(editor->SelectedMember(), 0);
  EXPECT_FALSE(editor->ShownArranged());
  EXPECT_EQ(editor->Accept(), std::nullopt);
  editor->Delete();  // nothing left to delete
}

TEST_F(DetailingEditorTest, SectionPanelFollowsTheMemberKind) {
  members.Add(qvtest::Member("B", 1));
  TDetailingMember rect = qvtest::Member("R", 1, false);
  TDetailingMember round = qvtest::Member("O", 1, false);
  round.Spans[0].SectionB = 0;
  members.Add(rect);
  members.Add(round);
  Open();
  EXPECT_EQ(editor->Picture(), SectionPicture::Beam);
  EXPECT_TRUE(editor->SectionFieldEnabled(Edit9));
  EXPECT_EQ(editor->Text(Edit5), "0.22");
  EXPECT_EQ(editor->Text(Edit6), "0.50");
  EXPECT_EQ(editor->Text(Edit7), "0.1");
  EXPECT_EQ(editor->Text(Edit8), "0");
  editor->SelectMember(2);
  EXPECT_EQ(editor->Picture(), SectionPicture::Rectangle);
  EXPECT_TRUE(editor->SectionFieldEnabled(Edit5));
  EXPECT_FALSE(editor->SectionFieldEnabled(Edit7));
  editor->SelectMember(3);
  EXPECT_EQ(editor->Picture(), SectionPicture::Circle);
  EXPECT_FALSE(editor->SectionFieldEnabled(Edit5));
  EXPECT_TRUE(editor->SectionFieldEnabled(Edit6));
}

}  // namespace
