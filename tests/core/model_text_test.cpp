// The model-file text routines: key values, splitting, section keywords, section scan, file names.
#include <gtest/gtest.h>

#include "common/RecordingReporter.h"
#include "core/ModelText.h"

using namespace quorvat;

TEST(ModelText, GetKeyValueTakesTheFirstWordAfterAKeyThatBeginsAField) {
  struct Case {
    const char* key;
    const char* line;
    const char* value;
  };
  const Case cases[] = {
      {"DAU=", "1,2 DAU=1,1,0,0,0,1 CUOI=111111", "1,1,0,0,0,1"},
      {"CUOI=", "1,2 DAU=1,1,0,0,0,1 CUOI=111111", "111111"},
      {"VL=", "1,2,3 VL=   BT", "BT"},
      {"VL=", "1,2,3 VL=   TD=5", "TD=5"},  // the next word, however far it stands
      {"VL=", "1,2,3 VL=", ""},
      {"VL=", "1,2,3 TD=A", ""},
      {"P=", "BT E=265 ALP=1.2E-5", ""},   // not inside ALP=
      {"P=", "BT E=265 ALP=1.2E-5 P=0.2", "0.2"},
      {"E=", "E=2E7 P=0.3", "2E7"},        // at the start of the line
      {"K=", "1,K=5", "5"},                // after a comma
      {"kth=", "KTH=1", ""},               // case-sensitive
      {"BIENC=", "1,2 BIENC=\t111111", "111111"},  // a tab counts as a blank after the key
      {"VL=", "1,2\tVL=BT\tTD=A", "BT"},           // and before it
      {"VL=", "1 VL=BT\r TLR=2", "BT"},             // a control byte ends the value
  };
  for (const Case& c : cases) EXPECT_EQ(GetKeyValue(c.key, c.line), c.value) << c.key << " in " << c.line;
}

TEST(ModelText, SplitFieldsTrimsAndKeepsEmptyFieldsBetweenDelimiters) {
  struct Case {
    const char* line;
    char delimiter;
    Tokens fields;
  };
  const Case cases[] = {
      {"1,,2,", ',', {"1", "", "2"}},
      {" 1 ,  2 ", ',', {"1", "2"}},
      {"  a   b  c ", ' ', {"a", "b", "c"}},
      {"", ' ', {}},
      {"   ", ',', {}},
      {",", ',', {""}},
      {"TC", ',', {"TC"}},
  };
  for (const Case& c : cases) EXPECT_EQ(SplitFields(c.line, c.delimiter), c.fields) << c.line;
}

TEST(ModelText, SplitFirstFieldsGivesExactlyNFieldsTheLastTakingTheRest) {
  struct Case {
    const char* line;
    char delimiter;
    int n;
    Tokens fields;
  };
  const Case cases[] = {
      {"1   2.5  3 4.75", ' ', 4, {"1", "2.5", "3", "4.75"}},
      {"1 2 3 4 5", ' ', 4, {"1", "2", "3", "4 5"}},
      {"ONE TWO", ' ', 3, {"ONE", "", ""}},  // the second word is dropped
      {"T,M", ',', 2, {"T", "M"}},
      {"T,", ',', 2, {"T", ""}},
      {"T", ',', 2, {"", ""}},
      {"  word  ", ' ', 1, {"word"}},
  };
  for (const Case& c : cases) EXPECT_EQ(SplitFirstFields(c.line, c.delimiter, c.n), c.fields) << c.line;
}

