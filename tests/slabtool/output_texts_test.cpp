// The number text and the two output files' texts.
#include <gtest/gtest.h>

#include "slabtool/OutputTexts.h"
#include "slabtool/SlabNumberText.h"

namespace quorvat {
namespace {

TEST(SlabNumberText, SignedAndTrimmedForms) {
  struct Case {
    double value;
    int digits;
    const char* signedText;
  };
  const Case cases[] = {
      {0.5, 15, " .5"},          {-0.25, 15, "-.25"},        {-2, 15, "-2"},
      {3.75, 15, " 3.75"},       {12, 15, " 12"},            {0, 15, " 0"},
      {-0.0, 15, " 0"},          {1.0 / 3, 7, " .3333333"},  {2.0 / 3, 7, " .6666667"},
      {static_cast<float>(1.0 / 3), 7, " .3333333"},         {1.5e-7, 15, " 1.5E-07"},
      {1e15, 15, " 1E+15"},      {-1.2, 15, "-1.2"},         {123456789012345.0, 15, " 123456789012345"},
      {0.1 + 0.2, 15, " .3"},    {0.0001, 15, " .0001"},     {-2.5e-5, 15, "-2.5E-05"},
      {9.99999999999999999e14, 15, " 1E+15"},                {1234567.5, 7, " 1234568"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SignedNumberText(c.value, c.digits), c.signedText) << c.value;
    const std::string trimmed = c.signedText[0] == ' ' ? std::string(c.signedText + 1) : std::string(c.signedText);
    EXPECT_EQ(TrimmedNumberText(c.value, c.digits), trimmed) << c.value;
  }
}

SlabMember Member(int number) {
  SlabMember m;
  m.Number = number;
  return m;
}

TEST(SlabOutputTexts, PanelListingOfOnePanel) {
  SlabPanel panel;
  for (int number : {12, 15, 11, 9}) panel.Sides.push_back(MemberRun{{Member(number)}});
  const std::vector<LevelPanels> levels{{3.5, {panel}}, {-1.2, {}}};
  NullSlabProgress progress;
  EXPECT_EQ(PanelsToText(levels, {}, progress),
            "OSAN\r\n"
            "   CAO DO 3.5\r\n"
            "        OS 1\r\n"
            "          CANH1    12\r\n"
            "          CANH2    15\r\n"
            "          CANH3    11\r\n"
            "          CANH4    9\r\n"
            "   CAO DO-1.2\r\n");
  // Notes follow the listing under their own heading.
  EXPECT_EQ(PanelsToText({}, {"   THANH 4: KHONG CO NUT 9"}, progress),
            "OSAN\r\nGHICHU\r\n   THANH 4: KHONG CO NUT 9\r\n");
}

TEST(SlabOutputTexts, LoadLinesAndCases) {
  BeamLoad triangle;
  triangle.Member = 12;
  triangle.Pos = {0, .5f, 1, 1};
  triangle.Value = {0, 10, 0, 0};
  BeamLoad uniform;
  uniform.Member = 15;
  uniform.Pos = {0, .25f, .5f, 1};
  uniform.Value = {10, 10, 10, 10};
  BeamLoad trapezoid;
  trapezoid.Member = 3;
  trapezoid.Pos = {0, 1.0f / 3, 2.0f / 3, 1};
  trapezoid.Value = {0, -2.5, -2.5, 0};
  std::vector<SlabCase> cases(2);
  cases[1].Regions.push_back(RegionBox{});
  const std::vector<CaseLoads> loads{{1, {}}, {2, {triangle, uniform, trapezoid}}};
  NullSlabProgress progress;
  EXPECT_EQ(LoadsToText(loads, cases, progress),
            "TAITRONG 2\r\n"
            "   THTAI 1\r\n"
            "   THTAI 2\r\n"
            "      TAITHANH\r\n"
            "         12  QZ=0,0,.5,10,1,0,1,0\r\n"
            "         15  QT=0,1,0,0,10\r\n"
            "         3  QZ=0,0,.3333333,-2.5,.6666667,-2.5,1,0\r\n");
}

TEST(SlabOutputTexts, CaseWithRegionsButNoLoadsKeepsItsBlockLine) {
  std::vector<SlabCase> cases(1);
  cases[0].Regions.push_back(RegionBox{});
  NullSlabProgress progress;
  EXPECT_EQ(LoadsToText({{1, {}}}, cases, progress), "TAITRONG 1\r\n   THTAI 1\r\n      TAITHANH\r\n");
  EXPECT_EQ(LoadsToText({}, {}, progress), "TAITRONG 0\r\n");
}

}  // namespace
}  // namespace quorvat
