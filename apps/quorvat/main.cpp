// The main program: start-up in the order the program has always kept, then the message loop.
#include <QApplication>
#include <QScreen>

#include "core/ui/Fonts.h"
#include "shell/DisplacementWorkFile.h"
#include "shell/ui/AnalysisCommandUi.h"
#include "shell/ui/FileCommandsUi.h"
#include "shell/ui/MainWindow.h"
#include "shell/ui/SplashWindow.h"

namespace {

constexpr int MenuFontPixels = 12;

}  // namespace

// The program takes no command-line arguments of its own.
int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setFont(quorvat::ProgramSansFont(MenuFontPixels));

  quorvat::TfrmRun splash;
  splash.show();
  app.processEvents();

  QApplication::setApplicationName(QStringLiteral("Quorvat"));

  // The one model of the program; the main window's creation sets the number formats, reads the
  // settings, applies the language, empties the model and reads the material libraries.
  quorvat::Model model;
  quorvat::MainWindow window(model);

  // The file, language and analysis-option commands, and the help of their dialogs.
  quorvat::FileCommandsUi fileCommands(
      &window, model, window.reporter(),
      {[&](const QString& caption) { window.SetKeptCaption(caption); }, [&] { window.EnableModelCommands(); },
       [&] { window.ShowModel(); }, [&] { window.ShowNewModel(); },
       [&](const std::vector<std::string>& files) { window.SetRecentFiles(files); }});
  // The analysis menu: the run, and the options command that marks a change for saving; the file
  // commands' own options command is left out.
  quorvat::AnalysisCommandUi analysisCommands(
      &window, model, window.reporter(),
      {[&] { return fileCommands.FileSaveItemClick(); }, [&] { window.UnSelectClick(); }, [&] { window.LockAfterRun(); }});
  fileCommands.InstallCommands([&](const QString& handler, std::function<void()> command) {
    if (!quorvat::AnalysisCommandUi::OwnsCommand(handler)) window.SetCommand(handler, std::move(command));
  });
  analysisCommands.InstallCommands(
      [&](const QString& handler, std::function<void()> command) { window.SetCommand(handler, std::move(command)); });
  window.services().buildDisplacementFile = [&](quorvat::Model& m, int k, int n) {
    quorvat::BuildDisplacementFile(m, k, n, window.reporter());
  };
  window.services().openRecentFile = [&](const std::string& path) {
    fileCommands.MRUFileListMRUItemClick(quorvat::PathText(path));
  };
  quorvat::SetDialogHelpHandler([&](int context) { window.OpenHelpPage(context); });

  // Maximized; the screen's size as well, for window managers that ignore the request.
  if (const QScreen* screen = QGuiApplication::primaryScreen()) window.resize(screen->availableSize());
  window.showMaximized();
  splash.finish(&window);
  return app.exec();
}
