// The annotation layers on a recording canvas: dimension forms with their offsets and text angles,
// local axes, support and spring symbols, labels along members and detailing-member names, and
// what reaches a DXF file.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "LayerScene.h"
#include "core/DxfWriter.h"
#include "view/AnnotationLayers.h"
#include "view/RecordingCanvas.h"
#include "view/RenderContext.h"
#include "view/ViewCamera.h"

namespace quorvat {
namespace {

// Labels are 8 points high.
struct Scene : qvtest::LayerScene {
  Scene() { model.DisplayScales.TextSize = 8; }
};

bool Has(const std::vector<std::string>& calls, const std::string& call) {
  return std::find(calls.begin(), calls.end(), call) != calls.end();
}

std::size_t Occurrences(const std::string& text, const std::string& part) {
  std::size_t n = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++n;
  return n;
}

TEST(Dimensions, FormsOffsetsAndTextAngles) {
  struct Case {
    const char* what;
    TPoint3 a, b;
    std::vector<std::string> lines;
    std::vector<std::string> circles;
    std::string text;  // top left of the text as the canvas gets it: its centre less half its width
  };
  const Case cases[] = {
      {"one screen row: ticks 10 to 25 below, the line 20 below, the value above it",
       {0, 0, 0}, {0, 10, 0},
       {"line 100 310 100 325", "line 140 310 140 325", "line 100 320 140 320"},
       {"ellipse 98 318 102 322", "ellipse 138 318 142 322"},
       "text 105 308 0 10.00"},
      {"one behind the other: the horizontal form with a line of no length",
       {0, 0, 0}, {3, 0, 0},
       {"line 100 310 100 325", "line 100 310 100 325", "line 100 320 100 320"},
       {"ellipse 98 318 102 322", "ellipse 98 318 102 322"},
       "text 88 308 0 3.00"},
      {"one screen column: ticks to the right, the value turned upright",
       {0, 0, 0}, {0, 0, 10},
       {"line 110 260 125 260", "line 110 300 125 300", "line 120 260 120 300"},
       {"ellipse 118 258 122 262", "ellipse 118 298 122 302"},
       "text 109 295 900 10.00"},
      // sin a = 0.8, cos a = 0.6: offsets (8, 6), (16, 12), (20, 15); the midpoint is (160, 220).
      {"rising to the right: below and right of the segment, at angle +a",
       {0, 0, 0}, {0, 30, 40},
       {"line 108 306 120 315", "line 228 146 240 155", "line 116 312 236 152"},
       {"ellipse 114 310 118 314", "ellipse 234 150 238 154"},
       "text 158 239 531 50.00"},
      {"falling to the right: below and left of the segment, at angle -a",
       {0, 0, 40}, {0, 30, 0},
       {"line 92 146 80 155", "line 212 306 200 315", "line 84 152 204 312"},
       {"ellipse 82 150 86 154", "ellipse 202 310 206 314"},
       "text 145 214 -531 50.00"},
  };
  for (const Case& c : cases) {
    Scene s;
    s.build.Joint(1, c.a.X, c.a.Y, c.a.Z);
    s.build.Joint(2, c.b.X, c.b.Y, c.b.Z);
    s.model.Dimensions.Add({1, 2});
    s.Draw(DrawDimensions);
    EXPECT_EQ(s.canvas.CallsOf("line"), c.lines) << c.what;
    EXPECT_EQ(s.canvas.CallsOf("ellipse"), c.circles) << c.what;
    EXPECT_EQ(s.canvas.CallsOf("text"), std::vector<std::string>{c.text}) << c.what;
    // Solid circles, then a clear brush for the value.
    const auto& calls = s.canvas.Calls();
    const auto firstCircle = std::find(calls.begin(), calls.end(), c.circles[0]);
    const auto text = std::find(calls.begin(), calls.end(), c.text);
    EXPECT_EQ(*(firstCircle - 1), "brush " + std::to_string(s.colours.Dimension)) << c.what;
    EXPECT_EQ(*(text - 1), "brush none") << c.what;
  }
}

TEST(Dimensions, OneNamingAMissingJointIsSkipped) {
  Scene s;
  s.build.Joint(1, 0, 0, 0);
  s.build.Joint(2, 0, 10, 0);
  s.model.Dimensions.Add({1, 7});
  s.model.Dimensions.Add({1, 2});
  s.Draw(DrawDimensions);
  EXPECT_EQ(s.Count("line"), 3u);
  EXPECT_EQ(s.Count("text"), 1u);

  Scene none;
  none.build.Joint(1, 0, 0, 0);
  EXPECT_TRUE(none.Draw(DrawDimensions).empty()) << "no dimensions, not even a pen";
}

TEST(Dimensions, ReachADxfFileOnTheResultLayersAfterAFullPicture) {
  Scene s;
  s.build.Joint(1, 0, 0, 0);
  s.build.Joint(2, 0, 10, 0);
  s.model.Dimensions.Add({1, 2});
  s.model.DisplayFlags.ShowRestraints = true;
  s.model.Nodes[0].Restraint = static_cast<std::uint8_t>(FindOrAddRestraintPattern(s.model, "100000"));
  // The annotation layers alone, so that every entity of the file is theirs.
  const ViewLayers layers = WithAnnotationLayers(ViewLayers{});
  {
    ViewPicture screen(s.model, s.context, s.camera, s.colours, 400, 400, 1, s.canvas, nullptr);
    RenderView(screen, layers);
  }
  ASSERT_EQ(s.context.DrawKind, DrawKindResults) << "the kind the screen picture ended with";
  DxfWriter file("unused.dxf");
  s.context.OutputTarget = OutputDxf;
  s.context.Dxf = &file;
  RecordingCanvas scratch;
  ViewPicture dxf(s.model, s.context, s.camera, s.colours, 400, 400, 1, scratch, nullptr);
  RenderView(dxf, layers);
  const std::string& bytes = file.Bytes();
  EXPECT_EQ(Occurrences(bytes, "\nBieudo\r"), 3u) << "two ticks and the dimension line";
  EXPECT_EQ(Occurrences(bytes, "\nGiatribieudo\r"), 1u) << "the value";
  // The ellipses of a partial support go to the drawing surface only.
  EXPECT_EQ(scratch.CallsOf("ellipse").size(), 2u);
  EXPECT_EQ(Occurrences(bytes, "ELLIPSE") + Occurrences(bytes, "CIRCLE"), 0u);
}

TEST(LocalAxes, ThreeColouredAxesFromTheMidpoint) {
  Scene s;
  s.build.Joint(1, 0, 0, 0);
  s.build.Joint(2, 0, 10, 0);
  s.build.Joint(3, 0, 0, 10);
  s.build.Joint(4, 5, 5, 5);
  s.build.Joint(5, 5, 5, 5);
  s.build.Member(1, 1, 2);  // horizontal along Y, midpoint (120, 300)
  s.build.Member(2, 1, 3);  // vertical, midpoint (100, 280)
  s.build.Member(3, 4, 5);  // of no length: no axes
  s.build.Member(4, 2, 3);
  s.model.Members[3].Visible[0] = 2;  // only plainly shown members
  const auto calls = s.Draw(DrawLocalAxes);
  const std::vector<std::string> pens = {"pencolour 65535", "pencolour 16776960", "pencolour 15400959"};
  std::vector<std::string> seen;
  for (const std::string& call : calls)
    if (call.rfind("pencolour", 0) == 0) seen.push_back(call);
  std::vector<std::string> twice = pens;
  twice.insert(twice.end(), pens.begin(), pens.end());
  EXPECT_EQ(seen, twice);
  // Horizontal: axis 1 along the member, axis 2 up, axis 3 along X, seen end on.
  // Vertical: axis 1 up, axis 2 along X, axis 3 along Y.
  const std::vector<std::string> lines = {"line 120 300 122 300", "line 120 300 120 298", "line 120 300 120 300",
                                          "line 100 280 100 278", "line 100 280 100 280", "line 100 280 102 280"};
  EXPECT_EQ(s.canvas.CallsOf("line"), lines);
}

TEST(Supports, SymbolsByPatternAndSprings) {
  struct Case {
    const char* what;
    const char* pattern;  // none: free
    bool springs;
    std::size_t lines, ellipses;
  };
  const Case cases[] = {
      {"fixed: post and cross", "111111", false, 3, 0},
      {"pinned: the pyramid", "111000", false, 7, 0},
      {"one translation: two ellipses", "100000", false, 0, 2},
      {"rotations only, read as 111", "000111", false, 0, 2},
      {"springs without a pattern: two zigzags and the base", nullptr, true, 10, 0},
      {"fixed with springs", "111111", true, 13, 0},
      {"free", nullptr, false, 0, 0},
  };
  for (const Case& c : cases) {
    Scene s;
    s.build.Joint(1, 0, 0, 0);
    if (c.pattern != nullptr)
      s.model.Nodes[0].Restraint = static_cast<std::uint8_t>(FindOrAddRestraintPattern(s.model, c.pattern));
    if (c.springs) s.model.Nodes[0].Springs[2] = 1000;
    s.Draw(DrawSupports);
    EXPECT_EQ(s.Count("line"), c.lines) << c.what;
    EXPECT_EQ(s.Count("ellipse"), c.ellipses) << c.what;
  }

  // The post hangs 0.4 units (1.6 pixels) below the joint; the ellipses are 0.2 units each way.
  Scene s;
  s.build.Joint(1, 0, 0, 0);
  s.build.Joint(2, 0, 20, 0);
  s.model.Nodes[0].Restraint = static_cast<std::uint8_t>(FindOrAddRestraintPattern(s.model, "111111"));
  s.model.Nodes[1].Restraint = static_cast<std::uint8_t>(FindOrAddRestraintPattern(s.model, "010000"));
  const auto calls = s.Draw(DrawSupports);
  EXPECT_TRUE(Has(calls, "line 100 300 100 302"));
  EXPECT_TRUE(Has(calls, "line 102 302 98 302"));
  EXPECT_TRUE(Has(calls, "ellipse 180 299 180 301"));
  EXPECT_TRUE(Has(calls, "ellipse 179 299 181 301"));
  EXPECT_EQ(calls.front(), "pencolour " + std::to_string(s.colours.Support));

  // A hidden joint, and an index past the pattern table, draw nothing.
  Scene t;
  t.build.Joint(1, 0, 0, 0);
  t.build.Joint(2, 0, 20, 0);
  t.model.Nodes[0].Restraint = static_cast<std::uint8_t>(FindOrAddRestraintPattern(t.model, "111111"));
  t.model.Nodes[0].Visible[0] = 0;
  t.model.Nodes[1].Restraint = 9;
  t.Draw(DrawSupports);
  EXPECT_EQ(t.Count("line") + t.Count("ellipse"), 0u);
}

TEST(MemberLabels, GatedByTheirTablesAndWrittenAlongTheMember) {
  struct Case {
    const char* what;
    void (*layer)(ViewPicture&);
    int materials, sections, designs;
    std::size_t texts;
  };
  const Case cases[] = {
      {"section labels without sections", DrawSectionLabels, 1, 0, 1, 0},
      {"section labels", DrawSectionLabels, 0, 1, 0, 2},
      {"material labels without materials", DrawMaterialLabels, 0, 1, 1, 0},
      {"material labels", DrawMaterialLabels, 1, 0, 0, 2},
      {"design labels with definitions and no materials", DrawDesignLabels, 0, 0, 1, 2},
      {"design labels with materials and no definitions", DrawDesignLabels, 1, 1, 0, 0},
  };
  for (const Case& c : cases) {
    Scene s;
    s.build.Joint(1, 0, 0, 0);
    s.build.Joint(2, 0, 10, 0);
    s.build.Joint(3, 0, 0, 10);
    s.build.Member(1, 1, 2);
    s.build.Member(2, 1, 3);
    for (TGraphLine& m : s.model.Members) m.SectionName = m.MaterialName = m.DesignName = " C1 ";
    for (int k = 0; k < c.materials; ++k) s.model.Materials.Add({});
    for (int k = 0; k < c.sections; ++k) s.model.Sections.Add({});
    for (int k = 0; k < c.designs; ++k) s.model.ConcreteDesigns.Add({});
    const auto calls = s.Draw(c.layer);
    EXPECT_EQ(s.Count("text"), c.texts) << c.what;
    if (c.texts == 0) continue;
    // Trimmed, centred on the midpoint and turned with the member.
    EXPECT_TRUE(Has(calls, "text 114 300 0 C1")) << c.what;
    EXPECT_TRUE(Has(calls, "text 100 286 900 C1")) << c.what;
    EXPECT_TRUE(Has(calls, "pencolour " + std::to_string(MemberLabelColour))) << c.what;
    EXPECT_TRUE(Has(calls, "brush none")) << c.what;
  }

  // An empty name writes an empty text; a member of no length and a hidden one get none.
  Scene s;
  s.build.Joint(1, 0, 0, 0);
  s.build.Joint(2, 0, 10, 0);
  s.build.Joint(3, 9, 0, 0);
  s.build.Joint(4, 9, 0, 0);
  s.build.Member(1, 1, 2);
  s.build.Member(2, 3, 4);
  s.build.Member(3, 2, 3);
  s.model.Members[2].Visible[0] = 0;
  s.model.SteelDesigns.Add({});
  s.Draw(DrawDesignLabels);
  EXPECT_EQ(s.canvas.CallsOf("text"), std::vector<std::string>{"text 120 300 0 "});
}

TEST(MemberLabels, NamesShownTogetherStandOneUnderAnother) {
  // A horizontal member (text upright) and a vertical one (text turned 90 degrees): with the
  // section and material names both on, the material's line moves one line down as the text
  // reads: 8 points at 96/72 pixels a point, 1.3 lines apart, is 14 pixels; the design's line two.
  Scene s;
  s.build.Joint(1, 0, 0, 0);
  s.build.Joint(2, 0, 10, 0);
  s.build.Joint(3, 0, 0, 10);
  s.build.Member(1, 1, 2);
  s.build.Member(2, 1, 3);
  for (TGraphLine& m : s.model.Members) {
    m.SectionName = "S";
    m.MaterialName = "M";
    m.DesignName = "D";
  }
  s.model.Sections.Add({});
  s.model.Materials.Add({});
  s.model.ConcreteDesigns.Add({});
  TDisplayFlags& flags = s.model.DisplayFlags;
  flags.ShowSections = flags.ShowMaterials = flags.ShowDesigns = true;
  // The texts one layer writes (a one-letter name is 6 pixels wide: its top centre is 3 pixels on).
  const auto texts = [&s](void (*layer)(ViewPicture&)) {
    const std::size_t before = s.canvas.Calls().size();
    s.Draw(layer);
    std::vector<std::string> written;
    const std::vector<std::string>& calls = s.canvas.Calls();
    for (std::size_t k = before; k < calls.size(); ++k)
      if (calls[k].rfind("text ", 0) == 0) written.push_back(calls[k]);
    return written;
  };
  EXPECT_EQ(texts(DrawSectionLabels), (std::vector<std::string>{"text 117 300 0 S", "text 100 283 900 S"}));
  EXPECT_EQ(texts(DrawMaterialLabels), (std::vector<std::string>{"text 117 314 0 M", "text 114 283 900 M"}));
  EXPECT_EQ(texts(DrawDesignLabels), (std::vector<std::string>{"text 117 328 0 D", "text 128 283 900 D"}));
  // Alone (the others off, or with nothing to name), a kind keeps the member's own line.
  flags.ShowSections = false;
  s.model.Materials = {};
  EXPECT_EQ(texts(DrawDesignLabels), (std::vector<std::string>{"text 117 300 0 D", "text 100 283 900 D"}));
}

TEST(ComponentLabels, OnTheMiddleMemberOfTheMiddleSpan) {
  Scene s;
  // Members 1..6 side by side along Y, each 10 units long.
  for (int k = 0; k <= 6; ++k) s.build.Joint(k + 1, 0, 10.0 * k, 0);
  for (int k = 1; k <= 6; ++k) s.build.Member(k, k, k + 1);
  TDetailingMember beam;
  beam.Name = "D1";
  beam.SpanCount = 3;
  beam.Spans[0].MemberCount = 1;
  beam.Spans[0].SpanMembers[0] = 1;
  beam.Spans[1].MemberCount = 4;
  beam.Spans[1].SpanMembers = {2, 3, 4, 5};
  beam.Spans[2].MemberCount = 1;
  beam.Spans[2].SpanMembers[0] = 6;
  TDetailingMember column;  // one span of one member
  column.Name = "C2 ";
  column.SpanCount = 1;
  column.Spans[0].MemberCount = 1;
  column.Spans[0].SpanMembers[0] = 6;
  TDetailingMember lost = column;  // its member is gone
  lost.Spans[0].SpanMembers[0] = 40;
  TDetailingMember empty = column;  // its middle span holds no member
  empty.Spans[0].MemberCount = 0;
  s.model.DetailingMembers.Add(beam);
  s.model.DetailingMembers.Add(column);
  s.model.DetailingMembers.Add(lost);
  s.model.DetailingMembers.Add(empty);
  s.model.Members[2].Visible = {0, 0};  // whatever the members' visibility
  s.canvas.SetBrush(0x123456);
  const auto calls = s.Draw(DrawComponentLabels);
  // Span 2's second member is member 3, midpoint at 25 units; member 6's at 55 units.
  const std::vector<std::string> texts = {"text 194 300 0 D1", "text 314 300 0 C2"};
  EXPECT_EQ(s.canvas.CallsOf("text"), texts);
  EXPECT_TRUE(Has(calls, "pencolour " + std::to_string(s.colours.MemberName)));
  EXPECT_TRUE(Has(calls, "brush none"));
}

}  // namespace
}  // namespace quorvat
