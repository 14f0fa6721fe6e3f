// The span sketch's drawing: fixed geometry per layout, in the order outline over bars, with
// texts centred on their x and hanging from their y.
#include "detailing/ui/SpanSketchPainting.h"

#include <QPolygon>

#include <cassert>

#include <vector>

#include "core/ui/Fonts.h"

namespace quorvat {

namespace {

// Full-intensity colours, drawn over the sketch's black background.
const QColor Aqua(0, 255, 255);
const QColor Lime(0, 255, 0);
const QColor Yellow(255, 255, 0);
const QColor Red(255, 0, 0);

constexpr int TextPixels = 11;
// The x of the support axes; the span dimension runs between them in the supported layouts, 40 to
// 490.
constexpr int LeftAxis = 40;
constexpr int RightAxis = 490;
// The y of the top and bottom bars, 5 pixels inside the beam faces drawn at 50 and 100.
constexpr int TopBar = 55;
constexpr int BottomBar = 95;

// A free layout drops the support at its free end: FirstFree has no left support, LastFree no
// right one.
bool LeftSupportDrawn(SketchLayout layout) { return layout != SketchLayout::FirstFree; }
bool RightSupportDrawn(SketchLayout layout) { return layout != SketchLayout::LastFree; }
// The middle layout is neither first nor last, so it gets continuation breaks at both ends.
bool FirstSpan(SketchLayout layout) {
  return layout == SketchLayout::FirstSupported || layout == SketchLayout::FirstFree;
}
bool LastSpan(SketchLayout layout) { return layout == SketchLayout::LastSupported || layout == SketchLayout::LastFree; }

// Flat caps and mitre joins keep line ends exactly at the given points.
void Pen(QPainter& painter, const QColor& colour, int width, Qt::PenStyle style = Qt::SolidLine) {
  painter.setPen(QPen(colour, width, style, Qt::FlatCap, Qt::MiterJoin));
}

void Line(QPainter& painter, int x1, int y1, int x2, int y2) { painter.drawLine(x1, y1, x2, y2); }

// Copied into a vector because drawPolyline takes a pointer and a count.
void Polyline(QPainter& painter, std::initializer_list<QPoint> points) {
  const std::vector<QPoint> list(points);
  painter.drawPolyline(list.data(), static_cast<int>(list.size()));
}

// Text centred on x and hanging from y.
void HangingText(QPainter& painter, int x, int y, const QString& text) {
  painter.drawText(QRect(x - 40, y, 80, TextPixels + 4), Qt::AlignHCenter | Qt::AlignTop, text);
}

// The diameter sign: a circle of 8 pixels crossed by strokes rising to the right.
void DiameterSign(QPainter& painter, int left, int top, int strokes) {
  Pen(painter, Aqua, 1);
  painter.setBrush(Qt::NoBrush);
  painter.drawEllipse(left, top, 8, 8);
  // Each stroke runs from (left - 1 + 2k, top + 9) up to (left + 7 + 2k, top - 1), so k = 0 and k
  // = 1 give two parallel strokes 2 pixels apart.
  for (int k = 0; k < strokes; ++k) Line(painter, left - 1 + 2 * k, top + 9, left + 7 + 2 * k, top - 1);
}

void Bars(QPainter& painter, const SketchPlan& plan) {
  Pen(painter, Red, 2);
  // Straight hooks are drawn only for a plan that is not a beam in a supported end layout; other
  // end layouts bend the top bar down the end.
  const bool hooks = !plan.Beam && (plan.Layout == SketchLayout::FirstSupported || plan.Layout == SketchLayout::LastSupported);
  if (FirstSpan(plan.Layout)) {
    if (hooks) {
      Line(painter, 25, TopBar, 520, TopBar);
      Line(painter, 25, TopBar, 30, 58);
      Line(painter, 25, BottomBar, 30, 92);
    } else {
      Line(painter, 30, TopBar, 520, TopBar);
      // From the top bar's end at (30, 55) down to (25, 60), down the end to (25, 95), then a
      // short return up to (28, 90).
      Polyline(painter, {{30, 55}, {25, 60}, {25, 95}, {28, 90}});
    }
    Line(painter, 25, BottomBar, 520, BottomBar);
  } else if (LastSpan(plan.Layout)) {
    if (hooks) {
      Line(painter, 11, TopBar, 505, TopBar);
      Line(painter, 505, TopBar, 500, 58);
      Line(painter, 505, BottomBar, 500, 92);
    } else {
      Line(painter, 11, TopBar, 500, TopBar);
      Polyline(painter, {{500, 55}, {505, 60}, {505, 95}, {502, 90}});
    }
    Line(painter, 11, BottomBar, 505, BottomBar);
  } else {
    Line(painter, 11, TopBar, 520, TopBar);
    Line(painter, 11, BottomBar, 520, BottomBar);
  }
  // Twelve stirrups in four groups of three, 10 pixels apart, the same in every layout.
  for (int x : {65, 75, 85, 180, 190, 200, 340, 350, 360, 445, 455, 465}) Line(painter, x, TopBar, x, BottomBar);
}

void Callout(QPainter& painter, const SketchMark& mark) {
  Pen(painter, Red, 2);
  for (const SketchLine& bar : mark.Bars) Line(painter, bar.X1, bar.Y1, bar.X2, bar.Y2);
  const SketchCallout& c = mark.Callout;
  // The callout goes to the left or right of the cut point and above or below the bar, by the
  // mark's flags.
  const int dir = c.PointsLeft ? -1 : 1;
  // Example: Y 55, Top set, Leader 20 gives a level of 35.
  const int level = c.Top ? c.Y - c.Leader : c.Y + c.Leader;
  Pen(painter, Yellow, 1);
  // The leader starts 3 pixels below or 4 pixels above the cut point, by Top, so it clears the
  // tick drawn last.
  Line(painter, c.X, c.Top ? c.Y + 3 : c.Y - 4, c.X, level);
  // The horizontal leader stops 45 pixels out, at the edge of the 10-pixel circle centred 55
  // pixels out. Example: X 100 pointing right gives a leader to 145 and a circle centred at 155.
  Line(painter, c.X, level, c.X + dir * 45, level);
  const QPoint centre(c.X + dir * 55, level);
  painter.setBrush(Qt::black);
  painter.drawEllipse(centre, 10, 10);
  painter.setBrush(Qt::NoBrush);
  painter.setPen(Red);
  // Hung 6 pixels above the centre so the mark number sits inside the circle.
  HangingText(painter, centre.x(), centre.y() - 6, QString::number(c.Mark));
  // The sign stands above the horizontal leader, 28 pixels left or 20 pixels right of the vertical
  // one.
  DiameterSign(painter, c.PointsLeft ? c.X - 28 : c.X + 20, level - 12, 2);
  Pen(painter, Yellow, 2);
  // A 45-degree tick across the bar at the cut point, drawn over the leader.
  Line(painter, c.X - 3, c.Y + 3, c.X + 3, c.Y - 3);
}

// A dimension from x1 to x2 on the line at y with its extension lines from y1 to y2.
void Dimension(QPainter& painter, int x1, int x2, int y, int y1, int y2, int tickTop) {
  // Example for the lower row: y 170, extension lines from 150 to 175, line from x1 - 5 to x2 + 5,
  // and ticks rising from 173 to 167.
  Pen(painter, Yellow, 1);
  Line(painter, x1, y1, x1, y2);
  Line(painter, x2, y1, x2, y2);
  Line(painter, x1 - 5, y, x2 + 5, y);
  Pen(painter, Yellow, 2);
  for (int x : {x1, x2}) Line(painter, x - 3, tickTop + 6, x + 3, tickTop);
}

void StirrupZones(QPainter& painter, SketchLayout layout) {
  // At a free end the outer zone reaches the end, at 20 or 510; otherwise it stops at the support
  // face, at 60 or 470. The inner boundaries stay at 195 and 335.
  const int first = layout == SketchLayout::FirstFree ? 20 : 60;
  const int last = layout == SketchLayout::LastFree ? 510 : 470;
  const int zones[3][2] = {{first, 195}, {195, 335}, {335, last}};
  painter.setFont(ProgramSansFont(TextPixels));
  for (const auto& zone : zones) {
    Dimension(painter, zone[0], zone[1], 170, 150, 175, 167);
    // The sign stays at x 110 in the first zone of every layout.
    const int sign = zone[0] == 20 ? zone[0] + 90 : zone[0] + 50;
    DiameterSign(painter, sign, 158, 1);
    // The zone's text stands 30 pixels right of its sign, hanging from y 150, since 155 - 11 / 2
    // is 150 in integer division.
    HangingText(painter, sign + 30, 155 - TextPixels / 2, QStringLiteral("a"));
  }
}

// A horizontal break line at y across a support, notched at its axis.
void SupportBreak(QPainter& painter, int axis, int y) {
  // Runs 25 pixels either side of the axis with a 10-pixel zigzag just at it.
  Polyline(painter, {{axis - 25, y}, {axis - 3, y}, {axis - 1, y - 5}, {axis - 1, y + 5}, {axis + 1, y}, {axis + 25, y}});
}

// A vertical break line at x where the beam continues beyond the drawing.
void ContinuationBreak(QPainter& painter, int x, int notch) {
  // Spans y 45 to 105, beyond the beam faces, with a zigzag of the notch's width at the beam's
  // mid-depth, y 75.
  Polyline(painter, {{x, 45}, {x, 73}, {x + notch, 75}, {x - notch, 75}, {x, 77}, {x, 105}});
}

void Outline(QPainter& painter, SketchLayout layout) {
  const bool left = LeftSupportDrawn(layout);
  const bool right = RightSupportDrawn(layout);
  Pen(painter, Lime, 1, Qt::DashDotLine);
  if (left) Line(painter, LeftAxis, 20, LeftAxis, 145);
  if (right) Line(painter, RightAxis, 20, RightAxis, 145);

  Pen(painter, Aqua, 1);
  // A stub carries a column face 10 pixels past each beam face; an edge is a stretch of the beam's
  // top and bottom faces.
  const auto stub = [&](int x) {
    Line(painter, x, 40, x, 50);
    Line(painter, x, 100, x, 110);
  };
  const auto edges = [&](int x1, int x2) {
    Line(painter, x1, 50, x2, 50);
    Line(painter, x1, 100, x2, 100);
  };
  switch (layout) {
    // A supported first end draws its outer column face whole from 40 to 110; a free end draws
    // only the beam's end from 50 to 100; any other layout carries the beam on past the support to
    // the break at x 10.
    case SketchLayout::FirstSupported: Line(painter, 20, 40, 20, 110); stub(60); break;
    case SketchLayout::FirstFree: Line(painter, 20, 50, 20, 100); break;
    default: stub(20); stub(60); edges(10, 60); break;
  }
  // The beam's faces between the supports' inner faces, or out to a free end.
  edges(layout == SketchLayout::FirstFree ? 20 : 60, layout == SketchLayout::LastFree ? 510 : 470);
  switch (layout) {
    case SketchLayout::LastSupported: stub(470); Line(painter, 510, 40, 510, 110); break;
    case SketchLayout::LastFree: Line(painter, 510, 50, 510, 100); break;
    default: stub(470); stub(510); edges(510, 520); break;
  }

  Pen(painter, Yellow, 1);
  for (int y : {40, 110}) {
    if (left) SupportBreak(painter, LeftAxis, y);
    if (right) SupportBreak(painter, RightAxis, y);
  }
  if (!LastSpan(layout)) ContinuationBreak(painter, 520, 5);
  if (!FirstSpan(layout)) ContinuationBreak(painter, 10, 5);
}

void DimensionLines(QPainter& painter, const SketchPlan& plan) {
  // Three dimension rows: over the beam at y 15, the half support widths at y 170, and the span at
  // y 190.
  const auto above = [&](int x1, int x2) { Dimension(painter, x1, x2, 15, 30, 10, 12); };
  const auto below = [&](int x1, int x2) { Dimension(painter, x1, x2, 170, 150, 175, 167); };
  const auto span = [&](int x1, int x2) { Dimension(painter, x1, x2, 190, 170, 195, 187); };
  switch (plan.Layout) {
    case SketchLayout::FirstFree:
      // A free layout measures the one support, split at its axis, and the span from the free end
      // to that axis.
      above(470, 510);
      below(470, 490);
      below(490, 510);
      span(20, 490);
      return;
    case SketchLayout::LastFree:
      above(20, 60);
      below(20, 40);
      below(40, 60);
      span(40, 510);
      return;
    default:
      if (plan.Beam) {
        above(20, 60);
        above(470, 510);
        // A beam's supports are each dimensioned in two 20-pixel halves: 20 to 40, 40 to 60, 470
        // to 490 and 490 to 510.
        for (int x : {20, 40, 470, 490}) below(x, x + 20);
      }
      span(40, 490);
      return;
  }
}

// Every layout draws in the same order; the layout decides the geometry of each step.
void DrawLayout(QPainter& painter, const SketchPlan& plan) {
  // Saved and restored so the pens, brushes and font set here stay out of the caller's painter.
  painter.save();
  painter.setFont(ProgramSansFont(TextPixels));
  Bars(painter, plan);
  for (const SketchMark& mark : plan.Marks) Callout(painter, mark);
  StirrupZones(painter, plan.Layout);
  Outline(painter, plan.Layout);
  DimensionLines(painter, plan);
  painter.restore();
}

}  // namespace

void DrawMemberSketchA(QPainter& painter, const SketchPlan& plan) {
  // The assert only checks the choice; DrawLayout follows plan.Layout itself.
  assert(plan.Layout == SketchLayout::FirstSupported);
  DrawLayout(painter, plan);
}

void DrawMemberSketchB(QPainter& painter, const SketchPlan& plan) {
  assert(plan.Layout == SketchLayout::FirstFree);
  DrawLayout(painter, plan);
}

void DrawSpanSketchPlain(QPainter& painter, const SketchPlan& plan) {
  assert(plan.Layout == SketchLayout::Middle);
  DrawLayout(painter, plan);
}

void DrawSpanSketchA(QPainter& painter, const SketchPlan& plan) {
  assert(plan.Layout == SketchLayout::LastSupported);
  DrawLayout(painter, plan);
}

void DrawSpanSketchB(QPainter& painter, const SketchPlan& plan) {
  assert(plan.Layout == SketchLayout::LastFree);
  DrawLayout(painter, plan);
}

void PaintSpanSketch(QPainter& painter, const SketchPlan* plan) {
  // The background is filled before the null check, so a null plan leaves an empty black sketch.
  painter.fillRect(0, 0, SketchWidth, SketchHeight, Qt::black);
  if (plan == nullptr) return;
  // A layout value outside the five cases draws nothing over the fill.
  switch (plan->Layout) {
    case SketchLayout::FirstSupported: DrawMemberSketchA(painter, *plan); return;
    case SketchLayout::FirstFree: DrawMemberSketchB(painter, *plan); return;
    case SketchLayout::Middle: DrawSpanSketchPlain(painter, *plan); return;
    case SketchLayout::LastSupported: DrawSpanSketchA(painter, *plan); return;
    case SketchLayout::LastFree: DrawSpanSketchB(painter, *plan); return;
  }
}

}  // namespace quorvat
