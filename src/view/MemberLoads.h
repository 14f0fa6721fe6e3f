// The member-load layer: the user's loads on the members of a load case, then the loads the slab
// tool transferred to the beams, drawn as arrows through DrawArrow and the output primitives, so
// that screen, printer, BMP and DXF file show the same.
#pragma once

#include <functional>
#include <string>

#include "core/Bien.h"
#include "core/MemberLoadDecoding.h"

namespace quorvat {

class ViewPicture;

// Reads the slab tool's result again into the members' slab-derived loads (leaving them as they
// are when there is no file). Empty: the loads the model holds are drawn.
using SlabLoadReader = std::function<void(Model& model)>;

// A distributed load of the largest value is drawn a sixth of the longest visible member long
// (times TAIPB).
inline constexpr double LargestDistributedLoadShare = 6.0;
// Loads and values smaller than this are not drawn.
inline constexpr double DrawnMemberLoadThreshold = 1e-5;
// Self-weight multipliers smaller than this are not written.
inline constexpr double SelfWeightLabelThreshold = 1e-4;

// The label of a self-weight load: " X=", " Y=", " Z=" with each multiplier of at least 1e-4, in
// the shortest general form, trimmed ("Z=-1.1"); empty when all three are smaller.
std::string SelfWeightLabel(const TMemberLoad& load);

// `DrawMemberLoads`: the member loads of the case on the members shown in the active view. The
// point loads use the picture's PointLoadScale when `pointScaleGiven` (the joint-load or reaction
// layer set it in this picture), else their scale is computed here by the same rule. Nothing for a
// case outside 1..LoadCaseCount; members of no length or naming a missing joint are passed over.
// On the screen the loads of a large model are worked out on the free cores.
void DrawMemberLoads(ViewPicture& picture, int loadCase, bool pointScaleGiven, const SlabLoadReader& readSlabLoads);
// The same on the screen worked out on `threads` threads at most, whatever the model's size: the
// picture is the same on any number.
void DrawMemberLoads(ViewPicture& picture, int loadCase, bool pointScaleGiven, const SlabLoadReader& readSlabLoads,
                     int threads);

}  // namespace quorvat
