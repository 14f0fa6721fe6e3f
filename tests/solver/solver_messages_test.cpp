// Every message of a failed analysis in its two lines: Vietnamese first, English second, and
// neither carrying the other language.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "solver/DesignMessages.h"
#include "solver/SolverMessages.h"

namespace quorvat::solver {
namespace {

bool Ascii(const std::string& text) {
  for (unsigned char c : text)
    if (c >= 0x80) return false;
  return true;
}

TEST(SolverMessages, EachLineIsInItsOwnLanguage) {
  // Arguments in plain ASCII, as names and numbers of a model are: any letter outside ASCII in
  // an English line then comes from a Vietnamese text.
  const struct {
    const char* name;
    SolverError error;
  } messages[] = {
      {"zero length", ZeroLengthMemberError(3)},
      {"rigid zones", RigidZonesTooLongError(3)},
      {"mechanism", MechanismError(4, 5)},
      {"member mechanism", MemberMechanismError(3)},
      {"not settled", NotSettledError(2, 50)},
      {"no material", NoMaterialError(3)},
      {"no section", NoSectionError(3)},
      {"unknown material", UnknownMaterialError(3, "BT")},
      {"unknown section", UnknownSectionError(3, "D20X40")},
      {"bad section", BadSectionError(3, "D20X40")},
      {"bad material", BadMaterialError(3, "BT")},
      {"missing joint", MissingJointError(3, 9)},
      {"plate missing joint", PlateMissingJointError(2, 9)},
      {"plate no material", PlateNoMaterialError(2)},
      {"plate no section", PlateNoSectionError(2)},
      {"plate unknown material", PlateUnknownMaterialError(2, "BT")},
      {"plate unknown section", PlateUnknownSectionError(2, "S20")},
      {"plate bad material", PlateBadMaterialError(2, "BT")},
      {"plate bad section", PlateBadSectionError(2, "S20")},
      {"plate shape", PlateShapeError(2)},
      {"not plane", NotPlaneError(4)},
      {"unreadable model", ModelUnreadableError("a.QVM", "Sai kiểu dữ liệu về thanh tại dòng 9", "Invalid frame data at line 9")},
      {"unreadable model, no reason", ModelUnreadableError("a.QVM", "", "")},
      {"too many members", TooManyMembersError(69020)},
      {"no model path", NoModelPathError("Quorvat.sys: not found")},
      {"result write", ResultWriteError("a.n1: write failed")},
      {"no load case", NoLoadCaseError()},
      {"no wind data", NoWindDataError(3, 2)},
      {"unknown design", UnknownDesignError(3, "DAM1")},
      {"concrete grade", ConcreteGradeError(3, "200")},
      {"steel group", SteelGroupError(3, "AII")},
      {"design section", DesignSectionError(3, "T1")},
      {"too few stations", TooFewStationsProblem(3, 1)},
      {"no lever arm", NoLeverArmProblem(3, "D20X40", "40", "4 + 4")},
      {"strut", StrutProblem(3, "x = 3.000 M", "50 T", "40 T")},
      {"no stirrups", NoStirrupsProblem(3, "x = 3.000 M", "50 T", "10 T")},
      {"column too small", ColumnTooSmallProblem(3, "x = 3.000 M", "500 T")},
      {"too slender", TooSlenderProblem(3, "150", "120")},
      {"effective length", EffectiveLengthProblem(3, "COT1", "L0=X")},
      {"no modulus", NoModulusProblem(3, "THEP")},
      {"steel length factor", SteelLengthFactorProblem(3, "G1", "0.000,1.000")},
      {"steel code", UnsupportedSteelCodeError("AISC - ASD")},
      {"no BS concrete strength", NoBs8110ConcreteStrengthProblem(3, "B20")},
      {"no BS steel strength", NoBs8110SteelStrengthProblem(3, "AII")},
      {"BS shear limit", Bs8110ShearLimitProblem(3, "x = 3.000 M", "50 T", "40 T")},
      {"BS compression steel", Bs8110CompressionSteelProblem(3, "x = 3.000 M")},
      {"design problems", DesignProblemsError({NoModulusProblem(3, "THEP"), TooFewStationsProblem(4, 1)})},
  };
  for (const auto& m : messages) {
    SCOPED_TRACE(m.name);
    EXPECT_FALSE(m.error.english.empty());
    EXPECT_TRUE(Ascii(m.error.english)) << m.error.english;
    // Every Vietnamese sentence has letters with marks.
    EXPECT_FALSE(Ascii(m.error.vietnamese)) << m.error.vietnamese;
    EXPECT_EQ(MessageText(m.error), m.error.vietnamese + "\n" + m.error.english);
  }
  const SolverError limit = TooManyMembersError(69020);
  EXPECT_NE(limit.english.find("more than 65,535 members"), std::string::npos) << limit.english;
  EXPECT_NE(limit.vietnamese.find("nhiều hơn 65.535 thanh"), std::string::npos) << limit.vietnamese;
}

}  // namespace
}  // namespace quorvat::solver
