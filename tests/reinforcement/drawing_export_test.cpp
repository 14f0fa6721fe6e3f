// Export to DXF and Save drawing results: the job and Quorvat.sys written before the generator
// starts, how its run is judged, and an arranged beam and column drawn by the real generator.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "ArrangementFixture.h"
#include "DrawingJobFixture.h"
#include "common/RecordingReporter.h"
#include "common/TestHome.h"
#include "core/Language.h"
#include "reinforcement/DrawingTexts.h"
#include "core/Paths.h"
#include "core/SolverExchange.h"
#include "core/TextFile.h"
#include "modelfile/DetailingSideFiles.h"
#include "reinforcement/ArrangementRun.h"
#include "reinforcement/DrawableMembers.h"
#include "reinforcement/DrawingCommands.h"
#include "reinforcement/ReinforcementTexts.h"

using namespace quorvat;
namespace fs = std::filesystem;

namespace {

// A named model in the test home, with a beam and a column to draw.
Model NamedModel() {
  Model model;
  model.ModelFileName = (qvtest::TestHome() / "frame.qvm").string();
  model.ModelBaseName = (qvtest::TestHome() / "frame").string();
  model.WorkFolder = qvtest::TestHome().string();
  model.ProgramFolder = "/nowhere";
  model.DetailingMembers.Add(qvtest::OneSpanBeam());
  model.DetailingMembers.Add(qvtest::TwoSegmentColumn());
  qvtest::DecideDrawings(model);
  return model;
}

RunResult Exited(int status) {
  RunResult run;
  run.Started = true;
  run.Exited = true;
  run.ExitStatus = status;
  return run;
}

TEST(ExportDrawings, WritesTheJobAndThisModelsPathBeforeTheGeneratorStarts) {
  Model model = NamedModel();
  // A path file left by another model must not be what the generator reads.
  qvtest::WriteBytes(qvtest::TestHome() / "Quorvat.sys", "/elsewhere/other.qvm\r\n");
  qvtest::WriteBytes(qvtest::TestHome() / "Quorvat.err", "an older run's failure");
  qvtest::RecordingReporter reporter;
  int starts = 0;
  const auto start = [&](const RunRequest& request) {
    ++starts;
    EXPECT_EQ(request.CommandWord, "QvtDXF.EXE");
    EXPECT_TRUE(request.Arguments.empty());
    EXPECT_EQ(request.ProgramFolder, "/nowhere");
    EXPECT_EQ(request.CurrentFolder, model.WorkFolder);
    std::string path;
    EXPECT_TRUE(ReadSysFile(model.WorkFolder, path));
    EXPECT_EQ(path, model.ModelFileName);
    EXPECT_FALSE(SolverErrorFileExists(model.WorkFolder));
    EXPECT_EQ(qvtest::ReadBytes(qvtest::TestHome() / "frame.dlt").substr(0, 18), "Tep tin so lieu ve");
    return Exited(0);
  };
  EXPECT_EQ(ExportDrawings(model, reporter, start), DrawingExportEnd::Drawn);
  EXPECT_EQ(starts, 1);
  // The generator stood in for here wrote nothing, and the message says so.
  EXPECT_EQ(reporter.messages, std::vector<std::string>{DrawingsWrittenMessage({})});
}

TEST(ExportDrawings, SteelNeverArrangedIsNamedBeforeAnythingIsWritten) {
  // A member fresh from the detailing editor has stirrup thirds without a spacing until the steel
  // is arranged; one whose bars do not cover its design is marked so by Arrange. When no member
  // is left to draw, the command names each with why, asks nothing about drawings already there,
  // writes no job and starts nothing.
  for (const bool asking : {false, true}) {
    Model model = NamedModel();
    model.DetailingMembers[1].Arranged = MemberSteelShort;
    model.DetailingMembers[2].Spans[1].Stirrups[2].StirrupSpacing = 0.0;
    fs::remove(qvtest::TestHome() / "frame.dlt");
    qvtest::WriteBytes(qvtest::TestHome() / "frame_dam.dxf", "old");
    qvtest::RecordingReporter reporter;
    int starts = 0;
    const auto start = [&](const RunRequest&) {
      ++starts;
      return Exited(0);
    };
    const DrawingExportEnd end =
        asking ? ExportDrawingsAfterAsking(model, reporter, start) : ExportDrawings(model, reporter, start);
    EXPECT_EQ(end, DrawingExportEnd::NotStarted) << asking;
    EXPECT_EQ(starts, 0) << asking;
    EXPECT_TRUE(reporter.questions.empty()) << asking;
    EXPECT_FALSE(fs::exists(qvtest::TestHome() / "frame.dlt")) << asking;
    ASSERT_EQ(reporter.messages.size(), 1u) << asking;
    EXPECT_NE(reporter.messages[0].find("B1"), std::string::npos) << reporter.messages[0];
    EXPECT_NE(reporter.messages[0].find("C1"), std::string::npos) << reporter.messages[0];
    fs::remove(qvtest::TestHome() / "frame_dam.dxf");
  }
  Model arranged = NamedModel();
  EXPECT_EQ(MemberWithoutStirrupSpacing(arranged), std::nullopt);
  arranged.DetailingMembers[1].Spans[0].Stirrups[0].StirrupSpacing = -5.0;
  EXPECT_EQ(MemberWithoutStirrupSpacing(arranged), std::optional<std::string>("B1"));
}

TEST(ExportDrawings, TheOthersAreDrawnAndTheMessageSaysWhichMemberWasLeftOutAndWhy) {
  // The column's steel does not cover its design: the job holds the beam alone, the generator
  // runs, and its closing message names the column and why it is not drawn.
  const int language = CurrentLanguage();
  SetCurrentLanguage(LanguageEnglish);
  Model model = NamedModel();
  model.DetailingMembers[2].Arranged = MemberSteelShort;
  // What the column keeps of its design: 50 cm2 on faces 3 and 4 of its first segment, more than
  // its corners give.
  model.DetailingMembers[2].Spans[0].Reserved = 50.0;
  qvtest::RecordingReporter reporter;
  int starts = 0;
  const auto start = [&](const RunRequest&) {
    ++starts;
    const std::string job = qvtest::ReadBytes(qvtest::TestHome() / "frame.dlt");
    EXPECT_NE(job.find("\r\n1  0  0\r\n"), std::string::npos) << job;
    EXPECT_EQ(job.find("C1"), std::string::npos) << job;
    return Exited(0);
  };
  EXPECT_EQ(ExportDrawings(model, reporter, start), DrawingExportEnd::Drawn);
  EXPECT_EQ(starts, 1);
  ASSERT_EQ(reporter.messages.size(), 1u);
  EXPECT_NE(reporter.messages[0].find(FormatText(DrawingText::LeftOutSteelShort, {"C1"})), std::string::npos)
      << reporter.messages[0];
  // Where, and what to change, though Arrange's message is long closed: no word of it.
  for (const char* line : {"C1, segment 1, side 3: 50.00 cm2 required", "C1, segment 1, side 4: 50.00 cm2 required"}) {
    EXPECT_NE(reporter.messages[0].find(line), std::string::npos) << reporter.messages[0];
  }
  EXPECT_NE(reporter.messages[0].find(GetText(ReinforcementText::RemedyMoreBarsNoRange)), std::string::npos);
  EXPECT_EQ(reporter.messages[0].find("Arrange"), std::string::npos) << reporter.messages[0];
  SetCurrentLanguage(language);
}

TEST(ExportDrawings, AMessageOfManyMembersLeftOutLeadsWithTheCountsThenOneLineAMemberPastTen) {
  // Beams short at every third of both faces (six places each) beside a column drawn: the message
  // says first what is drawn and what is left out, by reason, then each beam: while ten or fewer,
  // with five of its places and how many more; past ten, one line a beam, its first place.
  const int language = CurrentLanguage();
  SetCurrentLanguage(LanguageEnglish);
  const auto frame = [](int beams) {
    Model model = NamedModel();
    model.DetailingMembers.Erase(1);
    for (int n = 1; n <= beams; ++n) {
      TDetailingMember beam = qvtest::OneSpanBeam("B" + std::to_string(n));
      beam.Arranged = MemberSteelShort;
      for (std::size_t t = 0; t < 3; ++t) beam.Spans[0].Face1[t].RequiredArea = beam.Spans[0].Face2[t].RequiredArea = 20.0;
      model.DetailingMembers.Add(beam);
    }
    return model;
  };
  const Model many = frame(12);
  EXPECT_EQ(DrawnAndLeftOutLine(many, {}),
            "1 of 13 detailing members drawn, 12 left out: 12 whose steel does not cover their design or cannot be "
            "anchored.");
  EXPECT_EQ(DrawnAndLeftOutLine(many, {}, 1),
            "0 of 13 detailing members drawn, 13 left out: 12 whose steel does not cover their design or cannot be "
            "anchored; 1 with more lines than the drawing generator holds.");
  const std::vector<std::string> lines = LeftOutLines(many, {});
  ASSERT_EQ(lines.size(), 12u);
  for (int n = 0; n < 12; ++n) {
    EXPECT_EQ(lines[static_cast<std::size_t>(n)].rfind(
                  "B" + std::to_string(n + 1) + ", span 1, third 1, bottom: 20.00 cm2 required", 0),
              0u)
        << lines[static_cast<std::size_t>(n)];
  }
  // With the counts and the member over capacity, named as the judgement leaves it out.
  const std::vector<std::string> message = LeftOutMessageLines(many, {}, {"B13 is over capacity"});
  ASSERT_EQ(message.size(), 1u + 12u + 1u);
  EXPECT_EQ(message.front(), DrawnAndLeftOutLine(many, {}, 1));
  EXPECT_EQ(message.back(), "B13 is over capacity");
  // Ten: each with its line of why, five places and the one more.
  const std::vector<std::string> few = LeftOutLines(frame(10), {});
  ASSERT_EQ(few.size(), 10u * (1 + 5 + 1));
  for (int n = 0; n < 10; ++n) {
    const std::size_t at = static_cast<std::size_t>(n) * 7;
    EXPECT_EQ(few[at], FormatText(DrawingText::LeftOutSteelShort, {"B" + std::to_string(n + 1)}));
    EXPECT_EQ(few[at + 6], "   ... and 1 more place.");
  }
  // Every member drawn: nothing to say.
  Model drawn = NamedModel();
  EXPECT_TRUE(LeftOutLines(drawn, {}).empty());
  EXPECT_TRUE(DrawnAndLeftOutLine(drawn, {}).empty());
  EXPECT_TRUE(LeftOutMessageLines(drawn, {}).empty());
  SetCurrentLanguage(language);
}

// With nothing to draw, Export says why: there is no detailing member (as Arrange says), or the
// side files beside the model were refused when it was opened (a damaged line), so it holds none.
// It writes no job, asks nothing, starts nothing, and the earlier job and drawings stay as they were.
TEST(ExportDrawings, NothingToDrawWritesNoJobAndLeavesTheEarlierDrawings) {
  const fs::path home = qvtest::TestHome();
  const std::string base = (home / "frame").string();
  // The side files of a model with one beam, its decision line damaged.
  Model detailed = NamedModel();
  const std::string records = DetailingMemberFileBytes(detailed);
  std::vector<std::string> damaged = DrawingElementLines(detailed);
  damaged.insert(damaged.begin() + 1, "BTCAUKIEN 1 zz");
  const int language = CurrentLanguage();
  for (const int lang : {LanguageVietnamese, LanguageEnglish}) {
    SetCurrentLanguage(lang);
    for (const bool sideFiles : {false, true}) {
      for (const bool asking : {false, true}) {
        fs::remove(base + ".dnv");
        fs::remove(base + ".dam");
        fs::remove(home / "Quorvat.sys");
        if (sideFiles) {
          qvtest::WriteBytes(base + ".dam", records);
          ASSERT_TRUE(WriteTextLines(base + ".dnv", damaged));
        }
        qvtest::WriteBytes(base + ".dlt", "the earlier job");
        qvtest::WriteBytes(base + "_dam.dxf", "the earlier beams");
        qvtest::WriteBytes(base + "_cot.dxf", "the earlier columns");
        Model model = NamedModel();
        model.DetailingMembers.Clear();
        // As opening left it: the refused files gave the model no member.
        Model opened;
        qvtest::RecordingReporter quiet;
        EXPECT_EQ(ReadDetailingSideFiles(opened, base, quiet), !sideFiles);
        EXPECT_TRUE(opened.DetailingMembers.Empty());
        qvtest::RecordingReporter reporter;
        int starts = 0;
        const auto start = [&](const RunRequest&) {
          ++starts;
          return Exited(0);
        };
        const DrawingExportEnd end =
            asking ? ExportDrawingsAfterAsking(model, reporter, start) : ExportDrawings(model, reporter, start);
        const std::string what = std::to_string(lang) + (sideFiles ? " refused" : " none") + (asking ? " asking" : "");
        EXPECT_EQ(end, DrawingExportEnd::NotStarted) << what;
        EXPECT_EQ(starts, 0) << what;
        EXPECT_TRUE(reporter.questions.empty()) << what;
        const std::string expected = sideFiles ? FormatText(DrawingText::SideFilesRefused, {base + ".dnv, " + base + ".dam"})
                                               : GetText(ReinforcementText::NoDetailingMember);
        EXPECT_EQ(reporter.messages, std::vector<std::string>{expected}) << what;
        EXPECT_EQ(qvtest::ReadBytes(base + ".dlt"), "the earlier job") << what;
        EXPECT_EQ(qvtest::ReadBytes(base + "_dam.dxf"), "the earlier beams") << what;
        EXPECT_EQ(qvtest::ReadBytes(base + "_cot.dxf"), "the earlier columns") << what;
        EXPECT_FALSE(fs::exists(home / "Quorvat.sys")) << what;
      }
    }
  }
  SetCurrentLanguage(language);
  for (const char* name : {"frame.dnv", "frame.dam", "frame.dlt", "frame_dam.dxf", "frame_cot.dxf"}) fs::remove(home / name);
}

// After the generator's run the command names the folder and every drawing it wrote, the parts of
// a large job included; a drawing of the model from an earlier run is not among them.
TEST(ExportDrawings, ReportsEveryDrawingWrittenAndWhere) {
  Model model = NamedModel();
  const fs::path home = qvtest::TestHome();
  qvtest::WriteBytes(home / "frame.dxf", "an earlier combined drawing");
  fs::last_write_time(home / "frame.dxf", fs::file_time_type::clock::now() - std::chrono::hours(1));
  const auto start = [&](const RunRequest&) {
    for (const char* name : {"frame_dam.dxf", "frame_dam2.dxf", "frame_cot.dxf"}) qvtest::WriteBytes(home / name, "x");
    return Exited(0);
  };
  const int language = CurrentLanguage();
  struct Case {
    int language;
    std::string expected;
  };
  const Case cases[] = {
      {LanguageVietnamese,
       "Đã ghi 3 bản vẽ vào thư mục " + home.string() + ":\nframe_dam.dxf\nframe_dam2.dxf\nframe_cot.dxf"},
      {LanguageEnglish, "3 drawings written to the folder " + home.string() + ":\nframe_dam.dxf\nframe_dam2.dxf\nframe_cot.dxf"},
  };
  for (const Case& c : cases) {
    SetCurrentLanguage(c.language);
    qvtest::RecordingReporter reporter;
    EXPECT_EQ(ExportDrawings(model, reporter, start), DrawingExportEnd::Drawn);
    EXPECT_EQ(reporter.messages, std::vector<std::string>{c.expected});
  }
  // One drawing and none, in both languages: the texts come from the language tables.
  const std::string one = (home / "frame.dxf").string();
  const Case few[] = {
      {LanguageVietnamese, "Đã ghi 1 bản vẽ vào thư mục " + home.string() + ":\nframe.dxf"},
      {LanguageEnglish, "1 drawing written to the folder " + home.string() + ":\nframe.dxf"},
  };
  for (const Case& c : few) {
    SetCurrentLanguage(c.language);
    EXPECT_EQ(DrawingsWrittenMessage({one}), c.expected);
    EXPECT_EQ(DrawingsWrittenMessage({}), c.language == LanguageEnglish ? "The drawing generator wrote no drawing."
                                                                       : "Chương trình vẽ không ghi bản vẽ nào.");
  }
  SetCurrentLanguage(language);
  // The drawings that stand beside the model, by the generator's names; the parts run without gaps.
  qvtest::WriteBytes(home / "frame_cot3.dxf", "a part after a gap");
  EXPECT_EQ(ModelDrawingFiles(model.ModelBaseName),
            (std::vector<std::string>{model.ModelBaseName + ".dxf", model.ModelBaseName + "_dam.dxf",
                                      model.ModelBaseName + "_dam2.dxf", model.ModelBaseName + "_cot.dxf"}));
}

TEST(ExportDrawings, AJobThatCannotBeWrittenStartsNothing) {
  struct Case {
    const char* what;
    std::string fileName;
    std::string baseName;
    std::string expectedMessage;
  };
  const std::string missing = (qvtest::TestHome() / "missing" / "frame").string();
  const Case cases[] = {
      {"folder missing", missing + ".qvm", missing, GetText(DrawingText::JobNotSaved) + missing + ".dlt"},
      {"unnamed model", "", "", GetText(DrawingText::JobNotSaved) + ".dlt"},
  };
  for (const Case& c : cases) {
    Model model = NamedModel();
    model.ModelFileName = c.fileName;
    model.ModelBaseName = c.baseName;
    qvtest::RecordingReporter reporter;
    bool started = false;
    const auto start = [&](const RunRequest&) {
      started = true;
      return Exited(0);
    };
    EXPECT_EQ(ExportDrawings(model, reporter, start), DrawingExportEnd::NotStarted) << c.what;
    EXPECT_FALSE(started) << c.what;
    ASSERT_EQ(reporter.messages.size(), 1u) << c.what;
    EXPECT_EQ(reporter.messages[0], c.expectedMessage) << c.what;
  }
}

TEST(ExportDrawings, APathFileThatCannotBeWrittenStartsNothing) {
  Model model = NamedModel();
  model.WorkFolder = (qvtest::TestHome() / "no-such-folder").string();
  qvtest::RecordingReporter reporter;
  bool started = false;
  EXPECT_EQ(ExportDrawings(model, reporter, [&](const RunRequest&) {
              started = true;
              return Exited(0);
            }),
            DrawingExportEnd::NotStarted);
  EXPECT_FALSE(started);
  ASSERT_EQ(reporter.messages.size(), 1u);
  EXPECT_NE(reporter.messages[0].find("Quorvat.sys"), std::string::npos);
}

TEST(ExportDrawings, AGeneratorThatDidNotDoItsWorkIsReported) {
  RunResult notStarted;
  RunResult crashed;
  crashed.Started = true;
  crashed.Signal = 11;
  RunResult cancelled = Exited(0);
  cancelled.Cancelled = true;
  struct Case {
    const char* what;
    RunResult run;
    const char* errorFile;  // left by the run, or nullptr
    const char* reason;  // shown after the message, or nullptr
  } const cases[] = {
      {"exit status 1", Exited(1), nullptr, nullptr},
      {"not started", notStarted, nullptr, nullptr},
      {"crashed", crashed, nullptr, nullptr},
      {"cancelled", cancelled, nullptr, nullptr},
      {"error file left", Exited(0), "no beam to draw", "no beam to draw"},
  };
  for (const Case& c : cases) {
    Model model = NamedModel();
    qvtest::RecordingReporter reporter;
    const auto start = [&](const RunRequest&) {
      if (c.errorFile) WriteSolverErrorFile(model.WorkFolder, c.errorFile);
      return c.run;
    };
    EXPECT_EQ(ExportDrawings(model, reporter, start), DrawingExportEnd::GeneratorFailed) << c.what;
    ASSERT_EQ(reporter.messages.size(), 1u) << c.what;
    const std::string failed = GetText(DrawingText::GeneratorFailed);
    EXPECT_EQ(reporter.messages[0], c.reason ? failed + "\n" + c.reason : failed) << c.what;
    // The job stays for a later look.
    EXPECT_TRUE(fs::exists(qvtest::TestHome() / "frame.dlt")) << c.what;
    DeleteSolverResultMarkers(model.WorkFolder);
  }
}

TEST(SaveDrawingResults, WritesTheJobAndBothSideFilesAndLeavesModifiedAsItWas) {
  for (const bool modified : {false, true}) {
    Model model = NamedModel();
    model.ModelModified = modified;
    qvtest::RecordingReporter reporter;
    SaveDrawingResults(model, reporter);
    EXPECT_TRUE(reporter.messages.empty());
    EXPECT_EQ(model.ModelModified, modified);
    EXPECT_EQ(qvtest::ReadBytes(qvtest::TestHome() / "frame.dlt").substr(0, 18), "Tep tin so lieu ve");
    EXPECT_TRUE(fs::exists(qvtest::TestHome() / "frame.dnv"));
    EXPECT_EQ(fs::file_size(qvtest::TestHome() / "frame.dam"), 2 * DetailingMemberRecordSize);
    const std::string base = (qvtest::TestHome() / "frame").string();
    ASSERT_FALSE(reporter.statusTexts.empty());
    EXPECT_EQ(reporter.statusTexts.back(),
              FormatText(DrawingText::ResultsSaved, {base + ".dlt, " + base + ".dnv, " + base + ".dam"}));
    for (const char* extension : {".dlt", ".dnv", ".dam"}) fs::remove(qvtest::TestHome() / ("frame" + std::string(extension)));
  }
}

// With nothing to draw (every member left out, or no detailing member at all, as after side files
// refused at Open), both saves of the drawing results keep the earlier job whole and say why; the
// side files (and the model) are written all the same, and the status names only what was.
TEST(SaveDrawingResults, NothingToDrawKeepsTheEarlierJob) {
  const fs::path job = qvtest::TestHome() / "frame.dlt";
  const std::string earlier = "Tep tin so lieu ve\r\nthe last whole arrangement\r\n";
  const std::string base = (qvtest::TestHome() / "frame").string();
  for (const bool withModel : {false, true}) {
    for (const bool noMember : {false, true}) {
      const std::string what = std::string(withModel ? "model save, " : "drawing results, ") +
                               (noMember ? "no member" : "every member left out");
      Model model = NamedModel();
      if (noMember) {
        model.DetailingMembers.Clear();
      } else {
        model.DetailingMembers[1].Arranged = MemberSteelShort;
        model.DetailingMembers[2].Spans[1].Stirrups[2].StirrupSpacing = 0.0;
      }
      qvtest::WriteBytes(job, earlier);
      qvtest::RecordingReporter reporter;
      std::vector<std::string> named;
      if (withModel) {
        EXPECT_TRUE(SaveModelAndDrawingResults(model, reporter, [&](const std::vector<std::string>& replaced) {
          named = replaced;
          return true;
        })) << what;
      } else {
        SaveDrawingResults(model, reporter);
      }
      EXPECT_EQ(qvtest::ReadBytes(job), earlier) << what;
      EXPECT_TRUE(named.empty()) << what << ": the job is not replaced, so the save's question does not name it";
      ASSERT_EQ(reporter.messages.size(), 1u) << what;
      EXPECT_EQ(reporter.messages[0].find(FormatText(DrawingText::JobKeptNothingDrawable, {base + ".dlt"})), 0u)
          << reporter.messages[0];
      if (!noMember) {
        EXPECT_NE(reporter.messages[0].find("B1"), std::string::npos) << reporter.messages[0];
        EXPECT_NE(reporter.messages[0].find("C1"), std::string::npos) << reporter.messages[0];
      }
      ASSERT_FALSE(reporter.statusTexts.empty()) << what;
      EXPECT_EQ(reporter.statusTexts.back().find(".dlt"), std::string::npos) << reporter.statusTexts.back();
      if (!withModel) {  // the model's save is stood in for above
        EXPECT_TRUE(fs::exists(base + ".dnv")) << what;
      }
      for (const char* extension : {".dlt", ".dnv", ".dam"}) fs::remove(base + extension);
    }
  }
  // Where a member is drawn the job replaces the earlier one, and the save is told so.
  Model model = NamedModel();
  qvtest::WriteBytes(job, earlier);
  qvtest::RecordingReporter reporter;
  std::vector<std::string> named;
  EXPECT_TRUE(SaveModelAndDrawingResults(model, reporter, [&](const std::vector<std::string>& replaced) {
    named = replaced;
    return true;
  }));
  EXPECT_EQ(named, std::vector<std::string>{base + ".dlt"});
  EXPECT_NE(qvtest::ReadBytes(job), earlier);
  EXPECT_TRUE(reporter.messages.empty());
  for (const char* extension : {".dlt", ".dnv", ".dam"}) fs::remove(base + extension);
}

TEST(SaveDrawingResults, EachFileThatCannotBeWrittenIsReported) {
  Model model = NamedModel();
  const std::string base = (qvtest::TestHome() / "missing" / "frame").string();
  model.ModelFileName = base + ".qvm";
  model.ModelBaseName = base;
  qvtest::RecordingReporter reporter;
  SaveDrawingResults(model, reporter);
  // The two side files are one set: the first that cannot be written stops it, and is named.
  ASSERT_EQ(reporter.messages.size(), 2u);
  EXPECT_EQ(reporter.messages[0], GetText(DrawingText::JobNotSaved) + base + ".dlt");
  EXPECT_NE(reporter.messages[1].find(base + ".dnv"), std::string::npos);
  for (const std::string& text : reporter.statusTexts)
    EXPECT_EQ(text.find(base + ".dam"), std::string::npos) << "no success is claimed: " << text;
}

// The whole road: a beam and a column arranged from design results, exported, drawn by qvtdxf.
TEST(ExportDrawings, AnArrangedBeamAndColumnAreDrawnByTheGenerator) {
  qvtest::ArrangementModel f;
  f.Joints({0.0, 6.0, 9.0, 12.0});
  f.Member(1, 1, 2);
  f.Member(2, 2, 3);
  f.Member(3, 3, 4);
  f.Record(1, 1, qvtest::EvenStations(6.0, 4, 3.0, 5.0));
  f.Record(2, 1, qvtest::EvenStations(3.0, 3, 4.0, 4.0), DesignKindColumn);
  f.Record(3, 1, qvtest::EvenStations(3.0, 3, 3.0, 3.0), DesignKindColumn);
  f.WriteResults();
  // Where the supports lie along each member is the assignment's part; here it is set by hand.
  TDetailingMember& beam = f.Detailing("D1", 1, {1, 2}, {{1}}, 0.22, 0.5);
  beam.Supports[1].Position = 6.0;
  TDetailingMember& column = f.Detailing("C1", 0, {2, 3, 4}, {{2}, {3}}, 0.3, 0.3);
  column.Supports[1].Position = 3.0;
  column.Supports[2].Position = 6.0;
  Model& model = f.model;
  qvtest::RecordingReporter reporter;
  ASSERT_EQ(ArrangeReinforcement(model, reporter), 2) << (reporter.messages.empty() ? "" : reporter.messages[0]);
  model.ModelFileName = model.ModelBaseName + ".qvm";
  model.WorkFolder = qvtest::TestHome().string();
  model.ProgramFolder = ResolveProgramFolder();

  ::setenv("QUORVAT_BATCH", "1", 1);
  const DrawingExportEnd end =
      ExportDrawings(model, reporter, [&](const RunRequest& request) { return RunProgram(request, reporter); });
  ::unsetenv("QUORVAT_BATCH");
  if (end != DrawingExportEnd::Drawn) {
    // What the generator said, for the failure message.
    const std::string command = "cd '" + model.WorkFolder + "' && QUORVAT_BATCH=1 '" +
                                JoinPath(model.ProgramFolder, "qvtdxf") + "' 2>'" + model.WorkFolder + "/said.txt'";
    std::system(command.c_str());
    FAIL() << qvtest::ReadBytes(qvtest::TestHome() / "said.txt");
  }

  // The last message names both drawings.
  ASSERT_FALSE(reporter.messages.empty());
  EXPECT_NE(reporter.messages.back().find("frame_dam.dxf"), std::string::npos) << reporter.messages.back();
  EXPECT_NE(reporter.messages.back().find("frame_cot.dxf"), std::string::npos) << reporter.messages.back();

  const fs::path script = fs::path(QUORVAT_TEST_DATA_DIR) / ".." / "drawgen" / "dxf_check.py";
  for (const char* drawing : {"frame_dam.dxf", "frame_cot.dxf"}) {
    const fs::path path = qvtest::TestHome() / drawing;
    ASSERT_TRUE(fs::exists(path)) << drawing;
    const std::string bytes = qvtest::ReadBytes(path);
    // The member's name reaches its drawing.
    EXPECT_NE(bytes.find(drawing == std::string("frame_dam.dxf") ? "D1" : "C1"), std::string::npos) << drawing;
    // An outside reader takes the drawing without faults.
    const fs::path report = qvtest::TestHome() / "ezdxf-report.txt";
    const std::string command = "/usr/bin/python3 '" + script.string() + "' '" + path.string() + "' >'" +
                                report.string() + "' 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0) << drawing << ": " << qvtest::ReadBytes(report);
  }
}


// A beam of 20 spans of 9 m beside a beam and a column: its six rows of corner bars, lapped at the
// 11.7 m stock, make more bar lines than the generator holds for one member (100, and 150 with its
// 60 stirrup lines). Export leaves it out and names it with its figures and what to change; the
// others are written and the generator draws them.
TEST(ExportDrawings, AMemberTheGeneratorCannotHoldIsLeftOutAndTheOthersAreDrawn) {
  Model model = NamedModel();
  model.ProgramFolder = ResolveProgramFolder();
  TDetailingMember beam;
  beam.Arranged = MemberArranged;
  beam.Name = "D20";
  beam.Kind = 1;
  beam.SpanCount = 20;
  beam.SupportCount = 21;
  for (int k = 0; k <= 20; ++k) {
    beam.Supports[static_cast<std::size_t>(k)].Position = 9.0 * k;
    beam.Supports[static_cast<std::size_t>(k)].Width = 0.3;
  }
  for (int j = 0; j < 20; ++j) {
    TDetailingSpan& span = beam.Spans[static_cast<std::size_t>(j)];
    span.Elevation = 3.6;
    span.SectionB = 0.3;
    span.SectionH = 0.7;
    span.Length = 9.0;
    for (int t = 0; t < 3; ++t) span.Stirrups[static_cast<std::size_t>(t)] = {8, 15.0};
  }
  for (const auto& [layer, placement] : std::vector<std::pair<int, int>>{{1, 1}, {1, 3}, {2, 1}, {3, 1}, {3, 3}, {4, 1}}) {
    qvtest::AddMark(beam, qvtest::BarRunOf(layer, placement, 9, 1, 0.0, 20, 1.0));
  }
  model.DetailingMembers.Add(beam);
  qvtest::DecideDrawings(model);
  ASSERT_EQ(WhyLeftOut(model.DetailingMembers[3]), LeftOut::No);
  const int language = CurrentLanguage();
  SetCurrentLanguage(LanguageEnglish);
  qvtest::RecordingReporter reporter;
  std::string job;
  ::setenv("QUORVAT_BATCH", "1", 1);
  const DrawingExportEnd end = ExportDrawings(model, reporter, [&](const RunRequest& request) {
    job = qvtest::ReadBytes(qvtest::TestHome() / "frame.dlt");
    return RunProgram(request, reporter);
  });
  ::unsetenv("QUORVAT_BATCH");
  SetCurrentLanguage(language);
  ASSERT_EQ(end, DrawingExportEnd::Drawn) << (reporter.messages.empty() ? "" : reporter.messages.back());
  EXPECT_NE(job.find("\r\n1  1  0\r\n"), std::string::npos) << job.substr(0, 60);
  EXPECT_EQ(job.find("D20"), std::string::npos);
  ASSERT_FALSE(reporter.messages.empty());
  const std::string& said = reporter.messages.back();
  const std::size_t named = said.find("D20 is not drawn: its ");
  ASSERT_NE(named, std::string::npos) << said;
  const std::string line = said.substr(named, said.find('\n', named) - named);
  EXPECT_NE(line.find(" bar lines and 60 stirrup lines are more than the drawing generator holds for one member "
                      "(100 bar lines, 100 stirrup lines, 150 lines in all). Divide it into shorter detailing members "
                      "and arrange again."),
            std::string::npos)
      << line;
  const int bars = std::stoi(line.substr(std::string("D20 is not drawn: its ").size()));
  EXPECT_GT(bars + 60, 150) << line;
  for (const char* drawing : {"frame_dam.dxf", "frame_cot.dxf"}) {
    EXPECT_NE(said.find(drawing), std::string::npos) << said;
    EXPECT_TRUE(fs::exists(qvtest::TestHome() / drawing)) << drawing;
  }
  EXPECT_NE(qvtest::ReadBytes(qvtest::TestHome() / "frame_dam.dxf").find("B1"), std::string::npos);
  for (const char* name : {"frame.dlt", "frame_dam.dxf", "frame_cot.dxf", "Quorvat.sys"}) fs::remove(qvtest::TestHome() / name);
}

}  // namespace
