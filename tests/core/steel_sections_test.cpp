// The built-in steel catalogues: row lookup by name, spot values, grades and doubled profiles.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "core/Numbers.h"
#include "core/SteelSections.h"
#include "core/Text.h"

using namespace quorvat;

TEST(SteelSections, FindSectionRowMatchesUpperCasedNames) {
  struct Case {
    RolledSectionTable table;
    const char* name;
    int row;
  };
  const Case cases[] = {
      {RolledSectionTable::IBeam, "18A", 6},       {RolledSectionTable::IBeam, "18a", 6},
      {RolledSectionTable::IBeam, "20", 7},        {RolledSectionTable::IBeam, "20A", 8},
      {RolledSectionTable::IBeam, "14A", 0},  // no 14a among the I-beams
      {RolledSectionTable::IBeam, "60", 23},       {RolledSectionTable::IBeam, "65", 0},
      {RolledSectionTable::Channel, "14A", 7},     {RolledSectionTable::Channel, "6.5", 2},
      {RolledSectionTable::EqualAngle, "56X3.5", 18}, {RolledSectionTable::EqualAngle, "75x8", 32},
      {RolledSectionTable::EqualAngle, "75X8", 32},   {RolledSectionTable::EqualAngle, "75x8.0", 0},
      {RolledSectionTable::UnequalAngle, "180X110X12", 45}, {RolledSectionTable::UnequalAngle, "180X110X11", 46},
      {RolledSectionTable::UnequalAngle, "250X160X20", 53}, {RolledSectionTable::UnequalAngle, "", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(FindSectionRow(c.table, c.name), c.row) << c.name;
}

TEST(SteelSections, EveryRowIsFoundByItsNameAndWrittenBackInTheTablesSpelling) {
  for (RolledSectionTable table : {RolledSectionTable::IBeam, RolledSectionTable::Channel,
                                   RolledSectionTable::EqualAngle, RolledSectionTable::UnequalAngle}) {
    std::set<std::string> names;
    for (int row = 1; row <= SectionRowCount(table); ++row) {
      const std::string name(SectionRowName(table, row));
      ASSERT_FALSE(name.empty());
      EXPECT_TRUE(names.insert(UpperCaseAscii(name)).second) << "duplicate " << name;
      EXPECT_EQ(FindSectionRow(table, UpperCaseAscii(name)), row) << name;
    }
    EXPECT_EQ(SectionRowName(table, 0), "");
    EXPECT_EQ(SectionRowName(table, SectionRowCount(table) + 1), "");
  }
  EXPECT_EQ(SectionRowName(RolledSectionTable::IBeam, 6), "18a");
  EXPECT_EQ(SectionRowName(RolledSectionTable::EqualAngle, 18), "56x3.5");
  EXPECT_EQ(SectionRowName(RolledSectionTable::UnequalAngle, 46), "180x110x11");
}

TEST(SteelSections, RowCountsAndShapeCodes) {
  EXPECT_EQ(SectionRowCount(RolledSectionTable::IBeam), 23);
  EXPECT_EQ(SectionRowCount(RolledSectionTable::Channel), 22);
  EXPECT_EQ(SectionRowCount(RolledSectionTable::EqualAngle), 84);
  EXPECT_EQ(SectionRowCount(RolledSectionTable::UnequalAngle), 53);
  RolledSectionTable table{};
  EXPECT_TRUE(RolledTableOfShapeCode(6, table));
  EXPECT_EQ(table, RolledSectionTable::IBeam);
  EXPECT_TRUE(RolledTableOfShapeCode(9, table));
  EXPECT_EQ(table, RolledSectionTable::UnequalAngle);
  EXPECT_FALSE(RolledTableOfShapeCode(5, table));
  EXPECT_FALSE(RolledTableOfShapeCode(10, table));
}

TEST(SteelSections, FirstRowsAreTheCatalogueRowsWhole) {
  const ktdtIdh& i = IBeamRow(1);
  EXPECT_EQ(i.Name, "10");
  const double ibeam[] = {i.Mass, i.h, i.b, i.s, i.t, i.R, i.r, i.A, i.Ix, i.Wx, i.ix, i.Sx, i.Iy, i.Wy, i.iy};
  const double ibeamExpected[] = {9.46, 100, 55, 4.5, 7.2, 7, 2.5, 12, 198, 39.7, 4.06, 23, 17.9, 6.49, 1.22};
  for (size_t k = 0; k < std::size(ibeam); ++k) EXPECT_EQ(ibeam[k], ibeamExpected[k]) << "I-beam field " << k;

  const ktdtC& c = ChannelRow(1);
  EXPECT_EQ(c.Name, "5");
  const double channel[] = {c.Weight, c.h, c.b, c.s, c.t, c.R, c.r, c.A, c.Ix, c.Wx, c.ix, c.Sx, c.Iy, c.Wy, c.iy, c.z0};
  const double channelExpected[] = {54.2, 50, 37, 4.5, 7, 6, 2.5, 6.9, 26.1, 10.4, 1.94, 6.36, 8.41, 3.59, 1.1, 1.36};
  for (size_t k = 0; k < std::size(channel); ++k) EXPECT_EQ(channel[k], channelExpected[k]) << "channel field " << k;

  const ktdtL& l = EqualAngleRow(1);
  EXPECT_EQ(l.Name, "20x3");
  const double equal[] = {l.Mass, l.b, l.t, l.R, l.r, l.A, l.Ix, l.ix, l.Ix0, l.ix0, l.Iy0, l.iy0, l.Ix1, l.z0};
  const double equalExpected[] = {0.89, 20, 3, 3.5, 1.2, 1.13, 0.4, 0.59, 0.63, 0.75, 0.17, 0.39, 0.81, 0.6};
  for (size_t k = 0; k < std::size(equal); ++k) EXPECT_EQ(equal[k], equalExpected[k]) << "equal angle field " << k;

  const ktdtL1& u = UnequalAngleRow(1);
  EXPECT_EQ(u.Name, "25x16x3");
  const double unequal[] = {u.Mass, u.B, u.b, u.t, u.R, u.r, u.A, u.Ix, u.Wx,
                            u.WxMin, u.ix, u.Iy, u.iy, u.x0, u.y0, u.Iu, u.iu};
  const double unequalExpected[] = {0.91, 25, 16, 3, 3.5, 1.2, 1.16, 0.7, 0.82, 0.43, 0.78, 0.22, 0.44, 0.42, 0.86, 0.13, 0.34};
  for (size_t k = 0; k < std::size(unequal); ++k) EXPECT_EQ(unequal[k], unequalExpected[k]) << "unequal angle field " << k;
}

TEST(SteelSections, SpotValuesOfTheTabledFields) {
  // I-beams: name, h, b, A, Ix, Iy.
  EXPECT_EQ(IBeamRow(6).Name, "18a");
  EXPECT_EQ(IBeamRow(6).b, 100);
  EXPECT_EQ(IBeamRow(6).Iy, 114);
  const ktdtIdh& i = IBeamRow(23);
  EXPECT_EQ(i.Name, "60");
  EXPECT_EQ(i.h, 600);
  EXPECT_EQ(i.b, 190);
  EXPECT_EQ(i.A, 138);
  EXPECT_EQ(i.Ix, 76806);
  EXPECT_EQ(i.Iy, 1725);
  // Channels: name, h, b, A, Ix, Iy, z0.
  EXPECT_EQ(ChannelRow(7).Name, "14a");
  EXPECT_EQ(ChannelRow(7).z0, 1.84);
  const ktdtC& c = ChannelRow(22);
  EXPECT_EQ(c.Name, "40");
  EXPECT_EQ(c.h, 400);
  EXPECT_EQ(c.b, 115);
  EXPECT_EQ(c.A, 61.5);
  EXPECT_EQ(c.Ix, 15220);
  EXPECT_EQ(c.Iy, 642);
  EXPECT_EQ(c.z0, 2.75);
  // Equal angles: name, A, Ix, z0.
  EXPECT_EQ(EqualAngleRow(42).Name, "100x6.5");
  EXPECT_EQ(EqualAngleRow(43).Name, "100x7");
  EXPECT_EQ(EqualAngleRow(43).A, 13.8);
  const ktdtL& l = EqualAngleRow(84);
  EXPECT_EQ(l.Name, "250x30");
  EXPECT_EQ(l.A, 142);
  EXPECT_EQ(l.Ix, 8177);
  EXPECT_EQ(l.z0, 7.31);
  // Unequal angles: name, A, Ix, Iy, x0, y0; row 46 stays as the catalogue has it.
  const ktdtL1& odd = UnequalAngleRow(46);
  EXPECT_EQ(odd.A, 34.9);
  EXPECT_EQ(odd.Ix, 1449);
  EXPECT_EQ(odd.Iy, 446);
  EXPECT_EQ(odd.x0, 2.79);
  EXPECT_EQ(odd.y0, 6.5);
  EXPECT_EQ(UnequalAngleRow(11).x0, 0.843);
  const ktdtL1& u = UnequalAngleRow(53);
  EXPECT_EQ(u.Name, "250x160x20");
  EXPECT_EQ(u.A, 78.5);
  EXPECT_EQ(u.Ix, 4987);
  EXPECT_EQ(u.Iy, 1613);
  EXPECT_EQ(u.x0, 3.85);
  EXPECT_EQ(u.y0, 8.31);
}

// The catalogue fields no computation reads must still describe the row they stand in.
TEST(SteelSections, CatalogueFieldsAgreeWithEachRow) {
  auto near = [](double value, double expected) { return std::abs(value - expected) <= 0.03 * expected; };
  for (const ktdtIdh& r : IBeamTable()) {
    EXPECT_TRUE(near(r.ix, std::sqrt(r.Ix / r.A))) << r.Name;
    EXPECT_TRUE(near(r.iy, std::sqrt(r.Iy / r.A))) << r.Name;
    EXPECT_TRUE(near(r.Wx, r.Ix / (r.h / 20))) << r.Name;
    EXPECT_TRUE(near(r.Mass, 0.785 * r.A)) << r.Name;
    EXPECT_LT(r.Sx, r.Wx) << r.Name;
  }
  for (const ktdtC& r : ChannelTable()) {
    EXPECT_TRUE(near(r.ix, std::sqrt(r.Ix / r.A))) << r.Name;
    EXPECT_TRUE(near(r.Weight, 7.85 * r.A)) << r.Name;
    EXPECT_LT(r.z0, r.b / 10) << r.Name;
  }
  for (const ktdtL& r : EqualAngleTable()) {
    EXPECT_EQ(std::string(r.Name), RealText(r.b) + "x" + RealText(r.t));
    EXPECT_TRUE(near(r.Ix0 + r.Iy0, 2 * r.Ix)) << r.Name;
    EXPECT_TRUE(near(r.Ix1, r.Ix + r.A * r.z0 * r.z0)) << r.Name;
    EXPECT_GT(r.Iy0, 0) << r.Name;
  }
  for (const ktdtL1& r : UnequalAngleTable()) {
    EXPECT_EQ(std::string(r.Name), RealText(r.B) + "x" + RealText(r.b) + "x" + RealText(r.t));
    EXPECT_GT(r.Iu, 0) << r.Name;
    EXPECT_LT(r.Iu, std::min(r.Ix, r.Iy)) << r.Name;
    EXPECT_LT(r.x0, r.y0) << r.Name;
  }
}

TEST(SteelSections, SteelGradesFillThirteenRowsAndLeaveTheRestEmpty) {
  const KThep& first = SteelGrade(1);
  EXPECT_EQ(first.Name, "BCT3KP2-G");
  EXPECT_EQ(first.Strength, 21500);
  EXPECT_EQ(first.Strength2, 21500);
  EXPECT_EQ(first.ShearStrength, 12500);
  EXPECT_EQ(first.ElasticModulus, 21000000);
  EXPECT_EQ(first.YieldLimit, 30000);
  EXPECT_EQ(SteelGrade(9).Name, "2CGp1-T");
  EXPECT_EQ(SteelGrade(10).ShearStrength, 20500);
  const KThep& last = SteelGrade(13);
  EXPECT_EQ(last.Name, "10XCHD-G");
  EXPECT_EQ(last.Strength, 33500);
  EXPECT_EQ(last.ShearStrength, 20500);
  for (int row = 1; row <= SteelGradeCount; ++row) EXPECT_EQ(SteelGrade(row).Strength, SteelGrade(row).Strength2);
  for (int row = SteelGradeCount + 1; row <= SteelGradeCapacity; ++row) {
    const KThep& g = SteelGrade(row);
    EXPECT_EQ(g.Name, "");
    EXPECT_EQ(g.Strength + g.Strength2 + g.ShearStrength + g.ElasticModulus + g.YieldLimit, 0) << row;
  }
}

TEST(SteelSections, DoubledProfiles) {
  struct Case {
    const char* what;
    PairProperties pair;
    double area, inertia2, inertia3;
  };
  const Case cases[] = {
      {"2 channels 5, webs back to back, 1 mm", DoubleChannelProperties(1, 1, 0.1), 13.8, 44.25578, 52.2},
      {"2 channels 5, flange tips, 1 mm", DoubleChannelProperties(1, 2, 0.1), 13.8, 95.64698, 52.2},
      {"2 channels 5, arrangement 0", DoubleChannelProperties(1, 0, 0.1), 13.8, 0, 0},
      {"2 channels 5, arrangement 3", DoubleChannelProperties(1, 3, 0.1), 13.8, 0, 0},
      {"2 equal angles 20x3, 1 mm", DoubleEqualAngleProperties(1, 0.1), 2.26, 1.75485, 0.8},
      {"2 equal angles 20x3, 20 mm", DoubleEqualAngleProperties(1, 2.0), 2.26, 6.5856, 0.8},
      {"2 unequal angles 25x16x3, long legs, 1 mm", DoubleUnequalAngleProperties(1, 1, 0.1), 2.32, 0.952488, 1.4},
      {"2 unequal angles 25x16x3, short legs, 1 mm", DoubleUnequalAngleProperties(1, 2, 0.1), 2.32, 3.321192, 0.44},
      {"2 unequal angles 25x16x3, arrangement 0", DoubleUnequalAngleProperties(1, 0, 0.1), 2.32, 0, 0},
      // In contact: each profile's own inertia moved out by its centroid distance alone.
      {"2 channels 40, no gap", DoubleChannelProperties(22, 1, 0), 123, 2 * 642 + 2 * 61.5 * 2.75 * 2.75, 30440},
      {"channel row outside the table", DoubleChannelProperties(23, 1, 0.1), 0, 0, 0},
      {"equal angle row outside the table", DoubleEqualAngleProperties(0, 0.1), 0, 0, 0},
      {"unequal angle row outside the table", DoubleUnequalAngleProperties(54, 1, 0.1), 0, 0, 0},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(c.pair.PairArea, c.area, 1e-9) << c.what;
    EXPECT_NEAR(c.pair.PairInertia2, c.inertia2, 1e-9) << c.what;
    EXPECT_NEAR(c.pair.PairInertia3, c.inertia3, 1e-9) << c.what;
  }
}
