// The largest regular frame the model file holds, 27 x 27 bays of 6 x 5 m and 27 storeys of
// 3.5 m (21,952 joints, 61,992 members), loaded as engineers load a building (load case 1: its
// self weight and a uniform load on every beam), with the member forces of that case written as
// the solver writes them, for the result benchmarks of the view.
#pragma once

#include <unistd.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "core/Bien.h"
#include "core/ResultFiles.h"

namespace quorvat::bench {

// Stations of a member's forces: ends, quarters and between.
inline constexpr int FrameStations = 7;

// Concrete of 2.5 T/m3, 40 x 40 cm columns and 30 x 50 cm beams; 2 T/m down on every beam.
inline constexpr double BeamLoad = -2.0;
inline constexpr double SelfWeightFactor = -1.1;

inline TMemberLoad FrameLoad(int type, std::array<double, 8> values) {
  TMemberLoad load;
  load.Type = static_cast<std::uint8_t>(type);
  load.Values = values;
  return load;
}

// Material, sections and the loads of case 1 on the frame's members (joints numbered in table
// order).
inline void LoadLikeABuilding(Model& model) {
  TVlThanh concrete;
  concrete.Name = "BT";
  concrete.E = 2.65e6;
  concrete.Poisson = 0.2;
  concrete.UnitWeight = 2.5;
  model.Materials.Add(concrete);
  TTDThanh column;
  column.Name = "C40X40";
  column.Values = {0.4, 0.4};
  model.Sections.Add(column);
  TTDThanh beam;
  beam.Name = "D30X50";
  beam.Values = {0.3, 0.5};
  model.Sections.Add(beam);
  const TMemberLoad selfWeight = FrameLoad(MemberLoadType::SelfWeight, {0, 0, 0, 0, 0, SelfWeightFactor});
  const TMemberLoad uniform = FrameLoad(MemberLoadType::UniformGlobal, {0, 0, 1, 0, 0, BeamLoad});
  for (TGraphLine& member : model.Members) {
    const auto height = [&model](int joint) { return model.Nodes[static_cast<std::size_t>(joint - 1)].Z; };
    const bool isColumn = height(member.NodeI) != height(member.NodeJ);
    member.MaterialName = concrete.Name;
    member.SectionName = isColumn ? column.Name : beam.Name;
    TMemberLoadBlock& loads = member.UserLoads.Edit(1);
    loads.Add(selfWeight);
    if (!isColumn) loads.Add(uniform);
  }
  model.LoadCaseCount = 1;
}

// Fixed feet: every joint on the ground restrained in all six motions.
inline void FixFeet(Model& model) {
  const int fixed = FindOrAddRestraintPattern(model, "111111");
  for (TGraphNode& node : model.Nodes)
    if (node.Z == 0.0) node.Restraint = static_cast<std::uint8_t>(fixed);
}

inline Model LargeFrame(int bays) {
  Model model;
  const auto number = [bays](int i, int j, int k) { return (k * (bays + 1) + j) * (bays + 1) + i + 1; };
  for (int k = 0; k <= bays; ++k)
    for (int j = 0; j <= bays; ++j)
      for (int i = 0; i <= bays; ++i) AddNode(model, 6.0 * i, 5.0 * j, 3.5 * k);
  for (int k = 1; k <= bays; ++k)
    for (int j = 0; j <= bays; ++j)
      for (int i = 0; i <= bays; ++i) {
        AddMember(model, number(i, j, k - 1), number(i, j, k));
        if (i < bays) AddMember(model, number(i, j, k), number(i + 1, j, k));
        if (j < bays) AddMember(model, number(i, j, k), number(i, j + 1, k));
      }
  LoadLikeABuilding(model);
  return model;
}

// A folder of its own with the model's base name in it and the forces of load case 1: a parabola
// of moments along each member, shears and a constant axial force.
struct FrameResults {
  std::filesystem::path folder;

  FrameResults(Model& model, const std::string& name) {
    folder = std::filesystem::temp_directory_path() / (name + "_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    model.ModelBaseName = (folder / "frame").string();
    model.WorkFolder = folder.string();
    model.LoadCaseCount = 1;
    model.CurrentLoadCase = 1;
    std::vector<TMemberForceRecord> records(model.Members.size());
    for (std::size_t m = 0; m < records.size(); ++m) {
      TMemberForceRecord& r = records[m];
      r.MemberNumber = model.Members[m].Number;
      r.MemberPosition = static_cast<int>(m + 1);
      r.StationCount = FrameStations;
      const TGraphNode& a = model.Nodes[static_cast<std::size_t>(model.Members[m].NodeI - 1)];
      const TGraphNode& b = model.Nodes[static_cast<std::size_t>(model.Members[m].NodeJ - 1)];
      const double length = std::hypot(b.X - a.X, b.Y - a.Y, b.Z - a.Z);
      for (int s = 0; s < FrameStations; ++s) {
        const double x = length * s / (FrameStations - 1);
        const std::size_t i = static_cast<std::size_t>(s);
        r.StationPositions[i] = x;
        r.Forces[0][i] = -10.0 - static_cast<double>(m % 17);
        r.Forces[1][i] = 6.0 - 2.0 * x;
        r.Forces[5][i] = x * (length - x) - length * length / 12.0;
      }
    }
    if (!WriteMemberForceFile(MemberForceFileName(model.ModelBaseName, 1), records)) std::abort();
  }
  ~FrameResults() {
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  }
};

}  // namespace quorvat::bench
