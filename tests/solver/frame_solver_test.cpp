// Closed-form cases of the frame solver: displacements, reactions and member forces to 1e-6, and
// the balance of reactions and loads in every load case of every structure.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>

#include "FrameTestSupport.h"
#include "solver/CombinationStates.h"
#include "solver/FrameSolver.h"
#include "solver/ReportLanguage.h"

namespace quorvat::solver::test {
namespace {

// These section values are shared by most fixtures; with E from the support header they give EI
// below, the bending stiffness every closed form here divides by.
constexpr double I = 1.0e-4;   // m4
constexpr double A = 1.0e-2;   // m2
constexpr double Stiff = 1.0e4;  // an area that makes axial shortening negligible (relative 1e-9)

// Results of one case by index.
const SixDofs& Disp(const FrameResults& r, int joint, int c = 0) {
  // The joint argument is the 0-based index into the results, not the number passed to AddJoint:
  // Disp(r, 1) is joint number 2.
  return r.cases[static_cast<std::size_t>(c)].displacements[static_cast<std::size_t>(joint)];
}
// Reactions use the same 0-based joint index and the same six components as displacements: index 2
// is the vertical force and index 4 the moment about Y in the XZ checks.
const SixDofs& Reac(const FrameResults& r, int joint, int c = 0) {
  return r.cases[static_cast<std::size_t>(c)].reactions[static_cast<std::size_t>(joint)];
}
// Force component k (0..5: N, Q2, Q3, M1, M2, M3) of a member at a station.
double Force(const FrameResults& r, int member, int station, int k, int c = 0) {
  // Station 0 is end I; the last station is end J, so with 5 stations on a member of 3 the
  // stations sit at 0, 0.75, 1.5, 2.25 and 3.
  return r.cases[static_cast<std::size_t>(c)].members[static_cast<std::size_t>(member)]
      .forces[static_cast<std::size_t>(station)][static_cast<std::size_t>(k)];
}

// Each fixture pairs a model builder with a checker of its closed-form answers; ClosedFormCases
// runs every fixture through AnalyseFrame and then checks equilibrium on the same results.
struct Fixture {
  const char* name;
  std::function<FrameModel()> build;
  std::function<void(const FrameModel&, const FrameResults&)> check;
};

// A simply supported beam along X in the XZ plane, 6 long, as `parts` members.
FrameModel SimpleBeam(int parts) {
  FrameModel m;
  m.kind = FrameKind::PlaneFrame;
  m.plane = FramePlane::XZ;
  for (int i = 0; i <= parts; ++i) {
    // The first joint holds X and Z (a pin), the last holds only Z (a roller), and interior joints
    // are free; with parts = 2 the joints sit at x = 0, 3 and 6.
    const char* r = i == 0 ? "101000" : (i == parts ? "001000" : "000000");
    AddJoint(m, i + 1, 6.0 * i / parts, 0, 0, r);
  }
  for (int i = 0; i < parts; ++i) AddMember(m, i + 1, i, i + 1, A, I, I, I);
  return m;
}

std::vector<Fixture> Fixtures() {
  // L matches the span SimpleBeam builds; the checkers capture L and EI by copy, so they stay
  // valid after Fixtures returns.
  const double L = 6.0;
  const double EI = E * I;
  std::vector<Fixture> f;

  f.push_back({"simple beam, uniform load",
               [] {
                 FrameModel m = SimpleBeam(2);
                 // Five stations on each half (length 3) put station 4 at x = 3, mid-span, and
                 // station 2 at x = 1.5.
                 for (auto& member : m.members) member.stations = 5;
                 m.cases.resize(1);
                 AddUniform(m.cases[0], 0, LoadAxes::Global, 2, -10.0);
                 AddUniform(m.cases[0], 1, LoadAxes::Global, 2, -10.0);
                 return m;
               },
               [=](const FrameModel&, const FrameResults& r) {
                 const double q = 10.0;
                 // With q = 10 and L = 6 each end takes 30; the mid-span deflection is 5 * 10 *
                 // 1296 / 384 = 168.75 over EI, and the end rotations are ±2160 / 24 = ±90 over
                 // EI.
                 ExpectRelative(Reac(r, 0)[2], q * L / 2);
                 ExpectRelative(Reac(r, 2)[2], q * L / 2);
                 ExpectRelative(Disp(r, 1)[2], -5 * q * std::pow(L, 4) / (384 * EI));
                 ExpectRelative(Disp(r, 0)[4], q * L * L * L / (24 * EI));
                 ExpectRelative(Disp(r, 2)[4], -q * L * L * L / (24 * EI));
                 // Sagging: tension at the bottom, away from local axis 2 (= Z): M3 negative.
                 ExpectRelative(Force(r, 0, 4, 5), -q * L * L / 8);
                 // At x = 1.5 the moment is 10 * 1.5 * 4.5 / 2 = 33.75, against 45 at mid-span.
                 ExpectRelative(Force(r, 0, 2, 5), -q * 1.5 * (L - 1.5) / 2);
                 ExpectRelative(Force(r, 0, 0, 1), -q * L / 2);
                 ExpectRelative(Force(r, 1, 4, 1), q * L / 2);
                 ExpectRelative(Force(r, 0, 4, 1), 0.0, q * L);
                 EXPECT_EQ(r.cases[0].members[0].positions.size(), 5u);
                 ExpectRelative(r.cases[0].members[0].positions[4], 3.0);
               }});

  f.push_back({"simple beam, point load",
               [] {
                 FrameModel m = SimpleBeam(1);
                 m.members[0].stations = 5;
                 m.cases.resize(1);
                 // A point load on member 0 along local axis 2 (global Z here) at 0.25 of the
                 // span, i.e. 1.5 from end I, of 20 downwards.
                 m.cases[0].pointLoads.push_back({0, false, LoadAxes::Local, 1, 0.25, -20.0});
                 return m;
               },
               [=](const FrameModel&, const FrameResults& r) {
                 const double P = 20.0, a = 1.5, b = 4.5;
                 // Reactions 20 * 4.5 / 6 = 15 and 20 * 1.5 / 6 = 5; station 1 of 5 on a span of 6
                 // sits at x = 1.5, the load point, where the moment is 22.5.
                 ExpectRelative(Reac(r, 0)[2], P * b / L);
                 ExpectRelative(Reac(r, 1)[2], P * a / L);
                 // End rotation 20 * 1.5 * 4.5 * 10.5 / 36 = 39.375 over EI.
                 ExpectRelative(Disp(r, 0)[4], P * a * b * (L + b) / (6 * L * EI));
                 ExpectRelative(Force(r, 0, 1, 5), -P * a * b / L);
                 // Just after the load the shear has jumped by P.
                 ExpectRelative(Force(r, 0, 1, 1), P * a / L);
                 ExpectRelative(Force(r, 0, 0, 1), -P * b / L);
               }});

  f.push_back({"simple beam, triangular load",
               [] {
                 FrameModel m = SimpleBeam(1);
                 m.cases.resize(1);
                 m.cases[0].linearLoads.push_back({0, LoadAxes::Global, 2, 0.0, 1.0, 0.0, -12.0});
                 return m;
               },
               [=](const FrameModel&, const FrameResults& r) {
                 const double q = 12.0;
                 // These reactions are qL/6 = 12 and qL/3 = 24; the end rotations come to 50.4 and
                 // -57.6 over EI.
                 ExpectRelative(Reac(r, 0)[2], q * L / 6);
                 ExpectRelative(Reac(r, 1)[2], q * L / 3);
                 ExpectRelative(Disp(r, 0)[4], 7 * q * L * L * L / (360 * EI));
                 ExpectRelative(Disp(r, 1)[4], -8 * q * L * L * L / (360 * EI));
                 // Mid-span: R_A L/2 less the triangle up to there, (q L / 8) at (L/2)/3: q L^2 / 16.
                 ExpectRelative(Force(r, 0, 1, 5), -q * L * L / 16);
               }});

  f.push_back({"trapezoidal load over part of the span",
               [] {
                 FrameModel m = SimpleBeam(1);
                 m.cases.resize(1);
                 // 4 from x = 1.5 to 4.5: the same as a uniform load over that stretch.
                 m.cases[0].linearLoads.push_back({0, LoadAxes::Local, 1, 0.25, 0.75, -4.0, -4.0});
                 return m;
               },
               [=](const FrameModel&, const FrameResults& r) {
                 ExpectRelative(Reac(r, 0)[2], 6.0);
                 // Mid-span moment 6 * 3 less the 6 of load to the left of mid-span acting at
                 // 0.75: 18 - 4.5 = 13.5.
                 ExpectRelative(Force(r, 0, 1, 5), -(6.0 * 3.0 - 4.0 * 1.5 * 0.75));
                 // Rotation at A by integration of the moment (b = 1.5 unloaded at each end).
                 const double c = 1.5, w = 3.0, q = 4.0;
                 // theta_A = q w (L^2 ... ) for a symmetric partial load: q w (3L^2 - w^2)/(48 EI).
                 ExpectRelative(Disp(r, 0)[4], q * w * (3 * L * L - w * w) / (48 * EI));
                 (void)c;
               }});

  f.push_back({"cantilever, tip force and moment",
               [] {
                 FrameModel m;
                 m.kind = FrameKind::SpaceFrame;
                 AddJoint(m, 1, 0, 0, 0, "111111");
                 AddJoint(m, 2, 4, 0, 0);
                 AddMember(m, 1, 0, 1, A, 2 * I, I, I);
                 m.cases.resize(2);
                 // Two load cases on the same tip: case 0 a force (Y 5, Z -10), case 1 a moment of
                 // 8 about Y alone.
                 AddJointLoad(m.cases[0], 1, {0, 5, -10, 0, 0, 0});
                 AddJointLoad(m.cases[1], 1, {0, 0, 0, 0, 8, 0});
                 return m;
               },
               [=](const FrameModel&, const FrameResults& r) {
                 const double l = 4.0, P = 10.0, Py = 5.0, M = 8.0;
                 // Z: bending about local 3 (I); Y: about local 2 (2 I).
                 ExpectRelative(Disp(r, 1)[2], -P * l * l * l / (3 * EI));
                 ExpectRelative(Disp(r, 1)[1], Py * l * l * l / (3 * E * 2 * I));
                 ExpectRelative(Disp(r, 1)[4], P * l * l / (2 * EI));
                 // The fixed end takes 10 vertically, -40 about Y and -20 about Z, balancing the
                 // tip force times l = 4.
                 ExpectRelative(Reac(r, 0)[2], P);
                 ExpectRelative(Reac(r, 0)[4], -P * l);
                 ExpectRelative(Reac(r, 0)[5], -Py * l);
                 // Hogging at the root: tension on top (+2 = Z): M3 positive.
                 ExpectRelative(Force(r, 0, 0, 5), P * l);
                 // Y = -axis 3: tension on the -Y side = +3 side: M2 positive.
                 ExpectRelative(Force(r, 0, 0, 4), Py * l);
                 ExpectRelative(Force(r, 0, 0, 2), -Py, 0.0, "Q3 = dM2/dx: M2 falls from Py l to 0");
                 // M2 at the root plus Q3 times l must equal M2 at station 2, the tip (40 * ...
                 // here Py l + (-Py) l = 0), which ties the shear to the slope of the moment.
                 ExpectRelative(Force(r, 0, 0, 4) + Force(r, 0, 0, 2) * l, Force(r, 0, 2, 4), P * l);
                 // Tip moment about Y: uniform bending, rotation M l / EI, deflection M l^2 / 2EI.
                 ExpectRelative(Disp(r, 1, 1)[4], M * l / EI);
                 ExpectRelative(Disp(r, 1, 1)[2], -M * l * l / (2 * EI));
                 ExpectRelative(Reac(r, 0, 1)[4], -M);
                 ExpectRelative(Force(r, 0, 1, 5, 1), M, 0.0, "M about +Y bends the tip down: tension on top");
               }});

  f.push_back({"propped cantilever, uniform load",
               [] {
                 FrameModel m;
                 m.kind = FrameKind::PlaneFrame;
                 m.plane = FramePlane::XZ;
                 AddJoint(m, 1, 0, 0, 0, "111111");
                 // Fixed at x = 0 and held only vertically at x = 6, so the beam is once
                 // indeterminate.
                 AddJoint(m, 2, 6, 0, 0, "001000");
                 AddMember(m, 1, 0, 1, A, I, I, I);
                 m.cases.resize(1);
                 AddUniform(m.cases[0], 0, LoadAxes::Global, 2, -10.0);
                 return m;
               },
               [=](const FrameModel&, const FrameResults& r) {
                 const double q = 10.0;
                 // With q = 10 and L = 6: 37.5 at the fixed end, 22.5 at the prop, a fixed-end
                 // reaction moment of -45 and hogging +45 in the member at its root; the prop end
                 // turns by -45 over EI.
                 ExpectRelative(Reac(r, 0)[2], 5 * q * L / 8);
                 ExpectRelative(Reac(r, 1)[2], 3 * q * L / 8);
                 ExpectRelative(Reac(r, 0)[4], -q * L * L / 8);
                 ExpectRelative(Force(r, 0, 0, 5), q * L * L / 8);
                 ExpectRelative(Disp(r, 1)[4], -q * L * L * L / (48 * EI));
               }});

  f.push_back({"two-bay continuous beam",
               [] {
                 FrameModel m = SimpleBeam(2);
                 // Holding joint index 1 in Z turns the simple beam into two spans of 3 on three
                 // supports.
                 m.joints[1].restrained[2] = true;
                 m.cases.resize(1);
                 AddUniform(m.cases[0], 0, LoadAxes::Global, 2, -10.0);
                 AddUniform(m.cases[0], 1, LoadAxes::Global, 2, -10.0);
                 return m;
               },
               [=](const FrameModel&, const FrameResults& r) {
                 const double q = 10.0, l = 3.0;
                 // The ends take 3 * 10 * 3 / 8 = 11.25 each and the middle 37.5, totalling the 60
                 // of load; the hogging moment over the middle, 11.25, is checked from both sides.
                 ExpectRelative(Reac(r, 0)[2], 3 * q * l / 8);
                 ExpectRelative(Reac(r, 1)[2], 10 * q * l / 8);
                 ExpectRelative(Force(r, 0, 2, 5), q * l * l / 8);
                 ExpectRelative(Force(r, 1, 0, 5), q * l * l / 8);
                 ExpectRelative(Disp(r, 0)[4], q * l * l * l / (48 * EI));
               }});

  f.push_back({"portal frame under sway",
               [] {
                 FrameModel m;
                 m.kind = FrameKind::PlaneFrame;
                 m.plane = FramePlane::XZ;
                 AddJoint(m, 1, 0, 0, 0, "111111");
                 AddJoint(m, 2, 0, 0, 4);
                 AddJoint(m, 3, 6, 0, 4);
                 AddJoint(m, 4, 6, 0, 0, "111111");
                 // The large area keeps the columns from shortening, so both top joints drift by
                 // the same amount, which the slope-deflection closed form assumes.
                 AddMember(m, 1, 0, 1, Stiff, I, I, I);
                 // The beam is given twice the bending inertia of the columns, so kb = 2 EI / L.
                 AddMember(m, 2, 1, 2, Stiff, 2 * I, 2 * I, I);
                 AddMember(m, 3, 3, 2, Stiff, I, I, I);
                 m.cases.resize(1);
                 AddJointLoad(m.cases[0], 1, {12, 0, 0, 0, 0, 0});
                 return m;
               },
               [=](const FrameModel&, const FrameResults& r) {
                 // Slope-deflection with kc = EI/h, kb = 2EI/L, r = kb/kc.
                 const double H = 12.0, h = 4.0, kc = EI / h, ratio = (2 * EI / L) / kc;
                 // With h = 4 and L = 6 the ratio is 4/3: drift = 12 * 64 * 6 / (12 * 9) = 42.67
                 // over EI, psi = 10.67 over EI and theta = psi / 2 = 5.33 over EI.
                 const double drift = H * h * h * h * (2 + 3 * ratio) / (12 * EI * (1 + 6 * ratio));
                 const double psi = drift / h;
                 const double theta = 3 * psi / (2 + 3 * ratio);
                 ExpectRelative(Disp(r, 1)[0], drift);
                 ExpectRelative(Disp(r, 2)[0], drift);
                 // Absolute values leave the sign convention for rotations and reaction moments
                 // out of the check.
                 ExpectRelative(std::fabs(Disp(r, 1)[4]), theta);
                 // Here 2 (EI/4)(5.33 - 32)/EI = -13.33; the top moment is then 10.67, and the two
                 // add to the column shear 6 times the height 4.
                 const double baseMoment = 2 * kc * (theta - 3 * psi);
                 ExpectRelative(std::fabs(Reac(r, 0)[4]), std::fabs(baseMoment));
                 // By symmetry each fixed base takes half of the 12 push, against the load.
                 ExpectRelative(Reac(r, 0)[0], -H / 2);
                 ExpectRelative(Reac(r, 3)[0], -H / 2);
               }});

  f.push_back({"plane truss",
               [] {
                 FrameModel m;
                 // The Truss kind gives members axial force only, so every other component of
                 // member 0 is checked to be zero below.
                 m.kind = FrameKind::Truss;
                 m.plane = FramePlane::XZ;
                 AddJoint(m, 1, 0, 0, 0, "111000");
                 AddJoint(m, 2, 4, 0, 0, "001000");
                 AddJoint(m, 3, 2, 0, 3);
                 AddMember(m, 1, 0, 2, A, I, I, I);
                 AddMember(m, 2, 1, 2, A, I, I, I);
                 AddMember(m, 3, 0, 1, A, I, I, I);
                 m.cases.resize(1);
                 AddJointLoad(m.cases[0], 2, {0, 0, -30, 0, 0, 0});
                 return m;
               },
               [=](const FrameModel&, const FrameResults& r) {
                 // The diagonals are sqrt(13) long with sine 3/sqrt(13): each carries -30 / (2 * 3
                 // / sqrt(13)) = -18.03 in compression, whose horizontal part 10 = P/3 the chord
                 // takes in tension.
                 const double P = 30.0, d = std::sqrt(13.0), sin = 3 / d;
                 const double nDiag = -P / (2 * sin), nChord = P / 3;
                 ExpectRelative(Force(r, 0, 1, 0), nDiag);
                 ExpectRelative(Force(r, 1, 1, 0), nDiag);
                 ExpectRelative(Force(r, 2, 1, 0), nChord);
                 for (int k = 1; k < 6; ++k) ExpectRelative(Force(r, 0, 1, k), 0.0, P);
                 // Virtual work: delta = sum N^2 L / (EA P).
                 const double delta = (2 * nDiag * nDiag * d + nChord * nChord * 4) / (E * A * P);
                 ExpectRelative(Disp(r, 2)[2], -delta);
                 // Each support takes 15 vertically, and the pinned one no horizontal force
                 // because the chord closes the triangle.
                 ExpectRelative(Reac(r, 0)[2], P / 2);
                 ExpectRelative(Reac(r, 0)[0], 0.0, P);
               }});

  f.push_back({"space frame with torsion",
               [] {
                 FrameModel m;
                 m.kind = FrameKind::SpaceFrame;
                 AddJoint(m, 1, 0, 0, 0, "111111");
                 AddJoint(m, 2, 3, 0, 0);
                 // An L in plan: member 1 along X for 3, member 2 along Y for 2, with the load at
                 // the free corner.
                 AddJoint(m, 3, 3, 2, 0);
                 AddMember(m, 1, 0, 1, A, I, I, 1.5 * I);
                 AddMember(m, 2, 1, 2, A, I, I, 1.5 * I);
                 m.cases.resize(1);
                 AddJointLoad(m.cases[0], 2, {0, 0, -10, 0, 0, 0});
                 return m;
               },
               [=](const FrameModel&, const FrameResults& r) {
                 const double P = 10.0, a = 3.0, b = 2.0, GJ = G * 1.5 * I;
                 // The tip drops by bending of both arms plus the twist of arm 1 under torque P b,
                 // which swings arm 2 through P a b / GJ at lever b.
                 ExpectRelative(Disp(r, 2)[2], -(P * (a * a * a + b * b * b) / (3 * EI) + P * a * b * b / GJ));
                 ExpectRelative(Reac(r, 0)[2], P);
                 // The fixed end takes 10 vertically, 20 = P b about X and -30 = P a about Y.
                 ExpectRelative(Reac(r, 0)[3], P * b);
                 ExpectRelative(Reac(r, 0)[4], -P * a);
                 // Torsion of member 1 is P b about -X on the part before the cut.
                 ExpectRelative(std::fabs(Force(r, 0, 0, 3)), P * b);
                 ExpectRelative(Force(r, 0, 0, 5), P * a);
               }});

  f.push_back({"released member end (hinge between two cantilevers)",
               [] {
                 FrameModel m;
                 m.kind = FrameKind::PlaneFrame;
                 m.plane = FramePlane::XZ;
                 AddJoint(m, 1, 0, 0, 0, "111111");
                 AddJoint(m, 2, 3, 0, 0);
                 AddJoint(m, 3, 6, 0, 0, "111111");
                 AddMember(m, 1, 0, 1, A, I, I, I);
                 AddMember(m, 2, 1, 2, A, I, I, I);
                 // Releasing M3 at end J of member 0 makes a hinge at joint index 1, although
                 // member 2 is joined to it rigidly.
                 m.members[0].releasedJ[5] = true;  // M3 at end J
                 m.cases.resize(1);
                 AddJointLoad(m.cases[0], 1, {0, 0, -10, 0, 0, 0});
                 return m;
               },
               [=](const FrameModel&, const FrameResults& r) {
                 const double P = 10.0, l = 3.0;
                 // Two equal cantilevers share the hinge load 10 equally: each tip carries 5 and
                 // drops by 5 * 27 / 3 = 45 over EI.
                 ExpectRelative(Disp(r, 1)[2], -P * l * l * l / (6 * EI));
                 ExpectRelative(Force(r, 0, 2, 5), 0.0, P * l);
                 ExpectRelative(Force(r, 1, 0, 5), 0.0, P * l);
                 // Root moment of member 0 is 5 * 3 = 15, while both sides of the hinge carry no
                 // moment.
                 ExpectRelative(Force(r, 0, 0, 5), P / 2 * l);
                 ExpectRelative(Reac(r, 2)[2], P / 2);
               }});

  f.push_back({"spring support",
               [] {
                 FrameModel m = SimpleBeam(2);
                 // The last joint loses its Z restraint and rests on a spring of 5000 in Z
                 // instead.
                 m.joints[2].restrained[2] = false;
                 m.joints[2].springs[2] = 5000.0;
                 m.cases.resize(1);
                 AddJointLoad(m.cases[0], 1, {0, 0, -20, 0, 0, 0});
                 return m;
               },
               [=](const FrameModel&, const FrameResults& r) {
                 const double P = 20.0, k = 5000.0;
                 // Statics still gives 10 at each end, so the spring shortens 10 / 5000 = 0.002;
                 // mid-span then drops by the bending deflection plus half of that, 0.001.
                 ExpectRelative(Disp(r, 2)[2], -P / (2 * k));
                 ExpectRelative(Disp(r, 1)[2], -(P * L * L * L / (48 * EI) + P / (4 * k)));
                 ExpectRelative(Reac(r, 2)[2], P / 2);
                 ExpectRelative(Reac(r, 0)[2], P / 2);
               }});

  f.push_back({"imposed settlement",
               [] {
                 FrameModel m = SimpleBeam(2);
                 m.joints[1].restrained[2] = true;
                 m.cases.resize(1);
                 // Joint index 1, the middle support, is moved down by 0.01 with no load.
                 m.cases[0].imposedDisplacements.push_back({1, {0, 0, -0.01, 0, 0, 0}});
                 return m;
               },
               [=](const FrameModel&, const FrameResults& r) {
                 const double delta = 0.01, l = 3.0;
                 ExpectRelative(Disp(r, 1)[2], -delta);
                 // The middle support pulls down with 6 EI delta / 27 and each end pushes up with
                 // half that, so the reactions sum to zero; the moment over the middle is 3 EI
                 // delta / 9.
                 ExpectRelative(Reac(r, 1)[2], -6 * EI * delta / (l * l * l));
                 ExpectRelative(Reac(r, 0)[2], 3 * EI * delta / (l * l * l));
                 ExpectRelative(Force(r, 0, 2, 5), -3 * EI * delta / (l * l));
               }});

  f.push_back({"rigid end zone and end offset",
               [] {
                 FrameModel m;
                 m.kind = FrameKind::PlaneFrame;
                 m.plane = FramePlane::XZ;
                 AddJoint(m, 1, 0, 0, 0, "111111");
                 AddJoint(m, 2, 4, 0, 0);
                 AddJoint(m, 3, 0, 0, 2, "111111");
                 AddJoint(m, 4, 4, 0, 2);
                 AddMember(m, 1, 0, 1, Stiff, I, I, I);
                 // A rigid zone of 0.8 at end I, taken at factor 0.5, leaves a flexible length of
                 // 4 - 0.4 = 3.6.
                 m.members[0].rigidZoneI = 0.8;
                 m.members[0].rigidZoneFactor = 0.5;
                 m.members[0].stations = 5;
                 AddMember(m, 2, 2, 3, Stiff, I, I, I);
                 m.members[1].offsetI = Vector3(0.4, 0, 0);
                 m.cases.resize(1);
                 AddJointLoad(m.cases[0], 1, {0, 0, -10, 0, 0, 0});
                 AddJointLoad(m.cases[0], 3, {0, 0, -10, 0, 0, 0});
                 return m;
               },
               [=](const FrameModel&, const FrameResults& r) {
                 const double P = 10.0, lf = 3.6;
                 ExpectRelative(Disp(r, 1)[2], -P * lf * lf * lf / (3 * EI));
                 ExpectRelative(Disp(r, 3)[2], -P * lf * lf * lf / (3 * EI));
                 // The supports still see the full lever arm of 4 to the load, not the flexible
                 // length.
                 ExpectRelative(Reac(r, 0)[4], -P * 4.0);
                 ExpectRelative(Reac(r, 2)[4], -P * 4.0);
                 // Stations run from the member's own end I: at 0 the full moment.
                 ExpectRelative(Force(r, 0, 0, 5), P * 4.0);
                 ExpectRelative(Force(r, 1, 0, 5), P * 3.6);
                 // Without a stations setting member 2 has three stations, so index 2 is end J at
                 // its own length 3.6.
                 ExpectRelative(r.cases[0].members[1].positions[2], 3.6);
               }});

  f.push_back({"tension-only brace that switches off",
               [] {
                 FrameModel m;
                 m.kind = FrameKind::Truss;
                 m.plane = FramePlane::XZ;
                 AddJoint(m, 1, 0, 0, 0, "111000");
                 AddJoint(m, 2, 0, 0, 3);
                 AddJoint(m, 3, 4, 0, 3);
                 AddJoint(m, 4, 4, 0, 0, "111000");
                 AddMember(m, 1, 0, 1, A, I, I, I);
                 AddMember(m, 2, 1, 2, A, I, I, I);
                 AddMember(m, 3, 3, 2, A, I, I, I);
                 AddMember(m, 4, 0, 2, A, I, I, I);
                 AddMember(m, 5, 3, 1, A, I, I, I);
                 // Both diagonals work in tension only: member 4 runs from the left base to the
                 // top right, member 5 from the right base to the top left.
                 m.members[3].behaviour = MemberBehaviour::TensionOnly;
                 m.members[4].behaviour = MemberBehaviour::TensionOnly;
                 m.cases.resize(2);
                 AddJointLoad(m.cases[0], 1, {15, 0, 0, 0, 0, 0});
                 AddJointLoad(m.cases[1], 1, {-15, 0, 0, 0, 0, 0});
                 return m;
               },
               [=](const FrameModel&, const FrameResults& r) {
                 const double H = 15.0, l = 4.0, h = 3.0, d = 5.0;
                 // Pushing the top left to +X stretches member 4 and shortens member 5, so member
                 // 5 is switched off; the case takes 2 iterations here.
                 EXPECT_FALSE(r.cases[0].members[4].active);
                 EXPECT_TRUE(r.cases[0].members[3].active);
                 EXPECT_EQ(r.cases[0].iterations, 2);
                 // The active brace carries 15 * 5 / 4 = 18.75; the top beam is in compression 15,
                 // and the right column takes the brace's vertical part, 11.25 in compression.
                 ExpectRelative(Force(r, 3, 1, 0), H * d / l);
                 ExpectRelative(Force(r, 4, 1, 0), 0.0, H);
                 ExpectRelative(Force(r, 1, 1, 0), -H);
                 ExpectRelative(Force(r, 2, 1, 0), -H * h / l);
                 ExpectRelative(Force(r, 0, 1, 0), 0.0, H);
                 // Virtual work with the unit-load forces N / H: brace d^3 / l^2, beam l and right
                 // column h^3 / l^2, all over EA.
                 ExpectRelative(Disp(r, 1)[0], H / (E * A) * (d * d * d / (l * l) + l + h * h * h / (l * l)));
                 // The other way round the other brace works.
                 EXPECT_TRUE(r.cases[1].members[4].active);
                 EXPECT_FALSE(r.cases[1].members[3].active);
                 ExpectRelative(Force(r, 4, 1, 0, 1), H * d / l);
               }});
  return f;
}

TEST(FrameSolver, ClosedFormCases) {
  for (const Fixture& fixture : Fixtures()) {
    // SCOPED_TRACE names the fixture in every failure message from the checks below.
    SCOPED_TRACE(fixture.name);
    const FrameModel model = fixture.build();
    FrameResults results;
    SolverError error;
    // ASSERT ends the whole test at the first fixture that fails to solve, so later fixtures are
    // not run.
    ASSERT_TRUE(AnalyseFrame(model, results, error)) << error.english;
    // The case count must match before checkers index results by case.
    ASSERT_EQ(results.cases.size(), model.cases.size());
    fixture.check(model, results);
    ExpectEquilibrium(model, results);
  }
}

}  // namespace
}  // namespace quorvat::solver::test

