// The beam bar schedule: rows, weights and their classes, each beam's block and label, the totals.
#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <string>
#include <vector>

#include "DxfReading.h"
#include "TestBeam.h"
#include "drawgen/passes/BeamSchedule.h"
#include "drawgen/passes/ScheduleTable.h"

using namespace quorvat::drawgen;
using drawgentest::Entity;
using drawgentest::OnLayer;

namespace {

BarListRow Bar(int mark, int diameter, int count, double total, double startLeg = 0, double endLeg = 0) {
  BarListRow row;
  row.Mark = mark;
  row.Shape = 1;
  row.Diameter = diameter;
  row.Count = count;
  row.RunLength = total - startLeg - endLeg;
  row.StartLeg = startLeg;
  row.EndLeg = endLeg;
  row.TotalLength = total;
  return row;
}

// Two beams side by side at level 0 (beam 2 on its own line 5 m down, as the reader places it),
// the schedule starting at x = 300.
class Schedule : public drawgentest::TestBeam {
 public:
  Schedule() : TestBeam({{.startX = 0, .endX = 6}}) {
    DrawingData& data = Data();
    data.BeamCount = 2;
    data.Beams.EnsureSize(2);
    dam_l_t& b2 = data.Beams[2];
    b2.SpanCount = 1;
    b2.EndX[1] = 4;
    b2.StartY[1] = b2.EndY[1] = -5;
    data.BeamWorkList[1] = 300;
    data.BeamWorkList[2] = 250;
    for (int i : {1, 2}) {
      data.Beams[i].Name = i == 1 ? "d1a" : "D2";
      data.Beams[i].Quantity = 1;
    }
  }
  void SetRows(int beam, const std::vector<BarListRow>& rows) {
    dam_l_t& b = Data().Beams[beam];
    b.BarListCount = static_cast<int>(rows.size());
    for (int n = 1; n <= b.BarListCount; ++n) b.BarList[n] = rows[static_cast<size_t>(n - 1)];
  }
  std::vector<Entity> Drawn() {
    return Draw([](DrawContext& c) { DrawBeamSchedule(c); });
  }
};

const Entity* FindText(const std::vector<Entity>& entities, const std::string& text) {
  for (const Entity& e : entities) {
    if (e.type == "TEXT" && e.text == text) return &e;
  }
  return nullptr;
}

}  // namespace

TEST(ScheduleTable, WeightsTheirClassesAndTheirTexts) {
  // 2 pieces of Ø16 and 5.4 m: 2 x 5.4 x 7.85 x pi x 256 / 4 / 1000 = 17.0460 kg.
  EXPECT_NEAR(RowWeight(Bar(1, 16, 2, 5.4)), 17.0460, 1e-4);
  EXPECT_EQ(WeightText(RowWeight(Bar(1, 16, 2, 5.4))), "17.05");
  struct Case {
    int diameter, cls;
  };
  for (const Case c : {Case{6, 1}, Case{10, 1}, Case{11, 2}, Case{18, 2}, Case{19, 3}, Case{32, 3}}) {
    EXPECT_EQ(DiameterClass(c.diameter), c.cls) << c.diameter;
  }
  // Totals in tonnes, rounded to 3 significant digits and written with 3 decimals; from 1000 t on
  // in exponent form.
  const std::pair<double, const char*> totals[] = {
      {17.05, "0.017"},        // 0.01705 t: 0.0170 or 0.0171, either way 0.017
      {12345.6, "12.300"},     // 12.3456 t
      {20773, "20.800"},       // 20.773 t
      {1234.56, "1.230"},      // 1.23456 t
      {999.6, "1.000"},        // 0.9996 t rounds up to the next decade
      {1234500, "1.23E+03"},   // 1234.5 t
      {0, "0.000"},
  };
  for (const auto& [kilograms, text] : totals) EXPECT_EQ(TonnesText(kilograms), text) << kilograms;

  // The notes: the diameters the schedule lists, the stirrups' cover as the bar list cuts them (a
  // 300 mm web gives 250 mm stirrups: 25 mm) and the lap rule; without bars no line of diameters.
  EXPECT_EQ(DrawingNotes({8, 16, 22}),
            (std::vector<std::string>{"GHI CHU/S:", "- Co/m/st the/sp: /g8, /g16, /g22.",
                                      "- L/[/sp be/m to/mng ba/ro ve/m/j co/m/st /dai: 25 mm.",
                                      "- No/m/si cho/m/fng co/m/st the/sp do/jc: 30d."}));
  EXPECT_EQ(DrawingNotes({}).size(), 3u);

  // A rotated member label keeps within its rows less 1 at each end: "<D-T1:1>" is 8 characters of
  // 0.75 x 0.9 = 0.675 of the height each, so 3 rows (28 units) hold it at 28 / 5.4 = 5.185; 10
  // rows hold the full 7.5; one row no less than 1.
  DrawingData data;
  data.StyleWidth[4] = 0.75;
  EXPECT_NEAR(MemberLabelHeight(data, 3, "<D-T1:1>"), 28 / 5.4, 1e-9);
  EXPECT_DOUBLE_EQ(MemberLabelHeight(data, 10, "<D-T1:1>"), 7.5);
  EXPECT_NEAR(MemberLabelHeight(data, 1, "<D-T1:1>"), 8 / 5.4, 1e-9);
  EXPECT_DOUBLE_EQ(MemberLabelHeight(data, 1, "<A-VERY-LONG-NAME:1>"), 1.0);
}

