// The axis-list working copy (Add, Modify, Erase, the axis switch, the rows) and OK of the grid.
#include <gtest/gtest.h>

#include "common/RecordingReporter.h"
#include "common/TestHome.h"
#include "core/Language.h"
#include "modelfile/ModelFile.h"
#include "templates/GridAxisEditor.h"
#include "templates/TemplateTexts.h"

namespace quorvat {
namespace {

using Field = GridAxisEditor::Field;
// The text number the editor is given to report when several lines are inserted inside the axis;
// the refusal test expects exactly its text.
constexpr int kGridInsideInsert = 9010;

// An X axis with the given spacings and names (empty names when none are given).
GridAxes XAxis(const std::vector<double>& spacings, const std::vector<std::string>& names = {}) {
  // Only axis 0 is filled. Spacing and Names are 1-based, so line i goes at index i and index 0 is
  // left as constructed.
  GridAxes axes;
  axes[0].Count = static_cast<int>(spacings.size());
  for (std::size_t i = 0; i < spacings.size(); ++i) {
    axes[0].Spacing[i + 1] = spacings[i];
    if (i < names.size()) axes[0].Names[i + 1] = names[i];
  }
  return axes;
}

std::vector<double> Spacings(const GridAxisLines& lines) {
  // Lines run from index 1 to Count inclusive, so index 0 is left out.
  return {lines.Spacing.begin() + 1, lines.Spacing.begin() + 1 + lines.Count};
}
std::vector<std::string> Names(const GridAxisLines& lines) {
  return {lines.Names.begin() + 1, lines.Names.begin() + 1 + lines.Count};
}
// The coordinate column of the rows.
std::vector<std::string> Coordinates(const GridAxisEditor& editor) {
  std::vector<std::string> column;
  // Rows are fixed-width, with 3 characters of number and then 10 of coordinate, so substr(3, 10)
  // cuts out the coordinate; the third row below gives "     15.00".
  for (const std::string& row : editor.Rows()) column.push_back(row.substr(3, 10));
  return column;
}

// Fills the four fields the way a user would type them. The name defaults to empty, so a call
// without one clears any earlier name.
void Type(GridAxisEditor& editor, const std::string& position, const std::string& number, const std::string& total,
          const std::string& name = "") {
  editor.SetText(Field::PositionField, position);
  editor.SetText(Field::NumberField, number);
  editor.SetText(Field::TotalField, total);
  editor.SetText(Field::NameField, name);
}

// Two lines exist, so position 3 appends. Three lines share the total 12 as 4 each, all named K.
// The coordinates add up to 5, 11, 15, 19 and 23, and the position field moves on to 6, one past
// the new last line.
TEST(GridAxisEditor, AppendingSplitsTheTotalAndShowsTheNextPosition) {
  GridAxisEditor editor(XAxis({5, 6}), kGridInsideInsert);
  Type(editor, "3", "3", "12", "K");
  // Add returns nothing on success and a refusal otherwise, hence ASSERT_FALSE.
  ASSERT_FALSE(editor.Add());
  EXPECT_EQ(Spacings(editor.Shown()), (std::vector<double>{5, 6, 4, 4, 4}));
  EXPECT_EQ(Names(editor.Shown()), (std::vector<std::string>{"", "", "K", "K", "K"}));
  EXPECT_EQ(Coordinates(editor),
            (std::vector<std::string>{"      5.00", "     11.00", "     15.00", "     19.00", "     23.00"}));
  EXPECT_EQ(editor.Text(Field::PositionField), "6");
  EXPECT_EQ(editor.Focus(), Field::PositionField);
  // Each row: "%3s" number, "%10s" coordinate, "%10s" spacing, "%7s" name.
  EXPECT_EQ(editor.Rows()[2], "  3     15.00      4.00      K");
}

TEST(GridAxisEditor, InsertingInsideMovesLaterLinesWithTheirNames) {
  GridAxisEditor editor(XAxis({5, 6, 7}, {"A", "B", "C"}), kGridInsideInsert);
  Type(editor, "2", "1", "2.5", "N");
  ASSERT_FALSE(editor.Add());
  EXPECT_EQ(Spacings(editor.Shown()), (std::vector<double>{5, 2.5, 6, 7}));
  EXPECT_EQ(Names(editor.Shown()), (std::vector<std::string>{"A", "N", "B", "C"}));
}

// Each case starts with spacings 5, 6 and 7, so 4 is the append position while 0 and 5 lie
// outside. The refusal must name the field at fault, move the focus there and leave the lines
// unchanged. 3 lines plus 198 would make 201, one over the limit. "4,5" with a comma is not read
// as a number.
TEST(GridAxisEditor, RefusalsNameTheirFieldAndChangeNoLine) {
  struct Case {
    const char* what;
    std::string position, number, total;
    Field field;
    FieldRefusal::Reason why;
    std::string message;
  };
  using Reason = FieldRefusal::Reason;
  const std::vector<Case> cases = {
      {"two inside", "2", "2", "4", Field::NumberField, Reason::Message, GetText(kGridInsideInsert)},
      {"position 0", "0", "1", "4", Field::PositionField, Reason::Message,
       FormatText(TextId::GridPositionOutside, {"4"})},
      {"past the end", "5", "1", "4", Field::PositionField, Reason::Message,
       FormatText(TextId::GridPositionOutside, {"4"})},
      {"empty position", "", "1", "4", Field::PositionField, Reason::EmptyField, ""},
      {"negative number", "4", "-1", "4", Field::NumberField, Reason::WrongData, ""},
      {"total not a number", "4", "1", "4,5", Field::TotalField, Reason::WrongData, ""},
      {"past 200 lines", "4", "198", "4", Field::NumberField, Reason::Message, GetText(TextId::GridAxisFull)},
  };
  for (const Case& c : cases) {
    GridAxisEditor editor(XAxis({5, 6, 7}), kGridInsideInsert);
    Type(editor, c.position, c.number, c.total);
    const auto refusal = editor.Add();
    ASSERT_TRUE(refusal) << c.what;
    EXPECT_EQ(refusal->Field, c.field) << c.what;
    EXPECT_EQ(refusal->Why, c.why) << c.what;
    EXPECT_EQ(refusal->Message, c.message) << c.what;
    EXPECT_EQ(editor.Focus(), c.field) << c.what;
    EXPECT_EQ(Spacings(editor.Shown()), (std::vector<double>{5, 6, 7})) << c.what;
  }
}

// An empty axis takes 200 lines of spacing 2 each (total 400). Appending at 201 and inserting at
// 100 are then both refused, and the count stays 200.
TEST(GridAxisEditor, TwoHundredLinesFitAndTheNextIsRefused) {
  GridAxisEditor editor(XAxis({}), kGridInsideInsert);
  Type(editor, "1", "200", "400");
  ASSERT_FALSE(editor.Add());
  EXPECT_EQ(editor.Shown().Count, 200);
  Type(editor, "201", "1", "2");
  EXPECT_TRUE(editor.Add());
  Type(editor, "100", "1", "2");
  EXPECT_TRUE(editor.Add());
  EXPECT_EQ(editor.Shown().Count, 200);
}

// A total of 0 or -3 on a single line becomes that line's spacing as typed.
TEST(GridAxisEditor, ZeroAndNegativeTotalsAreAccepted) {
  GridAxisEditor editor(XAxis({5}), kGridInsideInsert);
  Type(editor, "2", "1", "0");
  EXPECT_FALSE(editor.Add());
  Type(editor, "3", "1", "-3");
  EXPECT_FALSE(editor.Add());
  EXPECT_EQ(Spacings(editor.Shown()), (std::vector<double>{5, 0, -3}));
}

TEST(GridAxisEditor, EraseMovesEachNameWithItsSpacing) {
  GridAxisEditor editor(XAxis({5, 6, 7}, {"A", "B", "C"}), kGridInsideInsert);
  editor.SetText(Field::PositionField, "1");
  ASSERT_FALSE(editor.Erase());
  EXPECT_EQ(Spacings(editor.Shown()), (std::vector<double>{6, 7}));
  EXPECT_EQ(Names(editor.Shown()), (std::vector<std::string>{"B", "C"}));
  for (const char* outside : {"0", "3"}) {
    editor.SetText(Field::PositionField, outside);
    EXPECT_TRUE(editor.Erase()) << outside;
  }
  EXPECT_EQ(editor.Shown().Count, 2);
}

TEST(GridAxisEditor, ModifyActsOnTheClickedRowWhateverThePositionField) {
  GridAxisEditor editor(XAxis({5, 6, 7}, {"A", "B", "C"}), kGridInsideInsert);
  editor.ClickRow(1);
  EXPECT_EQ(editor.Text(Field::PositionField), "2");
  EXPECT_EQ(editor.Text(Field::TotalField), "6.00");
  EXPECT_EQ(editor.Text(Field::NameField), "B");
  EXPECT_EQ(editor.Focus(), Field::TotalField);
  editor.SetText(Field::PositionField, "3");
  editor.SetText(Field::TotalField, "9");
  editor.SetText(Field::NameField, "Q");
  ASSERT_FALSE(editor.Modify());
  EXPECT_EQ(Spacings(editor.Shown()), (std::vector<double>{5, 9, 7}));
  EXPECT_EQ(Names(editor.Shown()), (std::vector<std::string>{"A", "Q", "C"}));
  // An emptied axis has no line to modify.
  GridAxisEditor empty(XAxis({}), kGridInsideInsert);
  // No line exists, so Modify returns a refusal, and the -> reads its message, the empty-axis
  // text.
  EXPECT_EQ(empty.Modify()->Message, GetText(TextId::GridAxisEmpty));
}

// Only Y has a line in the model, spacing 4 with Names[0] set to Y0. Two X lines with total 10
// become spacings 5 and 5, and they survive the switch to Y and back.
TEST(GridAxisEditor, AxisSwitchesKeepEveryAxisInTheWorkingCopy) {
  Model model;
  model.GridCount[1] = 1;
  model.GridSpacing[1][1] = 4;
  model.GridNames[1][0] = "Y0";
  GridAxisEditor editor(GridAxesOf(model), kGridInsideInsert);
  EXPECT_EQ(editor.Focus(), Field::TotalField);  // X has no line yet
  Type(editor, "1", "2", "10");
  ASSERT_FALSE(editor.Add());
  editor.SwitchAxis(1);
  // Name0Field shows index 0 of the axis's Names, which here is GridNames[1][0].
  EXPECT_EQ(editor.Text(Field::Name0Field), "Y0");
  EXPECT_EQ(editor.Text(Field::TotalField), "4.00");  // the last row clicked
  editor.SwitchAxis(0);
  EXPECT_EQ(Spacings(editor.Shown()), (std::vector<double>{5, 5}));
  // The model's tables are untouched until OK: a Cancel leaves them as they were.
  EXPECT_EQ(model.GridCount[0], 0);
}

// The plane is named by the two axes that have lines, and there are (nx+1)(ny+1)(nz+1) points;
// e.g. {2,0,3} gives 3·1·4 = 12 points in XZ. With lines on all three axes the plane becomes
// empty. With lines on one axis or on none, ApplyGridLines returns true, clears the counts, keeps
// the plane and leaves a single point.
TEST(ApplyGridLines, BuildsThePointsAndThePlaneByTheEmptyAxis) {
  struct Case {
    std::array<int, 3> counts;
    std::size_t points;
    std::string plane;
    bool cleared;
  };
  const std::vector<Case> cases = {
      {{2, 1, 0}, 6, "XY", false},  {{2, 0, 3}, 12, "XZ", false}, {{0, 1, 2}, 6, "YZ", false},
      {{1, 1, 1}, 8, "", false},    {{3, 0, 0}, 1, "kept", true}, {{0, 0, 0}, 1, "kept", true},
      {{200, 1, 0}, 402, "XY", false},
  };
  for (const Case& c : cases) {
    Model model;
    model.ModelPlane = "kept";
    GridAxes axes;
    for (std::size_t a = 0; a < 3; ++a) {
      axes[a].Count = c.counts[a];
      // Every line is 2 apart, so {200,1,0} gives 201·2 = 402 points.
      for (int i = 1; i <= c.counts[a]; ++i) axes[a].Spacing[static_cast<std::size_t>(i)] = 2.0;
    }
    EXPECT_EQ(ApplyGridLines(model, axes), c.cleared);
    EXPECT_EQ(model.GridPoints.size(), c.points);
    EXPECT_EQ(model.ModelPlane, c.plane);
    if (c.cleared) {
      EXPECT_EQ(model.GridCount, (std::array<int, 3>{0, 0, 0}));
    }
  }
}

// X has no line, so X stays 0 and Y varies fastest. Z takes 0, 3 and 3+4 = 7, each with Y at 0 and
// then 5.
TEST(ApplyGridLines, PointsRunXFastestThenYThenZ) {
  Model model;
  GridAxes axes;
  axes[1].Count = 1;
  axes[1].Spacing[1] = 5;
  axes[2].Count = 2;
  axes[2].Spacing[1] = 3;
  axes[2].Spacing[2] = 4;
  ApplyGridLines(model, axes);
  EXPECT_EQ(model.ModelPlane, "YZ");
  ASSERT_EQ(model.GridPoints.size(), 6u);
  const double expected[6][2] = {{0, 0}, {5, 0}, {0, 3}, {5, 3}, {0, 7}, {5, 7}};
  for (std::size_t i = 0; i < 6; ++i) {
    EXPECT_EQ(model.GridPoints[i].X, 0.0);
    EXPECT_EQ(model.GridPoints[i].Y, expected[i][0]);
    EXPECT_EQ(model.GridPoints[i].Z, expected[i][1]);
  }
}

TEST(ApplyGridLines, TheModelFileGivesBackTheSamePoints) {
  Model model;
  GridAxes axes;
  const double xs[] = {6, 4.5, 6};
  axes[0].Count = 3;
  for (int i = 1; i <= 3; ++i) {
    axes[0].Spacing[static_cast<std::size_t>(i)] = xs[i - 1];
    // 'A' + i gives B, C and D for i = 1, 2 and 3. Index 0 is named A separately, so after the
    // read-back Names[0][3] must be D.
    axes[0].Names[static_cast<std::size_t>(i)] = std::string(1, static_cast<char>('A' + i));
  }
  axes[0].Names[0] = "A";
  axes[1].Count = 2;
  axes[1].Spacing[1] = 5;
  axes[1].Spacing[2] = 3.3;
  axes[1].Names[1] = "2";
  ApplyGridLines(model, axes);

  const std::string path = (qvtest::TestHome() / "grid.QVM").string();
  qvtest::RecordingReporter reporter;
  ASSERT_TRUE(WriteModelFile(model, path, reporter));
  Model read;
  read.ModelFileName = path;
  ASSERT_TRUE(ReadModelFile(read, reporter));
  // A file read back without trouble leaves the reporter without messages.
  EXPECT_TRUE(reporter.messages.empty());
  ASSERT_EQ(read.GridPoints.size(), model.GridPoints.size());
  for (std::size_t i = 0; i < model.GridPoints.size(); ++i) {
    EXPECT_NEAR(read.GridPoints[i].X, model.GridPoints[i].X, 1e-9) << i;
    EXPECT_NEAR(read.GridPoints[i].Y, model.GridPoints[i].Y, 1e-9) << i;
  }
  EXPECT_EQ(read.GridNames[0][0], "A");
  EXPECT_EQ(read.GridNames[0][3], "D");
}

}  // namespace
}  // namespace quorvat
