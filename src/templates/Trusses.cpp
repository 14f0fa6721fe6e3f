// The three truss templates.
#include "templates/Trusses.h"

#include <cassert>
#include <vector>

#include "templates/TemplateModel.h"

namespace quorvat {

namespace {

struct Point2 {
  double X = 0.0;
  double Z = 0.0;
};

// The top chord from (0, z0): `steps` steps of dx, rising by dz up to the middle joint and
// falling by dz after it; each coordinate the previous one plus or minus the step. Made as joints
// 1 .. steps + 1; returns their positions.
std::vector<Point2> AddTopChord(Model& model, int steps, double dx, double dz, double z0) {
  std::vector<Point2> chord{{0.0, z0}};
  for (int k = 1; k <= steps; ++k) {
    const Point2& last = chord.back();
    chord.push_back({last.X + dx, k <= steps / 2 ? last.Z + dz : last.Z - dz});
  }
  for (const Point2& p : chord) AddTemplateJoint(model, p.X, 0.0, p.Z);
  return chord;
}

void AddChordMembers(Model& model, int first, int count) {
  for (int k = first; k < first + count; ++k) AddTemplateMember(model, k, k + 1);
}

}  // namespace

long long TriangularTrussJointCount(int panels) { return 3LL * panels; }
long long TriangularTrussMemberCount(int panels) { return 6LL * panels - 3; }
long long TrapezoidTruss1JointCount(int panels) { return 3LL * panels + 3; }
long long TrapezoidTruss1MemberCount(int panels) { return 6LL * panels + 3; }
long long TrapezoidTrussJointCount(int panels, bool subdivided) {
  return subdivided ? 7LL * panels + 2 : 3LL * panels + 4;
}
long long TrapezoidTrussMemberCount(int panels, bool subdivided) {
  return subdivided ? 14LL * panels + 1 : 6LL * panels + 5;
}

bool GenerateTriangularTruss(Model& model, const TrussDimensions& t, Reporter& reporter) {
  const int n = t.Panels;
  assert(n >= 2 && "the dialog refuses a triangular truss of fewer than two panels");
  if (!TemplateFits(TriangularTrussJointCount(n), TriangularTrussMemberCount(n), reporter)) return false;
  EmptyModelForTemplate(model);
  const double dx = t.L / (2.0 * n);
  const double dz = t.H / n;
  AddTopChord(model, 2 * n, dx, dz, 0.0);
  // The last top-chord joint is the right support, on the ground line exactly.
  model.Nodes.back().Z = 0.0;
  for (int i = 1; i <= n - 1; ++i) AddTemplateJoint(model, 2 * i * dx, 0.0, 0.0);

  AddChordMembers(model, 1, 2 * n);
  AddTemplateMember(model, 1, 2 * n + 2);
  for (int i = 1; i <= n - 2; ++i) AddTemplateMember(model, 2 * n + 1 + i, 2 * n + 2 + i);
  AddTemplateMember(model, 3 * n, 2 * n + 1);
  for (int i = 1; i <= n - 1; ++i) AddTemplateMember(model, 2 * i + 1, 2 * n + 1 + i);
  for (int i = 1; i <= n - 1; ++i) {
    AddTemplateMember(model, 2 * i, 2 * n + 1 + i);
    AddTemplateMember(model, 2 * n + 1 + i, 2 * i + 2);
  }
  return true;
}

bool GenerateTrapezoidTruss1(Model& model, const TrussDimensions& t, Reporter& reporter) {
  const int n = t.Panels;
  assert(n >= 1 && "the dialog refuses a truss without panels");
  if (!TemplateFits(TrapezoidTruss1JointCount(n), TrapezoidTruss1MemberCount(n), reporter)) return false;
  EmptyModelForTemplate(model);
  const double dx = t.L / (2.0 * n);
  const double dz = (t.H1 - t.H) / n;
  const std::vector<Point2> top = AddTopChord(model, 2 * n, dx, dz, t.H);
  // Bottom chord: under both ends and under the even top-chord joints, each x the one before it
  // plus the step.
  double x = top.front().X;
  AddTemplateJoint(model, x, 0.0, 0.0);
  x += dx;
  AddTemplateJoint(model, x, 0.0, 0.0);
  for (int i = 1; i <= n - 1; ++i) {
    x += 2.0 * dx;
    AddTemplateJoint(model, x, 0.0, 0.0);
  }
  AddTemplateJoint(model, top.back().X, 0.0, 0.0);

  AddChordMembers(model, 1, 2 * n);
  AddChordMembers(model, 2 * n + 2, n + 1);
  AddTemplateMember(model, 1, 2 * n + 2);
  for (int i = 1; i <= n; ++i) AddTemplateMember(model, 2 * i, 2 * n + 2 + i);
  AddTemplateMember(model, 2 * n + 1, 3 * n + 3);
  for (int i = 1; i <= n; ++i) {
    AddTemplateMember(model, 2 * i - 1, 2 * n + 2 + i);
    AddTemplateMember(model, 2 * n + 2 + i, 2 * i + 1);
  }
  return true;
}

namespace {

void BuildPlainWeb(Model& model, const TrussDimensions& t) {
  const int n = t.Panels;
  const double dx = t.L / (2.0 * n);
  const double dz = (t.H1 - t.H) / n;
  const std::vector<Point2> top = AddTopChord(model, 2 * n, dx, dz, t.H);
  for (int i = 0; i <= n; ++i) AddTemplateJoint(model, 2 * i * dx, 0.0, 0.0);
  const double tieZ = top[1].Z / 2.0;
  AddTemplateJoint(model, dx / 2.0, 0.0, tieZ);
  AddTemplateJoint(model, 2 * n * dx - dx / 2.0, 0.0, tieZ);

  AddChordMembers(model, 1, 2 * n);
  AddChordMembers(model, 2 * n + 2, n);
  for (int c = 1; c <= n + 1; ++c) AddTemplateMember(model, 2 * c - 1, 2 * n + 1 + c);
  AddTemplateMember(model, 1, 3 * n + 3);
  AddTemplateMember(model, 2 * n + 2, 3 * n + 3);
  AddTemplateMember(model, 3 * n + 3, 2);
  for (int c = 1; c <= n - 1; ++c) {
    AddTemplateMember(model, 2 * c, 2 * n + 2 + c);
    AddTemplateMember(model, 2 * n + 2 + c, 2 * c + 2);
  }
  AddTemplateMember(model, 2 * n, 3 * n + 4);
  AddTemplateMember(model, 3 * n + 4, 2 * n + 1);
  AddTemplateMember(model, 3 * n + 4, 3 * n + 2);
}

void BuildSubdividedWeb(Model& model, const TrussDimensions& t) {
  const int n = t.Panels;
  const double dx = t.L / (4.0 * n);
  const double dz = (t.H1 - t.H) / (2.0 * n);
  const std::vector<Point2> top = AddTopChord(model, 4 * n, dx, dz, t.H);
  for (int i = 0; i <= n; ++i) AddTemplateJoint(model, 4 * i * dx, 0.0, 0.0);
  for (int c = 1; c <= n; ++c) {
    // Joint 4c − 1 is the middle of panel c; its two sub-joints sit at half its height.
    const Point2& middle = top[static_cast<std::size_t>(4 * c - 2)];
    const double x = middle.X - dx;
    AddTemplateJoint(model, x, 0.0, middle.Z / 2.0);
    AddTemplateJoint(model, x + 2.0 * dx, 0.0, middle.Z / 2.0);
  }

  AddChordMembers(model, 1, 4 * n);
  AddChordMembers(model, 4 * n + 2, n);
  for (int c = 1; c <= n + 1; ++c) AddTemplateMember(model, 4 * c - 3, 4 * n + 1 + c);
  for (int m = 1; m <= 2 * n; ++m) AddTemplateMember(model, 2 * m, 5 * n + 2 + m);
  for (int c = 1; c <= n; ++c) {
    const int s1 = 5 * n + 1 + 2 * c;
    const int s2 = s1 + 1;
    AddTemplateMember(model, 4 * c - 3, s1);
    AddTemplateMember(model, 4 * n + 1 + c, s1);
    AddTemplateMember(model, s1, 4 * c - 1);
    AddTemplateMember(model, 4 * c - 1, s2);
    AddTemplateMember(model, s2, 4 * n + 2 + c);
    AddTemplateMember(model, s2, 4 * c + 1);
  }
}

}  // namespace

bool GenerateTrapezoidTruss(Model& model, const TrussDimensions& t, bool subdivided, Reporter& reporter) {
  assert(t.Panels >= 1 && "the dialog refuses a truss without panels");
  if (!TemplateFits(TrapezoidTrussJointCount(t.Panels, subdivided), TrapezoidTrussMemberCount(t.Panels, subdivided),
                    reporter))
    return false;
  EmptyModelForTemplate(model);
  if (subdivided) BuildSubdividedWeb(model, t);
  else BuildPlainWeb(model, t);
  return true;
}

}  // namespace quorvat
