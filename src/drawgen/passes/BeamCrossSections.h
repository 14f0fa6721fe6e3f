// Beam cross-sections: each distinct section's outline with the cut slabs on either side, its
// stirrup, its bar groups, stirrup callout and title, in a row right of the beam's elevation or,
// in the combined drawing, in a grid of five to a row.
#pragma once

#include <string>

#include "drawgen/CutRecords.h"
#include "drawgen/DrawContext.h"
#include "drawgen/Vectors.h"

namespace quorvat::drawgen {

// Sections stand this far apart whatever their width (a wider one overlaps the next: the
// section dimensions are placed from the same origins), the first one this far right of the
// member (beam sections in a row, column sections one under the other); the beam's schedule may start this far right of its last section's slot; drawing units.
inline constexpr double SectionPitch = 80.0;
inline constexpr double FirstSectionGap = 40.0;
inline constexpr double ScheduleGap = 20.0;
inline constexpr int CombinedSectionsPerRow = 5;

// How far a slab is drawn beyond the web face, millimetres.
inline constexpr double SlabCutLength = 100.0;

// Fills outline points 1..20 (BeamSectionX/Y) and stirrup corners 1..4 (BeamSectionX2/Y2) of
// `section` with its top-left corner at `origin`, drawing units.
void ComputeSectionPoints(DrawingData& data, const Point2& origin, const BeamCutSection& section);

// The origin of section `section` of beam `beam` in the beam drawing, and of combined section
// `section` in the combined drawing.
Point2 BeamSectionOrigin(const DrawingData& data, int beam, int section);
Point2 CombinedBeamSectionOrigin(const DrawingData& data, int section);

// Lifts the beams of the beam drawing, each with its elevation and its row of sections (its band),
// so that every band stands clear of the one below it: its lowest mark (the width dimensions of
// its deepest sections, the axis bubbles under its elevation) at least BandGap over the highest
// of the band below (its titles). Bands already that far apart stay where the job lays them; a
// beam lifted lifts the ones above it. The beams' spans keep their shape and their sizes.
inline constexpr double BandGap = 5.0;
void StackBeamBands(DrawingData& data);

// The points of section `section` of beam `beam`; also sets BeamWorkList[beam], where the beam's
// schedule may start, from BeamCutCount.
void ComputeBeamSectionPoints(DrawingData& data, int beam, int section);
void ComputeCombinedBeamSectionPoints(DrawingData& data, int section);

// One section from the points just computed: outline, stirrup, bar groups, stirrup callout and
// the title "n-n".
void DrawSection(DrawContext& context, const BeamCutSection& section, int number);

// Sections 1..BeamCutCount of beam `beam`, as its placing left them.
void DrawBeamSections(DrawContext& context, int beam);
// Combined section `section` from CombinedBeamCuts.
void DrawCombinedBeamSection(DrawContext& context, int section);

}  // namespace quorvat::drawgen
