// Windows colour values (red in the low byte, blue in the high byte), as the settings and model
// files keep them, as a QColor.
#pragma once

#include <QColor>

#include <cstdint>

namespace quorvat {

inline QColor ColorFromWindowsValue(std::uint32_t value) {
  return QColor(static_cast<int>(value & 0xFF), static_cast<int>((value >> 8) & 0xFF),
                static_cast<int>((value >> 16) & 0xFF));
}

}  // namespace quorvat
