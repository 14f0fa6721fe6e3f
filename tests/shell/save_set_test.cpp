// The model file and its detailing side files saved as one set: a save killed at any of its renames,
// or stopped by a full disk, leaves the old set or the new one whole for the next Open (which
// completes a save whose journal stood), never a new model beside old detailing.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/JournalAttacks.h"
#include "common/KilledRun.h"
#include "common/RecordingReporter.h"
#include "common/ScriptedFileHost.h"
#include "common/StoppedWriter.h"
#include "common/TestHome.h"
#include "core/FileSet.h"
#include "core/Language.h"
#include "core/LanguageMessages.h"
#include "core/Paths.h"
#include "modelfile/ModelFileSet.h"
#include "modelfile/ModelFileTexts.h"
#include "shell/FileCommands.h"

using namespace quorvat;
using qvtest::TestHome;
namespace fs = std::filesystem;

namespace {

class SaveSetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetModel(model);
    model.WorkFolder = ResolveWorkFolder();
    commands.emplace(program, host);
  }

  // The old set: title OLD, one member, one member type and one detailing member. The save child
  // makes each of them two and the title NEW.
  std::string WriteOldSet() {
    fs::remove_all(folder);
    fs::create_directories(folder);
    const auto old = std::make_unique<Model>();
    ResetModel(*old);
    old->ProjectTitle = "OLD";
    AddNode(*old, 0, 0, 0);
    AddNode(*old, 0, 0, 3);
    AddMember(*old, 1, 2);
    TCKien type;
    type.Name = type.OldName = "DAM1";
    old->MemberTypes.Add(type);
    TDetailingMember member;
    member.Name = "D1";
    old->DetailingMembers.Add(member);
    qvtest::RecordingReporter quiet;
    EXPECT_TRUE(WriteModelFileSet(*old, path, quiet));
    return path;
  }

  // The set the model was opened with: "old", "new", or what it mixes.
  std::string OpenedSet() const {
    const bool isNew = model.ProjectTitle == "NEW";
    const std::size_t count = isNew ? 2 : 1;
    if (model.Members.size() == count && static_cast<std::size_t>(model.MemberTypes.Count()) == count &&
        static_cast<std::size_t>(model.DetailingMembers.Count()) == count)
      return isNew ? "new" : "old";
    return "title " + model.ProjectTitle + ", " + std::to_string(model.Members.size()) + " members, " +
           std::to_string(model.MemberTypes.Count()) + " member types, " +
           std::to_string(model.DetailingMembers.Count()) + " detailing members";
  }

  const fs::path folder = TestHome() / "job";
  const std::string path = (folder / "frame.QVM").string();
  const std::string base = (folder / "frame").string();
  Model model;
  qvtest::RecordingReporter reporter;
  ProgramContext program{model, reporter};
  qvtest::ScriptedFileHost host;
  std::optional<FileCommands> commands;
};

}  // namespace

TEST_F(SaveSetTest, ASaveKilledAtAnyRenameLeavesTheOldSetOrTheNewOneForTheNextOpen) {
  const std::string child = JoinPath(ResolveProgramFolder(), "save_child");
  std::vector<std::string> sets;  // what the open found after each kill
  for (int k = 1; k < 30; ++k) {
    WriteOldSet();
    const int status = qvtest::RunKilledAtRename(child, folder.string(), k);
    if (status == -2) GTEST_SKIP() << "strace is not installed";
    const bool journalLeft = fs::exists(SaveJournalPath(base));
    reporter.messages.clear();
    ASSERT_TRUE(commands->OpenPath(path)) << "rename " << k;
    if (status == 0) {  // the save had fewer renames: it finished
      EXPECT_EQ(OpenedSet(), "new");
      EXPECT_TRUE(reporter.messages.empty());
      break;
    }
    ASSERT_EQ(status, -1) << "rename " << k;
    sets.push_back(OpenedSet());
    EXPECT_TRUE(sets.back() == "old" || sets.back() == "new") << "killed at rename " << k << ": " << sets.back();
    // A journal left standing is carried out, and the engineer is told which set he has.
    if (journalLeft) {
      EXPECT_EQ(sets.back(), "new") << "rename " << k;
      EXPECT_EQ(reporter.messages, std::vector<std::string>{FormatText(TextId::BrokenSaveCompleted, {base})});
    } else {
      EXPECT_TRUE(reporter.messages.empty()) << "rename " << k << ": " << reporter.messages.front();
    }
    EXPECT_FALSE(fs::exists(SaveJournalPath(base))) << "rename " << k;
    EXPECT_EQ(qvtest::HiddenFilesIn(folder), std::vector<std::string>{}) << "rename " << k;
  }
  // Quorvat.sys of the open, the backup, the journal, the model file, .dnv, .dam and Quorvat.sys:
  // old until the journal stood, new from the model file's rename on (the kills the fault was
  // found at among them).
  ASSERT_GE(sets.size(), 7u);
  const auto firstNew = std::find(sets.begin(), sets.end(), "new");
  EXPECT_EQ(std::count(firstNew, sets.end(), "new"), sets.end() - firstNew);
  EXPECT_GE(sets.end() - firstNew, 4);
}

