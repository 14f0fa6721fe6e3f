// The loads of a GRX98 data file: the member-load kinds turned into the model's types and reals,
// positions divided by the member's length, load cases found by their whole number, blocks kept
// into the next case, and the lines that fail the import.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/RecordingReporter.h"
#include "common/TestHome.h"
#include "core/Bien.h"
#include "core/Language.h"
#include "modelfile/GrxImport.h"
#include "modelfile/GrxLoads.h"
#include "modelfile/ModelFileTexts.h"

namespace quorvat {
namespace {

namespace fs = std::filesystem;

struct Import {
  Model model;
  qvtest::RecordingReporter reporter;
  bool ok = false;

  explicit Import(const std::string& text) {
    const fs::path path = qvtest::TestHome() / "loads.grx";
    // A whole file ends with its end line; the cases here are whole files.
    qvtest::WriteBytes(path, text.find("KET THUC") == std::string::npos ? text + "KET THUC\n" : text);
    ResetModel(model);
    ok = ImportLegacyDataFile(model, path.string(), reporter);
  }
  // Members are numbered from 1 in the file and stored in order, so member n is at index n - 1;
  // for example, member 2 in case 1 reads Members[1].UserLoads.Get(1). The caller must pass a
  // number from 1 to the member count.
  const TMemberLoadBlock& MemberLoads(int member, int loadCase) const {
    return model.Members[static_cast<std::size_t>(member - 1)].UserLoads.Get(loadCase);
  }
  // Nodes use the same numbering from 1 as members, so node 3 is Nodes[2].
  const TGraphNode& Node(int number) const { return model.Nodes[static_cast<std::size_t>(number - 1)]; }
};

// Lines 1 to 8: member 1 of length 8 along X, member 2 of length 6 along Z.
const std::string kFrame =
    "HE THONG\n"
    "DONVI=T,M\n"
    "NUT\n"
    "1 0 0\n"
    "2 8 0\n"
    "3 8 6\n"
    "PHAN TU\n"
    "1 1 2\n"
    "2 2 3\n";

using Reals = std::array<double, 8>;

// Each line is parsed alone against its block kind, with no model, so positions stay as written,
// for example 2 and 4 rather than fractions. The TAPTRUNGDP rows show the type chosen by the first
// of the three values after the position that is not near zero. With values 4,5,3 the type is 1,
// with 0,5,3 it is 2, and with 0,0,3 it is 6. Values all near zero give type 0 and all-zero reals.
TEST(GrxLoads, LineKindsGiveTypesAndRealsBeforeTheDivision) {
  using namespace LegacyLoadBlock;
  // Reals is an array of eight, so a short brace list pads with zeros: {2, 4} means 2, 4 and then
  // six zeros.
  struct Case {
    const char* line;
    int block;
    int type;
    Reals reals;
  };
  const Case cases[] = {
      {"1 TAPTRUNGDP 2,4,5,3", MemberLoads, 1, {2, 4}},
      {"1 TAPTRUNGDP 2,0,5,3", MemberLoads, 2, {2, -5}},  // the moment is dropped
      {"1 TAPTRUNGDP 2,0,0,3", MemberLoads, 6, {2, -3}},
      {"1 TAPTRUNGDP 2,0,0.000001,0", MemberLoads, 0, {}},  // nothing to load
      {"1 TAPTRUNGTT 2,4,5,3", MemberLoads, 7, {2, 4}},
      {"1 TAPTRUNGTT 2,0,-5,3", MemberLoads, 9, {2, -5}},
      {"1 TAPTRUNGTT 2,0,0,3", MemberLoads, 11, {2, 3}},
      {"1 PHANBODP 2,4,1,1", MemberLoads, 16, {2, -1, 4, -1}},
      {"1 PHANBOTT 0,0,3,4", MemberLoads, 20, {0, 3, 1, 4}},
      {"1 PHANBOTT 1,0,3,4", MemberLoads, 18, {0, 1, 1, 0}},
      {"1 TAMGIAC 1,5,2,4", MemberLoads, 16, {1, -2, 3, -4, 5, -2}},
      {"1 THANG 0,2,8,1,3", MemberLoads, 16, {0, -1, 2, -3, 6, -3, 8, -1}},
      {"1 DOCTRUC 1,2", MemberLoads, 15, {0, 1, 1, 2}},
      {"TC GT=1,2,3", JointLoads, 21, {1, 0, 2, 0, 3}},
      {"TC GT=1,2,3", Displacements, 22, {1, 0, 2, 0, 3}},
      {"TC GT=1.1", SelfWeight, 25, {0, 0, 1.1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    LegacyLoad load;
    // ASSERT_TRUE inside the loop returns from the whole test, so one line that fails to parse
    // hides the rows after it.
    ASSERT_TRUE(ParseLegacyLoadLine(c.line, c.block, load));
    EXPECT_EQ(load.Type, c.type);
    EXPECT_EQ(load.R, c.reals);
  }
  // These are refused: an unknown kind, three values for PHANBODP, a value that is no number, six
  // values for THANG (its good row has five), and DOCTRUC with no values.
  for (const char* bad : {"1 XYZ 1,2", "1 PHANBODP 1,2,3", "1 PHANBODP 1,2,X,4", "1 THANG 1,2,3,4,5,6", "1 DOCTRUC"}) {
    LegacyLoad load;
    EXPECT_FALSE(ParseLegacyLoadLine(bad, MemberLoads, load)) << bad;
  }
  // A joint line with two values and a self-weight line with no value are refused as well. The
  // three-value "TC" rows above are accepted.
  LegacyLoad load;
  EXPECT_FALSE(ParseLegacyLoadLine("1 GT=1,2", JointLoads, load));
  EXPECT_FALSE(ParseLegacyLoadLine("1 GT=", SelfWeight, load));
}

TEST(GrxLoads, BlockKinds) {
  // Leading spaces are allowed before a block word. A line that starts with a number is a data
  // line and gives None.
  EXPECT_EQ(LegacyLoadBlockKind("  TAINUT"), LegacyLoadBlock::JointLoads);
  EXPECT_EQ(LegacyLoadBlockKind("TAITHANH"), LegacyLoadBlock::MemberLoads);
  EXPECT_EQ(LegacyLoadBlockKind("CHUYENVI"), LegacyLoadBlock::Displacements);
  EXPECT_EQ(LegacyLoadBlockKind("TRONGLUONG"), LegacyLoadBlock::SelfWeight);
  EXPECT_EQ(LegacyLoadBlockKind("1 TAINUT"), LegacyLoadBlock::None);
}

// Positions are divided by the member's length when the load is placed. On member 1 (length 8), 2
// becomes 0.25 and 4 becomes 0.5. DOCTRUC values are stored as written. The TAPTRUNGDP line whose
// values are all zero parses to type 0 and is not stored, so member 2 keeps two loads.
TEST(GrxLoads, PositionsBecomeFractionsOfTheLength) {
  Import in(kFrame +
            "TAI TRONG 1\n"
            "TH TAI 1\n"
            "TAITHANH\n"
            "1 TAPTRUNGDP 2,0,5,3\n"
            "1 PHANBODP 2,4,1,1\n"
            "2 DOCTRUC 1,2\n"
            "2 TAPTRUNGDP 3,0,0,0\n"  // adds nothing
            "TRONGLUONG\n"
            "2 GT=1.1\n");
  // Prints the first reported message only when the import fails.
  ASSERT_TRUE(in.ok) << in.reporter.messages[0];
  const TMemberLoadBlock& first = in.MemberLoads(1, 1);
  ASSERT_EQ(first.Count(), 2);
  EXPECT_EQ(first.Loads[0].Type, 2);
  EXPECT_EQ(first.Loads[0].Values, (Reals{0.25, -5}));
  EXPECT_EQ(first.Loads[1].Type, 16);
  EXPECT_EQ(first.Loads[1].Values, (Reals{0.25, -1, 0.5, -1}));
  const TMemberLoadBlock& second = in.MemberLoads(2, 1);
  ASSERT_EQ(second.Count(), 2);
  EXPECT_EQ(second.Loads[0].Values, (Reals{0, 1, 1, 2}));  // already fractions
  // The parser gives self weight as {0, 0, 1.1}, but the stored member load carries 1.1 at index
  // 5.
  EXPECT_EQ(second.Loads[1].Type, MemberLoadType::SelfWeight);
  EXPECT_EQ(second.Loads[1].Values, (Reals{0, 0, 0, 0, 0, 1.1}));
  EXPECT_EQ(in.model.CurrentLoadCase, 1);
}

// Lines of one case on the same node add up. Node 2 appears in both lines, so it gets 1 + 10 = 11,
// 2 + 20 = 22 and 3 + 30 = 33. The three values land at indexes 0, 2 and 4 of the six.
TEST(GrxLoads, JointLoadsAndDisplacementsAddUp) {
  Import in(kFrame +
            "TAI TRONG 1\n"
            "TH TAI 1\n"
            "TAINUT\n"
            "2 GT=1,2,3\n"
            "2,3 GT=10,20,30\n"
            "CHUYENVI\n"
            "TC GT=0.1,0.2,0.3\n");
  ASSERT_TRUE(in.ok);
  EXPECT_EQ(in.Node(2).JointLoads.Get(1), (SixValues{11, 0, 22, 0, 33, 0}));
  EXPECT_EQ(in.Node(3).JointLoads.Get(1), (SixValues{10, 0, 20, 0, 30, 0}));
  // Node 1 is named by no TAINUT line, so case 1 has no entry for it. The "TC" displacement line
  // below still reaches it.
  EXPECT_FALSE(in.Node(1).JointLoads.Has(1));
  EXPECT_EQ(in.Node(1).ImposedDisplacements.Get(1), (SixValues{0.1, 0, 0.2, 0, 0.3, 0}));
}

TEST(GrxLoads, CasesFoundByTheirWholeNumber) {
  // Only case 2 has a line: case 1 is empty. A block opened in case 2 holds in case 3.
  Import two(kFrame +
             "TAI TRONG 3\n"
             "TH TAI 2 GIO\n"
             "TAINUT\n"
             "1 GT=1,0,0\n"
             "TH TAI 3\n"
             "2 GT=0,5,0\n");
  ASSERT_TRUE(two.ok);
  // A block stays open across a TH TAI line, so "2 GT=0,5,0" after "TH TAI 3" is read as a TAINUT
  // line of case 3.
  EXPECT_EQ(two.model.LoadCaseCount, 3);
  EXPECT_FALSE(two.Node(1).JointLoads.Has(1));
  EXPECT_DOUBLE_EQ(two.Node(1).JointLoads.Get(2)[0], 1.0);
  EXPECT_DOUBLE_EQ(two.Node(2).JointLoads.Get(3)[2], 5.0);

  // Case 1 does not take the lines of case 10; data lines before any block line are not read.
  Import ten(kFrame +
             "TAI TRONG 10\n"
             "TH TAI 10\n"
             "1 GT=7,0,0\n"
             "TAINUT\n"
             "1 GT=1,0,0\n");
  ASSERT_TRUE(ten.ok);
  EXPECT_FALSE(ten.Node(1).JointLoads.Has(1));
  // The value is 1 and not 8, so "1 GT=7,0,0" was skipped: it comes before any block line.
  EXPECT_EQ(ten.Node(1).JointLoads.Get(10), (SixValues{1, 0, 0, 0, 0, 0}));
}

TEST(GrxLoads, BadLinesFailWithTheirLine) {
  const auto at = [](int line) { return GetText(TextId::BadImportLoadLine) + std::to_string(line); };
  std::string twentyOne = kFrame + "TAI TRONG 1\nTH TAI 1\nTAITHANH\n";
  for (int k = 0; k < 21; ++k) twentyOne += "1 DOCTRUC 1,1\n";
  struct Case {
    const char* name;
    std::string text;
    std::string message;
  };
  const Case cases[] = {
      {"count not a number", kFrame + "TAI TRONG X\n", at(10)},
      {"count zero", kFrame + "TAI TRONG 0\n", at(10)},
      {"21 load cases", kFrame + "TAI TRONG 21\n",
       CurrentLanguage() == LanguageEnglish ? "More than 20 load cases at line 10" : "Quá 20 trường hợp tải tại dòng 10"},
      {"no kind", kFrame + "TAI TRONG 1\nTH TAI 1\nTAITHANH\n1 GIO 1,2\n", at(13)},
      {"values", kFrame + "TAI TRONG 1\nTH TAI 1\nTAINUT\n1 GT=1,X,0\n", at(13)},
      {"list", kFrame + "TAI TRONG 1\nTH TAI 1\nTAINUT\nA GT=1,0,0\n", at(13)},
      {"21st load on a member", twentyOne,
       FormatText(TextId::TableFull, {"20", FormatText(TextId::LoadsOfMemberInCase, {"1", "1"}), "33"})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Import in(c.text);
    EXPECT_FALSE(in.ok);
    const std::string file = (qvtest::TestHome() / "loads.grx").string();
    // Each failure gives exactly one message, prefixed with the file path and the model's LineNo.
    // LineNo must therefore still hold the failing line when the import stops.
    EXPECT_EQ(in.reporter.messages, (std::vector<std::string>{file + ":" + std::to_string(in.model.LineNo) + ": " + c.message}));
  }
}

}  // namespace
}  // namespace quorvat
