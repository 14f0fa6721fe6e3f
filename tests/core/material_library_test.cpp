// Material libraries: built-in fallbacks, file reading and writing, first-use defaults, grade renaming.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "common/RecordingReporter.h"
#include "common/TestHome.h"
#include "core/CoreTexts.h"
#include "core/Language.h"
#include "core/MaterialLibrary.h"

using namespace quorvat;
using qvtest::ReadBytes;
using qvtest::RecordingReporter;
using qvtest::TestHome;
using qvtest::WriteBytes;

namespace {

std::string HomePath(const std::string& name) { return (TestHome() / name).string(); }

void ExpectSameConcrete(const std::vector<KVatLieuBT>& a, const std::vector<KVatLieuBT>& b) {
  ASSERT_EQ(a.size(), b.size());
  for (size_t i = 0; i < a.size(); ++i) {
    EXPECT_EQ(a[i].Name, b[i].Name);
    EXPECT_EQ(a[i].CompressiveStrength, b[i].CompressiveStrength) << a[i].Name;
    EXPECT_EQ(a[i].TensileStrength, b[i].TensileStrength) << a[i].Name;
    EXPECT_EQ(a[i].ElasticModulus, b[i].ElasticModulus) << a[i].Name;
    EXPECT_EQ(a[i].CompressiveStrengthBS, b[i].CompressiveStrengthBS) << a[i].Name;
  }
}

void ExpectSameSteel(const std::vector<KVatLieuThep>& a, const std::vector<KVatLieuThep>& b) {
  ASSERT_EQ(a.size(), b.size());
  for (size_t i = 0; i < a.size(); ++i) {
    EXPECT_EQ(a[i].Name, b[i].Name);
    EXPECT_EQ(a[i].CompressiveStrength, b[i].CompressiveStrength) << a[i].Name;
    EXPECT_EQ(a[i].TensileStrength, b[i].TensileStrength) << a[i].Name;
    EXPECT_EQ(a[i].ShearStrength, b[i].ShearStrength) << a[i].Name;
    EXPECT_EQ(a[i].ElasticModulus, b[i].ElasticModulus) << a[i].Name;
    EXPECT_EQ(a[i].YieldLimit, b[i].YieldLimit) << a[i].Name;
  }
}

}  // namespace

TEST(MaterialLibrary, MissingFilesGiveTheBuiltInTablesSilently) {
  RecordingReporter reporter;
  std::vector<KVatLieuThep> steel{{"OLD", 1, 1, 1, 1, 1}};
  std::vector<KVatLieuBT> concrete, classes;
  EXPECT_EQ(ReadSteelLibrary(HomePath("none/vlthep.dat"), steel, reporter), LibraryReadResult::BuiltIn);
  EXPECT_EQ(ReadConcreteLibrary(HomePath("none/vlbetong.dat"), concrete, reporter), LibraryReadResult::BuiltIn);
  EXPECT_EQ(ReadConcreteClassLibrary(HomePath("none/vlbetong356.dat"), classes, reporter), LibraryReadResult::BuiltIn);
  EXPECT_TRUE(reporter.messages.empty());

  ExpectSameSteel(steel, BuiltInSteelLibrary());
  ExpectSameConcrete(concrete, BuiltInConcreteLibrary());
  ExpectSameConcrete(classes, BuiltInConcreteClassLibrary());
  ASSERT_EQ(steel.size(), 6u);
  EXPECT_EQ(steel[2].Name, "AIII");
  EXPECT_EQ(steel[5].ShearStrength, 2700);
  ASSERT_EQ(concrete.size(), 8u);
  EXPECT_EQ(concrete[2].Name, "250#");
  EXPECT_EQ(concrete[2].TensileStrength, 8.8);
  EXPECT_EQ(concrete[7].CompressiveStrengthBS, 600);
  ASSERT_EQ(classes.size(), 15u);
  EXPECT_EQ(classes.front().Name, "BTB3.5");
  EXPECT_EQ(classes.back().Name, "BTB60");
}

