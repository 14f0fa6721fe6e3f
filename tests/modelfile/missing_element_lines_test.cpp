// Lines of the model file that name a joint or member the model does not have: what they give is
// left out for it, and each such line is named once, at Open and by the analysis's read, with its
// line and section; the elements the model has keep what the line gives them.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "SectionTestSupport.h"
#include "core/Language.h"
#include "modelfile/ModelFileTexts.h"

using namespace quorvat;

namespace {

namespace fs = std::filesystem;

std::string Portal() {
  return qvtest::ReadBytes(fs::path(QUORVAT_TEST_DATA_DIR) / "fixtures" / "models" / "PORTAL.QVM");
}

// The portal with `line` put in place of `old`, read as `reader` reads it.
struct Read {
  Model model;
  qvtest::RecordingReporter reporter;
  std::string path = (qvtest::TestHome() / "in.QVM").string();
  bool ok = false;
  int lineNo = 0;  // the line of `named`

  Read(const std::string& old, const std::string& line, const std::string& named, ModelReader reader) {
    std::string text = Portal();
    const std::size_t at = text.find(old);
    EXPECT_NE(at, std::string::npos) << old;
    text.replace(at, old.size(), line);
    const std::size_t there = text.find(named);
    lineNo = 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(there), '\n'));
    ok = qvtest::ReadModelFileAs(reader, path, text, model, reporter);
  }
  const TGraphLine& Member(int number) const { return model.Members[static_cast<std::size_t>(FindMemberIndex(model, number))]; }
};

TEST(MissingElementLines, AreNamedOnceWithTheirLineAndLeftOutForTheMissingElementOnly) {
  struct Case {
    const char* what;
    const char* old;
    const char* line;
    const char* named;  // the line naming the missing element
    const char* section;
    int noteText;
    const char* missing;
    bool (*kept)(const Read&);  // what the line still gives the elements the model has
  };
  const Case cases[] = {
      {"a support", "  1,4 BIENC=111111", "  1,4,9 BIENC=111111", "1,4,9", "DKBIEN", TextId::MissingJointsLeftOut, "9",
       [](const Read& r) { return r.model.Nodes[3].Restraint != 0; }},
      {"a support alone", "  1,4 BIENC=111111", "  1,4 BIENC=111111\n  9,12 BIENC=111000", "9,12",
       "DKBIEN",
       TextId::MissingJointsLeftOut, "9, 12", [](const Read& r) { return r.model.RestraintPatterns.Count() == 2; }},
      {"an end release", "MCTHANH", "GPLKTHANH\n  2,9 CUOI=M3\n\nMCTHANH", "2,9 CUOI",
       "GPLKTHANH", TextId::MissingMembersLeftOut,
       "9", [](const Read& r) { return r.Member(2).EndCodeJ != "111111"; }},
      {"a section", "  2 TD=D30X60", "  2,9 TD=D30X60", "2,9 TD", "TDTHANH", TextId::MissingMembersLeftOut, "9",
       [](const Read& r) { return r.Member(2).SectionName == "D30X60"; }},
      {"a material", "  1,2,3 VL=BT", "  1,2,3,9 VL=BT", "1,2,3,9 VL", "VLTHANH", TextId::MissingMembersLeftOut, "9",
       [](const Read& r) { return r.Member(3).MaterialName == "BT"; }},
      {"output stations", "  1,2,3 MATCAT=3", "  1,2,3,9 MATCAT=3", "1,2,3,9 MATCAT", "MCTHANH", TextId::MissingMembersLeftOut, "9",
       [](const Read& r) { return r.Member(1).OutputStations == 3; }},
      {"a design type", "  2 TK=D1", "  9 TK=D1", "9 TK=D1", "TKTHANH", TextId::MissingMembersLeftOut, "9",
       [](const Read& r) { return r.Member(2).DesignName.empty() && r.Member(1).DesignName == "C1"; }},
  };
  for (const Case& c : cases) {
    for (const ModelReader reader : {ModelReader::Program, ModelReader::Analysis}) {
      SCOPED_TRACE(std::string(c.what) + (reader == ModelReader::Analysis ? ", for the analysis" : ", at Open"));
      const Read read(c.old, c.line, c.named, reader);
      const int lineNo = read.lineNo;
      EXPECT_TRUE(read.ok);
      const int intro =
          reader == ModelReader::Analysis ? TextId::ElementLinesLeftOutForAnalysis : TextId::ElementLinesLeftOutAtOpen;
      const std::string where = FormatText(TextId::ElementLineWhere, {std::to_string(lineNo), c.section});
      ASSERT_EQ(read.reporter.messages.size(), 1u);
      EXPECT_EQ(read.reporter.messages[0],
                read.path + ": " + GetText(intro) + "\n" + FormatText(c.noteText, {where, c.missing}));
      EXPECT_TRUE(c.kept(read));
    }
  }
  // The portal as it stands names nothing.
  const Read whole("KETTHUC", "KETTHUC", "KETTHUC", ModelReader::Program);
  EXPECT_TRUE(whole.ok);
  EXPECT_TRUE(whole.reporter.messages.empty());
}

// Every such line of the file is named, in the file's order, in the one message.
TEST(MissingElementLines, SeveralAreNamedTogether) {
  std::string text = Portal();
  text.replace(text.find("  1,4 BIENC=111111"), 18, "  7 BIENC=111111\n  1,4 BIENC=111111");
  text.replace(text.find("  2 TK=D1"), 9, "  2,8 TK=D1");
  Model model;
  qvtest::RecordingReporter reporter;
  const std::string path = (qvtest::TestHome() / "two.QVM").string();
  ASSERT_TRUE(qvtest::ReadModelFileAs(ModelReader::Program, path, text, model, reporter));
  ASSERT_EQ(reporter.messages.size(), 1u);
  const std::string& said = reporter.messages[0];
  const auto lineOf = [&text](const std::string& line) {
    return std::to_string(1 + std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(text.find(line)), '\n'));
  };
  const std::size_t support = said.find(FormatText(TextId::ElementLineWhere, {lineOf("  7 BIENC"), "DKBIEN"}));
  const std::size_t design = said.find(FormatText(TextId::ElementLineWhere, {lineOf("  2,8 TK"), "TKTHANH"}));
  EXPECT_NE(support, std::string::npos) << said;
  EXPECT_NE(design, std::string::npos) << said;
  EXPECT_LT(support, design);
}

}  // namespace
