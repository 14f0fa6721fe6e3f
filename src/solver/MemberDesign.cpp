// Design of concrete beams and columns and the check of steel members.
#include "solver/MemberDesign.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <optional>
#include <utility>

#include "core/ColumnEndFixity.h"
#include "core/MaterialLibrary.h"
#include "core/MemberAxes.h"
#include "core/Numbers.h"
#include "core/Tcvn3.h"
#include "core/SectionProperties.h"
#include "core/StirrupRules.h"
#include "core/StructuralLine.h"
#include "solver/Bs8110Design.h"
#include "solver/ConcreteDesign.h"
#include "solver/DesignMessages.h"
#include "solver/PinJointedFrame.h"
#include "solver/ReportLanguage.h"
#include "solver/SolverMessages.h"
#include "solver/SolverThreads.h"
#include "solver/SteelCheck.h"
#include "solver/StaticIndeterminacy.h"
#include "solver/TextReports.h"

namespace quorvat::solver {
namespace {

constexpr double KgPerTonne = 1000.0;
constexpr double NegligibleBeamMomentKgCm = 0.0005 * KgPerTonne * 100.0;
constexpr double CmPerMetre = 100.0;

std::string Right(const std::string& text, std::size_t width) {
  return text.size() >= width ? " " + text : std::string(width - text.size(), ' ') + text;
}
std::string Num(double v, int decimals, std::size_t width = 11) { return Right(FixedText(v, decimals), width); }

// Every set of forces the combinations give at one station.
std::vector<CombinedForces> StationSets(const FrameResults& results, std::size_t member, std::size_t station,
                                        const std::vector<LoadCombination>& combinations) {
  std::vector<const SixDofs*> caseForces(results.cases.size());
  for (std::size_t c = 0; c < results.cases.size(); ++c) caseForces[c] = &results.cases[c].members[member].forces[station];
  return StationForceSets(combinations, caseForces);
}

template <typename Table>
int FindByName(const Table& table, const std::string& name) {
  for (int i = 1; i <= table.Count(); ++i)
    if (table[i].Name == name) return i;
  return 0;
}

void Heads(const Model& model, DesignOutput& out) {
  const std::string units = Heading("Đơn vị", "units") + ": " + ForceUnitName(model.ForceFactor) + ", " +
                            LengthUnitName(model.LengthFactor) + "; " + Inline("diện tích thép", "steel areas") +
                            " cm2, " + Inline("bước đai", "stirrups") + " cm";
  const std::string stirrups = Word("s đai", "stirrups");
  out.beamReport = {Heading("Thiết kế dầm bê tông cốt thép", "concrete beam design"), units,
                    Joined("M dưới: mômen căng thớ dưới (phía -2); M trên: căng thớ trên (phía +2)",
                           "M bottom: sagging, stretching the -2 side; M top: hogging, stretching the +2 side"),
                    "",
                    Right(Word("Thanh", "Member"), 7) + Right("X", 9) + Right(Word("M dưới", "M bottom"), 11) +
                        Right(Word("M trên", "M top"), 11) + Right("|Q2| max", 11) +
                        Right(Word("As dưới", "As bottom"), 11) + Right(Word("As trên", "As top"), 11) +
                        Right("mu %", 9) + Right(stirrups, 9)};
  const auto columnHead = [&](std::string_view vietnamese, std::string_view english, const char* moment,
                              const char* other) {
    const std::string o = other;
    return std::vector<std::string>{Heading(vietnamese, english), units,
                                    Joined("As=As': mỗi cạnh; tiết diện tròn: tổng diện tích thép",
                                           "As=As': each face; circular sections: all the bars"),
                                    "*: " + Joined("uốn xiên quyết định, với mômen " + o + " và eta" + o.substr(1) +
                                                       " của trục kia",
                                                   "bending about both axes governs, with the other axis's " + o +
                                                       " and eta" + o.substr(1)),
                                    "",
                                    Right(Word("Thanh", "Member"), 7) + Right("X", 9) + Right("N", 11) +
                                        Right(moment, 11) + Right("As=As'", 11) + Right("mu %", 9) +
                                        Right(stirrups, 9) + Right("eta", 8) + Right(other, 11) +
                                        Right("eta" + o.substr(1), 8)};
  };
  out.columnReport33 = columnHead("Thiết kế cột N-M33", "column design N-M33", "M3", "M2");
  out.columnReport22 = columnHead("Thiết kế cột N-M22", "column design N-M22", "M2", "M3");
  out.steelReport = {Heading("Kiểm tra thanh thép", "steel member check"),
                     Heading("Đơn vị", "units") + ": " + Inline("ứng suất", "stress") + " kG/cm2", "",
                     Right(Word("Thanh", "Member"), 7) + Right("X", 9) + Right("N max", 11) + Right("N min", 11) +
                         Right("sigma max", 11) + Right("sigma min", 11) + Right("[sigma]", 11) + Right("lambda", 9) +
                         Right(Word("Kết luận", "Result"), 10) + Right(Word("Tỷ số", "Ratio"), 8) + "  " +
                         Word("Kiểm tra quyết định", "Governing check")};
}

struct ConcreteMember {
  bool circular = false;
  double b = 0.0, h = 0.0;  // cm: along local axis 3, along local axis 2; a circle's diameter in both
  ConcreteStrengths strengths;
  bool bs8110 = false;  // designed by BS 8110 with `bs`
  Bs8110Strengths bs;
};

bool ConcreteData(const Model& model, const TGraphLine& line, const TTKeBT& def, ConcreteMember& data, SolverError& error) {
  const std::vector<KVatLieuBT>& library =
      ConcreteLibraryForCode(model.ConcreteCode, model.ConcreteLibrary, model.ConcreteLibrary356);
  const KVatLieuBT* grade = FindConcreteGrade(library, def.Grade);
  if (grade == nullptr) {
    error = ConcreteGradeError(line.Number, Tcvn3ToUtf8(def.Grade));
    return false;
  }
  const KVatLieuThep* main = FindSteelGroup(model.SteelLibrary, def.MainBarGroup.view());
  if (main == nullptr) {
    error = SteelGroupError(line.Number, Tcvn3ToUtf8(def.MainBarGroup.str()));
    return false;
  }
  const KVatLieuThep* stirrup = FindSteelGroup(model.SteelLibrary, def.StirrupGroup.view());
  if (stirrup == nullptr) {
    error = SteelGroupError(line.Number, Tcvn3ToUtf8(def.StirrupGroup.str()));
    return false;
  }
  if (grade->ElasticModulus <= 0.0 || main->ElasticModulus <= 0.0) {
    error = NoModulusProblem(line.Number, Tcvn3ToUtf8(grade->ElasticModulus <= 0.0 ? def.Grade : def.MainBarGroup.str()));
    return false;
  }
  const int s = FindByName(model.Sections, line.SectionName);
  const double toCm = CmPerMetre / model.LengthFactor;
  // Solid rectangles and circles only: a hollow circle (a second diameter) is a ring.
  if (s == 0 || model.Sections[s].Shape > 1 || (model.Sections[s].Shape == 1 && model.Sections[s].Values[1] > 0.0)) {
    error = DesignSectionError(line.Number, Tcvn3ToUtf8(line.SectionName));
    return false;
  }
  const TTDThanh& section = model.Sections[s];
  data.circular = section.Shape == 1;
  if (data.circular) {
    data.b = data.h = section.Values[0] * toCm;
  } else {
    data.b = section.Values[0] * toCm;
    data.h = section.Values[1] * toCm;
  }
  data.strengths = {grade->CompressiveStrength, grade->TensileStrength, main->CompressiveStrength,
                    stirrup->ShearStrength,    grade->ElasticModulus,  main->ElasticModulus,
                    ConcreteRulesOfCode(model.ConcreteCode)};
  data.bs8110 = DesignsByBs8110(model.ConcreteCode);
  if (data.bs8110) {
    data.bs = {grade->CompressiveStrengthBS, main->YieldLimit, stirrup->YieldLimit};
    if (data.bs.fcu <= 0.0) {
      error = NoBs8110ConcreteStrengthProblem(line.Number, Tcvn3ToUtf8(def.Grade));
      return false;
    }
    if (data.bs.fy <= 0.0 || data.bs.fyv <= 0.0) {
      error = NoBs8110SteelStrengthProblem(line.Number, Tcvn3ToUtf8(data.bs.fy <= 0.0 ? def.MainBarGroup.str()
                                                                                       : def.StirrupGroup.str()));
      return false;
    }
  }
  return true;
}

int ReportedStations(int stations) { return std::max(2, stations); }

// What meets each joint of the frame: its members (indices) and whether a plate does; where each
// joint stands as the model file keeps it (the judgements of members in line are made there, so
// that a model and its saved copy judge alike); how far a joint may stand off the line of two
// members and still join them in line (the model's unit); and whether each member is itself held
// beyond each of its ends.
struct JointNeighbours {
  std::vector<std::vector<std::size_t>> members;
  std::vector<char> plate;
  std::vector<Vector3> points;
  double inLineTolerance = 0.0;
  // [member][end]: whether the member's far joint, seen from its joint I (0) or J (1), reaches a
  // support, a spring or a plate without passing that joint: a member that does holds what it
  // meets there; a bracket, a stub or a cantilever, or a chain of them, does not.
  std::vector<std::array<char, 2>> anchored;

  JointNeighbours(const FrameModel& frame, double lineTolerance)
      : members(frame.joints.size()), plate(frame.joints.size(), 0), inLineTolerance(lineTolerance) {
    for (std::size_t m = 0; m < frame.members.size(); ++m) {
      members[static_cast<std::size_t>(frame.members[m].jointI)].push_back(m);
      members[static_cast<std::size_t>(frame.members[m].jointJ)].push_back(m);
    }
    for (const FramePlate& p : frame.plates)
      for (const int j : p.joints) plate[static_cast<std::size_t>(j)] = 1;
    points.reserve(frame.joints.size());
    for (const FrameJoint& j : frame.joints) {
      const TPoint3 saved = SavedPoint({j.position.x(), j.position.y(), j.position.z()});
      points.emplace_back(saved.X, saved.Y, saved.Z);
    }
    FindAnchoredMembers(frame);
  }

  const Vector3& Point(int joint) const { return points[static_cast<std::size_t>(joint)]; }
  double Length(const FrameMember& member) const { return (Point(member.jointJ) - Point(member.jointI)).norm(); }

 private:
  // A joint that holds the structure to the ground: a support or a spring along a translation, or
  // a plate (which spans to other joints).
  bool Grounded(const FrameModel& frame, std::size_t j) const {
    const FrameJoint& joint = frame.joints[j];
    for (std::size_t d = 0; d < 3; ++d)
      if (joint.restrained[d] || joint.springs[d] > 0.0) return true;
    return plate[j] != 0;
  }

