// The plates' part of the global system.
#include "solver/PlateAssembly.h"

#include "solver/SolverMessages.h"

namespace quorvat::solver {

bool PlateAssembly::Prepare(const FrameModel& model, SolverError& error) {
  const std::size_t count = model.plates.size();
  joints_.assign(count, {});
  stiffness_.resize(count);
  std::vector<PlateGeometry> geometry(count);
  std::vector<std::array<Vector3, 4>> corners(count);
  const int jointCount = static_cast<int>(model.joints.size());
  for (std::size_t p = 0; p < count; ++p) {
    const FramePlate& plate = model.plates[p];
    for (std::size_t c = 0; c < 4; ++c) {
      const int joint = plate.joints[c];
      if (joint < 0 || joint >= jointCount) {
        error = PlateMissingJointError(plate.number, joint);
        return false;
      }
      corners[p][c] = model.joints[static_cast<std::size_t>(joint)].position;
    }
    if (!ComputePlateGeometry(corners[p], geometry[p])) {
      error = PlateShapeError(plate.number);
      return false;
    }
    joints_[p] = plate.joints;
    stiffness_[p] = PlateStiffness(plate, geometry[p]);
  }
  loads_.assign(model.cases.size(), {});
  for (std::size_t c = 0; c < model.cases.size(); ++c) {
    for (const PlateLoad& load : model.cases[c].plateLoads) {
      const std::size_t p = static_cast<std::size_t>(load.plate);
      const std::array<Vector3, 4> forces = PlateLoadForces(model.plates[p], geometry[p], corners[p], load);
      Vector24 f = Vector24::Zero();
      for (int i = 0; i < 4; ++i) f.segment<3>(6 * i) = forces[static_cast<std::size_t>(i)];
      loads_[c].emplace_back(load.plate, f);
    }
  }
  return true;
}

std::array<int, 24> PlateAssembly::Dofs(std::size_t plate) const {
  std::array<int, 24> dofs{};
  for (std::size_t c = 0; c < 4; ++c)
    for (int d = 0; d < DofsPerJoint; ++d)
      dofs[c * DofsPerJoint + static_cast<std::size_t>(d)] = joints_[plate][c] * DofsPerJoint + d;
  return dofs;
}

void PlateAssembly::AddJointBlocks(std::vector<Eigen::Matrix<double, 6, 6>>& blocks) const {
  for (std::size_t p = 0; p < stiffness_.size(); ++p)
    for (std::size_t c = 0; c < 4; ++c) {
      const Eigen::Index at = static_cast<Eigen::Index>(c * DofsPerJoint);
      blocks[static_cast<std::size_t>(joints_[p][c])] += stiffness_[p].block<6, 6>(at, at);
    }
}

void PlateAssembly::AddLoads(int c, Eigen::VectorXd& loads, double factor) const {
  for (const auto& [plate, f] : loads_[static_cast<std::size_t>(c)]) {
    const std::array<int, 24> dofs = Dofs(static_cast<std::size_t>(plate));
    for (int i = 0; i < 24; ++i) loads(dofs[static_cast<std::size_t>(i)]) += factor * f(i);
  }
}

void PlateAssembly::AddJointForces(int c, const Eigen::VectorXd& u, Eigen::VectorXd& jointForces) const {
  for (std::size_t p = 0; p < stiffness_.size(); ++p) {
    const std::array<int, 24> dofs = Dofs(p);
    Vector24 motion;
    for (int i = 0; i < 24; ++i) motion(i) = u(dofs[static_cast<std::size_t>(i)]);
    const Vector24 forces = stiffness_[p] * motion;
    for (int i = 0; i < 24; ++i) jointForces(dofs[static_cast<std::size_t>(i)]) += forces(i);
  }
  AddLoads(c, jointForces, -1.0);
}

}  // namespace quorvat::solver
