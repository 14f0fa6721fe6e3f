// Linear static analysis by the direct stiffness method: sparse assembly, a sparse Cholesky
// factorisation, one solve per load case, and the member forces by statics.
#include "solver/FrameSolver.h"

#include <Eigen/Eigenvalues>
#include <Eigen/Cholesky>
#include <Eigen/QR>
#include <Eigen/Sparse>
#include <algorithm>
#include <array>
#include <cassert>
#include <cmath>
#include <limits>
#include <memory>
#include <set>

#include "solver/MemberElement.h"
#include "solver/PlateAssembly.h"
#include "solver/SolverMessages.h"
#include "solver/SolverThreads.h"
#include "solver/SparseCholesky.h"

namespace quorvat::solver {
namespace {

using SparseMatrix = Eigen::SparseMatrix<double, Eigen::ColMajor, int>;
using Triplet = Eigen::Triplet<double, int>;
using UpperTriplet = Eigen::Triplet<double, long>;

// A direction whose stiffness is below this fraction of the largest is held by nothing.
constexpr double ZeroStiffnessTolerance = 1e-14;
// A load acts along a free direction combination of a joint when its component along it exceeds
// this fraction of the joint's load: what is left is the round-off of turning member loads into
// joint loads.
constexpr double FreeCombinationLoadTolerance = 1e-9;
// Parts of a free motion below this fraction of its largest are round-off, not motion.
constexpr double MechanismMotionTolerance = 1e-8;
// A free motion of the structure (a bay's sway) takes a load when the work of the loads along it
// exceeds this fraction of the most they could do along a motion of its size: what is left is
// round-off.
constexpr double FreeMotionLoadTolerance = 1e-8;
// A motion found for a free motion of the structure must move nothing stiff: what the structure
// resists of it stays below this fraction of the largest stiffness term.
constexpr double FreeMotionResidualTolerance = 1e-6;
// The ground springs that find every free unknown in one factorisation: this share of each
// diagonal term (of the largest term where the diagonal is smaller). The pivots they leave at free
// unknowns are of their size; a pivot below FreeMotionPivotShare of its diagonal term marks one,
// as the pivot test of the factorisation itself does (SparseCholesky's PivotTolerance).
constexpr double FreeMotionGroundShare = 1e-14;
constexpr double FreeMotionPivotShare = 1e-12;
// The most free motions of one state that are held, besides one for each member out of work (each
// storey of a braced tower whose braces are all slack sways); beyond, the structure is reported as
// a mechanism.
constexpr std::size_t MostFreeMotions = 200;
// A member takes part in a free motion when its stretch exceeds this fraction of the motion.
constexpr double MotionStretchTolerance = 1e-6;
// Free-dof counts from which the factorisation's dense kernels use more than one thread: below
// it their start costs more than they save.
constexpr int ThreadedFactorisationDofs = 20000;
// A tension- or compression-only member changes state only when its end-to-end stretch exceeds
// this fraction of its length, so that a member exactly at rest does not flip back and forth.
constexpr double SwitchingStretchTolerance = 1e-12;
// A switched state is solved by the correction from the factor with every member working while
// every pivot of I - W' K^-1 W is above this (each is between 0 and 1: about the share of its
// stiffness along a part of W that the structure keeps with the members out of work); below, the
// state is at or close to a free motion and is factorised itself.
constexpr double CorrectionPivotShare = 1e-6;
// The correction is refined by its residual where the square root of a pivot of I - W' K^-1 W is
// below this (the structure keeps less than 1e-4 of the stiffness along a part).
constexpr double CorrectionRefinePivot = 1e-2;
// The parts of a member's change of stiffness below this fraction of its largest are round-off.
constexpr double DropOutRankTolerance = 1e-12;
// The memory the solved parts of the correction may take besides the factor's own: as much as the
// factor, or this much where the factor is smaller.
constexpr std::size_t MostCorrectionBytes = std::size_t{32} << 20;
// The columns of K^-1 W solved at once.
constexpr std::size_t DropMotionBatch = 16;
// The work the solved parts of the correction may take, in factorisations of the state with every
// member working (a switched state the correction holds saves one).
constexpr double CorrectionFactorisations = 4;
// Planarity of a plane structure, relative to its size.
constexpr double PlaneTolerance = 1e-6;

enum DofKind : signed char { Free = 0, Restrained = 1, Inactive = 2 };

struct Element {
  MemberGeometry geometry;
  Matrix12 transform;
  CondensedMember condensed;                   // in the usual state
  std::unique_ptr<CondensedMember> droppedOut;  // tension-/compression-only members: switched off
  std::unique_ptr<Matrix12> droppedGlobal;      // its stiffness in joint directions, where kept
  bool truss = false;
  bool switchable = false;

  const CondensedMember& InState(char dropped) const { return dropped ? *droppedOut : condensed; }
};

class FrameAnalysis {
 public:
  FrameAnalysis(const FrameModel& model, const std::vector<std::string>& stateNames)
      : model_(model), stateNames_(stateNames), threads_(AnalysisThreadCount()) {}

  bool Run(FrameResults& results, SolverError& error) {
    if (!PrepareGeometry(error)) return false;
    if (!plates_.Prepare(model_, error)) return false;
    PrepareDirections();
    if (!CheckPlane(error)) return false;
    PrepareLoads();
    if (!CheckMemberLoads(error)) return false;
    const std::vector<char> usual(elements_.size(), 0);
    baseLoads_.clear();
    for (std::size_t c = 0; c < model_.cases.size(); ++c) baseLoads_.push_back(EquivalentLoads(static_cast<int>(c), usual));

    const std::size_t caseCount = model_.cases.size();
    results.cases.assign(caseCount, CaseResults{});
    for (std::size_t c = 0; c < caseCount; ++c) {
      results.cases[c].outOfPlaneForce = outOfPlane_[c][0];
      results.cases[c].outOfPlaneMoment = outOfPlane_[c][1];
    }
    std::vector<char> allOn(elements_.size(), 0);
    if (!ClassifyDofs(error)) return false;

    Factorisation base;
    if (!Factorise(allOn, base, error)) return false;
    std::vector<int> allCases(caseCount);
    for (std::size_t c = 0; c < caseCount; ++c) allCases[c] = static_cast<int>(c);
    std::vector<Eigen::VectorXd> displacements;
    if (!Solve(base, allOn, allCases, displacements, error)) return false;

    std::size_t switchable = 0;
    for (const Element& e : elements_) switchable += e.switchable ? 1 : 0;
    const int mostSolves = MostSwitchingSolves(switchable);
    // The switching of each load case: its state and the last solution, the solves so far and the
    // states it was in. It settles when no member changes; it does not where it comes back to a
    // state it was in (the same state gives the same solution, and so on round), or, as a guard,
    // runs past the structure's own count of solves.
    struct Switching {
      std::vector<char> state;
      Eigen::VectorXd u;
      int solves = 1;
      std::set<std::vector<char>> seen;
      bool pending = false;  // `state` is not yet solved from its own factor
    };
    std::vector<Switching> switching(caseCount);
    for (std::size_t c = 0; c < caseCount; ++c) {
      switching[c].state = allOn;
      switching[c].u = displacements[c];
      switching[c].seen.insert(allOn);
    }
    const auto unsettled = [&](std::size_t c) {
      const int solves = switching[c].solves;
      error = c < stateNames_.size() ? NotSettledCombinationError(stateNames_[c], solves)
                                     : NotSettledError(static_cast<int>(c) + 1, solves);
      return false;
    };
    // First every load case searches from the factor of the state with every member working: each
    // state it passes through is solved by a correction of low rank for the members out of work
    // (SolveCorrected). The first state that the correction does not hold (a free motion, or more
    // members out of work than it may take) ends the search for this and every later case.
    correctable_ = hasSwitchable_ && base.freeMotions.cols() == 0 && !freeDofs_.empty();
    baseFactorBytes_ = cholesky_.FactorBytes();
    for (std::size_t c = 0; c < caseCount && correctable_; ++c) {
      Switching& s = switching[c];
      while (UpdateSwitching(s.u, s.state)) {
        if (!s.seen.insert(s.state).second || s.solves >= mostSolves) return unsettled(c);
        ++s.solves;
        s.pending = true;
        if (!SolveCorrected(base, displacements[c], s.state, static_cast<int>(c), s.u)) {
          correctable_ = false;
          break;
        }
      }
    }
    dropOuts_.clear();
    dropMotions_.clear();
    dropMotionCount_ = 0;
    displacements.clear();
    // Then each state is solved from its own factor, where the search left it, and the switching
    // goes on from there, so that the results are those of the state's own factorisation. The
    // last switched state factorised: a later load case that switches to the same state (the
    // same braces slack under each case's weight) solves from its factor as it stands.
    std::vector<char> switchedState;
    Factorisation switched;
    for (std::size_t c = 0; c < caseCount; ++c) {
      Switching& s = switching[c];
      const Factorisation* last = &base;
      for (bool again = s.pending; hasSwitchable_;) {
        if (!again && !UpdateSwitching(s.u, s.state)) break;
        std::vector<Eigen::VectorXd> one;
        // Where the switched state leaves free motions that the loads act along (bays whose
        // braces all shortened under the weight, pushed sideways), the slack members that would
        // carry the load along them are put back, all of them at once, and the state solved
        // again: it fails only where none of them would hold the load.
        for (bool solved = false; !solved; again = false) {
          if (!again) {
            if (!s.seen.insert(s.state).second || s.solves >= mostSolves) return unsettled(c);
            ++s.solves;
          }
          if (s.state != switchedState) {
            switchedState.clear();
            if (!Factorise(s.state, switched, error)) return false;
            switchedState = s.state;
          }
          MotionDrive drive;
          solved = Solve(switched, s.state, {static_cast<int>(c)}, one, error, &drive);
          if (!solved && !PutBackCarrying(drive, s.state)) return false;
        }
        s.u = std::move(one.front());
        last = &switched;
      }
      Collect(static_cast<int>(c), s.u, s.state, results.cases[c]);
      results.cases[c].iterations = s.solves;
      results.cases[c].heldMotions = last->heldMotions;
    }
    return true;
  }

