// The parts of a beam cross-section drawn inside and beside its stirrup: each bar group's dots
// with leaders, line, label and mark circle, the stirrup callout and the section title. They read
// the current section's outline points and stirrup corners.
#pragma once

#include <string>

#include "drawgen/DrawContext.h"
#include "drawgen/Vectors.h"

namespace quorvat::drawgen {

// Sizes of the callouts, drawing units.
inline constexpr double SectionTextHeight = 2.5;
inline constexpr double SectionTitleHeight = 3.75;
inline constexpr double MarkCircleRadius = 2.5;

// A section text of `height` centred on `at`, in the drawing's text style.
void SectionText(DrawContext& context, const std::string& layer, const std::string& text, const Point2& at,
                 double height);
// A bar's dot on "thep", centred on `at`.
void BarDot(DrawContext& context, const Point2& at);
// A bar's dot on "thep" as large as a bar of `diameter` mm at the section scale.
void SizedBarDot(DrawContext& context, const Point2& at, int diameter);
// A mark number on "text" in a circle of MarkCircleRadius on `circleLayer`.
void MarkCircle(DrawContext& context, const std::string& circleLayer, int mark, const Point2& at);

// The bar groups of a beam section, each with its own place for dots and callout.
enum class BarGroup {
  TopCorner,
  TopMiddle,
  TopSecondLayer,
  TopIntermediate,
  BottomCorner,
  BottomMiddle,
  BottomSecondLayer,
  BottomIntermediate,
  Side,
};

// What moves a group's callout: `pair` (a middle bar and an intermediate pair in the same row),
// `slab` (the left slab's thickness for the top second layer, its top depth for the bottom second
// layer, metres) and `sideCount` (the number of side bars: 2 and 4 are drawn, any other none).
struct BarGroupOptions {
  bool pair = false;
  double slab = 0;
  int sideCount = 0;
};

// One bar group of `diameter` (mm) and `mark`: dots on "thep", leaders, line, circle and texts on "text".
void DrawBarGroup(DrawContext& context, BarGroup group, int diameter, int mark, const BarGroupOptions& options = {});

inline void DrawTopCornerBars(DrawContext& c, int d, int m) { DrawBarGroup(c, BarGroup::TopCorner, d, m); }
inline void DrawTopMiddleBar(DrawContext& c, int d, int m, bool topPair) {
  DrawBarGroup(c, BarGroup::TopMiddle, d, m, {.pair = topPair});
}
inline void DrawTopSecondLayerBars(DrawContext& c, int d, int m, double leftSlabThickness) {
  DrawBarGroup(c, BarGroup::TopSecondLayer, d, m, {.slab = leftSlabThickness});
}
inline void DrawTopIntermediateBars(DrawContext& c, int d, int m, bool topPair) {
  DrawBarGroup(c, BarGroup::TopIntermediate, d, m, {.pair = topPair});
}
inline void DrawBottomCornerBars(DrawContext& c, int d, int m) { DrawBarGroup(c, BarGroup::BottomCorner, d, m); }
inline void DrawBottomMiddleBar(DrawContext& c, int d, int m, bool bottomPair) {
  DrawBarGroup(c, BarGroup::BottomMiddle, d, m, {.pair = bottomPair});
}
inline void DrawBottomSecondLayerBars(DrawContext& c, int d, int m, double leftSlabTop) {
  DrawBarGroup(c, BarGroup::BottomSecondLayer, d, m, {.slab = leftSlabTop});
}
inline void DrawBottomIntermediateBars(DrawContext& c, int d, int m, bool bottomPair) {
  DrawBarGroup(c, BarGroup::BottomIntermediate, d, m, {.pair = bottomPair});
}
inline void DrawBeamSideBars(DrawContext& c, int d, int m, int n) {
  DrawBarGroup(c, BarGroup::Side, d, m, {.sideCount = n});
}

// Every bar line of a section that lists them (BeamCutSection::AllBars): each bar as a dot of its
// own diameter at the section scale, at its own place in its row, and each bar line named by a
// callout of its own. Callouts of the top row stack above the section, those of the bottom row
// below it, those of the second rows and the side bars lead out to the left; no two share a level.
void DrawSectionBarLines(DrawContext& context, const BeamCutSection& section);

// How far (drawing units) the callouts of a section reach above its top edge and below its bottom
// edge: the title and the width dimension stand beyond them.
double SectionCalloutsAbove(const BeamCutSection& section);
// The bars of a section's bottom outer row.
int BottomRowBarCount(const BeamCutSection& section);
double SectionCalloutsBelow(const BeamCutSection& section);

// The stirrup's callout off the middle of its right side: "%%c" and the diameter above the line,
// "a" and the spacing below it, the mark in a circle at its end. `clearance` is the distance in
// drawing units from the right slab's underside down to mid-depth; below 4 units the callout
// starts further out, clear of the slab's cut. Stirrups of more than two `legs` say how many
// ("4 nhánh") under the spacing, and the inner stirrup's or link's mark follows in a circle.
void DrawBeamStirrupCallout(DrawContext& context, int diameter, int mark, int spacing, double clearance, int legs = 2,
                            int innerMark = 0);

// The section's name underlined, centred 15 units above the middle of its top edge, or higher
// when the callouts above the section reach further (`callouts`, drawing units above the edge).
void DrawBeamSectionTitle(DrawContext& context, const std::string& name, double callouts = 0);
// How far above the section's top edge the middle of that title stands.
double BeamSectionTitleRise(const DrawingData& data, double callouts);

}  // namespace quorvat::drawgen
