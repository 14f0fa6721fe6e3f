// The file commands: names and base names, open with side files, save, Save As, recent files,
// New, the imports and the model as text, with a scripted main window.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <deque>
#include <filesystem>
#include <functional>
#include <new>
#include <optional>
#include <string>
#include <vector>

#include "common/RecordingReporter.h"
#include "common/ScriptedFileHost.h"
#include "common/TestHome.h"
#include "core/Language.h"
#include "core/Paths.h"
#include "core/ResultFiles.h"
#include "core/ResultSetMark.h"
#include "core/SolverExchange.h"
#include "modelfile/ModelFileMessages.h"
#include "modelfile/DetailingSideFiles.h"
#include "modelfile/ModelFile.h"
#include "modelfile/ModelReadAhead.h"
#include "shell/FileCommands.h"
#include "shell/ResultFileCleanup.h"
#include "core/TextIds.h"
#include "modelfile/ModelFileTexts.h"
#include "shell/ShellTexts.h"
#include "core/CoreTexts.h"

using namespace quorvat;
using qvtest::ReadBytes;
using qvtest::TestHome;
using qvtest::WriteBytes;
namespace fs = std::filesystem;

namespace {

using ScriptedHost = qvtest::ScriptedFileHost;

std::string PathIn(const std::string& relative) { return (TestHome() / relative).string(); }

class FileCommandsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetModel(model);
    model.WorkFolder = ResolveWorkFolder();
    commands.emplace(program, host);
  }

  // A model file with two joints, one member, a title and a detailing member type, written beside
  // its side files as a save leaves them.
  std::string WriteSample(const std::string& relative, const std::string& title = "NHA A", int loadCases = 0) {
    Model sample;
    ResetModel(sample);
    sample.WorkFolder = model.WorkFolder;
    sample.ProjectTitle = title;
    sample.StructureTypeText = "KHONGGIAN";
    sample.StructureType = 2;
    AddNode(sample, 0, 0, 0);
    AddNode(sample, 0, 0, 3);
    AddMember(sample, 1, 2);
    TCKien type;
    type.Name = type.OldName = "DAM1";
    type.Kind = 1;
    type.H = 0.5;
    sample.MemberTypes.Add(type);
    sample.LoadCaseCount = loadCases;
    const std::string path = PathIn(relative);
    fs::create_directories(fs::path(path).parent_path());
    qvtest::RecordingReporter quiet;
    EXPECT_TRUE(WriteModelFile(sample, path, quiet));
    EXPECT_TRUE(WriteDetailingSideFiles(sample, BaseName(path), quiet));
    return path;
  }

  std::string SysFileLine() {
    std::string path;
    ReadSysFile(model.WorkFolder, path);
    return path;
  }

  Model model;
  qvtest::RecordingReporter reporter;
  ProgramContext program{model, reporter};
  ScriptedHost host;
  std::optional<FileCommands> commands;
};

}  // namespace

TEST(FileCommandNames, ModelFileNameAndEditableCopy) {
  EXPECT_EQ(ModelFileNameFor("/w/house"), "/w/house.qvm");
  EXPECT_EQ(ModelFileNameFor("/w/house.QVM"), "/w/house.QVM");
  EXPECT_EQ(ModelFileNameFor("/w/proj.v2/house"), "/w/proj.v2/house.qvm");
  Model model;
  model.WorkFolder = "/home/u/.local/share/quorvat";
  EXPECT_EQ(EditableCopyPath(model), "/home/u/.local/share/quorvat/Noname_sua.qvm");
  model.ModelBaseName = "/w/proj.v2/house";
  EXPECT_EQ(EditableCopyPath(model), "/w/proj.v2/house_sua.qvm");
}

TEST_F(FileCommandsTest, OpenNamesTheModelByItsLastComponentAndReadsItsSideFiles) {
  const std::string path = WriteSample("Jobs.2005/frame.QVM");
  host.files.push_back(path);
  commands->Open();

  EXPECT_EQ(model.ModelFileName, path);
  EXPECT_EQ(model.ModelBaseName, PathIn("Jobs.2005/frame"));
  EXPECT_EQ(model.Nodes.size(), 2u);
  EXPECT_EQ(model.Members.size(), 1u);
  EXPECT_EQ(model.ProjectTitle, "NHA A");
  ASSERT_EQ(model.MemberTypes.Count(), 1);  // the side file came with the model
  EXPECT_EQ(model.MemberTypes[1].Name, "DAM1");
  EXPECT_FALSE(model.ModelModified);
  EXPECT_EQ(SysFileLine(), path);
  EXPECT_EQ(host.captions.back(), GetText(TextId::NamedCaption) + path + "]");
  EXPECT_EQ(host.recent, std::vector<std::string>{path});
  EXPECT_EQ(host.fileRequests.at(0).TitleId, 1210);
  EXPECT_EQ(host.fileRequests.at(0).FilterId, 1203);
  EXPECT_EQ(host.events.back(), "show");
  EXPECT_TRUE(reporter.messages.empty());

  RecentFileList stored = RecentFileList::InWorkFolder(model.WorkFolder);
  stored.Load();
  EXPECT_EQ(stored.Files(), std::vector<std::string>{path});
}

