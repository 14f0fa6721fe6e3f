// The space-frame template.
#include "templates/SpaceFrame.h"

#include <cassert>
#include <vector>

#include "core/Language.h"
#include "core/TextIds.h"
#include "templates/TemplateModel.h"

namespace quorvat {

namespace {

constexpr const char* kFixedPattern = "111111";

// The coordinates of lines 0..count: running sums of the spacings from 0.
std::vector<double> LineCoordinates(const SpaceFrameTemplate& frame, std::size_t axis) {
  std::vector<double> lines{0.0};
  for (int i = 1; i <= frame.SpaceFrameLineCount[axis]; ++i)
    lines.push_back(lines.back() + frame.SpaceFrameSpacing[axis][static_cast<std::size_t>(i)]);
  return lines;
}

bool FixedPatternFits(const Model& model) {
  for (int i = 1; i <= model.RestraintPatterns.Count(); ++i)
    if (model.RestraintPatterns[i] == kFixedPattern) return true;
  return !model.RestraintPatterns.Full();
}

// Whether the frame of these counts can be built into `model`; otherwise says why.
bool SpaceFrameFits(const Model& model, int nx, int ny, int nz, Reporter& reporter) {
  if (!TemplateFits(SpaceFrameJointCount(nx, ny, nz), SpaceFrameMemberCount(nx, ny, nz), reporter)) return false;
  if (FixedPatternFits(model)) return true;
  reporter.ShowMessageBox(GetText(TextId::RestraintTableFull));
  return false;
}

}  // namespace

long long SpaceFrameJointCount(int nx, int ny, int nz) {
  return static_cast<long long>(nx + 1) * (ny + 1) * (nz + 1);
}

long long SpaceFrameMemberCount(int nx, int ny, int nz) {
  const long long perLevel = static_cast<long long>(nx) * (ny + 1) + static_cast<long long>(ny) * (nx + 1);
  return nz * perLevel + static_cast<long long>(nx + 1) * (ny + 1) * nz;
}

bool GenerateSpaceFrame(Model& model, const SpaceFrameTemplate& frame, Reporter& reporter) {
  const int nx = frame.SpaceFrameLineCount[0];
  const int ny = frame.SpaceFrameLineCount[1];
  const int nz = frame.SpaceFrameLineCount[2];
  if (!SpaceFrameFits(model, nx, ny, nz, reporter)) return false;

  model.Nodes.clear();
  model.Members.clear();
  // Plates name their corners by joint number; the old numbers now denote other joints or none.
  model.Shells.clear();
  model.LastNodeNo = 0;
  model.LastMemberNo = 0;
  model.LastShellNo = 0;
  // Selections and dimensions name elements by number as well.
  model.SelectionList.clear();
  model.SelectionKind = 0;
  model.Dimensions.Clear();

  const int fixed = FindOrAddRestraintPattern(model, kFixedPattern);
  const int s = (nx + 1) * (ny + 1);
  const std::vector<double> xs = LineCoordinates(frame, 0);
  const std::vector<double> ys = LineCoordinates(frame, 1);
  const std::vector<double> zs = LineCoordinates(frame, 2);
  for (double z : zs)
    for (double y : ys)
      for (double x : xs) {
        const int number = AddTemplateJoint(model, x, y, z);
        if (number <= s) model.Nodes.back().Restraint = static_cast<std::uint8_t>(fixed);
      }

  for (int k = 1; k <= nz; ++k) {
    const int base = k * s;
    for (int j = 0; j <= ny; ++j)
      for (int i = 1; i <= nx; ++i) {
        const int nodeI = base + j * (nx + 1) + i;
        AddTemplateMember(model, nodeI, nodeI + 1);
      }
    for (int i = 0; i <= nx; ++i)
      for (int j = 1; j <= ny; ++j) {
        const int nodeI = base + i + 1 + (j - 1) * (nx + 1);
        AddTemplateMember(model, nodeI, nodeI + nx + 1);
      }
  }
  for (int m = 1; m <= s; ++m)
    for (int storey = 1; storey <= nz; ++storey) AddTemplateMember(model, m + (storey - 1) * s, m + storey * s);

  return true;
}

bool ApplySpaceFrame(Model& model, SpaceFrameTemplate& frame, const GridAxes& axes, Reporter& reporter) {
  // Checked first, so that a refused frame leaves the grid and the template as they were.
  if (!SpaceFrameFits(model, axes[0].Count, axes[1].Count, axes[2].Count, reporter)) return false;
  for (std::size_t a = 0; a < 3; ++a) {
    frame.SpaceFrameLineCount[a] = axes[a].Count;
    frame.SpaceFrameSpacing[a] = axes[a].Spacing;
  }
  StoreGridLines(model, axes);
  RebuildGridPoints(model);
  const bool generated = GenerateSpaceFrame(model, frame, reporter);
  assert(generated && "the frame was checked before anything changed");
  return generated;
}

}  // namespace quorvat
