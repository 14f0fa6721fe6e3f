// The DXF writer both drawing programs share: fields, texts in the drawing's coding, the HEADER
// section, the LINE entity and the safe save.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <string>
#include <string_view>

#include "common/TestHome.h"
#include "core/DxfWriter.h"
#include "core/TextFile.h"

using namespace quorvat;

TEST(DxfWriter, FieldsAreRightAlignedAndWidenWhenNeeded) {
  DxfWriter file("unused.dxf");
  EXPECT_EQ(file.Fixed(2.5, 5, 3), "2.500");
  EXPECT_EQ(file.Fixed(2.5, 8, 3), "   2.500");
  EXPECT_EQ(file.Fixed(2.5, 3, 1), "2.5");
  EXPECT_EQ(file.Fixed(-12.25, 5, 3), "-12.250");
  EXPECT_EQ(file.Fixed(-0.0001, 8, 3), "   0.000");  // no "-0.000"
  EXPECT_EQ(file.Fixed(0.04, 0, 1), "0.0");
  EXPECT_EQ(IntegerField(1, 6), "     1");
  EXPECT_EQ(IntegerField(1234567, 6), "1234567");
  EXPECT_EQ(RightAligned("Solid line", 6), "Solid line");
  EXPECT_EQ(RightAligned("ab", 6), "    ab");
  EXPECT_FALSE(file.HoldsNonFinite());
}

TEST(DxfWriter, LineEntityBytes) {
  DxfWriter file("unused.dxf");
  ViewDxfLine(file, "thep", -15, 2.5, 123456.789, -1000.25);
  EXPECT_EQ(file.Bytes(),
            "  0\r\nLINE\r\n  8\r\nthep\r\n"
            "10\r\n -15.000\r\n"
            "20\r\n 2.50000\r\n"
            "30\r\n   0.000\r\n"
            "11\r\n123456.789\r\n"      // wider than its field: written whole
            "21\r\n-1000.25000\r\n"
            "31\r\n   0.000\r\n");
}

TEST(DxfWriter, TextsAreWrittenInTheDrawingsCoding) {
  // Without a coder a text is written as given (TCVN3 bytes stay bytes); with one, only the
  // values written as texts pass through it.
  DxfWriter plain("unused.dxf");
  plain.TextGroup("  1", "D\xa7m /g");
  EXPECT_EQ(plain.Bytes(), "  1\r\nD\xa7m /g\r\n");

  DxfWriter coded("unused.dxf", [](std::string_view text) { return "<" + std::string(text) + ">"; });
  coded.Group("  8", "layer");
  coded.TextGroup("  1", "text");
  coded.TextGroup("  1", "");
  EXPECT_EQ(coded.Bytes(), "  8\r\nlayer\r\n  1\r\n<text>\r\n  1\r\n<>\r\n");
}

TEST(DxfWriter, HeaderSectionBytes) {
  DxfWriter file("unused.dxf");
  WriteDxfHeader(file, A3SheetExtents);
  EXPECT_EQ(file.Bytes(),
            "0\r\nSECTION\r\n2\r\nHEADER\r\n"
            "9\r\n$EXTMIN\r\n10\r\n0.0\r\n20\r\n0.0\r\n30\r\n0\r\n"
            "9\r\n$EXTMAX\r\n10\r\n420.0\r\n20\r\n297.0\r\n30\r\n0\r\n"
            "0\r\nENDSEC\r\n");
}

TEST(DxfWriter, CommitWritesTheWholeDrawingOrNothing) {
  const auto path = qvtest::TestHome() / "a.dxf";
  DxfWriter file(path.string());
  file.Group("  0", "EOF");
  std::string error;
  ASSERT_TRUE(file.Commit(&error)) << error;
  EXPECT_EQ(qvtest::ReadBytes(path), "  0\r\nEOF\r\n");

  // A value that is not finite is never written into a drawing: the old file stays.
  DxfWriter bad(path.string());
  ViewDxfLine(bad, "0", std::numeric_limits<double>::quiet_NaN(), 0, std::numeric_limits<double>::infinity(), 0);
  EXPECT_TRUE(bad.HoldsNonFinite());
  EXPECT_EQ(bad.Bytes().find("nan"), std::string::npos);
  EXPECT_EQ(bad.Bytes().find("inf"), std::string::npos);
  EXPECT_FALSE(bad.Commit(&error));
  EXPECT_NE(error.find("not finite"), std::string::npos);
  EXPECT_EQ(qvtest::ReadBytes(path), "  0\r\nEOF\r\n");
}

// A drawing streamed to its temporary file holds the bytes of the same drawing made in memory,
// whatever its size against the writer's pieces and however much stood before the stream began.
TEST(DxfWriter, AStreamedDrawingHoldsTheBytesOfOneMadeInMemory) {
  const auto target = qvtest::TestHome() / "s.dxf";
  const auto entities = [](DxfWriter& file, int from, int to) {
    for (int i = from; i < to; ++i) ViewDxfLine(file, "thep", i * 0.125, -i / 3.0, i + 0.5, i * 1e-3);
  };
  // About a hundred bytes a line: none, one, about one piece, several; and more than a piece in
  // memory before the stream begins.
  const struct { int before, after; } cases[] = {{0, 0}, {0, 1}, {1, 10'000}, {5, 40'000}, {12'000, 3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.before) + " + " + std::to_string(c.after));
    DxfWriter memory("unused.dxf");
    WriteDxfHeader(memory, A3SheetExtents);
    entities(memory, 0, c.before + c.after);

    LockedTemporaryStream stream(target.string());
    DxfWriter file(target.string());
    WriteDxfHeader(file, A3SheetExtents);
    entities(file, 0, c.before);
    file.StreamTo(stream);
    EXPECT_LT(file.Bytes().size(), DxfWriter::StreamPieceBytes);
    entities(file, c.before, c.before + c.after);
    file.EndStream();
    EXPECT_TRUE(file.Bytes().empty());
    std::string temporary;
    TemporaryStage stage{};
    int failure = 0;
    const int fd = stream.Finish(temporary, stage, failure);
    ASSERT_GE(fd, 0) << failure;
    EXPECT_EQ(qvtest::ReadBytes(temporary), memory.Bytes());
    EXPECT_FALSE(std::filesystem::exists(target));
    ::unlink(temporary.c_str());
    ::close(fd);
  }
}
