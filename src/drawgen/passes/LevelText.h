// The text of a level mark: the level in metres with 2 decimals and its own sign.
#pragma once

#include <string>

namespace quorvat::drawgen {

// "+3.60", "-1.50", "+0.00", "+123.45": a level below zero keeps its minus sign instead of
// getting "+" in front of it, and a level that rounds to zero is "+0.00".
std::string LevelText(double level);

}  // namespace quorvat::drawgen
