// The entity writers, the vector routines and the marks built from them.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "DxfReading.h"
#include "core/DxfWriter.h"
#include "drawgen/DrawingFile.h"
#include "drawgen/DrawingMarks.h"
#include "drawgen/DxfEntities.h"
#include "drawgen/Vectors.h"

using namespace quorvat;
using namespace quorvat::drawgen;
using drawgentest::ValuesOf;

TEST(Vectors, AngleRulesApplyInOrder) {
  struct Case {
    double dx, dy, degrees;
  };
  const Case cases[] = {
      {1, 0, 0},     {0, 1, 90},       {-1, 0, 180},       {0, -1, 270},     {1, -1, 315},
      {-1, -1, 225}, {1, 1, 45},       {0.00005, 0.00005, 90},  // rule 3 overrides rule 1
      {-0.00005, 0, 180},              {1, 0.00005, 0},    {0, 0, 0},        // the zero vector has no direction
  };
  for (const auto& c : cases) EXPECT_NEAR(VectorAngle(c.dx, c.dy), c.degrees, 1e-9) << c.dx << ", " << c.dy;
  const Point2 p = PolarOffset(10, 20, 90, 3, 0);
  EXPECT_NEAR(p.x, 10, 1e-12);
  EXPECT_NEAR(p.y, 23, 1e-12);
}

TEST(DxfEntities, BytesOfEachEntity) {
  DxfWriter file("unused.dxf");
  DxfPoint(file, "0", -15, 2.5);
  EXPECT_EQ(file.Bytes(), "  0\r\nPOINT\r\n  8\r\n0\r\n10\r\n-15.000\r\n20\r\n2.500\r\n30\r\n0.000\r\n");

  DxfWriter dot("unused.dxf");
  DxfPolyline(dot, "thep", 100, 50, 0.6, 0);
  EXPECT_EQ(dot.Bytes(),
            "  0\r\nPOLYLINE\r\n  8\r\nthep\r\n 66\r\n     1\r\n 10\r\n0.0\r\n 20\r\n0.0\r\n 30\r\n0.0\r\n"
            " 70\r\n     1\r\n 40\r\n0.600\r\n 41\r\n0.600\r\n"
            "  0\r\nVERTEX\r\n  8\r\nthep\r\n 10\r\n99.700\r\n 20\r\n50.000\r\n 30\r\n0.0\r\n 42\r\n1.0\r\n"
            "  0\r\nVERTEX\r\n  8\r\nthep\r\n 10\r\n100.300\r\n 20\r\n50.000\r\n 30\r\n0.0\r\n 42\r\n1.0\r\n"
            "  0\r\nSEQEND\r\n  8\r\n0\r\n");

  DxfWriter circle("unused.dxf");
  DxfCircle(circle, "text", 112, 58, 2.36);
  EXPECT_EQ(circle.Bytes(),
            "  0\r\nCIRCLE\r\n  8\r\ntext\r\n10\r\n 112.000\r\n20\r\n  58.000\r\n30\r\n   0.000\r\n40\r\n   2.360\r\n");

  DxfWriter text("unused.dxf");
  DxfText(text, "text", "Tro/jng l/]/[/jng", 105, 60, 2, 0, 0.75, "ROMANC");
  EXPECT_EQ(text.Bytes(),
            "  0\r\nTEXT\r\n  8\r\ntext\r\n10\r\n105.000\r\n20\r\n60.000\r\n30\r\n0.000\r\n40\r\n2.000\r\n"
            "  1\r\nTro/jng l/]/[/jng\r\n50\r\n0.000\r\n41\r\n0.750\r\n7\r\nROMANC\r\n72\r\n 4\r\n73\r\n 0\r\n"
            "11\r\n105.000\r\n21\r\n60.000\r\n31\r\n0.000\r\n");

  // Member names are TCVN3 bytes and pass through unchanged. An underlined one is written without
  // the codes, which some CAD programs show as they stand, and a line is drawn under it: by hand,
  // 6 characters of 3.5 x 0.75 x 0.9 make 14.175 wide, the line 1.75 + 0.3 x 3.5 = 2.8 below the
  // text's middle.
  DxfWriter name("unused.dxf");
  DxfText(name, "Gchan", "%%uD\xa7m D1%%u", 0, 0, 3.5, 0, 0.75, "ROMANC");
  EXPECT_NE(name.Bytes().find("  1\r\nD\xa7m D1\r\n"), std::string::npos);
  EXPECT_EQ(name.Bytes().find("%%u"), std::string::npos);
  EXPECT_NE(name.Bytes().find("LINE\r\n  8\r\nGchan\r\n10\r\n  -7.088\r\n20\r\n-2.80000\r\n30\r\n   0.000\r\n"
                              "11\r\n   7.088\r\n21\r\n-2.80000\r\n"),
            std::string::npos)
      << name.Bytes();

  DxfWriter solid("unused.dxf");
  DxfSolid(solid, "0", 1, 2, 3, 4, 5, 6, 7, 8);
  EXPECT_EQ(solid.Bytes(),
            "  0\r\nSOLID\r\n  8\r\n0\r\n10\r\n1.000\r\n20\r\n2.000\r\n30\r\n0.000\r\n11\r\n3.000\r\n21\r\n4.000\r\n"
            "31\r\n0.000\r\n12\r\n5.000\r\n22\r\n6.000\r\n32\r\n0.000\r\n13\r\n7.000\r\n23\r\n8.000\r\n33\r\n0.000\r\n");
}