TEST(ModelText, SectionKeywordsByTheirThreeRules) {
  struct Case {
    const char* line;
    bool keyword;
  };
  const Case cases[] = {
      {"NUT", true},
      {"  nut  ", true},
      {"NUT 5", true},           // the first word is the keyword; the rest is never data
      {"DNTIETDIEN // sections", true},
      {"DNTIETDIEN\x01", true},  // a stray control byte ends the word
      {"NUTX", false},
      {"KETTHUC", true},
      {"KHOILUONG", true},
      {"   tkbetong DAM1", true},
      {"TAITRONG 3", true},
      {"TCTHIETKE=1", true},
      {"LUOIX A", true},
      {"luoiz", true},
      {"6 LUOIX", false},       // a name that contains the word no longer ends a section
      {"BTLUOIY E=1", false},
      {"TRUCKT", true},
      {"DAM_TRUCKT KIEU=1", false},
      {"1,2 VL=BT", false},
      {"", false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsSectionKeyword(c.line), c.keyword) << c.line;
  EXPECT_TRUE(LineStartsWith("NUT", "   nut 1"));
  EXPECT_FALSE(LineStartsWith("NUT", "1 NUT"));
}

TEST(ModelText, FindSectionScansFromTheTopAndCountsLines) {
  LineCursor text({"HETHONG", "DONVI=T,M", "", "NUT", "   1 0 0 0", "// c", "", "  2 1 0 0", "PTTHANH", "1 1 2",
                   "LUOIX A", "6 B"});
  ASSERT_TRUE(text.FindSection("NUT"));
  EXPECT_EQ(text.LineNo(), 4);
  std::string line;
  EXPECT_EQ(text.CountSectionLines(), 2);  // comments and empty lines are not data
  ASSERT_TRUE(text.NextSectionLine(line));
  EXPECT_EQ(line, "1 0 0 0");
  EXPECT_EQ(text.LineNo(), 5);
  ASSERT_TRUE(text.NextSectionLine(line));
  EXPECT_EQ(line, "2 1 0 0");
  EXPECT_EQ(text.LineNo(), 8);
  EXPECT_FALSE(text.NextSectionLine(line));  // PTTHANH ends it
  EXPECT_EQ(text.LineNo(), 9);

  std::string raw;
  ASSERT_TRUE(text.FindSectionLine("LUOIX", raw));
  EXPECT_EQ(raw, "LUOIX A");
  ASSERT_TRUE(text.NextSectionLine(line));
  EXPECT_EQ(line, "6 B");
  EXPECT_FALSE(text.NextSectionLine(line));  // the end of the text

  EXPECT_FALSE(text.FindSection("DKBIEN"));
  EXPECT_TRUE(text.AtEnd());
  EXPECT_EQ(text.LineNo(), 12);
  EXPECT_FALSE(text.ReadLine(line));

  ASSERT_TRUE(text.FindSection("HETHONG"));  // an earlier section is found again from the top
  EXPECT_EQ(text.LineNo(), 1);
}

// The first line that begins as the keyword does, in any case of letters and after blanks, whatever
// lines beginning with other bytes come before; an empty keyword takes the first line.
TEST(ModelText, FindSectionTakesTheFirstLineThatBeginsAsTheKeyword) {
  LineCursor text({"1 NUT", "", "NUTS 1", "\t nut  // joints", "NUT", "ptthanh", "2 3"});
  ASSERT_TRUE(text.FindSection("nut"));
  EXPECT_EQ(text.LineNo(), 4);
  ASSERT_TRUE(text.FindSection("PTTHANH"));
  EXPECT_EQ(text.LineNo(), 6);
  std::string raw;
  ASSERT_TRUE(text.FindSectionLine("", raw));
  EXPECT_EQ(raw, "1 NUT");
  EXPECT_EQ(text.LineNo(), 1);
  EXPECT_FALSE(text.FindSection("2 4"));
  EXPECT_EQ(text.LineNo(), 7);
  ASSERT_TRUE(text.FindSection("2 3"));  // a keyword of any bytes
  EXPECT_EQ(text.LineNo(), 7);
  EXPECT_FALSE(LineCursor().FindSection("NUT"));
}

// The finder and the end of a section take the same lines as keyword lines: a keyword followed by
// a comment ends the section before it and is found; a longer word is neither.
TEST(ModelText, FinderAndSectionEndAgreeOnKeywordLines) {
  LineCursor text({"DNVATLIEU", "BT E=1", "DNTIETDIEN // sections", "D1 CN,1,2", "DNTIETDIENX", "TDTHANH"});
  ASSERT_TRUE(text.FindSection("DNVATLIEU"));
  std::string line;
  ASSERT_TRUE(text.NextSectionLine(line));
  EXPECT_FALSE(text.NextSectionLine(line));
  EXPECT_EQ(text.LineNo(), 3);
  ASSERT_TRUE(text.FindSection("DNTIETDIEN"));
  EXPECT_EQ(text.LineNo(), 3);
  ASSERT_TRUE(text.NextSectionLine(line));
  EXPECT_EQ(line, "D1 CN,1,2");
  ASSERT_TRUE(text.NextSectionLine(line));  // not a keyword, so data of the section before
  EXPECT_EQ(line, "DNTIETDIENX");

  LineCursor only({"DNTIETDIENX", "D1 CN,1,2"});
  EXPECT_FALSE(only.FindSection("DNTIETDIEN"));
  LineCursor wind({"  DNTAIGIO", "VAL=IIA"});  // a word that is no section keyword: by its beginning
  EXPECT_TRUE(wind.FindSection("DNTAIGIO"));
}

TEST(ModelText, StripExtensionRemovesTheExtensionInAnyCase) {
  qvtest::RecordingReporter reporter;
  EXPECT_EQ(StripExtension("/d/plan.dwg", ".DWG", reporter), "/d/plan");
  EXPECT_EQ(StripExtension("/d/PLAN.DwG", ".DWG", reporter), "/d/PLAN");
  EXPECT_EQ(StripExtension("/d/plan.dxf", ".DWG", reporter), "/d/plan.dxf");
  EXPECT_EQ(StripExtension("ab", ".DWG", reporter), "ab");
  EXPECT_TRUE(reporter.messages.empty());
  EXPECT_EQ(StripExtension("", ".DWG", reporter), "");
  ASSERT_EQ(reporter.messages.size(), 1u);
  EXPECT_EQ(reporter.messages[0], "Tên tệp tin không hợp lệ!");
}

TEST(ModelText, LineCursorSplitsBytesAsTextFilesAreRead) {
  struct Case {
    std::string bytes;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"A\r\nB\r\n", {"A", "B"}}, {"A\nB", {"A", "B"}}, {"A\n\n\nB\n", {"A", "", "", "B"}},
      {"", {}},                   {"\r\n", {""}},       {"A\rB\n", {"A\rB"}},
  };
  for (const Case& c : cases) {
    LineCursor text = LineCursor::FromBytes(c.bytes);
    std::vector<std::string> lines;
    std::string line;
    while (text.ReadLine(line)) lines.push_back(line);
    EXPECT_EQ(lines, c.lines);
    EXPECT_EQ(text.LineCount(), static_cast<int>(c.lines.size()));
  }
}
