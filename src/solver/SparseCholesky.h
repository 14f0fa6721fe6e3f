// Sparse Cholesky factorisation of a structure's stiffness matrix through CHOLMOD (supernodal,
// with the fill-reducing ordering its analysis chooses), analysed once and factorised again for
// each new set of values on the same pattern.
#pragma once

#include <Eigen/Core>
#include <Eigen/SparseCore>
#include <cstddef>
#include <memory>
#include <vector>

namespace quorvat::solver {

class SparseCholesky {
 public:
  // The upper triangle (diagonal included) of a symmetric matrix; entries of the lower triangle
  // are ignored. Explicit zeros count as pattern, so that every set of values one structure can
  // take shares one analysis.
  using UpperMatrix = Eigen::SparseMatrix<double, Eigen::ColMajor, long>;

  SparseCholesky();
  ~SparseCholesky();
  SparseCholesky(const SparseCholesky&) = delete;
  SparseCholesky& operator=(const SparseCholesky&) = delete;

  // Factorises `matrix`. The ordering is found on the first call and kept while the pattern stays
  // the same (it is found again when the pattern changes). Returns false when a pivot vanishes,
  // turns negative, or falls below a tiny fraction of its diagonal term (the matrix is singular:
  // a mechanism); `failedUnknown` then names the unknown (a row of `matrix`) first met.
  bool Factorise(const UpperMatrix& matrix, int& failedUnknown);
  // The same with another share of the diagonal term below which a pivot counts as vanished (0:
  // any positive pivot is sound, for a matrix made positive definite on purpose).
  bool Factorise(const UpperMatrix& matrix, int& failedUnknown, double pivotShare);

  // After a successful Factorise: the unknowns (rows of the matrix factorised) whose pivot is at
  // most `share` of their diagonal term, in elimination order.
  std::vector<int> SmallPivots(const UpperMatrix& matrix, double share) const;

  // Solves for every column of `rhs` (after a successful Factorise).
  Eigen::MatrixXd Solve(const Eigen::MatrixXd& rhs) const;

  // Memory of the factor's values, in bytes.
  std::size_t FactorBytes() const;
  // The work of one factorisation on the analysed pattern and of one solve for one column
  // (floating-point operations, as the analysis counts them).
  double FactorFlops() const;
  double SolveFlops() const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

// The most threads the factorisation's dense kernels may use from now on (at least one); the
// threads beyond the caller's own are started the first time they are allowed.
void SetFactorisationThreads(int threads);

}  // namespace quorvat::solver
