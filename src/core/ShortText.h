// Short texts of a fixed byte capacity (TCVN3 bytes), cut where they are set by one helper.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace quorvat {

// The first `capacity` bytes of `text`: the one place where a short text is cut.
inline std::string CutShortText(std::string_view text, std::size_t capacity) {
  return std::string(text.substr(0, capacity));
}

// A text of at most N bytes. Every way of setting it goes through CutShortText, so a record can
// never hold more than its file form or its dialog allows.
template <std::size_t N>
class ShortText {
 public:
  static constexpr std::size_t Capacity = N;

  ShortText() = default;
  ShortText(std::string_view text) : text_(CutShortText(text, N)) {}
  ShortText(const char* text) : text_(CutShortText(text, N)) {}
  ShortText(const std::string& text) : text_(CutShortText(text, N)) {}

  ShortText& operator=(std::string_view text) {
    text_ = CutShortText(text, N);
    return *this;
  }
  ShortText& operator=(const char* text) { return *this = std::string_view(text); }
  ShortText& operator=(const std::string& text) { return *this = std::string_view(text); }

  const std::string& str() const { return text_; }
  operator const std::string&() const { return text_; }
  operator std::string_view() const { return text_; }
  bool empty() const { return text_.empty(); }
  std::size_t size() const { return text_.size(); }
  char operator[](std::size_t i) const { return text_[i]; }

  friend bool operator==(const ShortText& a, const ShortText& b) { return a.text_ == b.text_; }
  friend bool operator==(const ShortText& a, std::string_view b) { return a.text_ == b; }
  friend bool operator==(const ShortText& a, const char* b) { return a.text_ == b; }
  friend bool operator==(const ShortText& a, const std::string& b) { return a.text_ == b; }

 private:
  std::string text_;
};

}  // namespace quorvat
