// Writes the pictures of the dialogs into the help folder given: help_pictures <help folder>.
#include <QApplication>

#include <cstdio>
#include <cstdlib>

#include "HelpPictures.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: help_pictures <help folder>\n");
    return 2;
  }
  // No window on screen and no message box waiting for an answer.
  ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
  ::setenv("QUORVAT_BATCH", "1", 1);
  QApplication app(argc, argv);
  const auto failed = quorvat::WriteHelpPictures(argv[1]);
  for (const auto& name : failed) std::fprintf(stderr, "help_pictures: %s.png not written\n", name.c_str());
  return failed.empty() ? 0 : 1;
}
