// Writes the pictures of the dialogs into the help folder given: help_pictures <help folder>.
#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

#include "HelpPictures.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: help_pictures <help folder> <samples folder>\n");
    return 2;
  }
  // No window on screen and no message box waiting for an answer.
  ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
  ::setenv("QUORVAT_BATCH", "1", 1);
  QApplication app(argc, argv);
  // A work folder of its own: the pictures never depend on, nor write into, an engineer's settings.
  const QTemporaryDir home;
  if (!home.isValid()) return 1;
  ::setenv("QUORVAT_HOME", QFile::encodeName(home.path()).constData(), 1);
  const auto failed = quorvat::WriteHelpPictures(argv[1], argv[2]);
  for (const auto& name : failed) std::fprintf(stderr, "help_pictures: %s.png not written\n", name.c_str());
  return failed.empty() ? 0 : 1;
}
