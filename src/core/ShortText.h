// Short texts of a fixed byte capacity (TCVN3 bytes), cut where they are set by one helper.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <ostream>
#include <string>
#include <string_view>

namespace quorvat {

// The first `capacity` bytes of `text`: the one place where a short text is cut.
inline std::string CutShortText(std::string_view text, std::size_t capacity) {
  return std::string(text.substr(0, capacity));
}

// A text of at most N bytes, held inside the record (no heap), as the records of the files hold
// them. Every way of setting it goes through CutShortText, so a record can never hold more than
// its file form or its dialog allows.
template <std::size_t N>
class ShortText {
  static_assert(N > 0 && N < 256, "a short text holds 1 to 255 bytes");

 public:
  static constexpr std::size_t Capacity = N;

  ShortText() = default;
  ShortText(std::string_view text) { Assign(text); }
  ShortText(const char* text) { Assign(text); }
  ShortText(const std::string& text) { Assign(text); }

  ShortText& operator=(std::string_view text) {
    Assign(text);
    return *this;
  }
  ShortText& operator=(const char* text) { return *this = std::string_view(text); }
  ShortText& operator=(const std::string& text) { return *this = std::string_view(text); }

  std::string_view view() const { return std::string_view(bytes_.data(), size_); }
  std::string str() const { return std::string(view()); }
  operator std::string() const { return str(); }
  operator std::string_view() const { return view(); }
  bool empty() const { return size_ == 0; }
  std::size_t size() const { return size_; }
  char operator[](std::size_t i) const { return bytes_[i]; }

  friend bool operator==(const ShortText& a, const ShortText& b) { return a.view() == b.view(); }
  friend bool operator==(const ShortText& a, std::string_view b) { return a.view() == b; }
  friend bool operator==(const ShortText& a, const char* b) { return a.view() == std::string_view(b); }
  friend bool operator==(const ShortText& a, const std::string& b) { return a.view() == b; }
  friend std::ostream& operator<<(std::ostream& out, const ShortText& text) { return out << text.view(); }

 private:
  void Assign(std::string_view text) {
    const std::string_view cut = text.substr(0, N);  // as CutShortText, without a copy
    if (!cut.empty()) std::memcpy(bytes_.data(), cut.data(), cut.size());
    size_ = static_cast<std::uint8_t>(cut.size());
  }

  std::array<char, N> bytes_{};
  std::uint8_t size_ = 0;
};

}  // namespace quorvat
