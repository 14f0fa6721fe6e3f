// The slab-load regions of the regions dialog: its list lines, Add, Replace, Modify and Erase on
// the working copy of one load case, and the copies between the model's regions and that working
// copy, which the command keeps apart from the model until OK or Graph.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/Bien.h"

namespace quorvat {

// The seven values of a region in the order of the dialog's fields Edit1..Edit7.
std::array<double, 7> RegionValues(const SlabLoadRegion& region);
SlabLoadRegion RegionOfValues(const std::array<double, 7>& values);

// The list line of region `number`: the number in 3 characters, then "from,to", "X1,Y1",
// "X2,Y2" each opened right-aligned in 9 characters, and the load right-aligned in 9, all with
// 2 decimals.
std::string SlabRegionListLine(int number, const SlabLoadRegion& region);
// The characters each column of the list takes: the number, the elevations, the start corner, the
// end corner ("from,to", "X,Y" of up to 7 characters each) and the load.
inline constexpr std::array<int, 5> SlabRegionColumnChars{3, 15, 15, 15, 8};
// The values of the same line, one per column, without their padding.
std::array<std::string, 5> SlabRegionListFields(int number, const SlabLoadRegion& region);
// The lines of the regions of `loadCase` in the working copy, numbered from 1.
std::vector<std::string> SlabRegionListLines(const TSlabRegions& work, int loadCase);
// The seven field texts a list click writes, with 2 decimals.
std::array<std::string, 7> SlabRegionFieldTexts(const SlabLoadRegion& region);

enum class SlabRegionOperation { Add, Replace, Modify };

// Stores the region in the working copy of `loadCase`: appended, as the only one, or over region
// `chosen` (1-based). Answers 0, or the text id of the refusal that left everything as it was: no
// load case of the model, all seven values zero, 200 regions already in the case.
int ApplySlabRegion(const Model& model, TSlabRegions& work, int loadCase, SlabRegionOperation operation,
                    const SlabLoadRegion& region, int chosen);
// Removes region `chosen` of the working copy; later ones move up.
void EraseSlabRegion(TSlabRegions& work, int loadCase, int chosen);

// The slab-load tool passes a region's value on unchanged as a member load along global Z, so a
// positive value acts upward. The cases 1..LoadCaseCount of the working copy that hold regions
// and whose every region has a positive value: almost always a floor load entered without its
// minus sign.
std::vector<int> UpwardSlabLoadCases(const Model& model, const TSlabRegions& work);

// The working copy of cases 1..LoadCaseCount := the model's regions.
void CopySlabRegionsIn(const Model& model, TSlabRegions& work);
// The model's regions of cases 1..LoadCaseCount := the working copy; answers whether they changed.
bool CopySlabRegionsBack(Model& model, const TSlabRegions& work);

}  // namespace quorvat
