// The model file read on a thread of its own while the program starts: what the opening takes is
// what its own read would have given, and only from the very file, unchanged and read in silence.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "common/RecordingReporter.h"
#include "common/TestHome.h"
#include "core/Language.h"
#include "core/ResultSetMark.h"
#include "modelfile/ModelFile.h"
#include "modelfile/ModelReadAhead.h"

using namespace quorvat;
using qvtest::ReadBytes;
using qvtest::TestHome;
using qvtest::WriteBytes;
namespace fs = std::filesystem;

namespace {

constexpr std::chrono::milliseconds AtOnce{0};

std::string Fixture(const std::string& name) {
  return (fs::path(QUORVAT_TEST_DATA_DIR) / "fixtures/models" / name).string();
}

// A copy of fixture `name` in the test's home.
std::string CopyOf(const std::string& name) {
  const fs::path path = TestHome() / "ahead" / name;
  fs::create_directories(path.parent_path());
  WriteBytes(path, ReadBytes(Fixture(name)));
  return path.string();
}

// The model of the program as the opening finds it: emptied and named, with its own session.
Model ProgramModel(const std::string& path) {
  Model model;
  ResetModel(model);
  model.ModelFileName = path;
  model.ShowLoadValues = true;
  model.WorkFolder = "/work/folder";
  model.ConcreteLibrary.resize(3);
  return model;
}

// What a model read gives, as far as anyone can see it: the file it writes and what the file
// does not hold.
std::string Seen(const Model& model) {
  std::string text;
  for (const std::string& line : ModelFileLines(model, model.ModelFileName)) text += line + "\n";
  text += "units panel: " + model.UnitsPanelText + "\n";
  text += "current case: " + std::to_string(model.CurrentLoadCase) + "\n";
  text += "line read: " + std::to_string(model.LineNo) + "\n";
  return text;
}

class ModelReadAheadTest : public ::testing::Test {
 protected:
  void TearDown() override { SetCurrentLanguage(LanguageVietnamese); }
};

TEST_F(ModelReadAheadTest, TheTakenModelIsTheOpeningsOwnReadInTheLanguageSetMeanwhile) {
  // T,M asks the units panel's texts of the language table, which the main thread loads and
  // replaces while the file is read.
  for (const char* name : {"LOADS.QVM", "PLATES.QVM", "PORTAL.QVM", "SPECIAL.QVM"}) {
    for (const int language : {LanguageVietnamese, LanguageEnglish}) {
      SCOPED_TRACE(std::string(name) + (language == LanguageEnglish ? " in English" : " in Vietnamese"));
      const std::string path = CopyOf(name);
      SwitchLanguage(LanguageEnglish);
      ModelReadAhead ahead(path, AtOnce);
      for (int k = 0; k < 50; ++k) SwitchLanguage(k % 2 == 0 ? LanguageVietnamese : LanguageEnglish);
      SwitchLanguage(language);

      Model taken = ProgramModel(path);
      ASSERT_TRUE(ahead.TakeInto(taken, path));
      Model read = ProgramModel(path);
      qvtest::RecordingReporter reporter;
      ASSERT_TRUE(ReadModelFile(read, reporter));
      EXPECT_EQ(Seen(taken), Seen(read));
      EXPECT_FALSE(taken.Members.empty() && taken.Shells.empty());
      // The program's own part of the model stays as it was.
      EXPECT_TRUE(taken.ShowLoadValues);
      EXPECT_EQ(taken.WorkFolder, "/work/folder");
      EXPECT_EQ(taken.ConcreteLibrary.size(), 3u);
      EXPECT_EQ(taken.ModelFileName, path);
      // The file's identity as read, for the check of its results, while the file stays that one.
      EXPECT_EQ(ahead.TakenFileIdentity(path), IdentifyModelFile(path));
      // Once only.
      Model again = ProgramModel(path);
      EXPECT_FALSE(ahead.TakeInto(again, path));
      fs::last_write_time(path, fs::last_write_time(path) + std::chrono::seconds(1));
      EXPECT_FALSE(ahead.TakenFileIdentity(path));
    }
  }
}

TEST_F(ModelReadAheadTest, AnythingButTheSameSettledFileReadInSilenceIsLeftToTheOpening) {
  struct Case {
    const char* what;
    std::string (*prepare)(const std::string& path);  // the file to read ahead; gives what the opening opens
    void (*afterwards)(const std::string& path);      // done to the file after the read
    std::chrono::milliseconds settledAfter;
  };
  const auto none = [](const std::string&) {};
  const auto same = [](const std::string& path) { return path; };
  const Case cases[] = {
      {"put in its place by another (a save)", same,
       [](const std::string& path) {
         const std::string other = path + ".new";
         WriteBytes(other, ReadBytes(path));
         fs::rename(other, path);
       },
       AtOnce},
      {"written over with the same bytes", same,
       [](const std::string& path) {
         fs::last_write_time(path, fs::last_write_time(path) + std::chrono::seconds(1));
       },
       AtOnce},
      {"another file opened", [](const std::string&) { return CopyOf("PORTAL.QVM"); }, none, AtOnce},
      {"a file without its end line (the read would say so)",
       [](const std::string& path) {
         std::string bytes = ReadBytes(path);
         WriteBytes(path, bytes.substr(0, bytes.rfind("KETTHUC")));
         return path;
       },
       none, AtOnce},
      {"no file", [](const std::string& path) { fs::remove(path); return path; }, none, AtOnce},
      {"a file written just now", same, none, ModelReadAhead::SettledAfter},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string path = CopyOf("LOADS.QVM");
    const std::string opened = c.prepare(path);
    ModelReadAhead ahead(path, c.settledAfter);
    ahead.Wait();
    c.afterwards(path);
    Model model = ProgramModel(opened);
    EXPECT_FALSE(ahead.TakeInto(model, opened));
    EXPECT_FALSE(ahead.TakenFileIdentity(opened));
    EXPECT_TRUE(model.Members.empty());
    EXPECT_TRUE(model.Nodes.empty());
    EXPECT_TRUE(model.UnitsPanelText.empty());
  }
}

}  // namespace
