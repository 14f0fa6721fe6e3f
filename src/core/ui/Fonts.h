// The program's fonts: the system's DejaVu faces stand in for the forms' earlier fonts.
#pragma once

#include <QFont>

namespace quorvat {

// The forms' sans-serif face at a character height in pixels (the forms' "height -11" is 11).
QFont ProgramSansFont(int pixelSize, bool bold = false);
// The monospace face for fixed-width text (reports, the text editor).
QFont ProgramMonoFont(int pixelSize);

// Reads the system's font configuration and its caches, once for the process (the first font the
// program uses reads them otherwise). Any thread may call it: the program's start calls it on a
// thread of its own while Qt starts.
void ReadFontConfiguration();

}  // namespace quorvat
