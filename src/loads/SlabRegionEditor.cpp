// The slab-load regions of the regions dialog.
#include "loads/SlabRegionEditor.h"

#include "core/NumberFormat.h"
#include "core/TextIds.h"
#include "loads/LoadEntry.h"
#include "loads/LoadTexts.h"

namespace quorvat {

namespace {

// The width the list gives each number field (right-aligned).
constexpr std::size_t ListFieldWidth = 9;
constexpr std::size_t ListNumberWidth = 3;
constexpr int ListDecimals = 2;

std::string RightAligned(const std::string& text, std::size_t width) {
  return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

std::string Fixed(double value) { return FormatFixed(ListDecimals, value); }

bool SameRegions(const TSlabRegionBlock& a, const TSlabRegionBlock& b) {
  if (a.Count() != b.Count()) return false;
  for (int i = 1; i <= a.Count(); ++i)
    if (RegionValues(a[i]) != RegionValues(b[i])) return false;
  return true;
}

}  // namespace

std::array<double, 7> RegionValues(const SlabLoadRegion& r) {
  return {r.ElevationFrom, r.ElevationTo, r.X1, r.Y1, r.X2, r.Y2, r.Load};
}

SlabLoadRegion RegionOfValues(const std::array<double, 7>& v) { return {v[0], v[1], v[2], v[3], v[4], v[5], v[6]}; }

std::string SlabRegionListLine(int number, const SlabLoadRegion& r) {
  return RightAligned(std::to_string(number), ListNumberWidth) + RightAligned(Fixed(r.ElevationFrom), ListFieldWidth) +
         "," + Fixed(r.ElevationTo) + RightAligned(Fixed(r.X1), ListFieldWidth) + "," + Fixed(r.Y1) +
         RightAligned(Fixed(r.X2), ListFieldWidth) + "," + Fixed(r.Y2) + RightAligned(Fixed(r.Load), ListFieldWidth);
}

std::array<std::string, 5> SlabRegionListFields(int number, const SlabLoadRegion& r) {
  return {std::to_string(number), Fixed(r.ElevationFrom) + "," + Fixed(r.ElevationTo), Fixed(r.X1) + "," + Fixed(r.Y1),
          Fixed(r.X2) + "," + Fixed(r.Y2), Fixed(r.Load)};
}

std::vector<std::string> SlabRegionListLines(const TSlabRegions& work, int loadCase) {
  std::vector<std::string> lines;
  if (loadCase < 1 || loadCase > MaxLoadCases) return lines;
  const TSlabRegionBlock& block = work[loadCase];
  for (int i = 1; i <= block.Count(); ++i) lines.push_back(SlabRegionListLine(i, block[i]));
  return lines;
}

std::array<std::string, 7> SlabRegionFieldTexts(const SlabLoadRegion& region) {
  std::array<std::string, 7> texts;
  const std::array<double, 7> values = RegionValues(region);
  for (std::size_t k = 0; k < 7; ++k) texts[k] = Fixed(values[k]);
  return texts;
}

int ApplySlabRegion(const Model& model, TSlabRegions& work, int loadCase, SlabRegionOperation operation,
                    const SlabLoadRegion& region, int chosen) {
  if (!IsLoadableCase(model, loadCase)) return TextId::NoLoadCaseDefined;
  if (AllValuesZero(RegionValues(region))) return LoadText::LoadAllZero;
  TSlabRegionBlock& block = work[loadCase];
  switch (operation) {
    case SlabRegionOperation::Add:
      if (!block.Add(region)) return TextId::SlabRegionsFull;
      break;
    case SlabRegionOperation::Replace:
      block.Clear();
      block.Add(region);
      break;
    case SlabRegionOperation::Modify:
      if (chosen >= 1 && chosen <= block.Count()) block[chosen] = region;
      break;
  }
  return 0;
}

void EraseSlabRegion(TSlabRegions& work, int loadCase, int chosen) {
  if (loadCase < 1 || loadCase > MaxLoadCases) return;
  TSlabRegionBlock& block = work[loadCase];
  if (chosen >= 1 && chosen <= block.Count()) block.Erase(chosen);
}

std::vector<int> UpwardSlabLoadCases(const Model& model, const TSlabRegions& work) {
  std::vector<int> cases;
  for (int k = 1; k <= model.LoadCaseCount; ++k) {
    const TSlabRegionBlock& block = work[k];
    if (block.Empty()) continue;
    bool allUp = true;
    for (int r = 1; r <= block.Count() && allUp; ++r) allUp = block[r].Load > 0.0;
    if (allUp) cases.push_back(k);
  }
  return cases;
}

void CopySlabRegionsIn(const Model& model, TSlabRegions& work) {
  for (int k = 1; k <= model.LoadCaseCount; ++k) work[k] = model.SlabRegions[k];
}

bool CopySlabRegionsBack(Model& model, const TSlabRegions& work) {
  bool changed = false;
  for (int k = 1; k <= model.LoadCaseCount; ++k) {
    changed = changed || !SameRegions(model.SlabRegions[k], work[k]);
    model.SlabRegions[k] = work[k];
  }
  return changed;
}

}  // namespace quorvat
