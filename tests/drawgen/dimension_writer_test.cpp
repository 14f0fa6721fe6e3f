// The dimension writer: the block and the DIMENSION entity of one aligned dimension.
#include <gtest/gtest.h>

#include <vector>

#include "DxfReading.h"
#include "core/DxfWriter.h"
#include "drawgen/DimensionWriter.h"
#include "drawgen/DrawingFile.h"

using namespace quorvat;
using namespace quorvat::drawgen;
using drawgentest::ValuesOf;

namespace {

DrawingData Defaults() {
  DrawingData data;
  SetDefaultTables(data);
  return data;
}

}  // namespace

TEST(DimensionWriter, MeasuredTextSendsHalvesUp) {
  EXPECT_EQ(MeasuredText(30.0, 40), "1200");
  EXPECT_EQ(MeasuredText(0.3, 40), "12");
  EXPECT_EQ(MeasuredText(0.0625, 40), "3");  // 2.5 goes up
  EXPECT_EQ(MeasuredText(0, 40), "0");
  EXPECT_EQ(DimensionBlockName(1), "*D0");
  EXPECT_EQ(DimensionBlockName(12), "*D11");
}

TEST(DimensionWriter, HorizontalEntityBytes) {
  const DrawingData data = Defaults();
  DxfWriter file("unused.dxf");
  DimensionEntity(file, data, 1, 40, 0, 0, 30, 0, "0", "text", "");
  EXPECT_EQ(file.Bytes(),
            "  0\r\nDIMENSION\r\n  8\r\n0\r\n  2\r\n*D0\r\n"
            " 10\r\n30.000\r\n 20\r\n0.000\r\n 30\r\n  0.0\r\n"
            " 11\r\n15.000\r\n 21\r\n2.000\r\n 31\r\n  0.0\r\n"
            " 70\r\n       1\r\n  1\r\n1200\r\n"
            " 13\r\n0.000\r\n 23\r\n3.000\r\n 33\r\n  0.0\r\n"
            " 14\r\n30.000\r\n 24\r\n3.000\r\n 34\r\n  0.0\r\n"
            "  3\r\nCTBINH\r\n");
}

TEST(DimensionWriter, HorizontalBlock) {
  const DrawingData data = Defaults();
  DxfWriter file("unused.dxf");
  DimensionBlock(file, data, 3, 40, 0, 0, 30, 0, "0", "text", "1200-%%c8a150");
  const std::string& b = file.Bytes();
  EXPECT_EQ(b.rfind("  0\r\nBLOCK\r\n  8\r\n0\r\n  2\r\n*D2\r\n 70\r\n    65\r\n 10\r\n0.0\r\n 20\r\n0.0\r\n 30\r\n0.0\r\n"
                    "  3\r\n*D\r\n",
                    0),
            0u);
  EXPECT_TRUE(b.ends_with("  0\r\nENDBLK\r\n  8\r\n0\r\n"));
  // Extension lines 3 up and 1 down at both ends, the ticks at 45 degrees, the dimension line.
  EXPECT_EQ(ValuesOf(b, "LINE", "11"), (std::vector<double>{0, 0, 30, 30, 1.414, 31.414, 30}));
  EXPECT_EQ(ValuesOf(b, "LINE", "21"), (std::vector<double>{3, -1, 3, -1, 1.41421, 1.41421, 0}));
  EXPECT_EQ(ValuesOf(b, "LINE", "10")[4], -1.414);
  // The override text one text height above the line, then the two definition points.
  EXPECT_NE(b.find("  8\r\ntext\r\n10\r\n15.000\r\n20\r\n2.000\r\n"), std::string::npos);
  EXPECT_NE(b.find("  1\r\n1200-%%c8a150\r\n"), std::string::npos);
  EXPECT_EQ(ValuesOf(b, "POINT", "10"), (std::vector<double>{0, 30}));
}

