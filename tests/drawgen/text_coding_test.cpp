// The texts of the drawings in the output coding: the shape fonts' letter coding and TCVN3 names
// read as Unicode, written as \U+XXXX escapes as each text is drawn; the old coding kept as a
// setting of Qvt.ini.
#include <gtest/gtest.h>

#include <filesystem>

#include "common/RecordingReporter.h"
#include "common/TestHome.h"
#include "core/DxfWriter.h"
#include "core/Tcvn3.h"
#include "drawgen/DimensionWriter.h"
#include "drawgen/DrawingFile.h"
#include "drawgen/DxfEntities.h"
#include "drawgen/TextCoding.h"

using namespace quorvat::drawgen;
namespace fs = std::filesystem;

TEST(TextCoding, LetterCodingReadsAsVietnamese) {
  struct Case {
    const char* coded;
    const char* expected;
  };
  // The schedule's fixed texts letter by letter: BẢNG = B, A + hook; THỐNG = O + circumflex + acute;
  // lượng = l, ư, ơ + dot below; THƯỚC = capital Ư, Ơ + acute.
  const Case cases[] = {
      {"BA/RNG THO/M/SNG KE/M CO/M/ST THE/SP ", "BẢNG THỐNG KÊ CỐT THÉP "},
      {"Tro/jng l/]/[/jng the/sp co/s /d/]/[/fng ki/snh <=10 :", "Trọng lượng thép có đường kính <=10 :"},
      {"HI/FNH DA/JNG KI/SCH TH/}/{/SC", "HÌNH DẠNG KÍCH THƯỚC"},
      {"T.L/}/{/JNG", "T.LƯỢNG"},
      {"/DK", "ĐK"},
      {"C.DA/FI", "C.DÀI"},
      {"0.031 Ta/m/sn.", "0.031 Tấn."},
      {"SO/M/S HIE/M/JU", "SỐ HIỆU"},
      // The diameter before a bar's size, and the DXF codes as they are.
      {"2/g18", "2%%c18"},
      {"%%c8a200", "%%c8a200"},
      {"%%uD1%%u", "%%uD1%%u"},
      // A "/" that makes no letter stays: names and fractions read as written.
      {"A/D", "A/D"},
      {"1/2", "1/2"},
      {"D1/g", "D1/g"},
      {"K/S", "K/S"},
      {"/m", "/m"},
      {"a/s/f", "á/f"},  // a second tone has no vowel without a tone before it
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(DrawingTextToUtf8(c.coded), c.expected) << c.coded;

  // A name from the job is TCVN3: its letters read as themselves, next to coded text.
  std::string name;
  ASSERT_TRUE(quorvat::Utf8ToTcvn3("Dầm sảnh", name));
  EXPECT_EQ(DrawingTextToUtf8("%%u" + name + "%%u"), "%%uDầm sảnh%%u");
  EXPECT_EQ(DrawingTextToUtf8("<" + name + ":1>"), "<Dầm sảnh:1>");
}

TEST(TextCoding, UnicodeIsWrittenAsAsciiEscapes) {
  EXPECT_EQ(DxfUnicodeEscaped("Dầm Ø18"), "D\\U+1EA7m \\U+00D818");
  EXPECT_EQ(DxfUnicodeEscaped("2%%c18 a200"), "2%%c18 a200");
  // Malformed UTF-8 (a lone continuation byte, a cut sequence) is the replacement character.
  EXPECT_EQ(DxfUnicodeEscaped("a\x80" "b"), "a\\U+FFFDb");
  EXPECT_EQ(DxfUnicodeEscaped("a\xe1\xba"), "a\\U+FFFD\\U+FFFD");
  // Beyond the four digits of the escape.
  EXPECT_EQ(DxfUnicodeEscaped("\xf0\x9f\x98\x80"), "\\U+FFFD");

  EXPECT_EQ(EncodeDrawingText("BA/RNG", TextCoding::Unicode), "B\\U+1EA2NG");
  EXPECT_EQ(EncodeDrawingText("2/g18", TextCoding::Unicode), "2%%c18");
  // The old coding writes the texts as the drawing routines built them, byte for byte.
  const std::string tcvn3 = "%%uD\xa7m%%u 2/g18 Tro/jng";
  EXPECT_EQ(EncodeDrawingText(tcvn3, TextCoding::ShapeFont), tcvn3);
}

// Each text is written in the drawing's coding as it is drawn, wherever it stands: a TEXT (an
// underlined one without its codes), a dimension's text in its block and on its DIMENSION entity. A
// layer and a style named like coded text, and everything else, stay as they are.
TEST(TextCoding, EachTextIsWrittenInTheDrawingsCodingAsItIsDrawn) {
  std::string name;
  ASSERT_TRUE(quorvat::Utf8ToTcvn3("Dầm sảnh", name));
  struct Case {
    TextCoding coding;
    std::string callout;    // "THE/SP"
    std::string title;      // the name underlined
    std::string dimension;  // "1200-2/g8a150"
  };
  const Case cases[] = {
      {TextCoding::Unicode, "TH\\U+00C9P", "D\\U+1EA7m s\\U+1EA3nh", "1200-2%%c8a150"},
      {TextCoding::ShapeFont, "THE/SP", name, "1200-2/g8a150"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.callout);
    DrawingData data;
    SetDefaultTables(data, c.coding);
    quorvat::DxfWriter file("unused.dxf", TextCoderFor(c.coding));
    DxfText(file, "the/sp", "THE/SP", 10, 20, 2, 0, 0.8, "ROMANC");
    DxfText(file, "text", "%%u" + name + "%%u", 10, 40, 2, 0, 0.8, "ROMANC");
    DimensionBlock(file, data, 1, 40, 0, 0, 30, 0, "0", "text", "1200-2/g8a150");
    DimensionEntity(file, data, 1, 40, 0, 0, 30, 0, "0", "text", "1200-2/g8a150");
    const std::string& bytes = file.Bytes();
    const auto has = [&bytes](const std::string& part) { return bytes.find(part) != std::string::npos; };
    EXPECT_TRUE(has("  8\r\nthe/sp\r\n10\r\n10.000\r\n"));
    EXPECT_TRUE(has("  1\r\n" + c.callout + "\r\n50\r\n"));
    EXPECT_TRUE(has("  1\r\n" + c.title + "\r\n50\r\n"));
    EXPECT_FALSE(has("%%u"));
    EXPECT_TRUE(has("  1\r\n" + c.dimension + "\r\n50\r\n")) << "the text in the block";
    EXPECT_TRUE(has("  1\r\n" + c.dimension + "\r\n 13\r\n")) << "the DIMENSION's text";
    EXPECT_TRUE(has("7\r\nROMANC\r\n"));
  }
}

TEST(TextCoding, SettingInQvtIni) {
  struct Case {
    const char* what;
    const char* ini;  // nullptr: no Qvt.ini
    TextCoding expected;
    bool reported;
  };
  const Case cases[] = {
      {"no file", nullptr, TextCoding::Unicode, false},
      {"no section", "[Files]\r\nMRU1=/a/b.qvm\r\n", TextCoding::Unicode, false},
      {"shape fonts", "[Files]\r\nMRU1=/a/b.qvm\r\n[DrawingOptions]\r\nTextCoding=ShapeFont\r\n", TextCoding::ShapeFont, false},
      {"names without regard to case, blanks around", "[drawingoptions]\r\n  textcoding = SHAPEFONT \r\n",
       TextCoding::ShapeFont, false},
      {"unicode", "[DrawingOptions]\r\nTextCoding=Unicode\r\n", TextCoding::Unicode, false},
      {"the key in another section", "[Files]\r\nTextCoding=ShapeFont\r\n[DrawingOptions]\r\n", TextCoding::Unicode, false},
      {"a value of neither kind", "[DrawingOptions]\r\nTextCoding=VNI\r\n", TextCoding::Unicode, true},
  };
  for (const auto& c : cases) {
    const fs::path folder = qvtest::TestHome() / "work";
    fs::remove_all(folder);
    fs::create_directories(folder);
    if (c.ini != nullptr) qvtest::WriteBytes(folder / "Qvt.ini", c.ini);
    qvtest::RecordingReporter reporter;
    EXPECT_EQ(ReadTextCoding(folder.string(), reporter), c.expected) << c.what;
    EXPECT_EQ(!reporter.statusTexts.empty(), c.reported) << c.what;
    EXPECT_TRUE(reporter.messages.empty()) << c.what;
  }
}
