// Windows colour values (red in the low byte, blue in the high byte), as the settings and model
// files keep them, to and from QColor.
#pragma once

#include <QColor>

#include <cstdint>

namespace quorvat {

inline QColor ColorFromWindowsValue(std::uint32_t value) {
  return QColor(static_cast<int>(value & 0xFF), static_cast<int>((value >> 8) & 0xFF),
                static_cast<int>((value >> 16) & 0xFF));
}

inline std::uint32_t WindowsValueFromColor(const QColor& colour) {
  return static_cast<std::uint32_t>(colour.red()) | (static_cast<std::uint32_t>(colour.green()) << 8) |
         (static_cast<std::uint32_t>(colour.blue()) << 16);
}

}  // namespace quorvat