TEST_F(SaveSetTest, ASaveStoppedByAFullDiskLeavesTheOldSetAndSaysWhichFile) {
  WriteOldSet();
  ASSERT_TRUE(commands->OpenPath(path));
  model.ProjectTitle = "NEW";
  TDetailingMember member;
  member.Name = "D2";
  model.DetailingMembers.Add(member);
  model.ModelModified = true;
  // Room for the model file and the .dnv, not for the two records of the .dam.
  const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit limit{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &limit), 0);
  rlimit small = limit;
  small.rlim_cur = 200000;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  const bool saved = commands->Save();
  setrlimit(RLIMIT_FSIZE, &limit);
  std::signal(SIGXFSZ, previousHandler);

  EXPECT_FALSE(saved);
  EXPECT_TRUE(model.ModelModified);
  ASSERT_EQ(reporter.messages.size(), 1u);
  EXPECT_EQ(reporter.messages[0].rfind(CannotSaveMessage(base + ".dam") + "\n", 0), 0u) << reporter.messages[0];
  EXPECT_EQ(qvtest::HiddenFilesIn(folder), std::vector<std::string>{});
  reporter.messages.clear();
  ASSERT_TRUE(commands->OpenPath(path));
  EXPECT_EQ(OpenedSet(), "old");
}

// A file of the journal's name that is not a journal of ours, or one that cannot be carried out,
// is never acted on: the open stops there and says why, leaving the model unnamed.
TEST_F(SaveSetTest, AJournalThatCannotBeCarriedOutStopsTheOpen) {
  // The message up to what it quotes of the system's own error.
  const auto saying = [this](int textId) {
    const std::string text = FormatText(textId, {textId == TextId::NotASaveJournal ? SaveJournalPath(base) : base, "\x01"});
    return text.substr(0, text.find('\x01'));
  };
  const struct {
    const char* what;
    std::string journal;
    int textId;
  } cases[] = {
      {"not a journal", "HETHONG\r\n", TextId::NotASaveJournal},
      {"a file of another model", "QUORVAT FILE SET 1\r\nR\t.other.dam.abc123\tother.dam\r\nEND\r\n",
       TextId::NotASaveJournal},
      {"a path outside the folder", "QUORVAT FILE SET 1\r\nR\t.frame.dam.abc123\t../frame.dam\r\nEND\r\n",
       TextId::NotASaveJournal},
      {"a file that cannot be replaced", "QUORVAT FILE SET 1\r\nR\t.frame.dam.abc123\tframe.dam\r\nEND\r\n",
       TextId::BrokenSaveNotCompleted},
  };
  for (const auto& c : cases) {
    WriteOldSet();
    qvtest::WriteBytes(SaveJournalPath(base), c.journal);
    // In the way of the rename: a folder where the .dam should go.
    qvtest::WriteBytes(folder / ".frame.dam.abc123", "new");
    fs::remove(base + ".dam");
    fs::create_directories(fs::path(base + ".dam") / "in the way");
    reporter.messages.clear();
    EXPECT_FALSE(commands->OpenPath(path)) << c.what;
    EXPECT_TRUE(model.ModelFileName.empty()) << c.what;
    ASSERT_EQ(reporter.messages.size(), 1u) << c.what;
    EXPECT_EQ(reporter.messages[0].rfind(saying(c.textId), 0), 0u) << c.what << ": " << reporter.messages[0];
    EXPECT_TRUE(fs::exists(SaveJournalPath(base))) << c.what;  // left for the engineer
  }
}

// Every journal that no save of the program leaves is refused by Open with the reason, before any
// file is touched, and nothing of another file is quoted.
TEST_F(SaveSetTest, OpenActsOnlyOnAJournalOfItsOwnSet) {
  const fs::path outside = folder.parent_path() / "outside";
  for (const qvtest::JournalAttack& attack :
       qvtest::JournalAttacks("QUORVAT FILE SET 1", "frame.qvj", "frame.dam", "frame.dnv", "frame.2.QVM")) {
    WriteOldSet();
    fs::remove_all(outside);
    fs::create_directories(outside);
    qvtest::WriteBytes(outside / "victim", qvtest::OutsideSecret);
    attack.place(folder, outside);
    const std::vector<std::string> before = qvtest::FolderSnapshot(folder);
    const std::vector<std::string> outsideBefore = qvtest::FolderSnapshot(outside);
    reporter.messages.clear();
    EXPECT_FALSE(commands->OpenPath(path)) << attack.what;
    ASSERT_EQ(reporter.messages.size(), 1u) << attack.what;
    const std::string& said = reporter.messages[0];
    const std::string expected = attack.foreign ? FormatText(TextId::NotASaveJournal, {SaveJournalPath(base), "\x01"})
                                                : FormatText(TextId::BrokenSaveNotCompleted, {base, "\x01"});
    EXPECT_EQ(said.rfind(expected.substr(0, expected.find('\x01')), 0), 0u) << attack.what << ": " << said;
    EXPECT_NE(said.find(attack.names), std::string::npos) << attack.what << ": " << said;
    EXPECT_EQ(said.find("secret"), std::string::npos) << attack.what << ": " << said;
    EXPECT_EQ(qvtest::FolderSnapshot(folder), before) << attack.what;
    EXPECT_EQ(qvtest::FolderSnapshot(outside), outsideBefore) << attack.what;
  }
}

