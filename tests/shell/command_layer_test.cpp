// The command layer: the registry and its enabling, the change channel, the edit door and the
// lock, the window's enabling table, and the reason of a failed write in the file commands.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "common/ModelBuilder.h"
#include "common/RecordingReporter.h"
#include "common/ScriptedFileHost.h"
#include "common/TestHome.h"
#include "core/Language.h"
#include "core/LanguageMessages.h"
#include "core/Paths.h"
#include "core/TextIds.h"
#include "shell/FileCommands.h"
#include "shell/MenuTables.h"
#include "shell/ProgramContext.h"

using namespace quorvat;
namespace fs = std::filesystem;

namespace {

TEST(CommandRegistry, RunsRegisteredCommandsAndAnswersForMissingOnes) {
  CommandRegistry registry;
  std::vector<std::string> ran;
  registry.Register("FileNewItemClick", [&] { ran.push_back("new"); });
  EXPECT_TRUE(registry.Run("FileNewItemClick"));
  EXPECT_FALSE(registry.Run("FileNewItemclick"));  // names are exact
  registry.Register("FileNewItemClick", [&] { ran.push_back("replaced"); });
  EXPECT_TRUE(registry.Run("FileNewItemClick"));
  EXPECT_EQ(ran, (std::vector<std::string>{"new", "replaced"}));

  // A command that replaces itself while it runs finishes as it started.
  registry.Register("Self", [&] {
    registry.Register("Self", [&] { ran.push_back("second"); });
    ran.push_back("first");
  });
  registry.Run("Self");
  registry.Run("Self");
  EXPECT_EQ(ran.back(), "second");
  EXPECT_EQ(ran[ran.size() - 2], "first");

  registry.RegisterMenuOpening("MnSodoClick", [&] { ran.push_back("opened"); });
  EXPECT_TRUE(registry.RunMenuOpening("MnSodoClick"));
  EXPECT_FALSE(registry.RunMenuOpening("MnTaitrongClick"));
  EXPECT_EQ(registry.Handlers(), (std::vector<std::string>{"FileNewItemClick", "Self"}));
}

TEST(CommandRegistry, EnablingRulesByModelAndLock) {
  Model model;
  CommandRegistry registry;
  registry.Register("Save", [] {}, NeedsModel);
  registry.Register("Edit", [] {}, NeedsEditableModel);
  registry.Register("Results", [] {}, NeedsResults);
  registry.Register("Always", [] {});
  struct Case {
    bool open, locked;
    bool save, edit, results;
  };
  for (const Case& c : {Case{false, false, false, false, false}, Case{true, false, true, true, false},
                        Case{true, true, true, false, true}}) {
    model.ResultsLocked = c.locked;
    const CommandState state{model, ShellMode::Model, c.open};
    EXPECT_EQ(registry.IsEnabled("Save", state), c.save);
    EXPECT_EQ(registry.IsEnabled("Edit", state), c.edit);
    EXPECT_EQ(registry.IsEnabled("Results", state), c.results);
    EXPECT_TRUE(registry.IsEnabled("Always", state));
    EXPECT_TRUE(registry.IsEnabled("NotRegistered", state));
  }
}

TEST(ChangeChannel, TellsListenersInOrderUntilTheyStop) {
  ChangeChannel channel;
  std::vector<std::string> heard;
  const int first = channel.Listen([&](ModelChanges c) { heard.push_back("a" + std::to_string(c)); });
  channel.Listen([&](ModelChanges c) { heard.push_back("b" + std::to_string(c)); });
  channel.Announce(ChangeGeometry | ChangeLoads);
  channel.Announce(0);  // nothing changed: nobody is told
  channel.Forget(first);
  channel.Announce(ChangeSelection);
  EXPECT_EQ(heard, (std::vector<std::string>{"a5", "b5", "b32"}));
}

class ModelEditTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetCurrentLanguage(LanguageVietnamese);
    qvtest::ModelBuilder(model).Portal(6, 3);
    program.changes().Listen([this](ModelChanges c) { announced.push_back(c); });
  }
  Model model;
  qvtest::RecordingReporter reporter;
  ProgramContext program{model, reporter};
  std::vector<ModelChanges> announced;
};

TEST_F(ModelEditTest, LockRefusesStructureAndLoadsWithTheMessage) {
  model.ResultsLocked = true;
  for (ModelChanges kind : std::initializer_list<ModelChanges>{ChangeGeometry, ChangeProperties, ChangeLoads,
                                                               ChangeGeometry | ChangeSelection}) {
    bool ran = false;
    EXPECT_FALSE(program.edit().Apply(kind, [&](Model&) { return ran = true; })) << kind;
    EXPECT_FALSE(ran) << kind;
  }
  EXPECT_EQ(reporter.messages, std::vector<std::string>(4, LockedModelMessage()));
  EXPECT_FALSE(model.ModelModified);
  EXPECT_TRUE(announced.empty());
}

