// The colour chooser's state: one colour by its red, green and blue, and the basic colours to pick.
#pragma once

#include <cstdint>
#include <span>

namespace quorvat {

inline constexpr int BasicColourColumns = 8;

class ColourChoice {
 public:
  enum class Channel { Red, Green, Blue };

  // `windowsValue`: red in the low byte, blue in the third, as the settings files keep colours;
  // the highest byte is not a colour and is dropped.
  explicit ColourChoice(std::uint32_t windowsValue);

  std::uint32_t WindowsValue() const;
  int Component(Channel channel) const;
  // A value outside 0..255 is held at the nearer end.
  void SetComponent(Channel channel, int value);

  // The basic colours as Windows values, in rows of `BasicColourColumns`, all different.
  static std::span<const std::uint32_t> BasicColours();
  // Takes the basic colour of that index.
  void PickBasic(int index);
  // The index of the basic colour that is the colour now chosen, or -1.
  int BasicIndex() const;

 private:
  int red_ = 0;
  int green_ = 0;
  int blue_ = 0;
};

}  // namespace quorvat
