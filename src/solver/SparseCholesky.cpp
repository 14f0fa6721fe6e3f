// Sparse Cholesky factorisation through CHOLMOD's C interface (64-bit indices).
#include "solver/SparseCholesky.h"

#include <dlfcn.h>

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstring>
#include <mutex>
#include <vector>

extern "C" {
#include <cholmod.h>
// OpenBLAS, which carries CHOLMOD's dense kernels: its thread count is set at run time.
void openblas_set_num_threads(int threads);
}

namespace quorvat::solver {
namespace {

// A pivot below this fraction of its original diagonal term means a (numerically) singular
// matrix: the dense kernels stop only at a pivot that is not positive, while round-off leaves a
// tiny positive one where a structure is a mechanism.
constexpr double PivotTolerance = 1e-12;

}  // namespace

struct SparseCholesky::State {
  cholmod_common common{};
  cholmod_factor* factor = nullptr;
  std::vector<long> outer;  // the analysed pattern
  std::vector<long> inner;
  double flops = 0;  // of one factorisation on the analysed pattern, as the analysis counts them
  double factorEntries = 0;

  State() {
    cholmod_l_start(&common);
    common.supernodal = CHOLMOD_SUPERNODAL;
    common.print = 0;  // failures are ours to report, as mechanisms
    common.error_handler = nullptr;
  }
  // The solves' result and workspaces, kept from one solve to the next of the same size (their
  // pages are not faulted in again for each solve), one solve at a time.
  std::mutex solving;
  cholmod_dense* solution = nullptr;
  cholmod_dense* workY = nullptr;
  cholmod_dense* workE = nullptr;

  ~State() {
    if (solution != nullptr) cholmod_l_free_dense(&solution, &common);
    if (workY != nullptr) cholmod_l_free_dense(&workY, &common);
    if (workE != nullptr) cholmod_l_free_dense(&workE, &common);
    if (factor != nullptr) cholmod_l_free_factor(&factor, &common);
    cholmod_l_finish(&common);
  }

  bool SamePattern(const UpperMatrix& m) const {
    const std::size_t cols = static_cast<std::size_t>(m.outerSize());
    const std::size_t nnz = static_cast<std::size_t>(m.nonZeros());
    return factor != nullptr && outer.size() == cols + 1 && inner.size() == nnz &&
           std::memcmp(outer.data(), m.outerIndexPtr(), (cols + 1) * sizeof(long)) == 0 &&
           std::memcmp(inner.data(), m.innerIndexPtr(), nnz * sizeof(long)) == 0;
  }

  // The first column in elimination order whose pivot is too small for its diagonal term; -1 when
  // every pivot is sound. The supernodal factor is LL': pivot k is the square of L(k, k).
  long FirstTinyPivot(const UpperMatrix& m, double share) const {
    long first = -1;
    EachSmallPivot(m, share, [&](long k) {
      first = k;
      return false;
    });
    return first;
  }

