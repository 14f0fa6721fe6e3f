// The section-cut numbers on a beam elevation, read back from the written entities (1:40, 25
// drawing units per metre, width factor 0.75).
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "DxfReading.h"
#include "TestBeam.h"
#include "drawgen/passes/BeamCutNumbers.h"

using namespace quorvat::drawgen;
using drawgentest::Entity;
using drawgentest::ExpectLine;
using drawgentest::SpanSpec;

namespace {

constexpr double k = 25;

struct CutSpec {
  double x;
  int number;
};

// A beam whose spans carry their lengths and angles, with its cut points filled by hand.
class Numbers : public drawgentest::TestBeam {
 public:
  Numbers(const std::vector<SpanSpec>& spans, double angle = 0) : TestBeam(spans) {
    dam_l_t& b = Beam();
    for (int j = 1; j <= b.SpanCount; ++j) {
      b.Angle[j] = angle;
      b.Length[j] = (b.EndX[j] - b.StartX[j]) / std::cos(angle * std::numbers::pi / 180);
    }
  }
  void SetCuts(const std::vector<CutSpec>& cuts) {
    int c = 0;
    for (const CutSpec& s : cuts) Beam().Cuts[++c] = {s.x, 0, s.number};
  }
  std::vector<Entity> Drawn() {
    return Draw([](DrawContext& c) { DrawBeamCutNumbers(c, 1); });
  }
};

// One label: its text centred on (x, y) on the title layer, then its stroke.
void ExpectLabel(const std::vector<Entity>& entities, size_t at, const std::string& text, double x, double y,
                 double strokeX, double half, const std::string& what) {
  ASSERT_GT(entities.size(), at + 1) << what;
  const Entity& t = entities[at];
  EXPECT_EQ(t.type, "TEXT") << what;
  EXPECT_EQ(t.layer, "Gchan") << what;
  EXPECT_EQ(t.text, text) << what;
  EXPECT_NEAR(t.points[0].x, x, 6e-4) << what;
  EXPECT_NEAR(t.points[0].y, y, 6e-4) << what;
  EXPECT_EQ(entities[at + 1].layer, "Gchan") << what;
  ExpectLine(entities[at + 1], strokeX, y + half, strokeX, y - half, what + ", stroke");
}

}  // namespace

// D1's span: cuts at 0.25, 3.25 and 5.75 m showing sections 1, 2, 1; the top edge at 6.25 units,
// the bottom edge 12.5 below it; supports 0.3 m wide.
TEST(BeamCutNumbers, EveryCutIsNumberedAboveAndBelowTheBeam) {
  Numbers beam({{.startX = 0, .endX = 6}});
  beam.SetCuts({{0.25, 1}, {3.25, 2}, {5.75, 1}});
  const auto entities = beam.Drawn();
  ASSERT_EQ(entities.size(), 12u);
  const double stroke = 2.5 * 0.75;
  // Start and middle numbers 3 units right of the cut, the end number half a support width back.
  const double xs[] = {0.25 * k + 3, 3.25 * k + 3, 5.75 * k - 0.3 * k / 2};
  const char* texts[] = {"1", "2", "1"};
  for (size_t c = 0; c < 3; ++c) {
    const std::string what = "cut " + std::to_string(c + 1);
    ExpectLabel(entities, 4 * c, texts[c], xs[c], 6.25 + 5, xs[c] + stroke, stroke, what + " top");
    ExpectLabel(entities, 4 * c + 2, texts[c], xs[c], 6.25 - 5 - 12.5, xs[c] + stroke, stroke, what + " bottom");
  }
}

TEST(BeamCutNumbers, EdgeCasesOfSpansAndNumbers) {
  struct Case {
    const char* what;
    SpanSpec span;
    double angle;
    std::vector<CutSpec> cuts;
    std::vector<std::string> texts;
  };
  const Case cases[] = {
      {"a span of exactly 2.0 m: no middle label", {.startX = 0, .endX = 2}, 0, {{0.25, 1}, {1.25, 2}, {1.75, 3}},
       {"1", "1", "3", "3"}},
      {"a span just over 2.0 m keeps it", {.startX = 0, .endX = 2.01}, 0, {{0.25, 1}, {1.25, 2}, {1.75, 3}},
       {"1", "1", "2", "2", "3", "3"}},
      {"two-digit numbers", {.startX = 0, .endX = 6}, 0, {{0.25, 12}, {3.25, 13}, {5.75, 12}},
       {"12", "12", "13", "13", "12", "12"}},
  };
  for (const Case& c : cases) {
    Numbers beam({c.span}, c.angle);
    beam.SetCuts(c.cuts);
    const auto texts = drawgentest::OnLayer(beam.Drawn(), "Gchan", "TEXT");
    std::vector<std::string> got;
    for (const Entity& e : texts) got.push_back(e.text);
    EXPECT_EQ(got, c.texts) << c.what;
  }
}

// A sloped span moves the numbers off its edges by 5 cos(angle) only; number 12's stroke stands
// 2.5 x 0.75 x 2 = 3.75 right of it and is one character high each way.
TEST(BeamCutNumbers, ASlopedSpanAndATwoDigitNumber) {
  const double angle = 30;
  Numbers beam({{.startX = 0, .endX = 6}}, angle);
  beam.SetCuts({{0.25, 12}, {3.25, 2}, {5.75, 1}});
  const auto entities = beam.Drawn();
  const double rise = 5 * std::cos(angle * std::numbers::pi / 180);
  const double topY = (0.25 + 0.25 * std::tan(angle * std::numbers::pi / 180)) * k;
  ExpectLabel(entities, 0, "12", 0.25 * k + 3, topY + rise, 0.25 * k + 3 + 3.75, 1.875, "top");
  ExpectLabel(entities, 2, "12", 0.25 * k + 3, topY - rise - 0.5 * k, 0.25 * k + 3 + 3.75, 1.875, "bottom");
}

// The combined drawing reads the job-wide cut table from the index it is given, three entries a
// span whether the middle label is written or not, and its strokes are as long as the number.
TEST(BeamCutNumbers, CombinedFormRunsItsIndexThreeASpan) {
  Numbers beam({{.startX = 0, .endX = 6}, {.startX = 6, .endX = 8}});
  DrawingData& data = beam.Data();
  const CutSpec table[] = {{0.25, 12}, {3.25, 2}, {5.75, 12}, {6.25, 3}, {7.25, 99}, {7.75, 4}};
  for (int n = 0; n < 6; ++n) data.CombinedBeamCutPoints[5 + n] = {table[n].x, 0, table[n].number};
  int last = 0;
  const auto entities = beam.Draw([&](DrawContext& c) { last = DrawCombinedBeamCutNumbers(c, 1, 4); });
  EXPECT_EQ(last, 10);
  const auto texts = drawgentest::OnLayer(entities, "Gchan", "TEXT");
  std::vector<std::string> got;
  for (const Entity& e : texts) got.push_back(e.text);
  EXPECT_EQ(got, (std::vector<std::string>{"12", "12", "2", "2", "12", "12", "3", "3", "4", "4"}));
  ExpectLabel(entities, 0, "12", 0.25 * k + 3, 6.25 + 5, 0.25 * k + 3 + 3.75, 3.75, "combined number 12");

  Numbers none({});
  int handedBack = 0;
  const auto nothing = none.Draw([&](DrawContext& c) { handedBack = DrawCombinedBeamCutNumbers(c, 1, 7); });
  EXPECT_EQ(handedBack, 7);
  EXPECT_TRUE(nothing.empty());
}
