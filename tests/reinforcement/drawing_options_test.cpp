// The drawing options' logic: the defaults of a run's first showing, the layer lines and Accept.
#include <gtest/gtest.h>

#include "core/Bien.h"
#include "reinforcement/DrawingOptionsLogic.h"

using namespace quorvat;

namespace {

// Checks that SetDrawingOptionDefaultsOnce fills a fresh Model's scales and eight layers, and that
// a second call leaves accepted values alone.
TEST(DrawingOptions, DefaultsAreSetOnlyWhileTheTextHeightIsZero) {
  Model model;
  SetDrawingOptionDefaultsOnce(model);
  EXPECT_EQ(model.DrawScales.DetailScale, 10);
  EXPECT_EQ(model.DrawScales.SectionScale, 10);
  EXPECT_EQ(model.DrawScales.TextHeight, 2.5);
  // The expected layers, in DrawLayers order, with colours compared as the raw stored numbers.
  struct Layer {
    const char* name;
    const char* lineType;
    std::uint32_t colour;
  } const layers[] = {{"0", "Continuous", 0xFFFFFF},    {"Defpoints", "Continuous", 0xFFFFFF},
                      {"Thep", "Continuous", 0x0000FF}, {"Thay", "Continuous", 0x00FFFF},
                      {"Khuat", "Hidden", 0xFFFF00},    {"KichThuoc", "Continuous", 0xFF0000},
                      {"Truc", "Center", 0x00FF00},     {"Text", "Continuous", 0xFF00FF}};
  // DrawingLayerCount bounds the loop, so the table above must hold at least that many entries.
  for (int i = 0; i < DrawingLayerCount; ++i) {
    EXPECT_EQ(model.DrawLayers[i].LayerName, layers[i].name) << i;
    EXPECT_EQ(model.DrawLayers[i].LineType, layers[i].lineType) << i;
    EXPECT_EQ(model.DrawLayers[i].Color, layers[i].colour) << i;
  }

  // Once accepted values stand, a later showing keeps them.
  model.DrawScales = {20, 50, 3.0};
  model.DrawLayers[2].Color = 0x123456;
  // TextHeight is now 3.0, not zero, so this call changes neither the scales nor layer 2's colour.
  SetDrawingOptionDefaultsOnce(model);
  EXPECT_EQ(model.DrawScales.DetailScale, 20);
  EXPECT_EQ(model.DrawScales.SectionScale, 50);
  EXPECT_EQ(model.DrawLayers[2].Color, 0x123456u);
}

// The name is right-aligned in 9 columns and the line type in 11, so "Continuous" gets one leading
// space. A longer name such as the 11-letter "LongerLayer" is not cut, and only pushes the type
// along.
TEST(DrawingOptions, LayerLinesAlignTheNameInNineAndTheLineTypeInEleven) {
  EXPECT_EQ(LayerLine("0", "Continuous"), "        0 Continuous");
  EXPECT_EQ(LayerLine("KichThuoc", "Hidden"), "KichThuoc     Hidden");
  EXPECT_EQ(LayerLine("LongerLayer", "Center"), "LongerLayer     Center");
}

TEST(DrawingOptions, TheListsSelectTheStoredValuesOrNothing) {
  Model model;
  SetDrawingOptionDefaultsOnce(model);
  model.DrawScales = {25, 75, 3.0};
  DrawingOptionsLogic shown(model);
  // Each index is a position in that option's list: 25 is detail entry 3, 75 is section entry 5
  // and 3.0 is text-height entry 2.
  EXPECT_EQ(shown.detailScaleIndex, 3);
  EXPECT_EQ(shown.sectionScaleIndex, 5);
  EXPECT_EQ(shown.textHeightIndex, 2);

  model.DrawScales = {12, 60, 2.2};
  DrawingOptionsLogic unmatched(model);
  // A stored value missing from its list gives index -1.
  EXPECT_EQ(unmatched.detailScaleIndex, -1);
  EXPECT_EQ(unmatched.sectionScaleIndex, -1);
  EXPECT_EQ(unmatched.textHeightIndex, -1);
  // A list without a selection leaves its value as it was.
  unmatched.Accept(model);
  EXPECT_EQ(model.DrawScales.DetailScale, 12);
  EXPECT_EQ(model.DrawScales.SectionScale, 60);
  EXPECT_EQ(model.DrawScales.TextHeight, 2.2);
}

TEST(DrawingOptions, AcceptStoresWhatTheLinesAndColoursHold) {
  Model model;
  SetDrawingOptionDefaultsOnce(model);
  DrawingOptionsLogic logic(model);
  EXPECT_EQ(logic.Parts(4).name, "Khuat");
  EXPECT_EQ(logic.Parts(4).lineType, "Hidden");

  logic.Modify(4, "Khuat", "Center");
  logic.Modify(-1, "Lost", "Hidden");  // no line selected: nothing changes
  logic.colours[2] = 0x00FF00;
  logic.detailScaleIndex = 1;
  logic.sectionScaleIndex = 6;
  logic.textHeightIndex = 0;
  logic.Accept(model);
  // Index 1 gives 15, section index 6 gives 100 and text index 0 gives 2.0.
  EXPECT_EQ(model.DrawScales.DetailScale, 15);
  EXPECT_EQ(model.DrawScales.SectionScale, 100);
  EXPECT_EQ(model.DrawScales.TextHeight, 2.0);
  EXPECT_EQ(model.DrawLayers[4].LayerName, "Khuat");
  EXPECT_EQ(model.DrawLayers[4].LineType, "Center");
  EXPECT_EQ(model.DrawLayers[2].Color, 0x00FF00u);
  // Layer 0 was never modified, so it keeps its default.
  EXPECT_EQ(model.DrawLayers[0].LayerName, "0");
  EXPECT_EQ(model.DrawLayers[0].LineType, "Continuous");
}

}  // namespace