 private:
  struct Factorisation {
    SparseMatrix coupling;  // free rows x all dofs: the columns of restrained directions
    // The free motions of the structure in this state (columns over the free unknowns, orthonormal
    // in the motion metric), held at rest, and what each of them moves.
    Eigen::MatrixXd freeMotions;
    std::vector<HeldMotion> heldMotions;
    // The same motions as found, one for each held unknown (largest component 1): each names
    // the part of the structure it moves, where the orthonormal ones mix them.
    Eigen::MatrixXd foundMotions;
  };

  // What a load drives along the free motions of a state: the motion (over the free unknowns), and
  // the least forces in the members out of work (tension positive) that would hold the load along
  // every free motion.
  struct MotionDrive {
    Eigen::VectorXd motion;
    std::vector<std::size_t> members;
    Eigen::VectorXd forces;
  };

  // A combination of a joint's free directions that nothing holds and no load acts on: held at
  // rest by a stiffness along it (the load has no part along it, so the others do not change).
  struct HeldCombination {
    std::vector<int> rows;     // free-dof indices of the joint's directions
    Eigen::VectorXd along;     // unit vector over those rows
    double stiffness = 0.0;
  };

  std::size_t JointCount() const { return model_.joints.size(); }
  std::size_t DofCount() const { return JointCount() * DofsPerJoint; }

  bool PrepareGeometry(SolverError& error) {
    // Built in place one by one: a large frame's members take much memory, which is written once.
    elements_.clear();
    elements_.reserve(model_.members.size());
    for (std::size_t m = 0; m < model_.members.size(); ++m) {
      const FrameMember& member = model_.members[m];
      Element& e = elements_.emplace_back();
      if (!ComputeMemberGeometry(model_, member, e.geometry, error)) return false;
      e.transform = JointToMemberTransform(e.geometry);
      e.switchable = member.behaviour == MemberBehaviour::TensionOnly ||
                     member.behaviour == MemberBehaviour::CompressionOnly;
      e.truss = model_.kind == FrameKind::Truss || member.behaviour != MemberBehaviour::Frame;
      const std::array<bool, 12> released = ReleasedDofs(member, e.truss);
      e.condensed = CondenseMember(member, e.geometry.flexibleLength, released);
      if (e.switchable) {
        e.droppedOut = std::make_unique<CondensedMember>(
            CondenseMember(member, e.geometry.flexibleLength, released, false));
        hasSwitchable_ = true;
      }
    }
    // A structure with tension- or compression-only members is assembled again for each state it
    // factorises: there each member's stiffness in joint directions is worked out once and kept.
    globalStiffness_.clear();
    if (hasSwitchable_) {
      globalStiffness_.resize(elements_.size());
      for (std::size_t m = 0; m < elements_.size(); ++m) {
        Element& e = elements_[m];
        globalStiffness_[m] = e.transform.transpose() * e.condensed.stiffness * e.transform;
        if (e.switchable)
          e.droppedGlobal = std::make_unique<Matrix12>(e.transform.transpose() * e.droppedOut->stiffness * e.transform);
      }
    }
    return true;
  }

  // Member m's stiffness in joint directions (T' k T) in the usual state or switched off.
  Matrix12 GlobalStiffness(std::size_t m, char dropped) const {
    const Element& e = elements_[m];
    if (!globalStiffness_.empty()) return dropped ? *e.droppedGlobal : globalStiffness_[m];
    return e.transform.transpose() * e.InState(dropped).stiffness * e.transform;
  }

  // Which motions of a joint the structure type lets count, and the projections that keep the
  // loads to them.
  void PrepareDirections() {
    active_.fill(true);
    forceProjection_ = Matrix3::Identity();
    momentProjection_ = Matrix3::Identity();
    int normal = -1;
    switch (model_.plane) {
      case FramePlane::XY: normal = 2; break;
      case FramePlane::XZ: normal = 1; break;
      case FramePlane::YZ: normal = 0; break;
      case FramePlane::None: break;
    }
    const bool plane = normal >= 0 && model_.kind != FrameKind::SpaceFrame;
    if (plane) {
      for (int d = 0; d < 3; ++d) {
        active_[static_cast<std::size_t>(d)] = d != normal;
        active_[static_cast<std::size_t>(d + 3)] = d == normal;
      }
      forceProjection_ = Matrix3::Identity();
      forceProjection_(normal, normal) = 0.0;
      momentProjection_ = Matrix3::Zero();
      momentProjection_(normal, normal) = 1.0;
    }
    if (model_.kind == FrameKind::Truss) {
      for (int d = 3; d < 6; ++d) active_[static_cast<std::size_t>(d)] = false;
    }
    planeNormal_ = plane ? normal : -1;
  }

  bool CheckPlane(SolverError& error) const {
    if (model_.kind != FrameKind::PlaneFrame) return true;
    if (planeNormal_ < 0 || JointCount() == 0) {
      error = NotPlaneError(JointCount() == 0 ? 0 : model_.joints.front().number);
      return planeNormal_ >= 0;
    }
    double size = 0.0;
    for (const FrameJoint& j : model_.joints) size = std::max(size, j.position.cwiseAbs().maxCoeff());
    const double level = model_.joints.front().position(planeNormal_);
    for (const FrameJoint& j : model_.joints) {
      if (std::fabs(j.position(planeNormal_) - level) > PlaneTolerance * std::max(1.0, size)) {
        error = NotPlaneError(j.number);
        return false;
      }
    }
    return true;
  }

  // The part of a load of `size` along `axes`/`direction` that a plane structure leaves out: along
  // the plane's normal for a force, about the axes in the plane for a moment.
  double OutOfPlane(const Element& e, LoadAxes axes, int direction, bool moment, double size) const {
    if (planeNormal_ < 0) return 0.0;
    const Vector3 global = axes == LoadAxes::Global ? Vector3::Unit(direction)
                                                    : Vector3(e.geometry.rotation.row(direction).transpose());
    const double along = std::fabs(global(planeNormal_));
    return std::fabs(size) * (moment ? std::sqrt(std::max(0.0, 1.0 - along * along)) : along);
  }

  // What the joint loads of case c put across the plane of a plane structure.
  void JointLoadsOutOfPlane(std::size_t c) {
    if (planeNormal_ < 0) return;
    for (const JointValues& jl : model_.cases[c].jointLoads)
      for (int d = 0; d < 3; ++d) {
        if (d == planeNormal_) outOfPlane_[c][0] += std::fabs(jl.values[static_cast<std::size_t>(d)]);
        else outOfPlane_[c][1] += std::fabs(jl.values[static_cast<std::size_t>(d + 3)]);
      }
  }

  // Member loads in each member's local axes, limited to the motions that count.
  void PrepareLoads() {
    loads_.assign(model_.cases.size(), std::vector<MemberLocalLoads>(model_.members.size()));
    outOfPlane_.assign(model_.cases.size(), {0.0, 0.0});
    for (std::size_t c = 0; c < model_.cases.size(); ++c) {
      const FrameLoadCase& lc = model_.cases[c];
      JointLoadsOutOfPlane(c);
      for (const MemberPointLoad& p : lc.pointLoads) {
        const Element& e = elements_[static_cast<std::size_t>(p.member)];
        outOfPlane_[c][p.moment ? 1 : 0] += OutOfPlane(e, p.axes, p.direction, p.moment, p.value);
        const Vector3 dir = LocalDirection(e, p.axes, p.direction, p.moment);
        LocalPointLoad load;
        load.at = std::clamp(p.position, 0.0, 1.0) * e.geometry.length;
        (p.moment ? load.moment : load.force) = dir * p.value;
        loads_[c][static_cast<std::size_t>(p.member)].points.push_back(load);
      }
      for (const MemberLinearLoad& q : lc.linearLoads) {
        const Element& e = elements_[static_cast<std::size_t>(q.member)];
        LocalLinearLoad load;
        load.direction = LocalDirection(e, q.axes, q.direction, false);
        const double from = std::clamp(q.start, 0.0, 1.0);
        const double to = std::clamp(q.end, 0.0, 1.0);
        if (!(to > from)) continue;
        // Values at the clamped ends of the stretch, on the load's own line.
        const auto valueAt = [&](double t) {
          return q.end > q.start ? q.startValue + (q.endValue - q.startValue) * (t - q.start) / (q.end - q.start)
                                 : q.startValue;
        };
        load.from = from * e.geometry.length;
        load.to = to * e.geometry.length;
        load.valueFrom = valueAt(from);
        load.valueTo = valueAt(to);
        outOfPlane_[c][0] += OutOfPlane(e, q.axes, q.direction, false,
                                        (load.valueFrom + load.valueTo) / 2 * (load.to - load.from));
        loads_[c][static_cast<std::size_t>(q.member)].lines.push_back(load);
      }
    }
  }

