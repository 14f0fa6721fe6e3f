// Concrete design against hand calculations of the codes' formulas, and the design of a model's
// members (records and failures).
#include <gtest/gtest.h>

#include <cmath>

#include "DesignTestSupport.h"
#include "ModelTestSupport.h"
#include "core/MaterialLibrary.h"
#include "solver/Combinations.h"
#include "solver/ConcreteDesign.h"
#include "solver/FrameSolver.h"
#include "solver/MemberDesign.h"
#include "solver/ModelConversion.h"

namespace quorvat::solver {
namespace {

// Concrete M200 (Rn 90, Rk 7.5 kG/cm2), main bars AII (Ra 2800), stirrups AI (Rad 1700), under
// TCVN 5574-91.
const ConcreteStrengths kM200{90.0, 7.5, 2800.0, 1700.0, 240000.0, 2100000.0, ConcreteRules::Tcvn5574_91};

TEST(ConcreteDesign, BeamSteelByHand) {
  // TCVN 5574-91 takes alpha_0 from its table: 0.62 up to grade 300; A_0 = 0.62 (1 - 0.31) = 0.4278.
  EXPECT_EQ(LimitRelativeHeight(kM200), 0.62);
  double tension = -1, compression = -1;
  // b = 20, h = 40, a = 4 (h0 = 36), M = 8 Tm = 800000 kG cm: A = 800000 / (90 20 36^2) = 0.34294
  // <= A_0; alpha = 1 - sqrt(1 - 2 A) = 0.43953; Fa = alpha 90 20 36 / 2800 = 10.172 cm2.
  EXPECT_TRUE(BendingSteel(800000, 20, 40, 4, 4, kM200, tension, compression));
  EXPECT_NEAR(tension, 10.172, 1e-3);
  EXPECT_EQ(compression, 0.0);
  // M = 12 Tm: A = 0.51440 > A_0: Fa' = (M - 0.4278 90 20 36^2) / (2800 (36 - 4)) = 2.2548;
  // Fa = (0.62 90 20 36 + 2800 Fa') / 2800 = 16.603 cm2.
  EXPECT_TRUE(BendingSteel(1.2e6, 20, 40, 4, 4, kM200, tension, compression));
  EXPECT_NEAR(tension, 16.603, 1e-3);
  EXPECT_NEAR(compression, 2.2548, 1e-4);
  EXPECT_TRUE(BendingSteel(0, 20, 40, 4, 4, kM200, tension, compression));
  EXPECT_EQ(tension, 0.0);
}

TEST(ConcreteDesign, StirrupsByHand) {
  // Q = 10 T: above 0.6 Rk b h0 = 3240 kG. Two legs of 6 mm (0.2827 cm2 each):
  // q = Q^2 / (8 Rk b h0^2) = 64.30 kG/cm; s = 1700 2 0.2827 / 64.30 = 14.95 cm;
  // s_max = 1.5 Rk b h0^2 / Q = 29.16; detailing min(h/2, 15) = 15.
  const StirrupDesign d = DesignStirrups(10000, 20, 40, 36, 2, 6, kM200);
  EXPECT_EQ(d.outcome, StirrupDesign::Outcome::Stirrups);
  EXPECT_NEAR(d.spacing, 14.951, 1e-3);
  // The concrete carries 3 T alone: the detailing spacing.
  EXPECT_EQ(DesignStirrups(3000, 20, 40, 36, 2, 6, kM200).spacing, 15.0);
  EXPECT_EQ(DesignStirrups(3000, 20, 40, 36, 2, 6, kM200).outcome, StirrupDesign::Outcome::ConcreteCarries);
  EXPECT_EQ(DesignStirrups(3000, 30, 60, 56, 2, 6, kM200).spacing, 20.0);
}

TEST(ConcreteDesign, SymmetricColumnByHand) {
  // b = 30, h = 40, a = 4, M = 20 Tm. e0 = M/N + max(h/25, 2 cm for h >= 25); alpha_0 = 0.62,
  // alpha_0 h0 = 22.32.
  // N = 100 T: x = N/(Rn b) = 37.04 > 22.32: small eccentricity; e0 = 22, e = 38. The equilibrium
  // N = Rn b x + Ra Fa - sigma_a Fa, N e = Rn b x (h0 - x/2) + Ra Fa 32, with sigma_a = (2 (1 -
  // x/36) / (1 - 0.62) - 1) Ra, gives Fa = 24.566.
  EXPECT_NEAR(SymmetricColumnSteel(1e5, 2e6, 30, 40, 4, kM200), 24.566, 1e-3);
  // N = 30 T: x = 11.11 <= 22.32: large eccentricity; e = 68.667 + 16 = 84.667;
  // Fa = N (e - h0 + x/2) / (Ra 32) = 18.155.
  EXPECT_NEAR(SymmetricColumnSteel(3e4, 2e6, 30, 40, 4, kM200), 18.155, 1e-3);
  // A short column that the concrete carries needs nothing; tension is carried by steel alone.
  EXPECT_EQ(SymmetricColumnSteel(1e4, 0, 30, 40, 4, kM200), 0.0);
  EXPECT_NEAR(SymmetricColumnSteel(-2.8e4, 0, 30, 40, 4, kM200), 5.0, 1e-12);
}

// A simply supported beam 6 m in T and m, 0.2 x 0.4, uniform load 2 T/m: M = 9 Tm at mid-span.
Model DesignedBeam() {
  Model m = test::DesignModel(1);
  AddNode(m, 0, 0, 0);
  AddNode(m, 6, 0, 0);
  m.Nodes[0].Restraint = static_cast<std::uint8_t>(FindOrAddRestraintPattern(m, "111100"));
  m.Nodes[1].Restraint = static_cast<std::uint8_t>(FindOrAddRestraintPattern(m, "011100"));
  AddMember(m, 1, 2);
  test::AddConcreteBeamProperties(m, 2.4e6, 0.0, 5);
  TGraphLine& beam = m.Members[0];
  beam.DesignName = "DAM1";
  m.LoadCaseCount = 1;
  TMemberLoad q;
  q.Type = MemberLoadType::UniformGlobal;
  q.Values = {0, 0, 1, 0, 0, -2, 0, 0};
  beam.UserLoads.Edit(1).Add(q);
  return m;
}

TEST(MemberDesign, BeamRecordAndFailures) {
  Model m = DesignedBeam();
  FrameModel frame;
  SolverError error;
  ASSERT_TRUE(BuildFrameModel(m, frame, error)) << error.english;
  FrameResults results;
  ASSERT_TRUE(AnalyseFrame(frame, results, error)) << error.english;
  const auto combos = BuildCombinations(m);
  DesignOutput out;
  ASSERT_TRUE(DesignMembers(m, frame, results, combos, out, error)) << error.english;
  ASSERT_EQ(out.records.size(), 1u);
  const TFrameDesignRecord& r = out.records[0];
  EXPECT_EQ(r.MemberDesignKind, DesignKindBeam);
  EXPECT_EQ(r.DesignSettingIndex, 1);
  EXPECT_EQ(r.StationCount, 5);
  EXPECT_EQ(r.ReportedStationCount, 5);
  // Mid-span: 9 Tm sagging needs bottom steel as the hand formula gives; nothing on top.
  double bottom = 0, compression = 0;
  ASSERT_TRUE(BendingSteel(900000, 20, 40, 4, 4, kM200, bottom, compression));
  EXPECT_NEAR(r.Stations[2].RequiredArea1, bottom, 1e-9);
  EXPECT_EQ(r.Stations[2].RequiredArea2, 0.0);
  EXPECT_EQ(r.Stations[2].Status, 1);
  EXPECT_NEAR(r.Stations[2].SteelRatio1, bottom / (20 * 36), 1e-12);
  // At the supports the shear of 6 T needs stirrups closer than the detailing limit.
  EXPECT_NEAR(r.Stations[0].RequiredStirrupSpacing, DesignStirrups(6000, 20, 40, 36, 2, 6, kM200).spacing, 1e-9);
  // The record is one the codec accepts (finite report stepping).
  std::string bytes;
  EXPECT_TRUE(EncodeFrameDesignRecord(r, bytes));
  EXPECT_FALSE(out.beamReport.empty());

  // A grade the library lacks fails the design by name, never with zero strength.
  m.ConcreteDesigns[1].Grade = "700";
  EXPECT_FALSE(DesignMembers(m, frame, results, combos, out, error));
  EXPECT_EQ(error.english, "Member 1: the concrete grade 700 is not in the material library.");
  m.ConcreteDesigns[1].Grade = "200";
  m.ConcreteDesigns[1].MainBarGroup = "AIV";
  EXPECT_FALSE(DesignMembers(m, frame, results, combos, out, error));
  EXPECT_EQ(error.english, "Member 1: the steel group AIV is not in the material library.");
  m.Members[0].DesignName = "NONE";
  EXPECT_FALSE(DesignMembers(m, frame, results, combos, out, error));
  EXPECT_EQ(error.english, "The design definition NONE of member 1 is not defined.");
}

TEST(MemberDesign, ColumnAndSteelMember) {
  Model m = DesignedBeam();
  // The same member designed as a column, then checked as steel.
  m.ConcreteDesigns[1].Kind = "COT";
  m.ConcreteDesigns[1].EndFixity = "K-K";
  FrameModel frame;
  SolverError error;
  ASSERT_TRUE(BuildFrameModel(m, frame, error));
  FrameResults results;
  ASSERT_TRUE(AnalyseFrame(frame, results, error));
  const auto combos = BuildCombinations(m);
  DesignOutput out;
  ASSERT_TRUE(DesignMembers(m, frame, results, combos, out, error)) << error.english;
  const TFrameDesignRecord& column = out.records.at(0);
  EXPECT_EQ(column.MemberDesignKind, DesignKindColumn);
  // No axial force: pure bending about axis 3 at mid-span, symmetric steel on both faces.
  EXPECT_NEAR(column.Stations[2].RequiredArea1, SymmetricColumnSteel(0, 900000, 20, 40, 4, kM200), 1e-9);
  EXPECT_EQ(column.Stations[2].RequiredArea1, column.Stations[2].RequiredArea2);
  std::string bytes;
  EXPECT_TRUE(EncodeFrameDesignRecord(column, bytes));

  TTKeThep steel;
  steel.Name = "THEP";
  steel.WorkingFactor = 1.0;
  steel.DesignStrength = 21000;  // T/m2
  steel.ElasticModulus = 2.1e7;
  steel.LengthFactorInPlane = 1;
  steel.LengthFactorOutOfPlane = 1;
  m.SteelDesigns.Add(steel);
  m.Members[0].DesignName = "THEP";
  ASSERT_TRUE(DesignMembers(m, frame, results, combos, out, error)) << error.english;
  const TFrameDesignRecord& check = out.records.at(0);
  EXPECT_EQ(check.MemberDesignKind, DesignKindSteelMember);
  // sigma = M c / I = 9 Tm 0.2 m / (0.2 0.4^3 / 12) = 1687.5 T/m2 = 168.75 kG/cm2 at mid-span.
  EXPECT_NEAR(check.Stations[2].LargestStress, 168.75, 1e-6);
  EXPECT_NEAR(check.Stations[2].SmallestStress, -168.75, 1e-6);
  EXPECT_EQ(check.Stations[2].StressCheckPassed, 1);
  EXPECT_TRUE(EncodeFrameDesignRecord(check, bytes));
}

}  // namespace
}  // namespace quorvat::solver
