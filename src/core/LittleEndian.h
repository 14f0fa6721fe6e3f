// Little-endian field access at byte offsets of a binary record: the one codec every binary file
// of the system is put and got through, so that the files are the same on every machine.
#pragma once

#include <bit>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace quorvat::le {

// The caller makes sure the field lies in the record. Wider values are cut to the field's bytes.
inline void PutUInt8(std::string& record, std::size_t offset, unsigned value) {
  assert(offset < record.size());
  record[offset] = static_cast<char>(value & 0xFFu);
}

inline void PutUInt16(std::string& record, std::size_t offset, unsigned value) {
  PutUInt8(record, offset, value);
  PutUInt8(record, offset + 1, value >> 8);
}

inline void PutInt16(std::string& record, std::size_t offset, int value) {
  PutUInt16(record, offset, static_cast<unsigned>(static_cast<std::uint16_t>(value)));
}

inline void PutInt32(std::string& record, std::size_t offset, std::int32_t value) {
  const auto bits = static_cast<std::uint32_t>(value);
  for (int b = 0; b < 4; ++b) PutUInt8(record, offset + b, bits >> (8 * b));
}

inline void PutDouble(std::string& record, std::size_t offset, double value) {
  const auto bits = std::bit_cast<std::uint64_t>(value);
  for (int b = 0; b < 8; ++b) PutUInt8(record, offset + b, static_cast<unsigned>(bits >> (8 * b)));
}

inline unsigned GetUInt8(std::string_view record, std::size_t offset) {
  assert(offset < record.size());
  return static_cast<unsigned char>(record[offset]);
}

inline unsigned GetUInt16(std::string_view record, std::size_t offset) {
  return GetUInt8(record, offset) | (GetUInt8(record, offset + 1) << 8);
}

inline int GetInt16(std::string_view record, std::size_t offset) {
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(GetUInt16(record, offset)));
}

inline std::int32_t GetInt32(std::string_view record, std::size_t offset) {
  std::uint32_t bits = 0;
  for (int b = 0; b < 4; ++b) bits |= static_cast<std::uint32_t>(GetUInt8(record, offset + b)) << (8 * b);
  return static_cast<std::int32_t>(bits);
}

inline double GetDouble(std::string_view record, std::size_t offset) {
  std::uint64_t bits = 0;
  for (int b = 0; b < 8; ++b) bits |= static_cast<std::uint64_t>(GetUInt8(record, offset + b)) << (8 * b);
  return std::bit_cast<double>(bits);
}

}  // namespace quorvat::le