// Two beams under one head: beam 2's rows directly below beam 1's, each with its own border and
// label; the head and the title once.
TEST(BeamSchedule, TwoBeamsUnderOneHead) {
  Schedule s;
  s.SetRows(1, {Bar(1, 16, 2, 5.4), Bar(2, 10, 4, 3.0, 0.4, 0)});
  s.SetRows(2, {Bar(1, 20, 2, 4.2)});
  const auto entities = s.Drawn();
  const auto thep = OnLayer(entities, "thep", "TEXT");
  ASSERT_EQ(thep.size(), 1u + 2u + 3u);
  EXPECT_EQ(thep[0].text, "BA/RNG THO/M/SNG KE/M CO/M/ST THE/SP ");
  EXPECT_NEAR(thep[0].points[0].x, 400, 1e-3);  // the widest beam's sections set x0 = 300
  EXPECT_NEAR(thep[0].points[0].y, 15, 1e-3);   // above the highest beam's line
  EXPECT_EQ(thep[1].text, "<D1A:1>");           // ASCII letters upper-cased
  EXPECT_NEAR(thep[1].points[0].y, -20 - 10, 1e-3);
  EXPECT_EQ(thep[2].text, "<D2:1>");
  EXPECT_NEAR(thep[2].points[0].y, -20 - 20 - 5, 1e-3);
  // The head once, one leg text, and the four lines of notes under the totals.
  EXPECT_EQ(OnLayer(entities, "text", "TEXT").size(), 15u + 3 * 7 + 1 + 4);

  // The rows' texts at the middle of their rows: beam 2's first row is the table's third.
  const Entity* weight = FindText(entities, "17.05");
  ASSERT_NE(weight, nullptr);
  EXPECT_NEAR(weight->points[0].x, 490, 1e-3);
  EXPECT_NEAR(weight->points[0].y, -25, 1e-3);
  const Entity* leg = FindText(entities, "400");
  ASSERT_NE(leg, nullptr);
  EXPECT_NEAR(leg->points[0].x, 300 + 35 + 10, 1e-3);
  const Entity* beam2 = FindText(entities, "4200");
  ASSERT_NE(beam2, nullptr);
  EXPECT_NEAR(beam2->points[0].y, -45, 1e-3);

  // Ø16 in the middle class, Ø10 in the first, Ø20 in the third; the last total 50 below the
  // last row's bottom (y0 = -30 after three rows).
  const double w10 = RowWeight(Bar(2, 10, 4, 3.0)), w16 = RowWeight(Bar(1, 16, 2, 5.4)),
               w20 = RowWeight(Bar(1, 20, 2, 4.2));
  EXPECT_EQ(thep[3].text, "Tro/jng l/]/[/jng the/sp co/s /d/]/[/fng ki/snh <=10 :" + TonnesText(w10) + " Ta/m/sn.");
  EXPECT_EQ(thep[4].text, "Tro/jng l/]/[/jng the/sp co/s /d/]/[/fng ki/snh <=18 :" + TonnesText(w16) + " Ta/m/sn.");
  EXPECT_EQ(thep[5].text, "Tro/jng l/]/[/jng the/sp co/s /d/]/[/fng ki/snh > 18 :" + TonnesText(w20) + " Ta/m/sn.");
  EXPECT_NEAR(thep[5].points[0].y, -30 - 50, 1e-3);
  EXPECT_NEAR(s.Data().Beams[1].BarList[1].Weight, w16, 1e-12);
}

// A bar with a start leg shows it at the left end of its sketch, 2.5 below the row's top; one
// without legs lies 2.5 above the row's bottom.
TEST(BeamSchedule, SketchesFollowTheShape) {
  Schedule s;
  s.SetRows(1, {Bar(1, 10, 4, 3.0, 0.4, 0), Bar(2, 16, 2, 5.4)});
  s.SetRows(2, {});
  const auto sketch = OnLayer(s.Drawn(), "thep");
  ASSERT_EQ(sketch.size(), 2u + 1u);
  drawgentest::ExpectLine(sketch[0], 335 + 15, -22.5, 335 + 60, -22.5, "bar with a leg");
  drawgentest::ExpectLine(sketch[1], 335 + 15, -22.5, 335 + 15, -27.5, "its start leg");
  drawgentest::ExpectLine(sketch[2], 335 + 15, -37.5, 335 + 60, -37.5, "straight bar");
}

