// Which buttons of the edit toolbar are enabled, from the model's state (`KiemtraTool97`).
#pragma once

#include <array>
#include <optional>

#include "core/Bien.h"

namespace quorvat {

// The edit toolbar holds the buttons SBt1 .. SBt20.
inline constexpr int EditToolbarButtonCount = 20;

// Button numbers of the edit toolbar, by what each does.
namespace EditButton {
inline constexpr int Unselect = 1;
inline constexpr int SelectFrames = 2;
inline constexpr int SelectJoints = 3;
inline constexpr int PreviousSelection = 4;
inline constexpr int AssignMaterial = 5;
inline constexpr int AssignSection = 6;
inline constexpr int Supports = 7;
inline constexpr int LocalAxes = 8;
inline constexpr int LoadCases = 9;
inline constexpr int PointLoad = 10;
inline constexpr int UniformLoad = 11;
inline constexpr int TrapezoidalLoad = 12;
inline constexpr int JointLoad = 13;
inline constexpr int Combinations = 14;
inline constexpr int AssignDesign = 15;
inline constexpr int Dimension = 17;
inline constexpr int Grid = 18;
inline constexpr int SetLimits = 19;
inline constexpr int AddFrame = 20;
}  // namespace EditButton

// The outcome for each button 1..20: the enabled state to set, or nothing when the refresh leaves
// the button as it is (buttons 1, 2, 4, 16, 17 and 19 are never touched).
struct EditToolbarEnabling {
  std::array<std::optional<bool>, EditToolbarButtonCount + 1> Buttons{};  // index 0 unused

  std::optional<bool> operator[](int button) const { return Buttons.at(static_cast<std::size_t>(button)); }
};

// The enabling of the edit toolbar. While the model is locked every button that edits the model
// is disabled; joints can still be selected except while the drawing menu bar is shown.
EditToolbarEnabling ComputeEditToolbarEnabling(const Model& model, bool drawingMenuBarVisible);

}  // namespace quorvat
