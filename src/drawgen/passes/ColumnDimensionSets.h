// The dimensions of a column: its stirrup zones, its storeys with the lap at each foot, its foot
// from the axis, and its sections' sizes. Each set writes the same dimensions in both passes
// (blocks in BLOCKS, entities in ENTITIES) and hands back the running count.
#pragma once

#include <string>

#include "drawgen/DrawContext.h"

namespace quorvat::drawgen {

// Distances (drawing units) of the dimension lines left of a segment's reference line: the
// stirrup zones, the storeys, the laps; the foot's line below the column; the section sizes right
// of and below each section.
inline constexpr double ColumnZoneDimOffset = 20.0;
inline constexpr double ColumnStoreyDimOffset = 30.0;
inline constexpr double ColumnLapDimOffset = 10.0;
inline constexpr double ColumnFootDimDrop = 10.0;
// In the combined drawing each column whose zones and storeys differ from the earlier columns'
// has its own row of them left of the frame, this far left of the one before (drawing units);
// levels closer than SameDimTolerance (metres) are the same.
inline constexpr double CombinedColumnDimPitch = 35.0;
inline constexpr double SameDimTolerance = 0.0005;
inline constexpr double ColumnSectionDepthDimOffset = 15.0;
inline constexpr double ColumnSectionWidthDimOffset = 10.0;

// The diameter (mm) whose lap the storey dimension of segment `segment` shows: that of the first
// bar line starting in the segment below (in segment 1 for the first); 0 when there is none.
int StoreyLapDiameter(const cot_l_t& column, int segment);
// The lap at the foot of `segment` in metres: the lap below that a newer job gives its first bar
// line there, or 30 StoreyLapDiameter for an older job (0 when no line laps there).
double StoreyLap(const cot_l_t& column, int segment);

// One per stirrup line: its length upwards with its count, diameter and spacing; the last zone of
// each segment reaches the segment's drawn top.
int DrawColumnStirrupDims(DrawContext& context, int column, int counter, const std::string& lineLayer,
                          const std::string& textLayer);
// Per segment its height and the lap at its foot, then the foot from the axis to both faces.
int DrawColumnStoreyDims(DrawContext& context, int column, int counter, const std::string& lineLayer,
                         const std::string& textLayer);
// Sizes of each of the column's distinct sections, as its placing left them.
int DrawColumnSectionDims(DrawContext& context, int column, int counter, const std::string& lineLayer,
                          const std::string& textLayer);
// Sizes of combined column section `section`.
int DrawCombinedColumnSectionDims(DrawContext& context, int section, int counter, const std::string& lineLayer,
                                  const std::string& textLayer);

}  // namespace quorvat::drawgen