  // Calls `f(k)` for each column k in elimination order whose pivot is at most `share` of its
  // diagonal term, while f returns true.
  template <typename F>
  void EachSmallPivot(const UpperMatrix& m, double share, F&& f) const {
    const long* super = static_cast<const long*>(factor->super);
    const long* pi = static_cast<const long*>(factor->pi);
    const long* px = static_cast<const long*>(factor->px);
    const long* perm = static_cast<const long*>(factor->Perm);
    const double* x = static_cast<const double*>(factor->x);
    for (std::size_t s = 0; s < factor->nsuper; ++s) {
      const long rows = pi[s + 1] - pi[s];
      for (long k = super[s]; k < super[s + 1]; ++k) {
        const long j = k - super[s];
        const double l = x[px[s] + j * rows + j];
        const long original = perm[k];
        if (!(l * l > share * m.coeff(original, original)) && !f(k)) return;
      }
    }
  }
};

SparseCholesky::SparseCholesky() : state_(std::make_unique<State>()) {}
SparseCholesky::~SparseCholesky() = default;

bool SparseCholesky::Factorise(const UpperMatrix& matrix, int& failedUnknown) {
  return Factorise(matrix, failedUnknown, PivotTolerance);
}

bool SparseCholesky::Factorise(const UpperMatrix& matrix, int& failedUnknown, double pivotShare) {
  assert(matrix.isCompressed() && matrix.rows() == matrix.cols());
  failedUnknown = -1;
  State& s = *state_;
  cholmod_sparse a{};
  a.nrow = a.ncol = static_cast<std::size_t>(matrix.rows());
  a.nzmax = static_cast<std::size_t>(matrix.nonZeros());
  a.p = const_cast<long*>(matrix.outerIndexPtr());
  a.i = const_cast<long*>(matrix.innerIndexPtr());
  a.x = const_cast<double*>(matrix.valuePtr());
  a.stype = 1;
  a.itype = CHOLMOD_LONG;
  a.xtype = CHOLMOD_REAL;
  a.dtype = CHOLMOD_DOUBLE;
  a.sorted = 1;
  a.packed = 1;
  if (!s.SamePattern(matrix)) {
    if (s.factor != nullptr) cholmod_l_free_factor(&s.factor, &s.common);
    s.factor = cholmod_l_analyze(&a, &s.common);
    s.flops = s.common.fl;
    s.factorEntries = s.common.lnz;
    assert(s.factor != nullptr && "the analysis runs out of memory only");
    s.outer.assign(matrix.outerIndexPtr(), matrix.outerIndexPtr() + matrix.outerSize() + 1);
    s.inner.assign(matrix.innerIndexPtr(), matrix.innerIndexPtr() + matrix.nonZeros());
  }
  cholmod_l_factorize(&a, s.factor, &s.common);
  const long* perm = static_cast<const long*>(s.factor->Perm);
  if (s.common.status == CHOLMOD_NOT_POSDEF || s.factor->minor < s.factor->n) {
    failedUnknown = static_cast<int>(perm[s.factor->minor]);
    return false;
  }
  assert(s.common.status == CHOLMOD_OK && s.factor->is_super);
  const long tiny = pivotShare > 0.0 ? s.FirstTinyPivot(matrix, pivotShare) : -1;
  if (tiny >= 0) {
    failedUnknown = static_cast<int>(perm[tiny]);
    return false;
  }
  return true;
}

std::vector<int> SparseCholesky::SmallPivots(const UpperMatrix& matrix, double share) const {
  std::vector<int> out;
  const State& s = *state_;
  if (s.factor == nullptr) return out;
  const long* perm = static_cast<const long*>(s.factor->Perm);
  s.EachSmallPivot(matrix, share, [&](long k) {
    out.push_back(static_cast<int>(perm[k]));
    return true;
  });
  return out;
}

Eigen::MatrixXd SparseCholesky::Solve(const Eigen::MatrixXd& rhs) const {
  State& s = *state_;
  assert(s.factor != nullptr && static_cast<std::size_t>(rhs.rows()) == s.factor->n);
  if (rhs.cols() == 0) return Eigen::MatrixXd(rhs.rows(), 0);
  cholmod_dense b{};
  b.nrow = static_cast<std::size_t>(rhs.rows());
  b.ncol = static_cast<std::size_t>(rhs.cols());
  b.nzmax = b.nrow * b.ncol;
  b.d = b.nrow;
  b.x = const_cast<double*>(rhs.data());
  b.xtype = CHOLMOD_REAL;
  b.dtype = CHOLMOD_DOUBLE;
  const std::lock_guard<std::mutex> lock(s.solving);
  const int solved = cholmod_l_solve2(CHOLMOD_A, s.factor, &b, nullptr, &s.solution, nullptr, &s.workY, &s.workE, &s.common);
  assert(solved && s.solution != nullptr);
  (void)solved;
  return Eigen::Map<const Eigen::MatrixXd>(static_cast<const double*>(s.solution->x), rhs.rows(), rhs.cols());
}

std::size_t SparseCholesky::FactorBytes() const {
  return state_->factor != nullptr ? state_->factor->xsize * sizeof(double) : 0;
}

double SparseCholesky::FactorFlops() const { return state_->flops; }

double SparseCholesky::SolveFlops() const { return 4 * state_->factorEntries; }

void SetFactorisationThreads(int threads) {
  openblas_set_num_threads(std::max(threads, 1));
  // CHOLMOD also opens OpenMP regions of a fixed thread count around small loops of each
  // supernode (clearing its maps), on the OpenMP runtime it brings. Their threads' waiting spins
  // cost far more than the loops, on a busy machine a hundredfold: no region may be active, so
  // each runs on the calling thread. The runtime is looked up, not linked, so that our own code
  // is not built for OpenMP.
  using SetLevels = void (*)(int);
  static const SetLevels levels = reinterpret_cast<SetLevels>(dlsym(RTLD_DEFAULT, "omp_set_max_active_levels"));
  if (levels != nullptr) levels(0);
}

}  // namespace quorvat::solver
