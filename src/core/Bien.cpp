// The model's record builders, element lookups, grid points and the emptying of the whole model.
#include "core/Bien.h"

#include <algorithm>

namespace quorvat {

TGraphNode MakeNode(double x, double y, double z) {
  TGraphNode node;
  node.X = x;
  node.Y = y;
  node.Z = z;
  return node;
}

void InitNodeRecord(Model& model, int index) {
  assert(index >= 0 && index < static_cast<int>(model.Nodes.size()));
  TGraphNode& node = model.Nodes[static_cast<std::size_t>(index)];
  node.Visible = {1, 1};
  node.Selected = 0;
  node.Restraint = 0;
  node.Springs = {};
  node.JointLoads.ClearAll();
  node.ImposedDisplacements.ClearAll();
}

void InitMemberRecord(Model& model, int index) {
  assert(index >= 0 && index < static_cast<int>(model.Members.size()));
  TGraphLine& member = model.Members[static_cast<std::size_t>(index)];
  member.Visible = {1, 1};
  member.Selected = 0;
  member.AxisMode = 0;
  member.AxisData = {};
  member.EndCodeI = "111111";
  member.EndCodeJ = "111111";
  member.OutputStations = 0;
  member.RigidZoneI = 0.0;
  member.RigidZoneJ = 0.0;
  member.RigidZoneFactor = 0.0;
  member.MaterialName.clear();
  member.SectionName.clear();
  member.DesignName.clear();
  member.UserLoads.ClearAll();
  // The slab-derived loads and the end offsets are kept on purpose: they come from elsewhere.
}

void InitShellRecord(Model& model, int index) {
  assert(index >= 0 && index < static_cast<int>(model.Shells.size()));
  TGraphShell& shell = model.Shells[static_cast<std::size_t>(index)];
  shell.Visible = {1, 1};
  shell.Selected = 0;
  shell.MaterialName.clear();
  shell.SectionName.clear();
  shell.Loads.ClearAll();
}

int AddNode(Model& model, double x, double y, double z) {
  // LastNodeNo is the highest number given so far, and the check comes before the increment, so a
  // failed add changes nothing: at 65534 the new joint takes 65535, and the next call answers -1.
  if (model.LastNodeNo >= MaxElementNumber) return -1;
  TGraphNode node;
  node.Number = static_cast<std::uint16_t>(++model.LastNodeNo);
  node.X = x;
  node.Y = y;
  node.Z = z;
  model.Nodes.push_back(std::move(node));
  int index = static_cast<int>(model.Nodes.size()) - 1;
  // The index is the new last slot, so InitNodeRecord sets the defaults of the record just
  // appended while keeping its number and coordinates.
  InitNodeRecord(model, index);
  return index;
}

int AddMember(Model& model, int nodeI, int nodeJ) {
  if (model.LastMemberNo >= MaxElementNumber) return -1;
  TGraphLine member;
  member.Number = static_cast<std::uint16_t>(++model.LastMemberNo);
  // The joint numbers are stored as given, narrowed to 16 bits; no joint is looked up here.
  member.NodeI = static_cast<std::uint16_t>(nodeI);
  member.NodeJ = static_cast<std::uint16_t>(nodeJ);
  model.Members.push_back(std::move(member));
  int index = static_cast<int>(model.Members.size()) - 1;
  InitMemberRecord(model, index);
  return index;
}

int AddShell(Model& model, const std::array<int, 4>& corners) {
  if (model.LastShellNo >= MaxElementNumber) return -1;
  TGraphShell shell;
  shell.Number = static_cast<std::uint16_t>(++model.LastShellNo);
  // The corners keep the order given, each a joint number narrowed to 16 bits.
  for (std::size_t k = 0; k < 4; ++k) shell.Corners[k] = static_cast<std::uint16_t>(corners[k]);
  model.Shells.push_back(std::move(shell));
  int index = static_cast<int>(model.Shells.size()) - 1;
  InitShellRecord(model, index);
  return index;
}

namespace {
// A linear scan in table order, so among records sharing a number the earliest answers; each
// lookup costs the table's length, which ElementIndex avoids for batches.
template <typename Record>
int FindByNumber(const std::vector<Record>& records, int number) {
  for (std::size_t i = 0; i < records.size(); ++i)
    if (records[i].Number == number) return static_cast<int>(i);
  return -1;
}
}  // namespace

int FindNodeIndex(const Model& model, int number) { return FindByNumber(model.Nodes, number); }
int FindMemberIndex(const Model& model, int number) { return FindByNumber(model.Members, number); }
int FindShellIndex(const Model& model, int number) { return FindByNumber(model.Shells, number); }

// Negative numbers are skipped, and the slots grow filled with -1 so numbers never inserted answer
// -1: numbers 3, 7, 3 at positions 0, 1, 2 give eight slots, slot 3 holding 0 and slot 7 holding
// 1.
void ElementIndex::Insert(int number, int position) {
  if (number < 0) return;
  std::size_t slot = static_cast<std::size_t>(number);
  if (slot >= slots_.size()) slots_.resize(slot + 1, -1);
  if (slots_[slot] < 0) slots_[slot] = position;  // the first in table order wins
}

// The all-zero pattern answers 0 without touching the table, keeping the rule that it is never
// stored; a new pattern's index is the count after the add, e.g. 2 when one pattern was stored
// before.
int FindOrAddRestraintPattern(Model& model, const std::string& pattern) {
  if (pattern == "000000") return 0;
  for (int i = 1; i <= model.RestraintPatterns.Count(); ++i)
    if (model.RestraintPatterns[i] == pattern) return i;
  if (!model.RestraintPatterns.Add(ShortText<6>(pattern))) return -1;
  return model.RestraintPatterns.Count();
}

// Spacing i sits at index i (1..count), so index 0 of GridSpacing stays unused; the check comes
// before the increment, so a full axis is left unchanged. GridPoints are not rebuilt here:
// RebuildGridPoints must follow.
bool AddGridSpacing(Model& model, Axis axis, double spacing, const std::string& name) {
  std::size_t a = static_cast<std::size_t>(axis);
  if (model.GridCount[a] >= MaxGridSpacings) return false;
  int i = ++model.GridCount[a];
  model.GridSpacing[a][static_cast<std::size_t>(i)] = spacing;
  model.GridNames[a][static_cast<std::size_t>(i)] = name;
  return true;
}

void RebuildGridPoints(Model& model) {
  std::array<std::vector<double>, 3> lines;
  for (std::size_t a = 0; a < 3; ++a) {
    double sum = 0.0;
    lines[a].push_back(sum);
    for (int i = 1; i <= model.GridCount[a]; ++i) {
      sum += model.GridSpacing[a][static_cast<std::size_t>(i)];
      lines[a].push_back(sum);
    }
  }
  model.GridPoints.clear();
  model.GridPoints.reserve(lines[0].size() * lines[1].size() * lines[2].size());
  for (double z : lines[2])
    for (double y : lines[1])
      for (double x : lines[0]) model.GridPoints.push_back(TPoint3{x, y, z});
}

namespace {
// Only a capacity above 15 is counted, with one byte more for the terminating null; a shorter text
// adds nothing past the string object its record's size already holds.
std::size_t TextBytes(const std::string& text) {
  // Short texts live inside the string object itself.
  return text.capacity() > 15 ? text.capacity() + 1 : 0;
}

// Counts the capacity of the entries' vector, not its size, each entry at its sizeof only.
template <typename Value>
std::size_t PerCaseBytes(const PerLoadCase<Value>& perCase) {
  return perCase.Entries().capacity() * sizeof(std::pair<int, Value>);
}

template <typename Load>
std::size_t BlockBytes(const PerLoadCase<LoadBlock<Load>>& perCase) {
  // Besides the entries themselves, each block's own load vector is counted by its capacity.
  std::size_t bytes = PerCaseBytes(perCase);
  for (const auto& entry : perCase.Entries()) bytes += entry.second.Loads.capacity() * sizeof(Load);
  return bytes;
}
}  // namespace

// sizeof(Model) takes in the fixed arrays and the objects of every table; element vectors are
// added by capacity, the two detailing tables by their count of entries.
std::size_t ApproximateModelBytes(const Model& model) {
  std::size_t bytes = sizeof(Model);
  bytes += model.Nodes.capacity() * sizeof(TGraphNode);
  for (const TGraphNode& node : model.Nodes)
    bytes += PerCaseBytes(node.JointLoads) + PerCaseBytes(node.ImposedDisplacements);
  bytes += model.Members.capacity() * sizeof(TGraphLine);
  for (const TGraphLine& member : model.Members)
    bytes += TextBytes(member.MaterialName) + TextBytes(member.SectionName) +
             TextBytes(member.DesignName) + BlockBytes(member.UserLoads) + BlockBytes(member.SlabLoads);
  bytes += model.Shells.capacity() * sizeof(TGraphShell);
  for (const TGraphShell& shell : model.Shells)
    bytes += TextBytes(shell.MaterialName) + TextBytes(shell.SectionName) + BlockBytes(shell.Loads);
  bytes += model.GridPoints.capacity() * sizeof(TPoint3);
  bytes += static_cast<std::size_t>(model.DetailingMembers.Count() + model.EditedDetailingMembers.Count()) *
           sizeof(TDetailingMember);
  return bytes;
}

void ResetModel(Model& model) {
  // 1. Elements.
  model.Members.clear();
  model.Nodes.clear();
  model.Shells.clear();
  model.LastMemberNo = 0;
  model.LastNodeNo = 0;
  model.LastShellNo = 0;
  model.ModelPlane.clear();
  // 2. Display defaults.
  model.DisplayFlags = TDisplayFlags{};
  // Set true here, though ModelSession's default for the field is false.
  model.ShowLoadDiagram = true;
  // 3. View interaction and grid. The grid lines and points belong to the model being emptied:
  // the next model must neither snap to nor write the old grid.
  model.TrackState = 0;
  model.Dimensions.Clear();
  model.GridCount = {};
  model.GridSpacing = {};
  for (auto& names : model.GridNames)
    for (auto& name : names) name.clear();
  // The points are cleared, not rebuilt, so after a reset GridPoints is empty rather than holding
  // the origin alone that RebuildGridPoints would give for zero spacings.
  model.GridPoints.clear();
  model.PickCount = 0;
  model.ViewPlane = 0;
  model.SelectionList.clear();
  model.SelectionKind = 0;
  // 4. Properties.
  model.Materials.Clear();
  model.Sections.Clear();
  model.ShellSections.Clear();
  model.RestraintPatterns.Clear();
  // 5. Load cases and combinations.
  model.LoadCaseCount = 0;
  model.CurrentLoadCase = 0;
  // A fresh value gives every one of the twenty titles its default.
  model.LoadCaseNames = TLoadCaseNames{};
  model.CombinationKind = 0;
  model.LoadCaseFactors = TLoadCaseFactorRows{};
  model.LoadCaseFactorCount = 0;
  model.LoadGroups = TLoadGroups{};
  model.Combinations.Clear();
  model.LongTermLoadCase = 0;
  model.SrssWindGroups.Clear();
  model.SrssQuakeGroups.Clear();
  // 6. Wind, embedment and slab regions.
  model.WindZone.clear();
  model.WindTerrain = 0;
  model.WindFactor = 0.0;
  model.EmbedDepth = 0.0;
  // The slab region array has a fixed slot per load case, so each case's block is emptied in
  // place.
  for (auto& block : model.SlabRegions) block.Clear();
  model.FloorLoadFile = FloorLoadFileState{};
  // 7. Design and detailing.
  model.ConcreteDesigns.Clear();
  model.SteelDesigns.Clear();
  model.ArchAxes.Clear();
  model.MemberTypes.Clear();
  model.DetailingMembers.Clear();
  model.EditedDetailingMembers.Clear();
  // Cleared with the detailing tables above it, since no members are left to arrange.
  model.BarsArranged = false;
  // 8. Run state and the project.
  model.ResultsLocked = false;
  model.ModelModified = false;
  model.OutputSwitches = {};
  // ConcreteCode, SteelCode, LengthFactor, ForceFactor, StructureType and the file names stay as
  // they were.
  model.ProjectTitle.clear();
}

}  // namespace quorvat