  Vector3 LocalDirection(const Element& e, LoadAxes axes, int direction, bool moment) const {
    Vector3 global = axes == LoadAxes::Global ? Vector3::Unit(direction)
                                              : Vector3(e.geometry.rotation.row(direction).transpose());
    global = (moment ? momentProjection_ : forceProjection_) * global;
    return e.geometry.rotation * global;
  }

  bool CheckMemberLoads(SolverError& error) const {
    for (std::size_t c = 0; c < loads_.size(); ++c) {
      for (std::size_t m = 0; m < elements_.size(); ++m) {
        const MemberLocalLoads& l = loads_[c][m];
        if (l.Empty() || !elements_[m].condensed.hasReleases) continue;
        if (LoadsOnFreeModes(elements_[m].condensed, FlexibleEndLoads(elements_[m].geometry, l))) {
          error = MemberMechanismError(model_.members[m].number);
          return false;
        }
      }
    }
    return true;
  }

  // Supports, inactive directions, and directions that nothing holds: those are held at rest when
  // no load acts along them, and make the structure a mechanism when one does.
  bool ClassifyDofs(SolverError& error) {
    kind_.assign(DofCount(), Free);
    for (std::size_t j = 0; j < JointCount(); ++j) {
      for (int d = 0; d < DofsPerJoint; ++d) {
        const std::size_t g = j * DofsPerJoint + static_cast<std::size_t>(d);
        if (!active_[static_cast<std::size_t>(d)]) kind_[g] = Inactive;
        else if (model_.joints[j].restrained[static_cast<std::size_t>(d)]) kind_[g] = Restrained;
      }
    }
    const std::vector<Eigen::Matrix<double, 6, 6>> blocks = JointBlocks();
    Eigen::VectorXd diagonal(static_cast<Eigen::Index>(DofCount()));
    for (std::size_t j = 0; j < JointCount(); ++j)
      diagonal.segment<6>(static_cast<Eigen::Index>(j * DofsPerJoint)) = blocks[j].diagonal();
    const double largest = diagonal.size() > 0 ? diagonal.cwiseAbs().maxCoeff() : 0.0;
    for (std::size_t g = 0; g < DofCount(); ++g) {
      if (kind_[g] != Free || diagonal(static_cast<Eigen::Index>(g)) > ZeroStiffnessTolerance * largest) continue;
      if (FreeDirectionLoaded(g)) {
        error = MechanismError(model_.joints[g / DofsPerJoint].number, static_cast<int>(g % DofsPerJoint));
        return false;
      }
      kind_[g] = Inactive;
    }
    freeIndex_.assign(DofCount(), -1);
    freeDofs_.clear();
    for (std::size_t g = 0; g < DofCount(); ++g) {
      if (kind_[g] != Free) continue;
      freeIndex_[g] = static_cast<int>(freeDofs_.size());
      freeDofs_.push_back(static_cast<int>(g));
    }
    return FindFreeCombinations(blocks, largest, error);
  }

  // A joint's own stiffness block: what its members, plates and springs give its directions.
  std::vector<Eigen::Matrix<double, 6, 6>> JointBlocks() const {
    std::vector<Eigen::Matrix<double, 6, 6>> blocks(JointCount(), Eigen::Matrix<double, 6, 6>::Zero());
    for (std::size_t m = 0; m < elements_.size(); ++m) {
      const Matrix12 k = GlobalStiffness(m, 0);
      blocks[static_cast<std::size_t>(model_.members[m].jointI)] += k.topLeftCorner<6, 6>();
      blocks[static_cast<std::size_t>(model_.members[m].jointJ)] += k.bottomRightCorner<6, 6>();
    }
    for (std::size_t j = 0; j < JointCount(); ++j)
      for (int d = 0; d < DofsPerJoint; ++d) blocks[j](d, d) += std::max(0.0, model_.joints[j].springs[static_cast<std::size_t>(d)]);
    plates_.AddJointBlocks(blocks);
    return blocks;
  }

  // Combinations of a joint's free directions that nothing holds although each direction alone is
  // held (a member whose end releases leave it free to turn about a skewed axis): held at rest when
  // no load acts along them, a mechanism when one does. A member's stiffness is positive
  // semidefinite, so a motion of one joint that its own block does not resist moves no member at
  // all and is a free motion of the whole structure.
  bool FindFreeCombinations(const std::vector<Eigen::Matrix<double, 6, 6>>& blocks, double largest,
                            SolverError& error) {
    held_.clear();
    for (std::size_t j = 0; j < JointCount(); ++j) {
      std::vector<int> dirs;
      for (int d = 0; d < DofsPerJoint; ++d)
        if (kind_[j * DofsPerJoint + static_cast<std::size_t>(d)] == Free) dirs.push_back(d);
      if (dirs.size() < 2) continue;
      const Eigen::Index n = static_cast<Eigen::Index>(dirs.size());
      Eigen::MatrixXd block(n, n);
      for (Eigen::Index a = 0; a < n; ++a)
        for (Eigen::Index b = 0; b < n; ++b) block(a, b) = blocks[j](dirs[static_cast<std::size_t>(a)], dirs[static_cast<std::size_t>(b)]);
      const Eigen::SelfAdjointEigenSolver<Eigen::MatrixXd> eigen(block);
      for (Eigen::Index v = 0; v < n; ++v) {
        if (eigen.eigenvalues()(v) > ZeroStiffnessTolerance * largest) continue;
        const Eigen::VectorXd along = eigen.eigenvectors().col(v);
        Eigen::Index strongest = 0;
        along.cwiseAbs().maxCoeff(&strongest);
        if (FreeCombinationLoaded(j, dirs, along)) {
          error = MechanismError(model_.joints[j].number, dirs[static_cast<std::size_t>(strongest)]);
          return false;
        }
        HeldCombination h;
        for (int d : dirs) h.rows.push_back(freeIndex_[j * DofsPerJoint + static_cast<std::size_t>(d)]);
        h.along = along;
        h.stiffness = std::max(eigen.eigenvalues()(n - 1), block.diagonal().maxCoeff());
        held_.push_back(std::move(h));
      }
    }
    return true;
  }

  // True when some load case puts a load on joint j along the combination `along` of `dirs`.
  bool FreeCombinationLoaded(std::size_t j, const std::vector<int>& dirs, const Eigen::VectorXd& along) const {
    for (std::size_t c = 0; c < model_.cases.size(); ++c) {
      double component = 0.0;
      double size = 0.0;
      for (std::size_t a = 0; a < dirs.size(); ++a) {
        const double f = baseLoads_[c](static_cast<Eigen::Index>(j * DofsPerJoint + static_cast<std::size_t>(dirs[a])));
        component += f * along(static_cast<Eigen::Index>(a));
        size = std::max(size, std::fabs(f));
      }
      if (std::fabs(component) > FreeCombinationLoadTolerance * size) return true;
    }
    return false;
  }

  // True when some load case puts a joint load, or a member's load, on direction g.
  bool FreeDirectionLoaded(std::size_t g) const {
    const std::size_t joint = g / DofsPerJoint;
    const int d = static_cast<int>(g % DofsPerJoint);
    for (std::size_t c = 0; c < model_.cases.size(); ++c) {
      for (const JointValues& jl : model_.cases[c].jointLoads)
        if (static_cast<std::size_t>(jl.joint) == joint && jl.values[static_cast<std::size_t>(d)] != 0.0) return true;
      if (baseLoads_[c](static_cast<Eigen::Index>(g)) != 0.0) return true;
    }
    return false;
  }

  // Joint loads and the members' loads moved onto the joints (global axes, all dofs).
  Eigen::VectorXd EquivalentLoads(int c, const std::vector<char>& state) const {
    Eigen::VectorXd f = Eigen::VectorXd::Zero(static_cast<Eigen::Index>(DofCount()));
    for (const JointValues& jl : model_.cases[static_cast<std::size_t>(c)].jointLoads) {
      for (int d = 0; d < DofsPerJoint; ++d)
        f(static_cast<Eigen::Index>(static_cast<std::size_t>(jl.joint) * DofsPerJoint + static_cast<std::size_t>(d))) +=
            jl.values[static_cast<std::size_t>(d)];
    }
    for (std::size_t m = 0; m < elements_.size(); ++m) {
      const MemberLocalLoads& l = loads_[static_cast<std::size_t>(c)][m];
      if (l.Empty()) continue;
      const Element& e = elements_[m];
      const CondensedMember& cm = e.InState(state[m]);
      const Vector12 local = cm.loadTransfer * FlexibleEndLoads(e.geometry, l);
      Vector12 global = e.transform.transpose() * local;
      Vector6 rigidI, rigidJ;
      RigidPartLoads(e.geometry, l, rigidI, rigidJ);
      global.head<6>() += rigidI;
      global.tail<6>() += rigidJ;
      const std::size_t bi = static_cast<std::size_t>(model_.members[m].jointI) * DofsPerJoint;
      const std::size_t bj = static_cast<std::size_t>(model_.members[m].jointJ) * DofsPerJoint;
      f.segment<6>(static_cast<Eigen::Index>(bi)) += global.head<6>();
      f.segment<6>(static_cast<Eigen::Index>(bj)) += global.tail<6>();
    }
    plates_.AddLoads(c, f);
    return f;
  }