  // Whether removing a joint cuts a member's far joint off every grounded joint, for all members at
  // once: one depth-first search over the joints (discovery order, low points, grounded joints per
  // subtree), as for the cut vertices of a graph.
  void FindAnchoredMembers(const FrameModel& frame) {
    const std::size_t n = frame.joints.size();
    anchored.assign(frame.members.size(), {0, 0});
    constexpr int Unseen = -1;
    std::vector<int> disc(n, Unseen), low(n, 0), finish(n, 0), parent(n, -1), component(n, 0);
    std::vector<int> grounded(n, 0);  // grounded joints in the subtree
    std::vector<int> componentGrounded;
    std::vector<int> upperExtra(n, 0);  // grounded joints of children that reach above the joint
    std::vector<std::vector<int>> children(n);
    int clock = 0;
    for (std::size_t root = 0; root < n; ++root) {
      if (disc[root] != Unseen) continue;
      const int id = static_cast<int>(componentGrounded.size());
      componentGrounded.push_back(0);
      // (joint, next neighbour to look at)
      std::vector<std::pair<std::size_t, std::size_t>> stack{{root, 0}};
      disc[root] = low[root] = clock++;
      component[root] = id;
      grounded[root] = Grounded(frame, root) ? 1 : 0;
      while (!stack.empty()) {
        auto& [v, next] = stack.back();
        if (next < members[v].size()) {
          const FrameMember& mm = frame.members[members[v][next++]];
          const std::size_t w = static_cast<std::size_t>(static_cast<int>(v) == mm.jointI ? mm.jointJ : mm.jointI);
          if (disc[w] == Unseen) {
            parent[w] = static_cast<int>(v);
            children[v].push_back(static_cast<int>(w));
            disc[w] = low[w] = clock++;
            component[w] = id;
            grounded[w] = Grounded(frame, w) ? 1 : 0;
            stack.emplace_back(w, 0);
          } else {
            low[v] = std::min(low[v], disc[w]);
          }
          continue;
        }
        const std::size_t done = v;
        finish[done] = clock;
        componentGrounded[static_cast<std::size_t>(id)] += Grounded(frame, done) ? 1 : 0;
        stack.pop_back();
        if (parent[done] >= 0) {
          const std::size_t up = static_cast<std::size_t>(parent[done]);
          low[up] = std::min(low[up], low[done]);
          grounded[up] += grounded[done];
          if (low[done] < disc[up]) upperExtra[up] += grounded[done];
        }
      }
    }
    // The grounded joints that the far joint f of a member still reaches once joint j is removed.
    const auto reached = [&](std::size_t j, std::size_t f) {
      if (f == j) return 0;
      const int above = componentGrounded[static_cast<std::size_t>(component[j])] - grounded[j] + upperExtra[j];
      // Within j's subtree: the child subtree that holds f, cut off unless it reaches above j.
      if (disc[f] > disc[j] && disc[f] < finish[j]) {
        const std::vector<int>& kids = children[j];
        const auto it = std::upper_bound(kids.begin(), kids.end(), disc[f],
                                         [&](int d, int kid) { return d < disc[static_cast<std::size_t>(kid)]; });
        const std::size_t child = static_cast<std::size_t>(*std::prev(it));
        return low[child] >= disc[j] ? grounded[child] : above;
      }
      return above;
    };
    for (std::size_t m = 0; m < frame.members.size(); ++m) {
      const std::size_t i = static_cast<std::size_t>(frame.members[m].jointI);
      const std::size_t j = static_cast<std::size_t>(frame.members[m].jointJ);
      anchored[m] = {static_cast<char>(reached(i, j) > 0), static_cast<char>(reached(j, i) > 0)};
    }
  }
};

// What a member design needs besides its own data: units, and where its problems go (each kind
// of problem once per member: the first station that shows it).
struct DesignContext {
  const Model& model;
  const FrameResults& results;
  const std::vector<LoadCombination>& combos;
  std::vector<SolverError>& problems;
  double fk = 1.0;  // model force -> kG
  double lc = 1.0;  // model length -> cm
  // The member's connected part is statically indeterminate (its columns' eccentricity).
  bool indeterminate = false;

