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

// The templates' refusals and the template commands' status texts.
inline constexpr int MemberOutOfTemplate = 17205;
inline constexpr int SpaceFrameInsideInsert = 17410;
inline constexpr int GridLinesInsideInsert = 9010;
inline constexpr int TemplateLibraryStatus = 1231;
inline constexpr int GridLinesStatus = 1232;

}  // namespace quorvat::TextId