  // The joint directions of member m's twelve end motions.
  std::array<int, 12> MemberDofs(std::size_t m) const {
    std::array<int, 12> dofs{};
    const int bi = model_.members[m].jointI * DofsPerJoint;
    const int bj = model_.members[m].jointJ * DofsPerJoint;
    for (int i = 0; i < 6; ++i) {
      dofs[static_cast<std::size_t>(i)] = bi + i;
      dofs[static_cast<std::size_t>(i + 6)] = bj + i;
    }
    return dofs;
  }

  // An element's entries between free directions (upper triangle) for the matrix pattern.
  template <std::size_t N>
  void AddPatternEntries(const std::array<int, N>& dofs, std::vector<UpperTriplet>& entries) const {
    for (int row : dofs)
      for (int col : dofs) {
        const int r = freeIndex_[static_cast<std::size_t>(row)];
        const int c = freeIndex_[static_cast<std::size_t>(col)];
        if (r >= 0 && c >= 0 && r <= c) entries.emplace_back(r, c, 0.0);
      }
  }

  // Where each of an element's N x N entries goes in the matrix values (-1: not in the upper
  // triangle of the free part).
  template <std::size_t N, typename Position>
  void PlaceEntries(const std::array<int, N>& dofs, const Position& position, int* at) const {
    for (std::size_t i = 0; i < N; ++i)
      for (std::size_t j = 0; j < N; ++j) {
        const int r = freeIndex_[static_cast<std::size_t>(dofs[i])];
        const int c = freeIndex_[static_cast<std::size_t>(dofs[j])];
        if (r >= 0 && c >= 0 && r <= c) at[i * N + j] = position(r, c);
      }
  }

  // Adds an element's stiffness (global axes over `dofs`) into the matrix values at its places;
  // the columns of restrained directions go into the coupling that moves imposed displacements to
  // the loads.
  template <std::size_t N, typename Stiffness>
  void AddElementStiffness(const std::array<int, N>& dofs, const Stiffness& k, const int* at, double* values,
                           std::vector<Triplet>& coupling) const {
    for (std::size_t i = 0; i < N; ++i) {
      const int row = freeIndex_[static_cast<std::size_t>(dofs[i])];
      if (row < 0) continue;
      for (std::size_t j = 0; j < N; ++j) {
        const double v = k(static_cast<Eigen::Index>(i), static_cast<Eigen::Index>(j));
        const int p = at[i * N + j];
        if (p >= 0) {
          values[p] += v;
          continue;
        }
        const std::size_t col = static_cast<std::size_t>(dofs[j]);
        if (v != 0.0 && kind_[col] == Restrained) coupling.emplace_back(row, static_cast<int>(col), v);
      }
    }
  }

  // The pattern of the free part of the stiffness matrix (upper triangle), built once for every
  // state: every member's whole block, zeros included, every diagonal term and the held
  // combinations; and where in its values each member's entries go, so that each factorisation
  // only adds the members' values in (in member order).
  void BuildPattern() {
    const long nf = static_cast<long>(freeDofs_.size());
    std::vector<UpperTriplet> entries;
    entries.reserve(elements_.size() * 78 + plates_.Count() * 300 + freeDofs_.size());
    for (std::size_t m = 0; m < elements_.size(); ++m) AddPatternEntries(MemberDofs(m), entries);
    for (std::size_t p = 0; p < plates_.Count(); ++p) AddPatternEntries(plates_.Dofs(p), entries);
    for (long i = 0; i < nf; ++i) entries.emplace_back(i, i, 0.0);
    for (const HeldCombination& h : held_)
      for (int a : h.rows)
        for (int b : h.rows)
          if (a <= b) entries.emplace_back(a, b, 0.0);
    stiffness_.resize(nf, nf);
    stiffness_.setFromTriplets(entries.begin(), entries.end());
    entries = {};
    assert(stiffness_.nonZeros() < std::numeric_limits<int>::max());
    const auto position = [this](int row, int col) {
      const long* first = stiffness_.innerIndexPtr() + stiffness_.outerIndexPtr()[col];
      const long* last = stiffness_.innerIndexPtr() + stiffness_.outerIndexPtr()[col + 1];
      return static_cast<int>(std::lower_bound(first, last, static_cast<long>(row)) - stiffness_.innerIndexPtr());
    };
    positions_.assign(elements_.size() * 144, -1);
    for (std::size_t m = 0; m < elements_.size(); ++m) PlaceEntries(MemberDofs(m), position, positions_.data() + m * 144);
    platePositions_.assign(plates_.Count() * 576, -1);
    for (std::size_t p = 0; p < plates_.Count(); ++p)
      PlaceEntries(plates_.Dofs(p), position, platePositions_.data() + p * 576);
    diagonalPositions_.resize(static_cast<std::size_t>(nf));
    for (int i = 0; i < static_cast<int>(nf); ++i) diagonalPositions_[static_cast<std::size_t>(i)] = position(i, i);
    heldPositions_.clear();
    for (const HeldCombination& h : held_)
      for (int a : h.rows)
        for (int b : h.rows) heldPositions_.push_back(a <= b ? position(a, b) : -1);
  }

  // Assembles the free part of the stiffness matrix in the given state and factorises it.
  bool Factorise(const std::vector<char>& state, Factorisation& f, SolverError& error) {
    const long nf = static_cast<long>(freeDofs_.size());
    if (stiffness_.rows() != nf || positions_.size() != elements_.size() * 144 ||
        platePositions_.size() != plates_.Count() * 576)
      BuildPattern();
    double* values = stiffness_.valuePtr();
    std::fill(values, values + stiffness_.nonZeros(), 0.0);
    std::vector<Triplet> coupling;
    for (std::size_t m = 0; m < elements_.size(); ++m) {
      const Matrix12 k = GlobalStiffness(m, state[m]);
      AddElementStiffness(MemberDofs(m), k, positions_.data() + m * 144, values, coupling);
    }
    for (std::size_t p = 0; p < plates_.Count(); ++p)
      AddElementStiffness(plates_.Dofs(p), plates_.Stiffness(p), platePositions_.data() + p * 576, values, coupling);
    for (long i = 0; i < nf; ++i) {
      const std::size_t g = static_cast<std::size_t>(freeDofs_[static_cast<std::size_t>(i)]);
      const double spring = model_.joints[g / DofsPerJoint].springs[g % DofsPerJoint];
      if (spring > 0.0) values[diagonalPositions_[static_cast<std::size_t>(i)]] += spring;
    }
    std::size_t next = 0;
    for (const HeldCombination& h : held_)
      for (std::size_t a = 0; a < h.rows.size(); ++a)
        for (std::size_t b = 0; b < h.rows.size(); ++b, ++next)
          if (heldPositions_[next] >= 0)
            values[heldPositions_[next]] +=
                h.stiffness * h.along(static_cast<Eigen::Index>(a)) * h.along(static_cast<Eigen::Index>(b));
    f.coupling.resize(static_cast<int>(nf), static_cast<int>(DofCount()));
    f.coupling.setFromTriplets(coupling.begin(), coupling.end());
    f.freeMotions.resize(nf, 0);
    f.foundMotions.resize(nf, 0);
    f.heldMotions.clear();
    if (nf == 0) return true;
    SetFactorisationThreads(nf >= ThreadedFactorisationDofs ? threads_ : 1);
    int failed = -1;
    if (cholesky_.Factorise(stiffness_, failed)) return true;
    return FindFreeMotions(state, failed, f, error);
  }

  // The unknowns that the factorisation would stop at one after another if each were held as it is
  // met, all from one factorisation: the matrix with a ground spring of a tiny share of each
  // diagonal term is positive definite, and its pivots at those unknowns come out as small as the
  // springs (a pivot of a singular matrix is zero, and so is the rest of its column, so holding an
  // unknown or leaving it on its spring changes nothing that follows). Empty where that
  // factorisation fails too (round-off beyond the springs).
  std::vector<int> FreeUnknownsAtOnce() {
    const Eigen::Index nf = stiffness_.rows();
    const double largest = stiffness_.coeffs().cwiseAbs().maxCoeff();
    SparseCholesky::UpperMatrix grounded = stiffness_;
    for (Eigen::Index i = 0; i < nf; ++i) {
      const int at = diagonalPositions_[static_cast<std::size_t>(i)];
      const double term = std::max(stiffness_.valuePtr()[at], FreeMotionGroundShare * largest);
      grounded.valuePtr()[at] += FreeMotionGroundShare * term;
    }
    int failed = -1;
    if (!cholesky_.Factorise(grounded, failed, 0.0)) return {};
    return cholesky_.SmallPivots(stiffness_, FreeMotionPivotShare);
  }

