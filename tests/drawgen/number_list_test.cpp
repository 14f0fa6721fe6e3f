// The number-list parser: plain lists, repeats, brackets, and the malformed lines it refuses.
#include <gtest/gtest.h>

#include <vector>

#include "common/RecordingReporter.h"
#include "drawgen/NumberList.h"

using namespace quorvat::drawgen;

namespace {

// List positions are 1-based. Values 1..Size are returned, and every position from Size+1 up to
// one past NumberListSize must read 0. For a refused line Size is 0, so every position is checked
// to be zero.
std::vector<double> Parse(const std::string& line, qvtest::RecordingReporter& reporter) {
  const NumberList list = ParseNumberList(line, reporter);
  std::vector<double> values;
  for (int i = 1; i <= list.Size(); ++i) values.push_back(list[i]);
  // Positions after the last number read 0.
  for (int i = list.Size() + 1; i <= NumberListSize + 1; ++i) EXPECT_EQ(list[i], 0.0) << line;
  return values;
}

}  // namespace

// Every line here must parse to exactly these numbers with no message and report Valid.
TEST(NumberList, ReadsListsRepeatsAndBrackets) {
  struct Case {
    std::string line;
    std::vector<double> numbers;
  };
  const Case cases[] = {
      {"5 2.5 1", {5, 2.5, 1}},
      {"3*0.25 1", {0.25, 0.25, 0.25, 1}},
      {"(1 2 3)", {1, 2, 3}},        // made 1(1 2 3)
      {"2(4 5)", {4, 5}},            // the number before the bracket neither repeats nor scales
      {"1  2", {1, 2}},
      {"1\t2\t\t3", {1, 2, 3}},       // tabs separate numbers as blanks do
      {"  7 8  ", {7, 8}},
      {"1 2 3\r", {1, 2, 3}},         // a CR at the end hides nothing
      {"-1.5 +2 .5", {-1.5, 2, 0.5}},
      {"0*4 2", {2}},                 // a count of 0 stores nothing
      {"", {}},
      {"     0.000     4.000         0     0.220", {0, 4, 0, 0.22}},
  };
  for (const auto& c : cases) {
    qvtest::RecordingReporter reporter;
    EXPECT_EQ(Parse(c.line, reporter), c.numbers) << c.line;
    EXPECT_TRUE(reporter.messages.empty()) << c.line;
    EXPECT_TRUE(ParseNumberList(c.line, reporter).Valid()) << c.line;
  }
}

// A refused line gives Valid false, no numbers, and exactly one message with the quoted line. The
// reporter is cleared because the first call has already reported.
TEST(NumberList, RefusesMalformedLinesWithZeros) {
  struct Case {
    std::string line;
    std::string message;
  };
  const Case cases[] = {
      {"1 x 2", "Có ký tự lạ ở dòng : 1 x 2"},
      {"1,5", "Có ký tự lạ ở dòng : 1,5"},
      {"4 (5", "Thiếu ( hoặc ) tại vị trí dòng : 4 (5"},
      {"4 5)", "Thiếu ( hoặc ) tại vị trí dòng : 4 5)"},
      {"1 - 2", "Số không hợp lệ ở dòng : 1 - 2"},      // a lone sign
      {"1..2", "Số không hợp lệ ở dòng : 1..2"},
      {"1-2", "Số không hợp lệ ở dòng : 1-2"},
      {"2.5*3", "Số không hợp lệ ở dòng : 2.5*3"},      // the count must be whole
      {"2*3*4", "Số không hợp lệ ở dòng : 2*3*4"},
      {"*3", "Số không hợp lệ ở dòng : *3"},
      {"x(1 2)", "Có ký tự lạ ở dòng : x(1 2)"},
      {"1.5(1 2)", "Số không hợp lệ ở dòng : 1.5(1 2)"},
      {"41*1", "Quá nhiều số ở dòng : 41*1"},
      {"1 2 x", "Có ký tự lạ ở dòng : 1 2 x"},          // the last character is tested too
      {"0.080Q", "Có ký tự lạ ở dòng : 0.080Q"},        // not a skipped word read as 0
      {"0.25 1E3", "Có ký tự lạ ở dòng : 0.25 1E3"},
  };
  for (const auto& c : cases) {
    qvtest::RecordingReporter reporter;
    EXPECT_FALSE(ParseNumberList(c.line, reporter).Valid()) << c.line;
    reporter.messages.clear();
    EXPECT_TRUE(Parse(c.line, reporter).empty()) << c.line;
    ASSERT_EQ(reporter.messages.size(), 1u) << c.line;
    EXPECT_EQ(reporter.messages[0], c.message);
  }
}

// 40*2 fills the list exactly, while the 41*1 case above is refused.
TEST(NumberList, HoldsFortyNumbers) {
  qvtest::RecordingReporter reporter;
  EXPECT_EQ(Parse("40*2", reporter).size(), 40u);
  EXPECT_TRUE(reporter.messages.empty());
}

// List characters are the number characters plus tab, blank, brackets and star. Exponent letters,
// comma and CR are outside both sets, even though a line ending in CR still parses above. An empty
// text counts as a number text.
TEST(NumberList, CharacterTests) {
  for (char c : std::string("+-.0123456789")) {
    EXPECT_TRUE(IsNumberChar(c)) << c;
    EXPECT_TRUE(IsListChar(c)) << c;
  }
  for (char c : std::string("\t ()*")) {
    EXPECT_FALSE(IsNumberChar(c)) << c;
    EXPECT_TRUE(IsListChar(c)) << c;
  }
  for (char c : std::string("eE,x\r/")) EXPECT_FALSE(IsListChar(c)) << c;
  EXPECT_TRUE(IsNumberText(""));
  EXPECT_TRUE(IsNumberText("-1.5"));
  EXPECT_FALSE(IsNumberText("1e5"));
}

// Ties go to the even neighbour: 12.5 gives 12 and 13.5 gives 14. A value past the int range, such
// as 1e30, gives 2147483647.
TEST(NumberList, CountsRoundHalvesToEven) {
  EXPECT_EQ(RoundHalfEven(12.5), 12);
  EXPECT_EQ(RoundHalfEven(13.5), 14);
  EXPECT_EQ(RoundHalfEven(-2.5), -2);
  EXPECT_EQ(RoundHalfEven(2.4999), 2);
  EXPECT_EQ(RoundHalfEven(1e30), 2147483647);
}
