// The model file and its detailing side files saved as one set: a save killed at any of its renames,
// or stopped by a full disk, leaves the old set or the new one whole for the next Open (which
// completes a save whose journal stood), never a new model beside old detailing.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>

#include <algorithm>
#include <csignal>
#include <chrono>
#include <cstddef>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/JournalAttacks.h"
#include "common/KilledRun.h"
#include "common/NewSet.h"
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
#include "modelfile/ModelReadAhead.h"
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
    const std::string folderBusy = FormatText(TextId::FileSetFolderBusy, {folder.string()});
    return !reporter.messages.empty() && (reporter.messages.back().find(busy) != std::string::npos ||
                                          reporter.messages.back().find(folderBusy) != std::string::npos)
               ? 1
               : 3;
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

// The open either reads the files itself or, started on the model file, takes the model read while
// the program started, at once after the kill (however new the file; the read-ahead's own wait for
// a settled file aside): it is taken only where it is still the file the settled set holds.
TEST_F(SaveSetTest, ASaveKilledAtAnyRenameLeavesTheOldSetOrTheNewOneForTheNextOpen) {
  const std::string child = JoinPath(ResolveProgramFolder(), "save_child");
  for (const bool readAhead : {false, true}) {
    SCOPED_TRACE(readAhead ? "the model read ahead" : "the model read by the open");
    std::vector<std::string> sets;  // what the open found after each kill
    int taken = 0;                  // opens that took the model read ahead
    for (int k = 1; k < 30; ++k) {
      WriteOldSet();
      const int status = qvtest::RunKilledAtRename(child, folder.string(), k);
      if (status == -2) GTEST_SKIP() << "strace is not installed";
      const bool journalLeft = fs::exists(SaveJournalPath(base));
      reporter.messages.clear();
      std::optional<ModelReadAhead> ahead;
      if (readAhead) program.OfferReadAhead(&ahead.emplace(path, std::chrono::milliseconds(0)));
      ASSERT_TRUE(commands->OpenPath(path)) << "rename " << k;
      ASSERT_EQ(program.TakeReadAhead(), nullptr);
      if (ahead && ahead->TakenFileIdentity(path)) ++taken;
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
    if (readAhead) {
      EXPECT_GT(taken, 0);
    }
  }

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

// A Save and an Open of one model by two programs at once: the Open waits for the save at work
// (it never takes the live save's temporary files for left-over ones nor carries out its journal
// under it) and reads the set the save leaves; a save whose temporary file another program
// removed fails and says so, leaving the old set.
TEST_F(SaveSetTest, ASaveAndAnOpenAtOnceLeaveOneWholeSet) {
  const struct {
    const char* what;
    int stage;        // where the writer stops: 0 temporary files written, 1 the journal stands
    bool removeTemporary;  // the other program removes the writer's temporary .dam
    const char* opened;    // what the other program's Open finds
    bool saved;
  } cases[] = {
      {"Open while the temporary files are written", 0, false, "new", true},
      {"Open while the journal stands", 1, false, "new", true},
      {"a temporary file removed under the writer", 0, true, "old", false},
  };
  for (const bool readAhead : {false, true}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(readAhead ? "the model read ahead while the writer is stopped" : "the model read by the open");
      WriteOldSet();
      qvtest::StoppedWriter writer(c.stage, c.stage == 0, [this] {
        if (!commands->OpenPath(path)) return 2;
        qvtest::ChangeIntoTheNewSet(model);
        if (WriteModelFileSet(model, path, reporter)) return 0;
        return !reporter.messages.empty() && reporter.messages.back().find(".frame.dam.") != std::string::npos ? 1 : 3;
      });
      ASSERT_TRUE(writer.Reached()) << c.what;
      if (c.removeTemporary) {
        for (const std::string& name : qvtest::HiddenFilesIn(folder))
          if (name.starts_with(".frame.dam.")) fs::remove(folder / name);
      }
      if (c.stage == 0) {
        EXPECT_EQ(qvtest::HiddenFilesIn(folder).size(), c.removeTemporary ? 2u : 3u) << c.what;
      }
      // Read ahead (at once, however new the file) while the writer is stopped.
      std::optional<ModelReadAhead> ahead;
      if (readAhead) {
        ahead.emplace(path, std::chrono::milliseconds(0)).Wait();
        program.OfferReadAhead(&*ahead);
      }
      // The writer goes on now; the Open waits for it, as long as it holds the folder.
      writer.Go();
      reporter.messages.clear();
      EXPECT_TRUE(commands->OpenPath(path)) << c.what;
      ASSERT_EQ(program.TakeReadAhead(), nullptr);
      EXPECT_EQ(OpenedSet(), c.opened) << c.what;
      EXPECT_TRUE(reporter.messages.empty()) << c.what << ": " << reporter.messages.front();
      EXPECT_EQ(writer.Finish(), c.saved ? 0 : 1) << c.what;
      reporter.messages.clear();
      ASSERT_TRUE(commands->OpenPath(path)) << c.what;
      EXPECT_EQ(OpenedSet(), c.saved ? "new" : "old") << c.what;
      EXPECT_EQ(qvtest::HiddenFilesIn(folder), std::vector<std::string>{}) << c.what;
      EXPECT_FALSE(fs::exists(SaveJournalPath(base))) << c.what;
    }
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

// Rewrites each line of the journal, as its fields, by `change`; the head as the earlier form's.
void RewriteJournal(const std::string& journal, const std::function<void(std::vector<std::string>&)>& change) {
  std::string text;
  for (const std::string& line : SplitLines(qvtest::ReadBytes(journal))) {
    std::vector<std::string> fields;
    for (std::size_t start = 0;;) {
      const std::size_t tab = line.find('\t', start);
      fields.push_back(line.substr(start, tab == std::string::npos ? tab : tab - start));
      if (tab == std::string::npos) break;
      start = tab + 1;
    }
    if (fields[0] == "QUORVAT FILE SET 2") fields[0] = "QUORVAT FILE SET 1";
    change(fields);
    std::string joined;
    for (const std::string& field : fields) joined += (joined.empty() ? "" : "\t") + field;
    text += joined + "\r\n";
  }
  qvtest::WriteBytes(journal, text);
}

// The journal as the version before wrote it: each file as "<device>:<inode>:<size>:<modified>"
// (a file replaced without its change time), of the device `device`.
void MakeJournalWithDevices(const std::string& journal, unsigned long long device) {
  RewriteJournal(journal, [device](std::vector<std::string>& fields) {
    for (std::size_t k = 3; fields.size() == 5 && k < 5; ++k) {
      if (fields[k] == "-") continue;
      if (k == 4) fields[k] = fields[k].substr(0, fields[k].rfind(':'));
      fields[k] = std::to_string(device) + ":" + fields[k];
    }
  });
}

// The journal as an earlier version wrote it: the temporary's inode alone, nothing of the files.
void MakeEarlierVersionsJournal(const std::string& journal) {
  RewriteJournal(journal, [](std::vector<std::string>& fields) {
    if (fields.size() != 5) return;
    fields[3] = fields[3].substr(0, fields[3].find(':'));  // "<inode>:<size>:<time>"
    fields.pop_back();
  });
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
// started together any number of times never leave a mix of the two. Each save reads the side
// files on disk (whether they are damaged) under the folder's shared hold: read between the other
// save's renames, a new .dam beside the old .dnv would pass for damaged side files, and the
// unanswered question would leave the model alone written beside the other's detailing.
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
  // The second's Open waited for the first save, and its save builds on that set.
  reporter.messages.clear();
  ASSERT_TRUE(commands->OpenPath(path));
  EXPECT_EQ(OpenedTitle(), "B 4");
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

// An Open reads the model file and its side files under the folder's shared hold: a save by
// another program started meanwhile waits for the reads and puts its set in place after them, so
// that the Open has the old set whole and the next Open the new one whole.
TEST_F(SaveSetTest, ASaveWaitsForTheReadsOfAnOpen) {
  WriteOldSet();
  const std::string oldModel = qvtest::ReadBytes(path);
  // The saver starts once the reader holds the folder (forked before, it holds none of the
  // reader's descriptors).
  int go[2] = {-1, -1};
  ASSERT_EQ(::pipe(go), 0);
  const pid_t saver = ::fork();
  if (saver == 0) {
    char note = 0;
    _exit(::read(go[0], &note, 1) == 1 ? SaveAs("NEW", 1) : 7);
  }
  {
    const FileSetReading reading(SaveJournalPath(base));
    ASSERT_EQ(reading.Hold(), FileSetReading::State::Held);
    ASSERT_EQ(::write(go[1], "g", 1), 1);
    ::usleep(400000);  // unheld, the save would have put its set in place by now
    EXPECT_EQ(qvtest::ReadBytes(path), oldModel);
    EXPECT_FALSE(fs::exists(SaveJournalPath(base)));
  }
  int status = 0;
  ASSERT_EQ(::waitpid(saver, &status, 0), saver);
  ::close(go[0]);
  ::close(go[1]);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  reporter.messages.clear();
  ASSERT_TRUE(commands->OpenPath(path));
  EXPECT_EQ(OpenedTitle(), "NEW 2");
  EXPECT_TRUE(reporter.messages.empty()) << reporter.messages.front();
}

namespace {

int endAtStage = 1;
std::function<void(int)> atStage;

// Runs `save` in a second process that ends (as a kill ends it) at its first `stage` (1 the
// journal stands, 2 the first file renamed): its exit status, 9 there.
int EndedAtStage(int stage, const std::function<int()>& save) {
  endAtStage = stage;
  const pid_t child = ::fork();
  if (child == 0) {
    SetFileSetStageHookForTesting([](int reached) {
      if (reached == endAtStage) _exit(9);
    });
    _exit(save());
  }
  int status = 0;
  return ::waitpid(child, &status, 0) == child && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

// A save ended with its journal standing, then its files as a reboot, a hand or a copy leaves them:
// the disk mounted again under another device number (which an earlier version's journal
// recorded) is the same set, and the journal is carried out; a file put in place and then edited,
// a file edited in place with its time put back, and a copy of the folder (new files) are not the
// files the journal recorded: the Open says which and what, and touches nothing.
TEST_F(SaveSetTest, AJournalKnowsItsFilesByWhatStaysWithThem) {
  const auto device = [this] {
    struct stat info {};
    ::stat(folder.c_str(), &info);
    return static_cast<unsigned long long>(info.st_dev);
  };
  const fs::path copied = folder.parent_path() / "copied";
  const struct {
    const char* what;
    int stage;  // where the save ended: 1 its journal stood, 2 the model file renamed
    std::function<void()> change;
    int said;            // the text the refusal gives for the file, 0 where carried out
    const char* names;   // the file it names
  } cases[] = {
      {"the version before's journal, the same device", 1,
       [&] { MakeJournalWithDevices(SaveJournalPath(base), device()); }, 0, ""},
      {"the version before's journal, the disk mounted again under another number", 1,
       [&] { MakeJournalWithDevices(SaveJournalPath(base), device() + 1); }, 0, ""},
      {"the version before's journal after the first rename, another number", 2,
       [&] { MakeJournalWithDevices(SaveJournalPath(base), device() + 7); }, 0, ""},
      {"the model file edited in place, its size and time put back", 1,
       [this] {
         struct stat info {};
         ::stat(path.c_str(), &info);
         std::string bytes = qvtest::ReadBytes(path);
         bytes[bytes.size() / 2] = bytes[bytes.size() / 2] == 'X' ? 'Y' : 'X';
         std::FILE* file = std::fopen(path.c_str(), "r+b");
         std::fwrite(bytes.data(), 1, bytes.size(), file);
         std::fclose(file);
         const timespec times[2] = {info.st_atim, info.st_mtim};
         ::utimensat(AT_FDCWD, path.c_str(), times, 0);
       },
       TextId::FileSetChanged, "frame.QVM"},
      {"the model file put in place and then edited", 2,
       [this] { qvtest::WriteBytes(path, qvtest::ReadBytes(path) + "\r\n"); }, TextId::FileSetPlacedChanged,
       "frame.QVM"},
      {"the folder copied after the first rename", 2,
       [&] {
         fs::remove_all(copied);
         fs::copy(folder, copied, fs::copy_options::recursive);
         for (const auto& entry : fs::directory_iterator(folder))
           fs::last_write_time(copied / entry.path().filename(), fs::last_write_time(entry.path()));
         fs::remove_all(folder);
         fs::rename(copied, folder);
       },
       TextId::FileSetNotRecognised, "frame.QVM"},
  };
  for (const auto& c : cases) {
    WriteOldSet();
    ASSERT_EQ(EndedAtStage(c.stage, [this] { return SaveAs("NEW", 1); }), 9) << c.what;
    ASSERT_TRUE(fs::exists(SaveJournalPath(base))) << c.what;
    c.change();
    const std::vector<std::string> before = qvtest::FolderSnapshot(folder);
    reporter.messages.clear();
    EXPECT_EQ(commands->OpenPath(path), c.said == 0) << c.what;
    ASSERT_EQ(reporter.messages.size(), 1u) << c.what;
    const std::string& said = reporter.messages[0];
    if (c.said == 0) {
      EXPECT_EQ(said, FormatText(TextId::BrokenSaveCompleted, {base})) << c.what;
      EXPECT_EQ(OpenedSet(), "new") << c.what;
      EXPECT_EQ(qvtest::HiddenFilesIn(folder), std::vector<std::string>{}) << c.what;
      continue;
    }
    const std::string reason = FormatText(c.said, {path, "\x01"});
    EXPECT_NE(said.find(reason.substr(0, reason.find('\x01'))), std::string::npos) << c.what << ": " << said;
    EXPECT_EQ(qvtest::FolderSnapshot(folder), before) << c.what;
    EXPECT_TRUE(fs::exists(SaveJournalPath(base))) << c.what;
  }
}

// Another program gives a temporary file's name to a hard link of a file outside the folder while
// the journal is carried out, between two renames: the settling stops before that rename, says
// which file, and keeps the journal and the temporary files not yet put in place; the outside
// file is never put in the set.
TEST_F(SaveSetTest, ATemporaryFileSwappedBetweenRenamesIsNotPutInPlace) {
  const fs::path outside = folder.parent_path() / "outside";
  WriteOldSet();
  const std::string oldDetailing = qvtest::ReadBytes(base + ".dam");
  ASSERT_EQ(EndedAtStage(1, [this] { return SaveAs("NEW", 1); }), 9);
  fs::remove_all(outside);
  fs::create_directories(outside);
  qvtest::WriteBytes(outside / "victim", qvtest::OutsideSecret);
  std::string swapped;
  atStage = [&](int stage) {
    if (stage != 2 || !swapped.empty()) return;
    for (const std::string& name : qvtest::HiddenFilesIn(folder)) {
      if (!name.starts_with(".frame.dam.")) continue;
      swapped = name;
      fs::remove(folder / name);
      fs::create_hard_link(outside / "victim", folder / name);
    }
  };
  SetFileSetStageHookForTesting([](int stage) { atStage(stage); });
  reporter.messages.clear();
  const bool opened = commands->OpenPath(path);
  SetFileSetStageHookForTesting(nullptr);
  EXPECT_FALSE(opened);
  ASSERT_FALSE(swapped.empty());
  ASSERT_EQ(reporter.messages.size(), 1u);
  const std::string reason = FormatText(TextId::FileSetChangedMidway, {(folder / swapped).string(), "\x01"});
  EXPECT_NE(reporter.messages[0].find(reason.substr(0, reason.find('\x01'))), std::string::npos)
      << reporter.messages[0];
  EXPECT_EQ(qvtest::ReadBytes(base + ".dam"), oldDetailing);
  EXPECT_EQ(fs::hard_link_count(outside / "victim"), 2u);
  EXPECT_TRUE(fs::exists(SaveJournalPath(base)));
}

// A model whose name holds a line break is not saved (its journal could not be read back): said,
// and nothing is written.
TEST_F(SaveSetTest, ANameAJournalCannotHoldIsRefusedAtSave) {
  WriteOldSet();
  const std::vector<std::string> before = qvtest::FolderSnapshot(folder);
  const std::string broken = (folder / "two\nlines.QVM").string();
  reporter.messages.clear();
  EXPECT_FALSE(WriteModelFileSet(model, broken, reporter));
  ASSERT_EQ(reporter.messages.size(), 1u);
  EXPECT_NE(reporter.messages[0].find(FormatText(TextId::FileSetBadName, {"two\nlines.QVM"})), std::string::npos)
      << reporter.messages[0];
  EXPECT_EQ(qvtest::FolderSnapshot(folder), before);
}

namespace {

// Makes every flock of this process fail with ENOLCK, as on a network share without its lock
// service; false where the kernel cannot.
bool LocksUnavailable() {
  sock_filter filter[] = {
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_flock, 0, 1),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | (ENOLCK & SECCOMP_RET_DATA)),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
  };
  sock_fprog program{static_cast<unsigned short>(std::size(filter)), filter};
  return ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 && ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) == 0;
}

}  // namespace

// Each says what it saw: a save held up by an Open past its wait says an Open is reading (not that
// another program is saving), and nothing of the set changes; an Open that finds a save's journal
// on a folder without locks cannot tell a live save from a stopped one and says so as it
// completes it.
TEST_F(SaveSetTest, ASaveHeldUpAndAnOpenWithoutLocksSayWhatTheySaw) {
  WriteOldSet();
  {
    const FileSetReading reading(SaveJournalPath(base));
    ASSERT_EQ(reading.Hold(), FileSetReading::State::Held);
    const std::string model = qvtest::ReadBytes(path), dam = qvtest::ReadBytes(base + ".dam");
    EXPECT_EQ(SaveAs("NEW", 1), 3);
    ASSERT_FALSE(reporter.messages.empty());
    EXPECT_NE(reporter.messages.back().find(FormatText(TextId::FileSetFolderRead, {folder.string()})), std::string::npos)
        << reporter.messages.back();
    EXPECT_EQ(reporter.messages.back().find(FormatText(TextId::FileSetFolderBusy, {folder.string()})), std::string::npos);
    EXPECT_TRUE(qvtest::ReadBytes(path) == model && qvtest::ReadBytes(base + ".dam") == dam);
    EXPECT_FALSE(fs::exists(SaveJournalPath(base)));
  }
  const pid_t child = ::fork();
  if (child == 0) {
    if (!LocksUnavailable()) _exit(5);
    if (EndedAtStage(1, [this] { return SaveAs("NEW", 1); }) != 9) _exit(3);
    reporter.messages.clear();
    if (!commands->OpenPath(path) || OpenedSet() != "new") _exit(4);
    if (reporter.messages != std::vector<std::string>{FormatText(TextId::UnlockedSaveCompleted, {base})}) _exit(6);
    _exit(0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  if (WEXITSTATUS(status) == 5) GTEST_SKIP() << "no seccomp filters here";
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

// Where the folder cannot be locked, saves go on without the lock and say so once.
TEST_F(SaveSetTest, SavesGoOnWhereTheFolderCannotBeLocked) {
  WriteOldSet();
  const pid_t child = ::fork();
  if (child == 0) {
    if (!LocksUnavailable()) _exit(5);
    if (SaveAs("NEW", 1) != 0) _exit(3);
    if (reporter.messages != std::vector<std::string>{FormatText(TextId::FileSetNoLocks, {folder.string()})}) _exit(4);
    if (SaveAs("NEW", 1) != 0 || !reporter.messages.empty()) _exit(6);  // said once
    _exit(0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  if (WEXITSTATUS(status) == 5) GTEST_SKIP() << "no seccomp filters here";
  EXPECT_EQ(WEXITSTATUS(status), 0);
  reporter.messages.clear();
  ASSERT_TRUE(commands->OpenPath(path));
  EXPECT_EQ(OpenedTitle(), "NEW 3");
  EXPECT_EQ(qvtest::HiddenFilesIn(folder), std::vector<std::string>{});
}

// A save killed before its journal stood leaves its temporary files, which the next Open removes;
// an engineer's own hidden files of the same pattern beside the model stay.
TEST_F(SaveSetTest, OpenRemovesOnlyTheTemporaryFilesOfTheProgram) {
  WriteOldSet();
  qvtest::WriteBytes(folder / ".frame.QVM.backup", "the engineer's copy");
  qvtest::WriteBytes(folder / ".frame.dnv.notes1", "the engineer's notes");
  ASSERT_EQ(EndedAtStage(0, [this] { return SaveAs("NEW", 1); }), 9);
  ASSERT_EQ(qvtest::HiddenFilesIn(folder).size(), 5u);  // the three temporary files of the save too
  reporter.messages.clear();
  ASSERT_TRUE(commands->OpenPath(path));
  EXPECT_EQ(OpenedSet(), "old");
  std::vector<std::string> left = qvtest::HiddenFilesIn(folder);
  std::sort(left.begin(), left.end());
  EXPECT_EQ(left, (std::vector<std::string>{".frame.QVM.backup", ".frame.dnv.notes1"}));
  EXPECT_EQ(qvtest::ReadBytes(folder / ".frame.QVM.backup"), "the engineer's copy");
}
