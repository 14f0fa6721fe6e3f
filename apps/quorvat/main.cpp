// The main program: start-up in the order the program has always kept, then the message loop.
#include <QApplication>
#include <QFileInfo>
#include <QStringList>
#include <QScreen>

#include <cstddef>
#include <optional>

#include "ProgramInstall.h"
#include "core/HeapReuse.h"
#include "core/WorkThreads.h"
#include "core/ui/Fonts.h"
#include "core/ui/WindowStore.h"
#include "modelfile/ModelReadAhead.h"
#include "shell/ui/MainWindow.h"
#include "shell/ui/SplashWindow.h"

namespace {

constexpr int MenuFontPixels = 12;
// The heap backed by large pages from the start: room for opening and drawing the largest model.
constexpr std::size_t LargePageHeapBytes = std::size_t{256} << 20;

}  // namespace

// The program takes one optional argument: a model file to open at once, as file managers start
// programs with the file chosen.
int main(int argc, char** argv) {
  quorvat::KeepFreedMemoryForReuse();
  quorvat::AdviseLargePagesForHeap(LargePageHeapBytes);
  // The model named on the command line is read beside the start (the libraries, the window system
  // and the main window take about as long as a large model's read); the opening takes what was
  // read when the file is still the one read.
  std::optional<quorvat::ModelReadAhead> readAhead;
  if (argc == 2 && argv[1][0] != '\0') readAhead.emplace(argv[1]);
  // So are the system's font configuration and caches, which the splash's first text needs.
  quorvat::BesideThread fontsAhead(quorvat::ReadFontConfiguration);
  QApplication app(argc, argv);
  QApplication::setFont(quorvat::ProgramSansFont(MenuFontPixels));

  quorvat::TfrmRun splash;
  splash.show();
  app.processEvents();
  fontsAhead.Join();

  QApplication::setApplicationName(QStringLiteral("Quorvat"));

  // The one model of the program; the main window's creation sets the number formats, reads the
  // settings, applies the language, empties the model and reads the material libraries.
  quorvat::Model model;
  quorvat::MainWindow window(model);
  quorvat::InstallProgram(window);

  // Maximized; the screen's size as well, for window managers that ignore the request.
  if (const QScreen* screen = QGuiApplication::primaryScreen()) window.resize(screen->availableSize());
  window.showMaximized();
  // Qt has taken its own options out of the arguments by now.
  const QStringList arguments = QCoreApplication::arguments();
  if (arguments.size() < 2) {
    splash.finish(&window);
    return app.exec();
  }
  // A model named on the command line is opened before the window's first picture, which then
  // shows it: a picture of the empty window first would paint the whole window twice. The splash
  // goes first, so that no message of the opening lies under it.
  splash.close();
  // The window's memory is made ready on other cores while the model opens.
  const quorvat::WindowStoreMadeReady storeReady(window);
  if (readAhead) window.program().OfferReadAhead(&*readAhead);
  quorvat::OpenModelOfArguments(window.program(), arguments);
  // The opening made the model's view, laid out at its size by now (there is none before it): the
  // memory of its picture, the window's first, is made ready while the window goes on to paint.
  if (quorvat::ModelViewControl* view = window.ActiveViewControl()) view->MakePictureMemoryReady();
  return app.exec();
}
