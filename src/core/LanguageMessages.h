// Messages composed from language-table texts that several subsystems show the same way.
#pragma once

#include <string>

namespace quorvat {

// "Cannot save" (text 2900), the path, and the reason the write failed (disk full, permission)
// when there is one. A reason that starts with the path ("path: what: why", as the file writers
// give it) is shown without the path repeated.
std::string CannotSaveMessage(const std::string& path, const std::string& reason = {});

}  // namespace quorvat
