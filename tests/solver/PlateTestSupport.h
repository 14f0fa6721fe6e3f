// Plates for the solver tests: a plate on four joints, and meshes of rectangles.
#pragma once

#include <functional>
#include <vector>

#include "FrameTestSupport.h"

namespace quorvat::solver::test {

inline int AddPlate(FrameModel& m, std::array<int, 4> joints, PlateBehaviour behaviour, double thickness,
                    double modulus = E, double poisson = 0.3) {
  FramePlate p;
  p.number = static_cast<int>(m.plates.size()) + 1;
  p.tablePosition = p.number;
  p.joints = joints;
  p.behaviour = behaviour;
  p.bendingThickness = behaviour == PlateBehaviour::Membrane ? 0.0 : thickness;
  p.membraneThickness = behaviour == PlateBehaviour::Bending ? 0.0 : thickness;
  p.E = modulus;
  p.poisson = poisson;
  m.plates.push_back(p);
  return static_cast<int>(m.plates.size()) - 1;
}

// A grid of (nx + 1) x (ny + 1) joints at place(i / nx, j / ny), numbered from `firstNumber` row
// by row; `restraints` gives each joint's restraint pattern. Returns the joint indices [j][i].
inline std::vector<std::vector<int>> AddJointGrid(FrameModel& m, int nx, int ny, int firstNumber,
                                                  const std::function<Vector3(double, double)>& place,
                                                  const std::function<const char*(int, int)>& restraints) {
  std::vector<std::vector<int>> grid(static_cast<std::size_t>(ny + 1));
  for (int j = 0; j <= ny; ++j)
    for (int i = 0; i <= nx; ++i) {
      const Vector3 p = place(static_cast<double>(i) / nx, static_cast<double>(j) / ny);
      grid[static_cast<std::size_t>(j)].push_back(
          AddJoint(m, firstNumber + j * (nx + 1) + i, p.x(), p.y(), p.z(), restraints(i, j)));
    }
  return grid;
}

// One plate per cell of a joint grid, corners counter-clockwise in the grid's own (i, j) axes.
inline void AddPlateGrid(FrameModel& m, const std::vector<std::vector<int>>& grid, PlateBehaviour behaviour,
                         double thickness, double modulus = E, double poisson = 0.3) {
  for (std::size_t j = 0; j + 1 < grid.size(); ++j)
    for (std::size_t i = 0; i + 1 < grid[j].size(); ++i)
      AddPlate(m, {grid[j][i], grid[j][i + 1], grid[j + 1][i + 1], grid[j + 1][i]}, behaviour, thickness, modulus,
               poisson);
}

}  // namespace quorvat::solver::test