// The model named on the command line, read while the program started: the first opening takes it
// when it opens that very file, and reads any other file itself; either way the read-ahead is
// spent, and the opening is the same as without one.
TEST_F(FileCommandsTest, AModelReadAheadServesTheFirstOpeningOfItsOwnFileOnly) {
  const std::string ahead = WriteSample("ahead/a.QVM", "NHA A");
  const std::string other = WriteSample("ahead/b.QVM", "NHA B");
  for (const std::string& opened : {ahead, other}) {
    SCOPED_TRACE(opened);
    ModelReadAhead readAhead(ahead, std::chrono::milliseconds(0));
    program.OfferReadAhead(&readAhead);
    commands->OpenRecent(opened);
    EXPECT_EQ(program.TakeReadAhead(), nullptr);
    EXPECT_EQ(model.ModelFileName, opened);
    EXPECT_EQ(model.ProjectTitle, opened == ahead ? "NHA A" : "NHA B");
    EXPECT_EQ(model.Members.size(), 1u);
    ASSERT_EQ(model.MemberTypes.Count(), 1);  // the side file came with the model
    EXPECT_EQ(model.MemberTypes[1].Name, "DAM1");
    EXPECT_FALSE(model.ModelModified);
    EXPECT_TRUE(reporter.messages.empty());
  }
}

// The results' check of an opening that took the read-ahead compares the identity the read-ahead
// worked out with the solver's mark, as it would the file's own.
TEST_F(FileCommandsTest, AModelReadAheadOpensLockedOnlyWithResultsOfItsFile) {
  const std::string path = WriteSample("ahead/r.QVM", "NHA A", 1);
  fs::last_write_time(path, fs::file_time_type::clock::now() - std::chrono::hours(1));
  const std::string base = PathIn("ahead/r");
  WriteBytes(MemberForceFileName(base, 1), std::string(MemberForceRecordSize, '\0'));
  WriteBytes(JointDisplacementFileName(base, 1), std::string(2 * JointResultRecordSize, '\0'));
  WriteBytes(ReactionFileName(base, 1), std::string(2 * JointResultRecordSize, '\0'));
  WriteBytes(EnvelopeFileName(base, 1), std::string(MemberEnvelopeRecordSize, '\0'));
  WriteBytes(DesignResultFileName(base), std::string(FrameDesignRecordSize, '\0'));
  const ModelFileIdentity file = IdentifyModelFile(path).value();
  const ModelFileIdentity other{file.Size, std::string(64, '0')};
  for (const ModelFileIdentity& analysed : {file, other}) {
    SCOPED_TRACE(analysed.Digest);
    ASSERT_TRUE(WriteResultSetMark(base, ResultFilePaths(base, 1), analysed));
    ModelReadAhead readAhead(path, std::chrono::milliseconds(0));
    program.OfferReadAhead(&readAhead);
    ASSERT_TRUE(commands->OpenPath(path));
    ASSERT_TRUE(readAhead.TakenFileIdentity(path));  // the read-ahead served
    EXPECT_EQ(model.ResultsLocked, analysed == file);
  }
  EXPECT_TRUE(reporter.messages.empty());
}

// Detailing members saved over members that are gone (a file of an earlier version, or the side
// files kept beside a model edited elsewhere): Open names each once with its span and the member;
// the one still whole is not named.
TEST_F(FileCommandsTest, OpenNamesDetailingMembersWhoseSpansAreNoLongerWhole) {
  SwitchLanguage(LanguageEnglish);
  const std::string path = WriteSample("d/m.QVM");
  Model sample;
  ResetModel(sample);
  const auto add = [&sample](const char* name, int member) {
    TDetailingMember d;
    d.Name = name;
    d.Kind = 1;
    d.SupportCount = 2;
    d.Supports[0].Node = 1;
    d.Supports[1].Node = 2;
    d.SpanCount = 1;
    d.Spans[0].MemberCount = 1;
    d.Spans[0].SpanMembers[0] = static_cast<std::uint16_t>(member);
    sample.DetailingMembers.Add(d);
  };
  add("B1", 1);
  add("B2", 7);
  qvtest::RecordingReporter quiet;
  ASSERT_TRUE(WriteDetailingSideFiles(sample, BaseName(path), quiet));
  ASSERT_TRUE(commands->OpenPath(path));
  EXPECT_EQ(model.DetailingMembers.Count(), 2);
  EXPECT_EQ(reporter.messages, std::vector<std::string>{GetText(TextId::NotWholeHeading) + "\n" +
                                                        FormatText(TextId::NotWholeSpanMissing, {"B2", "1", "7"})});
}

TEST_F(FileCommandsTest, SavingAReopenedModelKeepsItsTitleAndDetailing) {
  const std::string path = WriteSample("a/m.QVM", "CONG TRINH");
  ASSERT_TRUE(commands->OpenPath(path));
  model.ModelModified = true;
  ASSERT_TRUE(commands->Save());
  EXPECT_FALSE(model.ModelModified);

  Model again;
  ResetModel(again);
  again.ModelFileName = path;
  ASSERT_TRUE(ReadModelFile(again, reporter));
  EXPECT_EQ(again.ProjectTitle, "CONG TRINH");
  ASSERT_EQ(ReadDrawingElementFile(again, PathIn("a/m.dnv"), reporter), SideFileStatus::Read);
  ASSERT_EQ(again.MemberTypes.Count(), 1);
  EXPECT_EQ(again.MemberTypes[1].Name, "DAM1");
}

