// From the program's plates to the solver's, and a frame with a floor slab analysed whole: the
// supports carry exactly the loads of slab and frame, and the reports list the slab's joints.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "PlateModelSupport.h"
#include "solver/FrameSolver.h"
#include "solver/ModelConversion.h"
#include "solver/TextReports.h"

namespace quorvat::solver {
namespace {

using test::Cells;
using test::Depth;
using test::FrameWithSlab;
using test::Height;
using test::PlateLoadOf;
using test::Slab;
using test::Width;

TEST(PlateConversion, RefusesPlatesThatCannotBeAnalysed) {
  struct Case {
    const char* name;
    void (*change)(Model&);
    const char* message;
  };
  const Case cases[] = {
      {"no material", [](Model& m) { m.Shells[3].MaterialName.clear(); }, "Plate 4 has no material."},
      {"no section", [](Model& m) { m.Shells[0].SectionName.clear(); }, "Plate 1 has no plate section."},
      {"unknown material", [](Model& m) { m.Shells[0].MaterialName = "X"; }, "The material X of plate 1 is not defined."},
      {"unknown section", [](Model& m) { m.Shells[0].SectionName = "D20X40"; },
       "The plate section D20X40 of plate 1 is not defined."},
      {"missing joint", [](Model& m) { m.Shells[1].Corners[2] = 99; }, "Joint 99 of plate 2 does not exist."},
      {"no modulus", [](Model& m) { m.Materials.Add({"TAM", "TAM", 0.0, 0.2, 0.0, 2.5, 0.0}); m.Shells[2].MaterialName = "TAM"; },
       "The material TAM of plate 3 has a modulus of elasticity that is not positive or a Poisson's ratio outside 0 to 0.5."},
      {"Poisson above 0.5", [](Model& m) { m.Materials[1].Poisson = 0.6; },
       "The material BT of plate 1 has a modulus of elasticity that is not positive or a Poisson's ratio outside 0 to 0.5."},
      {"shell without bending thickness", [](Model& m) { m.ShellSections[1].BendingThickness = 0; },
       "The plate section SAN15 of plate 1 has a thickness that is not positive."},
      {"membrane without its thickness",
       [](Model& m) { m.ShellSections[1].Behaviour = 2; m.ShellSections[1].MembraneThickness = -0.1; },
       "The plate section SAN15 of plate 1 has a thickness that is not positive."},
  };
  for (const Case& c : cases) {
    Model m = FrameWithSlab();
    c.change(m);
    FrameModel f;
    SolverError error;
    EXPECT_FALSE(BuildFrameModel(m, f, error)) << c.name;
    EXPECT_EQ(error.english, c.message) << c.name;
    EXPECT_FALSE(error.vietnamese.empty());
  }
  // Corners that make no convex quadrilateral are refused by the analysis.
  Model m = FrameWithSlab();
  std::swap(m.Shells[5].Corners[1], m.Shells[5].Corners[2]);
  FrameModel f;
  SolverError error;
  ASSERT_TRUE(BuildFrameModel(m, f, error));
  FrameResults r;
  EXPECT_FALSE(AnalyseFrame(f, r, error));
  EXPECT_EQ(error.english, "The corners of plate 6 do not make a convex quadrilateral.");
}

TEST(PlateConversion, SectionsAndLoadsReachThePlates) {
  Model m = FrameWithSlab();
  TTDTam bending{"TAM", "TAM", 1, 0.12, 0.3};
  TTDTam membrane{"MANG", "MANG", 2, 0.4, 0.08};
  m.ShellSections.Add(bending);
  m.ShellSections.Add(membrane);
  m.Shells[1].SectionName = "TAM";
  m.Shells[2].SectionName = "MANG";
  TShellLoadBlock& block = m.Shells[2].Loads.Edit(2);
  for (int type = 1; type <= 6; ++type) block.Add(PlateLoadOf(type, {type * 1.0, 2.0, 3.0}));
  FrameModel f;
  SolverError error;
  ASSERT_TRUE(BuildFrameModel(m, f, error)) << error.english;
  ASSERT_EQ(f.plates.size(), 16u);
  const FramePlate& shell = f.plates[0];
  EXPECT_EQ(shell.number, 1);
  EXPECT_EQ(shell.tablePosition, 1);
  EXPECT_EQ(shell.joints, (std::array<int, 4>{0, 1, 6, 5}));
  EXPECT_EQ(shell.behaviour, PlateBehaviour::Shell);
  EXPECT_DOUBLE_EQ(shell.E, 2.65e6);
  EXPECT_DOUBLE_EQ(shell.poisson, 0.2);
  EXPECT_DOUBLE_EQ(shell.unitWeight, 2.5);
  // Only the thickness that a plate works with is kept.
  EXPECT_EQ(f.plates[1].behaviour, PlateBehaviour::Bending);
  EXPECT_EQ(f.plates[1].bendingThickness, 0.12);
  EXPECT_EQ(f.plates[1].membraneThickness, 0.0);
  EXPECT_EQ(f.plates[2].behaviour, PlateBehaviour::Membrane);
  EXPECT_EQ(f.plates[2].bendingThickness, 0.0);
  EXPECT_EQ(f.plates[2].membraneThickness, 0.08);
  // Types 1..5 in their order; another code carries nothing.
  ASSERT_TRUE(f.cases[0].plateLoads.empty());
  const std::vector<PlateLoad>& loads = f.cases[1].plateLoads;
  ASSERT_EQ(loads.size(), 5u);
  const PlateLoadKind kinds[5] = {PlateLoadKind::SelfWeight, PlateLoadKind::UniformLocal, PlateLoadKind::UniformGlobal,
                                  PlateLoadKind::AlongX, PlateLoadKind::AlongY};
  for (std::size_t k = 0; k < 5; ++k) {
    EXPECT_EQ(loads[k].plate, 2);
    EXPECT_EQ(loads[k].kind, kinds[k]);
    EXPECT_EQ(loads[k].values, (std::array<double, 3>{k + 1.0, 2.0, 3.0}));
  }
}

TEST(PlateConversion, FrameWithFloorSlabCarriesItsLoadsToTheSupports) {
  Model m = FrameWithSlab();
  for (TGraphShell& shell : m.Shells) {
    shell.Loads.Edit(1).Add(PlateLoadOf(1, {0, 0, -1}));      // self weight
    shell.Loads.Edit(1).Add(PlateLoadOf(3, {0, 0, -0.4}));    // finishes, global
    shell.Loads.Edit(2).Add(PlateLoadOf(2, {0, 0, -0.4}));    // the same along the plates' axis 3
    shell.Loads.Edit(3).Add(PlateLoadOf(4, {0.1, 0.3, 0}));   // along X; a level slab takes the mean
    shell.Loads.Edit(4).Add(PlateLoadOf(3, {0, 0, -0.4}));
  }
  m.LoadCaseCount = 4;
  for (TGraphLine& line : m.Members) line.UserLoads.Edit(1).Add({MemberLoadType::SelfWeight, {0, 0, 0, 0, 0, -1, 0, 0}});
  FrameModel f;
  SolverError error;
  ASSERT_TRUE(BuildFrameModel(m, f, error)) << error.english;
  FrameResults r;
  ASSERT_TRUE(AnalyseFrame(f, r, error)) << error.english;

  const double area = Width * Depth;
  const double memberLength = 4 * Height + 2 * (Width + Depth);
  struct Expected {
    Vector3 force;   // the total load
    Vector3 centre;  // where it acts
  };
  const Vector3 slabCentre(Width / 2, Depth / 2, Height);
  const double slabWeight = 2.5 * Slab * area, finishes = 0.4 * area, beamWeight = 2.5 * 0.08 * memberLength;
  // The members' weight acts at the centre of the frame's lines: the columns at mid-height.
  const Vector3 memberCentre =
      (slabCentre * (2 * (Width + Depth)) + Vector3(Width / 2, Depth / 2, Height / 2) * (4 * Height)) / memberLength;
  const Vector3 down = -Vector3::UnitZ();
  const Vector3 loadMoment1 =
      slabCentre.cross(down * (slabWeight + finishes)) + memberCentre.cross(down * beamWeight);
  const Vector3 loadForces[3] = {down * (slabWeight + finishes + beamWeight), down * finishes,
                                 Vector3::UnitX() * (0.2 * area)};
  const Vector3 loadMoments[3] = {loadMoment1, slabCentre.cross(down * finishes),
                                  slabCentre.cross(Vector3::UnitX() * (0.2 * area))};
  for (int c = 0; c < 3; ++c) {
    Vector3 force = Vector3::Zero(), moment = Vector3::Zero();
    for (std::size_t j = 0; j < f.joints.size(); ++j) {
      const SixDofs& rj = r.cases[static_cast<std::size_t>(c)].reactions[j];
      const Vector3 fj(rj[0], rj[1], rj[2]);
      force += fj;
      moment += Vector3(rj[3], rj[4], rj[5]) + f.joints[j].position.cross(fj);
    }
    const double scale = loadForces[c].norm();
    EXPECT_LE((force + loadForces[c]).norm(), 1e-9 * scale) << "case " << c + 1 << ": " << force.transpose();
    EXPECT_LE((moment + loadMoments[c]).norm(), 1e-9 * scale * Width) << "case " << c + 1;
  }
  // The pressure along axis 3 is the same load as the one along -Z: the same displacements.
  for (std::size_t j = 0; j < f.joints.size(); ++j)
    for (std::size_t d = 0; d < 6; ++d)
      EXPECT_NEAR(r.cases[1].displacements[j][d], r.cases[3].displacements[j][d], 1e-12);

  // The slab sags most in its middle, and the joint report lists that joint, which no member has.
  const int middle = (Cells / 2) * (Cells + 1) + Cells / 2;
  for (std::size_t j = 0; j < f.joints.size(); ++j)
    EXPECT_GE(r.cases[1].displacements[j][2], r.cases[1].displacements[static_cast<std::size_t>(middle)][2]);
  const std::vector<std::string> report = DisplacementReportLines(m, f, r);
  const std::string number = std::to_string(f.joints[static_cast<std::size_t>(middle)].number);
  const auto listed = std::count_if(report.begin(), report.end(), [&](const std::string& line) {
    const std::size_t first = line.find_first_not_of(' ');
    return first != std::string::npos && line.compare(first, number.size() + 1, number + " ") == 0;
  });
  EXPECT_EQ(listed, 4);  // once per load case
}

}  // namespace
}  // namespace quorvat::solver
