// Wind data that the wind dialogs never give: the analysis refuses an exposure width of 0 or less,
// a factor of 0 and a zone or sub-zone the wind code lacks, with the file and the line; Open reads
// them as written. A negative embedment depth is taken as 0, as a save writes it, so that a save
// never changes the wind.
#include <gtest/gtest.h>

#include <string>

#include "SectionTestSupport.h"
#include "core/Language.h"
#include "core/MemberLoadDecoding.h"
#include "modelfile/ModelFile.h"
#include "modelfile/ModelFileTexts.h"

using namespace quorvat;

namespace {

// A plane portal in T,m: columns 1 (joints 1-4) and 2 (2-5) 4.2 m high, beam 3; the wind data
// stands at line 16, the load lines from line 19.
std::string Portal(const std::string& depth, const std::string& zone, const std::string& loadLines) {
  return "HETHONG\nDONVI=T,M BAITOAN=PHANG NGAM=" + depth +
         "\n\nNUT\n  1 0 0 0\n  2 6 0 0\n  4 0 0 4.2\n  5 6 0 4.2\n\nPTTHANH\n  1 1 4\n  2 2 5\n  3 4 5\n"
         "TAITRONG 1\n  DNTAIGIO\n    VAL=" + zone + " DDH=B CSN=" + depth + " N=1.2\nTHTAI 1 GIO\nTAITHANH\n" +
         loadLines + "KETTHUC\n";
}

using qvtest::ReadModelFileAs;

// The wind of member 1 in case 1 as the analysis and the view take it.
MemberWindShape WindOfColumn(const Model& model) {
  MemberWindShape shape;
  EXPECT_TRUE(WindShapeOf(model, 0.0, 4.2, model.Members[0].UserLoads.Get(1).Loads.at(0), shape));
  return shape;
}

}  // namespace

TEST(WindDataReading, TheAnalysisRefusesWhatNoDialogGivesAndOpenReadsIt) {
  struct Case {
    const char* what;
    std::string text;
    int line;  // 0: the analysis reads it
    std::string message = {};
  };
  const Case cases[] = {
      {"width 0", Portal("0", "II,B", "  1 GX=0,0.8\n"), 19,
       FormatText(TextId::WindWidthNotPositive, {"1 GX=0,0.8", "1", "0"})},
      {"a negative width", Portal("0", "II,B", "  1 GX=-3,0.8\n"), 19,
       FormatText(TextId::WindWidthNotPositive, {"1 GX=-3,0.8", "1", "-3"})},
      {"a wind line ended at its key", Portal("0", "II,B", "  1 GX=3,0.8\n  2 GX\n"), 20,
       FormatText(TextId::WindWidthNotPositive, {"2 GX", "1", "0"})},
      {"factor 0", Portal("0", "II,B", "  1 GX=3,0\n"), 19, FormatText(TextId::WindFactorZero, {"1 GX=3,0", "1"})},
      {"sub-zone C", Portal("0", "II,C", "  1 GX=3,0.8\n"), 16, FormatText(TextId::WindZoneUnknown, {"II,C"})},
      {"zone IX", Portal("0", "IX,B", "  1 GX=3,0.8\n"), 16, FormatText(TextId::WindZoneUnknown, {"IX,B"})},
      {"suction on the lee side", Portal("0", "II,B", "  1 GX=3,0.8\n  2 GX=3,-0.6\n"), 0},
      {"sub-zone C without wind loads", Portal("0", "II,C", "  3 QT=0,1,0,0,-2\n"), 0},
  };
  const std::string path = (qvtest::TestHome() / "wind.QVM").string();
  for (const Case& c : cases) {
    Model model;
    qvtest::RecordingReporter opened;
    EXPECT_TRUE(ReadModelFileAs(ModelReader::Program, path, c.text, model, opened)) << c.what;
    EXPECT_TRUE(opened.messages.empty()) << c.what << ": " << opened.messages[0];
    qvtest::RecordingReporter analysed;
    EXPECT_EQ(ReadModelFileAs(ModelReader::Analysis, path, c.text, model, analysed), c.line == 0) << c.what;
    if (c.line == 0) {
      EXPECT_TRUE(analysed.messages.empty()) << c.what << ": " << analysed.messages[0];
      continue;
    }
    const std::string line = std::to_string(c.line);
    ASSERT_EQ(analysed.messages.size(), 1u) << c.what;
    EXPECT_EQ(analysed.messages[0], path + ":" + line + ": " + c.message + line) << c.what;
  }
}

// NGAM=-3 (the wind data's CSN=-3 with it) gives the wind of NGAM=0, which is what a save writes:
// at 0 and 4.2 m, 0.8 x 3 m wide, II,B, terrain B, factor 1.2, k(3 m) = 0.805 below 3 m, not the
// wind of 3 to 7.2 m the depth would make of it. The analysis says once that it takes it as 0.
TEST(WindDataReading, ANegativeEmbedmentDepthGivesTheWindOfTheSave) {
  const std::string path = (qvtest::TestHome() / "neg.QVM").string();
  const std::string text = Portal("-3", "II,B", "  1 GX=3,0.8\n");
  Model model;
  qvtest::RecordingReporter analysed;
  ASSERT_TRUE(ReadModelFileAs(ModelReader::Analysis, path, text, model, analysed));
  EXPECT_EQ(analysed.messages,
            std::vector<std::string>{path + ":2: " + FormatText(TextId::NegativeEmbedDepthTakenAsZero, {"-3"})});
  const MemberWindShape before = WindOfColumn(model);
  EXPECT_NEAR(before.startValue, 0.220230, 1e-6);
  EXPECT_NEAR(before.endValue, 0.233981, 1e-6);
  EXPECT_EQ(before.startPosition, 0.0);
  EXPECT_EQ(before.endPosition, 1.0);

  qvtest::RecordingReporter opened;
  ASSERT_TRUE(ReadModelFileAs(ModelReader::Program, path, text, model, opened));
  EXPECT_TRUE(opened.messages.empty());
  EXPECT_EQ(model.EmbedDepth, -3.0);  // read as written
  const std::vector<std::string> saved = qvtest::WrittenModelLines(model, opened, "neg_saved.QVM");
  ASSERT_FALSE(saved.empty());
  EXPECT_NE(saved[1].find("NGAM=0"), std::string::npos) << saved[1];
  Model reread;
  qvtest::RecordingReporter again;
  ASSERT_TRUE(ReadModelFileAs(ModelReader::Analysis, (qvtest::TestHome() / "neg_saved.QVM").string(),
                     qvtest::ReadBytes((qvtest::TestHome() / "neg_saved.QVM").string()), reread, again));
  EXPECT_TRUE(again.messages.empty()) << again.messages[0];
  const MemberWindShape after = WindOfColumn(reread);
  EXPECT_EQ(after.startValue, before.startValue);
  EXPECT_EQ(after.endValue, before.endValue);
}
