// Temporary files that a killed writer left behind.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace quorvat {

// Removes, among the regular files of `folder` whose names `isTemporary` accepts, those that no
// live writer holds and that carry the program's mark (see CreateLockedTemporary of
// core/TextFile.h): a file of the same name that the program did not make stays. Gives how many it
// removed and, in `bytes` when given, adds their size.
int RemoveStaleFiles(const std::string& folder, const std::function<bool(std::string_view)>& isTemporary,
                     std::uintmax_t* bytes = nullptr);

}  // namespace quorvat
