// One plate as a finite element: a flat four-node shell made of a membrane with drilling rotations
// and a plate-bending element that stays free of shear locking when the plate is thin.
#pragma once

#include <Eigen/Core>
#include <array>

#include "solver/FrameModel.h"

namespace quorvat::solver {

using Matrix24 = Eigen::Matrix<double, 24, 24>;
using Vector24 = Eigen::Matrix<double, 24, 1>;

// Where a plate lies: its local axes and its corners in the plate's plane. A slightly warped
// plate is taken as its projection onto the mean plane.
struct PlateGeometry {
  Eigen::Matrix3d rotation = Eigen::Matrix3d::Identity();  // rows: local axes 1, 2, 3 in global components
  Vector3 centre = Vector3::Zero();                        // mean of the corners
  std::array<Eigen::Vector2d, 4> corners{};                // local 1, 2 coordinates from the centre
  double area = 0.0;
};

// False when the corners do not make a convex quadrilateral of positive area (corners that
// coincide, a re-entrant corner, crossing edges). A corner 4 equal to corner 1 makes a triangle,
// which is accepted.
bool ComputePlateGeometry(const std::array<Vector3, 4>& corners, PlateGeometry& geometry);

// The stiffness in global axes over the six motions of corners 1..4 (corner after corner):
// membrane with drilling for Shell and Membrane, bending for Shell and Bending.
Matrix24 PlateStiffness(const FramePlate& plate, const PlateGeometry& geometry);

// The forces at the four corners (global axes) that do the same work as a load spread over the
// plate. `corners` are the corner joints' positions, for loads that vary with height.
std::array<Vector3, 4> PlateLoadForces(const FramePlate& plate, const PlateGeometry& geometry,
                                       const std::array<Vector3, 4>& corners, const PlateLoad& load);

}  // namespace quorvat::solver
