// The plates' part of the global system: their stiffness and the joint forces of their loads,
// added over the same joint directions that the members use, and what they put on the joints
// once the displacements are known (for the reactions).
#pragma once

#include <Eigen/Core>
#include <array>
#include <vector>

#include "solver/FrameModel.h"
#include "solver/PlateElement.h"

namespace quorvat::solver {

class PlateAssembly {
 public:
  // Computes every plate's stiffness and the corner forces of its loads in every load case.
  // False with a message for a plate whose joints are not in the model or whose corners do not
  // make a convex quadrilateral.
  bool Prepare(const FrameModel& model, SolverError& error);

  // Adds each plate's diagonal stiffness to `diagonal` (global directions, joint after joint).
  void AddDiagonal(Eigen::VectorXd& diagonal) const;

  // Calls place(row, column, value) for every stiffness entry of every plate, rows and columns
  // being global directions (joint x DofsPerJoint + direction).
  template <typename Place>
  void AddStiffness(Place&& place) const {
    for (std::size_t p = 0; p < stiffness_.size(); ++p) {
      const std::array<int, 24> dofs = Dofs(p);
      const Matrix24& k = stiffness_[p];
      for (int j = 0; j < 24; ++j)
        for (int i = 0; i < 24; ++i)
          if (k(i, j) != 0.0) place(dofs[static_cast<std::size_t>(i)], dofs[static_cast<std::size_t>(j)], k(i, j));
    }
  }

  // Adds the joint forces of the plate loads of case c, times `factor`, to `loads` (global
  // directions).
  void AddLoads(int c, Eigen::VectorXd& loads, double factor = 1.0) const;

  // Adds what the joints give the plates in case c under the displacements u: each plate's
  // stiffness times its corners' motion, less the joint forces of its loads.
  void AddJointForces(int c, const Eigen::VectorXd& u, Eigen::VectorXd& jointForces) const;

 private:
  std::array<int, 24> Dofs(std::size_t plate) const;

  std::vector<std::array<int, 4>> joints_;                 // per plate: joint indices
  std::vector<Matrix24> stiffness_;                        // per plate, global axes
  std::vector<std::vector<std::pair<int, Vector24>>> loads_;  // per case: plate and its corner forces
};

}  // namespace quorvat::solver
