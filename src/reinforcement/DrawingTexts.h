// Ids of the language-table texts of the drawing-mode commands that write the drawing job, by name.
#pragma once

namespace quorvat::DrawingText {

inline constexpr int JobNotSaved = 2700;         // followed directly by the path
inline constexpr int ResultsSaved = 18200;       // the files written
inline constexpr int GeneratorFailed = 1219;     // the drawing generator did not do its work
inline constexpr int OptionsStatus = 1283;       // the drawing options command's status text
inline constexpr int OptionsCaption = 10400;

}  // namespace quorvat::DrawingText
