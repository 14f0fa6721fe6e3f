// Floor loads follow their members. The sample building's floor loads, read from its floor-load
// file, keep the case totals worked out by hand (q x area of every floor a slab region covers)
// through Renumber, Divide, Join and Delete: in the model after the command and in the files its
// save writes, read back as Open reads them. Breaking crossing beams shares theirs out the same way.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "common/FloorLoadTotals.h"
#include "common/RecordingReporter.h"
#include "common/TestHome.h"
#include "core/Bien.h"
#include "core/CoreTexts.h"
#include "core/Language.h"
#include "core/Paths.h"
#include "core/Renumbering.h"
#include "geometry/GeometryCommands.h"
#include "geometry/IntersectionBreaking.h"
#include "geometry/MemberDivision.h"
#include "modelfile/ModelFile.h"
#include "modelfile/ModelFileSet.h"
#include "modelfile/SlabExchange.h"
#include "shell/ElementDeletion.h"

namespace quorvat {
namespace {

namespace fs = std::filesystem;

// The sample's slab regions, by hand: case 1 loads 0.45 T/m2 over 18 x 10.2 m on the floors at 3.6,
// 7.2 and 10.8; case 2 0.24 on the first two and 0.0975 on the roof.
constexpr double kFloorArea = 18.0 * 10.2;
constexpr double kDead = 0.45 * kFloorArea * 3;
constexpr double kLive = (0.24 * 2 + 0.0975) * kFloorArea;
// Beam 60 (6 m) takes a triangle of 1.35 at its middle and a trapezoid of 0.945 from 0.35 to 0.65
// of its length in case 1, and of 0.2925 and 0.20475 in case 2.
constexpr double kBeam60Dead = 6 * (0.5 * 1.35 + 0.65 * 0.945);
constexpr double kBeam60Live = 6 * (0.5 * 0.2925 + 0.65 * 0.20475);

// A copy of the sample in a folder of its own; the path of its model file.
std::string SampleCopy(const std::string& folder) {
  const fs::path from = QUORVAT_SAMPLES_SOURCE;
  const fs::path to = qvtest::TestHome() / folder;
  fs::create_directories(to);
  for (const char* extension : {".QVM", ".ts", ".dnv", ".dam"})
    fs::copy_file(from / (std::string("NHA3TANG") + extension), to / (std::string("NHA3TANG") + extension),
                  fs::copy_options::overwrite_existing);
  return (to / "NHA3TANG.QVM").string();
}

// The model and its floor loads as Open reads them.
void Open(const std::string& path, Model& model, qvtest::RecordingReporter& reporter) {
  ResetModel(model);
  model.ModelFileName = path;
  model.ModelBaseName = BaseName(path);
  ASSERT_TRUE(ReadModelFile(model, reporter));
  ASSERT_TRUE(ReadSlabTransferResult(model, reporter).Complete);
}

void Select(Model& model, const std::vector<int>& numbers) {
  for (TGraphLine& member : model.Members)
    member.Selected = std::find(numbers.begin(), numbers.end(), member.Number) != numbers.end() ? 1 : 0;
}

int UserLoadCount(const Model& model, const std::vector<int>& numbers) {
  int count = 0;
  for (const TGraphLine& member : model.Members)
    if (std::find(numbers.begin(), numbers.end(), member.Number) != numbers.end())
      for (const auto& entry : member.UserLoads.Entries()) count += entry.second.Count();
  return count;
}

const TGraphLine* MemberBetween(const Model& model, int a, int b) {
  for (const TGraphLine& member : model.Members)
    if ((member.NodeI == a && member.NodeJ == b) || (member.NodeI == b && member.NodeJ == a)) return &member;
  return nullptr;
}

void DivideBeam41(Model& model, qvtest::RecordingReporter& reporter) {
  Select(model, {41});
  ASSERT_EQ(DivideMembers(model, DivisionRequest{DivisionMode::Automatic, 2, {}}, reporter), GeometryOutcome::Changed);
}

TEST(FloorLoadsFollowMembers, TheCaseTotalsStandThroughEachCommandAndItsSave) {
  struct Command {
    const char* what;
    void (*run)(Model&, qvtest::RecordingReporter&);
    double dead, live;  // the floor totals after it, by hand
  };
  const Command commands[] = {
      {"renumber", [](Model& model, qvtest::RecordingReporter&) { ASSERT_TRUE(RenumberMembers(model)); }, kDead, kLive},
      {"divide 41 in two", DivideBeam41, kDead, kLive},
      {"divide 41, join its pieces",
       [](Model& model, qvtest::RecordingReporter& reporter) {
         DivideBeam41(model, reporter);
         const std::vector<int> pieces{41, model.LastMemberNo};
         Select(model, pieces);
         // Only the pieces' own loads (self weight) go; the question counts them alone.
         reporter.answers.push_back(true);
         const int own = UserLoadCount(model, pieces);
         ASSERT_TRUE(JoinSelectedMembers(model, reporter));
         ASSERT_EQ(reporter.questions.size(), 1u);
         EXPECT_EQ(reporter.questions[0], FormatText(TextId::JoinDropLoadsQuestion, {std::to_string(own)}));
       },
       kDead, kLive},
      {"delete 60",
       [](Model& model, qvtest::RecordingReporter& reporter) {
         Select(model, {60});
         ASSERT_TRUE(DeleteFrameElements(model, reporter));
       },
       kDead - kBeam60Dead, kLive - kBeam60Live},
  };
  for (const Command& command : commands) {
    SCOPED_TRACE(command.what);
    const std::string path = SampleCopy(command.what);
    Model model;
    qvtest::RecordingReporter reporter;
    Open(path, model, reporter);
    ASSERT_TRUE(reporter.messages.empty()) << reporter.messages[0];
    EXPECT_NEAR(qvtest::FloorLoadTotal(model, 1), -kDead, 1e-6);
    EXPECT_NEAR(qvtest::FloorLoadTotal(model, 2), -kLive, 1e-6);

    command.run(model, reporter);
    EXPECT_TRUE(reporter.messages.empty()) << reporter.messages[0];
    EXPECT_TRUE(model.FloorLoadFile.Carried);
    EXPECT_NEAR(qvtest::FloorLoadTotal(model, 1), -command.dead, 1e-6);
    EXPECT_NEAR(qvtest::FloorLoadTotal(model, 2), -command.live, 1e-6);
    // Until the save, the file is behind the members: a reading (a view's repaint) leaves them.
    ASSERT_TRUE(ReadSlabTransferResult(model, reporter).Complete);
    EXPECT_NEAR(qvtest::FloorLoadTotal(model, 1), -command.dead, 1e-6);

    ASSERT_TRUE(WriteModelFileSet(model, path, reporter));
    EXPECT_FALSE(model.FloorLoadFile.Carried);
    Model saved;
    qvtest::RecordingReporter opening;
    Open(path, saved, opening);
    // Nothing to name: every line names a member of the model, on it, forward.
    EXPECT_TRUE(opening.messages.empty()) << opening.messages[0];
    EXPECT_NEAR(qvtest::FloorLoadTotal(saved, 1), -command.dead, 1e-6);
    EXPECT_NEAR(qvtest::FloorLoadTotal(saved, 2), -command.live, 1e-6);
  }
}

// Renumbering: the beam that was 41 (joints 18 and 19) keeps its floor loads under its new number,
// and the column that now has number 41 takes none, in the saved file as in the model.
TEST(FloorLoadsFollowMembers, RenumberedBeamsKeepTheirOwnFloorLoads) {
  const std::string path = SampleCopy("renumbered");
  Model model;
  qvtest::RecordingReporter reporter;
  Open(path, model, reporter);
  const TGraphLine* beam = MemberBetween(model, 18, 19);
  ASSERT_TRUE(beam != nullptr);
  ASSERT_EQ(beam->Number, 41);
  const int loadsOfBeam = beam->SlabLoads.Get(1).Count();
  ASSERT_GT(loadsOfBeam, 0);

  ASSERT_TRUE(RenumberMembers(model));
  ASSERT_TRUE(WriteModelFileSet(model, path, reporter));
  Model saved;
  Open(path, saved, reporter);
  EXPECT_TRUE(reporter.messages.empty()) << reporter.messages[0];
  beam = MemberBetween(saved, 18, 19);
  ASSERT_TRUE(beam != nullptr);
  EXPECT_NE(beam->Number, 41);
  EXPECT_EQ(beam->SlabLoads.Get(1).Count(), loadsOfBeam);
  const TGraphLine& now41 = saved.Members[static_cast<std::size_t>(FindMemberIndex(saved, 41))];
  EXPECT_TRUE(now41.SlabLoads.IsEmpty()) << "member 41 now runs from " << now41.NodeI << " to " << now41.NodeJ;
}

// Two crossing beams broken where they cross: each piece takes the floor loads over it, and the
// totals stay: a triangle of 2 at the middle of 6 m (6) and 0.5 over 4 m (2).
TEST(FloorLoadsFollowMembers, BreakingCrossingBeamsSharesTheirFloorLoadsOut) {
  Model model;
  AddNode(model, 0, 0, 3);
  AddNode(model, 6, 0, 3);
  AddNode(model, 3, -2, 3);
  AddNode(model, 3, 2, 3);
  AddMember(model, 1, 2);
  AddMember(model, 3, 4);
  model.LoadCaseCount = 1;
  model.Members[0].SlabLoads.Edit(1).Add(TMemberLoad{20, {0, 0, 0.5, -2, 1, 0, 0, 0}});
  model.Members[1].SlabLoads.Edit(1).Add(TMemberLoad{14, {0, 0, 1, 0, 0, -0.5, 0, 0}});
  model.FloorLoadFile.Read = true;
  Select(model, {1, 2});
  qvtest::RecordingReporter reporter;

  ASSERT_TRUE(BreakAtIntersections(model, reporter));

  ASSERT_EQ(model.Members.size(), 4u);
  for (const TGraphLine& piece : model.Members) EXPECT_EQ(piece.SlabLoads.Get(1).Count(), 1) << piece.Number;
  EXPECT_NEAR(qvtest::FloorLoadTotal(model, 1), -8.0, 1e-12);
  EXPECT_TRUE(model.FloorLoadFile.Carried);
}

}  // namespace
}  // namespace quorvat
