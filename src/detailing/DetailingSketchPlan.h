// What the detailing editor's span sketch shows for a member, a span and a layout: the layout,
// the bar-mark callouts with their extra bar layers and bar-end ticks, and the overlay edits with
// their visibility and texts. The painting follows this plan and decides nothing of its own.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/DetailingMemberRecord.h"

namespace quorvat {

// The five layouts of the span sketch.
enum class SketchLayout {
  FirstSupported,  // DrawMemberSketchA: first span, support 1 is a support
  FirstFree,       // DrawMemberSketchB: first span, free outer end
  Middle,          // DrawSpanSketchPlain
  LastSupported,   // DrawSpanSketchA: last span, the support after it is a support
  LastFree,        // DrawSpanSketchB: last span, free outer end
};

// The overlay edits over the sketch, in this order.
enum SketchEdit : int {
  EdSL1, EdSL2, EdSL3, EdSL4, EdSL5, EdSL6, EdSL7, EdSL8,
  EdDK1, EdDK2, EdDK3, EdDK4, EdDK5, EdDK6, EdDK7, EdDK8,
  EdDK10, EdDK11, EdDK12,
  EdKC1, EdKC2, EdKC3,
  EdDim1, EdDim2, EdDim3, EdDim4, EdDim5, EdDim6, EdDim7,
  SketchEditCount
};

// Where an overlay edit sits (panel coordinates, the sketch lies at 2, 2 in its panel) and how
// many characters it takes.
struct SketchEditPlace {
  const char* Name;
  int X;
  int Y;
  int Characters;
};
const SketchEditPlace& PlaceOf(SketchEdit edit);

// An overlay edit's size: the width it gives each character it holds, the room for the cursor (so
// that a one-character field shows its digit whole), and its height.
inline constexpr int SketchEditCharacterPixels = 8;
inline constexpr int SketchEditSlack = 4;
inline constexpr int SketchEditHeight = 14;
// The rectangle an overlay edit covers, in panel coordinates.
struct SketchEditRect {
  int X, Y, Width, Height;
};
SketchEditRect RectOf(SketchEdit edit);

// Sketch pixels between the panel's corner and the sketch's.
inline constexpr int SketchInPanel = 2;
inline constexpr int SketchWidth = 532;
inline constexpr int SketchHeight = 204;

struct OverlayEdit {
  bool Visible = false;
  std::string Text;
};

struct SketchLine {
  int X1, Y1, X2, Y2;
  bool operator==(const SketchLine&) const = default;
};

// The numbered circle of one bar mark with its leader.
struct SketchCallout {
  int Mark = 0;  // 1-based mark number shown in the circle
  int X = 0;     // where the leader leaves the bar
  int Y = 0;
  int Leader = 0;  // leader length L
  bool Top = false;
  bool PointsLeft = false;
};

// One drawn mark: its red extra bar layer and bar-end tick, then its callout over them.
struct SketchMark {
  std::vector<SketchLine> Bars;
  SketchCallout Callout;
};

struct SketchPlan {
  SketchLayout Layout = SketchLayout::FirstSupported;
  bool Beam = true;  // `Kind` not 0
  std::vector<SketchMark> Marks;  // in mark order: a later one draws over an earlier one
  std::array<OverlayEdit, SketchEditCount> Edits{};
};

// The layout for span `span` (1-based) of `member`: a member of one span takes the first-span
// layouts; the outer end is supported when its support's `SupportKind` is 1.
SketchLayout ChooseSketchLayout(const TDetailingMember& member, int span);

// The plan for span `span` (1..SpanCount) of `member`; lengths in millimetres through
// `lengthFactor` (model length units per metre).
SketchPlan PlanSketch(const TDetailingMember& member, int span, int lengthFactor);

// The text of a bar diameter edit: 10 x the table's diameter in the general number form (16 for
// 1.6 cm); empty for an index outside the table.
std::string BarDiameterText(int diameterIndex);

// Millimetres of a model length, without decimals.
std::string MillimetreText(double length, int lengthFactor);

}  // namespace quorvat
