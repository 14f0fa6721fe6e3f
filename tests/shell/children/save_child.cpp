// A save to be killed on the way, for the save tests: opens frame.QVM of its current folder through
// the file commands, changes what the model file and both side files hold (title, a member more,
// a member type and a detailing member more) and saves it. Exit status 0 when saved.
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/NewSet.h"
#include "core/Bien.h"
#include "core/Paths.h"
#include "core/Reporter.h"
#include "shell/FileCommands.h"
#include "shell/ProgramContext.h"

using namespace quorvat;

namespace {

class Quiet : public Reporter {
 public:
  void ShowMessageBox(const std::string& text) override { std::fprintf(stderr, "%s\n", text.c_str()); }
  bool AskYesNo(const std::string&) override { return false; }
};

class NoWindow : public FileCommandsHost {
 public:
  std::optional<std::string> ChooseFile(const FileChoice&) override { return std::nullopt; }
  std::optional<UnitsChoice> ChooseUnits() override { return std::nullopt; }
  void SetCaption(const std::string&) override {}
  void EnableModelCommands() override {}
  void ShowModel() override {}
  void ShowNewModel() override {}
  void RecentFilesChanged(const std::vector<std::string>&) override {}
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 1) return 2;
  (void)argv;
  const auto model = std::make_unique<Model>();  // the tables are large
  ResetModel(*model);
  model->WorkFolder = ResolveWorkFolder();
  Quiet reporter;
  NoWindow window;
  ProgramContext program(*model, reporter);
  FileCommands commands(program, window);
  if (!commands.OpenPath(std::filesystem::absolute("frame.QVM").string())) return 3;
  program.edit().ApplyAlways(WholeModelChanged, [](Model& m) { qvtest::ChangeIntoTheNewSet(m); });
  return commands.Save() ? 0 : 4;
}
