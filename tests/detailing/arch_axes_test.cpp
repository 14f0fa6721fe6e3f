// Architectural axes: the list lines, Add, Modify and Erase with their checks, and the commit.
#include <gtest/gtest.h>

#include <string>

#include "common/ModelBuilder.h"
#include "common/RecordingReporter.h"
#include "common/TestHome.h"
#include "detailing/ArchAxisEditor.h"
#include "modelfile/DetailingSideFiles.h"

using namespace quorvat;

// The model with the dialog's working copy beside it: the dialog logic edits the copy, and the
// test puts it into the model where the dialog's OK would.
struct ModelWithWorkingCopy : Model {
  CountedTable<TTrucKT, MaxArchAxes> WorkArchAxes;
};

namespace {

using Reason = DesignRefusal::Reason;

ArchAxisFields Fields(const char* member, const char* label, const char* offset) { return {member, label, offset}; }

}  // namespace

TEST(ArchAxisEditor, ListLineAlignsLabelMemberAndOffset) {
  struct Case {
    TTrucKT axis;
    const char* line;
  };
  const Case cases[] = {
      {{"7", "A", 0.25}, "  A       7       0.25"},
      {{"123", "B12", -0.5}, "B12     123       -0.5"},
      {{"12345678", "", 1e-6}, "    12345678       1E-6"},
      {{"3", "LONG", 0.0}, "LONG       3          0"},
  };
  for (const Case& c : cases) EXPECT_EQ(ArchAxisListLine(c.axis), c.line) << c.line;
}

TEST(ArchAxisEditor, AddTakesTheFieldsAndAnEmptyLabel) {
  ModelWithWorkingCopy model;
  ArchAxisEditor editor(model.WorkArchAxes);
  ASSERT_FALSE(editor.Add(Fields("7", "", "0")).has_value());
  ASSERT_FALSE(editor.Add(Fields("8", "b", "0.2")).has_value());
  ASSERT_EQ(model.WorkArchAxes.Count(), 2);
  EXPECT_EQ(model.WorkArchAxes[1].MemberText, "7");
  EXPECT_EQ(model.WorkArchAxes[1].Label, "");
  EXPECT_EQ(model.WorkArchAxes[2].Label, "B");
  EXPECT_EQ(model.WorkArchAxes[2].LeftOffset, 0.2);
  const ArchAxisFields shown = editor.FieldsOf(1);
  EXPECT_EQ(shown.MemberText, "8");
  EXPECT_EQ(shown.Label, "B");
  EXPECT_EQ(shown.Offset, "0.2");
}

TEST(ArchAxisEditor, RefusalsLeaveTheAxesAsTheyWere) {
  struct Case {
    const char* what;
    bool modify;
    ArchAxisFields fields;
    int field;
    Reason why;
  };
  const Case cases[] = {
      {"add: negative offset", false, Fields("7", "A", "-0.5"), AxisOffsetField, Reason::WrongData},
      {"add: empty member", false, Fields("", "A", "0"), AxisMemberField, Reason::EmptyField},
      {"add: negative member", false, Fields("-3", "A", "0"), AxisMemberField, Reason::WrongData},
      {"add: member with blank", false, Fields(" 7", "A", "0"), AxisMemberField, Reason::Message},
      {"add: empty offset", false, Fields("7", "A", ""), AxisOffsetField, Reason::EmptyField},
      {"modify: member 7a", true, Fields("7a", "Z", "1"), AxisMemberField, Reason::WrongData},
      {"modify: offset inf", true, Fields("9", "Z", "inf"), AxisOffsetField, Reason::WrongData},
      {"modify: label with end blank", true, Fields("9", "Z ", "1"), AxisLabelField, Reason::Message},
  };
  for (const Case& c : cases) {
    ModelWithWorkingCopy model;
    model.WorkArchAxes.Add(TTrucKT{"1", "A", 0.1});
    ArchAxisEditor editor(model.WorkArchAxes);
    const auto refusal = c.modify ? editor.Modify(0, c.fields) : editor.Add(c.fields);
    ASSERT_TRUE(refusal.has_value()) << c.what;
    EXPECT_EQ(refusal->Field, c.field) << c.what;
    EXPECT_EQ(refusal->Why, c.why) << c.what;
    ASSERT_EQ(model.WorkArchAxes.Count(), 1) << c.what;
    EXPECT_EQ(model.WorkArchAxes[1].MemberText, "1") << c.what;
    EXPECT_EQ(model.WorkArchAxes[1].Label, "A") << c.what;
    EXPECT_EQ(model.WorkArchAxes[1].LeftOffset, 0.1) << c.what;
  }
}