  // The structure moves freely in this state (a bay whose braces are all slack sways): the
  // unknowns where the factorisation stops are held until it goes through, and the solutions for
  // a unit load at each held unknown are its free motions. They are held at rest where no load
  // acts along them (Solve checks the loads): the held unknowns then take no load, so the factor
  // of the held matrix solves the structure as it stands. The unknowns to hold are found at once
  // (FreeUnknownsAtOnce); where the held matrix still stops, or its motions prove not free, they
  // are found one by one as the factorisation meets them.
  bool FindFreeMotions(const std::vector<char>& state, int failed, Factorisation& f, SolverError& error) {
    const std::size_t most = MostFreeMotions + static_cast<std::size_t>(std::count(state.begin(), state.end(), 1));
    std::vector<int> atOnce = FreeUnknownsAtOnce();
    if (atOnce.empty() || atOnce.size() > most || atOnce.front() != failed) atOnce.clear();
    if (!atOnce.empty() && FindFreeMotions(state, failed, atOnce, f, error)) return true;
    f.heldMotions.clear();
    return FindFreeMotions(state, failed, {}, f, error);
  }

  // Holds `first` (unknowns found at once) or else the unknown where the factorisation failed, and
  // then each unknown where it stops, until it goes through. With `first` given, fails without
  // a message where the motions are not those of the one-by-one search.
  bool FindFreeMotions(const std::vector<char>& state, int failed, const std::vector<int>& first, Factorisation& f,
                       SolverError& error) {
    const Eigen::Index nf = stiffness_.rows();
    const double largest = stiffness_.coeffs().cwiseAbs().maxCoeff();
    const double hold = largest > 0.0 ? largest : 1.0;
    std::vector<int> held;
    const auto release = [&] {
      for (const int h : held) stiffness_.coeffRef(h, h) -= hold;
    };
    const std::size_t most = MostFreeMotions + static_cast<std::size_t>(std::count(state.begin(), state.end(), 1));
    for (std::size_t i = 0; i + 1 < first.size(); ++i) {
      held.push_back(first[i]);
      stiffness_.coeffRef(first[i], first[i]) += hold;
    }
    if (!first.empty()) failed = first.back();
    do {
      if (held.size() >= most) {
        release();
        const std::size_t g = static_cast<std::size_t>(freeDofs_[static_cast<std::size_t>(held.front())]);
        error = MechanismError(model_.joints[g / DofsPerJoint].number, static_cast<int>(g % DofsPerJoint));
        return false;
      }
      held.push_back(failed);
      stiffness_.coeffRef(failed, failed) += hold;
    } while (!cholesky_.Factorise(stiffness_, failed));
    const Eigen::Index k = static_cast<Eigen::Index>(held.size());
    Eigen::MatrixXd unit = Eigen::MatrixXd::Zero(nf, k);
    for (Eigen::Index i = 0; i < k; ++i) unit(held[static_cast<std::size_t>(i)], i) = 1.0;
    Eigen::MatrixXd motions = cholesky_.Solve(unit);
    release();
    // Each must be a motion that the structure as it stands does not resist; a matrix that is only
    // ill-conditioned gives motions that it does, and is reported as a mechanism as before.
    const Eigen::MatrixXd resisted = stiffness_.selfadjointView<Eigen::Upper>() * motions;
    for (Eigen::Index i = 0; i < k; ++i) {
      const double size = motions.col(i).cwiseAbs().maxCoeff();
      if (!(resisted.col(i).cwiseAbs().maxCoeff() <= FreeMotionResidualTolerance * hold * size)) {
        if (!first.empty()) return false;
        const std::size_t g = static_cast<std::size_t>(freeDofs_[static_cast<std::size_t>(LastMovedUnknown(motions.col(i)))]);
        error = MechanismError(model_.joints[g / DofsPerJoint].number, static_cast<int>(g % DofsPerJoint));
        return false;
      }
      motions.col(i) /= size;
      f.heldMotions.push_back(DescribeMotion(motions.col(i), state));
    }
    f.foundMotions = motions;
    // Orthonormal in the motion metric: V' W V = I from the Gram matrix's Cholesky factor.
    const Eigen::VectorXd w = MotionMetric();
    const Eigen::MatrixXd gram = motions.transpose() * w.asDiagonal() * motions;
    const Eigen::LLT<Eigen::MatrixXd> llt(gram);
    f.freeMotions = llt.matrixU().solve<Eigen::OnTheRight>(motions);
    return true;
  }

  // The metric in which a motion's size is measured and "at rest" is meant: translations as they
  // are, rotations times the structure's extent squared, so that neither depends on the units.
  Eigen::VectorXd MotionMetric() const {
    Vector3 low = Vector3::Constant(std::numeric_limits<double>::max()), high = -low;
    for (const FrameJoint& j : model_.joints) {
      low = low.cwiseMin(j.position);
      high = high.cwiseMax(j.position);
    }
    const double extent = model_.joints.empty() ? 0.0 : (high - low).maxCoeff();
    const double rotation = extent > 0.0 ? extent * extent : 1.0;
    Eigen::VectorXd w(static_cast<Eigen::Index>(freeDofs_.size()));
    for (std::size_t r = 0; r < freeDofs_.size(); ++r)
      w(static_cast<Eigen::Index>(r)) = freeDofs_[r] % DofsPerJoint < 3 ? 1.0 : rotation;
    return w;
  }

  // The last free unknown in table order that a motion moves: where a factorisation in table order
  // stops, so that the unknown named does not depend on the ordering.
  static Eigen::Index LastMovedUnknown(const Eigen::VectorXd& motion) {
    const double most = motion.cwiseAbs().maxCoeff();
    for (Eigen::Index i = motion.size() - 1; i >= 0; --i)
      if (std::fabs(motion(i)) > MechanismMotionTolerance * most) return i;
    return 0;
  }

  // A motion over the free unknowns at every joint direction (zero elsewhere).
  Eigen::VectorXd AtAllDofs(const Eigen::VectorXd& motion) const {
    Eigen::VectorXd u = Eigen::VectorXd::Zero(static_cast<Eigen::Index>(DofCount()));
    for (std::size_t r = 0; r < freeDofs_.size(); ++r) u(freeDofs_[r]) = motion(static_cast<Eigen::Index>(r));
    return u;
  }

  // The joints a free motion moves and the members out of work in `state` that it stretches or
  // shortens: those that would hold it.
  HeldMotion DescribeMotion(const Eigen::VectorXd& motion, const std::vector<char>& state) const {
    HeldMotion out;
    const Eigen::VectorXd u = AtAllDofs(motion);
    const double most = motion.cwiseAbs().maxCoeff();
    for (std::size_t j = 0; j < JointCount(); ++j)
      if (u.segment<6>(static_cast<Eigen::Index>(j * DofsPerJoint)).cwiseAbs().maxCoeff() > MechanismMotionTolerance * most)
        out.joints.push_back(model_.joints[j].number);
    for (std::size_t m = 0; m < elements_.size(); ++m) {
      if (!state[m]) continue;
      const Vector12 local = MemberMotion(m, u);
      if (std::fabs(local(6) - local(0)) > MotionStretchTolerance * most) out.slackMembers.push_back(model_.members[m].number);
    }
    return out;
  }