TEST(MaterialLibrary, BsStrengthOfTheClassesFollowsFromTheirBaseValues) {
  // x * 0.78 / 1.2 to one decimal, halves to even (45 -> 29.25 -> 29.2).
  const double base[] = {45, 64.2, 96.3, 128.4, 160.5, 192.7, 256.9, 321.1, 385.3, 449.5, 513.7, 578, 642.2, 706.4, 770.6};
  const auto& classes = BuiltInConcreteClassLibrary();
  ASSERT_EQ(classes.size(), std::size(base));
  for (size_t i = 0; i < classes.size(); ++i) {
    const double tenths = std::round(base[i] * 0.78 / 1.2 * 10 * 1e6) / 1e6;  // without the binary noise
    EXPECT_NEAR(classes[i].CompressiveStrengthBS, std::nearbyint(tenths) / 10, 1e-12) << classes[i].Name;
  }
}

TEST(MaterialLibrary, EachBuiltInTableWritesAndReadsBack) {
  RecordingReporter reporter;
  const std::string steelPath = HomePath("vlthep.dat");
  ASSERT_TRUE(WriteSteelLibrary(steelPath, BuiltInSteelLibrary()));
  EXPECT_EQ(ReadBytes(steelPath).substr(0, 33), "AI 2300 2300 1700 2100000 2200\r\nA");
  std::vector<KVatLieuThep> steel;
  EXPECT_EQ(ReadSteelLibrary(steelPath, steel, reporter), LibraryReadResult::FromFile);
  ExpectSameSteel(steel, BuiltInSteelLibrary());

  using ConcreteWriter = bool (*)(const std::string&, const std::vector<KVatLieuBT>&, std::string*);
  using ConcreteReader = LibraryReadResult (*)(const std::string&, std::vector<KVatLieuBT>&, Reporter&);
  struct ConcreteCase {
    const char* file;
    ConcreteWriter write;
    ConcreteReader read;
    const std::vector<KVatLieuBT>& table;
    const char* firstLine;
  };
  const ConcreteCase concreteCases[] = {
      {"vlbetong.dat", WriteConcreteLibrary, ReadConcreteLibrary, BuiltInConcreteLibrary(), "150# 65 6 210000 150\r\n"},
      {"vlbetong356.dat", WriteConcreteClassLibrary, ReadConcreteClassLibrary, BuiltInConcreteClassLibrary(),
       "BTB3.5 21 2.6 95000 29.2\r\n"},
  };
  std::vector<KVatLieuBT> classes;
  for (const ConcreteCase& c : concreteCases) {
    const std::string path = HomePath(c.file);
    ASSERT_TRUE(c.write(path, c.table, nullptr));
    EXPECT_EQ(ReadBytes(path).substr(0, std::string(c.firstLine).size()), c.firstLine);
    std::vector<KVatLieuBT> read;
    EXPECT_EQ(c.read(path, read, reporter), LibraryReadResult::FromFile);
    ExpectSameConcrete(read, c.table);
    classes = read;
  }
  EXPECT_EQ(classes[1].CompressiveStrengthBS, 41.7);
  EXPECT_TRUE(reporter.messages.empty());
}

TEST(MaterialLibrary, NamesKeepTheirBytesAndLfFilesRead) {
  RecordingReporter reporter;
  const std::string path = HomePath("vlthep.dat");
  const std::vector<KVatLieuThep> edited{{"Th\xe9p-1", 2100, 2100, 1500.5, 2.1e6, 0.0001}};
  ASSERT_TRUE(WriteSteelLibrary(path, edited));
  std::vector<KVatLieuThep> steel;
  EXPECT_EQ(ReadSteelLibrary(path, steel, reporter), LibraryReadResult::FromFile);
  ExpectSameSteel(steel, edited);

  WriteBytes(TestHome() / "lf.dat", "200# 90 7.5 240000 190\n300# 130 11 290000 300\n");
  std::vector<KVatLieuBT> concrete;
  EXPECT_EQ(ReadConcreteLibrary(HomePath("lf.dat"), concrete, reporter), LibraryReadResult::FromFile);
  ASSERT_EQ(concrete.size(), 2u);
  EXPECT_EQ(concrete[1].Name, "300#");
  EXPECT_EQ(concrete[1].CompressiveStrengthBS, 300);
}

