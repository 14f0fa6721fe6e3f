// The DXF picture of a model view: its name tables, the HEADER, TABLES and BLOCKS sections, and
// the SOLID and TEXT entities beside core's LINE, all written into one in-memory drawing.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/DxfWriter.h"

namespace quorvat {

struct ViewDxfLayer {
  std::string Name;
  int Colour = 7;
  std::string LineType;
};

struct ViewDxfLineType {
  std::string Name;
  std::string Description;
};

struct ViewDxfTextStyle {
  std::string Name;
  double WidthFactor = 1.0;
  std::string FontFile;
  std::string BigFontFile;
};

struct ViewDxfDimensionStyle {
  std::string Name;
  double OverallScale = 1.0;
  double ArrowSize = 1.0;
};

// The name tables of a view DXF file, in the order they are written.
struct ViewDxfTables {
  std::vector<ViewDxfLayer> Layers;
  std::vector<ViewDxfLineType> LineTypes;
  std::vector<ViewDxfTextStyle> TextStyles;
  std::vector<ViewDxfDimensionStyle> DimensionStyles;
};

// The tables every view DXF file declares: ten layers, three line types, four text styles, one
// dimension style.
ViewDxfTables SetViewDxfTables();

// The layer of the lines and of the texts that a drawing kind (1..9) writes to.
const std::string& ViewDxfLineLayer(int drawKind);
const std::string& ViewDxfTextLayer(int drawKind);
// The layer of joint marks.
inline constexpr std::string_view ViewDxfJointLayer = "Nut";
// The height of every text the view writes.
inline constexpr double ViewDxfTextHeight = 250.0;

// The HEADER section: the extents of an A3 sheet, as the generator's drawings have (WriteDxfHeader).
void WriteViewDxfHeader(DxfWriter& file);
void WriteViewDxfTables(DxfWriter& file, const ViewDxfTables& tables);
void WriteViewDxfBlocks(DxfWriter& file);
void BeginViewDxfEntities(DxfWriter& file);
// One SOLID with its corners in the order given (the third and fourth crosswise, as DXF fills it).
void ViewDxfSolid(DxfWriter& file, std::string_view layer, double x1, double y1, double x2, double y2, double x3,
                  double y3, double x4, double y4);
// One TEXT centred on its point, on the base line; the text is written as given (TCVN3 bytes: the
// view's writer has no text coder).
void ViewDxfText(DxfWriter& file, std::string_view layer, std::string_view text, double x, double y, double height);
void EndViewDxfFile(DxfWriter& file);

// Everything before the first entity: tables filled, then HEADER, TABLES, BLOCKS and the start
// of ENTITIES.
void BeginViewDxfFile(DxfWriter& file);

}  // namespace quorvat
