// The DXF line reader: drawings written by an outside writer (ezdxf) and by our own writer, small
// fixtures, and damaged files that are refused with a message instead of being half read.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "common/TestHome.h"
#include "core/DxfWriter.h"
#include "core/Language.h"
#include "modelfile/DxfLineReader.h"
#include "modelfile/ModelFileTexts.h"

using namespace quorvat;
using qvtest::TestHome;
using qvtest::WriteBytes;
namespace fs = std::filesystem;

namespace {

// Tests DxfLineReader and ReadDxfLines, which take the LINE entities out of DXF text as
// DrawingLine records and describe what else was skipped. The drawings come from four sources: a
// Python script run through ezdxf, hand-written fixtures under kFixtures, the project's own
// DxfWriter, and raw bytes written to the test home. Open takes a path and a message string. On a
// refusal it returns false with the message filled and leaves Lines empty. LeftOutNote describes
// the skipped entities by kind, with entities inside blocks counted separately.
const fs::path kFixtures = fs::path(QUORVAT_TEST_DATA_DIR) / "fixtures" / "dxf";

// Writes a drawing with ezdxf (see dxf_lines_writer.py) and answers its path.
fs::path EzdxfDrawing(const std::string& version, const std::string& kind, const std::string& name) {
  // The script runs under the system Python and gets the version, the output path and the kind as
  // arguments. The paths are single-quoted so spaces survive. A nonzero exit marks the test failed
  // but still returns the path, so the caller's Open then reports the file as missing.
  const fs::path script = fs::path(QUORVAT_TEST_DATA_DIR) / "dxf_lines_writer.py";
  const fs::path out = TestHome() / name;
  const std::string command = "/usr/bin/python3 '" + script.string() + "' " + version + " '" + out.string() + "' " + kind;
  EXPECT_EQ(std::system(command.c_str()), 0) << command;
  return out;
}

// All six coordinates must match to within a few ULPs, so the reader must not round the values
// that were written.
void ExpectLine(const DrawingLine& l, const DrawingLine& e, const std::string& what) {
  EXPECT_DOUBLE_EQ(l.x1, e.x1) << what;
  EXPECT_DOUBLE_EQ(l.y1, e.y1) << what;
  EXPECT_DOUBLE_EQ(l.z1, e.z1) << what;
  EXPECT_DOUBLE_EQ(l.x2, e.x2) << what;
  EXPECT_DOUBLE_EQ(l.y2, e.y2) << what;
  EXPECT_DOUBLE_EQ(l.z2, e.z2) << what;
}

TEST(DxfLineReader, ReadsOnlyTheLinesOfEzdxfDrawingsInDrawingOrder) {
  // A fresh reader per version keeps the lines and note of one drawing from affecting the other.
  for (const std::string version : {"R12", "R2000"}) {
    DxfLineReader reader;
    std::string message;
    ASSERT_TRUE(reader.Open(EzdxfDrawing(version, "mixed", "mixed.dxf").string(), message)) << version << message;
    ASSERT_EQ(reader.Lines().size(), 3u) << version;  // arcs, texts, polylines and the block's line skipped
    ExpectLine(reader.Lines()[0], {0, 0, 0, 5, 0, 0}, version);
    ExpectLine(reader.Lines()[1], {5, 0, 0, 5, 4, 2.5}, version);
    ExpectLine(reader.Lines()[2], {5, 4, 2.5, 0, 0, 0}, version);
    // What was skipped is said, by kind; a polyline's vertices belong to it.
    const auto count = [](const char* kind) { return FormatText(TextId::DxfEntityKindCount, {"1", kind}); };
    std::string kinds = count("ARC") + ", " + count("CIRCLE") + ", " + count("INSERT") + ", ";
    if (version != "R12") kinds += count("LWPOLYLINE") + ", ";
    kinds += count("POLYLINE") + ", " + count("TEXT") + ", " +
             FormatText(TextId::DxfEntityKindCountInBlocks, {"1", "LINE"});
    EXPECT_EQ(reader.LeftOutNote(), FormatText(TextId::DxfEntitiesLeftOut, {kinds})) << version;
  }
}

TEST(DxfLineReader, ReadsEveryLineOfALargeDrawing) {
  DxfLineReader reader;
  std::string message;
  // The kind is passed unquoted as "many 1500", so the script receives it as two words.
  ASSERT_TRUE(reader.Open(EzdxfDrawing("R2000", "many 1500", "many.dxf").string(), message)) << message;
  ASSERT_EQ(reader.Lines().size(), 1500u);
  // Line k runs from (k,0,0) to (k,3,0), so checking the last one confirms both the order and the
  // count.
  ExpectLine(reader.Lines()[1499], {1499, 0, 0, 1499, 3, 0}, "last");
}

TEST(DxfLineReader, ReadsAHandWrittenFileAndOurOwnWriter) {
  DxfLineReader reader;
  std::string message;
  ASSERT_TRUE(reader.Open((kFixtures / "plain.dxf").string(), message)) << message;
  ASSERT_EQ(reader.Lines().size(), 1u);
  ExpectLine(reader.Lines()[0], {1.5, -2, 0, 4.25, 10, 3}, "plain.dxf");  // trimmed values, Z missing at start

  // An ENTITIES section is written by hand around two ViewDxfLine calls. These lines carry no Z,
  // so it reads as 0, and the uppercase extension is accepted.
  DxfWriter writer((TestHome() / "view.DXF").string());
  writer.Group("0", "SECTION");
  writer.Group("2", "ENTITIES");
  ViewDxfLine(writer, "KHUNG", 0, 0, 6, 0);
  ViewDxfLine(writer, "KHUNG", 6, 0, 6, 3.5);
  writer.Group("0", "ENDSEC");
  writer.Group("0", "EOF");
  ASSERT_TRUE(writer.Commit());
  // The same reader is reused, so a second Open must replace the one line of the first file with
  // these two.
  ASSERT_TRUE(reader.Open(writer.Path(), message)) << message;
  ASSERT_EQ(reader.Lines().size(), 2u);
  ExpectLine(reader.Lines()[1], {6, 0, 0, 6, 3.5, 0}, "view writer");
}

// Outside input: every damaged file is refused with a message naming the file, never half read.
TEST(DxfLineReader, RefusesDamagedFilesWithAMessage) {
  // entities opens the section, line is one complete LINE, and end closes the section and the
  // file. Cases splice these pieces around the damage, so the file line a message names can be
  // counted: the four lines of entities put the first damaged line fifth.
  const std::string entities = "0\nSECTION\n2\nENTITIES\n";
  const std::string line = "0\nLINE\n10\n0\n20\n0\n11\n1\n21\n1\n";
  const std::string end = "0\nENDSEC\n0\nEOF\n";
  struct Case {
    const char* what;
    std::string bytes;
    int message;      // the text said
    const char* line;  // the line it names, if any
  } cases[] = {
      {"empty file", "", TextId::DxfNoEntities, ""},
      {"text, not a drawing", "hello\nworld\n", TextId::DxfBadLine, "1"},
      {"binary DXF", std::string("AutoCAD Binary DXF\r\n\x1a\0", 22) + "\x00\x00", TextId::DxfBinary, ""},
      {"DWG content", "AC1015\0\0\0\0", TextId::DwgNotReadable, ""},
      {"no ENTITIES section", "0\nSECTION\n2\nHEADER\n0\nENDSEC\n0\nEOF\n", TextId::DxfNoEntities, ""},
      {"entities only in a block", "0\nSECTION\n2\nBLOCKS\n" + line + "0\nENDSEC\n0\nEOF\n", TextId::DxfNoEntities, ""},
      {"cut inside ENTITIES", entities + line, TextId::DxfTruncated, ""},
      {"cut between code and value", entities + "0\nLINE\n10\n", TextId::DxfTruncated, ""},
      {"bad group code", entities + "x0\nLINE\n" + end, TextId::DxfBadLine, "5"},
      {"code with trailing junk", entities + "0z\nLINE\n" + end, TextId::DxfBadLine, "5"},
      {"bad number", entities + "0\nLINE\n10\n1,5\n20\n0\n11\n1\n21\n1\n" + end, TextId::DxfBadLine, "8"},
      {"nan", entities + "0\nLINE\n10\nnan\n20\n0\n11\n1\n21\n1\n" + end, TextId::DxfBadLine, "8"},
      {"inf", entities + "0\nLINE\n10\n0\n20\ninf\n11\n1\n21\n1\n" + end, TextId::DxfBadLine, "10"},
      {"hex", entities + "0\nLINE\n10\n0x10\n20\n0\n11\n1\n21\n1\n" + end, TextId::DxfBadLine, "8"},
      {"huge coordinate", entities + "0\nLINE\n10\n1e300\n20\n0\n11\n1\n21\n1\n" + end, TextId::DxfBadLine, "8"},
      {"overflowing number", entities + "0\nLINE\n10\n1e999\n20\n0\n11\n1\n21\n1\n" + end, TextId::DxfBadLine, "8"},
      {"LINE without its end", entities + "0\nLINE\n10\n0\n20\n0\n11\n1\n" + end, TextId::DxfLineWithoutEnd, "5"},
      {"LINE without Y at the end of the section", entities + "0\nLINE\n10\n0\n11\n1\n21\n1\n" + end, TextId::DxfLineWithoutEnd, "5"},
  };
  // Bad number names the eighth line: four for the section, then 0, LINE and 10, then the value
  // 1,5. Inf is two lines further on, in the tenth. A LINE missing its end coordinates is named at
  // the LINE's own code, the fifth.
  for (const Case& c : cases) {
    // Every case rewrites the same file, so each expected message carries the same path.
    const fs::path path = TestHome() / "damaged.dxf";
    WriteBytes(path, c.bytes);
    DxfLineReader reader;
    std::string message;
    EXPECT_FALSE(reader.Open(path.string(), message)) << c.what;
    EXPECT_TRUE(reader.Lines().empty()) << c.what;
    // A case naming no line expects the one-argument form of its message, with the path alone.
    const std::string expected = *c.line ? FormatText(c.message, {path.string(), c.line})
                                         : FormatText(c.message, {path.string()});
    EXPECT_EQ(message, expected) << c.what;
  }
}

TEST(DxfLineReader, RefusesDwgAndMissingFiles) {
  const fs::path dwg = TestHome() / "plan.DWG";
  // The file holds only the version header under a .DWG name. The damaged-file table expects
  // DwgNotReadable for the same bytes in a .dxf file too.
  WriteBytes(dwg, "AC1015");
  DxfLineReader reader;
  std::string message;
  EXPECT_FALSE(reader.Open(dwg.string(), message));
  EXPECT_EQ(message, FormatText(TextId::DwgNotReadable, {dwg.string()}));  // asks for a DXF export

  // A missing file also fails; only the file name inside the message is checked, not the text
  // around it.
  EXPECT_FALSE(reader.Open((TestHome() / "missing.dxf").string(), message));
  EXPECT_NE(message.find("missing.dxf"), std::string::npos) << message;
}

TEST(DxfLineReader, EmptyEntitiesSectionGivesNoLines) {
  // Lines and note start filled, so the test shows ReadDxfLines clears both rather than appending
  // to them.
  std::vector<DrawingLine> lines{{1, 1, 1, 2, 2, 2}};
  std::string message;
  std::string note = "stale";
  // The text uses CRLF line ends, which must read as plain line breaks.
  ASSERT_TRUE(ReadDxfLines("0\r\nSECTION\r\n2\r\nENTITIES\r\n0\r\nENDSEC\r\n0\r\nEOF\r\n", "x.dxf", lines, message,
                           note));
  EXPECT_TRUE(lines.empty());
  EXPECT_TRUE(note.empty());  // nothing left out, nothing said
}

}  // namespace
