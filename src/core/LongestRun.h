// No building's member, bar or stock runs longer than this (metres): a decided or read length
// beyond it is a damaged value, never cut, placed or drawn.
#pragma once

namespace quorvat {

inline constexpr double LongestBuildingRun = 10000.0;

}  // namespace quorvat