TEST(DimensionWriter, DirectionDecidesTheSideAndTheTextAngle) {
  const DrawingData data = Defaults();
  struct Case {
    double x1, y1, x2, y2;
    double textX, textY, angle, ext13x, ext13y;
  };
  const Case cases[] = {
      {0, 0, 30, 0, 15, 2, 0, 0, 3},         // left to right: above
      {30, 0, 0, 0, 15, -2, 180, 30, -3},    // right to left: below, upside down
      {0, 0, 0, 20, -2, 10, 90, -3, 0},      // upwards: to the left
      {5, 5, 5, 5, 5, 7, 0, 5, 8},           // zero length: direction 0, text 0
  };
  for (const auto& c : cases) {
    DxfWriter block("unused.dxf");
    DimensionBlock(block, data, 1, 40, c.x1, c.y1, c.x2, c.y2, "0", "text", "");
    EXPECT_NEAR(ValuesOf(block.Bytes(), "TEXT", "10")[0], c.textX, 1e-3);
    EXPECT_NEAR(ValuesOf(block.Bytes(), "TEXT", "20")[0], c.textY, 1e-3);
    EXPECT_NEAR(ValuesOf(block.Bytes(), "TEXT", "50")[0], c.angle, 1e-3);
    DxfWriter entity("unused.dxf");
    DimensionEntity(entity, data, 1, 40, c.x1, c.y1, c.x2, c.y2, "0", "text", "");
    EXPECT_NEAR(ValuesOf(entity.Bytes(), "DIMENSION", "13")[0], c.ext13x, 1e-3);
    EXPECT_NEAR(ValuesOf(entity.Bytes(), "DIMENSION", "23")[0], c.ext13y, 1e-3);
    EXPECT_FALSE(block.HoldsNonFinite());
    EXPECT_FALSE(entity.HoldsNonFinite());
  }
  DxfWriter zero("unused.dxf");
  DimensionEntity(zero, data, 1, 40, 5, 5, 5, 5, "0", "text", "");
  EXPECT_NE(zero.Bytes().find("  1\r\n0\r\n"), std::string::npos);
}

TEST(DimensionWriter, WideAndNegativeCoordinatesKeepTheirDigits) {
  const DrawingData data = Defaults();
  DxfWriter file("unused.dxf");
  DimensionEntity(file, data, 1, 40, -15, 0, 10000, 0, "0", "text", "x");
  EXPECT_NE(file.Bytes().find(" 10\r\n10000.000\r\n"), std::string::npos);
  EXPECT_NE(file.Bytes().find(" 13\r\n-15.000\r\n"), std::string::npos);
}

// Texts of dimensions laid end to end move apart only where they would come nearer than 1 unit:
// two parts of 3.75 units (150 mm at 1:40) whose texts are 4.05 wide need 5.05 between their
// middles and have 3.75, so each moves 0.65 away from the other; a third part of 37.5 units is
// far enough from its neighbour's moved text to stay.
TEST(DimensionWriter, ChainTextsMoveApartOnlyWhereTheyMeet) {
  struct Case {
    const char* what;
    std::vector<double> lengths, widths, shifts;
  };
  const Case cases[] = {
      {"two short parts", {3.75, 3.75}, {4.05, 4.05}, {-0.65, 0.65}},
      {"texts that fit", {10, 10}, {4.05, 4.05}, {0, 0}},
      {"a long part after two short ones", {3.75, 3.75, 37.5}, {4.05, 4.05, 4.05}, {-0.65, 0.65, 0}},
      {"one part", {3.75}, {4.05}, {0}},
  };
  for (const Case& c : cases) {
    const std::vector<double> shifts = ChainTextShifts(c.lengths, c.widths);
    ASSERT_EQ(shifts.size(), c.shifts.size()) << c.what;
    for (size_t i = 0; i < shifts.size(); ++i) EXPECT_NEAR(shifts[i], c.shifts[i], 1e-9) << c.what << " " << i;
  }

  // The shift moves the text along the line in both writers, the points stay.
  const DrawingData data = Defaults();
  DxfWriter file("unused.dxf");
  DimensionEntity(file, data, 1, 40, 0, 0, 30, 0, "0", "text", "", -0.65);
  EXPECT_NEAR(ValuesOf(file.Bytes(), "DIMENSION", "11").at(0), 15 - 0.65, 1e-9);
  EXPECT_NEAR(ValuesOf(file.Bytes(), "DIMENSION", "10").at(0), 30, 1e-9);
}
