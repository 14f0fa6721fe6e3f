// The dimensions of a beam: its stirrup zones, its axes and their supports' faces, its sections'
// sizes and the cut-off lengths of bars over one support. Each set writes the same dimensions in
// both passes (blocks in BLOCKS, entities in ENTITIES) and hands back the running count.
#pragma once

#include <string>
#include <vector>

#include "drawgen/DrawContext.h"

namespace quorvat::drawgen {

// Distances of the dimension lines from the beam, drawing units: the stirrup zones below the
// beam's lowest line (in the combined drawing three beam depths below), the axes further down,
// the axis-to-face line between them, the cut-offs above; the section sizes right of and below
// each section; and the level of every beam's axis line in the combined drawing.
inline constexpr double StirrupDimDrop = 30.0;
inline constexpr double CombinedStirrupDimDepths = 3.0;
inline constexpr double AxisDimDrop = 45.0;
inline constexpr double FaceDimDrop = 40.0;
inline constexpr double CutOffDimRise = 20.0;
// Cut-off dimensions that would meet stand one row above the other, this far apart.
inline constexpr double CutOffRowPitch = 5.0;
inline constexpr double SectionDepthDimOffset = 25.0;
inline constexpr double SectionWidthDimOffset = 15.0;
inline constexpr double CombinedAxisDimLevel = -15.0;

// The model x of the axis on support `support` (1..SpanCount + 1): the first axis line that names
// the support, or the support's centre when none does.
double SupportAxisX(const dam_l_t& beam, int support);

// The dimension of each stirrup zone of a beam in one row under it (drawing units): the line from
// x1 to x2 at y, its text ("1815-%%c8a200") moved `shift` along where the texts of short zones would
// meet, `width` wide. The callouts keep clear of the texts.
struct StirrupZoneDim {
  double x1 = 0, x2 = 0, y = 0;
  std::string text;
  double shift = 0, width = 0;
};
std::vector<StirrupZoneDim> BeamStirrupZoneDims(const DrawingData& data, int beam);
int DrawBeamStirrupDims(DrawContext& context, int beam, int counter, const std::string& lineLayer,
                        const std::string& textLayer);
// Axis to axis per span; in the beam drawing also each axis to the faces of its support.
int DrawBeamAxisDims(DrawContext& context, int beam, int counter, const std::string& lineLayer,
                     const std::string& textLayer);
// How far below a beam section's bottom edge its width dimension's line stands, drawing units.
double SectionWidthDimDrop(const BeamCutSection& section);
// Depth and width of each of the beam's distinct sections, as its placing left them.
int DrawBeamSectionDims(DrawContext& context, int beam, int counter, const std::string& lineLayer,
                        const std::string& textLayer);
// From the start of a bar over exactly one support to the support, and on to the bar's end.
// The cut-off dimensions of a beam and its lap dimensions (drawing units) with their texts and
// rows: first the cut-offs, each length once, in the order of the bars, then one per lap
// (BeamBarLaps), in the rows over the beam with the cut-offs for top bars, in rows under it for
// bottom bars and side bars. A dimension whose line or text would meet one before it on its side
// goes a row further from the beam.
struct CutOffDim {
  double x1, x2;
  int row;
  std::string text;
  bool over = true;  // over the beam; else under it
};
std::vector<CutOffDim> BeamCutOffLayout(const DrawingData& data, int beam);
// The number of rows the dimensions over the beam take (0 without any), and those under it.
int CutOffRowCount(const DrawingData& data, int beam);
int BottomLapRowCount(const DrawingData& data, int beam);

// The level of the first row over the beam: CutOffDimRise over its line, and over a beam deeper
// than 0.5 m as far over its top as that leaves over a beam 0.5 m deep, so that the callouts of
// its top bars have the room they have over an ordinary beam.
double CutOffDimLevel(const DrawingData& data, int beam);
// How much lower than their fixed drops the rows under a beam stand, drawing units: the laps'
// first row as far as the soffit of a beam deeper than 0.5 m lies deeper than an ordinary one's;
// the stirrup zones, the faces, the axes and the bubbles that and a row for each further row of
// laps. 0 in the combined drawing, whose rows stand at fixed levels.
double BeamRowsDrop(const DrawingData& data, int beam);
// The level of the first row of laps under the beam.
double BottomLapDimLevel(const DrawingData& data, int beam);
// The level of a dimension of the layout.
double CutOffDimY(const DrawingData& data, int beam, const CutOffDim& dim);

int DrawBeamCutOffDims(DrawContext& context, int beam, int counter, const std::string& lineLayer,
                       const std::string& textLayer);
// Depth and width of combined section `section`.
int DrawCombinedBeamSectionDims(DrawContext& context, int section, int counter, const std::string& lineLayer,
                                const std::string& textLayer);

}  // namespace quorvat::drawgen
