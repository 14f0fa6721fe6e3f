// The program's full install: every handler of the menus and toolbars is registered or listed as
// not built yet, an item that runs a command is enabled by that command's rule alone (no menu
// opening touches it), the lock holds for every registered structure or load edit, a handler
// without a command says so, and the concrete-strength text follows the model's concrete code.
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>

#include <algorithm>
#include <functional>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "ProgramInstall.h"
#include "common/ModelBuilder.h"
#include "common/RecordingReporter.h"
#include "common/TestHome.h"
#include "core/CoreTexts.h"
#include "core/Language.h"
#include "core/TextIds.h"
#include "core/ui/MessageBox.h"
#include "modelfile/ModelFile.h"
#include "shell/MenuTables.h"
#include "shell/ui/MainWindow.h"

using namespace quorvat;

namespace {

// The checked-in list of handlers whose commands are not built yet.
std::vector<std::string> NotBuiltYet() {
  std::ifstream in(std::string(QUORVAT_TEST_DATA_DIR) + "/commands_not_built_yet.txt");
  EXPECT_TRUE(in.good());
  std::vector<std::string> handlers;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty() && line[0] != '#') handlers.push_back(line);
  }
  return handlers;
}

class ProgramInstallTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetCurrentLanguage(LanguageVietnamese);
    SetBoxRedirect(&reporter);
  }
  void TearDown() override {
    SetBoxRedirect(nullptr);
    SetCurrentLanguage(LanguageVietnamese);
  }
  qvtest::RecordingReporter reporter;
  Model model;
};

TEST_F(ProgramInstallTest, EveryTableHandlerIsRegisteredOrListedAsNotBuiltYet) {
  MainWindow window(model);
  InstallProgram(window);
  const CommandRegistry& registry = window.program().commands();
  const std::vector<std::string> tables = TableHandlers();
  const std::vector<std::string> notBuilt = NotBuiltYet();
  const std::set<std::string> notBuiltSet(notBuilt.begin(), notBuilt.end());
  EXPECT_EQ(notBuiltSet.size(), notBuilt.size()) << "a handler listed twice";
  EXPECT_TRUE(std::is_sorted(notBuilt.begin(), notBuilt.end()));

  const auto registered = [&](const std::string& h) { return registry.Has(h) || registry.HasMenuOpening(h); };
  for (const std::string& handler : tables) {
    EXPECT_NE(registered(handler), notBuiltSet.count(handler) == 1)
        << handler << (registered(handler) ? ": built, take it off the not-built list" : ": neither built nor listed");
  }
  // A misspelt entry of the list, or a command under a name no menu or button runs, fails here.
  for (const std::string& handler : notBuilt)
    EXPECT_TRUE(std::binary_search(tables.begin(), tables.end(), handler)) << handler << " is in no table";
  const std::vector<std::string>& nonMenu = NonMenuHandlers();
  for (const std::string& handler : registry.Handlers()) {
    const bool known = std::binary_search(tables.begin(), tables.end(), handler) ||
                       std::find(nonMenu.begin(), nonMenu.end(), handler) != nonMenu.end();
    EXPECT_TRUE(known) << handler << " is registered but no menu, button or key runs it";
  }
  for (const std::string& handler : registry.MenuOpeningHandlers())
    EXPECT_TRUE(std::binary_search(tables.begin(), tables.end(), handler)) << handler;
}