// A Save and an Open of one model by two programs at once: the Open never takes the live save's
// temporary files for left-over ones nor carries out its journal under it; a save whose temporary
// file another program removed fails and says so, leaving the old set.
TEST_F(SaveSetTest, ASaveAndAnOpenAtOnceLeaveOneWholeSet) {
  const struct {
    const char* what;
    int stage;        // where the writer stops: 0 temporary files written, 1 the journal stands
    bool removeTemporary;  // the other program removes the writer's temporary .dam
    const char* opened;    // what the other program's Open finds
    bool saved;
  } cases[] = {
      {"Open while the temporary files are written", 0, false, "old", true},
      {"Open while the journal stands", 1, false, "new", true},
      {"a temporary file removed under the writer", 0, true, "old", false},
  };
  for (const auto& c : cases) {
    WriteOldSet();
    qvtest::StoppedWriter writer(c.stage, c.stage == 0, [this] {
      if (!commands->OpenPath(path)) return 2;
      model.ProjectTitle = "NEW";
      AddNode(model, 6, 0, 3);
      AddMember(model, 2, 3);
      TCKien type;
      type.Name = type.OldName = "COT1";
      model.MemberTypes.Add(type);
      TDetailingMember member;
      member.Name = "D2";
      model.DetailingMembers.Add(member);
      if (WriteModelFileSet(model, path, reporter)) return 0;
      return !reporter.messages.empty() && reporter.messages.back().find(".frame.dam.") != std::string::npos ? 1 : 3;
    });
    ASSERT_TRUE(writer.Reached()) << c.what;
    if (c.removeTemporary) {
      for (const std::string& name : qvtest::HiddenFilesIn(folder))
        if (name.starts_with(".frame.dam.")) fs::remove(folder / name);
    }
    reporter.messages.clear();
    EXPECT_TRUE(commands->OpenPath(path)) << c.what;
    EXPECT_EQ(OpenedSet(), c.opened) << c.what;
    EXPECT_TRUE(reporter.messages.empty()) << c.what << ": " << reporter.messages.front();
    if (c.stage == 0) EXPECT_EQ(qvtest::HiddenFilesIn(folder).size(), c.removeTemporary ? 2u : 3u) << c.what;
    EXPECT_EQ(writer.Finish(), c.saved ? 0 : 1) << c.what;
    reporter.messages.clear();
    ASSERT_TRUE(commands->OpenPath(path)) << c.what;
    EXPECT_EQ(OpenedSet(), c.saved ? "new" : "old") << c.what;
    EXPECT_EQ(qvtest::HiddenFilesIn(folder), std::vector<std::string>{}) << c.what;
    EXPECT_FALSE(fs::exists(SaveJournalPath(base))) << c.what;
  }
}

// A model file reached through a symbolic link is not saved through it, in either branch of the
// save, and a backup that cannot be written stops the save: each is said, and no file changes.
TEST_F(SaveSetTest, ASaveThatCannotBeMadeSoundlyChangesNoFile) {
  const fs::path outside = folder.parent_path() / "outside";
  const struct {
    const char* what;
    bool damagedSideFiles;  // the save asks whether to replace them; the answer is "No"
    bool backupBlocked;
    const char* names;
  } cases[] = {
      {"the model file is a link", false, false, "frame.QVM"},
      {"the model file alone through a link", true, false, "frame.QVM"},
      {"a backup in the way", false, true, "frame.luu"},
  };
  for (const auto& c : cases) {
    WriteOldSet();
    ASSERT_TRUE(commands->OpenPath(path));
    fs::remove_all(outside);
    fs::create_directories(outside);
    if (c.backupBlocked) {
      fs::create_directories(base + ".luu/in the way");
    } else {
      fs::rename(path, outside / "real.QVM");
      fs::create_symlink("../outside/real.QVM", path);
    }
    if (c.damagedSideFiles) qvtest::WriteBytes(base + ".dam", "cut");
    const std::vector<std::string> before = qvtest::FolderSnapshot(folder);
    const std::vector<std::string> outsideBefore = qvtest::FolderSnapshot(outside);
    model.ProjectTitle = "NEW";
    model.ModelModified = true;
    reporter.messages.clear();
    reporter.answers = {false};
    EXPECT_FALSE(commands->Save()) << c.what;
    EXPECT_TRUE(model.ModelModified) << c.what;
    ASSERT_FALSE(reporter.messages.empty()) << c.what;
    EXPECT_NE(reporter.messages.back().find(c.names), std::string::npos) << c.what << ": " << reporter.messages.back();
    EXPECT_EQ(qvtest::FolderSnapshot(folder), before) << c.what;
    EXPECT_EQ(qvtest::FolderSnapshot(outside), outsideBefore) << c.what;
    fs::remove_all(base + ".luu");
  }
}