TEST(MaterialLibrary, SteelTensileStrengthIsAlwaysTheCompressiveOne) {
  RecordingReporter reporter;
  WriteBytes(TestHome() / "vlthep.dat", "AII 2800 9999 2200 2100000 3000\r\nX 1 junk 2 3 4\r\n");
  std::vector<KVatLieuThep> steel;
  EXPECT_EQ(ReadSteelLibrary(HomePath("vlthep.dat"), steel, reporter), LibraryReadResult::FromFile);
  ASSERT_EQ(steel.size(), 2u);
  EXPECT_EQ(steel[0].TensileStrength, 2800);
  EXPECT_EQ(steel[1].TensileStrength, 1);  // the third field is never read, so junk there passes
  EXPECT_TRUE(reporter.messages.empty());
}

TEST(MaterialLibrary, BlankLineStopsConcreteButIsSkippedInSteel) {
  RecordingReporter reporter;
  WriteBytes(TestHome() / "vlbetong.dat", "150# 65 6 210000 150\r\n200# 90 7.5 240000 190\r\n\r\n");
  std::vector<KVatLieuBT> concrete;
  EXPECT_EQ(ReadConcreteLibrary(HomePath("vlbetong.dat"), concrete, reporter), LibraryReadResult::BadValue);
  ASSERT_EQ(reporter.messages.size(), 1u);
  EXPECT_EQ(reporter.messages[0], HomePath("vlbetong.dat") + ":3: Sai kiểu dữ liệu \"\"");
  ASSERT_EQ(concrete.size(), 3u);  // the entry of the bad line stays, empty
  EXPECT_EQ(concrete[1].Name, "200#");
  EXPECT_EQ(concrete[2].Name, "");
  EXPECT_EQ(concrete[2].CompressiveStrength, 0);

  reporter.messages.clear();
  WriteBytes(TestHome() / "vlthep.dat", "AI 2300 2300 1700 2100000 2200\r\n\r\n   \r\nCI 2100 2100 1600 2100000 2200\r\n\r\n");
  std::vector<KVatLieuThep> steel;
  EXPECT_EQ(ReadSteelLibrary(HomePath("vlthep.dat"), steel, reporter), LibraryReadResult::FromFile);
  ASSERT_EQ(steel.size(), 2u);
  EXPECT_EQ(steel[1].Name, "CI");
  EXPECT_TRUE(reporter.messages.empty());
}

TEST(MaterialLibrary, BadValueKeepsTheValuesReadBeforeIt) {
  struct Case {
    const char* line;
    std::vector<double> values;  // compressive, tensile, shear, modulus, yield of the last entry
  };
  const Case cases[] = {
      {"AI 2300 2300 1700 2,1e6 2200", {2300, 2300, 1700, 0, 0}},
      {"AI abc 2300 1700 2100000 2200", {0, 0, 0, 0, 0}},
      // A missing value: the blanks run out early, so the last value present is dropped as well.
      {"AI 2300 2300 1700 2100000", {2300, 2300, 1700, 0, 0}},
      {"AI 2300 2300 1700 2100000 2200 9", {2300, 2300, 1700, 2100000, 0}},  // the last field takes the rest
      {"AI 2300 2300 1700 nan 2200", {2300, 2300, 1700, 0, 0}},
  };
  for (const Case& c : cases) {
    RecordingReporter reporter;
    WriteBytes(TestHome() / "bad.dat", std::string("CI 2100 2100 1600 2100000 2200\r\n") + c.line + "\r\nCII 1 1 1 1 1\r\n");
    std::vector<KVatLieuThep> steel;
    EXPECT_EQ(ReadSteelLibrary(HomePath("bad.dat"), steel, reporter), LibraryReadResult::BadValue) << c.line;
    EXPECT_EQ(reporter.messages.size(), 1u) << c.line;
    ASSERT_EQ(steel.size(), 2u) << c.line;
    const KVatLieuThep& e = steel[1];
    EXPECT_EQ(e.Name, "AI");
    EXPECT_EQ((std::vector<double>{e.CompressiveStrength, e.TensileStrength, e.ShearStrength, e.ElasticModulus,
                                   e.YieldLimit}),
              c.values)
        << c.line;
  }
}