TEST_F(FileCommandsTest, ARecentFileThatIsGoneEmptiesTheModelAndLeavesItUnnamed) {
  AddNode(model, 1, 1, 1);
  model.ModelFileName = PathIn("old.QVM");
  const std::string gone = PathIn("gone/frame.QVM");
  commands->OpenRecent(gone);

  EXPECT_TRUE(model.Nodes.empty());
  EXPECT_TRUE(model.ModelFileName.empty());
  EXPECT_TRUE(model.ModelBaseName.empty());
  ASSERT_EQ(reporter.messages.size(), 1u);
  EXPECT_EQ(reporter.messages[0], gone + ": " + GetText(TextId::CannotOpenDataFile));  // which name is gone
  EXPECT_EQ(host.captions.back(), GetText(TextId::NonameCaption));
  EXPECT_TRUE(host.recent.empty());  // the list is not changed by a recent file
  EXPECT_FALSE(fs::exists(PathIn("gone")));
}

TEST_F(FileCommandsTest, AFileCutInADesignDefinitionLeavesAnEmptyUnnamedModelAndNamesFileAndLine) {
  const std::string path = WriteSample("cut/frame.QVM");
  std::string text = ReadBytes(path);
  text.erase(text.rfind("KETTHUC"));
  text += "DNTHIETKE\r\nTKBETONG TCVN356-2005\r\n  D1 KIEU=DAM BT=B20 CT=AII,12";  // cut mid-line
  WriteBytes(path, text);
  const int cutLine = static_cast<int>(std::count(text.begin(), text.end(), '\n')) + 1;
  host.files.push_back(path);

  commands->Open();

  EXPECT_TRUE(model.Nodes.empty());  // the joints and member read before the cut are not kept
  EXPECT_TRUE(model.Members.empty());
  EXPECT_EQ(model.MemberTypes.Count(), 0);
  EXPECT_TRUE(model.ModelFileName.empty());
  EXPECT_FALSE(model.ModelModified);
  EXPECT_EQ(host.captions.back(), GetText(TextId::NonameCaption));
  EXPECT_EQ(host.events.back(), "show");  // the views show the empty model
  ASSERT_EQ(reporter.messages.size(), 1u);
  // A file without its end line is refused before any section is read, naming its last line.
  EXPECT_EQ(reporter.messages[0], PossiblyCutMessage(path, cutLine, "D1 KIEU=DAM BT=B20 CT=AII,12"));
  EXPECT_EQ(ReadBytes(path), text);  // nothing is written over the damaged file
  ASSERT_FALSE(reporter.statusTexts.empty());
  EXPECT_EQ(reporter.statusTexts.back(), "");  // the reading text does not outlive the failed read
}

TEST_F(FileCommandsTest, SaveAsWithoutExtensionAppendsQvmAndClearsModified) {
  AddNode(model, 0, 0, 0);
  model.ModelModified = true;
  host.files.push_back(PathIn("work/house"));
  fs::create_directories(PathIn("work"));
  ASSERT_TRUE(commands->SaveAs());

  EXPECT_EQ(model.ModelFileName, PathIn("work/house.qvm"));
  EXPECT_EQ(model.ModelBaseName, PathIn("work/house"));
  EXPECT_TRUE(fs::exists(PathIn("work/house.qvm")));
  EXPECT_TRUE(fs::exists(PathIn("work/house.dnv")));
  EXPECT_TRUE(fs::exists(PathIn("work/house.dam")));
  EXPECT_FALSE(fs::exists(PathIn("work/house.ts")));  // an unnamed model has no slab result to copy
  EXPECT_FALSE(model.ModelModified);
  EXPECT_EQ(SysFileLine(), PathIn("work/house.qvm"));
  EXPECT_EQ(host.captions.back(), GetText(TextId::NamedCaption) + PathIn("work/house.qvm") + "]");
  EXPECT_EQ(host.fileRequests.at(0).TitleId, 1213);
  EXPECT_EQ(host.fileRequests.at(0).OkTextId, 12);
  EXPECT_EQ(host.fileRequests.at(0).InitialName, "");
}

TEST_F(FileCommandsTest, SaveAsCarriesTheSlabResultOverAndSurvivesItsOwnName) {
  const std::string path = WriteSample("p/a.QVM");
  ASSERT_TRUE(commands->OpenPath(path));
  WriteBytes(PathIn("p/a.ts"), "THTAI 1\r\n");

  host.files.push_back(PathIn("p/b.QVM"));
  ASSERT_TRUE(commands->SaveAs());
  EXPECT_EQ(host.fileRequests.back().InitialName, "a.QVM");
  EXPECT_EQ(ReadBytes(PathIn("p/b.ts")), "THTAI 1\r\n");
  EXPECT_EQ(ReadBytes(PathIn("p/a.ts")), "THTAI 1\r\n");

  host.files.push_back(PathIn("p/b.QVM"));  // onto its own name: no question, the file stays
  ASSERT_TRUE(commands->SaveAs());
  EXPECT_EQ(ReadBytes(PathIn("p/b.ts")), "THTAI 1\r\n");
  EXPECT_TRUE(reporter.questions.empty());
}