TEST_F(ProgramInstallTest, NoMenuOpeningSetsAnItemThatRunsACommand) {
  MainWindow window(model);
  InstallProgram(window);
  const CommandRegistry& registry = window.program().commands();
  qvtest::ModelBuilder(model).Portal(6, 3);
  model.LoadCaseCount = model.CurrentLoadCase = 1;
  model.WindZone = "II,B";
  model.WindTerrain = 2;
  for (auto& node : model.Nodes) node.Selected = 1;
  for (auto& member : model.Members) member.Selected = 1;
  window.EnableModelCommands();

  // Menu items and buttons alike: such an item has one rule, its command's.
  QList<QAction*> commandItems;
  for (QAction* action : window.findChildren<QAction*>()) {
    const std::string handler = action->property("handler").toString().toStdString();
    if (!handler.empty() && registry.Has(handler)) commandItems.push_back(action);
  }
  ASSERT_GT(commandItems.size(), 100);
  for (const bool enabled : {false, true}) {
    for (const std::string& opening : registry.MenuOpeningHandlers()) {
      std::vector<bool> before;
      for (QAction* action : commandItems) {
        action->setEnabled(enabled);
        before.push_back(action->isEnabled());
      }
      registry.RunMenuOpening(opening);
      for (int i = 0; i < commandItems.size(); ++i)
        EXPECT_EQ(commandItems[i]->isEnabled(), before[static_cast<std::size_t>(i)])
            << opening << " sets " << commandItems[i]->objectName().toStdString();
    }
  }
}

TEST_F(ProgramInstallTest, AnOpeningMenuAsksEachItemsCommandForItsRule) {
  struct Case {
    const char* menu;
    const char* item;
    std::function<void(Model&)> change;  // on a portal with its members and joints selected
    bool enabled;
  };
  const Case cases[] = {
      {"MnSodo", "MnXoaPTThanh", [](Model&) {}, true},
      {"MnSodo", "MnXoaPTThanh", [](Model& m) { for (auto& member : m.Members) member.Selected = 0; }, false},
      {"MnSodo", "MnMoveNut", [](Model& m) { for (auto& node : m.Nodes) node.Selected = 0; }, false},
      // The wind loads need the wind zone; the terrain alone is not enough. The item sits in a
      // submenu that runs no opening of its own.
      {"MnTudongdonTai", "MnTTGio", [](Model& m) { m.WindZone = "II,B"; }, true},
      {"MnTudongdonTai", "MnTTGio", [](Model& m) { m.WindTerrain = 2; }, false},
      {"MnTohop", "MnTenTHT", [](Model& m) { m.LoadCaseCount = 0; }, false},
      {"MnChon", "UnSelect", [](Model&) {}, true},
      {"MnChon", "UnSelect", [](Model& m) { m.Members.clear(); }, false},
      {"MnChon", "AllNut", [](Model& m) { m.Nodes.clear(); }, false},
      // Locked results: the lock governs the item through its command as well.
      {"MnPTdacbiet", "MnThanhDan", [](Model& m) { m.ResultsLocked = true; }, false},
  };
  for (const Case& c : cases) {
    Model fresh;
    MainWindow window(fresh);
    InstallProgram(window);
    qvtest::ModelBuilder(fresh).Portal(6, 3);
    fresh.LoadCaseCount = fresh.CurrentLoadCase = 1;
    for (auto& node : fresh.Nodes) node.Selected = 1;
    for (auto& member : fresh.Members) member.Selected = 1;
    c.change(fresh);
    window.EnableModelCommands();
    QAction* item = window.Action(QString::fromLatin1(c.item));
    ASSERT_NE(item, nullptr) << c.item;
    item->setEnabled(!c.enabled);
    emit window.Menu(QString::fromLatin1(c.menu))->aboutToShow();
    EXPECT_EQ(item->isEnabled(), c.enabled) << c.menu << " / " << c.item;
  }
}

TEST_F(ProgramInstallTest, AHandlerWithoutACommandSaysItIsUnderConstruction) {
  MainWindow window(model);
  InstallProgram(window);
  // Every handler of the tables has its command now: a handler no command took stands in for one.
  window.RunCommand(QStringLiteral("NoCommandTookThisClick"));
  EXPECT_EQ(reporter.messages, (std::vector<std::string>{GetText(TextId::UnderConstruction)}));
}

