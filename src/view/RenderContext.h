// The drawing state that both model views share while a picture is composed: where the output
// primitives send their work, the kind of element being drawn, and the print and load scales.
#pragma once

namespace quorvat {

class DxfWriter;

// Where the output primitives send what they draw.
inline constexpr int OutputScreen = 0;
inline constexpr int OutputDxf = 1;
inline constexpr int OutputPrinter = 2;

// The kinds of element the render draws; they choose the DXF layer and the printer pen.
inline constexpr int DrawKindGrid = 0;
inline constexpr int DrawKindMembers = 2;
inline constexpr int DrawKindPlates = 3;
inline constexpr int DrawKindJoints = 4;
inline constexpr int DrawKindResults = 8;
inline constexpr int DrawKindDisplacedShape = 9;
inline constexpr int DrawKindCount = 10;

// One copy serves both views (the main program's view install owns it). `DrawKind` is set only
// by the render and is carried from one picture to the next: the dimension layer runs before
// the render sets a kind and takes the one the previous picture ended with.
struct RenderContext {
  int OutputTarget = OutputScreen;
  int DrawKind = DrawKindGrid;
  int PrintInProgress = 0;
  // Set by the joint-load and reaction layers for the member-load layer of the same picture.
  double PointLoadScale = 0.0;
  // The view DXF file while the target is OutputDxf, else none.
  DxfWriter* Dxf = nullptr;
  // Pixels of the target per typographic point: fonts given in points (the print fonts, the text
  // size of the settings) become pixels with it.
  double PixelsPerPoint = 96.0 / 72.0;
};

}  // namespace quorvat
