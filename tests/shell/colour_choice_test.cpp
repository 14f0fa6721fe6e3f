// The colour chooser's logic: Windows colour values, components and the basic colours.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "shell/ColourChoice.h"

using namespace quorvat;
using Channel = ColourChoice::Channel;

TEST(ColourChoice, WindowsValueHoldsRedLowAndBlueHigh) {
  struct Case {
    std::uint32_t value;
    int red, green, blue;
    std::uint32_t kept;
  } cases[] = {
      {0x000000FF, 255, 0, 0, 0x000000FF},
      {0x0000FF00, 0, 255, 0, 0x0000FF00},
      {0x00FF0000, 0, 0, 255, 0x00FF0000},
      {0x00804020, 0x20, 0x40, 0x80, 0x00804020},
      {0x80FFFFFF, 255, 255, 255, 0x00FFFFFF},  // the flag byte is no colour
  };
  for (const Case& c : cases) {
    const ColourChoice choice(c.value);
    EXPECT_EQ(choice.Component(Channel::Red), c.red) << std::hex << c.value;
    EXPECT_EQ(choice.Component(Channel::Green), c.green) << std::hex << c.value;
    EXPECT_EQ(choice.Component(Channel::Blue), c.blue) << std::hex << c.value;
    EXPECT_EQ(choice.WindowsValue(), c.kept) << std::hex << c.value;
  }
}

TEST(ColourChoice, ComponentsAreHeldInsideTheirRange) {
  ColourChoice choice(0);
  choice.SetComponent(Channel::Red, 300);
  choice.SetComponent(Channel::Green, -5);
  choice.SetComponent(Channel::Blue, 7);
  EXPECT_EQ(choice.WindowsValue(), 0x000700FFu);
}

TEST(ColourChoice, EveryBasicColourIsFoundAgainAndTheyDiffer) {
  const auto basics = ColourChoice::BasicColours();
  ASSERT_EQ(basics.size() % BasicColourColumns, 0u);
  EXPECT_EQ(std::set<std::uint32_t>(basics.begin(), basics.end()).size(), basics.size());
  EXPECT_NE(std::find(basics.begin(), basics.end(), 0x000000u), basics.end());
  EXPECT_NE(std::find(basics.begin(), basics.end(), 0xFFFFFFu), basics.end());
  ColourChoice choice(0x123456);
  EXPECT_EQ(choice.BasicIndex(), -1);
  for (int i = 0; i < static_cast<int>(basics.size()); ++i) {
    choice.PickBasic(i);
    EXPECT_EQ(choice.WindowsValue(), basics[static_cast<std::size_t>(i)]);
    EXPECT_EQ(choice.BasicIndex(), i);
  }
  // One step off a basic colour is a colour of its own.
  choice.PickBasic(0);
  choice.SetComponent(Channel::Green, choice.Component(Channel::Green) + 1);
  EXPECT_EQ(choice.BasicIndex(), -1);
}