TEST_F(ProgramInstallTest, LockedModelKeepsItsStructureThroughEveryRegisteredEditCommand) {
  MainWindow window(model);
  InstallProgram(window);
  ProgramContext& program = window.program();
  qvtest::ModelBuilder build(model);
  build.Portal(6, 3);
  build.Plate(1, {1, 2, 3, 4});
  for (auto& node : model.Nodes) node.Selected = 1;
  for (auto& member : model.Members) member.Selected = 1;
  for (auto& shell : model.Shells) shell.Selected = 1;
  model.LoadCaseCount = 1;
  model.ResultsLocked = true;
  window.EnableModelCommands();

  const auto document = [&] {
    Model copy = model;
    return ModelFileLines(copy, (qvtest::TestHome() / "snapshot.qvm").string());
  };
  const std::vector<std::string> before = document();
  int edits = 0;
  for (const std::string& handler : program.commands().Handlers()) {
    const Command* command = program.commands().Find(handler);
    if ((command->edits & LockedChanges) == 0) continue;
    ++edits;
    reporter.messages.clear();
    window.RunCommand(QString::fromStdString(handler));
    EXPECT_EQ(document(), before) << handler;
    EXPECT_EQ(model.Members.size(), 3u) << handler;
    EXPECT_EQ(model.Shells.size(), 1u) << handler;
    EXPECT_FALSE(model.ModelModified) << handler;
    EXPECT_EQ(reporter.messages, (std::vector<std::string>{LockedModelMessage()})) << handler;
  }
  EXPECT_GE(edits, 3);  // the Delete command, the views' Delete key and the analysis options at least

  // Detailing needs the locked results and passes the door.
  EXPECT_TRUE(program.edit().ApplyAlways(ChangeDetailing, [](Model& m) { m.BarsArranged = true; }));
  EXPECT_TRUE(model.BarsArranged);
  EXPECT_TRUE(model.ModelModified);
  EXPECT_TRUE(model.ResultsLocked);
}

TEST_F(ProgramInstallTest, TheConcreteStrengthTextFollowsTheModelsConcreteCode) {
  {
    MainWindow window(model);
    InstallProgram(window);
    for (const auto& [code, text] : {std::pair{1, "Bê tông mác"}, std::pair{3, "Cấp độ bền"}, std::pair{4, "Cấp độ bền"}}) {
      model.ConcreteCode = code;
      LoadLanguageTable(VietnameseTable);
      EXPECT_EQ(GetText(TextId::ConcreteStrengthLabel), text) << code;
    }
  }
  // The program's context ended with the window: the source no longer reads a model that is gone.
  model.ConcreteCode = 3;
  LoadLanguageTable(VietnameseTable);
  EXPECT_EQ(GetText(TextId::ConcreteStrengthLabel), "Bê tông mác");
}

TEST_F(ProgramInstallTest, TheWindowFollowsChangesOnce) {
  MainWindow window(model);
  InstallProgram(window);
  qvtest::ModelBuilder(model).Portal(6, 3);
  // A command's own rule governs its (shown) button whenever the model changes.
  window.program().commands().Register("helpClick", [] {}, NeedsResults);
  window.EnableModelCommands();
  EXPECT_FALSE(window.Action(QStringLiteral("BtHelp"))->isEnabled());
  EXPECT_TRUE(window.Action(QStringLiteral("MnSodoAction"))->isEnabled());
  EXPECT_FALSE(window.Action(QStringLiteral("MnKetquaAction"))->isEnabled());
  // The lock set outside the window shows as soon as it is announced.
  model.ResultsLocked = true;
  window.program().edit().Announce(ChangeLock);
  EXPECT_FALSE(window.Action(QStringLiteral("MnSodoAction"))->isEnabled());
  EXPECT_TRUE(window.Action(QStringLiteral("MnKetquaAction"))->isEnabled());
  EXPECT_EQ(window.Action(QStringLiteral("BtKhoa"))->property("lockImage").toInt(), LockedLockImage);
  EXPECT_TRUE(window.Action(QStringLiteral("BtHelp"))->isEnabled());
}

}  // namespace