// Sizes read back as written to a thousandth: a round column's outline and its stirrup, the dots
// of bars one size apart, and the centres of dots a fraction of a unit apart stay apart.
TEST(DxfEntities, SizesAndCentresKeepThreeDecimals) {
  struct Case {
    double value;
    double other;  // a neighbour that must not come out the same
  };
  // 12.5 / 11.5: a 500 mm column and its stirrup 20 mm in, at 1:20 (two digits gave 12 for both).
  // 0.45 / 0.5: Ø18 and Ø20 dots at 1:20 (one decimal gave 0.5 for both). 3.75: a tie circle.
  const Case cases[] = {{12.5, 11.5}, {0.45, 0.5}, {0.35, 0.4}, {3.75, 3.8}, {1234.567, 1234.568}, {0.001, 0.002}};
  for (const Case& c : cases) {
    DxfWriter circles("unused.dxf");
    DxfCircle(circles, "text", 0, 0, c.value);
    DxfCircle(circles, "text", 0, 0, c.other);
    const auto radii = ValuesOf(circles.Bytes(), "CIRCLE", "40");
    ASSERT_EQ(radii.size(), 2u);
    EXPECT_NEAR(radii[0], c.value, 5e-4) << c.value;
    EXPECT_NEAR(radii[1], c.other, 5e-4) << c.other;
    EXPECT_NE(radii[0], radii[1]) << c.value;

    DxfWriter dots("unused.dxf");
    DxfPolyline(dots, "thep", 10.05, 20.25, c.value, 0);
    DxfPolyline(dots, "thep", 10.05, 20.25, c.other, 0);
    const auto widths = ValuesOf(dots.Bytes(), "POLYLINE", "40");
    ASSERT_EQ(widths.size(), 2u);
    EXPECT_NEAR(widths[0], c.value, 5e-4) << c.value;
    EXPECT_NE(widths[0], widths[1]) << c.value;
    // The two vertices lie half a width either side of the centre.
    const auto xs = ValuesOf(dots.Bytes(), "VERTEX", "10");
    const auto ys = ValuesOf(dots.Bytes(), "VERTEX", "20");
    ASSERT_EQ(xs.size(), 4u);
    // (to the nearest thousandth: a half of 0.001 may round either way)
    EXPECT_NEAR(xs[0], 10.05 - c.value / 2, 6e-4) << c.value;
    EXPECT_NEAR(xs[1], 10.05 + c.value / 2, 6e-4) << c.value;
    EXPECT_NEAR(ys[0], 20.25, 5e-4);
  }
}

TEST(DxfEntities, ExponentFormKeepsTwoDigits) {
  DxfWriter file("unused.dxf");
  EXPECT_EQ(ExponentText(file, 2.0), " 2.0E+0000");
  EXPECT_EQ(ExponentText(file, 0.75), " 7.5E-0001");
  EXPECT_EQ(ExponentText(file, 2.36), " 2.4E+0000");
  EXPECT_EQ(ExponentText(file, 0), " 0.0E+0000");
  EXPECT_EQ(ExponentText(file, 12345), " 1.2E+0004");
  EXPECT_EQ(ExponentText(file, -3), "-3.0E+0000");
  EXPECT_FALSE(file.HoldsNonFinite());
  EXPECT_EQ(ExponentText(file, std::numeric_limits<double>::infinity()), " 0.0E+0000");
  EXPECT_TRUE(file.HoldsNonFinite());
}