TEST(ArchAxisEditor, ModifyTakesANegativeOffsetAndNeedsALine) {
  ModelWithWorkingCopy model;
  model.WorkArchAxes.Add(TTrucKT{"1", "A", 0.1});
  ArchAxisEditor editor(model.WorkArchAxes);
  EXPECT_FALSE(editor.Modify(-1, Fields("x", "", "")).has_value());
  EXPECT_EQ(model.WorkArchAxes[1].MemberText, "1");
  ASSERT_FALSE(editor.Modify(0, Fields("4", "C", "-0.5")).has_value());
  EXPECT_EQ(model.WorkArchAxes[1].MemberText, "4");
  EXPECT_EQ(model.WorkArchAxes[1].Label, "C");
  EXPECT_EQ(model.WorkArchAxes[1].LeftOffset, -0.5);
  editor.Erase(-1);
  EXPECT_EQ(model.WorkArchAxes.Count(), 1);
  editor.Erase(0);
  EXPECT_EQ(model.WorkArchAxes.Count(), 0);
  editor.Erase(0);  // nothing left: nothing happens
}

TEST(ArchAxisEditor, FiftyFirstAxisIsRefused) {
  ModelWithWorkingCopy model;
  ArchAxisEditor editor(model.WorkArchAxes);
  for (int i = 0; i < MaxArchAxes; ++i) ASSERT_FALSE(editor.Add(Fields("1", "A", "0")).has_value());
  const auto refusal = editor.Add(Fields("1", "A", "0"));
  ASSERT_TRUE(refusal.has_value());
  EXPECT_NE(refusal->Message.find("50"), std::string::npos);
  EXPECT_EQ(model.WorkArchAxes.Count(), MaxArchAxes);
}

TEST(ArchAxisEditor, FirstSelectedMemberAndCommitClearingTheSelection) {
  Model model;
  qvtest::ModelBuilder build(model);
  build.Joint(1, 0, 0, 0);
  build.Joint(2, 1, 0, 0);
  build.Member(5, 1, 2);
  build.Member(9, 2, 1);
  EXPECT_EQ(FirstSelectedMemberText(model), "");
  model.Members[1].Selected = 1;
  EXPECT_EQ(FirstSelectedMemberText(model), "9");
  model.Members[0].Selected = 1;
  EXPECT_EQ(FirstSelectedMemberText(model), "5");
  CountedTable<TTrucKT, MaxArchAxes> axes = model.ArchAxes;
  axes.Add(TTrucKT{"5", "A", 0});
  CommitArchAxes(model, axes);
  EXPECT_EQ(model.ArchAxes.Count(), 1);
  EXPECT_EQ(model.Members[0].Selected + model.Members[1].Selected, 0);
}

// An axis without a label and one with a negative offset come back from <base>.dnv unchanged.
TEST(ArchAxisEditor, AcceptedAxesRoundTripThroughTheSideFile) {
  ModelWithWorkingCopy model;
  ArchAxisEditor editor(model.WorkArchAxes);
  ASSERT_FALSE(editor.Add(Fields("7", "", "0.3")).has_value());
  ASSERT_FALSE(editor.Add(Fields("12", "A1", "0")).has_value());
  ASSERT_FALSE(editor.Modify(1, Fields("12", "A1", "-0.25")).has_value());
  model.ArchAxes = model.WorkArchAxes;
  const std::string path = (qvtest::TestHome() / "m.dnv").string();
  qvtest::RecordingReporter reporter;
  ASSERT_TRUE(WriteDrawingElementFile(model, path, reporter));
  Model read;
  ASSERT_EQ(ReadDrawingElementFile(read, path, reporter), SideFileStatus::Read);
  ASSERT_EQ(read.ArchAxes.Count(), 2);
  for (int i = 1; i <= 2; ++i) {
    EXPECT_EQ(read.ArchAxes[i].MemberText, model.ArchAxes[i].MemberText);
    EXPECT_EQ(read.ArchAxes[i].Label, model.ArchAxes[i].Label);
    EXPECT_EQ(read.ArchAxes[i].LeftOffset, model.ArchAxes[i].LeftOffset);
  }
}
