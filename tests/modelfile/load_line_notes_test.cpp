// Load lines that name elements the model lacks, place load off a member, give fewer or more
// values than their key takes or write a trapezoid's stretch backwards: a position off the member
// is refused with the file and the line; the rest is read as before and named once, with its line
// and case, at Open and by the analysis.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SectionTestSupport.h"
#include "core/Language.h"
#include "core/MemberLoadDecoding.h"
#include "core/TextIds.h"
#include "modelfile/ModelFile.h"
#include "modelfile/ModelFileTexts.h"

using namespace quorvat;

namespace {

// Joints 1 to 3, members 1 (4 m, upright) and 2 (6 m), two load cases; the load lines follow from line 15.
const std::string kLoads =
    "HETHONG\nDONVI=T,M BAITOAN=KHONGGIAN\n\nNUT\n  1 0 0 0\n  2 0 0 4\n  3 6 0 4\n\nPTTHANH\n  1 1 2\n  2 2 3\n"
    "TAITRONG 2\nTHTAI 1 A\nTHTAI 2 B\n";

bool ReadAs(ModelReader reader, const std::string& path, const std::string& text, Model& model,
            qvtest::RecordingReporter& reporter) {
  return qvtest::ReadModelFileAs(reader, path, text + "KETTHUC\n", model, reporter);
}

int LoadCount(const Model& model, int member, int loadCase) {
  return static_cast<int>(model.Members[static_cast<std::size_t>(member - 1)].UserLoads.Get(loadCase).Loads.size());
}

}  // namespace

// Each line stands in case 2, at line 16; the note it gets (none for a whole line).
TEST(LoadLineNotes, PassedOverOrFilledInItemsAreNamedOnceAndTheRestIsRead) {
  struct Case {
    const char* what;
    std::string block;
    std::string line;
    int textId;  // 0: no note
    std::vector<std::string> values = {};  // after the line number and the case
    int loadsOnMember2 = 1;
  };
  const Case cases[] = {
      {"a member the model lacks", "TAITHANH", "9 QT=0,1,0,0,-1.2", TextId::LoadLineMissingMembers, {"9"}, 0},
      {"two of three members lacking", "TAITHANH", "2,9,10 QT=0,1,0,0,-1.2", TextId::LoadLineMissingMembers,
       {"9, 10"}},
      {"a joint the model lacks", "TAINUT", "7 F=0,0,-10,0,0,0", TextId::LoadLineMissingJoints, {"7"}, 0},
      {"a plate the model lacks", "TAITAM", "4 QT=0,0,-0.5", TextId::LoadLineMissingPlates, {"4"}, 0},
      {"a uniform load without its Z value", "TAITHANH", "2 QT=0,1,0,0", TextId::LoadLineValuesMissing,
       {"2 QT=0,1,0,0", "4", "5"}},
      {"self weight with one factor", "TAITHANH", "2 TL=0", TextId::LoadLineValuesMissing, {"2 TL=0", "1", "3"}},
      {"a local uniform load with its stretch alone", "TAITHANH", "2 QD=0,1", TextId::LoadLineValuesMissing,
       {"2 QD=0,1", "2", "5"}},
      {"a point without its value", "TAITHANH", "2 F3=0.5,-3,0.8", TextId::LoadLineValueWithoutPair,
       {"2 F3=0.5,-3,0.8", "3"}},
      {"a fifth pair", "TAITHANH", "2 Q2=0,-1,0.25,-1,0.5,-1,0.75,-1,1,-1", TextId::LoadLineValuesBeyond,
       {"2 Q2=0,-1,0.25,-1,0.5,-1,0.75,-1,1,-1", "10", "8"}},
      {"a joint force without moments", "TAINUT", "3 F=0,0,-10", TextId::LoadLineValuesMissing,
       {"3 F=0,0,-10", "3", "6"}, 0},
      // A trapezoid's stretch written backwards places nothing: named with the load it leaves out
      // over member 2 (6 m), in the model's force unit.
      {"a trapezoid written backwards", "TAITHANH", "2 QZ=0.8,-2,0.2,-2", TextId::BackwardStretchNote,
       {"2 QZ=0.8,-2,0.2,-2", FormatText(TextId::BackwardStretchPart, {"1", "0.8", "0.2", "-2", "-2"}), "-7.200", "T"}},
      {"its third point behind its second", "TAITHANH", "2 QZ=0,-1,0.7,-1,0.5,-1", TextId::BackwardStretchNote,
       {"2 QZ=0,-1,0.7,-1,0.5,-1", FormatText(TextId::BackwardStretchPart, {"2", "0.7", "0.5", "-1", "-1"}), "-1.200",
        "T"}},
      {"over members of 4 and 6 m", "TAITHANH", "1,2 QX=1,-1,0.5,-3", TextId::BackwardStretchNote,
       {"1,2 QX=1,-1,0.5,-3", FormatText(TextId::BackwardStretchPart, {"1", "1", "0.5", "-1", "-3"}), "-10.000", "T"}},
      // What a save writes, and whole hand-written lines, read without a word.
      {"a trapezoid of two pairs and unused ones", "TAITHANH", "2 QZ=0,-1,0.7,-1,0,0,0,0", 0},
      {"a trapezoid whose unused pairs are not written", "TAITHANH", "2 QZ=0,-1,0.7,-1", 0},
      {"a load of no value as its bare key", "TAITHANH", "2 F3", 0},
      {"one point pair", "TAITHANH", "2 F3=0.5,-3", 0},
      {"a uniform load", "TAITHANH", "TC QT=0,1,0,0,-1.5", 0, {}, 1},
      {"a trapezoid ending at 1 by round-off", "TAITHANH", "2 Q2=0,-1,1.0000001,-1", 0},
      {"wind", "TAITHANH", "2 GX=3,0.8", 0},
      {"a joint force", "TAINUT", "3 F=0,0,-10,0,0,0", 0, {}, 0},
  };
  const std::string path = (qvtest::TestHome() / "notes.QVM").string();
  for (const Case& c : cases) {
    for (const ModelReader reader : {ModelReader::Program, ModelReader::Analysis}) {
      Model model;
      qvtest::RecordingReporter reporter;
      ASSERT_TRUE(ReadAs(reader, path, kLoads + c.block + "\n  " + c.line + "\n", model, reporter)) << c.what;
      EXPECT_EQ(LoadCount(model, 2, 2), c.loadsOnMember2) << c.what;
      if (c.textId == 0) {
        EXPECT_TRUE(reporter.messages.empty()) << c.what << ": " << reporter.messages[0];
        continue;
      }
      std::vector<std::string> values = {"16", "2"};
      values.insert(values.end(), c.values.begin(), c.values.end());
      std::string note = GetText(c.textId);
      for (const std::string& value : values) note.replace(note.find("%s"), 2, value);
      const int head = reader == ModelReader::Analysis ? TextId::LoadLinesNotWholeForAnalysis
                                                       : TextId::LoadLinesNotWholeAtOpen;
      ASSERT_EQ(reporter.messages.size(), 1u) << c.what;
      EXPECT_EQ(reporter.messages[0], path + ": " + GetText(head) + "\n" + note) << c.what;
    }
  }
}

