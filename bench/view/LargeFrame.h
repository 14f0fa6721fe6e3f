// The largest regular frame the model file holds, 27 x 27 bays of 6 x 5 m and 27 storeys of
// 3.5 m (21,952 joints, 61,992 members), with the member forces of one load case written as the
// solver writes them, for the result benchmarks of the view.
#pragma once

#include <unistd.h>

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
      const double length = m % 3 == 0 ? 3.5 : 6.0;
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
