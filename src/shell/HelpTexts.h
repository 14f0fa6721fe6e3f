// The texts of the help window.
#pragma once

namespace quorvat::TextId {

inline constexpr int HelpWindowTitle = 18203;
inline constexpr int HelpBack = 18204;
inline constexpr int HelpForward = 18205;
inline constexpr int HelpContentsButton = 18206;
inline constexpr int HelpPageMissing = 18207;  // page, help folder

}  // namespace quorvat::TextId
