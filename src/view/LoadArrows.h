// Load arrows of the view: the arrow primitive every load and reaction overlay draws with, the
// point-load scale of a picture, the joint-load layer and the reaction layer.
#pragma once

#include <string>

#include "core/Bien.h"
#include "core/ScreenGeometry.h"

namespace quorvat {

class ViewPicture;

// Arrow kinds: a force, a moment (two heads along the moment vector), an ordinate of a
// distributed load.
enum class ArrowKind { Force = 0, Moment = 1, Ordinate = 2 };

// Heads are this many pixels long; a force is drawn at least this long and a moment or an
// ordinate twice that (a moment is lengthened, an ordinate keeps its length).
inline constexpr int ArrowHeadLength = 10;
// An arrow that projects to one pixel is drawn as an X reaching this far from it.
inline constexpr int ArrowCrossHalf = 4;
// Labels stand 10 pixels (20 for moments and ordinates) beyond the arrow, raised by 3.
inline constexpr int ArrowLabelRise = 3;
// A value smaller than this gets no label; loads smaller than this set no scale.
inline constexpr double ArrowLabelThreshold = 1e-4;
inline constexpr double LoadScaleThreshold = 1e-4;
// Joint loads and reactions smaller than this are not drawn.
inline constexpr double DrawnLoadThreshold = 1e-5;
// The largest point load is drawn a third of the longest member long (times TAITT).
inline constexpr double LargestPointLoadShare = 3.0;
inline constexpr std::uint32_t LoadColour = 0x00FFFF;

// The label of an arrow: the value with two decimals, read back and written in the shortest
// general form ("2.5", "3", "1.24"); empty for |value| <= 1e-4.
std::string ArrowLabel(double value);

// The pen the load layers draw with: one pixel, yellow (black while printing).
void UseLoadPen(ViewPicture& picture);

// `DrawArrow`: one arrow from the tail to the head (model points), its head at the head point.
void DrawArrow(ViewPicture& picture, const TPoint3& tail, const TPoint3& head, ArrowKind kind, double value);
// The same between the projected tail and head.
void DrawArrowAt(ViewPicture& picture, ScreenPixel tail, ScreenPixel head, ArrowKind kind, double value);

// True when `loadCase` names one of the model's load cases (1..LoadCaseCount): the per-case
// tables hold nothing for any other case, the envelope case included.
bool IsModelLoadCase(const Model& model, int loadCase);

// The point-load scale of a picture (model length per unit of load) from the largest joint load
// or reaction `largest` of the case and the largest point load on the members shown in the active
// view: a third of the longest member over the larger of the two, times TAITT; that larger value
// itself (times TAITT) when below 1e-4.
double PointLoadScaleFor(const Model& model, int loadCase, double largest);

// The point-load scale the joint-load layer computes for the case (its steps before drawing), for
// a picture in which it does not run.
double JointLoadScale(const Model& model, int loadCase);

// `DrawNodalLoads`: the joint forces and moments of the case on the joints shown in the active
// view; sets the picture's PointLoadScale. Nothing for a case outside 1..LoadCaseCount.
void DrawNodalLoads(ViewPicture& picture, int loadCase);

// The reactions' arrows keep this many pixels from the picture's edges...
inline constexpr int ReactionFitMargin = 4;
// ...unless that would draw them shorter than this share of their scaled length.
inline constexpr double ReactionSmallestFitShare = 0.2;

// `DrawReactions`: the support reactions of the case from the solver's reaction file; sets the
// picture's PointLoadScale. Nothing for a case outside 1..LoadCaseCount or a missing file; a
// record of a joint the model lacks is skipped. A force's arrow reaches beyond the support symbol
// (SupportDepth from the joint, and ArrowHeadLength more), so that neither it nor its value stands
// under the symbol; on the screen the forces are drawn shorter where their tails or values would
// leave the picture (not below their reach beyond the symbol, nor below ReactionSmallestFitShare).
void DrawReactions(ViewPicture& picture, int loadCase);

}  // namespace quorvat