namespace quorvat::solver::test {
namespace {

// The same error and results objects are reused by every block, each of which builds a fresh model
// from SimpleBeam.
TEST(FrameSolver, FailuresNameWhatIsWrong) {
  SolverError error;
  FrameResults results;
  {
    // A beam on a single pin turns about it.
    FrameModel m = SimpleBeam(1);
    // With every restraint removed at the second joint only the pin holds the beam, so it can turn
    // about it.
    m.joints[1].restrained.fill(false);
    m.cases.resize(1);
    AddJointLoad(m.cases[0], 1, {0, 0, -1, 0, 0, 0});
    EXPECT_FALSE(AnalyseFrame(m, results, error));
    EXPECT_NE(error.english.find("mechanism"), std::string::npos) << error.english;
    // The mechanism message is checked in both report languages.
    EXPECT_NE(error.vietnamese.find("biến hình"), std::string::npos);
  }
  {
    // A loaded joint that no member holds: named with its direction.
    FrameModel m = SimpleBeam(1);
    // Joint number 9 lands at index 2 and no member reaches it; the failure names it by its
    // number, not its index.
    AddJoint(m, 9, 1, 0, 1);
    m.cases.resize(1);
    AddJointLoad(m.cases[0], 2, {0, 0, 0, 0, 5, 0});
    EXPECT_FALSE(AnalyseFrame(m, results, error));
    EXPECT_NE(error.english.find("joint 9 is free in direction RY"), std::string::npos) << error.english;
  }
  {
    // The same joint without a load is held at rest: stray joints are common in real models.
    FrameModel m = SimpleBeam(1);
    AddJoint(m, 9, 1, 0, 1);
    m.cases.resize(1);
    AddUniform(m.cases[0], 0, LoadAxes::Global, 2, -1.0);
    EXPECT_TRUE(AnalyseFrame(m, results, error)) << error.english;
    // Index 2 is the stray joint 9, reported with all six displacements zero.
    EXPECT_EQ(results.cases[0].displacements[2], SixDofs{});
  }
  {
    FrameModel m = SimpleBeam(1);
    // Both joints at the same place give member 1 a length of zero, reported with this exact text.
    m.joints[1].position = m.joints[0].position;
    m.cases.resize(1);
    EXPECT_FALSE(AnalyseFrame(m, results, error));
    EXPECT_EQ(error.english, "Member 1 has zero length.");
  }
  {
    FrameModel m = SimpleBeam(1);
    // Zones of 4 and 2 at factor 1 take up the whole span of 6 and are reported as an error.
    m.members[0].rigidZoneI = 4;
    m.members[0].rigidZoneJ = 2;
    m.members[0].rigidZoneFactor = 1;
    m.cases.resize(1);
    EXPECT_FALSE(AnalyseFrame(m, results, error));
    EXPECT_NE(error.english.find("rigid end zones of member 1"), std::string::npos);
  }
  {
    // Shear released at both ends: the member slides and cannot carry a load across it.
    FrameModel m = SimpleBeam(2);
    // The middle support keeps the structure standing, so the failure comes from member 1 alone.
    m.joints[1].restrained[2] = true;
    // Releasing local shear (index 1) at both ends leaves the member nothing to pass a load across
    // its length to the joints.
    m.members[0].releasedI[1] = m.members[0].releasedJ[1] = true;
    m.cases.resize(1);
    AddUniform(m.cases[0], 0, LoadAxes::Local, 1, -1.0);
    EXPECT_FALSE(AnalyseFrame(m, results, error));
    EXPECT_NE(error.english.find("Member 1 cannot carry its loads"), std::string::npos) << error.english;
  }
  {
    FrameModel m = SimpleBeam(1);
    // Moving joint 2 to y = 0.5 puts it out of the XZ plane the model declares.
    m.joints[1].position.y() = 0.5;
    m.cases.resize(1);
    EXPECT_FALSE(AnalyseFrame(m, results, error));
    EXPECT_NE(error.english.find("joint 2 does not lie in the plane"), std::string::npos) << error.english;
  }
}

TEST(FrameSolver, CompressionOnlyProp) {
  // A cantilever propped at its tip by a compression-only strut standing on the ground: a
  // downward load engages the strut, an upward load lifts off it.
  FrameModel m;
  m.kind = FrameKind::PlaneFrame;
  m.plane = FramePlane::XZ;
  AddJoint(m, 1, 0, 0, 0, "111111");
  AddJoint(m, 2, 4, 0, 0);
  // The strut's foot is fixed 2 below the cantilever tip and the strut runs from there up to the
  // tip.
  AddJoint(m, 3, 4, 0, -2, "111111");
  AddMember(m, 1, 0, 1, A, I, I, I);
  AddMember(m, 2, 2, 1, 1e3, I, I, I);  // nearly rigid strut
  m.members[1].behaviour = MemberBehaviour::CompressionOnly;
  m.cases.resize(2);
  AddJointLoad(m.cases[0], 1, {0, 0, -10, 0, 0, 0});
  AddJointLoad(m.cases[1], 1, {0, 0, 10, 0, 0, 0});
  FrameResults r;
  SolverError error;
  ASSERT_TRUE(AnalyseFrame(m, r, error)) << error.english;
  EXPECT_TRUE(r.cases[0].members[1].active);
  // Under the downward load the strut is active and in compression (negative), carrying nearly all
  // of the 10.
  EXPECT_LT(Force(r, 1, 0, 0, 0), -9.99);
  EXPECT_FALSE(r.cases[1].members[1].active);
  // Upward, the strut is switched off and the cantilever of 4 alone deflects 10 * 64 / 3 over EI.
  ExpectRelative(Disp(r, 1, 1)[2], 10.0 * 64 / (3 * E * I));
  ExpectEquilibrium(m, r);
}

TEST(FrameSolver, SpringGroundMovesWithItsImposedDisplacement) {
  // A bar pinned at A, its end B on a spring along X whose ground end moves by d.
  FrameModel m;
  m.kind = FrameKind::Truss;
  m.plane = FramePlane::XZ;
  AddJoint(m, 1, 0, 0, 0, "111000");
  // Joint 2 is held only in Z; the spring in X below is its only hold along the bar.
  AddJoint(m, 2, 5, 0, 0, "001000");
  AddMember(m, 1, 0, 1, A, I, I, I);
  m.joints[1].springs[0] = 2.0e5;
  m.cases.resize(1);
  // The imposed displacement along X at a joint held by a spring moves the spring's ground end by
  // d, not the joint itself.
  m.cases[0].imposedDisplacements.push_back({1, {0.003, 0, 0, 0, 0, 0}});
  FrameResults r;
  SolverError error;
  ASSERT_TRUE(AnalyseFrame(m, r, error)) << error.english;
  const double k = 2.0e5, bar = E * A / 5.0, d = 0.003;
  // The bar (EA / 5) and spring act in series: the joint moves u = k d / (k + bar), and the spring
  // force k (d - u) equals the bar tension bar * u.
  const double u = k * d / (k + bar);
  ExpectRelative(Disp(r, 1)[0], u);
  ExpectRelative(Reac(r, 1)[0], k * (d - u));
  ExpectRelative(Reac(r, 0)[0], -k * (d - u));
  ExpectRelative(Force(r, 0, 0, 0), bar * u);
  ExpectEquilibrium(m, r);
}

// A plane frame leaves out what its loads put across its plane, and says how much in each case:
// the simple beam of 6 in XZ under 2 per length along Y (12), a point force of 5 along Y, a joint
// moment of 3 about X and an in-plane load (none); case 2 is in plane alone.
TEST(FrameSolver, APlaneFrameSaysWhatLoadAcrossItsPlaneItLeavesOut) {
  FrameModel m = SimpleBeam(2);
  m.cases.resize(2);
  // Case 0 loads both halves (6 in all) along global Y at 2 per length: 12 across the plane.
  AddUniform(m.cases[0], 0, LoadAxes::Global, 1, 2.0);
  AddUniform(m.cases[0], 1, LoadAxes::Global, 1, 2.0);
  AddUniform(m.cases[0], 0, LoadAxes::Global, 2, -10.0);
  m.cases[0].pointLoads.push_back({1, false, LoadAxes::Local, 2, 0.5, -5.0});  // local 3 is along Y here
  AddJointLoad(m.cases[0], 1, {0, 0, 0, 3.0, 0, 0});
  // Case 1 only loads in plane (local 1 is Z), so it leaves nothing out.
  AddUniform(m.cases[1], 0, LoadAxes::Local, 1, -10.0);
  FrameResults r;
  SolverError error;
  ASSERT_TRUE(AnalyseFrame(m, r, error)) << error.english;
  // Forces left out add 12 from the uniform loads and 5 from the point load; the moment about X is
  // 3, while the in-plane uniform load counts nothing.
  ExpectRelative(r.cases[0].outOfPlaneForce, 2.0 * 6 + 5.0);
  ExpectRelative(r.cases[0].outOfPlaneMoment, 3.0);
  EXPECT_NEAR(r.cases[1].outOfPlaneForce, 0.0, 1e-12);
  EXPECT_EQ(r.cases[1].outOfPlaneMoment, 0.0);
  // The note is compared in English alone, so the language is set for the check and put back to
  // Both afterwards, being shared state.
  SetReportLanguage(ReportLanguage::English);
  EXPECT_EQ(OutOfPlaneLoadNote(r, 2),
            "Plane structure: the loads across its plane are left out, forces F and moments M by load case: "
            "1: F=17.000, M=3.000");
  SetReportLanguage(ReportLanguage::Both);
  // A space frame leaves nothing out.
  m.kind = FrameKind::SpaceFrame;
  // As a space frame the beam needs holding out of its plane too: the pin holds every motion but
  // turning about Y, and the roller holds Y, Z and turning about X.
  m.joints[0].restrained = {true, true, true, true, false, true};
  m.joints[2].restrained = {false, true, true, true, false, false};
  ASSERT_TRUE(AnalyseFrame(m, r, error)) << error.english;
  // A space frame keeps every load, so the same loads produce no note.
  EXPECT_EQ(OutOfPlaneLoadNote(r, 2), "");
}

}  // namespace
}  // namespace quorvat::solver::test
