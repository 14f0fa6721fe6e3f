// The column bar schedule from hand-filled bar lists: where the table starts, the row texts in the
// column's number forms, the label of short and long lists, and an empty list.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ColumnElevationJob.h"
#include "drawgen/passes/ColumnSchedule.h"

using namespace quorvat::drawgen;
using drawgentest::ColumnJob;
using drawgentest::Entity;
using drawgentest::OnLayer;

namespace {

BarListRow Bar(int mark, int diameter, int count, double length) {
  BarListRow row;
  row.Mark = mark;
  row.Shape = 1;
  row.Diameter = diameter;
  row.Count = count;
  row.RunLength = row.TotalLength = length;
  return row;
}

std::vector<std::string> Texts(const std::vector<Entity>& entities, const std::string& layer) {
  std::vector<std::string> texts;
  for (const Entity& e : OnLayer(entities, layer, "TEXT")) texts.push_back(e.text);
  return texts;
}

bool Holds(const std::vector<std::string>& texts, const std::string& text) {
  return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// One storey at x = 0 with its list; its sections left 40 as the reference x.
class Scheduled : public ColumnJob {
 public:
  explicit Scheduled(const std::vector<BarListRow>& rows) : ColumnJob({{0, 3.6}}) {
    Column().Quantity = 2;
    for (const BarListRow& row : rows) Column().BarList[++Column().BarListCount] = row;
    data.ColumnWorkList[1] = 40;
  }
  std::vector<Entity> Drawn() { return Draw([](DrawContext& c) { DrawColumnSchedule(c); }); }
};

}  // namespace

// 12 Ø20 of 3.6 m read 3600, 43.20 and 106.54 kg in the third class; a circular tie of a 0.5 m
// column shows "D=450" and a circle as its sketch.
TEST(ColumnSchedule, RowTextsInTheColumnForms) {
  BarListRow tie;
  tie.Mark = 2;
  tie.Shape = ShapeCircularTie;
  tie.Diameter = 8;
  tie.Count = 24;
  tie.RunLength = 0.45;
  tie.TotalLength = 3.14159265358979 * 0.45;
  Scheduled column({Bar(1, 20, 12, 3.6), tie});
  const auto entities = column.Drawn();
  const auto text = Texts(entities, "text");
  for (const char* t : {"3600", "43.20", "106.54", "D=450", "1414", "33.93"}) EXPECT_TRUE(Holds(text, t)) << t;
  EXPECT_EQ(OnLayer(entities, "thep", "CIRCLE").size(), 1u);
  EXPECT_NEAR(column.Column().BarList[1].Weight, 106.538, 1e-3);
  EXPECT_NEAR(column.Column().WeightClass3, 106.538, 1e-3);
  EXPECT_TRUE(Holds(Texts(entities, "thep"), "Tro/jng l/]/[/jng the/sp co/s /d/]/[/fng ki/snh > 18 :0.213 Ta/m/sn."))
      << "twice the column's 106.5 kg";
}

// Below four rows the label is the name over "<SL:n>", from four rows on the rotated "<NAME:n>";
// an empty list gets the two-line label around the head's foot and leaves the origin where it is.
TEST(ColumnSchedule, LabelsByTheNumberOfRows) {
  struct Case {
    int rows;
    std::vector<std::string> labels;
  };
  const Case cases[] = {{2, {"K1", "<SL:2>"}}, {4, {"<K1:2>"}}, {0, {"K1", "<SL:2>"}}};
  for (const Case& c : cases) {
    std::vector<BarListRow> rows;
    for (int n = 1; n <= c.rows; ++n) rows.push_back(Bar(n, 10 + 2 * n, 4, 3.6));
    Scheduled column(rows);
    column.Column().Name = "k1";
    const auto texts = Texts(column.Drawn(), "thep");
    for (const std::string& label : c.labels) EXPECT_TRUE(Holds(texts, label)) << c.rows << ": " << label;
    EXPECT_DOUBLE_EQ(column.data.TableY[1], 3.6 * 25 - 10 * c.rows) << c.rows;
  }
}

// One column: the table starts 50 right of the reference x; three: 400 right of it, or further
// when a column's sections reach beyond that.
TEST(ColumnSchedule, WhereTheTableStarts) {
  Scheduled one({Bar(1, 20, 4, 3.6)});
  one.Drawn();
  EXPECT_DOUBLE_EQ(one.data.TableX[1], 40 + 50);

  Scheduled three({Bar(1, 20, 4, 3.6)});
  three.data.ColumnCount = 3;
  three.data.Columns.EnsureSize(3);
  for (int i : {2, 3}) three.data.Columns[i] = three.Column();
  three.Drawn();
  EXPECT_DOUBLE_EQ(three.data.TableX[1], 40 + 400);

  // The third column stands at 16 m (400 units) with one section: its sections and callouts reach
  // past the 440 the rule gives.
  for (int s = 1; s <= 1; ++s) three.data.Columns[3].StartX[s] = three.data.Columns[3].EndX[s] = 16;
  three.data.Columns[3].CutCount = 1;
  three.data.Columns[3].Cuts[1].Number = 1;
  three.data.Columns[3].CutSections[1].Width = 0.3;
  three.data.Columns[3].CutSections[1].Depth = 0.4;
  three.Drawn();
  EXPECT_GT(three.data.TableX[1], 400 + 40 + 20 + 50);
}
