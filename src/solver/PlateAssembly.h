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

  std::size_t Count() const { return stiffness_.size(); }
  // A plate's stiffness in global axes, over the directions Dofs gives (corner after corner).
  const Matrix24& Stiffness(std::size_t plate) const { return stiffness_[plate]; }
  // The global directions of a plate's 24 corner motions (joint x DofsPerJoint + direction).
  std::array<int, 24> Dofs(std::size_t plate) const;

  // Adds each plate's stiffness at its corners to those joints' own 6 x 6 blocks.
  void AddJointBlocks(std::vector<Eigen::Matrix<double, 6, 6>>& blocks) const;

  // Adds the joint forces of the plate loads of case c, times `factor`, to `loads` (global
  // directions).
  void AddLoads(int c, Eigen::VectorXd& loads, double factor = 1.0) const;

  // Adds what the joints give the plates in case c under the displacements u: each plate's
  // stiffness times its corners' motion, less the joint forces of its loads.
  void AddJointForces(int c, const Eigen::VectorXd& u, Eigen::VectorXd& jointForces) const;

 private:
  std::vector<std::array<int, 4>> joints_;                 // per plate: joint indices
  std::vector<Matrix24> stiffness_;                        // per plate, global axes
  std::vector<std::vector<std::pair<int, Vector24>>> loads_;  // per case: plate and its corner forces
};

}  // namespace quorvat::solver