// A locked model saved under a new name: the results the window then shows must be files of
// the new name, written by the run of this model.
TEST_F(FileCommandsTest, SaveAsOfALockedModelTakesItsResultsAlong) {
  const std::string path = WriteSample("lk/a.QVM");
  ASSERT_TRUE(commands->OpenPath(path));
  model.LoadCaseCount = 2;
  program.lock().LockAfterRun(model);
  const std::string oldBase = model.ModelBaseName;
  std::vector<std::string> oldFiles = ResultFilePaths(model);
  oldFiles.push_back(oldBase + ".nlt");
  for (const std::string& file : oldFiles) WriteBytes(file, "result of " + file);
  WriteBytes(PathIn("lk/b.tkd"), "a report of another model called b");

  host.files.push_back(PathIn("lk/b.QVM"));
  reporter.answers.push_back(true);  // the other model's report is named before it goes
  ASSERT_TRUE(commands->SaveAs());
  EXPECT_EQ(reporter.questions, (std::vector<std::string>{ReplaceModelSetQuestion(PathIn("lk/b.QVM"), {PathIn("lk/b.tkd")})}));
  EXPECT_TRUE(model.ResultsLocked);
  EXPECT_EQ(model.ModelBaseName, PathIn("lk/b"));
  std::vector<std::string> newFiles = ResultFilePaths(model);
  newFiles.push_back(model.ModelBaseName + ".nlt");
  ASSERT_EQ(newFiles.size(), oldFiles.size());
  for (std::size_t i = 0; i < newFiles.size(); ++i) {
    EXPECT_EQ(ReadBytes(newFiles[i]), "result of " + oldFiles[i]) << newFiles[i];
    EXPECT_TRUE(fs::exists(oldFiles[i])) << oldFiles[i];  // the old model keeps its own
  }
  EXPECT_FALSE(fs::exists(PathIn("lk/b.tkd")));  // not of this run
  EXPECT_TRUE(program.lock().StaleResultFiles(model).empty());
  EXPECT_TRUE(reporter.messages.empty());
}

TEST_F(FileCommandsTest, SaveAsOfALockedModelUnlocksWhenTheResultsCannotFollow) {
  const std::string path = WriteSample("lf/a.QVM");
  ASSERT_TRUE(commands->OpenPath(path));
  model.LoadCaseCount = 1;
  program.lock().LockAfterRun(model);
  for (const std::string& file : ResultFilePaths(model)) WriteBytes(file, "result");
  WriteBytes(model.ModelBaseName + ".cvi", "report");
  // A folder where the last result file should go: that copy fails.
  const std::vector<std::string> oldFiles = ResultFilePaths(model);
  fs::create_directories(PathIn("lf/b") + fs::path(oldFiles.back()).extension().string());

  host.files.push_back(PathIn("lf/b.QVM"));
  ASSERT_TRUE(commands->SaveAs());  // the model itself was saved
  EXPECT_FALSE(model.ResultsLocked);
  EXPECT_EQ(model.ModelBaseName, PathIn("lf/b"));
  ASSERT_EQ(reporter.messages.size(), 1u);
  for (const std::string& file : ResultFilePaths(model)) EXPECT_FALSE(fs::is_regular_file(file)) << file;
  EXPECT_FALSE(fs::exists(PathIn("lf/b.cvi")));
  for (const std::string& file : oldFiles) EXPECT_TRUE(fs::exists(file)) << file;
  EXPECT_TRUE(fs::exists(PathIn("lf/a.cvi")));
}

// The results a run left beside a model are shown again when it is opened, as long as they are
// whole and not older than the model file; saving the locked model keeps them so.
TEST_F(FileCommandsTest, AReopenedModelWithItsResultsOnDiskOpensLocked) {
  const std::string path = WriteSample("ro/frame.QVM", "NHA A", 1);
  fs::last_write_time(path, fs::file_time_type::clock::now() - std::chrono::hours(1));
  const std::string base = PathIn("ro/frame");
  const auto writeResults = [&] {
    WriteBytes(MemberForceFileName(base, 1), std::string(MemberForceRecordSize, '\0'));
    WriteBytes(JointDisplacementFileName(base, 1), std::string(2 * JointResultRecordSize, '\0'));
    WriteBytes(ReactionFileName(base, 1), std::string(2 * JointResultRecordSize, '\0'));
    WriteBytes(EnvelopeFileName(base, 1), std::string(MemberEnvelopeRecordSize, '\0'));
    WriteBytes(DesignResultFileName(base), std::string(FrameDesignRecordSize, '\0'));  // design is asked for
    // The run's last step: the mark of the whole set.
    ASSERT_TRUE(WriteResultSetMark(base, ResultFilePaths(base, 1), IdentifyModelFile(path).value()));
  };
  ASSERT_TRUE(commands->OpenPath(path));
  ASSERT_EQ(model.LoadCaseCount, 1);
  EXPECT_FALSE(model.ResultsLocked) << "no results yet";

  writeResults();
  ASSERT_TRUE(commands->OpenPath(path));
  EXPECT_TRUE(model.ResultsLocked);
  EXPECT_TRUE(program.lock().StaleResultFiles(model).empty());

  // Saved while locked (a display setting, the drawing mode's save): still locked when reopened.
  model.ModelModified = true;
  ASSERT_TRUE(commands->Save());
  ASSERT_TRUE(commands->OpenPath(path));
  EXPECT_TRUE(model.ResultsLocked);

  // The model file written by something else after the run: the results no longer describe it.
  fs::last_write_time(path, fs::file_time_type::clock::now() + std::chrono::hours(1));
  ASSERT_TRUE(commands->OpenPath(path));
  EXPECT_FALSE(model.ResultsLocked);
  EXPECT_TRUE(reporter.messages.empty());
}

