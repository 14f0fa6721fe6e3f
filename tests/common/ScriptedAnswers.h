// The next scripted answer of a test double's dialog; an unscripted dialog fails the test.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <optional>

namespace qvtest {

// Takes the next answer from `answers`; when none is left, fails the test (naming `dialog`) and
// answers "cancelled".
template <typename T>
std::optional<T> NextScripted(std::deque<std::optional<T>>& answers, const char* dialog) {
  if (answers.empty()) {
    ADD_FAILURE() << "unscripted " << dialog;
    return std::nullopt;
  }
  std::optional<T> answer = answers.front();
  answers.pop_front();
  return answer;
}

}  // namespace qvtest
