// Ids of the language-table texts of the grid lines and the model templates, by name.
#pragma once

namespace quorvat::TextId {

// Grid lines and model templates.
inline constexpr int GridPositionOutside = 18138;  // highest position
inline constexpr int GridAxisEmpty = 18139;
inline constexpr int GridAxisFull = 18140;
inline constexpr int GridCleared = 18141;
inline constexpr int TemplateTooLarge = 18142;
inline constexpr int TemplateBuiltStatus = 18286;  // the model's joints and frames

}  // namespace quorvat::TextId