TEST_F(FileCommandsTest, SaveAsOntoAnotherExistingFileAsksFirst) {
  WriteBytes(PathIn("other.QVM"), "KEEP");
  AddNode(model, 0, 0, 0);
  model.ModelModified = true;

  host.files.push_back(PathIn("other.QVM"));
  reporter.answers.push_back(false);
  EXPECT_FALSE(commands->SaveAs());
  EXPECT_EQ(ReadBytes(PathIn("other.QVM")), "KEEP");
  EXPECT_TRUE(model.ModelFileName.empty());
  EXPECT_TRUE(model.ModelModified);
  EXPECT_EQ(host.captions.back(), GetText(TextId::NonameCaption));
  ASSERT_EQ(reporter.questions.size(), 1u);
  EXPECT_NE(reporter.questions[0].find(PathIn("other.QVM")), std::string::npos);

  host.files.push_back(PathIn("other.QVM"));
  reporter.answers.push_back(true);
  EXPECT_TRUE(commands->SaveAs());
  EXPECT_NE(ReadBytes(PathIn("other.QVM")), "KEEP");
}

TEST_F(FileCommandsTest, CancelledSaveAsRestoresTheCaptionAndChangesNothing) {
  const std::string path = WriteSample("c/m.QVM");
  ASSERT_TRUE(commands->OpenPath(path));
  model.ModelModified = true;
  host.files.push_back(std::nullopt);
  EXPECT_FALSE(commands->SaveAs());
  EXPECT_EQ(model.ModelFileName, path);
  EXPECT_TRUE(model.ModelModified);
  EXPECT_EQ(host.captions.back(), GetText(TextId::NamedCaption) + path + "]");
}

TEST_F(FileCommandsTest, AFailedSaveSaysSoKeepsModifiedAndStopsTheOpenThatAsked) {
  WriteBytes(PathIn("plain"), "a file, not a folder");
  const std::string path = PathIn("plain/m.QVM");
  model.ModelFileName = path;
  model.ModelBaseName = BaseName(path);
  model.ModelModified = true;
  EXPECT_FALSE(commands->Save());
  EXPECT_TRUE(model.ModelModified);
  ASSERT_EQ(reporter.messages.size(), 1u);
  // The message names the file and the system's reason.
  EXPECT_EQ(reporter.messages[0].rfind(GetText(TextId::CannotSave) + "\n" + path + "\n", 0), 0u) << reporter.messages[0];

  reporter.answers.push_back(true);  // "save first?" yes; the save fails, so Open must not go on
  commands->Open();
  EXPECT_EQ(reporter.questions.back(), GetText(TextId::SaveBeforeReplacing));
  EXPECT_TRUE(host.fileRequests.empty());
  EXPECT_EQ(model.ModelFileName, path);

  // A failed Save As keeps the old name too.
  host.files.push_back(PathIn("plain/other.QVM"));
  EXPECT_FALSE(commands->SaveAs());
  EXPECT_EQ(model.ModelFileName, path);
  EXPECT_TRUE(model.ModelModified);
}

TEST_F(FileCommandsTest, SaveBeforeReplacingNoDropsTheChangesYesSavesFirst) {
  const std::string first = WriteSample("r/one.QVM");
  const std::string second = WriteSample("r/two.QVM");
  ASSERT_TRUE(commands->OpenPath(first));
  AddNode(model, 9, 9, 9);
  model.ModelModified = true;

  reporter.answers.push_back(true);
  host.files.push_back(second);
  commands->Open();
  EXPECT_EQ(model.ModelFileName, second);
  Model saved;
  ResetModel(saved);
  saved.ModelFileName = first;
  ASSERT_TRUE(ReadModelFile(saved, reporter));
  EXPECT_EQ(saved.Nodes.size(), 3u);

  AddNode(model, 8, 8, 8);
  model.ModelModified = true;
  reporter.answers.push_back(false);
  commands->OpenRecent(first);
  EXPECT_EQ(model.ModelFileName, first);
  ResetModel(saved);
  saved.ModelFileName = second;
  ASSERT_TRUE(ReadModelFile(saved, reporter));
  EXPECT_EQ(saved.Nodes.size(), 2u);
}

