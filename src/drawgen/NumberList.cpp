// The number-list parser of the drawing job file.
#include "drawgen/NumberList.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/Numbers.h"
#include "core/Tcvn3.h"
#include "core/Text.h"

namespace quorvat::drawgen {

namespace {

const char* const StrangeCharacterMessage = "Có ký tự lạ ở dòng : ";
const char* const BracketMessage = "Thiếu ( hoặc ) tại vị trí dòng : ";
const char* const BadNumberMessage = "Số không hợp lệ ở dòng : ";
const char* const TooManyNumbersMessage = "Quá nhiều số ở dòng : ";

void Report(Reporter& reporter, const char* message, std::string_view line) {
  reporter.ShowMessageBox(message + Tcvn3ToUtf8(line));
}

// Adds the numbers of one token; false when the token is malformed or overfills the list.
enum class TokenResult { Done, Malformed, Overfull };

TokenResult AddToken(std::string_view token, NumberList& list) {
  if (IsNumberText(token)) {
    double value = 0;
    if (!ParseReal(token, value)) return TokenResult::Malformed;
    return list.Append(value) ? TokenResult::Done : TokenResult::Overfull;
  }
  const size_t star = token.find('*');
  if (star == std::string_view::npos) return TokenResult::Done;  // neither: skipped
  if (token.find('*', star + 1) != std::string_view::npos) return TokenResult::Malformed;
  int count = 0;
  double value = 0;
  if (!ParseInteger(token.substr(0, star), count) || !ParseReal(token.substr(star + 1), value)) {
    return TokenResult::Malformed;
  }
  for (int i = 0; i < count; ++i) {
    if (!list.Append(value)) return TokenResult::Overfull;
  }
  return TokenResult::Done;
}

}  // namespace

bool NumberList::Append(double value) {
  if (size_ >= NumberListSize) return false;
  values_[static_cast<size_t>(++size_)] = value;
  return true;
}

bool IsListChar(char c) {
  return c == '\t' || c == ' ' || c == '(' || c == ')' || c == '*' || IsNumberChar(c);
}

bool IsNumberChar(char c) { return c == '+' || c == '-' || c == '.' || (c >= '0' && c <= '9'); }

bool IsNumberText(std::string_view text) { return std::all_of(text.begin(), text.end(), IsNumberChar); }

NumberList ParseNumberList(std::string_view line, Reporter& reporter) {
  std::string text = TrimBlanks(line);
  if (!text.empty() && text.front() == '(') text.insert(text.begin(), '1');

  // Every character is tested, the last one too: a letter after a number ("0.080Q") would
  // otherwise make the number a skipped word, read as 0.
  for (char c : text) {
    if (!IsListChar(c)) {
      Report(reporter, StrangeCharacterMessage, text);
      return NumberList::Refused();
    }
  }

  const bool open = text.find('(') != std::string::npos;
  const bool close = text.find(')') != std::string::npos;
  if (open != close) {
    Report(reporter, BracketMessage, text);
    return NumberList::Refused();
  }
  if (open) {
    // The number before the bracket changes nothing, but it must be a whole number.
    const size_t bracket = text.find('(');
    int unused = 0;
    if (!ParseInteger(std::string_view(text).substr(0, bracket), unused)) {
      Report(reporter, BadNumberMessage, line);
      return NumberList::Refused();
    }
    text.erase(0, bracket + 1);
    if (!text.empty()) text.pop_back();
  }

  // Tabs separate numbers as blanks do.
  std::replace(text.begin(), text.end(), '\t', ' ');
  NumberList list;
  std::string_view rest = TrimBlanksView(text);
  while (!rest.empty()) {
    const size_t blank = rest.find(' ');
    const std::string_view token = rest.substr(0, blank);
    switch (AddToken(token, list)) {
      case TokenResult::Done:
        break;
      case TokenResult::Malformed:
        Report(reporter, BadNumberMessage, line);
        return NumberList::Refused();
      case TokenResult::Overfull:
        Report(reporter, TooManyNumbersMessage, line);
        return NumberList::Refused();
    }
    rest = blank == std::string_view::npos ? std::string_view() : TrimBlanksView(rest.substr(blank + 1));
  }
  return list;
}

int32_t RoundHalfEven(double value) {
  if (std::isnan(value)) return 0;
  constexpr double low = std::numeric_limits<int32_t>::min();
  constexpr double high = std::numeric_limits<int32_t>::max();
  const double rounded = std::nearbyint(std::clamp(value, low, high));  // the default mode rounds halves to even
  return static_cast<int32_t>(rounded);
}

}  // namespace quorvat::drawgen