TEST_F(ModelEditTest, LockLetsDetailingSelectionAndDisplayThrough) {
  model.ResultsLocked = true;
  EXPECT_TRUE(program.edit().ApplyAlways(ChangeSelection, [](Model& m) { m.Members[0].Selected = 1; }));
  EXPECT_TRUE(program.edit().ApplyAlways(ChangeDisplay, [](Model& m) { m.DisplayFlags.ShowGrid = true; }));
  EXPECT_FALSE(model.ModelModified);  // neither is saved with the model
  EXPECT_TRUE(program.edit().ApplyAlways(ChangeDetailing, [](Model& m) { m.BarsArranged = true; }));
  EXPECT_TRUE(model.ModelModified);  // the detailing side files are
  EXPECT_TRUE(model.BarsArranged);
  EXPECT_EQ(announced, (std::vector<ModelChanges>{ChangeSelection, ChangeDisplay, ChangeDetailing}));
  EXPECT_TRUE(reporter.messages.empty());
}

TEST_F(ModelEditTest, AnEditThatChangesNothingIsNeitherMarkedNorAnnounced) {
  EXPECT_FALSE(program.edit().Apply(ChangeGeometry, [](Model&) { return false; }));
  EXPECT_FALSE(model.ModelModified);
  EXPECT_TRUE(announced.empty());
  EXPECT_TRUE(program.edit().Apply(ChangeLoads, [](Model& m) {
    m.Nodes[1].JointLoads.Edit(1) = {0, 0, -1, 0, 0, 0};
    return true;
  }));
  EXPECT_TRUE(model.ModelModified);
  EXPECT_EQ(announced, (std::vector<ModelChanges>{ChangeLoads}));
}

// The menus' rules: every one names a menu of the bars; the model menus need a model, and the
// lock governs those that change the structure.
TEST(MenuRules, EveryRuleNamesAMenuAndFollowsTheLock) {
  std::set<std::string> menus;
  for (const auto bar : {ModelMenuBarSpec(), ResultsMenuBarSpec(), DrawingMenuBarSpec()}) {
    for (const MenuItemSpec& entry : bar) {
      if (entry.name != nullptr && (entry.flags & kSubmenu) != 0) menus.insert(entry.name);
    }
  }
  Model model;
  const CommandState none{model, ShellMode::Model, false};
  Model lockedModel;
  lockedModel.ResultsLocked = true;
  const CommandState locked{lockedModel, ShellMode::Model, true};
  const std::set<std::string> lockGoverned = {"MnSodo", "MnVatlieu", "MnTietdien", "MnDKBien",
                                              "MnPTdacbiet", "MnTaitrong", "MnThietke"};
  for (const MenuRule& rule : MenuRuleTable()) {
    EXPECT_EQ(menus.count(rule.name), 1u) << rule.name;
    EXPECT_FALSE(rule.enabled(none)) << rule.name;
    EXPECT_EQ(rule.enabled(locked), lockGoverned.count(rule.name) == 0) << rule.name;
  }
  EXPECT_FALSE(LevelShown(none));
}

TEST(CannotSaveMessage, ShowsTheReasonWithoutRepeatingThePath) {
  LoadLanguageTable(EnglishTable);
  const std::string head = GetText(TextId::CannotSave) + "\n/w/a.qvm";
  EXPECT_EQ(CannotSaveMessage("/w/a.qvm"), head);
  EXPECT_EQ(CannotSaveMessage("/w/a.qvm", "/w/a.qvm: write: No space left on device"),
            head + "\nwrite: No space left on device");
  EXPECT_EQ(CannotSaveMessage("/w/a.qvm", "Permission denied"), head + "\nPermission denied");
  SetCurrentLanguage(LanguageVietnamese);
  ReloadCurrentLanguageTable();
}

TEST(FileCommandsWriteFailure, TheMessageCarriesTheReason) {
  SetCurrentLanguage(LanguageVietnamese);
  Model model;
  ResetModel(model);
  model.WorkFolder = ResolveWorkFolder();
  qvtest::RecordingReporter reporter;
  ProgramContext program(model, reporter);
  qvtest::ScriptedFileHost host;
  FileCommands commands(program, host);
  // The model's folder is a file: the editable copy beside it cannot be written, whoever runs this.
  const fs::path blocker = qvtest::TestHome() / "not-a-folder";
  qvtest::WriteBytes(blocker, "x");
  model.ModelBaseName = (blocker / "house").string();
  model.ModelFileName = model.ModelBaseName + ".qvm";
  EXPECT_EQ(commands.PrepareModify(), "");
  ASSERT_EQ(reporter.messages.size(), 1u);
  const std::string copy = EditableCopyPath(model);
  const std::string expectedHead = GetText(TextId::CannotSave) + "\n" + copy + "\n";
  EXPECT_EQ(reporter.messages[0].substr(0, expectedHead.size()), expectedHead);
  EXPECT_GT(reporter.messages[0].size(), expectedHead.size());  // the reason follows
  EXPECT_EQ(reporter.messages[0].find(copy + ":"), std::string::npos);
}

}  // namespace
