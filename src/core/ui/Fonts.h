// The program's fonts: the system's DejaVu faces stand in for the forms' earlier fonts.
#pragma once

#include <QFont>

namespace quorvat {

// The forms' sans-serif face at a character height in pixels (the forms' "height -11" is 11).
QFont ProgramSansFont(int pixelSize, bool bold = false);
// The monospace face for fixed-width text (reports, the text editor).
QFont ProgramMonoFont(int pixelSize);

}  // namespace quorvat
