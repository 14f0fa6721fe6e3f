// The lock, the deletion of results at unlock, the clean-up at close, the start-up language, the
// help pages and the version text.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>

#include "common/ModelBuilder.h"
#include "common/RecordingReporter.h"
#include "common/TestHome.h"
#include "core/Bien.h"
#include "core/DetailingMemberRecord.h"
#include "core/Language.h"
#include "core/ResultFiles.h"
#include "core/ResultSetMark.h"
#include "shell/HelpPages.h"
#include "shell/LastModelFolder.h"
#include "shell/ResultFileCleanup.h"
#include "shell/ResultLock.h"
#include "shell/SessionClose.h"
#include "shell/ShellTexts.h"
#include "shell/StartupSettings.h"
#include "shell/VersionText.h"

namespace {

using namespace quorvat;
namespace fs = std::filesystem;
using qvtest::ReadBytes;
using qvtest::TestHome;
using qvtest::WriteBytes;

// A named model with two load cases, its work folder in the test's home.
Model NamedModel() {
  // Every path sits under TestHome. The model file and its results share the job folder, while the
  // work folder is TestHome itself, where the unlock tests put chuyenvi and Noiluc files.
  Model m;
  m.WorkFolder = TestHome().string();
  m.ModelFileName = (TestHome() / "job" / "frame.QVM").string();
  // ModelBaseName is the model file's path without its extension. Result and report names are this
  // base with an ending added: the base frame gives frame.n1, frame.tkt and so on.
  m.ModelBaseName = (TestHome() / "job" / "frame").string();
  m.LoadCaseCount = 2;
  // The bytes give the model file an existence and a write time for results to be compared
  // against. AnalysedModel's mark also digests this content, so changing it later is how a
  // put-back backup is told apart.
  WriteBytes(m.ModelFileName, "HETHONG\r\n");
  return m;
}

std::vector<std::string> ResultNames() {
  return {"frame.n1", "frame.c1", "frame.pl1", "frame.n2", "frame.c2", "frame.pl2", "frame.n3", "frame.tkt"};
}

void WriteResults(const Model& m) {
  // Each file gets one byte. The lock tests look only at existence and age, never at record sizes.
  for (const auto& name : ResultNames()) WriteBytes(TestHome() / "job" / name, "r");
}

void SetAge(const fs::path& path, std::chrono::seconds age) {
  // The write time is backdated by age from now. SetAge(p, 2h) makes p look two hours old, so it
  // is older than a model file just written.
  fs::last_write_time(path, fs::file_time_type::clock::now() - age);
}

bool Exists(const fs::path& path) { return fs::exists(path); }

// Every record is alike except its Arranged byte. Unlock's rewrite of a file made with arranged =
// true can then be compared byte for byte with DetailingFile(n, false).
std::string DetailingFile(int records, bool arranged) {
  std::string bytes;
  for (int i = 0; i < records; ++i) {
    TDetailingMember member;
    member.Name = "D1";
    member.SpanCount = 2;
    member.Arranged = arranged ? 1 : 0;
    bytes += EncodeDetailingMember(member);
  }
  return bytes;
}

// ---- the lock -------------------------------------------------------------------------------

TEST(ResultLock, PresentationByState) {
  // The presentation depends only on the lock flag. Model menus and the results menu are always
  // opposite, and the image numbers are compared as given.
  const LockPresentation unlocked = LockPresentationFor(false);
  EXPECT_TRUE(unlocked.ModelMenusEnabled);
  EXPECT_FALSE(unlocked.ResultsMenuEnabled);
  EXPECT_EQ(unlocked.LockImage, 31);
  EXPECT_FALSE(unlocked.LockButtonEnabled);  // the button never locks
  const LockPresentation locked = LockPresentationFor(true);
  EXPECT_FALSE(locked.ModelMenusEnabled);
  EXPECT_TRUE(locked.ResultsMenuEnabled);
  EXPECT_EQ(locked.LockImage, 32);
  EXPECT_TRUE(locked.LockButtonEnabled);
}

TEST(ResultLock, ARunLocksAndRemovesResultsOlderThanTheModel) {
  Model m = NamedModel();
  WriteResults(m);
  // The design results are left from an earlier run: older than the model file the run wrote.
  SetAge(TestHome() / "job" / "frame.tkt", std::chrono::hours(2));
  ResultLock lock;
  // LockAfterRun sets ResultsLocked and removes results older than the model file. frame.tkt,
  // backdated two hours, goes; frame.n1, written just now, stays.
  lock.LockAfterRun(m);
  EXPECT_TRUE(m.ResultsLocked);
  EXPECT_FALSE(Exists(TestHome() / "job" / "frame.tkt"));
  EXPECT_TRUE(Exists(TestHome() / "job" / "frame.n1"));
  EXPECT_TRUE(lock.StaleResultFiles(m).empty());

  // Saving the locked model again does not make its results stale.
  WriteBytes(m.ModelFileName, "HETHONG\r\n");
  // The model file is moved an hour into the future. Every result is now older than it, yet none
  // is reported stale, so staleness is not measured against the model file's current time.
  fs::last_write_time(m.ModelFileName, fs::file_time_type::clock::now() + std::chrono::hours(1));
  EXPECT_TRUE(lock.StaleResultFiles(m).empty());

  // Results found beside a model saved under another name are older than the analysed model.
  m.ModelBaseName = (TestHome() / "job" / "other").string();
  WriteBytes(TestHome() / "job" / "other.c1", "old");
  SetAge(TestHome() / "job" / "other.c1", std::chrono::hours(3));
  const auto stale = lock.StaleResultFiles(m);
  ASSERT_EQ(stale.size(), 1u);
  EXPECT_EQ(fs::path(stale[0]).filename(), "other.c1");
}

// ---- results found on opening ----------------------------------------------------------------

// The solver's last step: the mark naming the files of the set as they stand and the model file.
void MarkWhole(const Model& m) {
  // The mark records the result files as they stand and the model file's identity, so it must come
  // after the last result is written. AnalysedModel calls it last, and the design case calls it
  // again after adding frame.tkt.
  ASSERT_TRUE(WriteResultSetMark(m.ModelBaseName, ResultFilePaths(m), IdentifyModelFile(m.ModelFileName).value()));
}

// A named model of three joints and two members with two load cases, saved an hour ago, and the
// files its run writes: whole records for each of its members and joints, written now.
Model AnalysedModel() {
  Model m = NamedModel();
  qvtest::ModelBuilder b(m);
  b.Joint(1, 0, 0, 0);
  b.Joint(2, 0, 0, 3);
  b.Joint(3, 6, 0, 3);
  b.Member(1, 1, 2);
  b.Member(2, 2, 3);
  // The model is backdated an hour first, so every result written next is newer than it.
  SetAge(m.ModelFileName, std::chrono::hours(1));
  const std::string& base = m.ModelBaseName;
  for (int k = 1; k <= 2; ++k) {
    // The lengths are whole multiples of the record sizes. Forces have one record per member
    // (two), while displacements and reactions have one per joint (three).
    WriteBytes(MemberForceFileName(base, k), std::string(2 * MemberForceRecordSize, '\0'));
    WriteBytes(JointDisplacementFileName(base, k), std::string(3 * JointResultRecordSize, '\0'));
    WriteBytes(ReactionFileName(base, k), std::string(3 * JointResultRecordSize, '\0'));
  }
  // There is a single envelope, written once for the run and not once per load case.
  WriteBytes(EnvelopeFileName(base, 2), std::string(2 * MemberEnvelopeRecordSize, '\0'));
  MarkWhole(m);
  return m;
}

fs::path JobFile(const char* name) { return TestHome() / "job" / name; }

TEST(ResultLock, OpeningLocksOnlyWithTheWholeCurrentSetOfResults) {
  // Each case applies one change to a freshly analysed model. The current flag is the answer
  // expected from both ResultsOnDiskAreCurrent and LockIfResultsCurrent, and also the lock state
  // that follows.
  const struct {
    const char* what;
    std::function<void(Model&)> change;
    bool current;
  } cases[] = {
      {"every file whole and newer than the model", [](Model&) {}, true},
      {"written in the same second as the model",
       [](Model& m) {
         // Every present result gets exactly the model file's write time. The case expects
         // current, so a result no older than the model passes.
         for (const std::string& path : ResultFilePaths(m))
           if (fs::exists(path)) fs::last_write_time(path, fs::last_write_time(m.ModelFileName));
       },
       true},
      {"the displacements of case 2 missing", [](Model&) { fs::remove(JobFile("frame.c2")); }, false},
      {"the envelope missing", [](Model&) { fs::remove(JobFile("frame.n3")); }, false},
      {"member forces older than the model", [](Model&) { SetAge(JobFile("frame.n2"), std::chrono::hours(2)); },
       false},
      {"no results at all",
       [](Model& m) {
         for (const std::string& path : ResultFilePaths(m)) fs::remove(path);
       },
       false},
      {"reactions cut short", [](Model&) { WriteBytes(JobFile("frame.pl1"), std::string(3 * 56 - 8, '\0')); }, false},
      {"forces of a model with another member count",
       [](Model&) { WriteBytes(JobFile("frame.n1"), std::string(3 * 1304, '\0')); }, false},
      {"a model edited since: one member more", [](Model& m) { qvtest::ModelBuilder(m).Member(3, 1, 3); }, false},
      {"design asked for, no design file", [](Model& m) { m.OutputSwitches[1] = true; }, false},
      {"design asked for and written",
       [](Model& m) {
         // OutputSwitches[1] asks for design, which adds frame.tkt to the expected set. The mark
         // is rewritten to name it; the later case without the rewrite fails.
         m.OutputSwitches[1] = true;
         WriteBytes(JobFile("frame.tkt"), std::string(2 * FrameDesignRecordSize, '\0'));
         MarkWhole(m);
       },
       true},
      // A run killed before its last step: every file there and whole, but no mark (also the
      // results of a version that wrote none).
      {"no mark of a whole set", [](Model&) { fs::remove(JobFile("frame.kqs")); }, false},
      {"design asked for, the mark of a run without it",
       [](Model& m) {
         m.OutputSwitches[1] = true;
         WriteBytes(JobFile("frame.tkt"), std::string(2 * FrameDesignRecordSize, '\0'));
       },
       false},
      {"a report the mark names is gone",
       [](Model& m) {
         // The mark names an extra report beyond ResultFilePaths. Deleting that report afterwards
         // makes the set incomplete even though every standard file is whole.
         WriteBytes(JobFile("frame.tkd"), "report");
         std::vector<std::string> paths = ResultFilePaths(m);
         paths.push_back(m.ModelBaseName + ".tkd");
         ASSERT_TRUE(WriteResultSetMark(m.ModelBaseName, paths, IdentifyModelFile(m.ModelFileName).value()));
         fs::remove(JobFile("frame.tkd"));
       },
       false},
      // A backup put back (cp -p, rsync -a, unzip): older than the results, the same counts, other
      // loads. Only the mark's digest of the analysed file tells it.
      {"the model file put back older, its content another version's",
       [](Model& m) {
         // The write times alone would pass here, since the model is older than every result. Only
         // the content differs from the analysed file, so the mark's digest is what rejects it.
         WriteBytes(m.ModelFileName, "HETHONX\r\n");
         SetAge(m.ModelFileName, std::chrono::hours(2));
       },
       false},
      {"the very file analysed put back older", [](Model& m) { SetAge(m.ModelFileName, std::chrono::hours(2)); },
       true},
      {"a mark of an earlier version, naming no model file",
       [](Model&) {
         // The MODEL line is erased from the mark and its first line is replaced, imitating a mark
         // that carries no model identity. The + 2 skips the CR LF before MODEL, so the erase runs
         // from the line's start through its own newline.
         std::string mark = ReadBytes(JobFile("frame.kqs"));
         const std::size_t model = mark.find("\r\nMODEL ") + 2;
         mark.erase(model, mark.find('\n', model) + 1 - model);
         mark.replace(0, mark.find('\r'), "QUORVAT RESULT SET 1");
         WriteBytes(JobFile("frame.kqs"), mark);
       },
       false},
      {"a mark older than the model",
       [](Model&) { SetAge(JobFile("frame.kqs"), std::chrono::hours(2)); }, false},
      {"a damaged mark", [](Model&) { WriteBytes(JobFile("frame.kqs"), "QUORVAT RESULT SET 1\r\n.n1 2608\r\n"); },
       false},
      {"design file of an earlier run left behind",
       [](Model&) {
         // A one-record design file aged three hours is older than the model file. It is also not
         // asked for, since OutputSwitches is untouched.
         WriteBytes(JobFile("frame.tkt"), std::string(FrameDesignRecordSize, '\0'));
         SetAge(JobFile("frame.tkt"), std::chrono::hours(3));
       },
       false},
      {"a model without load cases", [](Model& m) { m.LoadCaseCount = 0; }, false},
      {"an unnamed model",
       [](Model& m) {
         // With no file name there is nothing to compare with, so no lock is taken.
         m.ModelFileName.clear();
         m.ModelBaseName.clear();
       },
       false},
  };
  for (const auto& c : cases) {
    // The job folder is wiped for each case. Files removed or aged by one case would otherwise
    // carry into the next.
    fs::remove_all(TestHome() / "job");
    Model m = AnalysedModel();
    c.change(m);
    EXPECT_EQ(ResultsOnDiskAreCurrent(m), c.current) << c.what;
    ResultLock lock;
    // LockIfResultsCurrent must agree with the pure check, and only then set ResultsLocked.
    EXPECT_EQ(lock.LockIfResultsCurrent(m), c.current) << c.what;
    EXPECT_EQ(m.ResultsLocked, c.current) << c.what;
    if (c.current) {
      EXPECT_TRUE(lock.StaleResultFiles(m).empty()) << c.what;
    }
  }
}

TEST(ResultLock, SavingALockedModelKeepsItsResultsCurrent) {
  Model m = AnalysedModel();
  ResultLock lock;
  // The set is current and locked before the save is imitated.
  ASSERT_TRUE(lock.LockIfResultsCurrent(m));
  // The model file written again (a display setting changed): its results are now older than it,
  // and the mark names the file as it was.
  WriteBytes(m.ModelFileName, "HETHONG\r\n// saved again\r\n");
  fs::last_write_time(m.ModelFileName, fs::file_time_type::clock::now() + std::chrono::hours(1));
  ASSERT_FALSE(ResultsOnDiskAreCurrent(m));
  // On a locked model, KeepResultsWithModelFile ties the results to the file as now saved. The
  // check passes again even though both the content and the time changed.
  lock.KeepResultsWithModelFile(m);
  EXPECT_TRUE(ResultsOnDiskAreCurrent(m));

  // Unlocked, a save says nothing about the results.
  Model unlocked = AnalysedModel();
  fs::last_write_time(unlocked.ModelFileName, fs::file_time_type::clock::now() + std::chrono::hours(1));
  // On an unlocked model the call changes nothing, so the newer model file still leaves its
  // results stale.
  lock.KeepResultsWithModelFile(unlocked);
  EXPECT_FALSE(ResultsOnDiskAreCurrent(unlocked));
}

TEST(ResultLock, UnlockWithNoKeepsEverything) {
  Model m = NamedModel();
  WriteResults(m);
  // This file goes in the work folder, not the job folder. A No answer must leave it as well.
  WriteBytes(TestHome() / "chuyenvi.c1", "w");
  ResultLock lock;
  lock.LockAfterRun(m);
  qvtest::RecordingReporter reporter;
  // Answers are consumed in order. The single false answers the one delete question.
  reporter.answers = {false};
  EXPECT_FALSE(lock.Unlock(m, reporter));
  EXPECT_TRUE(m.ResultsLocked);
  ASSERT_EQ(reporter.questions.size(), 1u);
  EXPECT_EQ(reporter.questions[0], GetText(TextId::DeleteResultsQuestion));
  for (const auto& name : ResultNames()) EXPECT_TRUE(Exists(TestHome() / "job" / name)) << name;
  EXPECT_TRUE(Exists(TestHome() / "chuyenvi.c1"));
}

TEST(ResultLock, UnlockDeletesResultsAndReportsButKeepsTheDetailingMembers) {
  Model m = NamedModel();
  WriteResults(m);
  WriteBytes(TestHome() / "job" / "frame.dlt", "job");
  // The .dam file holds two arranged records followed by extra bytes. Unlock must rewrite only the
  // Arranged bytes and keep the trailing bytes as they are.
  WriteBytes(TestHome() / "job" / "frame.dam", DetailingFile(2, true) + "tail");
  const char* const reports[] = {"frame.cvi", "frame.pl", "frame.nlt", "frame.tht",
                                 "frame.tkd", "frame.tkc", "frame.tc2", "frame.ktd"};
  for (const char* report : reports) WriteBytes(TestHome() / "job" / report, "report");
  // This name is written in upper case, and the checks below expect it removed like the lower-case
  // one.
  WriteBytes(TestHome() / "CHUYENVI.C2", "w");
  WriteBytes(TestHome() / "Noiluc.tem", "w");
  TDetailingMember member;
  // The in-memory member and BarsArranged mirror the file, so unlock can be seen clearing both.
  member.Arranged = 1;
  m.DetailingMembers.Add(member);
  m.BarsArranged = true;

  ResultLock lock;
  lock.LockAfterRun(m);
  qvtest::RecordingReporter reporter;
  reporter.answers = {true};
  ASSERT_TRUE(lock.Unlock(m, reporter));
  EXPECT_FALSE(m.ResultsLocked);
  for (const auto& name : ResultNames()) EXPECT_FALSE(Exists(TestHome() / "job" / name)) << name;
  EXPECT_FALSE(Exists(TestHome() / "job" / "frame.dlt"));
  EXPECT_FALSE(Exists(TestHome() / "CHUYENVI.C2"));
  EXPECT_FALSE(Exists(TestHome() / "Noiluc.tem"));
  // The text reports of the old run go with the results they were written from.
  for (const char* report : reports) EXPECT_FALSE(Exists(TestHome() / "job" / report)) << report;
  // The model file itself survives the deletion.
  EXPECT_TRUE(Exists(m.ModelFileName));

  // The detailing members stay, with their arrangement marked as not done.
  const std::string dam = ReadBytes(TestHome() / "job" / "frame.dam");
  // The same two records come back with Arranged 0, and the tail is untouched.
  EXPECT_EQ(dam, DetailingFile(2, false) + "tail");
  // Index 1 is the single member added above.
  EXPECT_EQ(m.DetailingMembers[1].Arranged, 0);
  EXPECT_FALSE(m.BarsArranged);
  EXPECT_TRUE(reporter.messages.empty());

  // An unlocked model cannot be "unlocked" again: nothing is asked.
  EXPECT_FALSE(lock.Unlock(m, reporter));
  // No second question is recorded; the count stays at the one from the unlock.
  EXPECT_EQ(reporter.questions.size(), 1u);
}

// Unlocking undoes an arrangement: when detailing members hold arranged steel (covering the design
// or not), the question says in one more line, before its last, that the bars and the hand edits go
// too; otherwise it is the fixed question. In both languages; what "yes" deletes is the same.
TEST(ResultLock, UnlockQuestionNamesTheArrangedBarsOnlyWhenThereAreAny) {
  const struct {
    std::vector<int> arranged;  // the members' Arranged bytes
    bool line;
  } cases[] = {{{}, false}, {{0, 0}, false}, {{0, 1}, true}, {{2}, true}};
  const int before = CurrentLanguage();
  for (const int language : {LanguageVietnamese, LanguageEnglish}) {
    SwitchLanguage(language);
    const std::string fixed = GetText(TextId::DeleteResultsQuestion);
    // The added line goes before the question's last line. With fixed = "A\nB", last is 1, and the
    // expected text is "A" + "\n" + drop text + "\nB".
    const std::size_t last = fixed.rfind('\n');
    ASSERT_NE(last, std::string::npos);
    for (const auto& c : cases) {
      Model m = NamedModel();
      for (const int arranged : c.arranged) {
        TDetailingMember member;
        member.Arranged = static_cast<std::uint8_t>(arranged);
        m.DetailingMembers.Add(member);
      }
      const std::string expected =
          c.line ? fixed.substr(0, last) + "\n" + GetText(TextId::UnlockDropsArrangement) + fixed.substr(last) : fixed;
      EXPECT_EQ(DeleteResultsQuestionFor(m), expected) << language << " " << c.arranged.size();
      qvtest::RecordingReporter reporter;
      reporter.answers = {false};
      // DeleteResultFiles asks the same question, and a No makes it return false.
      EXPECT_FALSE(DeleteResultFiles(m, reporter));
      ASSERT_EQ(reporter.questions.size(), 1u);
      EXPECT_EQ(reporter.questions[0], expected);
    }
  }
  // The language in force before the test is restored for the tests that follow.
  SwitchLanguage(before);
}

// ---- closing --------------------------------------------------------------------------------

void WriteSessionFiles() {
  // Four fixed names plus chuyenvi.c1 to chuyenvi.c20, all in TestHome.
  for (const char* name : {"Quorvat.sys", "Quorvat.err", "Quorvat.end", "Noiluc.tem"}) WriteBytes(TestHome() / name, "x");
  for (int k = 1; k <= 20; ++k) WriteBytes(TestHome() / ("chuyenvi.c" + std::to_string(k)), "x");
}

bool AnySessionFileLeft() {
  for (const auto& entry : fs::directory_iterator(TestHome())) {
    const std::string name = entry.path().filename().string();
    // rfind(prefix, 0) == 0 is a prefix test. Any Quorvat.* or chuyenvi.c* name, or Noiluc.tem,
    // counts as left over.
    if (name.rfind("Quorvat.", 0) == 0 || name.rfind("chuyenvi.c", 0) == 0 || name == "Noiluc.tem") return true;
  }
  return false;
}

TEST(CloseSession, UnmodifiedModelAsksNothingAndCleansUp) {
  Model m = NamedModel();
  WriteSessionFiles();
  qvtest::RecordingReporter reporter;
  bool saved = false;
  // An unmodified model closes without a question, without a save, and with the session files
  // cleaned up.
  EXPECT_TRUE(CloseSession(m, reporter, [&] { saved = true; }));
  EXPECT_TRUE(reporter.questions.empty());
  EXPECT_FALSE(saved);
  EXPECT_FALSE(AnySessionFileLeft());
  EXPECT_TRUE(Exists(m.ModelFileName));
}

TEST(CloseSession, ModifiedModelByAnswer) {
  // The English question text is compared below; the language is set back to Vietnamese at the
  // end.
  SetCurrentLanguage(LanguageEnglish);
  using Answer = Reporter::Answer;
  struct Case {
    const char* name;
    Answer answer;
    bool saveSucceeds;
    bool closes;
  } cases[] = {
      {"no drops the changes", Answer::No, false, true},
      {"yes with a good save", Answer::Yes, true, true},
      {"yes but the save failed", Answer::Yes, false, false},
      {"Esc or the close box keeps the program open", Answer::Cancel, true, false},
  };
  for (const Case& c : cases) {
    Model m = NamedModel();
    m.ModelModified = true;
    WriteSessionFiles();
    qvtest::RecordingReporter reporter;
    reporter.threeWayAnswers = {c.answer};
    int saves = 0;
    // The callback stands in for Save. Success is shown only by clearing ModelModified, and that
    // alone separates the Yes case that closes from the one that stays open.
    const bool closed = CloseSession(m, reporter, [&] {
      ++saves;
      if (c.saveSucceeds) m.ModelModified = false;
    });
    EXPECT_EQ(closed, c.closes) << c.name;
    ASSERT_EQ(reporter.questions.size(), 1u) << c.name;
    // The question is the model file's name, a newline, and then the save-before-close text.
    EXPECT_EQ(reporter.questions[0], m.ModelFileName + "\n" + GetText(SaveBeforeCloseTextId)) << c.name;
    EXPECT_EQ(saves, c.answer == Answer::Yes ? 1 : 0) << c.name;
    // The session files are removed exactly when the program closes.
    EXPECT_EQ(AnySessionFileLeft(), !c.closes) << c.name;
    if (!c.closes) {
      EXPECT_TRUE(m.ModelModified) << c.name;
    }
  }
  SetCurrentLanguage(LanguageVietnamese);
}

// ---- start-up settings, help, version -------------------------------------------------------

TEST(StartupLanguage, FromTheSettingsFile) {
  const std::string path = (TestHome() / "Quorvat.ini").string();
  EXPECT_EQ(StartupLanguage(path, LanguageEnglish), LanguageVietnamese);  // no file: Vietnamese
  struct Case {
    const char* value;
    int expected;
  } cases[] = {{"VIET", LanguageVietnamese}, {"ANH", LanguageEnglish}, {"FR", LanguageEnglish}, {"anh", LanguageEnglish}};
  for (const Case& c : cases) {
    // The NGONNGU key sits inside the MAUSAC section between other keys and sections.
    WriteBytes(path, std::string("[MAUSAC]\r\nLUOI=1\r\nNGONNGU=") + c.value + "\r\n[TYLE]\r\n");
    EXPECT_EQ(StartupLanguage(path, LanguageEnglish), c.expected) << c.value;
  }
  WriteBytes(path, "[MAUSAC]\r\nNGONNGU=anh\r\n");
  EXPECT_EQ(StartupLanguage(path, LanguageVietnamese), LanguageVietnamese);  // exact comparison
}

TEST(HelpPages, ContextPageOrTheIndexInTheLanguage) {
  const std::string folder = TestHome().string();
  // Both languages get an index, but only English gets page 78. A missing context page falls back
  // to that same language's index, never to the other language.
  for (const char* lang : {"vi", "en"}) WriteBytes(TestHome() / "help" / lang / "index.html", "<html/>");
  WriteBytes(TestHome() / "help" / "en" / "78.html", "<html/>");
  struct Case {
    int context;
    int language;
    const char* expected;  // language folder / page
  } cases[] = {
      {78, LanguageEnglish, "en/78.html"},
      {78, LanguageVietnamese, "vi/index.html"},  // no Vietnamese page: that language's index
      {107, LanguageEnglish, "en/index.html"},
      {HelpContents, LanguageVietnamese, "vi/index.html"},
      {HelpContents, LanguageEnglish, "en/index.html"},
      {-5, LanguageEnglish, "en/index.html"},
  };
  for (const Case& c : cases) {
    const fs::path page = HelpPagePath(folder, c.context, c.language);
    // Only the last two path parts are compared, so the result is independent of the folder's
    // absolute location.
    EXPECT_EQ((page.parent_path().filename() / page.filename()).generic_string(), c.expected) << c.context;
    EXPECT_EQ(page.parent_path().parent_path().filename(), "help");
  }
}

TEST(HelpPages, TheShippedIndexesExist) {
  // The shipped help lies two levels above the test data folder, under data/help/<lang>.
  for (const char* lang : {"vi", "en"})
    EXPECT_TRUE(fs::is_regular_file(fs::path(QUORVAT_TEST_DATA_DIR) / ".." / ".." / "data" / "help" / lang / "index.html"));
}

TEST(VersionText, FormatsFourParts) {
  struct Case {
    const char* in;
    const char* out;
  } cases[] = {{"1.0.0", "1.0.0.0"}, {"4.0.1.23", "4.0.1.23"}, {"2", "2.0.0.0"}, {"", ""},
               {"1.x.0", ""},        {"1.2.3.4.5", ""},         {"1..2", ""},    {"70000.1", ""}, {"-1.0", ""}};
  for (const Case& c : cases) EXPECT_EQ(FormatVersionText(c.in), c.out) << c.in;
  EXPECT_EQ(GetVersionString(), FormatVersionText(QUORVAT_VERSION));
  EXPECT_FALSE(GetVersionString().empty());
}

TEST(VersionText, CreditsCarryTheVersionLineInBothBlocks) {
  const auto lines = AboutCreditsLines("1.0.0.0");
  // The version line appears in two blocks, each framed by lines of 51 '='. The star lines of 28
  // and 12 appear once each.
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "Phiên bản 1.0.0.0"), 2);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), std::string(51, '=')), 2);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), std::string(28, '*')), 1);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), std::string(12, '*')), 1);
  const auto empty = AboutCreditsLines("");
  // An empty version still gives the label with its trailing space, in both blocks.
  EXPECT_EQ(std::count(empty.begin(), empty.end(), "Phiên bản "), 2);
}

TEST(LastModelFolder, TheOpenModelsFolderElseTheNewestRecentFilesThatExists) {
  const fs::path a = TestHome() / "a";
  const fs::path b = TestHome() / "b";
  fs::create_directories(a);
  fs::create_directories(b);
  Model named;
  named.ModelFileName = (a / "x.QVM").string();
  Model unnamed;
  struct Case {
    const Model* model;
    std::vector<std::string> recent;
    std::string folder;
  } cases[] = {
      {&named, {(b / "y.QVM").string()}, a.string()},
      {&unnamed, {(b / "y.QVM").string(), (a / "x.QVM").string()}, b.string()},
      {&unnamed, {(TestHome() / "gone" / "y.QVM").string()}, ""},
      {&unnamed, {}, ""},
  };
  // A named model's own folder wins over the recent list. Otherwise the first recent entry whose
  // folder exists is used, even if the file in it does not; a missing folder or an empty list
  // gives "".
  for (const Case& c : cases) EXPECT_EQ(LastModelFolder(*c.model, c.recent), c.folder);
}

}  // namespace