TEST_F(FileCommandsTest, BackingOutOfSaveBeforeReplacingKeepsTheModelAndItsChanges) {
  const std::string first = WriteSample("c/one.QVM");
  const std::string second = WriteSample("c/two.QVM");
  const ImportRoutine import = [](Model& m, const std::string&, Reporter&) {
    AddNode(m, 5, 5, 5);
    return true;
  };
  UnitsChoice choice;
  struct Case {
    const char* name;
    std::function<void()> run;
  } cases[] = {
      {"New", [&] {
         host.units.push_back(choice);
         commands->New();
       }},
      {"Open", [&] { commands->Open(); }},
      {"recent file", [&] { commands->OpenRecent(second); }},
      {"import", [&] { commands->ImportFrameSequential(import); }},
  };
  ASSERT_TRUE(commands->OpenPath(first));
  AddNode(model, 9, 9, 9);
  model.ModelModified = true;
  for (const Case& c : cases) {
    reporter.threeWayAnswers.push_back(Reporter::Answer::Cancel);
    c.run();
    EXPECT_EQ(reporter.questions.back(), GetText(TextId::SaveBeforeReplacing)) << c.name;
    EXPECT_EQ(model.ModelFileName, first) << c.name;
    EXPECT_EQ(model.Nodes.size(), 3u) << c.name;
    EXPECT_TRUE(model.ModelModified) << c.name;
    EXPECT_TRUE(host.fileRequests.empty()) << c.name;  // no file was even asked for
  }
  Model onDisk;
  ResetModel(onDisk);
  onDisk.ModelFileName = first;
  ASSERT_TRUE(ReadModelFile(onDisk, reporter));
  EXPECT_EQ(onDisk.Nodes.size(), 2u);  // nothing was saved either
}

TEST_F(FileCommandsTest, NewAppliesTheUnitsAfterEmptyingAndLeavesTheModelUnnamed) {
  const std::string path = WriteSample("n/m.QVM");
  ASSERT_TRUE(commands->OpenPath(path));
  const std::string sysBefore = SysFileLine();

  host.units.push_back(std::nullopt);  // Cancel: nothing changes
  commands->New();
  EXPECT_EQ(model.ModelFileName, path);
  EXPECT_EQ(model.Nodes.size(), 2u);

  UnitsChoice choice;
  choice.ForceIndex = 2;
  choice.LengthIndex = 1;
  choice.StructureIndex = 0;
  choice.Title = "MOI";
  host.units.push_back(choice);
  commands->New();
  EXPECT_TRUE(model.Nodes.empty());
  EXPECT_TRUE(model.ModelFileName.empty());
  EXPECT_TRUE(model.ModelBaseName.empty());
  EXPECT_EQ(model.ForceFactor, 1000000);
  EXPECT_EQ(model.LengthFactor, 100);
  EXPECT_EQ(model.StructureTypeText, "PHANG");
  EXPECT_EQ(model.ProjectTitle, "MOI");
  EXPECT_EQ(host.captions.back(), GetText(TextId::NewModelCaption));
  EXPECT_EQ(host.events.back(), "new");
  EXPECT_EQ(SysFileLine(), sysBefore);  // New does not touch Quorvat.sys

  AddNode(model, 1, 2, 3);
  model.ModelModified = true;
  host.units.push_back(choice);
  reporter.answers.push_back(false);  // unsaved changes are offered first
  commands->New();
  EXPECT_EQ(reporter.questions.back(), GetText(TextId::SaveBeforeReplacing));
  EXPECT_TRUE(model.Nodes.empty());
}

TEST_F(FileCommandsTest, FrameImportNamesTheModelAndCancelKeepsTheOldOne) {
  const std::string path = WriteSample("i/m.QVM");
  ASSERT_TRUE(commands->OpenPath(path));
  int imports = 0;
  const ImportRoutine import = [&](Model& m, const std::string& file, Reporter&) {
    ++imports;
    AddNode(m, 5, 5, 5);
    EXPECT_EQ(file, PathIn("i/data.dat"));
    return true;
  };

  host.files.push_back(std::nullopt);
  commands->ImportFrameSpecial(import);
  EXPECT_EQ(imports, 0);
  EXPECT_EQ(model.ModelFileName, path);
  EXPECT_EQ(model.Nodes.size(), 2u);

  WriteBytes(PathIn("i/data.dat"), "data");
  host.files.push_back(PathIn("i/data.dat"));
  commands->ImportFrameSequential(import);
  EXPECT_EQ(host.fileRequests.back().TitleId, 1207);
  EXPECT_EQ(imports, 1);
  EXPECT_EQ(model.Nodes.size(), 1u);
  EXPECT_EQ(model.ModelFileName, PathIn("i/data.QVM"));
  EXPECT_EQ(model.ModelBaseName, PathIn("i/data"));
  EXPECT_TRUE(model.ModelModified);               // not saved
  EXPECT_FALSE(fs::exists(PathIn("i/data.QVM")));
  EXPECT_EQ(SysFileLine(), PathIn("i/data.dat"));  // names the imported file until a save
}

