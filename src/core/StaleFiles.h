// Temporary files that a killed writer left behind.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace quorvat {

// Removes, among the regular files of `folder` whose names `isTemporary` accepts, those that no
// live writer holds (see CreateLockedTemporary of core/TextFile.h); gives how many it removed.
int RemoveStaleFiles(const std::string& folder, const std::function<bool(std::string_view)>& isTemporary);

}  // namespace quorvat
