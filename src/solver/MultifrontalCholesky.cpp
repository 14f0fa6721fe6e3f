// Multifrontal Cholesky factorisation on a nested-dissection ordering of the joints.
#include "solver/MultifrontalCholesky.h"

#include <Eigen/Cholesky>
#include <Eigen/Dense>
#include <algorithm>
#include <cmath>
#include <numeric>

namespace quorvat::solver {
namespace {

// Parts of at most this many joints are not divided further: one dense front each.
constexpr std::size_t LeafJoints = 16;
// A separator larger than this share of its part means the part does not divide well (a joint
// tied to everything): it is then eliminated as one front.
constexpr double MaxSeparatorShare = 0.6;
// Columns per block of the partial factorisation of a front.
constexpr int BlockColumns = 64;
// A pivot below this fraction of its original diagonal term means a (numerically) singular matrix.
constexpr double PivotTolerance = 1e-12;

// Factorises the first p columns of the symmetric front F (lower triangle) in place:
// F11 = L11 L11^T, F21 := L21, F22 := F22 - L21 L21^T. Returns the index of the first pivot that
// vanished, or -1.
int PartialCholesky(Eigen::MatrixXd& f, int p, const std::vector<double>& originalDiagonal) {
  const int s = static_cast<int>(f.rows());
  for (int k0 = 0; k0 < p; k0 += BlockColumns) {
    const int kb = std::min(BlockColumns, p - k0);
    // The diagonal block, column by column.
    for (int j = k0; j < k0 + kb; ++j) {
      const int w = j - k0;  // columns of this block already done
      double d = f(j, j);
      if (w > 0) d -= f.block(j, k0, 1, w).squaredNorm();
      if (!(d > PivotTolerance * originalDiagonal[static_cast<std::size_t>(j)])) return j;
      const double root = std::sqrt(d);
      f(j, j) = root;
      const int below = k0 + kb - j - 1;
      if (below > 0) {
        if (w > 0)
          f.block(j + 1, j, below, 1).noalias() -= f.block(j + 1, k0, below, w) * f.block(j, k0, 1, w).transpose();
        f.block(j + 1, j, below, 1) /= root;
      }
    }
    const int rest = s - (k0 + kb);
    if (rest <= 0) continue;
    auto panel = f.block(k0 + kb, k0, rest, kb);
    const auto diagonal = f.block(k0, k0, kb, kb);
    diagonal.triangularView<Eigen::Lower>().transpose().template solveInPlace<Eigen::OnTheRight>(panel);
    f.block(k0 + kb, k0 + kb, rest, rest).selfadjointView<Eigen::Lower>().rankUpdate(panel, -1.0);
  }
  return -1;
}

}  // namespace

int MultifrontalCholesky::Dissect(std::vector<int>& joints, const std::vector<Eigen::Vector3d>& positions) {
  const auto leaf = [&] {
    TreeNode node;
    node.groups = joints;
    tree_.push_back(std::move(node));
    return static_cast<int>(tree_.size()) - 1;
  };
  if (joints.size() <= LeafJoints) return leaf();

  // Split along the axis of widest spread at the median coordinate.
  Eigen::Vector3d lo = positions[static_cast<std::size_t>(joints.front())];
  Eigen::Vector3d hi = lo;
  for (int g : joints) {
    lo = lo.cwiseMin(positions[static_cast<std::size_t>(g)]);
    hi = hi.cwiseMax(positions[static_cast<std::size_t>(g)]);
  }
  int axes[3] = {0, 1, 2};
  const Eigen::Vector3d spread = hi - lo;
  std::sort(axes, axes + 3, [&](int a, int b) { return spread(a) > spread(b); });
  std::vector<int> sideA;
  for (int axis : axes) {
    if (!(spread(axis) > 0.0)) break;
    std::vector<double> coordinate;
    coordinate.reserve(joints.size());
    for (int g : joints) coordinate.push_back(positions[static_cast<std::size_t>(g)](axis));
    auto middle = coordinate.begin() + static_cast<std::ptrdiff_t>(coordinate.size() / 2);
    std::nth_element(coordinate.begin(), middle, coordinate.end());
    const double value = *middle;
    sideA.clear();
    for (int g : joints)
      if (positions[static_cast<std::size_t>(g)](axis) < value) sideA.push_back(g);
    if (sideA.empty()) {
      for (int g : joints)
        if (positions[static_cast<std::size_t>(g)](axis) <= value) sideA.push_back(g);
    }
    if (!sideA.empty() && sideA.size() < joints.size()) break;
    sideA.clear();
  }
  if (sideA.empty()) return leaf();

  // Marks: 1 in this part on side B, 2 in this part on side A.
  ++markValue_;
  const int inB = markValue_;
  ++markValue_;
  const int inA = markValue_;
  for (int g : joints) mark_[static_cast<std::size_t>(g)] = inB;
  for (int g : sideA) mark_[static_cast<std::size_t>(g)] = inA;
  std::vector<int> separatorB, separatorA;
  for (int g : joints) {
    const int own = mark_[static_cast<std::size_t>(g)];
    const int other = own == inA ? inB : inA;
    for (int n : adjacency_[static_cast<std::size_t>(g)]) {
      if (mark_[static_cast<std::size_t>(n)] == other) {
        (own == inA ? separatorA : separatorB).push_back(g);
        break;
      }
    }
  }
  std::vector<int>& separator = separatorA.size() < separatorB.size() ? separatorA : separatorB;
  if (static_cast<double>(separator.size()) > MaxSeparatorShare * static_cast<double>(joints.size())) return leaf();
  ++markValue_;
  const int inSeparator = markValue_;
  for (int g : separator) mark_[static_cast<std::size_t>(g)] = inSeparator;
  std::vector<int> partA, partB;
  for (int g : joints) {
    const int m = mark_[static_cast<std::size_t>(g)];
    if (m == inA) partA.push_back(g);
    else if (m == inB) partB.push_back(g);
  }
  TreeNode node;
  node.groups = separator;
  std::vector<int>().swap(joints);  // the part is not needed any more: keep the recursion lean
  if (!partA.empty()) node.children.push_back(Dissect(partA, positions));
  if (!partB.empty()) node.children.push_back(Dissect(partB, positions));
  tree_.push_back(std::move(node));
  return static_cast<int>(tree_.size()) - 1;
}

void MultifrontalCholesky::Order(const SparseMatrix& matrix, const std::vector<int>& group,
                                 const std::vector<Eigen::Vector3d>& positions) {
  const std::size_t groups = positions.size();
  const int n = static_cast<int>(matrix.cols());
  groupUnknowns_.assign(groups, {});
  for (int i = 0; i < n; ++i) groupUnknowns_[static_cast<std::size_t>(group[static_cast<std::size_t>(i)])].push_back(i);
  adjacency_.assign(groups, {});
  for (int j = 0; j < n; ++j) {
    const int gj = group[static_cast<std::size_t>(j)];
    for (SparseMatrix::InnerIterator it(matrix, j); it; ++it) {
      const int gi = group[static_cast<std::size_t>(it.row())];
      if (gi != gj) adjacency_[static_cast<std::size_t>(gj)].push_back(gi);
    }
  }
  for (auto& list : adjacency_) {
    std::sort(list.begin(), list.end());
    list.erase(std::unique(list.begin(), list.end()), list.end());
  }
  mark_.assign(groups, 0);
  markValue_ = 0;
  tree_.clear();
  std::vector<int> active;
  for (std::size_t g = 0; g < groups; ++g)
    if (!groupUnknowns_[g].empty()) active.push_back(static_cast<int>(g));
  std::vector<int> roots;
  if (!active.empty()) roots.push_back(Dissect(active, positions));

  // Postorder: children before their parent (the tree was built children first, so the node
  // indices already are one; kept explicit for clarity of the elimination order).
  postorder_.clear();
  std::vector<std::pair<int, std::size_t>> stack;
  for (int root : roots) {
    stack.emplace_back(root, 0);
    while (!stack.empty()) {
      auto& [node, next] = stack.back();
      const auto& children = tree_[static_cast<std::size_t>(node)].children;
      if (next < children.size()) {
        const int child = children[next++];
        stack.emplace_back(child, 0);
      } else {
        postorder_.push_back(node);
        stack.pop_back();
      }
    }
  }

  // Elimination positions of the joints, and each front's boundary: the joints of later fronts
  // that its part of the structure touches (directly or through its children's fill).
  std::vector<int> position(groups, -1);
  std::vector<int> frontOfNode(tree_.size(), -1);
  int next = 0;
  fronts_.assign(postorder_.size(), Front{});
  std::vector<int> domainEnd(postorder_.size(), -1);
  std::vector<std::vector<int>> boundaryGroups(postorder_.size());
  for (std::size_t f = 0; f < postorder_.size(); ++f) {
    const TreeNode& node = tree_[static_cast<std::size_t>(postorder_[f])];
    frontOfNode[static_cast<std::size_t>(postorder_[f])] = static_cast<int>(f);
    for (int g : node.groups) position[static_cast<std::size_t>(g)] = next++;
  }
  for (std::size_t f = 0; f < postorder_.size(); ++f) {
    const TreeNode& node = tree_[static_cast<std::size_t>(postorder_[f])];
    Front& front = fronts_[f];
    int end = -1;
    for (int g : node.groups) end = std::max(end, position[static_cast<std::size_t>(g)]);
    std::vector<int> candidates;
    for (int child : node.children) {
      const int cf = frontOfNode[static_cast<std::size_t>(child)];
      front.children.push_back(cf);
      end = std::max(end, domainEnd[static_cast<std::size_t>(cf)]);
      candidates.insert(candidates.end(), boundaryGroups[static_cast<std::size_t>(cf)].begin(),
                        boundaryGroups[static_cast<std::size_t>(cf)].end());
    }
    for (int g : node.groups)
      candidates.insert(candidates.end(), adjacency_[static_cast<std::size_t>(g)].begin(),
                        adjacency_[static_cast<std::size_t>(g)].end());
    domainEnd[f] = end;
    std::vector<int>& boundary = boundaryGroups[f];
    for (int g : candidates)
      if (position[static_cast<std::size_t>(g)] > end) boundary.push_back(g);
    std::sort(boundary.begin(), boundary.end(), [&](int a, int b) {
      return position[static_cast<std::size_t>(a)] < position[static_cast<std::size_t>(b)];
    });
    boundary.erase(std::unique(boundary.begin(), boundary.end()), boundary.end());
    for (int g : node.groups)
      front.own.insert(front.own.end(), groupUnknowns_[static_cast<std::size_t>(g)].begin(),
                       groupUnknowns_[static_cast<std::size_t>(g)].end());
    for (int g : boundary)
      front.boundary.insert(front.boundary.end(), groupUnknowns_[static_cast<std::size_t>(g)].begin(),
                            groupUnknowns_[static_cast<std::size_t>(g)].end());
    // Children's boundaries are no longer needed once the parent has merged them.
    for (int cf : front.children) std::vector<int>().swap(boundaryGroups[static_cast<std::size_t>(cf)]);
  }
}

bool MultifrontalCholesky::Factorise(const SparseMatrix& matrix, const std::vector<int>& group,
                                     const std::vector<Eigen::Vector3d>& positions, int& failedUnknown) {
  failedUnknown = -1;
  Order(matrix, group, positions);
  const int n = static_cast<int>(matrix.cols());
  std::vector<int> where(static_cast<std::size_t>(n), -1);
  struct Update {
    const std::vector<int>* unknowns;
    Eigen::MatrixXd values;
  };
  std::vector<Update> stack;
  std::vector<double> originalDiagonal;
  for (Front& front : fronts_) {
    const int p = static_cast<int>(front.own.size());
    const int m = static_cast<int>(front.boundary.size());
    const int s = p + m;
    for (int k = 0; k < p; ++k) where[static_cast<std::size_t>(front.own[static_cast<std::size_t>(k)])] = k;
    for (int k = 0; k < m; ++k) where[static_cast<std::size_t>(front.boundary[static_cast<std::size_t>(k)])] = p + k;
    Eigen::MatrixXd f = Eigen::MatrixXd::Zero(s, s);
    originalDiagonal.assign(static_cast<std::size_t>(p), 0.0);
    for (int k = 0; k < p; ++k) {
      for (SparseMatrix::InnerIterator it(matrix, front.own[static_cast<std::size_t>(k)]); it; ++it) {
        const int w = where[static_cast<std::size_t>(it.row())];
        if (w >= k) f(w, k) += it.value();
        if (w == k) originalDiagonal[static_cast<std::size_t>(k)] = std::fabs(it.value());
      }
    }
    // Children's updates lie on top of the stack, one for each child with a boundary.
    int pending = 0;
    for (int child : front.children)
      if (!fronts_[static_cast<std::size_t>(child)].boundary.empty()) ++pending;
    for (int c = 0; c < pending; ++c) {
      const Update& update = stack[stack.size() - static_cast<std::size_t>(pending - c)];
      const std::vector<int>& unknowns = *update.unknowns;
      const int size = static_cast<int>(unknowns.size());
      std::vector<int> map(static_cast<std::size_t>(size));
      for (int a = 0; a < size; ++a) map[static_cast<std::size_t>(a)] = where[static_cast<std::size_t>(unknowns[static_cast<std::size_t>(a)])];
      for (int b = 0; b < size; ++b) {
        const int col = map[static_cast<std::size_t>(b)];
        for (int a = b; a < size; ++a) f(map[static_cast<std::size_t>(a)], col) += update.values(a, b);
      }
    }
    stack.resize(stack.size() - static_cast<std::size_t>(pending));

    const int failed = PartialCholesky(f, p, originalDiagonal);
    if (failed >= 0) {
      failedUnknown = front.own[static_cast<std::size_t>(failed)];
      return false;
    }
    front.l11 = f.topLeftCorner(p, p).triangularView<Eigen::Lower>();
    front.l21 = f.bottomLeftCorner(m, p);
    if (m > 0) stack.push_back({&front.boundary, f.bottomRightCorner(m, m)});
    for (int u : front.own) where[static_cast<std::size_t>(u)] = -1;
    for (int u : front.boundary) where[static_cast<std::size_t>(u)] = -1;
  }
  return true;
}

Eigen::MatrixXd MultifrontalCholesky::Solve(const Eigen::MatrixXd& rhs) const {
  Eigen::MatrixXd x = rhs;
  const Eigen::Index k = x.cols();
  Eigen::MatrixXd own, boundary;
  for (const Front& front : fronts_) {
    const Eigen::Index p = static_cast<Eigen::Index>(front.own.size());
    const Eigen::Index m = static_cast<Eigen::Index>(front.boundary.size());
    own.resize(p, k);
    for (Eigen::Index i = 0; i < p; ++i) own.row(i) = x.row(front.own[static_cast<std::size_t>(i)]);
    front.l11.triangularView<Eigen::Lower>().solveInPlace(own);
    for (Eigen::Index i = 0; i < p; ++i) x.row(front.own[static_cast<std::size_t>(i)]) = own.row(i);
    if (m > 0) {
      boundary.noalias() = front.l21 * own;
      for (Eigen::Index i = 0; i < m; ++i) x.row(front.boundary[static_cast<std::size_t>(i)]) -= boundary.row(i);
    }
  }
  for (auto it = fronts_.rbegin(); it != fronts_.rend(); ++it) {
    const Front& front = *it;
    const Eigen::Index p = static_cast<Eigen::Index>(front.own.size());
    const Eigen::Index m = static_cast<Eigen::Index>(front.boundary.size());
    own.resize(p, k);
    for (Eigen::Index i = 0; i < p; ++i) own.row(i) = x.row(front.own[static_cast<std::size_t>(i)]);
    if (m > 0) {
      boundary.resize(m, k);
      for (Eigen::Index i = 0; i < m; ++i) boundary.row(i) = x.row(front.boundary[static_cast<std::size_t>(i)]);
      own.noalias() -= front.l21.transpose() * boundary;
    }
    front.l11.triangularView<Eigen::Lower>().transpose().solveInPlace(own);
    for (Eigen::Index i = 0; i < p; ++i) x.row(front.own[static_cast<std::size_t>(i)]) = own.row(i);
  }
  return x;
}

std::size_t MultifrontalCholesky::FactorBytes() const {
  std::size_t bytes = 0;
  for (const Front& front : fronts_)
    bytes += static_cast<std::size_t>(front.l11.size() + front.l21.size()) * sizeof(double);
  return bytes;
}

}  // namespace quorvat::solver