  DesignContext(const Model& m, const FrameResults& r, const std::vector<LoadCombination>& c, std::vector<SolverError>& p,
                bool indeterminatePart)
      : model(m), results(r), combos(c), problems(p), fk(KgPerTonne / m.ForceFactor), lc(CmPerMetre / m.LengthFactor),
        indeterminate(indeterminatePart) {}
  // A beam moment (model units) that stretches a face: one below the design's resolution, half
  // the last digit the reports print (0.001 T.m), is round-off (the moment at a pinned end) and
  // stretches none, whatever the model's units.
  double Stretching(double moment) const { return moment * fk * lc > NegligibleBeamMomentKgCm ? moment : 0.0; }
  std::string At(double position) const { return "x = " + FixedText(position, 3) + " " + LengthUnitName(model.LengthFactor); }
  std::string Force(double kg) const { return FixedText(kg / fk, 3) + " " + ForceUnitName(model.ForceFactor); }
  std::string Length(double cm) const { return FixedText(cm / lc, 3) + " " + LengthUnitName(model.LengthFactor); }
};

// Reports a shear that the section cannot take (once per member).
void CheckShear(const DesignContext& ctx, const StirrupDesign& d, double shearKg, int member, double position,
                bool bs8110, bool& reported) {
  if (reported) return;
  if (d.outcome == StirrupDesign::Outcome::StrutCrushes) {
    ctx.problems.push_back(bs8110 ? Bs8110ShearLimitProblem(member, ctx.At(position), ctx.Force(shearKg), ctx.Force(d.strutShear))
                                  : StrutProblem(member, ctx.At(position), ctx.Force(shearKg), ctx.Force(d.strutShear)));
    reported = true;
  } else if (d.outcome == StirrupDesign::Outcome::NoStirrups) {
    ctx.problems.push_back(NoStirrupsProblem(member, ctx.At(position), ctx.Force(shearKg), ctx.Force(d.concreteShear)));
    reported = true;
  }
}

// A beam's design forces in the reports' convention: positive M3 stretches the bottom (-2) face,
// the opposite of the analysis (positive M3 stretches the +2 face); Q2 turns with it.
std::array<double, 6> BeamDesignRow(const SixDofs& f) {
  SixDofs turned = f;
  turned[1] = -f[1];
  turned[5] = -f[5];
  return InEnvelopeColumnOrder(turned);
}

void DesignBeam(const DesignContext& ctx, std::size_t m, const TTKeBT& def, const ConcreteMember& c,
                TFrameDesignRecord& record, DesignOutput& out) {
  const Model& model = ctx.model;
  const TGraphLine& line = model.Members[m];
  // A circle is designed as the square inscribed in it: a part of its concrete, with its bars
  // nearer the middle, so never more than the circle carries.
  const double b = c.circular ? c.b / std::numbers::sqrt2 : c.b;
  const double h = c.circular ? c.h / std::numbers::sqrt2 : c.h;
  const double aTop = def.Cover1 * ctx.lc, aBottom = def.Cover2 * ctx.lc;
  if (h - aTop - aBottom <= 0.0) {
    ctx.problems.push_back(NoLeverArmProblem(line.Number, Tcvn3ToUtf8(line.SectionName), ctx.Length(h),
                                             ctx.Length(aTop) + ", " + ctx.Length(aBottom)));
    return;
  }
  const double minimum = def.MinSteelRatio / 100.0;
  const double h0Bottom = h - aBottom, h0Top = h - aTop;
  record.MemberDesignKind = DesignKindBeam;
  record.ReportedStationCount = record.StationCount;
  bool shearReported = false, compressionReported = false;
  for (int i = 0; i < record.StationCount; ++i) {
    const std::size_t st = static_cast<std::size_t>(i);
    const std::vector<CombinedForces> sets = StationSets(ctx.results, m, st, ctx.combos);
    if (sets.empty()) continue;
    std::size_t hog = 0, sag = 0, shear = 0;
    for (std::size_t k = 0; k < sets.size(); ++k) {
      if (sets[k].forces[5] > sets[hog].forces[5]) hog = k;
      if (sets[k].forces[5] < sets[sag].forces[5]) sag = k;
      if (std::fabs(sets[k].forces[1]) > std::fabs(sets[shear].forces[1])) shear = k;
    }
    // Positive M3 stretches the +2 (top) face: the top steel comes from the largest M3, the bottom
    // steel from the most negative (sagging) one.
    const double sagging = ctx.Stretching(-sets[sag].forces[5]);
    const double hogging = ctx.Stretching(sets[hog].forces[5]);
    double bottom = 0.0, top = 0.0, compressionTop = 0.0, compressionBottom = 0.0;
    if (c.bs8110) {
      const Bs8110Bending sag = Bs8110BendingSteel(sagging * ctx.fk * ctx.lc, b, h, aBottom, aTop, c.bs, bottom, compressionTop);
      const Bs8110Bending hog = Bs8110BendingSteel(hogging * ctx.fk * ctx.lc, b, h, aTop, aBottom, c.bs, top, compressionBottom);
      if ((sag == Bs8110Bending::CompressionSteelLow || hog == Bs8110Bending::CompressionSteelLow) && !compressionReported) {
        ctx.problems.push_back(Bs8110CompressionSteelProblem(line.Number, ctx.At(record.StationPositions[st])));
        compressionReported = true;
      }
    } else {
      BendingSteel(sagging * ctx.fk * ctx.lc, b, h, aBottom, aTop, c.strengths, bottom, compressionTop);
      BendingSteel(hogging * ctx.fk * ctx.lc, b, h, aTop, aBottom, c.strengths, top, compressionBottom);
    }
    bottom = std::max(bottom, compressionBottom);
    top = std::max(top, compressionTop);
    if (bottom > 0.0) bottom = std::max(bottom, minimum * b * h0Bottom);
    if (top > 0.0) top = std::max(top, minimum * b * h0Top);
    const double shearKg = std::fabs(sets[shear].forces[1]) * ctx.fk;
    StirrupDesign stirrups;
    if (c.bs8110) {
      // vc from the steel of the face that the moment of the design shear's combination stretches;
      // where it stretches neither (a pinned end), the smaller effective depth and no steel.
      const double moment = sets[shear].forces[5];
      const bool hogs = ctx.Stretching(moment) > 0.0, sags = ctx.Stretching(-moment) > 0.0;
      const double depth = hogs ? h0Top : sags ? h0Bottom : std::min(h0Top, h0Bottom);
      stirrups = Bs8110DesignLinks(shearKg, b, depth, hogs ? top : sags ? bottom : 0.0, def.StirrupLegs,
                                   def.StirrupDiameter, c.bs);
    } else {
      stirrups = DesignStirrups(shearKg, b, h, std::min(h0Bottom, h0Top), def.StirrupLegs, def.StirrupDiameter,
                                c.strengths);
    }
    CheckShear(ctx, stirrups, shearKg, line.Number, record.StationPositions[st], c.bs8110, shearReported);
    // Rows as the design report reads them: the sagging combination with the design shear, the
    // hogging combination, and (for the record) the combination of that shear.
    record.DesignForces[st][0] = BeamDesignRow(sets[sag].forces);
    record.DesignForces[st][0][0] = -sets[shear].forces[1];
    record.DesignForces[st][1] = BeamDesignRow(sets[hog].forces);
    record.DesignForces[st][3] = BeamDesignRow(sets[shear].forces);
    TDesignStation& d = record.Stations[st];
    d.Status = 1;
    d.RequiredArea1 = bottom;
    d.RequiredArea2 = top;
    d.SteelRatio1 = bottom / (b * h0Bottom);
    d.SteelRatio2 = top / (b * h0Top);
    d.RequiredStirrupSpacing = stirrups.spacing;
    out.beamReport.push_back((i == 0 ? Right(std::to_string(record.MemberNumber), 7) : std::string(7, ' ')) +
                             Num(record.StationPositions[st], 3, 9) + Num(sagging, 3) + Num(hogging, 3) +
                             Num(shearKg / ctx.fk, 3) + Num(bottom, 2) + Num(top, 2) +
                             Num(100.0 * std::max(d.SteelRatio1, d.SteelRatio2), 2, 9) + Num(stirrups.spacing, 1, 9));
  }
}

// The forces of one set for the column design about one axis: component 5 (M3) or 4 (M2).
ColumnLoad AxisLoad(const DesignContext& ctx, const CombinedForces& set, std::size_t moment) {
  return {-set.forces[0] * ctx.fk, set.forces[moment] * ctx.fk * ctx.lc, -set.longTerm[0] * ctx.fk,
          set.longTerm[moment] * ctx.fk * ctx.lc};
}

// A circle bends about the resultant of M2 and M3; the long-term moment counts in its direction.
ColumnLoad ResultantLoad(const DesignContext& ctx, const CombinedForces& set) {
  const double m2 = set.forces[4], m3 = set.forces[5];
  const double moment = std::hypot(m2, m3);
  const double along = moment > 0.0 ? (set.longTerm[4] * m2 + set.longTerm[5] * m3) / moment
                                    : std::hypot(set.longTerm[4], set.longTerm[5]);
  return {-set.forces[0] * ctx.fk, moment * ctx.fk * ctx.lc, -set.longTerm[0] * ctx.fk, along * ctx.fk * ctx.lc};
}

// The governing set of a station for one way of loading a column section, and the steel it needs.
struct Governing {
  std::size_t set = 0;
  ColumnSteel steel;
  // The steel came from bending about both axes: the other axis's moment of the set (model
  // units) and the eta that amplified it (1 under BS 8110) raised the design moment.
  bool biaxial = false;
  double otherMoment = 0.0;
  double otherEta = 1.0;
};

template <typename LoadOf>
Governing GoverningColumnSteel(const std::vector<CombinedForces>& sets, const LoadOf& loadOf, const ColumnSection& section,
                               double least, const ConcreteStrengths& s, bool& tooSmall) {
  Governing g;
  double area = least;
  bool raised = false;
  for (std::size_t k = 0; k < sets.size(); ++k) {
    const ColumnLoad load = loadOf(sets[k]);
    if (ColumnSteelSuffices(area, load, section, s)) continue;
    const ColumnSteel steel = RequiredColumnSteel(load, section, least, s);
    if (steel.tooSmall) tooSmall = true;
    if (!raised || steel.area > area) {
      area = std::max(area, steel.area);
      g.set = k;
      raised = true;
    }
  }
  g.steel = RequiredColumnSteel(loadOf(sets[g.set]), section, least, s);
  g.steel.area = area;
  return g;
}

// Whether a column is bent about both axes: neither moment a mere rounding (an arm of 1e-9 of the
// depth). A column bent about one axis keeps the design about each axis alone.
constexpr double NegligibleEccentricityShare = 1e-9;
bool BentAboutBothAxes(double axial, double moment3, double moment2, double depth3, double depth2) {
  const double n = std::fabs(axial);
  return std::fabs(moment3) > NegligibleEccentricityShare * n * depth3 &&
         std::fabs(moment2) > NegligibleEccentricityShare * n * depth2;
}

// Raises the steel of the rectangle's faces about the axis that governs a biaxially bent set.
void RaiseForBiaxialBending(const DesignContext& ctx, const std::vector<CombinedForces>& sets,
                            const ColumnSection& about3, double least3, const ColumnSection& about2, double least2,
                            const ConcreteStrengths& s, Governing& g3, Governing& g2, bool& tooSmall) {
  for (std::size_t k = 0; k < sets.size(); ++k) {
    const ColumnLoad load3 = AxisLoad(ctx, sets[k], 5), load2 = AxisLoad(ctx, sets[k], 4);
    if (load3.axial <= 0.0 || !BentAboutBothAxes(load3.axial, load3.moment, load2.moment, about3.h, about2.h)) continue;
    const BiaxialColumnSteel r = RequiredBiaxialColumnSteel(load3, about3, least3, load2, about2, least2, s);
    if (r.steel.tooSmall) tooSmall = true;
    Governing& g = r.aboutFirst ? g3 : g2;
    if (r.steel.area > g.steel.area) {
      g.set = k;
      g.steel = r.steel;
      g.biaxial = true;
      g.otherMoment = sets[k].forces[r.aboutFirst ? 4 : 5];
      g.otherEta = r.otherEta;
    }
  }
}

// The column steel of a station under BS 8110, about each axis: the design moment with the
// additional moment of a slender column, raised for biaxial bending by the code's factor beta.
// The links of a BS 8110 column at a station: `linksOf` gives each combination's shear (kG) and
// the links it asks; the one asking the closest links, a strut failure or a want of stirrups
// before all, governs and gives `shearKg`.
template <typename LinksOf>
StirrupDesign Bs8110GoverningLinks(const std::vector<CombinedForces>& sets, const LinksOf& linksOf, double& shearKg) {
  using Outcome = StirrupDesign::Outcome;
  const auto rank = [](Outcome o) {
    return o == Outcome::StrutCrushes ? 3 : o == Outcome::NoStirrups ? 2 : o == Outcome::Stirrups ? 1 : 0;
  };
  StirrupDesign governing;
  bool first = true;
  for (const CombinedForces& f : sets) {
    const auto [q, links] = linksOf(f);
    const bool worse = rank(links.outcome) != rank(governing.outcome) ? rank(links.outcome) > rank(governing.outcome)
                                                                     : links.spacing < governing.spacing;
    if (first || worse) {
      governing = links;
      shearKg = q;
      first = false;
    }
  }
  return governing;
}

// The links of a BS 8110 rectangular column about one axis at a station: for each combination its
// shear (forces[shear]) with its compression and moment (forces[moment]).
StirrupDesign Bs8110ColumnStationLinks(const DesignContext& ctx, const std::vector<CombinedForces>& sets, std::size_t shear,
                                       std::size_t moment, double b, double h, double a, double steel,
                                       const TTKeBT& def, const Bs8110Strengths& bs, double& shearKg) {
  return Bs8110GoverningLinks(sets, [&](const CombinedForces& f) {
    const double q = std::fabs(f.forces[shear]) * ctx.fk;
    return std::pair{q, Bs8110ColumnLinks(q, -f.forces[0] * ctx.fk, f.forces[moment] * ctx.fk * ctx.lc, b, h, h - a, steel,
                                          def.StirrupLegs, def.StirrupDiameter, bs)};
  }, shearKg);
}

void Bs8110ColumnStation(const DesignContext& ctx, const std::vector<CombinedForces>& sets, const ColumnSection& about3,
                         double least3, const ColumnSection& about2, double least2, const Bs8110Strengths& bs,
                         Governing& g3, Governing& g2, bool& tooSmall) {
  const double a = about3.a;
  const double leastSide = std::min(about3.b, about3.h);
  // Half the concrete in bars: per face of a rectangle, all of them round a circle.
  const double most = about3.circular ? 0.5 * std::numbers::pi * about3.h * about3.h / 4.0 : 0.25 * about3.b * about3.h;
  g3.steel.area = least3;
  g2.steel.area = least2;
  for (std::size_t k = 0; k < sets.size(); ++k) {
    const double n = -sets[k].forces[0] * ctx.fk;
    const double raw3 = sets[k].forces[5] * ctx.fk * ctx.lc, raw2 = sets[k].forces[4] * ctx.fk * ctx.lc;
    double m3 = 0.0, m2 = 0.0, area3 = 0.0, area2 = 0.0;
    bool biaxial3 = false, biaxial2 = false;
    if (about3.circular) {
      // A circle bends about the resultant moment.
      m3 = m2 = Bs8110ColumnMoment(n, std::hypot(raw3, raw2), about3, leastSide);
      area3 = area2 = Bs8110CircularColumnSteel(n, m3, about3.h, a, bs);
    } else {
      m3 = Bs8110ColumnMoment(n, raw3, about3, leastSide);
      m2 = Bs8110ColumnMoment(n, raw2, about2, leastSide);
      if (n > 0.0 && BentAboutBothAxes(n, raw3, raw2, about3.h, about2.h)) {
        const double d3 = about3.h - a, d2 = about2.h - a;
        const double beta = Bs8110BiaxialFactor(n, about3.b, about3.h, bs);
        if (m3 / d3 >= m2 / d2) {
          m3 += beta * d3 / d2 * m2;
          biaxial3 = true;
        } else {
          m2 += beta * d2 / d3 * m3;
          biaxial2 = true;
        }
      }
      area3 = Bs8110ColumnSteel(n, m3, about3.b, about3.h, a, bs);
      area2 = Bs8110ColumnSteel(n, m2, about2.b, about2.h, a, bs);
    }
    if (area3 > most || area2 > most) tooSmall = true;
    const auto raise = [&](Governing& g, double area, double moment, bool biaxial, double otherMoment) {
      if (k > 0 && area <= g.steel.area) return;
      g.set = k;
      g.steel.area = std::max(g.steel.area, std::min(most, area));
      g.steel.eta = 1.0;
      g.steel.eccentricity = n != 0.0 ? moment / std::fabs(n) : 0.0;
      g.biaxial = biaxial;
      g.otherMoment = otherMoment;
      g.otherEta = 1.0;
    };
    raise(g3, area3, m3, biaxial3, sets[k].forces[4]);
    raise(g2, area2, m2, biaxial2, sets[k].forces[5]);
  }
}

void DesignColumn(const DesignContext& ctx, std::size_t m, const TTKeBT& def, const ConcreteMember& c,
                  TFrameDesignRecord& record, DesignOutput& out) {
  const Model& model = ctx.model;
  const TGraphLine& line = model.Members[m];
  const double a = std::max(def.Cover1, def.Cover2) * ctx.lc;
  if (c.h - 2.0 * a <= 0.0 || c.b - 2.0 * a <= 0.0) {
    ctx.problems.push_back(NoLeverArmProblem(line.Number, Tcvn3ToUtf8(line.SectionName),
                                             ctx.Length(std::min(c.b, c.h)), ctx.Length(a) + ", " + ctx.Length(a)));
    return;
  }
  double psi = 0.0;
  if (!EffectiveLengthFactor(def.EndFixity.view(), psi)) {
    ctx.problems.push_back(EffectiveLengthProblem(line.Number, Tcvn3ToUtf8(def.Name), Tcvn3ToUtf8(def.EndFixity.str())));
    return;
  }
  const double length = ctx.results.cases.front().members[m].positions.back() * ctx.lc;
  // M3 bends the depth along axis 2, M2 the depth along axis 3.
  const ColumnSection about3{.circular = c.circular, .b = c.b, .h = c.h, .a = a, .length = length,
                             .effectiveLength = psi * length, .indeterminate = ctx.indeterminate};
  ColumnSection about2 = about3;
  std::swap(about2.b, about2.h);
  const double minimum = def.MinSteelRatio / 100.0;
  const double concrete = c.circular ? std::numbers::pi * c.h * c.h / 4.0 : c.b * c.h;
  // The least steel: the minimum ratio on each face of a rectangle, twice it round a circle.
  const double least3 = c.circular ? 2.0 * minimum * concrete : minimum * c.b * (c.h - a);
  const double least2 = c.circular ? least3 : minimum * c.h * (c.b - a);
  // Stirrups: a circle as its inscribed square.
  const double side = c.h / std::numbers::sqrt2;
  record.MemberDesignKind = DesignKindColumn;
  record.ReportedStationCount = 2;
  bool compressed = false, tooSmallReported = false, shearReported = false;
  for (int i = 0; i < record.StationCount; ++i) {
    const std::size_t st = static_cast<std::size_t>(i);
    const std::vector<CombinedForces> sets = StationSets(ctx.results, m, st, ctx.combos);
    if (sets.empty()) continue;
    std::size_t shear3 = 0, shear2 = 0;
    for (std::size_t k = 0; k < sets.size(); ++k) {
      compressed = compressed || sets[k].forces[0] < 0.0;
      if (std::fabs(sets[k].forces[1]) > std::fabs(sets[shear3].forces[1])) shear3 = k;
      if (std::fabs(sets[k].forces[2]) > std::fabs(sets[shear2].forces[2])) shear2 = k;
    }
    bool tooSmall = false;
    Governing g3, g2;
    if (c.bs8110) {
      Bs8110ColumnStation(ctx, sets, about3, least3, about2, least2, c.bs, g3, g2, tooSmall);
    } else if (c.circular) {
      g3 = GoverningColumnSteel(sets, [&](const CombinedForces& f) { return ResultantLoad(ctx, f); }, about3, least3,
                                c.strengths, tooSmall);
      g2 = g3;
    } else {
      g3 = GoverningColumnSteel(sets, [&](const CombinedForces& f) { return AxisLoad(ctx, f, 5); }, about3, least3,
                                c.strengths, tooSmall);
      g2 = GoverningColumnSteel(sets, [&](const CombinedForces& f) { return AxisLoad(ctx, f, 4); }, about2, least2,
                                c.strengths, tooSmall);
      RaiseForBiaxialBending(ctx, sets, about3, least3, about2, least2, c.strengths, g3, g2, tooSmall);
    }
    if (tooSmall && !tooSmallReported) {
      ctx.problems.push_back(ColumnTooSmallProblem(line.Number, ctx.At(record.StationPositions[st]),
                                                   ctx.Force(-sets[g3.set].forces[0] * ctx.fk)));
      tooSmallReported = true;
    }
    StirrupDesign stirrups3, stirrups2;
    double q3 = std::fabs(sets[shear3].forces[1]) * ctx.fk, q2 = std::fabs(sets[shear2].forces[2]) * ctx.fk;
    if (c.circular) {
      if (c.bs8110) {
        // vc from the bars of a quarter of the circle, those of one face of the square, enhanced
        // by each combination's own compression and resultant moment as a rectangle's are.
        stirrups3 = stirrups2 = Bs8110GoverningLinks(sets, [&](const CombinedForces& f) {
          const double q = std::hypot(f.forces[1], f.forces[2]) * ctx.fk;
          const double moment = std::hypot(f.forces[4], f.forces[5]) * ctx.fk * ctx.lc;
          return std::pair{q, Bs8110CircularColumnLinks(q, -f.forces[0] * ctx.fk, moment, c.h, side, side - a,
                                                        g3.steel.area / 4.0, def.StirrupLegs, def.StirrupDiameter, c.bs)};
        }, q3);
        q2 = q3;
      } else {
        double q = 0.0;
        for (const CombinedForces& f : sets) q = std::max(q, std::hypot(f.forces[1], f.forces[2]));
        q3 = q2 = q * ctx.fk;
        stirrups3 = stirrups2 = DesignStirrups(q3, side, side, side - a, def.StirrupLegs, def.StirrupDiameter, c.strengths);
      }
    } else if (c.bs8110) {
      // vc from the steel of one face, enhanced by each combination's own compression and moment:
      // the closest links any combination asks govern (the largest shear may come with the most
      // compression).
      stirrups3 = Bs8110ColumnStationLinks(ctx, sets, 1, 5, c.b, c.h, a, g3.steel.area, def, c.bs, q3);
      stirrups2 = Bs8110ColumnStationLinks(ctx, sets, 2, 4, c.h, c.b, a, g2.steel.area, def, c.bs, q2);
    } else {
      stirrups3 = DesignStirrups(q3, c.b, c.h, c.h - a, def.StirrupLegs, def.StirrupDiameter, c.strengths);
      stirrups2 = DesignStirrups(q2, c.h, c.b, c.b - a, def.StirrupLegs, def.StirrupDiameter, c.strengths);
    }
    // The ties also hold the compressed bars against buckling: a multiple of the smallest main bar
    // the design setting allows.
    const double tieLimit = LargestColumnTieSpacing(def.MinBarDiameter, c.bs8110);
    for (StirrupDesign* t : {&stirrups3, &stirrups2}) t->spacing = std::min(t->spacing, tieLimit);
    CheckShear(ctx, stirrups3, q3, line.Number, record.StationPositions[st], c.bs8110, shearReported);
    CheckShear(ctx, stirrups2, q2, line.Number, record.StationPositions[st], c.bs8110, shearReported);
    // Rows as the design report reads them: the governing forces about axis 3 with the design
    // shear Q2, and those about axis 2 with the design shear Q3.
    record.DesignForces[st][0] = InEnvelopeColumnOrder(sets[g3.set].forces);
    record.DesignForces[st][0][0] = sets[shear3].forces[1];
    record.DesignForces[st][2] = InEnvelopeColumnOrder(sets[g2.set].forces);
    record.DesignForces[st][2][3] = sets[shear2].forces[2];
    TDesignStation& d = record.Stations[st];
    d.Status = 1;
    if (c.circular) {
      // All the bars round the circle in the first area, as the arrangement and the export take it.
      d.RequiredArea1 = d.RequiredArea1Axis2 = g3.steel.area;
      d.SteelRatio1 = d.SteelRatio1Axis2 = g3.steel.area / concrete;
    } else {
      d.RequiredArea1 = d.RequiredArea2 = g3.steel.area;
      d.RequiredArea1Axis2 = d.RequiredArea2Axis2 = g2.steel.area;
      d.SteelRatio1 = d.SteelRatio2 = g3.steel.area / (c.b * (c.h - a));
      d.SteelRatio1Axis2 = d.SteelRatio2Axis2 = g2.steel.area / (c.h * (c.b - a));
    }
    d.RequiredStirrupSpacing = stirrups3.spacing;
    d.RequiredStirrupSpacingAxis2 = stirrups2.spacing;
    const std::string head = (i == 0 ? Right(std::to_string(record.MemberNumber), 7) : std::string(7, ' ')) +
                             Num(record.StationPositions[st], 3, 9);
    const SixDofs& f3 = sets[g3.set].forces;
    const SixDofs& f2 = sets[g2.set].forces;
    const double moment3 = c.circular ? std::hypot(f3[4], f3[5]) : f3[5];
    const double moment2 = c.circular ? moment3 : f2[4];
    // A steel that bending about both axes governs shows the other axis's moment and eta, and a
    // mark, so that its area can be checked from its own line.
    const auto biaxialPart = [&](const Governing& g) {
      return g.biaxial ? Num(g.otherMoment, 3) + Num(g.otherEta, 3, 8) + "  *" : std::string();
    };
    out.columnReport33.push_back(head + Num(f3[0], 3) + Num(moment3, 3) + Num(g3.steel.area, 2) +
                                 Num(100 * d.SteelRatio1, 2, 9) + Num(d.RequiredStirrupSpacing, 1, 9) +
                                 Num(g3.steel.eta, 3, 8) + biaxialPart(g3));
    out.columnReport22.push_back(head + Num(f2[0], 3) + Num(moment2, 3) + Num(g2.steel.area, 2) +
                                 Num(100 * d.SteelRatio1Axis2, 2, 9) + Num(d.RequiredStirrupSpacingAxis2, 1, 9) +
                                 Num(g2.steel.eta, 3, 8) + biaxialPart(g2));
  }
  // The slenderness limit of the definition, for a column that some combination compresses.
  const double radius = c.circular ? c.h / 4.0 : std::min(c.b, c.h) / std::sqrt(12.0);
  const double slenderness = about3.effectiveLength / radius;
  if (compressed && def.CompressionSlenderness > 0.0 && slenderness > def.CompressionSlenderness)
    ctx.problems.push_back(
        TooSlenderProblem(line.Number, FixedText(slenderness, 1), FixedText(def.CompressionSlenderness, 1)));
}

// The stability of a compressed member at one set of forces (model units, N < 0): centrally
// compressed about each axis, in the plane of each moment with phi_e, out of the plane of the
// moment about its stronger axis with c phi (c at most c_max of an open section), and bent about
// both axes with phi_exy. The largest N / (phi A) of the checks in the plane of the bending (axis 3
// and its moment M3 is "in the plane") and out of it, in model stress units (0 for a member in
// tension).
struct StabilityInput {
  double area = 0.0, i2 = 0.0, i3 = 0.0;  // section (model units)
  double reduced2 = 0.0, reduced3 = 0.0;  // reduced slenderness about axes 2 and 3
  double phi2 = 1.0, phi3 = 1.0;
  double slenderness2 = 0.0, slenderness3 = 0.0;
  double ratio = 0.0;  // f / E
  double phiB = 1.0;   // lateral-torsional factor of an I or channel bent in the plane of its web
  SteelSection section;
};
// Inertias (and slendernesses) closer than this part of the larger are equal: round-off of the
// section's data.
constexpr double EqualInertiaTolerance = 1e-9;
struct StabilityStresses {
  double inPlane = 0.0;
  double outOfPlane = 0.0;
};
StabilityStresses StabilityStress(const StabilityInput& in, const SixDofs& f) {
  StabilityStresses out;
  const double n = -f[0];
  if (!(n > 0.0) || !(in.area > 0.0)) return out;
  const SteelSection& s = in.section;
  out.inPlane = n / (in.phi3 * in.area);
  out.outOfPlane = n / (in.phi2 * in.area);
  // The relative eccentricity m = (M / N) A / W of each axis (0 without bending).
  const auto relative = [&](double moment, double inertia, double fibre) {
    return inertia > 0.0 && fibre > 0.0 ? std::fabs(moment) / n * in.area * fibre / inertia : 0.0;
  };
  const double m3 = relative(f[5], in.i3, s.c2), m2 = relative(f[4], in.i2, s.c3);
  std::optional<double> phiE3, phiE2;
  if (m3 > 0.0) {
    const double me = ShapeFactor(s.shape3, true, s.ratio3, in.reduced3, m3) * m3;
    phiE3 = EccentricBucklingFactor(in.reduced3, me);
    if (phiE3) out.inPlane = std::max(out.inPlane, n / (*phiE3 * in.area));
  }
  if (m2 > 0.0) {
    const double me = ShapeFactor(s.shape2, false, s.ratio2, in.reduced2, m2) * m2;
    phiE2 = EccentricBucklingFactor(in.reduced2, me);
    if (phiE2) out.outOfPlane = std::max(out.outOfPlane, n / (*phiE2 * in.area));
  }
  // Out of the plane of a moment about the stronger axis, and both moments together. Where the
  // inertias are equal (a tube, a square box, a circle) the less slender axis counts as the
  // stronger, so that the check is made about the more slender one, as for a section a little
  // deeper; at equal slenderness each axis in turn.
  const auto outOfPlane = [&](bool strong3) {
    const double mStrong = strong3 ? m3 : m2;
    if (!(mStrong > 0.0)) return;
    const double phiWeak = strong3 ? in.phi2 : in.phi3;
    const double lambdaWeak = strong3 ? in.slenderness2 : in.slenderness3;
    double c = OutOfPlaneFactor(mStrong, s.closed, lambdaWeak, phiWeak, in.ratio, strong3 ? in.phiB : 1.0);
    if (strong3 && s.flangeDistance > 0.0)
      c = std::min(c, OpenSectionMaxC(s.maxCRho, s.maxCTorsion, std::fabs(f[5]) / n / s.flangeDistance, lambdaWeak));
    double& weak = strong3 ? out.outOfPlane : out.inPlane;
    if (c > 0.0 && phiWeak > 0.0) weak = std::max(weak, n / (c * phiWeak * in.area));
    const std::optional<double>& phiEWeak = strong3 ? phiE2 : phiE3;
    if (phiEWeak && c > 0.0) {
      const double phiExy = *phiEWeak * (0.6 * std::cbrt(c) + 0.4 * std::pow(c, 0.25));
      weak = std::max(weak, n / (phiExy * in.area));
    }
  };
  // Equal within the round-off of the section's data (a square box in metres whose h - 2 h1 and b
  // differ in the last digit), as the inertias are: both planes in turn, in every unit system.
  const auto differ = [](double a, double b) { return std::fabs(a - b) > EqualInertiaTolerance * std::max(a, b); };
  if (differ(in.i3, in.i2)) {
    outOfPlane(in.i3 > in.i2);
  } else if (differ(in.slenderness3, in.slenderness2)) {
    outOfPlane(in.slenderness3 < in.slenderness2);
  } else {
    outOfPlane(true);
    outOfPlane(false);
  }
  return out;
}

// The checks of a steel member, in the order the report names them.
enum SteelCheckKind {
  SteelStrengthCheck,
  SteelShearCheck,
  SteelReducedStressCheck,
  SteelInPlaneCheck,
  SteelOutOfPlaneCheck,
  SteelLateralTorsionalCheck,
  SteelSlendernessCheck,
  SteelCheckCount
};
std::string SteelCheckName(int check) {
  switch (check) {
    case SteelStrengthCheck: return Word("bền", "strength");
    case SteelShearCheck: return Word("cắt", "shear");
    case SteelReducedStressCheck: return Word("ứng suất tương đương", "reduced stress");
    case SteelInPlaneCheck: return Word("ổn định trong mặt phẳng", "stability in plane");
    case SteelOutOfPlaneCheck: return Word("ổn định ngoài mặt phẳng", "stability out of plane");
    case SteelLateralTorsionalCheck: return Word("ổn định tổng thể dầm", "lateral-torsional");
    default: return Word("độ mảnh", "slenderness");
  }
}

// The largest ratio of each check over the force sets of a station.
using SteelRatios = std::array<double, SteelCheckCount>;

// Ratios closer than half the report's last digit, or than half a per cent of the larger, are the
// same ratio for the check's name: round-off of the units and of the saved coordinates, the trace
// of bending that joints a little off a line leave in a member in plain compression, or the trace of
// axial force in a beam.
constexpr double SameRatio = 5e-4;
constexpr double SameRatioShare = 5e-3;

// The check named as governing a station: of the checks whose ratio is the largest, within
// SameRatio or SameRatioShare, the first in this order, so that one check keeps one name in every
// unit system and after a save. Lateral-torsional buckling comes before the stability out of the
// plane, which holds it and a trace of compression besides; in the plane before out of it (a tube
// in compression).
int GoverningCheck(const SteelRatios& ratios) {
  constexpr std::array<int, SteelCheckCount> order = {SteelStrengthCheck,         SteelShearCheck,
                                                      SteelReducedStressCheck,    SteelLateralTorsionalCheck,
                                                      SteelInPlaneCheck,          SteelOutOfPlaneCheck,
                                                      SteelSlendernessCheck};
  const double most = *std::max_element(ratios.begin(), ratios.end());
  // A ratio without bound (phi = 0) names its own check.
  const double same = std::isfinite(most) ? std::max(SameRatio, SameRatioShare * std::fabs(most)) : 0.0;
  for (const int check : order)
    if (ratios[static_cast<std::size_t>(check)] >= most - same) return check;
  return SteelSlendernessCheck;
}

// A ratio as the report prints it: one without bound (a member with phi = 0) as such, never as a
// number that could pass for small.
constexpr double LargestPrintedRatio = 999.0;
std::string RatioText(double ratio) {
  if (!(ratio <= LargestPrintedRatio)) return Right(">" + FixedText(LargestPrintedRatio, 0), 8);
  return Num(ratio, 3, 8);
}

// How the joints of a member's length hold it in one plane of buckling. A member's line runs on
// through the joints where a member goes on in line or bends by a small angle; it stops at a
// support across it, where it bends sharply and where nothing goes on. A joint of the line holds
// it across in that plane where a support acts across it there, where it is a floor of a frame
// (a member across it in that plane with moment continuity at both its ends, going on at its far
// end into the frame), or where the rest of the frame, taken as pin-jointed bars, resists the
// joint's motion across the line with at least the ideal stiffness of a brace there (the joints
// of every line loaded together, each with its lines' needs). The length is the part of the line
// between the held joints nearest the member; an end that is not held is free.

enum class LengthEnd { Free, Held, InLine };

// A member's far joint as seen from one of its joints.
int FarJoint(const FrameMember& member, int joint) { return member.jointI == joint ? member.jointJ : member.jointI; }

// Whether member k, meeting member m at `joint`, runs in line with it: the three joints, where the
// model file keeps them, stand on one line within the tolerance.
bool InLineAt(const FrameModel& frame, const JointNeighbours& neighbours, std::size_t m, std::size_t k, int joint) {
  const auto at = [&](int j) {
    const Vector3& p = neighbours.Point(j);
    return TPoint3{p.x(), p.y(), p.z()};
  };
  return PointsInLine(at(FarJoint(frame.members[m], joint)), at(joint), at(FarJoint(frame.members[k], joint)),
                      neighbours.inLineTolerance);
}

// A support or a spring holds a joint along `across` (a unit vector across the member) where its
// direction has a part along it above this: one along the member, or across it in the other plane,
// holds nothing in this one.
constexpr double HoldingCosine = 1e-3;

// A line runs on through a joint where it bends by at most this angle (a crooked joint, a ridge);
// at a sharper bend (a knee, a corner) it ends.
constexpr double LargestRunningBendDegrees = 45.0;

// A joint with nothing but ground springs behind it shows a stiffness of about
// PinJointedFrame::GroundShare of the stiffest bar; a brace needs at least this share of it, so
// that such a joint holds nothing even for a member without compression (a beam's flange).
constexpr double LeastNeedShare = 1e-6;

// Forces of bars on a joint closer than this share of the larger are the same force.
constexpr double SameResistanceShare = 1e-9;

// A joint held by the frame may move with the frame under the needs of every brace in it (the
// sway of a tall braced tower): at most this, in units of the motion a brace is judged on, where
// a joint that only the ground springs hold moves some millionfold.
constexpr double MostMotionOfAHeldJoint = 1e4;
// A joint that moves this much under its need is far from holding whatever the joints beside it
// do (the needs of its neighbours change by a few times at most as they are dropped).
constexpr double ClearlyFreeMotion = 100.0;

// The planes of buckling: in the plane (about local axis 3, the joints moving along axis 2) and out
// of it (about axis 2, moving along axis 3).
struct BucklingPlanes {
  Vector3 inPlane = Vector3::Zero();     // local axis 2
  Vector3 outOfPlane = Vector3::Zero();  // local axis 3
  const Vector3& operator[](std::size_t plane) const { return plane == 0 ? inPlane : outOfPlane; }
};
BucklingPlanes BucklingPlanesOf(const JointNeighbours& neighbours, const FrameMember& member) {
  BucklingPlanes out;
  const Vector3& i = neighbours.Point(member.jointI);
  const Vector3& j = neighbours.Point(member.jointJ);
  MemberLocalAxes axes;
  if (ComputeMemberLocalAxes({i.x(), i.y(), i.z()}, {j.x(), j.y(), j.z()}, member.axisMode, member.axisData.data(),
                             axes)) {
    out.inPlane = Vector3(axes.axis2.x, axes.axis2.y, axes.axis2.z);
    out.outOfPlane = Vector3(axes.axis3.x, axes.axis3.y, axes.axis3.z);
  }
  return out;
}

// What holds a joint of a member's length across it in one plane.
enum class HoldKind { Support, Plate, Member, Spring };
struct Hold {
  int joint = 0;  // index into the frame's joints
  HoldKind kind = HoldKind::Support;
  std::size_t member = 0;                // the member through which it is held
  std::size_t plate = 0;                 // the plate through which it is held
  double stiffness = 0.0, needed = 0.0;  // springs: their stiffness across, and what a brace needs there
};

// The ideal stiffness of a brace at a joint of a compressed member (the nodal bracing of a column:
// Winter's rigid-link model, with Yura's factor for several braces): N_i P / l_b, N_i = 4 - 2/n
// for n braces along the length, l_b the shorter distance to the next brace or held joint. One
// brace at mid-height needs 2 P / (l/2) = 4 P / l.
double IdealBraceStiffness(double compression, double spacing, std::size_t braces) {
  if (!(compression > 0.0) || !(spacing > 0.0) || braces == 0) return 0.0;
  return (4.0 - 2.0 / static_cast<double>(braces)) * compression / spacing;
}

// One joint of a line in one plane.
struct LineJoint {
  int joint = 0;
  double at = 0.0;                      // along the line from its first joint
  Vector3 across = Vector3::Zero();     // across the line in the plane (unit), the way it is pushed
  std::optional<Hold> fixed;            // a support across it, or a floor of a frame
  double spring = 0.0;                  // the stiffness across of the springs there
  bool bend = false;                    // the line bends here, beyond the in-line test
  std::vector<std::size_t> meeting;     // members across it that are not the line's
  bool held = false;                    // held (fixed, or stiff enough)
  double need = 0.0;                    // what a brace there needs (the last judgement)
  std::optional<Hold> by;               // what holds it
};

// A line of members in one plane: its joints in order, the members between them (members[i] from
// joints[i] to joints[i + 1]), and whether it ends on members that fold back over it.
struct MemberLine {
  std::vector<LineJoint> joints;
  std::vector<std::size_t> members;
  bool folded[2] = {false, false};
};

// Whether member k transmits bending at its end at `joint` in the plane of the line's direction
// `along` and its own: a frame member with no end release about the axis normal to that plane.
bool RigidAt(const FrameModel& frame, const JointNeighbours& neighbours, std::size_t k, int joint, const Vector3& along) {
  const FrameMember& member = frame.members[k];
  if (frame.kind == FrameKind::Truss || member.behaviour != MemberBehaviour::Frame) return false;
  const std::array<bool, 6>& released = member.jointI == joint ? member.releasedI : member.releasedJ;
  const Vector3 own = neighbours.Point(FarJoint(member, joint)) - neighbours.Point(joint);
  const Vector3 normal = along.cross(own);
  if (!(normal.norm() > 0.0)) return !released[4] && !released[5];
  const BucklingPlanes axes = BucklingPlanesOf(neighbours, member);
  // Bending in that plane turns about its normal: M3 about local axis 3, M2 about axis 2.
  return std::fabs(axes.outOfPlane.dot(normal)) >= std::fabs(axes.inPlane.dot(normal)) ? !released[5] : !released[4];
}

// Walks the line of member m in the plane across `across` from both its ends.
MemberLine WalkLine(const FrameModel& frame, const JointNeighbours& neighbours, std::size_t m, const Vector3& across) {
  const double bendCosine = std::cos(LargestRunningBendDegrees * std::numbers::pi / 180.0);
  const auto direction = [&](std::size_t k, int from) {
    return (neighbours.Point(FarJoint(frame.members[k], from)) - neighbours.Point(from)).normalized();
  };
  std::vector<char> inLine(frame.members.size(), 0);
  inLine[m] = 1;
  std::vector<LineJoint> sideJoints[2];
  std::vector<std::size_t> sideMembers[2];
  MemberLine out;
  for (int side = 0; side < 2; ++side) {
    std::size_t current = m;
    int joint = side == 0 ? frame.members[m].jointI : frame.members[m].jointJ;
    for (;;) {
      LineJoint lj;
      lj.joint = joint;
      const Vector3 onward = -direction(current, joint);
      Vector3 a = across - across.dot(onward) * onward;
      lj.across = a.norm() > 0.0 ? a.normalized() : across;
      const FrameJoint& fj = frame.joints[static_cast<std::size_t>(joint)];
      for (std::size_t d = 0; d < 3; ++d) {
        const double part = lj.across(static_cast<Eigen::Index>(d));
        if (std::fabs(part) <= HoldingCosine) continue;
        if (fj.restrained[d]) lj.fixed = Hold{joint, HoldKind::Support};
        else if (fj.springs[d] > 0.0) lj.spring += fj.springs[d] * part * part;
      }
      std::optional<std::size_t> next;
      bool nextInLine = false, foldsBack = false;
      double bestCosine = bendCosine;
      if (!lj.fixed) {
        for (const std::size_t k : neighbours.members[static_cast<std::size_t>(joint)]) {
          if (inLine[k]) continue;
          const double cosine = direction(k, joint).dot(onward);
          if (InLineAt(frame, neighbours, current, k, joint)) {
            if (cosine > 0.0) {
              if (!nextInLine) next = k;
              nextInLine = true;
            } else {
              foldsBack = true;
            }
          } else if (!nextInLine && cosine >= bestCosine) {
            // Not onto a line that runs straight through the joint (a truss's chord at the end of
            // a diagonal): the line bends there only where it is the other's only way on.
            bool straightThrough = false;
            for (const std::size_t other : neighbours.members[static_cast<std::size_t>(joint)])
              if (other != k && other != current && InLineAt(frame, neighbours, k, other, joint)) straightThrough = true;
            if (straightThrough) continue;
            bestCosine = cosine;
            next = k;
          }
        }
      }
      lj.bend = next && !nextInLine;
      sideJoints[side].push_back(std::move(lj));
      if (!next) {
        out.folded[side] = foldsBack && !sideJoints[side].back().fixed;
        break;
      }
      inLine[*next] = 1;
      sideMembers[side].push_back(*next);
      current = *next;
      joint = FarJoint(frame.members[current], joint);
    }
  }
  for (auto it = sideJoints[0].rbegin(); it != sideJoints[0].rend(); ++it) out.joints.push_back(std::move(*it));
  for (LineJoint& j : sideJoints[1]) out.joints.push_back(std::move(j));
  out.members.assign(sideMembers[0].rbegin(), sideMembers[0].rend());
  out.members.push_back(m);
  out.members.insert(out.members.end(), sideMembers[1].begin(), sideMembers[1].end());
  for (std::size_t i = 0; i < out.members.size(); ++i)
    out.joints[i + 1].at = out.joints[i].at + neighbours.Length(frame.members[out.members[i]]);
  // What meets each joint across the line, and the floors of frames among it.
  std::vector<char> onLine(frame.joints.size(), 0);
  for (const LineJoint& j : out.joints) onLine[static_cast<std::size_t>(j.joint)] = 1;
  for (std::size_t i = 0; i < out.joints.size(); ++i) {
    LineJoint& lj = out.joints[i];
    const std::size_t own = i < out.members.size() ? out.members[i] : out.members[i - 1];
    const Vector3 along = -direction(own, lj.joint);
    for (const std::size_t k : neighbours.members[static_cast<std::size_t>(lj.joint)]) {
      if (inLine[k]) continue;
      const Vector3 reach = neighbours.Point(FarJoint(frame.members[k], lj.joint)) - neighbours.Point(lj.joint);
      if (!(std::fabs(reach.dot(lj.across)) > neighbours.inLineTolerance)) continue;
      lj.meeting.push_back(k);
      if (lj.fixed || !RigidAt(frame, neighbours, k, lj.joint, along)) continue;
      // A floor: the member goes on rigidly at its far joint into the frame (a member there that
      // is itself held beyond that joint), not back to the line.
      const int far = FarJoint(frame.members[k], lj.joint);
      if (onLine[static_cast<std::size_t>(far)] || !RigidAt(frame, neighbours, k, far, reach)) continue;
      for (const std::size_t k2 : neighbours.members[static_cast<std::size_t>(far)]) {
        if (k2 == k || inLine[k2]) continue;
        const int beyond = FarJoint(frame.members[k2], far);
        if (onLine[static_cast<std::size_t>(beyond)] || !RigidAt(frame, neighbours, k2, far, reach) ||
            !neighbours.anchored[k2][frame.members[k2].jointI == far ? 0 : 1])
          continue;
        lj.fixed = Hold{lj.joint, HoldKind::Member, k};
        break;
      }
    }
    if (lj.fixed) {
      lj.held = true;
      lj.by = lj.fixed;
    }
    // Pushed the way its largest part points, so that lines joined across push together.
    Eigen::Index largest = 0;
    lj.across.cwiseAbs().maxCoeff(&largest);
    if (lj.across(largest) < 0.0) lj.across = -lj.across;
  }
  return out;
}

// The lines of every steel member in both planes and how their joints hold them.
struct Bracing {
  std::vector<MemberLine> lines;
  std::vector<std::array<int, 2>> lineOf;      // [member][plane]: the line, or -1
  std::vector<std::array<std::size_t, 2>> indexOf;  // [member][plane]: its place among the line's members
};

// The held joints of a line nearest joint i on either side (none: -1).
std::pair<int, int> HeldNeighbours(const MemberLine& line, std::size_t i) {
  int before = -1, after = -1;
  for (std::size_t b = i; b-- > 0;)
    if (line.joints[b].held) {
      before = static_cast<int>(b);
      break;
    }
  for (std::size_t b = i + 1; b < line.joints.size(); ++b)
    if (line.joints[b].held) {
      after = static_cast<int>(b);
      break;
    }
  return {before, after};
}

// Judges every line's joints at once: each joint that nothing fixes is taken as held, loaded with
// what a brace there needs for its lines, and the one of each line that moves most beyond a unit,
// relative to the held joints beside it, is dropped, until none does.
void JudgeLines(const FrameModel& frame, const std::vector<double>& compression, Bracing& bracing) {
  bool anyCandidate = false;
  for (MemberLine& line : bracing.lines)
    for (LineJoint& j : line.joints)
      if (!j.fixed) {
        j.held = true;
        anyCandidate = true;
      }
  if (!anyCandidate) return;
  const PinJointedFrame pins(frame);
  const double leastNeed = LeastNeedShare * pins.StiffestBar();
  std::vector<Vector3> u;
  for (;;) {
    std::vector<Vector3> forces(frame.joints.size(), Vector3::Zero());
    for (MemberLine& line : bracing.lines) {
      const std::size_t last = line.joints.size() - 1;
      // Between joints that are fixed: the largest compression there and the joints held.
      std::size_t start = 0;
      while (start < last) {
        std::size_t end = start + 1;
        while (end < last && !line.joints[end].fixed) ++end;
        double p = 0.0;
        for (std::size_t k = start; k < end; ++k) p = std::max(p, compression[line.members[k]]);
        std::size_t braces = 0;
        for (std::size_t i = start; i <= end; ++i) braces += line.joints[i].held && !line.joints[i].fixed ? 1 : 0;
        for (std::size_t i = start; i <= end; ++i) {
          LineJoint& j = line.joints[i];
          if (j.fixed || !j.held) continue;
          const auto [before, after] = HeldNeighbours(line, i);
          double spacing = 0.0;
          if (before >= 0) spacing = j.at - line.joints[static_cast<std::size_t>(before)].at;
          if (after >= 0) {
            const double d = line.joints[static_cast<std::size_t>(after)].at - j.at;
            spacing = spacing > 0.0 ? std::min(spacing, d) : d;
          }
          if (!(spacing > 0.0)) spacing = std::max(j.at, line.joints[last].at - j.at);
          j.need = std::max(IdealBraceStiffness(p, spacing, braces), leastNeed);
          forces[static_cast<std::size_t>(j.joint)] += j.need * j.across;
        }
        start = end;
      }
    }
    // What a brace at each joint needs for all the lines it holds there.
    for (MemberLine& line : bracing.lines)
      for (LineJoint& j : line.joints)
        if (!j.fixed && j.held) j.need = std::max(j.need, j.across.dot(forces[static_cast<std::size_t>(j.joint)]));
    u = pins.Displacements(forces);
    bool dropped = false;
    for (MemberLine& line : bracing.lines) {
      std::optional<std::size_t> worst;
      std::vector<std::size_t> clearlyFree;
      double most = 1.0;
      for (std::size_t i = 0; i < line.joints.size(); ++i) {
        const LineJoint& j = line.joints[i];
        if (j.fixed || !j.held) continue;
        // A joint held through the frame's bars is judged relative to the line through the held
        // joints beside it (a panel's drift, not the tower's sway below it); one held by springs
        // to the ground by its own motion.
        const auto [before, after] = HeldNeighbours(line, i);
        Vector3 base = Vector3::Zero();
        const std::size_t joint = static_cast<std::size_t>(j.joint);
        double springPart = 0.0, barPart = 0.0;
        for (std::size_t d = 0; d < 3; ++d)
          if (!frame.joints[joint].restrained[d])
            springPart += frame.joints[joint].springs[d] * u[joint](static_cast<Eigen::Index>(d)) *
                          j.across(static_cast<Eigen::Index>(d));
        for (const std::size_t b : pins.BarsAt()[joint])
          barPart += std::max(0.0, -pins.ForceOnJoint(b, j.joint, u).dot(j.across));
        const bool throughBars = barPart > springPart;
        const auto motion = [&](int b) { return u[static_cast<std::size_t>(line.joints[static_cast<std::size_t>(b)].joint)]; };
        if (!throughBars) {
        } else if (before >= 0 && after >= 0) {
          const double a = line.joints[static_cast<std::size_t>(before)].at, b = line.joints[static_cast<std::size_t>(after)].at;
          const double t = b > a ? (j.at - a) / (b - a) : 0.0;
          base = (1.0 - t) * motion(before) + t * motion(after);
        } else if (before >= 0) {
          base = motion(before);
        } else if (after >= 0) {
          base = motion(after);
        }
        const double own = j.across.dot(u[static_cast<std::size_t>(j.joint)]);
        double moved = j.across.dot(u[static_cast<std::size_t>(j.joint)] - base);
        // Joints that move together as a mechanism move little relative to each other; what
        // only the ground springs hold moves far beyond any frame's motion under these forces.
        if (!(std::fabs(own) <= MostMotionOfAHeldJoint)) moved = std::fabs(own);
        if (!(moved <= ClearlyFreeMotion)) clearlyFree.push_back(i);
        if (!(moved <= 1.0) && (!worst || !(moved <= most))) {
          worst = i;
          most = moved;
        }
      }
      if (worst) {
        line.joints[*worst].held = false;
        dropped = true;
      }
      // Joints far beyond a brace's motion (held by next to nothing) go at once, not one a round.
      for (const std::size_t i : clearlyFree) {
        line.joints[i].held = false;
        dropped = true;
      }
    }
    if (!dropped) break;
  }
  // What holds each joint held by stiffness: its springs, or the bar that resists its motion most
  // (a member or a plate), the line's own members last.
  for (MemberLine& line : bracing.lines)
    for (LineJoint& j : line.joints) {
      if (j.fixed || !j.held) continue;
      const std::size_t joint = static_cast<std::size_t>(j.joint);
      const FrameJoint& fj = frame.joints[joint];
      double springPart = 0.0;
      for (std::size_t d = 0; d < 3; ++d)
        if (!fj.restrained[d]) springPart += fj.springs[d] * u[joint](static_cast<Eigen::Index>(d)) * j.across(static_cast<Eigen::Index>(d));
      Hold best{j.joint, HoldKind::Spring, 0, 0, j.spring, j.need};
      double bestPart = springPart, ownPart = -1.0;
      // Bars that resist alike (the beams either side of a joint of a regular frame) differ only by
      // round-off, which the unit system and the order of the factorisation change: the first of
      // them names the hold.
      const auto beyond = [](double part, double best) {
        return part > best + SameResistanceShare * std::max(std::fabs(part), std::fabs(best));
      };
      std::optional<Hold> own;
      for (const std::size_t b : pins.BarsAt()[joint]) {
        const PinJointedFrame::Bar& bar = pins.Bars()[b];
        const double part = -pins.ForceOnJoint(b, j.joint, u).dot(j.across);
        Hold h = bar.plate >= 0 ? Hold{j.joint, HoldKind::Plate, 0, static_cast<std::size_t>(bar.plate)}
                                : Hold{j.joint, HoldKind::Member, static_cast<std::size_t>(bar.member)};
        const bool ownMember = bar.member >= 0 && std::find(line.members.begin(), line.members.end(),
                                                            static_cast<std::size_t>(bar.member)) != line.members.end();
        if (ownMember) {
          if (beyond(part, ownPart)) {
            ownPart = part;
            own = h;
          }
        } else if (beyond(part, bestPart)) {
          bestPart = part;
          best = h;
        }
      }
      j.by = !(bestPart > 0.0) && own ? *own : best;
    }
}

Bracing FindBracing(const FrameModel& frame, const JointNeighbours& neighbours,
                    const std::vector<char>& steel, const std::vector<double>& compression) {
  Bracing out;
  out.lineOf.assign(frame.members.size(), {-1, -1});
  out.indexOf.assign(frame.members.size(), {0, 0});
  for (std::size_t m = 0; m < frame.members.size(); ++m) {
    if (!steel[m]) continue;
    const BucklingPlanes planes = BucklingPlanesOf(neighbours, frame.members[m]);
    for (std::size_t p = 0; p < 2; ++p) {
      if (out.lineOf[m][p] >= 0) continue;
      MemberLine line = WalkLine(frame, neighbours, m, planes[p]);
      const int id = static_cast<int>(out.lines.size());
      for (std::size_t i = 0; i < line.members.size(); ++i) {
        const std::size_t k = line.members[i];
        std::size_t plane = p;
        if (k != m) {
          if (!steel[k]) continue;
          const BucklingPlanes own = BucklingPlanesOf(neighbours, frame.members[k]);
          const Vector3& a = line.joints[i].across;
          plane = std::fabs(own.inPlane.dot(a)) >= std::fabs(own.outOfPlane.dot(a)) ? 0 : 1;
          if (!(std::fabs(own[plane].dot(a)) > 0.9)) continue;
        }
        if (out.lineOf[k][plane] >= 0) continue;
        out.lineOf[k][plane] = id;
        out.indexOf[k][plane] = i;
      }
      out.lines.push_back(std::move(line));
    }
  }
  JudgeLines(frame, compression, out);
  return out;
}

// The length of a member between real restraints in one plane: its members in order, how its
// ends hold it, what holds its ends (or that an end is free), the joints where it bends, and what
// meets its joints and holds nothing (springs softer than a brace, members across).
struct RestraintLength {
  std::vector<std::size_t> members;
  BeamSupport support = BeamSupport::NotKnown;
  std::vector<Hold> held;
  std::vector<int> freeEnds;
  std::vector<int> bends;
  std::vector<Hold> softSprings;
  std::vector<std::pair<int, std::size_t>> loose;  // joint, member
};

RestraintLength RestraintLengthOf(const Bracing& bracing, std::size_t m, std::size_t plane) {
  RestraintLength out;
  const int id = bracing.lineOf[m][plane];
  if (id < 0) {
    out.members = {m};
    return out;
  }
  const MemberLine& line = bracing.lines[static_cast<std::size_t>(id)];
  const std::size_t own = bracing.indexOf[m][plane];
  const std::size_t last = line.joints.size() - 1;
  std::size_t lower = own, upper = own + 1;
  while (lower > 0 && !line.joints[lower].held) --lower;
  while (upper < last && !line.joints[upper].held) ++upper;
  out.members.assign(line.members.begin() + static_cast<std::ptrdiff_t>(lower),
                     line.members.begin() + static_cast<std::ptrdiff_t>(upper));
  const auto endOf = [&](std::size_t i, int side) {
    if (line.joints[i].held) return LengthEnd::Held;
    if (line.folded[side] && (i == 0 || i == last)) return LengthEnd::InLine;
    return LengthEnd::Free;
  };
  const LengthEnd ends[2] = {endOf(lower, 0), endOf(upper, 1)};
  // A free end makes a cantilever, two held ends a beam held at both; anything else is not known.
  if ((ends[0] == LengthEnd::Free) != (ends[1] == LengthEnd::Free)) out.support = BeamSupport::Cantilever;
  else if (ends[0] == LengthEnd::Held && ends[1] == LengthEnd::Held) out.support = BeamSupport::BothEnds;
  for (int side = 0; side < 2; ++side) {
    const LineJoint& j = line.joints[side == 0 ? lower : upper];
    if (j.held && j.by) out.held.push_back(*j.by);
    else if (ends[side] == LengthEnd::Free) out.freeEnds.push_back(j.joint);
  }
  for (std::size_t i = lower; i <= upper; ++i) {
    const LineJoint& j = line.joints[i];
    if (j.bend && i > lower && i < upper) out.bends.push_back(j.joint);
    if (j.held) continue;
    if (j.spring > 0.0) out.softSprings.push_back(Hold{j.joint, HoldKind::Spring, 0, 0, j.spring, j.need});
    for (const std::size_t k : j.meeting) out.loose.emplace_back(j.joint, k);
  }
  return out;
}

// The ".ktd" line under a member's stations that says the length l taken in each plane where it
// runs over more than the member: one line for both planes where they agree. Members within the
// in-line test are "in line"; a length that runs on through a bend names the joints where it bends.
std::string RestraintLengthNote(const Model& model, const FrameModel& frame, const RestraintLength& inPlane,
                                double inPlaneLength, const RestraintLength& outOfPlane, double outOfPlaneLength) {
  const auto numbers = [&](const RestraintLength& r) {
    std::string list;
    for (const std::size_t k : r.members) list += (list.empty() ? "" : ", ") + std::to_string(model.Members[k].Number);
    return list;
  };
  const auto bends = [&](const RestraintLength& r, bool english) {
    if (r.bends.empty()) return std::string();
    std::string list;
    for (const int j : r.bends)
      list += (list.empty() ? "" : ", ") + std::to_string(frame.joints[static_cast<std::size_t>(j)].number);
    return (english ? (r.bends.size() > 1 ? ", bending at joints " : ", bending at joint ")
                    : ", gãy khúc tại nút ") + list;
  };
  const auto length = [&](double l) { return FixedText(l, 3) + " " + LengthUnitName(model.LengthFactor); };
  const auto over = [&](const RestraintLength& r, bool english) {
    if (r.members.size() == 1) return std::string(english ? "over member " : "qua thanh ") + numbers(r);
    if (!r.bends.empty()) return std::string(english ? "over the members " : "qua các thanh ") + numbers(r) + bends(r, english);
    return std::string(english ? "over the members in line " : "qua các thanh thẳng hàng ") + numbers(r);
  };
  if (inPlane.members == outOfPlane.members)
    return Joined("l = " + length(inPlaneLength) + " " + over(inPlane, false) + " (nút giữa chúng không giữ thanh)",
                  "l = " + length(inPlaneLength) + " " + over(inPlane, true) +
                      " (the joints between them hold nothing across)");
  return Joined("l = " + length(inPlaneLength) + " trong mặt phẳng " + over(inPlane, false) + ", " +
                    length(outOfPlaneLength) + " ngoài mặt phẳng " + over(outOfPlane, false) +
                    " (nút giữa chúng chỉ giữ thanh trong một mặt phẳng)",
                "l = " + length(inPlaneLength) + " in plane " + over(inPlane, true) + ", " +
                    length(outOfPlaneLength) + " out of plane " + over(outOfPlane, true) +
                    " (a joint between them holds the member in one plane only)");
}

// A stiffness to three significant digits.
std::string StiffnessText(double value) {
  const double size = std::fabs(value);
  const int decimals = size > 0.0 ? std::clamp(2 - static_cast<int>(std::floor(std::log10(size))), 0, 12) : 0;
  return FixedText(value, decimals);
}

// The ".ktd" line that says what holds each end of the member's length in each plane (a support,
// or the member, plate or spring through which the joint is held) or that the end is free, and
// what meets its joints and holds nothing: springs softer than a brace there must be, members
// across that the frame does not hold.
std::string RestraintHoldNote(const Model& model, const FrameModel& frame, const RestraintLength& inPlane,
                              const RestraintLength& outOfPlane) {
  const std::string stiffnessUnit = ForceUnitName(model.ForceFactor) + "/" + LengthUnitName(model.LengthFactor);
  const auto jointNumber = [&](int j) { return std::to_string(frame.joints[static_cast<std::size_t>(j)].number); };
  const auto holds = [&](const RestraintLength& r, bool english) {
    std::string list;
    for (const Hold& h : r.held) {
      std::string by;
      switch (h.kind) {
        case HoldKind::Support: by = english ? "support" : "gối"; break;
        case HoldKind::Plate:
          by = (english ? "plate " : "tấm ") + std::to_string(frame.plates[h.plate].number);
          break;
        case HoldKind::Member: by = (english ? "member " : "thanh ") + std::to_string(model.Members[h.member].Number); break;
        case HoldKind::Spring:
          by = (english ? "spring " : "lò xo ") + StiffnessText(h.stiffness) + " " + stiffnessUnit +
               (english ? ", a brace needs " : ", giằng cần ") + StiffnessText(h.needed);
          break;
      }
      list += (list.empty() ? "" : ", ") + jointNumber(h.joint) + " (" + by + ")";
    }
    std::string free;
    for (const int j : r.freeEnds)
      free += (free.empty() ? "" : ", ") + jointNumber(j) + (english ? " (free end)" : " (đầu tự do)");
    if (list.empty()) {
      if (free.empty()) return std::string(english ? "at no joint" : "không tại nút nào");
      return (english ? "at no joint, " : "không tại nút nào, ") + free;
    }
    if (!free.empty()) list += ", " + free;
    return (english ? "at joints " : "tại nút ") + list;
  };
  const auto idle = [&](const RestraintLength& r, bool english, std::string& text) {
    for (const Hold& h : r.softSprings) {
      const std::string item = english ? "spring " + StiffnessText(h.stiffness) + " " + stiffnessUnit + " at joint " +
                                             jointNumber(h.joint) + " (a brace needs " + StiffnessText(h.needed) + ")"
                                       : "lò xo " + StiffnessText(h.stiffness) + " " + stiffnessUnit + " tại nút " +
                                             jointNumber(h.joint) + " (giằng cần " + StiffnessText(h.needed) + ")";
      if (text.find(item) == std::string::npos) text += (text.empty() ? "" : ", ") + item;
    }
    for (const auto& [joint, k] : r.loose) {
      const std::string item = (english ? "member " : "thanh ") + std::to_string(model.Members[k].Number) +
                               (english ? " at joint " : " tại nút ") + jointNumber(joint);
      if (text.find(item) == std::string::npos) text += (text.empty() ? "" : ", ") + item;
    }
  };
  const bool same = inPlane.held.size() == outOfPlane.held.size() &&
                    std::equal(inPlane.held.begin(), inPlane.held.end(), outOfPlane.held.begin(),
                               [](const Hold& a, const Hold& b) {
                                 return a.joint == b.joint && a.kind == b.kind && a.member == b.member &&
                                        a.plate == b.plate;
                               }) &&
                    inPlane.freeEnds == outOfPlane.freeEnds &&
                    inPlane.held.end() == std::find_if(inPlane.held.begin(), inPlane.held.end(), [](const Hold& h) {
                      return h.kind == HoldKind::Spring;
                    });
  const auto text = [&](bool english) {
    std::string line = same ? (english ? "held " : "giữ ") + holds(inPlane, english)
                            : (english ? "held in plane " : "giữ trong mặt phẳng ") + holds(inPlane, english) +
                                  (english ? "; out of plane " : "; ngoài mặt phẳng ") + holds(outOfPlane, english);
    std::string nothing;
    idle(inPlane, english, nothing);
    idle(outOfPlane, english, nothing);
    if (!nothing.empty()) line += (english ? "; holding nothing: " : "; không giữ thanh: ") + nothing;
    return line;
  };
  return Joined(text(false), text(true));
}

// The largest compression of a member over the stations and combinations (0 for a member that
// takes tension only).
double LargestCompression(const FrameResults& results, const std::vector<LoadCombination>& combos,
                          const FrameModel& frame, std::size_t m) {
  if (frame.members[m].behaviour == MemberBehaviour::TensionOnly) return 0.0;
  double most = 0.0;
  const std::size_t stations = results.cases.front().members[m].forces.size();
  for (std::size_t st = 0; st < stations; ++st)
    for (const CombinedForces& set : StationSets(results, m, st, combos)) most = std::max(most, -set.forces[0]);
  return most;
}

void CheckSteel(const DesignContext& ctx, std::size_t m, const FrameModel& frame, const JointNeighbours& neighbours,
                const Bracing& bracing, const TTKeThep& def, SteelRules rules, TFrameDesignRecord& record, DesignOutput& out) {
  const Model& model = ctx.model;
  const FrameMember& member = frame.members[m];
  const TGraphLine& line = model.Members[m];
  // The effective-length factors as given: a factor below 1 (a member held against sway, or
  // fixed at both ends) shortens the buckling length; one that is not positive means nothing.
  if (!(def.LengthFactorInPlane > 0.0) || !(def.LengthFactorOutOfPlane > 0.0)) {
    ctx.problems.push_back(SteelLengthFactorProblem(line.Number, Tcvn3ToUtf8(def.Name),
                                                    FixedText(def.LengthFactorInPlane, 3) + "," +
                                                        FixedText(def.LengthFactorOutOfPlane, 3)));
    return;
  }
  // A truss member's area lost to holes (cm2), for its strength in tension and in compression.
  const double cmPerUnit = ctx.lc;
  const double lostArea = def.Kind == "DAN" ? std::max(def.NetAreaLoss, 0.0) / (cmPerUnit * cmPerUnit) : 0.0;
  const double netArea = member.A - lostArea;
  if (lostArea > 0.0 && !(netArea > 0.0)) {
    ctx.problems.push_back(SteelNetAreaProblem(line.Number, Tcvn3ToUtf8(def.Name), FixedText(def.NetAreaLoss, 2),
                                               FixedText(member.A * cmPerUnit * cmPerUnit, 2)));
    return;
  }
  const int s = FindByName(model.Sections, line.SectionName);
  StabilityInput in;
  if (s > 0) in.section = SteelSectionOf(model.Sections[s], model.LengthFactor, member.A);
  // Model stress (force / length^2) to kG/cm2.
  const double toKgCm2 = ctx.fk / (ctx.lc * ctx.lc);
  // The definition's strengths are in T/m2 like the steel grade table: 1 T/m2 = 0.1 kG/cm2.
  const double allowed = def.WorkingFactor * def.DesignStrength * 0.1;
  const double shearStrength = def.ShearStrength > 0.0 ? def.ShearStrength : 0.58 * def.DesignStrength;
  const double allowedShear = def.WorkingFactor * shearStrength * 0.1;
  const double modulus = def.ElasticModulus > 0.0 ? def.ElasticModulus : 2.1e7;
  // The buckling and lateral-torsional lengths run between real restraints, in each plane between
  // the joints held in that plane, the factors as given.
  const RestraintLength inPlane = RestraintLengthOf(bracing, m, 0);
  const RestraintLength outOfPlane = RestraintLengthOf(bracing, m, 1);
  // Over the joints where the model file keeps them, end offsets included, as the analysis measures.
  const auto lengthOf = [&](const RestraintLength& r) {
    double length = 0.0;
    for (const std::size_t k : r.members) {
      const FrameMember& piece = frame.members[k];
      length += (neighbours.Point(piece.jointJ) + piece.offsetJ - neighbours.Point(piece.jointI) - piece.offsetI).norm();
    }
    return length;
  };
  const double inPlaneLength = lengthOf(inPlane), outOfPlaneLength = lengthOf(outOfPlane);
  // A single angle buckles about its principal minor axis, whichever plane its factor is for.
  const double angleLeast = s > 0 ? SingleAngleLeastInertia(model.Sections[s], model.LengthFactor) : 0.0;
  const double i3 = member.A > 0 ? std::sqrt((angleLeast > 0.0 ? angleLeast : member.I3) / member.A) : 0.0;
  const double i2 = member.A > 0 ? std::sqrt((angleLeast > 0.0 ? angleLeast : member.I2) / member.A) : 0.0;
  in.area = member.A;
  in.i2 = member.I2;
  in.i3 = member.I3;
  in.ratio = def.DesignStrength > 0.0 ? def.DesignStrength / modulus : 0.0;
  in.slenderness3 = i3 > 0 ? def.LengthFactorInPlane * inPlaneLength / i3 : 0.0;
  in.slenderness2 = i2 > 0 ? def.LengthFactorOutOfPlane * outOfPlaneLength / i2 : 0.0;
  in.reduced3 = in.slenderness3 * std::sqrt(in.ratio);
  in.reduced2 = in.slenderness2 * std::sqrt(in.ratio);
  in.phi3 = BucklingFactor(in.reduced3, in.ratio);
  in.phi2 = BucklingFactor(in.reduced2, in.ratio);
  // The compressed flange is free over the out-of-plane factor times the length out of the plane,
  // held as its ends there are.
  in.phiB = LateralTorsionalFactor(in.section.torsionAlpha, in.section.torsionPhi,
                                   def.LengthFactorOutOfPlane * outOfPlaneLength, in.ratio, outOfPlane.support);
  // A member that takes tension only is never a compressed member: the trace of compression its
  // own weight leaves at an end while it is slack asks neither stability nor the compression limit.
  const bool tensionOnly = member.behaviour == MemberBehaviour::TensionOnly;
  const double lambda = std::max(in.slenderness3, in.slenderness2);
  const SlendernessLimits limits = SteelSlendernessLimits(def, rules);
  const SteelSection& section = in.section;
  // What a beam may carry in compression before the limit for compressed members applies.
  const double nominalCompression =
      BeamCompressionShare * std::min(in.phi2, in.phi3) * member.A * allowed / toKgCm2;
  const double roundOff = 1e-9 * member.A * allowed / toKgCm2;
  record.MemberDesignKind = DesignKindSteelMember;
  record.DesignSettingIndex = 0;
  record.ReportedStationCount = record.StationCount;
  bool everCompressed = false, everStretched = false;  // at some station in some state
  for (int i = 0; i < record.StationCount; ++i) {
    const std::size_t st = static_cast<std::size_t>(i);
    std::vector<SixDofs> forces;
    for (const CombinedForces& set : StationSets(ctx.results, m, st, ctx.combos)) forces.push_back(set.forces);
    std::size_t high = 0, low = 0;
    double largest = -1e300, smallest = 1e300;
    SteelRatios ratios{};
    const auto raise = [&](int check, double ratio) { ratios[check] = std::max(ratios[check], ratio); };
    for (std::size_t k = 0; k < forces.size(); ++k) {
      const SixDofs& f = forces[k];
      if (f[0] > forces[high][0]) high = k;
      if (f[0] < forces[low][0]) low = k;
      const double axial = f[0] / member.A;
      const double bending3 = member.I3 > 0 ? std::fabs(f[5]) * section.c2 / member.I3 : 0.0;
      const double bending = bending3 + (member.I2 > 0 ? std::fabs(f[4]) * section.c3 / member.I2 : 0.0);
      largest = std::max(largest, (axial + bending) * toKgCm2);
      smallest = std::min(smallest, (axial - bending) * toKgCm2);
      // Strength on the net area, in tension and in compression alike.
      const double strengthAxial = f[0] / netArea;
      raise(SteelStrengthCheck, (std::fabs(strengthAxial) + bending) * toKgCm2 / allowed);
      const double shear = std::max(std::fabs(f[1]) * section.shear2, std::fabs(f[2]) * section.shear3) * toKgCm2;
      raise(SteelShearCheck, shear / allowedShear);
      // The reduced stress at the web-flange junctions: sqrt(sigma1^2 + 3 tau1^2) within 1.15 f.
      for (std::size_t j = 0; j < 2; ++j) {
        if (!(section.junctionShear2[j] > 0.0) || !(member.I3 > 0.0)) continue;
        const double sigma1 = (std::fabs(axial) + std::fabs(f[5]) * section.junction[j] / member.I3) * toKgCm2;
        const double tau1 = std::fabs(f[1]) * section.junctionShear2[j] * toKgCm2;
        raise(SteelReducedStressCheck, std::sqrt(sigma1 * sigma1 + 3.0 * tau1 * tau1) / (1.15 * allowed));
      }
      // A compression of round-off size asks no stability check, so that what governs a beam
      // does not hang on the sign of its round-off.
      if (!tensionOnly && -f[0] > roundOff) {
        const StabilityStresses stability = StabilityStress(in, f);
        raise(SteelInPlaneCheck, stability.inPlane * toKgCm2 / allowed);
        raise(SteelOutOfPlaneCheck, stability.outOfPlane * toKgCm2 / allowed);
      }
      // Lateral-torsional buckling of an I or a channel bent in the plane of its web.
      if (in.phiB < 1.0) raise(SteelLateralTorsionalCheck, bending3 * toKgCm2 / (in.phiB * allowed));
    }
    if (forces.empty()) largest = smallest = 0.0;
    const bool stressOk =
        std::all_of(ratios.begin(), ratios.begin() + SteelSlendernessCheck, [](double r) { return r <= 1.0; });
    // Compression anywhere at the station asks the compression limit; tension alone the tension one
    // (a beam's compression only above its nominal share).
    // An axial force of round-off size (a member that carries none) is neither.
    const double compression = forces.empty() ? 0.0 : -forces[low][0];
    const bool compressed = !tensionOnly && compression > roundOff &&
                            (!limits.compressionAboveShareOnly || compression > nominalCompression);
    const bool stretched = tensionOnly || (!forces.empty() && forces[high][0] > roundOff);
    everCompressed = everCompressed || compressed;
    everStretched = everStretched || stretched;
    if (compressed && limits.compression > 0.0) raise(SteelSlendernessCheck, lambda / limits.compression);
    if (stretched && limits.tension > 0.0) raise(SteelSlendernessCheck, lambda / limits.tension);
    const bool slenderOk = ratios[SteelSlendernessCheck] <= 1.0;
    if (!forces.empty()) {
      record.DesignForces[st][0] = InEnvelopeColumnOrder(forces[high]);
      record.DesignForces[st][1] = InEnvelopeColumnOrder(forces[low]);
    }
    TDesignStation& d = record.Stations[st];
    d.Status = 1;
    d.StressCheckPassed = stressOk ? 1 : 0;
    d.SlendernessCheckPassed = slenderOk ? 1 : 0;
    d.LargestStress = largest;
    d.SmallestStress = smallest;
    const int governing = GoverningCheck(ratios);
    out.steelReport.push_back((i == 0 ? Right(std::to_string(record.MemberNumber), 7) : std::string(7, ' ')) +
                              Num(record.StationPositions[st], 3, 9) + Num(forces.empty() ? 0 : forces[high][0], 3) +
                              Num(forces.empty() ? 0 : forces[low][0], 3) + Num(largest, 1) + Num(smallest, 1) +
                              Num(allowed, 1) + Num(lambda, 1, 9) +
                              Right(stressOk && slenderOk ? Word("Đạt", "OK") : Word("Không đạt", "Not OK"), 10) +
                              RatioText(*std::max_element(ratios.begin(), ratios.end())) + "  " +
                              SteelCheckName(governing));
  }
  if (inPlane.members.size() > 1 || outOfPlane.members.size() > 1)
    out.steelReport.push_back(std::string(7, ' ') + "  " +
                              RestraintLengthNote(model, frame, inPlane, inPlaneLength, outOfPlane, outOfPlaneLength));
  out.steelReport.push_back(std::string(7, ' ') + "  " + RestraintHoldNote(model, frame, inPlane, outOfPlane));
  if (limits.declaredTension > 0.0 && everStretched)
    out.steelReport.push_back(std::string(7, ' ') + "  " +
                              Joined("LDG=" + FixedText(limits.declaredTension, 0) +
                                         ": độ mảnh giới hạn khi kéo lấy " + FixedText(limits.tension, 0),
                                     "LDG=" + FixedText(limits.declaredTension, 0) +
                                         ": tension slenderness limit taken as " + FixedText(limits.tension, 0)));
  if (limits.declaredCompression > 0.0 && everCompressed)
    out.steelReport.push_back(std::string(7, ' ') + "  " +
                              Joined("LDG=" + FixedText(limits.declaredCompression, 0) +
                                         ": độ mảnh giới hạn khi nén lấy " + FixedText(limits.compression, 0) +
                                         " (thanh dàn chịu nén)",
                                     "LDG=" + FixedText(limits.declaredCompression, 0) +
                                         ": compression slenderness limit taken as " +
                                         FixedText(limits.compression, 0) + " (compressed truss member)"));
}

}  // namespace

bool DesignMembers(const Model& model, const FrameModel& frame, const FrameResults& results,
                   const std::vector<LoadCombination>& combinations, DesignOutput& out, SolverError& error) {
  out = DesignOutput{};
  Heads(model, out);
  if (results.cases.empty()) return true;
  // Members are designed in parallel, each into its own output and problem list; these are joined
  // in member order, and the first member that stops the design stops it, so that the files and
  // the message are those of a design member after member.
  struct MemberOutcome {
    DesignOutput out;
    std::vector<SolverError> problems;
    SolverError error;
    bool stopped = false;
  };
  std::vector<MemberOutcome> outcomes(model.Members.size());
  const FrameParts parts = StaticIndeterminacyOfParts(frame);
  const JointNeighbours neighbours(frame, StructuralLineTolerance(model.LengthFactor));
  // Steel members are checked by the TCVN codes only: under another code the run stops before
  // any check, naming the code, rather than checking by formulas the code does not have.
  const std::optional<SteelRules> steelRules = SteelRulesOfCode(model.SteelCode);
  if (!steelRules)
    for (const TGraphLine& line : model.Members)
      if (!line.DesignName.empty() && FindByName(model.ConcreteDesigns, line.DesignName) == 0 &&
          FindByName(model.SteelDesigns, line.DesignName) > 0) {
        error = UnsupportedSteelCodeError(SteelCodeName(model.SteelCode));
        return false;
      }
  // The lines of the steel members and the joints that hold them, judged for the whole frame at
  // once (the largest compression of each member of a line decides what a brace there needs).
  std::vector<char> steel(frame.members.size(), 0);
  if (steelRules)
    for (std::size_t m = 0; m < model.Members.size() && m < frame.members.size(); ++m) {
      const TGraphLine& line = model.Members[m];
      steel[m] = !line.DesignName.empty() && FindByName(model.ConcreteDesigns, line.DesignName) == 0 &&
                 FindByName(model.SteelDesigns, line.DesignName) > 0;
    }
  std::vector<double> compression(frame.members.size(), 0.0);
  if (std::find(steel.begin(), steel.end(), 1) != steel.end())
    ParallelFor(frame.members.size(), AnalysisThreadCount(), [&](std::size_t begin, std::size_t end) {
      for (std::size_t m = begin; m < end; ++m)
        if (results.cases.front().members[m].forces.size() > 0)
          compression[m] = LargestCompression(results, combinations, frame, m);
    });
  const Bracing bracing = FindBracing(frame, neighbours, steel, compression);
  // One member's design, as the loop over members did it (its output, problems and error are the
  // member's own here).
  const auto designOne = [&](std::size_t m, DesignOutput& out, std::vector<SolverError>& problems, SolverError& error) {
    const DesignContext ctx(model, results, combinations, problems, parts.Indeterminate(m));
    const TGraphLine& line = model.Members[m];
    if (line.DesignName.empty()) return true;
    const int concrete = FindByName(model.ConcreteDesigns, line.DesignName);
    const int steel = concrete == 0 ? FindByName(model.SteelDesigns, line.DesignName) : 0;
    if (concrete == 0 && steel == 0) {
      error = UnknownDesignError(line.Number, Tcvn3ToUtf8(line.DesignName));
      return false;
    }
    const MemberForces& forces = results.cases.front().members[m];
    TFrameDesignRecord record;
    record.MemberNumber = line.Number;
    record.MemberPosition = static_cast<int>(m) + 1;
    record.StationCount = static_cast<int>(std::min<std::size_t>(forces.positions.size(), ResultStationCapacity));
    // The reports step through the stations, and a design at one point would miss the rest of
    // the member: a designed member needs two of them.
    if (record.StationCount < 2) {
      problems.push_back(TooFewStationsProblem(line.Number, record.StationCount));
      return true;
    }
    for (int i = 0; i < record.StationCount; ++i) record.StationPositions[static_cast<std::size_t>(i)] = forces.positions[static_cast<std::size_t>(i)];
    const int s = FindByName(model.Sections, line.SectionName);
    record.SectionShape = s > 0 ? model.Sections[s].Shape : 0;
    if (concrete > 0) {
      const TTKeBT& def = model.ConcreteDesigns[concrete];
      ConcreteMember data;
      if (!ConcreteData(model, line, def, data, error)) return false;
      record.DesignSettingIndex = concrete;
      if (def.Kind == "DAM") DesignBeam(ctx, m, def, data, record, out);
      else DesignColumn(ctx, m, def, data, record, out);
    } else {
      CheckSteel(ctx, m, frame, neighbours, bracing, model.SteelDesigns[steel], *steelRules, record, out);
    }
    record.ReportedStationCount = std::min(record.ReportedStationCount, ReportedStations(record.StationCount));
    out.records.push_back(record);
    return true;
  };
  ParallelFor(model.Members.size(), AnalysisThreadCount(), [&](std::size_t begin, std::size_t end) {
    for (std::size_t m = begin; m < end; ++m) {
      MemberOutcome& o = outcomes[m];
      o.stopped = !designOne(m, o.out, o.problems, o.error);
    }
  });
  std::vector<SolverError> problems;
  for (MemberOutcome& o : outcomes) {
    if (o.stopped) {
      error = o.error;
      return false;
    }
    problems.insert(problems.end(), o.problems.begin(), o.problems.end());
    out.records.insert(out.records.end(), o.out.records.begin(), o.out.records.end());
    for (auto report : {&DesignOutput::beamReport, &DesignOutput::columnReport33, &DesignOutput::columnReport22,
                        &DesignOutput::steelReport})
      (out.*report).insert((out.*report).end(), (o.out.*report).begin(), (o.out.*report).end());
    o = MemberOutcome{};
  }
  if (!problems.empty()) {
    error = DesignProblemsError(problems);
    return false;
  }
  return true;
}

}  // namespace quorvat::solver