  // Fails when a load of case c (free part `load`) acts along a free motion of the structure,
  // naming each free motion it acts along; `drive`, when given, then receives the motion that the
  // load drives (over the free unknowns).
  bool CheckFreeMotionsUnloaded(const Factorisation& f, const std::vector<char>& state, int c,
                                const Eigen::VectorXd& load, SolverError& error,
                                MotionDrive* drive = nullptr) const {
    if (f.freeMotions.cols() == 0) return true;
    // The most work the loads could do along a motion of unit size, the dual of the metric.
    const Eigen::VectorXd metric = MotionMetric();
    const double size = std::sqrt(load.cwiseAbs2().cwiseQuotient(metric).sum());
    const Eigen::VectorXd along = f.freeMotions.transpose() * load;
    if (!(along.cwiseAbs().maxCoeff() > FreeMotionLoadTolerance * size)) return true;
    // The loaded part of the free motions: the motion the load drives.
    Eigen::VectorXd loaded = along;
    for (Eigen::Index i = 0; i < loaded.size(); ++i)
      if (!(std::fabs(loaded(i)) > FreeMotionLoadTolerance * size)) loaded(i) = 0.0;
    const Eigen::VectorXd motion = f.freeMotions * loaded;
    if (drive != nullptr) drive->motion = motion;
    // Each motion as found that the load acts along, or that stretches a member out of work which
    // would have to carry the load (a storey below the one pushed, whose sway carries the storeys
    // above it), named by its last unknown in table order; the driven motion as a whole where none
    // of them is. The members that would carry it: the least forces t in the members out of work
    // whose work along each found motion i, sum of t_s times the stretch of s in i, equals the
    // load's.
    std::vector<LoadedMotion> named;
    const auto name = [&](const Eigen::VectorXd& m) {
      const HeldMotion moved = DescribeMotion(m / m.cwiseAbs().maxCoeff(), state);
      const std::size_t g = static_cast<std::size_t>(freeDofs_[static_cast<std::size_t>(LastMovedUnknown(m))]);
      named.push_back({model_.joints[g / DofsPerJoint].number, static_cast<int>(g % DofsPerJoint), moved.joints,
                       moved.slackMembers});
    };
    const Eigen::Index found = f.foundMotions.cols();
    std::vector<std::size_t> slack;
    for (std::size_t m = 0; m < elements_.size(); ++m)
      if (state[m]) slack.push_back(m);
    Eigen::MatrixXd stretches = Eigen::MatrixXd::Zero(found, static_cast<Eigen::Index>(slack.size()));
    Eigen::VectorXd work(found);
    std::vector<char> loadedMotion(static_cast<std::size_t>(found), 0);
    for (Eigen::Index i = 0; i < found; ++i) {
      const Eigen::VectorXd m = f.foundMotions.col(i);
      const Eigen::VectorXd u = AtAllDofs(m);
      for (std::size_t s = 0; s < slack.size(); ++s) {
        const Vector12 local = MemberMotion(slack[s], u);
        stretches(i, static_cast<Eigen::Index>(s)) = local(6) - local(0);
      }
      work(i) = m.dot(load);
      const double measure = std::sqrt(m.cwiseAbs2().cwiseProduct(metric).sum());
      loadedMotion[static_cast<std::size_t>(i)] = std::fabs(work(i)) > FreeMotionLoadTolerance * size * measure;
    }
    Eigen::VectorXd carried = Eigen::VectorXd::Zero(static_cast<Eigen::Index>(slack.size()));
    if (!slack.empty()) carried = stretches.completeOrthogonalDecomposition().solve(work);
    const double most = carried.size() > 0 ? carried.cwiseAbs().maxCoeff() : 0.0;
    if (drive != nullptr) {
      drive->members = slack;
      drive->forces = carried;
    }
    for (Eigen::Index i = 0; i < found; ++i) {
      bool carries = false;
      for (Eigen::Index s = 0; s < carried.size() && !carries; ++s)
        carries = std::fabs(carried(s)) > MotionStretchTolerance * most && std::fabs(stretches(i, s)) > MotionStretchTolerance;
      if (loadedMotion[static_cast<std::size_t>(i)] || carries) name(f.foundMotions.col(i));
    }
    if (named.empty()) name(motion);
    const std::size_t cs = static_cast<std::size_t>(c);
    const bool anySlack = std::any_of(named.begin(), named.end(), [](const LoadedMotion& m) { return !m.slackMembers.empty(); });
    error = anySlack ? LoadedMotionError(named, c + 1, cs < stateNames_.size() ? stateNames_[cs] : std::string())
                     : MechanismError(named.front().joint, named.front().direction);
    return false;
  }

  // Puts back the members out of work that would carry the load along the loaded free motions, all
  // of them at once: the tension-only members that the driven motion stretches or that the least
  // forces holding the load along every free motion pull, and the compression-only members that
  // it shortens or those forces push (every storey of a tower pushed at its head, in one solve).
  // False when there is none (no set of members holds the load along them).
  bool PutBackCarrying(const MotionDrive& drive, std::vector<char>& state) const {
    bool any = false;
    const auto putBack = [&](std::size_t m, double work) {
      if (!state[m] || !elements_[m].switchable) return;
      const bool tensionOnly = model_.members[m].behaviour == MemberBehaviour::TensionOnly;
      if ((tensionOnly ? work : -work) > MotionStretchTolerance) {
        state[m] = 0;
        any = true;
      }
    };
    const double most = drive.motion.size() > 0 ? drive.motion.cwiseAbs().maxCoeff() : 0.0;
    if (most > 0.0) {
      const Eigen::VectorXd u = AtAllDofs(drive.motion / most);
      for (std::size_t m = 0; m < elements_.size(); ++m) {
        const Vector12 local = MemberMotion(m, u);
        putBack(m, local(6) - local(0));
      }
    }
    const double largest = drive.forces.size() > 0 ? drive.forces.cwiseAbs().maxCoeff() : 0.0;
    if (largest > 0.0)
      for (std::size_t s = 0; s < drive.members.size(); ++s)
        putBack(drive.members[s], drive.forces(static_cast<Eigen::Index>(s)) / largest);
    return any;
  }

  // Imposed displacements of case c at the restrained directions (all dofs, zero elsewhere).
  Eigen::VectorXd ImposedDisplacements(int c) const {
    Eigen::VectorXd u = Eigen::VectorXd::Zero(static_cast<Eigen::Index>(DofCount()));
    for (const JointValues& jv : model_.cases[static_cast<std::size_t>(c)].imposedDisplacements) {
      for (int d = 0; d < DofsPerJoint; ++d) {
        const std::size_t g = static_cast<std::size_t>(jv.joint) * DofsPerJoint + static_cast<std::size_t>(d);
        if (kind_[g] == Restrained) u(static_cast<Eigen::Index>(g)) = jv.values[static_cast<std::size_t>(d)];
      }
    }
    return u;
  }

  // The load that a spring's moving ground end puts on a free direction: stiffness x imposed value.
  void AddSpringSettlements(int c, Eigen::VectorXd& f) const {
    for (const JointValues& jv : model_.cases[static_cast<std::size_t>(c)].imposedDisplacements) {
      for (int d = 0; d < DofsPerJoint; ++d) {
        const std::size_t g = static_cast<std::size_t>(jv.joint) * DofsPerJoint + static_cast<std::size_t>(d);
        const double spring = model_.joints[static_cast<std::size_t>(jv.joint)].springs[static_cast<std::size_t>(d)];
        if (kind_[g] == Free && spring > 0.0) f(static_cast<Eigen::Index>(g)) += spring * jv.values[static_cast<std::size_t>(d)];
      }
    }
  }

  // Displacements of all dofs for the given cases; fails when a load acts along a free motion of
  // the structure, which is otherwise held at rest (`drive`, when given, then receives the motion
  // the load drives).
  bool Solve(const Factorisation& f, const std::vector<char>& state, const std::vector<int>& cases,
             std::vector<Eigen::VectorXd>& out, SolverError& error, MotionDrive* drive = nullptr) const {
    const int nf = static_cast<int>(freeDofs_.size());
    Eigen::MatrixXd rhs(nf, static_cast<Eigen::Index>(cases.size()));
    std::vector<Eigen::VectorXd> imposed;
    for (std::size_t i = 0; i < cases.size(); ++i) {
      imposed.push_back(ImposedDisplacements(cases[i]));
      rhs.col(static_cast<Eigen::Index>(i)) = FreeLoad(state, cases[i], f.coupling * imposed.back());
    }
    for (std::size_t i = 0; i < cases.size(); ++i)
      if (!CheckFreeMotionsUnloaded(f, state, cases[i], rhs.col(static_cast<Eigen::Index>(i)), error, drive))
        return false;
    Eigen::MatrixXd solution = nf > 0 ? cholesky_.Solve(rhs) : Eigen::MatrixXd(0, rhs.cols());
    // At rest along the free motions: no part of the solution along them, in the motion metric.
    if (f.freeMotions.cols() > 0)
      solution -= f.freeMotions * (f.freeMotions.transpose() * MotionMetric().asDiagonal() * solution);
    out.clear();
    for (std::size_t i = 0; i < cases.size(); ++i) {
      Eigen::VectorXd u = imposed[i];
      for (int r = 0; r < nf; ++r) u(freeDofs_[static_cast<std::size_t>(r)]) = solution(r, static_cast<Eigen::Index>(i));
      out.push_back(std::move(u));
    }
    return true;
  }

  // The loads of case c on the free unknowns in the given state, less what the supports' imposed
  // displacements put on them (`fromSupports`).
  Eigen::VectorXd FreeLoad(const std::vector<char>& state, int c, const Eigen::VectorXd& fromSupports) const {
    const bool usual = std::none_of(state.begin(), state.end(), [](char s) { return s != 0; });
    Eigen::VectorXd load = usual ? baseLoads_[static_cast<std::size_t>(c)] : EquivalentLoads(c, state);
    AddSpringSettlements(c, load);
    Eigen::VectorXd out(static_cast<Eigen::Index>(freeDofs_.size()));
    for (std::size_t r = 0; r < freeDofs_.size(); ++r)
      out(static_cast<Eigen::Index>(r)) = load(freeDofs_[r]) - fromSupports(static_cast<Eigen::Index>(r));
    return out;
  }

  // What a switchable member takes out of the stiffness when it drops out: its working stiffness
  // less its dropped-out one (global axes), and that change between free unknowns as W W', its
  // columns over the member's twelve end motions (zero where a motion is not free).
  struct DropOut {
    Matrix12 change;
    Eigen::Matrix<double, 12, Eigen::Dynamic> parts;
    bool semidefinite = true;     // false: the change is not W W' (the correction does not hold it)
    std::size_t batch = 0;        // its columns in dropMotions_, once solved: the batch
    Eigen::Index firstColumn = 0;  // and the first of them
    bool solved = false;
  };