// Several items in one file are one message, each named once, in the order of the file.
TEST(LoadLineNotes, ItemsOfAFileAreOneMessage) {
  Model model;
  qvtest::RecordingReporter reporter;
  ASSERT_TRUE(qvtest::ReadModelText(
      kLoads + "TAITHANH\n  9 QT=0,1,0,0,-1.2\n  2 F3=0.5,-3\nTAINUT\n  8 F=0,0,-1,0,0,0\n", model, reporter));
  ASSERT_EQ(reporter.messages.size(), 1u);
  EXPECT_EQ(reporter.messages[0], (qvtest::TestHome() / "in.QVM").string() + ": " +
                                      GetText(TextId::LoadLinesNotWholeAtOpen) + "\n" +
                                      FormatText(TextId::LoadLineMissingMembers, {"16", "2", "9"}) + "\n" +
                                      FormatText(TextId::LoadLineMissingJoints, {"19", "2", "8"}));
  EXPECT_EQ(LoadCount(model, 2, 2), 1);
}

// A member load placed off its member is refused by Open and by the analysis, with the file, the
// line and what is wrong: cut at the member's end it would run the case with less than written.
TEST(LoadLineNotes, PositionsOffTheMemberAreRefusedWithTheLine) {
  struct Case {
    std::string line;
    int textId;
    const char* position;
  };
  const Case cases[] = {
      {"2 Q2=0.2,-1,1.5,-1", TextId::LoadPositionBeyondEndJ, "1.5"},
      {"1,2 F3=0.5,-3,1.25,-2", TextId::LoadPositionBeyondEndJ, "1.25"},
      {"2 FZ=-0.25,-3", TextId::LoadPositionBeforeEndI, "-0.25"},
      {"2 QD=0,1.2,0,-1,0", TextId::LoadPositionBeyondEndJ, "1.2"},
      // A stretch written backwards places nothing, but its positions are checked all the same.
      {"2 QZ=1.5,-1,0.2,-1", TextId::LoadPositionBeyondEndJ, "1.5"},
      {"2 QZ=0,-1,0.6,-1,-0.1,-1", TextId::LoadPositionBeforeEndI, "-0.1"},
      // A line naming only a member the model lacks is still a damaged line.
      {"9 QX=-0.5,-1,1,-1", TextId::LoadPositionBeforeEndI, "-0.5"},
  };
  const std::string path = (qvtest::TestHome() / "beyond.QVM").string();
  for (const Case& c : cases) {
    for (const ModelReader reader : {ModelReader::Program, ModelReader::Analysis}) {
      Model model;
      qvtest::RecordingReporter reporter;
      EXPECT_FALSE(ReadAs(reader, path, kLoads + "TAITHANH\n  2 TL=0,0,-1\n  " + c.line + "\n", model, reporter))
          << c.line;
      ASSERT_EQ(reporter.messages.size(), 1u) << c.line;
      const std::string what = FormatText(c.textId, {c.position});
      EXPECT_EQ(reporter.messages[0],
                path + ":17: " + FormatText(TextId::LoadPositionOffMember, {c.line, "2", what}) + "17")
          << c.line;
    }
  }
}
