// The section-cut numbers on a beam elevation: above and below the beam at every cut, the number
// of the section the cut shows, with a short vertical stroke beside it.
#pragma once

#include "drawgen/DrawContext.h"

namespace quorvat::drawgen {

// Height of a cut number, drawing units.
inline constexpr double CutNumberHeight = 2.5;
// How far the numbers stand above the top edge and below the bottom edge (drawing units).
inline constexpr double CutNumberClearance = 5.0;

// A span's middle cut is numbered only when the span is longer than this (metres): on a short
// span its number would crowd those of the end cuts.
inline constexpr double MiddleCutMinSpan = 2.0;

// The numbers of all cuts of beam `beam` in the beam drawing, from the beam's Cuts.
void DrawBeamCutNumbers(DrawContext& context, int beam);

// The numbers of all cuts of beam `beam` in the combined drawing, from CombinedBeamCutPoints
// `start` + 1 on, three entries per span whether the middle one is written or not; returns the
// last entry used (`start` for a beam without spans).
int DrawCombinedBeamCutNumbers(DrawContext& context, int beam, int start);

}  // namespace quorvat::drawgen
