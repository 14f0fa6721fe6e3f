// The colour chooser's state and its basic colours.
#include "shell/ColourChoice.h"

#include <algorithm>
#include <array>
#include <cassert>

namespace quorvat {

namespace {

constexpr int ComponentMax = 255;

// Written as 0xRRGGBB for reading; turned into Windows values (0x00BBGGRR) below.
constexpr std::array<std::uint32_t, 48> BasicRgb{
    0xFF8080, 0xFFFF80, 0x80FF80, 0x00FF80, 0x80FFFF, 0x0080FF, 0xFF80C0, 0xFF80FF,  // light
    0xFF0000, 0xFFFF00, 0x80FF00, 0x00FF40, 0x00FFFF, 0x0080C0, 0x8080C0, 0xFF00FF,  // full
    0x804040, 0xFF8040, 0x00FF00, 0x008080, 0x004080, 0x8080FF, 0x800040, 0xFF0080,  // mixed
    0x800000, 0xFF8000, 0x008000, 0x008040, 0x0000FF, 0x0000A0, 0x800080, 0x8000FF,  // strong
    0x400000, 0x804000, 0x004000, 0x004040, 0x000080, 0x000040, 0x400040, 0x400080,  // dark
    0x000000, 0x808000, 0x808040, 0x808080, 0x408080, 0xC0C0C0, 0x404040, 0xFFFFFF,  // greys
};

constexpr std::uint32_t WindowsFromRgb(std::uint32_t rgb) {
  return ((rgb >> 16) & 0xFF) | (rgb & 0xFF00) | ((rgb & 0xFF) << 16);
}

constexpr std::array<std::uint32_t, BasicRgb.size()> MakeBasicColours() {
  std::array<std::uint32_t, BasicRgb.size()> out{};
  for (std::size_t i = 0; i < BasicRgb.size(); ++i) out[i] = WindowsFromRgb(BasicRgb[i]);
  return out;
}

constexpr std::array<std::uint32_t, BasicRgb.size()> BasicWindowsValues = MakeBasicColours();
static_assert(BasicWindowsValues.size() % BasicColourColumns == 0, "the basic colours fill whole rows");

}  // namespace

ColourChoice::ColourChoice(std::uint32_t windowsValue)
    : red_(static_cast<int>(windowsValue & 0xFF)),
      green_(static_cast<int>((windowsValue >> 8) & 0xFF)),
      blue_(static_cast<int>((windowsValue >> 16) & 0xFF)) {}

std::uint32_t ColourChoice::WindowsValue() const {
  return static_cast<std::uint32_t>(red_) | (static_cast<std::uint32_t>(green_) << 8) |
         (static_cast<std::uint32_t>(blue_) << 16);
}

int ColourChoice::Component(Channel channel) const {
  switch (channel) {
    case Channel::Red: return red_;
    case Channel::Green: return green_;
    case Channel::Blue: return blue_;
  }
  return 0;
}

void ColourChoice::SetComponent(Channel channel, int value) {
  const int held = std::clamp(value, 0, ComponentMax);
  switch (channel) {
    case Channel::Red: red_ = held; break;
    case Channel::Green: green_ = held; break;
    case Channel::Blue: blue_ = held; break;
  }
}

std::span<const std::uint32_t> ColourChoice::BasicColours() { return BasicWindowsValues; }

void ColourChoice::PickBasic(int index) {
  assert(index >= 0 && index < static_cast<int>(BasicWindowsValues.size()));
  *this = ColourChoice(BasicWindowsValues[static_cast<std::size_t>(index)]);
}

int ColourChoice::BasicIndex() const {
  const auto found = std::find(BasicWindowsValues.begin(), BasicWindowsValues.end(), WindowsValue());
  return found == BasicWindowsValues.end() ? -1 : static_cast<int>(found - BasicWindowsValues.begin());
}

}  // namespace quorvat