  const DropOut& DropOutOf(std::size_t m) {
    if (dropOuts_.empty()) dropOuts_.resize(elements_.size());
    if (dropOuts_[m] != nullptr) return *dropOuts_[m];
    const Element& e = elements_[m];
    auto d = std::make_unique<DropOut>();
    d->change = e.transform.transpose() * (e.condensed.stiffness - e.droppedOut->stiffness) * e.transform;
    const std::array<int, 12> dofs = MemberDofs(m);
    std::vector<int> free;
    for (int i = 0; i < 12; ++i)
      if (freeIndex_[static_cast<std::size_t>(dofs[static_cast<std::size_t>(i)])] >= 0) free.push_back(i);
    const Eigen::Index n = static_cast<Eigen::Index>(free.size());
    Eigen::MatrixXd block(n, n);
    for (Eigen::Index a = 0; a < n; ++a)
      for (Eigen::Index b = 0; b < n; ++b) block(a, b) = d->change(free[static_cast<std::size_t>(a)], free[static_cast<std::size_t>(b)]);
    d->parts.resize(12, 0);
    if (n > 0) {
      const Eigen::SelfAdjointEigenSolver<Eigen::MatrixXd> eigen(block);
      const double largest = eigen.eigenvalues().cwiseAbs().maxCoeff();
      d->semidefinite = !(eigen.eigenvalues().minCoeff() < -DropOutRankTolerance * largest);
      for (Eigen::Index v = 0; v < n; ++v) {
        const double value = eigen.eigenvalues()(v);
        if (!(value > DropOutRankTolerance * largest)) continue;
        d->parts.conservativeResize(Eigen::NoChange, d->parts.cols() + 1);
        d->parts.col(d->parts.cols() - 1).setZero();
        for (Eigen::Index a = 0; a < n; ++a)
          d->parts(free[static_cast<std::size_t>(a)], d->parts.cols() - 1) = std::sqrt(value) * eigen.eigenvectors()(a, v);
      }
    }
    dropOuts_[m] = std::move(d);
    return *dropOuts_[m];
  }

  // A switched state solved from the factor of the state with every member working, for the
  // switching to find the state it settles on: the members out of work take W W' out of its
  // matrix K, and K - W W' is solved by the Sherman-Morrison-Woodbury formula,
  // x = y + Z (I - W' Z)^-1 W' y with y = K^-1 b and Z = K^-1 W. y is the solution of the state
  // with every member working where the members out of work change no load (else one solve
  // more); Z is solved for each member the first time it drops out and kept for every later state
  // and load case, so that a state costs a few products of Z where it took a factorisation. False
  // where the correction cannot stand for the factorisation: a pivot of I - W' Z below
  // CorrectionPivotShare (a free motion, or close to one: found as the parts are taken in,
  // before the rest are solved), a change that is not semidefinite, or Z larger than the factor.
  bool SolveCorrected(const Factorisation& base, const Eigen::VectorXd& baseDisplacements,
                      const std::vector<char>& state, int c, Eigen::VectorXd& u) {
    std::vector<std::size_t> slack;
    for (std::size_t m = 0; m < elements_.size(); ++m)
      if (state[m]) slack.push_back(m);
    const std::size_t mostMotions = std::max(baseFactorBytes_, MostCorrectionBytes) / (freeDofs_.size() * sizeof(double));

    // The columns of W, each over its member's end motions, and where its column of Z is.
    struct Part {
      std::array<int, 12> rows;
      Vector12 along;
      std::size_t member = 0;
      Eigen::Index index = 0;  // among the member's parts
    };
    std::vector<Part> parts;
    const auto motion = [&](const Part& part) {
      const DropOut& d = *dropOuts_[part.member];
      return dropMotions_[d.batch].col(d.firstColumn + part.index);
    };
    const auto along = [](const Part& part, const auto& x) {  // w' x
      double sum = 0.0;
      for (std::size_t i = 0; i < 12; ++i)
        if (part.rows[i] >= 0) sum += part.along(static_cast<Eigen::Index>(i)) * x(part.rows[i]);
      return sum;
    };
    // I - W' Z by Cholesky, a row for each part as its member is taken in, each member's motions
    // solved with those of the next ones (a batch) when it is first taken in.
    const Eigen::Index room = static_cast<Eigen::Index>(std::min(slack.size(), mostMotions));
    Eigen::MatrixXd lower(room, room);
    Eigen::Index k = 0;
    for (std::size_t n = 0; n < slack.size(); ++n) {
      const std::size_t m = slack[n];
      if (!DropOutOf(m).semidefinite) return false;
      if (!dropOuts_[m]->solved) {
        std::vector<std::size_t> batch;
        std::size_t columns = 0;
        for (std::size_t b = n; b < slack.size() && columns < DropMotionBatch; ++b) {
          const DropOut& d = DropOutOf(slack[b]);
          if (d.solved || !d.semidefinite) continue;
          batch.push_back(slack[b]);
          columns += static_cast<std::size_t>(d.parts.cols());
        }
        if (dropMotionCount_ + columns > mostMotions) return false;
        // The parts solved cost what they may save: past the work of a few factorisations, the
        // switching does better by factorising its states.
        if (static_cast<double>(dropMotionCount_ + columns) * cholesky_.SolveFlops() >
            CorrectionFactorisations * cholesky_.FactorFlops())
          return false;
        SolveDropMotions(batch);
      }
      const std::array<int, 12> dofs = MemberDofs(m);
      for (Eigen::Index p = 0; p < dropOuts_[m]->parts.cols(); ++p) {
        Part part{};
        for (std::size_t i = 0; i < 12; ++i) part.rows[i] = freeIndex_[static_cast<std::size_t>(dofs[i])];
        part.along = dropOuts_[m]->parts.col(p);
        part.member = m;
        part.index = p;
        parts.push_back(part);
        const Eigen::Index j = k++;
        if (k > lower.rows()) lower.conservativeResize(2 * k, 2 * k);  // members of several parts
        const auto zj = motion(part);
        for (Eigen::Index i = 0; i <= j; ++i) {
          double term = (i == j ? 1.0 : 0.0) - along(parts[static_cast<std::size_t>(i)], zj);
          term -= lower.row(i).head(i).dot(lower.row(j).head(i));
          if (i < j) {
            lower(j, i) = term / lower(i, i);
          } else {
            if (!(term > CorrectionPivotShare)) return false;
            lower(j, j) = std::sqrt(term);
          }
        }
      }
    }
    lower.conservativeResize(k, k);

    // The load of the state is the one of the state with every member working, y = K^-1 b its
    // solution, but for what the members out of work change: the part of their own loads their
    // ends take, and what their stiffness moved from imposed displacements.
    const Eigen::Index nf = static_cast<Eigen::Index>(freeDofs_.size());
    const Eigen::VectorXd imposed = ImposedDisplacements(c);
    Eigen::VectorXd change = Eigen::VectorXd::Zero(nf);
    for (const std::size_t m : slack) {
      const Element& e = elements_[m];
      const std::array<int, 12> dofs = MemberDofs(m);
      const MemberLocalLoads& l = loads_[static_cast<std::size_t>(c)][m];
      Vector12 global = Vector12::Zero();
      if (!l.Empty())
        global = e.transform.transpose() *
                 ((e.droppedOut->loadTransfer - e.condensed.loadTransfer) * FlexibleEndLoads(e.geometry, l));
      for (std::size_t i = 0; i < 12; ++i) {
        const int row = freeIndex_[static_cast<std::size_t>(dofs[i])];
        if (row < 0) continue;
        change(row) += global(static_cast<Eigen::Index>(i));
        for (std::size_t j = 0; j < 12; ++j)
          if (kind_[static_cast<std::size_t>(dofs[j])] == Restrained)
            change(row) += dropOuts_[m]->change(static_cast<Eigen::Index>(i), static_cast<Eigen::Index>(j)) * imposed(dofs[j]);
      }
    }
    Eigen::VectorXd y(nf);
    for (Eigen::Index r = 0; r < nf; ++r) y(r) = baseDisplacements[freeDofs_[static_cast<std::size_t>(r)]];
    if (!change.isZero(0.0)) y += cholesky_.Solve(change);
    // (K - W W')^-1 r from K^-1 r.
    const auto correct = [&](Eigen::VectorXd& x) {
      Eigen::VectorXd t(k);
      for (Eigen::Index a = 0; a < k; ++a) t(a) = along(parts[static_cast<std::size_t>(a)], x);
      lower.triangularView<Eigen::Lower>().solveInPlace(t);
      lower.triangularView<Eigen::Lower>().transpose().solveInPlace(t);
      for (Eigen::Index a = 0; a < k; ++a) x += t(a) * motion(parts[static_cast<std::size_t>(a)]);
    };
    Eigen::VectorXd x = std::move(y);
    correct(x);
    // Refined by its residual where the correction loses digits (a part that leaves the structure
    // little of its stiffness).
    if (lower.diagonal().minCoeff() < CorrectionRefinePivot) {
      const Eigen::VectorXd load = FreeLoad(std::vector<char>(state.size(), 0), c, base.coupling * imposed) + change;
      Eigen::VectorXd residual = load - stiffness_.selfadjointView<Eigen::Upper>() * x;
      for (const Part& part : parts) {
        const double w = along(part, x);
        for (std::size_t i = 0; i < 12; ++i)
          if (part.rows[i] >= 0) residual(part.rows[i]) += part.along(static_cast<Eigen::Index>(i)) * w;
      }
      Eigen::VectorXd dx = cholesky_.Solve(residual);
      correct(dx);
      x += dx;
    }
    u = imposed;
    for (Eigen::Index r = 0; r < nf; ++r) u(freeDofs_[static_cast<std::size_t>(r)]) = x(r);
    return true;
  }