TEST(DrawingMarks, CalloutOfDirectionOne) {
  DrawingData data;
  SetDefaultTables(data);
  DxfWriter file("unused.dxf");
  BarMarkCallout(file, data, "text", "2/g20", 0, 100, 50, 2, 4, "7", 1);
  // Tick, leader to (100, 58), label line to (110, 58).
  const auto x1 = ValuesOf(file.Bytes(), "LINE", "10");
  const auto y1 = ValuesOf(file.Bytes(), "LINE", "20");
  const auto x2 = ValuesOf(file.Bytes(), "LINE", "11");
  const auto y2 = ValuesOf(file.Bytes(), "LINE", "21");
  ASSERT_EQ(x1.size(), 3u);
  EXPECT_NEAR(x1[0], 100 - 0.75 * std::cos(M_PI / 4), 1e-3);
  EXPECT_NEAR(y2[0], 50 + 0.75 * std::sin(M_PI / 4), 1e-3);
  EXPECT_DOUBLE_EQ(x2[1], 100);
  EXPECT_DOUBLE_EQ(y2[1], 58);
  EXPECT_DOUBLE_EQ(x1[2], 100);
  EXPECT_DOUBLE_EQ(x2[2], 110);
  EXPECT_DOUBLE_EQ(y2[2], 58);
  // Label centred at (105, 60), mark circle and number at (112, 58).
  EXPECT_EQ(ValuesOf(file.Bytes(), "TEXT", "10"), (std::vector<double>{105, 112}));
  EXPECT_EQ(ValuesOf(file.Bytes(), "TEXT", "20"), (std::vector<double>{60, 58}));
  EXPECT_EQ(ValuesOf(file.Bytes(), "CIRCLE", "10"), (std::vector<double>{112}));
  EXPECT_EQ(ValuesOf(file.Bytes(), "CIRCLE", "40"), (std::vector<double>{2}));
  EXPECT_NE(file.Bytes().find("  1\r\n2/g20\r\n"), std::string::npos);
  EXPECT_NE(file.Bytes().find("  1\r\n7\r\n"), std::string::npos);
  EXPECT_NE(file.Bytes().find("7\r\nROMANC\r\n"), std::string::npos);
}

TEST(DrawingMarks, CalloutDirections) {
  DrawingData data;
  SetDefaultTables(data);
  struct Case {
    int direction;
    double circleX, circleY;
    size_t lines;
  };
  // At (100, 50), angle 0, g = 4, h = 2, a label of 5 characters.
  const Case cases[] = {
      {2, 88, 58, 3},  // up, label line back
      {3, 88, 42, 3},  // down, back
      {4, 112, 42, 3}, // down, forward
      {5, 112, 50, 2}, // column form: no leader
      {9, 112, 58, 3}, // unknown: drawn as direction 1
  };
  for (const auto& c : cases) {
    DxfWriter file("unused.dxf");
    BarMarkCallout(file, data, "text", "2/g20", 0, 100, 50, 2, 4, "7", c.direction);
    EXPECT_EQ(ValuesOf(file.Bytes(), "LINE", "10").size(), c.lines) << c.direction;
    EXPECT_EQ(ValuesOf(file.Bytes(), "CIRCLE", "10"), (std::vector<double>{c.circleX})) << c.direction;
    EXPECT_EQ(ValuesOf(file.Bytes(), "CIRCLE", "20"), (std::vector<double>{c.circleY})) << c.direction;
  }
  // The column form starts its tick and label line g further back.
  DxfWriter column("unused.dxf");
  BarMarkCallout(column, data, "text", "4/g16", 0, 100, 50, 2, 4, "3", 5);
  EXPECT_DOUBLE_EQ(ValuesOf(column.Bytes(), "LINE", "10")[1], 96);
}

TEST(DrawingMarks, AxisBubbleAndLevelMark) {
  DrawingData data;
  SetDefaultTables(data);
  DxfWriter axis("unused.dxf");
  AxisMark(axis, data, "A", "0", 50, 10, 0, 2, "thep");
  EXPECT_EQ(ValuesOf(axis.Bytes(), "LINE", "21"), (std::vector<double>{6}));
  EXPECT_EQ(ValuesOf(axis.Bytes(), "CIRCLE", "20"), (std::vector<double>{4}));
  EXPECT_EQ(ValuesOf(axis.Bytes(), "TEXT", "20"), (std::vector<double>{4}));
  EXPECT_NE(axis.Bytes().find("  8\r\nthep\r\n"), std::string::npos);  // only the text is on the text layer

  DxfWriter level("unused.dxf");
  LevelMark(level, data, "0", "text", 10, 20, 2, "+3.60");
  const double e = 2 * std::cos(M_PI / 4);
  EXPECT_EQ(ValuesOf(level.Bytes(), "LINE", "10").size(), 4u);
  EXPECT_NEAR(ValuesOf(level.Bytes(), "LINE", "11")[2], 10 + 5 * 2, 1e-9);  // shelf as long as the text
  EXPECT_NEAR(ValuesOf(level.Bytes(), "SOLID", "10")[0], 10 - e, 1e-3);
  EXPECT_NEAR(ValuesOf(level.Bytes(), "TEXT", "10")[0], 15, 1e-9);
  EXPECT_NEAR(ValuesOf(level.Bytes(), "TEXT", "20")[0], 20 + e + 2, 1e-3);
}
