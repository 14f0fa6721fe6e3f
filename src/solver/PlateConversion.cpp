// From the model's plates, plate sections and plate loads to the solver's plates.
#include "solver/PlateConversion.h"

#include <algorithm>

#include "core/Tcvn3.h"
#include "solver/SolverMessages.h"

namespace quorvat::solver {
namespace {

// Poisson's ratios outside this range describe no isotropic material a building is made of.
constexpr double LowestPoisson = 0.0;
constexpr double HighestPoisson = 0.5;

template <typename Entry, int Capacity>
const Entry* Named(const CountedTable<Entry, Capacity>& table, const std::string& name) {
  const auto it = std::find_if(table.begin(), table.end(), [&](const Entry& e) { return e.Name == name; });
  return it == table.end() ? nullptr : &*it;
}

// The plate-load type codes of the model file: 1 "TL", 2 "QD", 3 "QT", 4 "QX", 5 "QY".
bool LoadKind(int type, PlateLoadKind& kind) {
  static constexpr PlateLoadKind kinds[5] = {PlateLoadKind::SelfWeight, PlateLoadKind::UniformLocal,
                                             PlateLoadKind::UniformGlobal, PlateLoadKind::AlongX,
                                             PlateLoadKind::AlongY};
  if (type < 1 || type > 5) return false;
  kind = kinds[type - 1];
  return true;
}

bool ConvertPlate(const Model& model, const ElementIndex& nodeIndex, const TGraphShell& shell, FramePlate& plate,
                  SolverError& error) {
  plate.number = shell.Number;
  for (std::size_t c = 0; c < 4; ++c) {
    plate.joints[c] = nodeIndex.Find(shell.Corners[c]);
    if (plate.joints[c] < 0) {
      error = PlateMissingJointError(shell.Number, shell.Corners[c]);
      return false;
    }
  }
  if (shell.MaterialName.empty()) {
    error = PlateNoMaterialError(shell.Number);
    return false;
  }
  if (shell.SectionName.empty()) {
    error = PlateNoSectionError(shell.Number);
    return false;
  }
  const TVlThanh* material = Named(model.Materials, shell.MaterialName);
  if (material == nullptr) {
    error = PlateUnknownMaterialError(shell.Number, Tcvn3ToUtf8(shell.MaterialName));
    return false;
  }
  const TTDTam* section = Named(model.ShellSections, shell.SectionName);
  if (section == nullptr) {
    error = PlateUnknownSectionError(shell.Number, Tcvn3ToUtf8(shell.SectionName));
    return false;
  }
  if (!(material->E > 0.0) || !(material->Poisson >= LowestPoisson && material->Poisson <= HighestPoisson)) {
    error = PlateBadMaterialError(shell.Number, Tcvn3ToUtf8(shell.MaterialName));
    return false;
  }
  static constexpr PlateBehaviour behaviours[3] = {PlateBehaviour::Shell, PlateBehaviour::Bending,
                                                   PlateBehaviour::Membrane};
  const bool known = section->Behaviour < 3;
  if (known) plate.behaviour = behaviours[section->Behaviour];
  // Each action needs the thickness it works with; the other one may be left at 0.
  const bool bends = plate.behaviour != PlateBehaviour::Membrane;
  const bool stretches = plate.behaviour != PlateBehaviour::Bending;
  if (!known || (bends && !(section->BendingThickness > 0.0)) || (stretches && !(section->MembraneThickness > 0.0))) {
    error = PlateBadSectionError(shell.Number, Tcvn3ToUtf8(shell.SectionName));
    return false;
  }
  plate.bendingThickness = bends ? section->BendingThickness : 0.0;
  plate.membraneThickness = stretches ? section->MembraneThickness : 0.0;
  plate.E = material->E;
  plate.poisson = material->Poisson;
  plate.unitWeight = material->UnitWeight;
  return true;
}

}  // namespace

bool ConvertPlates(const Model& model, FrameModel& frame, SolverError& error) {
  const ElementIndex nodeIndex = ElementIndex::Build(model.Nodes);
  frame.plates.clear();
  frame.plates.reserve(model.Shells.size());
  for (std::size_t p = 0; p < model.Shells.size(); ++p) {
    FramePlate plate;
    plate.tablePosition = static_cast<int>(p) + 1;
    if (!ConvertPlate(model, nodeIndex, model.Shells[p], plate, error)) return false;
    frame.plates.push_back(plate);
  }
  for (std::size_t c = 0; c < frame.cases.size(); ++c) {
    FrameLoadCase& out = frame.cases[c];
    for (std::size_t p = 0; p < model.Shells.size(); ++p) {
      for (const TShellLoad& load : model.Shells[p].Loads.Get(static_cast<int>(c) + 1).Loads) {
        PlateLoadKind kind;
        // Another code carries nothing, as an unknown member-load code does.
        if (!LoadKind(load.Type, kind)) continue;
        out.plateLoads.push_back({static_cast<int>(p), kind, load.Values});
      }
    }
  }
  return true;
}

}  // namespace quorvat::solver
