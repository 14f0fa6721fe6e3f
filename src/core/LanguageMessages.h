// Messages composed from language-table texts that several subsystems show the same way.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace quorvat {

// "Cannot save" (text 2900), the path, and the reason the write failed (disk full, permission)
// when there is one. A reason that starts with the path ("path: what: why", as the file writers
// give it) is shown without the path repeated.
std::string CannotSaveMessage(const std::string& path, const std::string& reason = {});

// A pattern given as text with each "%s" or "%d" replaced by the next of `values`, in order, as
// FormatText does with a language-table text.
std::string FormatPattern(std::string_view pattern, std::initializer_list<std::string_view> values);

}  // namespace quorvat
