// The model file and its detailing side files saved as one set: a save killed at any of its renames,
// or stopped by a full disk, leaves the old set or the new one whole for the next Open (which
// completes a save whose journal stood), never a new model beside old detailing.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <algorithm>
#include <csignal>
#include <chrono>
#include <filesystem>
#include <functional>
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
#include "core/CoreTexts.h"
#include "core/Paths.h"
#include "core/TextFile.h"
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

  // One program's save of the set, as in a second process: opens the model, names it `title` and
  // adds `more` members, member types and detailing members. 0 saved, 1 refused as another program
  // is saving, 2 not opened, 3 another failure.
  int SaveAs(const std::string& title, int more) {
    if (!commands->OpenPath(path)) return 2;
    model.ProjectTitle = title;
    for (int k = 0; k < more; ++k) {
      AddNode(model, 6.0 * (k + 1), 0, 3);
      AddMember(model, 2, static_cast<int>(model.Nodes.size()));
      TCKien type;
      type.Name = type.OldName = "COT" + std::to_string(k + 1);
      model.MemberTypes.Add(type);
      TDetailingMember member;
      member.Name = "D" + std::to_string(k + 2);
      model.DetailingMembers.Add(member);
    }
    reporter.messages.clear();
    if (WriteModelFileSet(model, path, reporter)) return 0;
    const std::string busy = FormatText(TextId::FileSetBusy, {SaveJournalPath(base)});
    return !reporter.messages.empty() && reporter.messages.back().find(busy) != std::string::npos ? 1 : 3;
  }

  // The title of the set the model was opened with and whether its files are of one save: as many
  // members, member types and detailing members.
  std::string OpenedTitle() const {
    const std::size_t members = model.Members.size();
    if (static_cast<std::size_t>(model.MemberTypes.Count()) != members ||
        static_cast<std::size_t>(model.DetailingMembers.Count()) != members)
      return "mixed";
    return model.ProjectTitle + " " + std::to_string(members);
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
  // Quorvat.sys of the open, the backup, the model file, .dnv, .dam and Quorvat.sys: old until the
  // journal stood, new from the model file's rename on (the kills the fault was found at among
  // them).
  ASSERT_GE(sets.size(), 6u);
  const auto firstNew = std::find(sets.begin(), sets.end(), "new");
  EXPECT_EQ(std::count(firstNew, sets.end(), "new"), sets.end() - firstNew);
  EXPECT_GE(sets.end() - firstNew, 4);

  // Killed as it puts its journal in place (renameat2, which never replaces one): the old set.
  WriteOldSet();
  ASSERT_EQ(qvtest::RunKilledAtRename(child, folder.string(), 1, {}, "renameat2"), -1);
  reporter.messages.clear();
  ASSERT_TRUE(commands->OpenPath(path));
  EXPECT_EQ(OpenedSet(), "old");
  EXPECT_TRUE(reporter.messages.empty()) << reporter.messages.front();
  EXPECT_FALSE(fs::exists(SaveJournalPath(base)));
  EXPECT_EQ(qvtest::HiddenFilesIn(folder), std::vector<std::string>{});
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
    if (c.stage == 0) {
      EXPECT_EQ(qvtest::HiddenFilesIn(folder).size(), c.removeTemporary ? 2u : 3u) << c.what;
    }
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

namespace {

// Runs `save` in a second process that ends (as a kill ends it) once its journal stands: its
// temporary files and journal stay, nothing is renamed yet. Its exit status, 9 there.
int EndedOnceItsJournalStands(const std::function<int()>& save) {
  const pid_t child = ::fork();
  if (child == 0) {
    SetFileSetStageHookForTesting([](int stage) {
      if (stage == 1) _exit(9);
    });
    _exit(save());
  }
  int status = 0;
  return ::waitpid(child, &status, 0) == child && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The journal as an earlier version wrote it: the temporary's inode alone, nothing of the files.
void MakeEarlierVersionsJournal(const std::string& journal) {
  std::string text;
  for (const std::string& line : SplitLines(qvtest::ReadBytes(journal))) {
    std::vector<std::string> fields;
    for (std::size_t start = 0;;) {
      const std::size_t tab = line.find('\t', start);
      fields.push_back(line.substr(start, tab == std::string::npos ? tab : tab - start));
      if (tab == std::string::npos) break;
      start = tab + 1;
    }
    if (fields.size() == 5) {
      const std::size_t inode = fields[3].find(':') + 1;  // "<device>:<inode>:<size>:<time>"
      fields[3] = fields[3].substr(inode, fields[3].find(':', inode) - inode);
      fields.pop_back();
    }
    std::string joined;
    for (const std::string& field : fields) joined += (joined.empty() ? "" : "\t") + field;
    text += joined + "\r\n";
  }
  qvtest::WriteBytes(journal, text);
}

}  // namespace

// A save ended once its journal stood, then the files changed by another program (or by hand): the
// next Open does not carry the journal out over the later files. It says so, keeps every file as
// it stands and leaves the temporary files for the engineer. A journal of an earlier version,
// which records nothing of the files, is carried out only where no file is newer than it.
TEST_F(SaveSetTest, AJournalOlderThanItsFilesIsNotCarriedOut) {
  const auto hoursAgo = [](int hours) { return fs::file_time_type::clock::now() - std::chrono::hours(hours); };
  const struct {
    const char* what;
    std::function<void()> change;
    bool carriedOut;
    const char* names;  // the file said to have changed
  } cases[] = {
      {"nothing changed since", [] {}, true, ""},
      {"the model file saved again by another program",
       [this] {
         qvtest::WriteBytes(folder / "elsewhere", "HETHONG\r\n");
         fs::rename(folder / "elsewhere", path);
       },
       false, "frame.QVM"},
      {"the model file edited in place",
       [this] { qvtest::WriteBytes(path, qvtest::ReadBytes(path) + "\r\n"); }, false, "frame.QVM"},
      {"the detailing file removed", [this] { fs::remove(base + ".dam"); }, false, "frame.dam"},
      {"an earlier version's journal, nothing changed since",
       [this] { MakeEarlierVersionsJournal(SaveJournalPath(base)); }, true, ""},
      {"an earlier version's journal, the detailing saved since",
       [&] {
         MakeEarlierVersionsJournal(SaveJournalPath(base));
         for (const auto& entry : fs::directory_iterator(folder)) fs::last_write_time(entry.path(), hoursAgo(2));
         fs::last_write_time(SaveJournalPath(base), hoursAgo(1));
         qvtest::WriteBytes(base + ".dnv", qvtest::ReadBytes(base + ".dnv"));
       },
       false, "frame.dnv"},
  };
  for (const auto& c : cases) {
    WriteOldSet();
    ASSERT_EQ(EndedOnceItsJournalStands([this] { return SaveAs("NEW", 1); }), 9) << c.what;
    ASSERT_TRUE(fs::exists(SaveJournalPath(base))) << c.what;
    c.change();
    const std::vector<std::string> before = qvtest::FolderSnapshot(folder);
    reporter.messages.clear();
    EXPECT_EQ(commands->OpenPath(path), c.carriedOut) << c.what;
    ASSERT_EQ(reporter.messages.size(), 1u) << c.what << ": " << reporter.messages.back();
    const std::string& said = reporter.messages[0];
    if (c.carriedOut) {
      EXPECT_EQ(said, FormatText(TextId::BrokenSaveCompleted, {base})) << c.what;
      EXPECT_EQ(OpenedSet(), "new") << c.what;
      EXPECT_EQ(qvtest::HiddenFilesIn(folder), std::vector<std::string>{}) << c.what;
      continue;
    }
    const std::string refused = FormatText(TextId::BrokenSaveNotCompleted, {base, "\x01"});
    EXPECT_EQ(said.rfind(refused.substr(0, refused.find('\x01')), 0), 0u) << c.what << ": " << said;
    EXPECT_NE(said.find(c.names), std::string::npos) << c.what << ": " << said;
    EXPECT_NE(said.find(".frame.QVM."), std::string::npos) << c.what << ": " << said;  // where that save is
    EXPECT_EQ(qvtest::FolderSnapshot(folder), before) << c.what;
    EXPECT_EQ(qvtest::HiddenFilesIn(folder).size(), 3u) << c.what;
  }
}

// Two programs saving one model at once, through the real writer in two processes: the second
// waits while the first holds the set, so both say "saved" and the later set stands whole; saves
// started together any number of times never leave a mix of the two.
TEST_F(SaveSetTest, TwoSavesAtOnceLeaveOneWholeSet) {
  const auto saveInChild = [this](const std::string& title, int more) {
    const pid_t child = ::fork();
    if (child == 0) _exit(SaveAs(title, more));
    return child;
  };
  const auto exitOf = [](pid_t child) {
    int status = 0;
    return ::waitpid(child, &status, 0) == child && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  };
  WriteOldSet();
  {
    // The first holds its temporary files written, its journal not yet placed.
    qvtest::StoppedWriter first(0, true, [this] { return SaveAs("A", 1); });
    ASSERT_TRUE(first.Reached());
    const pid_t second = saveInChild("B", 2);
    ::usleep(300000);  // the second comes to the set meanwhile (unheld, it would have finished by now)
    EXPECT_EQ(first.Finish(), 0);
    EXPECT_EQ(exitOf(second), 0);
  }
  reporter.messages.clear();
  ASSERT_TRUE(commands->OpenPath(path));
  EXPECT_EQ(OpenedTitle(), "B 3");
  EXPECT_TRUE(reporter.messages.empty()) << reporter.messages.front();

  for (int round = 0; round < 10; ++round) {
    WriteOldSet();
    const pid_t a = saveInChild("A", 1);
    const pid_t b = saveInChild("B", 2);
    EXPECT_EQ(exitOf(a), 0) << "round " << round;
    EXPECT_EQ(exitOf(b), 0) << "round " << round;
    reporter.messages.clear();
    ASSERT_TRUE(commands->OpenPath(path)) << "round " << round;
    const std::string opened = OpenedTitle();
    // Each save's files whole (a save that opened the other's set builds on it).
    EXPECT_TRUE(opened == "A 2" || opened == "B 3" || opened == "A 4" || opened == "B 4") << "round " << round << ": "
                                                                                            << opened;
    EXPECT_TRUE(reporter.messages.empty()) << "round " << round << ": " << reporter.messages.front();
    EXPECT_EQ(qvtest::HiddenFilesIn(folder), std::vector<std::string>{}) << "round " << round;
  }
}