  // Z = K^-1 W for the given members' parts, in one solve.
  void SolveDropMotions(const std::vector<std::size_t>& members) {
    std::size_t columns = 0;
    for (const std::size_t m : members) columns += static_cast<std::size_t>(dropOuts_[m]->parts.cols());
    Eigen::MatrixXd rhs = Eigen::MatrixXd::Zero(static_cast<Eigen::Index>(freeDofs_.size()), static_cast<Eigen::Index>(columns));
    Eigen::Index column = 0;
    for (const std::size_t m : members) {
      const std::array<int, 12> dofs = MemberDofs(m);
      DropOut& d = *dropOuts_[m];
      for (Eigen::Index p = 0; p < d.parts.cols(); ++p, ++column)
        for (std::size_t i = 0; i < 12; ++i) {
          const int row = freeIndex_[static_cast<std::size_t>(dofs[i])];
          if (row >= 0) rhs(row, column) += d.parts(static_cast<Eigen::Index>(i), p);
        }
    }
    column = 0;
    for (const std::size_t m : members) {
      DropOut& d = *dropOuts_[m];
      d.batch = dropMotions_.size();
      d.firstColumn = column;
      d.solved = true;
      column += d.parts.cols();
    }
    dropMotions_.push_back(cholesky_.Solve(rhs));
    dropMotionCount_ += columns;
  }

  Vector12 MemberMotion(std::size_t m, const Eigen::VectorXd& u) const {
    Vector12 joints;
    joints.head<6>() = u.segment<6>(model_.members[m].jointI * DofsPerJoint);
    joints.tail<6>() = u.segment<6>(model_.members[m].jointJ * DofsPerJoint);
    return elements_[m].transform * joints;
  }

  // Switches tension- and compression-only members by the stretch of the last solve; true when
  // some member changed.
  bool UpdateSwitching(const Eigen::VectorXd& u, std::vector<char>& state) const {
    bool changed = false;
    for (std::size_t m = 0; m < elements_.size(); ++m) {
      if (!elements_[m].switchable) continue;
      const Vector12 local = MemberMotion(m, u);
      const double stretch = local(6) - local(0);
      const double tolerance = SwitchingStretchTolerance * elements_[m].geometry.length;
      const bool tensionOnly = model_.members[m].behaviour == MemberBehaviour::TensionOnly;
      const double wanted = tensionOnly ? stretch : -stretch;  // positive: the member would work
      if (!state[m] && wanted < -tolerance) {
        state[m] = 1;
        changed = true;
      } else if (state[m] && wanted > tolerance) {
        state[m] = 0;
        changed = true;
      }
    }
    return changed;
  }

  void Collect(int c, const Eigen::VectorXd& u, const std::vector<char>& state, CaseResults& out) const {
    const std::size_t nj = JointCount();
    out.displacements.assign(nj, SixDofs{});
    out.reactions.assign(nj, SixDofs{});
    out.members.assign(elements_.size(), MemberForces{});
    // Each member on its own (in parallel), then the joint sums in member order, so that the
    // results are the same on any number of threads.
    std::vector<Vector12> atJoints(elements_.size());
    ParallelFor(elements_.size(), threads_, [&](std::size_t begin, std::size_t end) {
      for (std::size_t m = begin; m < end; ++m) {
        const Element& e = elements_[m];
        const CondensedMember& cm = e.InState(state[m]);
        const MemberLocalLoads& l = loads_[static_cast<std::size_t>(c)][m];
        Vector12 endLoads = Vector12::Zero();
        if (!l.Empty()) endLoads = cm.loadTransfer * FlexibleEndLoads(e.geometry, l);
        const Vector12 forces = cm.stiffness * MemberMotion(m, u) - endLoads;
        out.members[m] = StationForces(e.geometry, l, forces.head<6>(), model_.members[m].stations);
        out.members[m].active = !state[m];
        // What the joints give the member: the flexible part's end forces through the links, less
        // the loads that the rigid parts carry straight to the joints.
        atJoints[m] = e.transform.transpose() * forces;
        if (!l.Empty()) {
          Vector6 rigidI, rigidJ;
          RigidPartLoads(e.geometry, l, rigidI, rigidJ);
          atJoints[m].head<6>() -= rigidI;
          atJoints[m].tail<6>() -= rigidJ;
        }
      }
    });
    Eigen::VectorXd jointForces = Eigen::VectorXd::Zero(static_cast<Eigen::Index>(DofCount()));
    for (std::size_t m = 0; m < elements_.size(); ++m) {
      jointForces.segment<6>(model_.members[m].jointI * DofsPerJoint) += atJoints[m].head<6>();
      jointForces.segment<6>(model_.members[m].jointJ * DofsPerJoint) += atJoints[m].tail<6>();
    }
    plates_.AddJointForces(c, u, jointForces);
    for (const JointValues& jl : model_.cases[static_cast<std::size_t>(c)].jointLoads)
      for (int d = 0; d < DofsPerJoint; ++d)
        jointForces(jl.joint * DofsPerJoint + d) -= jl.values[static_cast<std::size_t>(d)];
    Eigen::VectorXd imposed = Eigen::VectorXd::Zero(static_cast<Eigen::Index>(DofCount()));
    for (const JointValues& jv : model_.cases[static_cast<std::size_t>(c)].imposedDisplacements)
      for (int d = 0; d < DofsPerJoint; ++d) imposed(jv.joint * DofsPerJoint + d) = jv.values[static_cast<std::size_t>(d)];
    for (std::size_t j = 0; j < nj; ++j) {
      for (int d = 0; d < DofsPerJoint; ++d) {
        const std::size_t g = j * DofsPerJoint + static_cast<std::size_t>(d);
        const Eigen::Index gi = static_cast<Eigen::Index>(g);
        out.displacements[j][static_cast<std::size_t>(d)] = u(gi);
        const double spring = model_.joints[j].springs[static_cast<std::size_t>(d)];
        if (kind_[g] == Restrained) {
          out.reactions[j][static_cast<std::size_t>(d)] = jointForces(gi);
        } else if (kind_[g] == Free && spring > 0.0) {
          out.reactions[j][static_cast<std::size_t>(d)] = spring * (imposed(gi) - u(gi));
        }
      }
    }
  }

  const FrameModel& model_;
  const std::vector<std::string>& stateNames_;  // the combinations the cases stand for, if they do
  std::vector<Element> elements_;
  PlateAssembly plates_;
  std::vector<std::vector<MemberLocalLoads>> loads_;  // [case][member]
  std::vector<std::array<double, 2>> outOfPlane_;     // [case]: force, moment left out of a plane structure
  std::vector<Eigen::VectorXd> baseLoads_;             // [case]: with every member working
  std::array<bool, 6> active_{};
  Matrix3 forceProjection_ = Matrix3::Identity();
  Matrix3 momentProjection_ = Matrix3::Identity();
  int planeNormal_ = -1;
  bool hasSwitchable_ = false;
  std::vector<signed char> kind_;
  std::vector<int> freeIndex_;
  std::vector<int> freeDofs_;
  std::vector<Matrix12> globalStiffness_;  // [member]: T' k T in the usual state, where kept
  std::vector<HeldCombination> held_;
  SparseCholesky::UpperMatrix stiffness_;  // the free part, upper triangle, of the last Factorise
  std::vector<int> positions_;             // [member * 144 + row * 12 + column]: a value, or -1
  std::vector<int> platePositions_;        // [plate * 576 + row * 24 + column]: a value, or -1
  std::vector<int> diagonalPositions_;     // [free unknown]
  std::vector<int> heldPositions_;         // the held combinations' entries, in their order
  SparseCholesky cholesky_;                // the factor of the last Factorise
  // The correction of switched states (SolveCorrected), from the factor of the state with every
  // member working while cholesky_ and stiffness_ hold it.
  bool correctable_ = false;
  std::size_t baseFactorBytes_ = 0;
  std::vector<std::unique_ptr<DropOut>> dropOuts_;  // [member], as each first drops out
  std::vector<Eigen::MatrixXd> dropMotions_;        // Z = K^-1 W, a column for each part of W, by batch
  std::size_t dropMotionCount_ = 0;                 // its columns
  int threads_ = 1;
};

}  // namespace

bool AnalyseFrame(const FrameModel& model, FrameResults& results, SolverError& error) {
  return AnalyseFrame(model, results, error, {});
}

bool AnalyseFrame(const FrameModel& model, FrameResults& results, SolverError& error,
                  const std::vector<std::string>& stateNames) {
  for (const FrameMember& member : model.members) {
    const int count = static_cast<int>(model.joints.size());
    if (member.jointI < 0 || member.jointI >= count || member.jointJ < 0 || member.jointJ >= count) {
      error = MissingJointError(member.number, member.jointI < 0 || member.jointI >= count ? member.jointI : member.jointJ);
      return false;
    }
  }
  FrameAnalysis analysis(model, stateNames);
  return analysis.Run(results, error);
}

}  // namespace quorvat::solver