// An import beside another model of its base name, in either case of the extension: its first save
// asks before any file of that model's set (model, side files, results) is replaced, naming each;
// "No" replaces nothing. Save As to a name typed without extension asks the same.
TEST_F(FileCommandsTest, ImportsNeverReplaceAnotherModelsFilesWithoutAsking) {
  const ImportRoutine import = [](Model& m, const std::string&, Reporter&) {
    AddNode(m, 1, 0, 0);
    return true;
  };
  const std::vector<std::string> theirs = {"g/NHA.QVM", "g/NHA.dam", "g/NHA.dnv", "g/NHA.kqs",
                                           "g/NHA.luu", "g/NHA.n1",  "g/NHA.tkt"};
  WriteSample("g/NHA.QVM", "THE OTHER MODEL");  // with its detailing side files
  WriteBytes(PathIn("g/NHA.n1"), "RESULTS");
  WriteBytes(PathIn("g/NHA.tkt"), "RESULTS");
  WriteBytes(PathIn("g/NHA.kqs"), "MARK");  // the results' mark and the backup are of the set too
  WriteBytes(PathIn("g/NHA.luu"), "BACKUP");
  std::vector<std::string> before;
  for (const std::string& file : theirs) before.push_back(ReadBytes(PathIn(file)));
  WriteBytes(PathIn("g/NHA.txt"), "NOT OF THE SET");
  WriteBytes(PathIn("g/NHA.grx"), "grx");
  std::vector<std::string> named;
  for (const std::string& file : theirs) named.push_back(PathIn(file));
  EXPECT_EQ(ModelSetFilesOnDisk(PathIn("g/NHA.QVM")), named);

  host.files.push_back(PathIn("g/NHA.grx"));
  reporter.answers.push_back(false);  // do not replace them ...
  host.files.push_back(std::nullopt);  // ... and the Save As that follows is cancelled
  commands->ImportGrx(import);
  EXPECT_EQ(host.fileRequests.at(0).TitleId, 1208);
  EXPECT_EQ(host.fileRequests.at(0).FilterId, 1205);
  EXPECT_EQ(model.ModelFileName, PathIn("g/NHA.QVM"));
  ASSERT_EQ(reporter.questions.size(), 1u);
  EXPECT_EQ(reporter.questions[0], ReplaceModelSetQuestion(PathIn("g/NHA.QVM"), named));
  // The Save As that follows opens in the imported model's folder, with its name.
  ASSERT_EQ(host.fileRequests.size(), 2u);
  EXPECT_EQ(host.fileRequests[1].InitialName, "NHA.QVM");
  EXPECT_EQ(host.fileRequests[1].InitialFolder, PathIn("g"));
  for (std::size_t k = 0; k < theirs.size(); ++k) EXPECT_EQ(ReadBytes(PathIn(theirs[k])), before[k]) << theirs[k];
  EXPECT_TRUE(model.ModelModified);
  EXPECT_EQ(model.Nodes.size(), 1u);

  reporter.answers.push_back(true);  // a later Save asks again; yes replaces them
  ASSERT_TRUE(commands->Save());
  EXPECT_NE(ReadBytes(PathIn("g/NHA.QVM")), before[0]);
  EXPECT_NE(ReadBytes(PathIn("g/NHA.dnv")), before[2]);
  EXPECT_FALSE(model.ModelModified);
  EXPECT_EQ(reporter.questions.size(), 2u);
  EXPECT_TRUE(commands->Save());  // once saved, the set is the model's own
  EXPECT_EQ(reporter.questions.size(), 2u);

  // The other case of the extension: the side files of the same base are still the other model's.
  WriteBytes(PathIn("k/nha.qvm"), "EARLIER WORK");
  WriteBytes(PathIn("k/nha.dnv"), "EARLIER WORK");
  WriteBytes(PathIn("k/nha.dat"), "dat");
  host.files.push_back(PathIn("k/nha.dat"));
  commands->ImportFrameSequential(import);  // not saved: nothing asked yet
  EXPECT_EQ(model.ModelFileName, PathIn("k/nha.QVM"));
  EXPECT_EQ(reporter.questions.size(), 2u);
  const std::vector<std::string> lower = {PathIn("k/nha.dnv"), PathIn("k/nha.qvm")};
  reporter.answers.push_back(false);  // Save: not over them ...
  host.files.push_back(PathIn("k/nha"));  // ... Save As to the name typed without its extension ...
  reporter.answers.push_back(false);  // ... asks the same, and "No" saves nothing
  EXPECT_FALSE(commands->Save());
  ASSERT_EQ(reporter.questions.size(), 4u);
  EXPECT_EQ(reporter.questions[2], ReplaceModelSetQuestion(PathIn("k/nha.QVM"), lower));
  EXPECT_EQ(reporter.questions[3], ReplaceModelSetQuestion(PathIn("k/nha.qvm"), lower));
  EXPECT_EQ(ReadBytes(PathIn("k/nha.qvm")), "EARLIER WORK");
  EXPECT_EQ(ReadBytes(PathIn("k/nha.dnv")), "EARLIER WORK");
  EXPECT_FALSE(fs::exists(PathIn("k/nha.QVM")));
  EXPECT_TRUE(model.ModelModified);
}

// Whatever an import throws (memory run out on a huge file) is its failure, said with the file: the
// program and the emptied model go on.
TEST_F(FileCommandsTest, AnImportThatThrowsIsAFailedImport) {
  WriteBytes(PathIn("x/huge.txt"), "1 1 1");
  host.files.push_back(PathIn("x/huge.txt"));
  commands->ImportFrameSpecial([](Model& m, const std::string&, Reporter&) -> bool {
    AddNode(m, 1, 0, 0);
    throw std::bad_alloc();
  });
  EXPECT_EQ(reporter.messages, (std::vector<std::string>{FormatText(TextId::ImportFailed,
                                                                    {PathIn("x/huge.txt"), std::bad_alloc().what()})}));
  EXPECT_TRUE(model.Nodes.empty());
  EXPECT_TRUE(model.ModelFileName.empty());
  EXPECT_FALSE(model.ModelModified);
}

