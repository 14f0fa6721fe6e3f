// The span sketch's plan: layouts, callouts of the bar marks by their relation to the span, the
// support-dimension and stirrup edits of each layout.
#include <gtest/gtest.h>

#include "DetailingMembers.h"
#include "detailing/DetailingSketchPlan.h"

using namespace quorvat;
using qvtest::AddMark;

namespace {

// A three-span beam (or column) whose outer supports are supports or free ends.
TDetailingMember ThreeSpans(bool beam, bool firstSupported = true, bool lastSupported = true) {
  TDetailingMember member = qvtest::Member("M", 3, beam);
  member.Supports[0].SupportKind = firstSupported ? 1 : 0;
  member.Supports[3].SupportKind = lastSupported ? 1 : 0;
  return member;
}

TEST(DetailingSketchPlan, LayoutFollowsTheSpanAndItsOuterSupport) {
  const struct {
    int spans, span;
    bool first, last;
    SketchLayout layout;
  } cases[] = {
      {1, 1, true, false, SketchLayout::FirstSupported}, {1, 1, false, true, SketchLayout::FirstFree},
      {3, 2, false, false, SketchLayout::Middle},        {3, 3, true, true, SketchLayout::LastSupported},
      {3, 3, true, false, SketchLayout::LastFree},
  };
  for (const auto& c : cases) {
    TDetailingMember member = qvtest::Member("M", c.spans);
    member.Supports[0].SupportKind = c.first ? 1 : 0;
    member.Supports[static_cast<std::size_t>(c.spans)].SupportKind = c.last ? 1 : 0;
    EXPECT_EQ(ChooseSketchLayout(member, c.span), c.layout) << c.spans << " " << c.span;
  }
}

TEST(DetailingSketchPlan, TopThirdsMarksByRelation) {
  const struct {
    int start, end;
    double startFraction, endFraction;
    int placement;
    SketchCallout callout;
    std::vector<SketchLine> bars;
    SketchEdit count;
    const char* countText;
  } cases[] = {
      // starts in span 2 at a third: callout at the right, pointing left, with a bar-start tick
      {2, 3, 1.0 / 3, 0.5, 2, {1, 450, 55, 25, true, true}, {{335, 55, 340, 58}}, EdSL5, "1"},
      {2, 3, 0.0, 0.5, 3, {1, 450, 55, 25, true, true}, {}, EdSL5, "2"},
      // ends in span 2 at two thirds: callout at the left with a bar-end tick
      {1, 2, 0.5, 2.0 / 3, 2, {1, 80, 55, 25, true, false}, {{205, 55, 200, 58}}, EdSL1, "1"},
      {1, 2, 0.5, 1.0, 3, {1, 80, 55, 25, true, false}, {}, EdSL1, "2"},
      {1, 3, 0.5, 0.5, 2, {1, 80, 55, 25, true, false}, {}, EdSL1, "1"},  // passes
      {2, 2, 0.2, 0.8, 3, {1, 80, 55, 25, true, false}, {}, EdSL1, "2"},  // lies within
  };
  for (const auto& c : cases) {
    TDetailingMember member = ThreeSpans(true);
    AddMark(member, 3, c.placement, 6, c.start, c.end, c.startFraction, c.endFraction);
    const SketchPlan plan = PlanSketch(member, 2, 1);
    ASSERT_EQ(plan.Marks.size(), 1u) << c.start << "-" << c.end;
    const SketchCallout& got = plan.Marks[0].Callout;
    EXPECT_EQ(std::tie(got.Mark, got.X, got.Y, got.Leader, got.Top, got.PointsLeft),
              std::tie(c.callout.Mark, c.callout.X, c.callout.Y, c.callout.Leader, c.callout.Top,
                       c.callout.PointsLeft))
        << c.start << "-" << c.end;
    EXPECT_EQ(plan.Marks[0].Bars, c.bars) << c.start << "-" << c.end;
    EXPECT_TRUE(plan.Edits[c.count].Visible);
    EXPECT_EQ(plan.Edits[c.count].Text, c.countText);
    EXPECT_EQ(plan.Edits[c.count + EdDK1].Text, "16");
  }
}

TEST(DetailingSketchPlan, ExtraLayersDrawTheirBars) {
  const struct {
    int layer, start, end;
    double startFraction, endFraction;
    SketchLine bar;
    int calloutX;
    SketchEdit diameter;
  } cases[] = {
      {4, 2, 3, 0.0, 1.0, {25, 60, 520, 60}, 375, EdDK4},   // starts at the span's beginning
      {4, 2, 3, 0.5, 1.0, {335, 60, 520, 60}, 375, EdDK4},  // starts inside
      {4, 1, 2, 0.0, 0.5, {25, 60, 205, 60}, 155, EdDK2},   // ends inside
      {4, 1, 2, 0.0, 1.0, {25, 60, 520, 60}, 155, EdDK2},
      {4, 1, 3, 0.0, 1.0, {25, 60, 520, 60}, 155, EdDK2},
      {2, 2, 3, 0.5, 1.0, {25, 90, 520, 90}, 310, EdDK8},
  };
  for (const auto& c : cases) {
    TDetailingMember member = ThreeSpans(true);
    AddMark(member, c.layer, 1, 8, c.start, c.end, c.startFraction, c.endFraction);
    const SketchPlan plan = PlanSketch(member, 2, 1);
    ASSERT_EQ(plan.Marks.size(), 1u);
    EXPECT_EQ(plan.Marks[0].Bars, std::vector<SketchLine>{c.bar}) << c.layer << " " << c.start;
    EXPECT_EQ(plan.Marks[0].Callout.X, c.calloutX);
    EXPECT_EQ(plan.Edits[c.diameter].Text, "20");
    EXPECT_EQ(plan.Edits[c.diameter - EdDK1].Text, "2");
  }
}

TEST(DetailingSketchPlan, MarksOutsideTheSpanOrTheTableAreNotDrawn) {
  TDetailingMember member = ThreeSpans(true, false, true);
  AddMark(member, 1, 1, 6, 2, 3);   // not in span 1
  AddMark(member, 1, 11, 6, 1, 1);  // top of layer 1: not in a free-end layout
  AddMark(member, 3, 4, 6, 1, 1);   // no such placement
  AddMark(member, 5, 1, 6, 1, 1);   // no such layer
  AddMark(member, 1, 2, 6, 1, 1);
  AddMark(member, 3, 1, 6, 1, 2);
  const SketchPlan plan = PlanSketch(member, 1, 1);
  ASSERT_EQ(plan.Layout, SketchLayout::FirstFree);
  ASSERT_EQ(plan.Marks.size(), 2u);
  EXPECT_EQ(plan.Marks[0].Callout.Mark, 5);
  EXPECT_EQ(plan.Marks[1].Callout.Mark, 6);
  // Layers 1 and 3 only never show the second-layer edits.
  for (SketchEdit edit : {EdSL2, EdDK2, EdSL4, EdDK4, EdSL6, EdDK6}) EXPECT_FALSE(plan.Edits[edit].Visible) << edit;
  // In a middle span, layer 1 placement 11 shows its own count.
  member.Marks[1].EndSpan = 2;
  member.Marks[1].BarCount = 3;
  const SketchPlan middle = PlanSketch(member, 2, 1);
  EXPECT_EQ(middle.Edits[EdSL3].Text, "2");  // mark 6 (layer 3) comes later and overwrites it
  member.Marks[5].EndSpan = 1;
  EXPECT_EQ(PlanSketch(member, 2, 1).Edits[EdSL3].Text, "3");
}

TEST(DetailingSketchPlan, LaterMarkOnTheSameEditsWinsAndIndexZeroShowsNothing) {
  TDetailingMember member = ThreeSpans(true);
  AddMark(member, 1, 1, 6, 1, 1);
  AddMark(member, 1, 1, 8, 1, 2);
  AddMark(member, 1, 2, 0, 1, 1);
  AddMark(member, 1, 3, 16, 1, 1);
  const SketchPlan plan = PlanSketch(member, 1, 1);
  ASSERT_EQ(plan.Marks.size(), 4u);
  EXPECT_EQ(plan.Marks[0].Callout.X, plan.Marks[1].Callout.X);  // two callouts in one place
  EXPECT_EQ(plan.Edits[EdDK6].Text, "20");
  EXPECT_TRUE(plan.Edits[EdDK7].Visible);
  EXPECT_EQ(plan.Edits[EdDK7].Text, "");
  EXPECT_EQ(plan.Edits[EdDK8].Text, "");
  EXPECT_EQ(BarDiameterText(1), "6");
  EXPECT_EQ(BarDiameterText(15), "40");
}

TEST(DetailingSketchPlan, SupportDimensionsPerLayoutForBeamsAndColumns) {
  const struct {
    bool beam, first, last;
    int span;
    bool left, right;
  } cases[] = {
      {true, true, true, 1, true, true},     {true, false, true, 1, false, true},
      {true, true, true, 2, true, true},     {true, true, true, 3, true, true},
      {true, true, false, 3, true, false},   {false, true, true, 1, false, false},
      {false, false, true, 1, false, true},  {false, true, true, 2, false, false},
      {false, true, true, 3, false, false},  {false, true, false, 3, true, false},
  };
  for (const auto& c : cases) {
    TDetailingMember member = ThreeSpans(c.beam, c.first, c.last);
    member.Supports[static_cast<std::size_t>(c.span - 1)].Width = 0.5;
    member.Supports[static_cast<std::size_t>(c.span - 1)].AxisPosition = 0.3;
    const SketchPlan plan = PlanSketch(member, c.span, 1);
    for (SketchEdit edit : {EdDim1, EdDim2, EdDim3}) EXPECT_EQ(plan.Edits[edit].Visible, c.left) << c.beam << c.span;
    for (SketchEdit edit : {EdDim4, EdDim5, EdDim6}) EXPECT_EQ(plan.Edits[edit].Visible, c.right) << c.beam << c.span;
    EXPECT_EQ(plan.Edits[EdDim7].Text, "6000");
    if (c.left) {
      EXPECT_EQ(plan.Edits[EdDim1].Text, "500");
      EXPECT_EQ(plan.Edits[EdDim2].Text, "300");
      EXPECT_EQ(plan.Edits[EdDim3].Text, "200");
    }
    if (c.right) {
      EXPECT_EQ(plan.Edits[EdDim5].Text, "200");
    }
  }
}

// Every overlay edit has its own room: the two halves below a support (20 pixels each) once lay
// over each other and read "15(150".
TEST(DetailingSketchPlan, OverlayEditsNeverCoverEachOtherNorTheSupportDimensionLine) {
  const auto overlap = [](const SketchEditRect& a, const SketchEditRect& b) {
    return a.X < b.X + b.Width && b.X < a.X + a.Width && a.Y < b.Y + b.Height && b.Y < a.Y + a.Height;
  };
  for (int a = 0; a < SketchEditCount; ++a) {
    for (int b = a + 1; b < SketchEditCount; ++b) {
      EXPECT_FALSE(overlap(RectOf(static_cast<SketchEdit>(a)), RectOf(static_cast<SketchEdit>(b))))
          << PlaceOf(static_cast<SketchEdit>(a)).Name << " " << PlaceOf(static_cast<SketchEdit>(b)).Name;
    }
  }
  // The dimension line below the supports (sketch y 170) runs between the two values of each.
  const int line = SketchInPanel + 170;
  for (SketchEdit above : {EdDim2, EdDim5}) EXPECT_LE(RectOf(above).Y + RectOf(above).Height, line);
  for (SketchEdit below : {EdDim3, EdDim6}) EXPECT_GT(RectOf(below).Y, line);
}

TEST(DetailingSketchPlan, StirrupEditsShowDiameterAndSpacingInMillimetres) {
  TDetailingMember member = ThreeSpans(true);
  member.Spans[1].Stirrups[2] = {10, 12.5};
  const SketchPlan plan = PlanSketch(member, 2, 1);
  EXPECT_EQ(plan.Edits[EdDK10].Text, "8");
  EXPECT_EQ(plan.Edits[EdKC1].Text, "150");
  EXPECT_EQ(plan.Edits[EdDK12].Text, "10");
  EXPECT_EQ(plan.Edits[EdKC3].Text, "125");
  EXPECT_STREQ(PlaceOf(EdKC3).Name, "EdKC3");
  EXPECT_EQ(PlaceOf(EdDim7).Characters, 5);
}

}  // namespace
