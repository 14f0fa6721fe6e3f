// The displacement work files of the results view: the records as a reading from the start of
// `<base>.c<k>` gives them, missing files and joints, progress and status.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "common/RecordingReporter.h"
#include "common/TestHome.h"
#include "core/Language.h"
#include "core/Paths.h"
#include "core/ResultFiles.h"
#include "shell/DisplacementWorkFile.h"

using namespace quorvat;
using qvtest::TestHome;
namespace fs = std::filesystem;

namespace {

using Translation = JointDisplacementIndex::Translation;

TJointResultRecord Joint(int number, double x, double y = 0, double z = 0) {
  TJointResultRecord r;
  r.JointNumber = number;
  r.Values = {x, y, z, 9, 9, 9};  // rotations are never copied
  return r;
}

// The reading the work file stands for: from the first record until both joints were met, a later
// record of either replacing an earlier one.
bool ScanFromStart(const std::vector<TJointResultRecord>& records, int jointI, int jointJ, Translation& atI,
                   Translation& atJ) {
  bool foundI = false, foundJ = false;
  for (const auto& r : records) {
    if (r.JointNumber == jointI) {
      atI = {r.Values[0], r.Values[1], r.Values[2]};
      foundI = true;
    }
    if (r.JointNumber == jointJ) {
      atJ = {r.Values[0], r.Values[1], r.Values[2]};
      foundJ = true;
    }
    if (foundI && foundJ) return true;
  }
  return false;
}

class DisplacementFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetCurrentLanguage(LanguageVietnamese);
    ResetModel(model);
    model.WorkFolder = TestHome().string();
    model.ModelFileName = (TestHome() / "job" / "frame.QVM").string();
    model.ModelBaseName = BaseName(model.ModelFileName);
    fs::create_directories(TestHome() / "job");
  }
  void WriteCase(int k, const std::vector<TJointResultRecord>& records) {
    ASSERT_TRUE(WriteJointResultFile(JointDisplacementFileName(model.ModelBaseName, k), records));
  }
  std::vector<TDisplacementWorkRecord> WorkFile(int k) {
    std::vector<TDisplacementWorkRecord> records;
    EXPECT_TRUE(ReadDisplacementWorkFile(JoinPath(model.WorkFolder, "chuyenvi.c" + std::to_string(k)), records).Opened);
    return records;
  }
  bool HasWorkFile(int k) const { return fs::exists(TestHome() / ("chuyenvi.c" + std::to_string(k))); }

  Model model;
  qvtest::RecordingReporter reporter;
};

}  // namespace

TEST(JointDisplacementIndex, AnswersAsAReadingFromTheStartWould) {
  // Small joint numbers, so that repeated and missing joints are common.
  std::mt19937 random(15);
  std::uniform_int_distribution<int> number(1, 12);
  for (int round = 0; round < 40; ++round) {
    std::vector<TJointResultRecord> records;
    const int count = round % 20;
    for (int i = 0; i < count; ++i) records.push_back(Joint(number(random), round * 100.0 + i, -i, 2.0 * i));
    const fs::path path = TestHome() / ("c" + std::to_string(round));
    ASSERT_TRUE(WriteJointResultFile(path.string(), records));
    JointDisplacementIndex index;
    ASSERT_TRUE(index.Read(path.string()).Opened);
    EXPECT_EQ(index.RecordCount(), count);
    for (int i = 0; i <= 13; ++i) {
      for (int j = 0; j <= 13; ++j) {
        Translation wantI{}, wantJ{}, gotI{}, gotJ{};
        const bool want = ScanFromStart(records, i, j, wantI, wantJ);
        ASSERT_EQ(index.FindEnds(i, j, gotI, gotJ), want) << round << ": " << i << "-" << j;
        if (!want) continue;
        EXPECT_EQ(gotI, wantI) << round << ": " << i << "-" << j;
        EXPECT_EQ(gotJ, wantJ) << round << ": " << i << "-" << j;
      }
    }
  }
  JointDisplacementIndex index;
  Translation a{}, b{};
  EXPECT_FALSE(index.Read((TestHome() / "none").string()).Opened);
  EXPECT_FALSE(index.FindEnds(1, 2, a, b));
  EXPECT_FALSE(index.FindEnds(-1, 70000, a, b));
}