TEST_F(FileCommandsTest, GrxImportWithoutAnExistingFileIsSavedAtOnce) {
  WriteBytes(PathIn("h/plane.GRX"), "grx");
  host.files.push_back(PathIn("h/plane.GRX"));
  commands->ImportGrx([](Model& m, const std::string&, Reporter&) {
    AddNode(m, 1, 0, 0);
    return true;
  });
  EXPECT_TRUE(fs::exists(PathIn("h/plane.QVM")));
  EXPECT_EQ(model.ModelFileName, PathIn("h/plane.QVM"));
  EXPECT_FALSE(model.ModelModified);
  EXPECT_EQ(SysFileLine(), PathIn("h/plane.QVM"));
  EXPECT_TRUE(reporter.questions.empty());
}

// An import that fails (it has said why) leaves an empty, unnamed model that nothing saves.
TEST_F(FileCommandsTest, AFailedImportLeavesAnEmptyUnnamedModelAndSavesNothing) {
  WriteBytes(PathIn("f/broken.GRX"), "grx");
  WriteBytes(PathIn("f/broken.dat"), "dat");
  const ImportRoutine failing = [](Model& m, const std::string&, Reporter&) {
    AddNode(m, 1, 0, 0);  // read in part before the fault
    return false;
  };
  host.files.push_back(PathIn("f/broken.GRX"));
  commands->ImportGrx(failing);
  EXPECT_FALSE(fs::exists(PathIn("f/broken.QVM")));
  host.files.push_back(PathIn("f/broken.dat"));
  commands->ImportFrameSpecial(failing);
  EXPECT_TRUE(model.Nodes.empty());
  EXPECT_TRUE(model.ModelFileName.empty());
  EXPECT_TRUE(model.ModelBaseName.empty());
  EXPECT_FALSE(model.ModelModified);
  EXPECT_FALSE(fs::exists(PathIn("f/broken.QVM")));
}

TEST_F(FileCommandsTest, DwgImportSavesAndReadsTheModelBack) {
  host.units.push_back(UnitsChoice{});
  commands->ImportDwg([this](Model& m) -> std::optional<std::string> {
    AddNode(m, 0, 0, 0);
    AddNode(m, 6, 0, 0);
    AddMember(m, 1, 2);
    return PathIn("plan.v1.DWG");
  });
  EXPECT_EQ(model.ModelFileName, PathIn("plan.v1.QVM"));
  EXPECT_EQ(model.ModelBaseName, PathIn("plan.v1"));
  EXPECT_TRUE(fs::exists(PathIn("plan.v1.QVM")));
  EXPECT_EQ(model.Members.size(), 1u);  // read back from the saved file
  EXPECT_FALSE(model.ModelModified);
}

TEST_F(FileCommandsTest, ModifyWritesAnEditableCopyAndRereadKeepsTheDetailing) {
  const std::string path = WriteSample("e/m.QVM");
  ASSERT_TRUE(commands->OpenPath(path));
  const std::string before = ReadBytes(path);
  const std::string copy = commands->PrepareModify();
  ASSERT_EQ(copy, PathIn("e/m_sua.qvm"));
  EXPECT_EQ(ReadBytes(path), before);
  EXPECT_FALSE(fs::exists(PathIn("e/m.luu")));

  std::string text = ReadBytes(copy);
  const auto nodes = text.find("NUT\r\n");
  ASSERT_NE(nodes, std::string::npos);
  text.insert(nodes + 5, "       3       1.000       2.000       3.000\r\n");  // the engineer's edit
  WriteBytes(copy, text);
  ASSERT_TRUE(commands->Reread(copy));
  EXPECT_EQ(model.Nodes.size(), 3u);
  ASSERT_EQ(model.MemberTypes.Count(), 1);
  EXPECT_EQ(model.MemberTypes[1].Name, "DAM1");
  EXPECT_EQ(model.ModelFileName, path);
  EXPECT_TRUE(model.ModelModified);
  EXPECT_FALSE(fs::exists(copy));

  // A copy that cannot be read keeps the model as it was, named and modified; the reader names the
  // file and line, and the copy stays for another try.
  WriteBytes(copy, "NUT\r\n  1 X Y Z\r\nKETTHUC\r\n");
  const std::size_t messagesBefore = reporter.messages.size();
  EXPECT_FALSE(commands->Reread(copy));
  EXPECT_EQ(model.ModelFileName, path);
  EXPECT_EQ(model.Nodes.size(), 3u);
  EXPECT_EQ(model.MemberTypes.Count(), 1);
  EXPECT_TRUE(model.ModelModified);
  ASSERT_EQ(reporter.messages.size(), messagesBefore + 2);
  EXPECT_EQ(reporter.messages[messagesBefore].substr(0, copy.size() + 1), copy + ":");
  EXPECT_NE(reporter.messages.back().find(copy), std::string::npos);
  EXPECT_TRUE(fs::exists(copy));
  EXPECT_EQ(ReadBytes(path), before);

  const std::size_t messages = reporter.messages.size();
  model.ResultsLocked = true;  // a model whose results exist is not edited
  EXPECT_EQ(commands->PrepareModify(), "");
  EXPECT_EQ(reporter.messages.size(), messages + 1);
}