// A bad line names the file and the line; a value the design cannot use (none, negative, or so
// large that the design's results would overflow or print as zero) is refused like a bad one and
// never kept.
TEST(MaterialLibrary, BadLinesNameTheFileAndLineAndUnusableValuesAreRefused) {
  struct Case {
    const char* what;
    std::string text;
    std::string message;  // after "<path>:"
  };
  const Case cases[] = {
      {"junk", "BTB20 abc def\r\n", "1: Sai kiểu dữ liệu \"BTB20 abc def\""},
      {"huge strength", "BTB20 115 9 270000 167\r\nBTB25 1E308 10.5 300000 208.7\r\n",
       "2: " + FormatText(TextId::MaterialValueUnusable, {"1E308", "100000"})},
      {"zero tensile strength", "BTB20 115 0 270000 167\r\n",
       "1: " + FormatText(TextId::MaterialValueUnusable, {"0", "100000"})},
      {"negative modulus", "BTB20 115 9 -270000 167\r\n",
       "1: " + FormatText(TextId::MaterialValueUnusable, {"-270000", "10000000"})},
  };
  for (const Case& c : cases) {
    RecordingReporter reporter;
    const std::string path = HomePath("vlbetong356.dat");
    WriteBytes(path, c.text);
    std::vector<KVatLieuBT> classes;
    EXPECT_EQ(ReadConcreteClassLibrary(path, classes, reporter), LibraryReadResult::BadValue) << c.what;
    ASSERT_EQ(reporter.messages.size(), 1u) << c.what;
    EXPECT_EQ(reporter.messages[0], path + ":" + c.message) << c.what;
    for (const KVatLieuBT& e : classes)
      for (double v : {e.CompressiveStrength, e.TensileStrength, e.ElasticModulus, e.CompressiveStrengthBS})
        EXPECT_TRUE(v == 0.0 || (v > 0.0 && v <= LargestLibraryModulus)) << c.what << " " << v;
  }
  // The limits themselves are usable; the built-in tables hold only usable values.
  EXPECT_TRUE(UsableStrength(LargestLibraryStrength));
  EXPECT_FALSE(UsableStrength(LargestLibraryStrength * 1.0000001));
  EXPECT_TRUE(UsableModulus(LargestLibraryModulus));
  for (const KVatLieuThep& e : BuiltInSteelLibrary())
    EXPECT_TRUE(UsableStrength(e.CompressiveStrength) && UsableModulus(e.ElasticModulus) && UsableStrength(e.YieldLimit));
  for (const KVatLieuBT& e : BuiltInConcreteClassLibrary())
    EXPECT_TRUE(UsableStrength(e.CompressiveStrength) && UsableModulus(e.ElasticModulus)) << e.Name;
}

TEST(MaterialLibrary, FailedWriteKeepsTheOldFile) {
  const std::string path = HomePath("vlthep.dat");
  WriteBytes(path, "OLD 1 1 1 1 1\r\n");
  std::string error;
  EXPECT_FALSE(WriteSteelLibrary(HomePath("no/such/folder/vlthep.dat"), BuiltInSteelLibrary(), &error));
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(ReadBytes(path), "OLD 1 1 1 1 1\r\n");
}

TEST(MaterialLibrary, WorkFolderGetsTheDefaultsOnFirstUseAndKeepsEdits) {
  RecordingReporter reporter;
  const std::string steelPath = MaterialLibraryPath(SteelLibraryFileName);
  EXPECT_EQ(steelPath, HomePath("vlthep.dat"));
  EXPECT_EQ(ReadBytes(steelPath).substr(0, 32), "AI 2300 2300 1700 2100000 2200\r\n");

  WriteBytes(TestHome() / "vlbetong.dat", "200# 95 7.5 240000 190\r\n");  // the user's own library
  std::vector<KVatLieuBT> concrete, classes;
  std::vector<KVatLieuThep> steel;
  ReadMaterialLibraries(concrete, classes, steel, reporter);
  ASSERT_EQ(concrete.size(), 1u);
  EXPECT_EQ(concrete[0].CompressiveStrength, 95);
  ExpectSameConcrete(classes, BuiltInConcreteClassLibrary());
  ExpectSameSteel(steel, BuiltInSteelLibrary());
  EXPECT_FALSE(ReadBytes(HomePath("vlbetong356.dat")).empty());
  EXPECT_TRUE(reporter.messages.empty());
}

