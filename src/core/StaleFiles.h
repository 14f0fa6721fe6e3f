// Temporary files that a killed writer left behind.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace quorvat {

// Removes, among the regular files of `folder` whose names `isTemporary` accepts, those that no
// live writer holds (see CreateLockedTemporary of core/TextFile.h), and with `ownOnly` only those
// the program marked as its own; gives how many it removed and, in `bytes` when given, adds their
// size.
int RemoveStaleFiles(const std::string& folder, const std::function<bool(std::string_view)>& isTemporary,
                     std::uintmax_t* bytes = nullptr, bool ownOnly = false);

}  // namespace quorvat