TEST_F(DisplacementFileTest, RecordsFollowTheMemberArray) {
  // Joints and members out of number order, joint records in yet another order.
  AddNode(model, 0, 0, 0);    // 1
  AddNode(model, 0, 0, 3.5);  // 2
  AddNode(model, 6, 0, 3.5);  // 3
  model.Nodes[0].Number = 7;  // the first joint is number 7
  AddMember(model, 2, 3);
  AddMember(model, 7, 2);
  model.LoadCaseCount = 1;
  WriteCase(1, {Joint(3, 0.03, 0.0, -0.01), Joint(7, 0, 0, 0), Joint(2, 0.02, 0.001, -0.002)});

  EXPECT_EQ(BuildDisplacementFile(model, 1, 1, reporter), DisplacementBuild::Written);
  const auto work = WorkFile(1);
  ASSERT_EQ(work.size(), 2u);
  EXPECT_EQ(work[0].EndI, (std::array<double, 3>{0, 0, 3.5}));
  EXPECT_EQ(work[0].EndJ, (std::array<double, 3>{6, 0, 3.5}));
  EXPECT_EQ(work[0].TranslationI, (std::array<double, 3>{0.02, 0.001, -0.002}));
  EXPECT_EQ(work[0].TranslationJ, (std::array<double, 3>{0.03, 0.0, -0.01}));
  EXPECT_EQ(work[1].EndI, (std::array<double, 3>{0, 0, 0}));
  EXPECT_EQ(work[1].TranslationI, (std::array<double, 3>{0, 0, 0}));
  EXPECT_EQ(work[1].TranslationJ, (std::array<double, 3>{0.02, 0.001, -0.002}));
  EXPECT_TRUE(reporter.messages.empty());
  EXPECT_EQ(fs::file_size(TestHome() / "chuyenvi.c1"), 2 * DisplacementWorkRecordSize);

  // Status while building, cleared after; one member alone jumps to 100; the last case resets.
  ASSERT_EQ(reporter.statusTexts.size(), 2u);
  EXPECT_EQ(reporter.statusTexts[0], "Đang chuẩn bị số liệu ...");
  EXPECT_EQ(reporter.statusTexts[1], "");
  EXPECT_EQ(reporter.progress, (std::vector<int>{0, 100, 0}));
}

TEST_F(DisplacementFileTest, ProgressRunsThroughTheCases) {
  for (int i = 0; i < 5; ++i) AddNode(model, i, 0, 0);
  for (int i = 1; i <= 4; ++i) AddMember(model, i, i + 1);
  model.LoadCaseCount = 2;
  std::vector<TJointResultRecord> joints;
  for (int i = 1; i <= 5; ++i) joints.push_back(Joint(i, i));
  WriteCase(1, joints);
  WriteCase(2, joints);
  BuildDisplacementFile(model, 1, 2, reporter);
  EXPECT_EQ(reporter.progress, (std::vector<int>{0, 17, 33, 50}));  // 0 + round(50 * i / 3)
  reporter.progress.clear();
  BuildDisplacementFile(model, 2, 2, reporter);
  EXPECT_EQ(reporter.progress, (std::vector<int>{50, 67, 83, 100, 0}));
}

TEST_F(DisplacementFileTest, MissingCaseFileIsReportedAndTheOthersAreBuilt) {
  AddNode(model, 0, 0, 0);
  AddNode(model, 0, 0, 3);
  AddMember(model, 1, 2);
  model.LoadCaseCount = 3;
  WriteCase(1, {Joint(1, 0), Joint(2, 0.1)});
  WriteCase(3, {Joint(1, 0), Joint(2, 0.3)});
  model.ShowDisplacement = true;

  const DisplacementBuild expected[] = {DisplacementBuild::Written, DisplacementBuild::MissingSource,
                                        DisplacementBuild::Written};
  for (int k = 1; k <= 3; ++k) EXPECT_EQ(BuildDisplacementFile(model, k, 3, reporter), expected[k - 1]) << k;
  EXPECT_EQ(reporter.messages, (std::vector<std::string>{"Không tồn tại tệp tin chuyển vị phương án tải 2"}));
  EXPECT_FALSE(model.ShowDisplacement);
  EXPECT_TRUE(HasWorkFile(1));
  EXPECT_FALSE(HasWorkFile(2));
  ASSERT_EQ(WorkFile(3).size(), 1u);
  EXPECT_EQ(WorkFile(3)[0].TranslationJ[0], 0.3);
  EXPECT_EQ(reporter.progress.back(), 0);
}

TEST_F(DisplacementFileTest, JointWithoutRecordEndsTheFileThere) {
  for (int i = 0; i < 4; ++i) AddNode(model, i, 0, 0);
  AddMember(model, 1, 2);
  AddMember(model, 2, 3);  // joint 3 has no record
  AddMember(model, 3, 4);
  model.LoadCaseCount = 1;
  WriteCase(1, {Joint(1, 0.1), Joint(2, 0.2), Joint(4, 0.4)});
  EXPECT_EQ(BuildDisplacementFile(model, 1, 1, reporter), DisplacementBuild::Partial);
  ASSERT_EQ(WorkFile(1).size(), 1u);
  ASSERT_EQ(reporter.messages.size(), 1u);
  EXPECT_NE(reporter.messages[0].find("nút 3 của thanh 2"), std::string::npos) << reporter.messages[0];

  // A member whose joint is not in the model at all ends the file the same way.
  reporter.messages.clear();
  model.Members[0].NodeJ = 99;
  EXPECT_EQ(BuildDisplacementFile(model, 1, 1, reporter), DisplacementBuild::Partial);
  EXPECT_TRUE(WorkFile(1).empty());
  ASSERT_EQ(reporter.messages.size(), 1u);
  EXPECT_NE(reporter.messages[0].find("Thanh 1 nối với nút 99"), std::string::npos) << reporter.messages[0];
}
