// Ids of the language-table texts that the status line keeps after a command of the main window,
// by name.
#pragma once

namespace quorvat::TextId {

// After an Open (path, joints, frames, load cases) and on entering the drawing mode.
inline constexpr int OpenedStatus = 18284;
inline constexpr int DrawingModeStatus = 18285;

}  // namespace quorvat::TextId
