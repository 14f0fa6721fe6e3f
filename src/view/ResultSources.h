// What a result layer's pictures were built from, so that a layer builds again only when that has
// changed: a result file as the system last saw it, and a fingerprint of the model's values that
// place the picture.
#pragma once

#include <bit>
#include <cstdint>
#include <string>
#include <type_traits>

namespace quorvat {

// A file's identity, size and time: a new analysis puts a new file in the old one's place. The
// file is not read to see whether it changed. A missing file has size -1.
struct FileIdentity {
  std::string path;
  std::uint64_t device = 0;
  std::uint64_t node = 0;
  std::int64_t size = -1;
  std::int64_t time = 0;  // nanoseconds
  bool operator==(const FileIdentity&) const = default;
};
FileIdentity FileIdentityOf(const std::string& path);

// A hash of many values, a value at a time (a large model has some 300,000 that place a picture,
// hashed on every picture).
class Fingerprint {
 public:
  template <typename T>
  void Add(T value) {
    if constexpr (std::is_floating_point_v<T>) {
      using Bits = std::conditional_t<sizeof(T) == 8, std::uint64_t, std::uint32_t>;
      Mix(static_cast<std::uint64_t>(std::bit_cast<Bits>(value)));
    } else {
      Mix(static_cast<std::uint64_t>(value));
    }
  }
  std::uint64_t Value() const { return hash_; }

 private:
  void Mix(std::uint64_t value) {
    hash_ = (hash_ ^ value) * 0x9E3779B97F4A7C15ull;
    hash_ ^= hash_ >> 31;
  }
  std::uint64_t hash_ = 0xCBF29CE484222325ull;
};

}  // namespace quorvat