// A bar cranked at two supports (a span 22 wide between two 30 wide: in by 40 mm, then out) shows
// each crank at its place along the sketch's 45 units, each jog 1.5 long and 1.5 high; 30 % along,
// the jog from 350 + 0.3 * 43.5 - 0.75 = 362.3, 70 % along from 379.7; a leg of 481.5 mm is
// written as it is cut, 482.
TEST(BeamSchedule, EveryCrankIsSketchedAtItsPlaceAndLegsInWholeMillimetres) {
  Schedule s;
  BarListRow row = Bar(1, 20, 2, 12.0, 0.4815, 0);
  row.Crank = -0.04;
  row.Cranks = {{0.3, -0.04}, {0.7, 0.04}};
  s.SetRows(1, {row});
  s.SetRows(2, {});
  const auto entities = s.Drawn();
  const auto sketch = OnLayer(entities, "thep");
  ASSERT_EQ(sketch.size(), 6u);
  drawgentest::ExpectLine(sketch[0], 350, -22.5, 362.3, -22.5, "to the first crank");
  drawgentest::ExpectLine(sketch[1], 362.3, -22.5, 363.8, -24.0, "the first crank, in");
  drawgentest::ExpectLine(sketch[2], 363.8, -24.0, 379.7, -24.0, "between the cranks");
  drawgentest::ExpectLine(sketch[3], 379.7, -24.0, 381.2, -22.5, "the second crank, out");
  drawgentest::ExpectLine(sketch[4], 381.2, -22.5, 395, -22.5, "to the end");
  drawgentest::ExpectLine(sketch[5], 350, -22.5, 350, -27.5, "its start leg");
  EXPECT_NE(FindText(entities, "482"), nullptr);
  EXPECT_EQ(FindText(entities, "481.5"), nullptr);
}

// An empty bar list draws no rows: the border has no length, the label stands at y0 - 20 and
// the next beam starts where this one would have; a Quantity counts in the totals only.
TEST(BeamSchedule, EmptyListAndQuantity) {
  Schedule s;
  s.SetRows(1, {});
  s.SetRows(2, {Bar(1, 16, 2, 5.4)});
  s.Data().Beams[2].Quantity = 3;
  const auto entities = s.Drawn();
  const auto thep = OnLayer(entities, "thep", "TEXT");
  ASSERT_EQ(thep.size(), 6u);
  EXPECT_NEAR(thep[1].points[0].y, -20, 1e-3);
  EXPECT_NEAR(thep[2].points[0].y, -25, 1e-3);
  EXPECT_EQ(thep[2].text, "<D2:3>");
  const Entity* pieces = FindText(entities, "2");  // the row shows the pieces of one beam
  ASSERT_NE(pieces, nullptr);
  EXPECT_NEAR(pieces->points[0].x, 300 + 152.5, 1e-3);
  EXPECT_EQ(thep[4].text,
            "Tro/jng l/]/[/jng the/sp co/s /d/]/[/fng ki/snh <=18 :" + TonnesText(3 * RowWeight(Bar(1, 16, 2, 5.4))) +
                " Ta/m/sn.");
  const auto lines = OnLayer(entities, "text");
  drawgentest::ExpectLine(lines[11], 300, -20, 300, -20, "beam 1's border");
}

// A bar cranked in plan where the width changes is longer by the crank's slope, a fraction of a
// millimetre (40 mm aside over 240 mm: 3.31 mm): its row gives its lengths cut to the millimetre,
// as a site cuts it, never the slope's sixteen digits (11163.3105012119).
TEST(BeamSchedule, ACrankedBarsLengthsAreWrittenToTheMillimetre) {
  Schedule s;
  const double crank = std::hypot(0.24, 0.04) - 0.24;
  s.SetRows(1, {Bar(1, 22, 1, 11.16 + crank + 0.382, 0, 0.382), Bar(2, 20, 2, 4.3 + crank)});
  s.SetRows(2, {});
  const auto entities = s.Drawn();
  for (const char* text : {"11163", "11545", "11.545", "4303", "8.606"}) {
    EXPECT_NE(FindText(entities, text), nullptr) << text;
  }
  for (const Entity& e : OnLayer(entities, "text", "TEXT")) {
    EXPECT_EQ(e.text.find(".3105"), std::string::npos) << e.text;
  }
}
