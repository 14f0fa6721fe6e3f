// Paints the detailing editor's span sketch from its plan: the fixed elevation of a span with its
// supports, bars, stirrups, bar-mark callouts, stirrup zones and dimension lines.
#pragma once

#include <QPainter>

#include "detailing/DetailingSketchPlan.h"

namespace quorvat {

// Fills the 532 x 204 sketch black and, given a plan, draws it by the routine of its layout.
void PaintSpanSketch(QPainter& painter, const SketchPlan* plan);

// The five layouts, each for a plan of its own layout: the first span with a supported or a free
// outer end, a middle span, the last span with a supported or a free outer end.
void DrawMemberSketchA(QPainter& painter, const SketchPlan& plan);
void DrawMemberSketchB(QPainter& painter, const SketchPlan& plan);
void DrawSpanSketchPlain(QPainter& painter, const SketchPlan& plan);
void DrawSpanSketchA(QPainter& painter, const SketchPlan& plan);
void DrawSpanSketchB(QPainter& painter, const SketchPlan& plan);

}  // namespace quorvat