TEST(MaterialLibrary, ConvertConcreteGradeBetweenTheTwoCodes) {
  struct Case {
    int code;
    const char* from;
    const char* to;
  };
  const Case cases[] = {
      {1, "B3.5", "50"},   {1, "B5", "75"},     {1, "B7.5", "100"},  {1, "B10", "150"},   {1, "B12.5", "150"},
      {2, "B15", "200"},   {2, "B20", "250"},   {2, "B25", "350"},   {1, "B30", "400"},   {1, "B35", "450"},
      {1, "B40", "500"},   {1, "B45", "600"},   {1, "B50", "600"},   {1, "B55", "600"},   {2, "B60", "600"},
      {3, "50", "B3.5"},   {3, "75", "B5"},     {3, "100", "B7.5"},  {3, "150", "B10"},   {4, "200", "B15"},
      {4, "250", "B20"},   {3, "350", "B25"},   {3, "400", "B30"},   {3, "450", "B35"},   {3, "500", "B40"},
      {4, "600", "B45"},   {3, "700", "B50"},   {3, "800", "B60"},
      // Unchanged: a name of the other naming, a name in neither table, other codes, case differences.
      {1, "150", "150"},   {3, "B25", "B25"},   {3, "300", "300"},   {1, "300", "300"},   {0, "B25", "B25"},
      {5, "200", "200"},   {1, "b25", "b25"},   {3, "200#", "200#"}, {3, "", ""},
  };
  for (const Case& c : cases) {
    std::string grade = c.from;
    ConvertConcreteGrade(c.code, grade);
    EXPECT_EQ(grade, c.to) << "code " << c.code << " " << c.from;
  }
  // Converted once per call: "B12.5" becomes "150", which the other direction turns into "B10".
  struct Design {
    std::string Grade;
  } design{"B12.5"};
  ConvertConcreteGrade(1, design);
  EXPECT_EQ(design.Grade, "150");
  ConvertConcreteGrade(3, design);
  EXPECT_EQ(design.Grade, "B10");
}

TEST(MaterialLibrary, GradeAndGroupLookupsReportNotFound) {
  const auto& mac = BuiltInConcreteLibrary();
  const auto& classes = BuiltInConcreteClassLibrary();
  ASSERT_NE(FindConcreteGrade(mac, "200"), nullptr);
  EXPECT_EQ(FindConcreteGrade(mac, "200")->Name, "200#");
  EXPECT_EQ(FindConcreteGrade(mac, "200#")->Name, "200#");
  ASSERT_NE(FindConcreteGrade(classes, "B25"), nullptr);
  EXPECT_EQ(FindConcreteGrade(classes, "B25")->CompressiveStrength, 145);
  EXPECT_EQ(FindConcreteGrade(mac, "B25"), nullptr);
  EXPECT_EQ(FindConcreteGrade(mac, ""), nullptr);
  EXPECT_EQ(&ConcreteLibraryForCode(2, mac, classes), &mac);
  EXPECT_EQ(&ConcreteLibraryForCode(4, mac, classes), &classes);

  // A grade renamed for the other code need not be in that code's library.
  std::string grade = "B3.5";
  ConvertConcreteGrade(1, grade);
  EXPECT_EQ(FindConcreteGrade(ConcreteLibraryForCode(1, mac, classes), grade), nullptr);  // "50"
  grade = "300";
  ConvertConcreteGrade(3, grade);
  EXPECT_EQ(FindConcreteGrade(ConcreteLibraryForCode(3, mac, classes), grade), nullptr);  // "300" stays
  grade = "700";
  ConvertConcreteGrade(3, grade);
  EXPECT_EQ(FindConcreteGrade(ConcreteLibraryForCode(3, mac, classes), grade)->Name, "BTB50");

  const auto& steel = BuiltInSteelLibrary();
  ASSERT_NE(FindSteelGroup(steel, "AII"), nullptr);
  EXPECT_EQ(FindSteelGroup(steel, "AII")->YieldLimit, 3000);
  EXPECT_EQ(FindSteelGroup(steel, "AIV"), nullptr);
  EXPECT_EQ(FindSteelGroup(steel, "CIV"), nullptr);
  EXPECT_EQ(FindSteelGroup(steel, "aii"), nullptr);
}
