// Sparse Cholesky factorisation of a structure's stiffness matrix by the multifrontal method on a
// nested-dissection ordering of the joints: dense fronts (blocked Cholesky, matrix products) keep
// large frames fast, where a column-by-column factorisation spends most of its time on fill.
#pragma once

#include <Eigen/Core>
#include <Eigen/SparseCore>
#include <vector>

namespace quorvat::solver {

class MultifrontalCholesky {
 public:
  using SparseMatrix = Eigen::SparseMatrix<double, Eigen::ColMajor, int>;

  // `matrix`: the symmetric positive definite matrix with both triangles stored. `group[i]`: the
  // joint of unknown i (unknowns of one joint stay together); `positions[g]`: where joint g lies,
  // which guides the ordering. Returns false when a pivot vanishes or turns negative (the matrix
  // is singular: a mechanism); `failedUnknown` then names the unknown where it happened.
  bool Factorise(const SparseMatrix& matrix, const std::vector<int>& group,
                 const std::vector<Eigen::Vector3d>& positions, int& failedUnknown);

  // Solves for every column of `rhs` (after a successful Factorise).
  Eigen::MatrixXd Solve(const Eigen::MatrixXd& rhs) const;

  // Memory of the factor, in bytes.
  std::size_t FactorBytes() const;

 private:
  struct Front {
    std::vector<int> own;       // unknowns eliminated here, in order
    std::vector<int> boundary;  // unknowns of later fronts that this one updates
    Eigen::MatrixXd l11;        // own x own, lower triangular
    Eigen::MatrixXd l21;        // boundary x own
    std::vector<int> children;
  };

  struct TreeNode {
    std::vector<int> groups;  // joints eliminated at this node
    std::vector<int> children;
  };

  void Order(const SparseMatrix& matrix, const std::vector<int>& group,
             const std::vector<Eigen::Vector3d>& positions);
  int Dissect(std::vector<int>& joints, const std::vector<Eigen::Vector3d>& positions);

  std::vector<std::vector<int>> adjacency_;  // joint graph
  std::vector<std::vector<int>> groupUnknowns_;
  std::vector<TreeNode> tree_;
  std::vector<int> postorder_;               // tree nodes, children first
  std::vector<Front> fronts_;                // in postorder
  std::vector<int> mark_;
  int markValue_ = 0;
};

}  // namespace quorvat::solver
