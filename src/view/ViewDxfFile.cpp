// The DXF picture of a model view: tables, sections and the SOLID and TEXT entities.
#include "view/ViewDxfFile.h"

#include <array>
#include <cassert>


namespace quorvat {

namespace {

// Layers by drawing kind 1..9 (kind 0 writes nothing); texts of the results go beside their
// diagrams on a layer of their own.
const std::array<std::string, 10> kLineLayers = {"",         "0",       "Phantuthanh", "Phantusan", "Nut",
                                                 "Tennut",   "TenThanh", "Tensan",     "Bieudo",    "Kichthuoc"};
// Both tables use only names that SetViewDxfTables declares as layers. They differ only at kind 8,
// and index 0 is an empty name for the kind that writes nothing.
const std::array<std::string, 10> kTextLayers = {"",         "0",       "Phantuthanh", "Phantusan",    "Nut",
                                                 "Tennut",   "TenThanh", "Tensan",     "Giatribieudo", "Kichthuoc"};

// Changes ASCII letters only and passes other bytes unchanged, so continuous becomes CONTINUOUS,
// the spelling the LTYPE table uses.
std::string Upper(std::string text) {
  for (char& c : text) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return text;
}

}  // namespace

// Ten layers, all with the CONTINUOUS line type, with colours given as DXF colour numbers. Text
// styles give name, width factor, font file and big font file; the one dimension style gives its
// overall scale and arrow size. Every layer named in kLineLayers or kTextLayers must appear here,
// because entities refer to layers by name.
ViewDxfTables SetViewDxfTables() {
  ViewDxfTables tables;
  const char* const continuous = "CONTINUOUS";
  tables.Layers = {{"0", 7, continuous},           {"Phantuthanh", 1, continuous}, {"Phantusan", 3, continuous},
                   {"Nut", 7, continuous},         {"Tennut", 1, continuous},      {"TenThanh", 3, continuous},
                   {"Tensan", 3, continuous},      {"Bieudo", 3, continuous},      {"Giatribieudo", 3, continuous},
                   {"Kichthuoc", 3, continuous}};
  tables.LineTypes = {{"CONTINUOUS", "Solid line"},
                      {"HIDDEN", "-- -- -- -- -- -- -- -- -- -- -- -- -- -- -- --"},
                      {"CENTER", "Center ____ _ ____ _ ____ _ ____ _ ____ _ ____"}};
  tables.TextStyles = {{"ROMANS", 1.0, "txt", ""},
                       {"ROMANC", 0.8, "romanc", "vn1"},
                       {"ROMAND", 0.75, "romand", "vnd"},
                       {"STANDARD", 0.75, "romans", "ruv"}};
  tables.DimensionStyles = {{"DIM", 1.0, 1.5}};
  return tables;
}

const std::string& ViewDxfLineLayer(int drawKind) {
  // The bound is checked only in debug builds.
  assert(drawKind >= 1 && drawKind <= 9);
  return kLineLayers[static_cast<std::size_t>(drawKind)];
}

const std::string& ViewDxfTextLayer(int drawKind) {
  assert(drawKind >= 1 && drawKind <= 9);
  return kTextLayers[static_cast<std::size_t>(drawKind)];
}

// The header's extents are always A3SheetExtents, whatever the drawing holds.
void WriteViewDxfHeader(DxfWriter& file) { WriteDxfHeader(file, A3SheetExtents); }

namespace {

// Group 70 of a table gives how many entries follow. Each writer passes its vector's size, so the
// count matches the entries it then writes.
void BeginTable(DxfWriter& file, std::string_view name, std::size_t count) {
  file.Group("  0", "TABLE");
  file.Group("  2", name);
  file.Group(" 70", IntegerField(static_cast<long long>(count), 6));
}

void WriteLineTypes(DxfWriter& file, const std::vector<ViewDxfLineType>& lineTypes) {
  BeginTable(file, "LTYPE", lineTypes.size());
  for (const ViewDxfLineType& type : lineTypes) {
    file.Group("  0", "LTYPE");
    file.Group("  2", type.Name);
    file.Group(" 70", IntegerField(64, 6));
    file.Group("  3", RightAligned(type.Description, 6));
    file.Group(" 72", IntegerField(65, 6));
    // The code of group 73 is written alone, and each branch then writes its value: the number of
    // dash items (2, 4 or 0). Next come the pattern's total length in group 40 and one group 49
    // per item, positive for a dash and negative for a gap.
    file.Line(" 73");
    if (type.Name == "HIDDEN") {
      file.Line("     2");
      // HIDDEN has a 0.25 dash and a 0.125 gap, 0.375 in total.
      file.Group(" 40", file.Fixed(0.375, 0, 3));
      file.Group(" 49", "0.25");
      file.Group(" 49", file.Fixed(-0.125, 0, 3));
    } else if (type.Name == "CENTER") {
      file.Line(IntegerField(4, 6));
      // CENTER totals 1.25 + 0.25 + 0.25 + 0.25 = 2.
      file.Group(" 40", file.Fixed(2, 0, 3));
      file.Group(" 49", "1.25");
      file.Group(" 49", file.Fixed(-0.25, 0, 3));
      file.Group(" 49", "0.25");
      file.Group(" 49", file.Fixed(-0.25, 0, 3));
    } else {
      file.Line("     0");
      file.Group(" 40", "0.0");
    }
  }
  file.Group("  0", "ENDTAB");
}

void WriteLayers(DxfWriter& file, const std::vector<ViewDxfLayer>& layers) {
  BeginTable(file, "LAYER", layers.size());
  for (const ViewDxfLayer& layer : layers) {
    file.Group("  0", "LAYER");
    file.Group("  2", layer.Name);
    file.Group(" 70", IntegerField(64, 6));
    file.Group(" 62", IntegerField(layer.Colour, 6));
    // Upper-cased so the layer names its line type as the LTYPE table spells it.
    file.Group("  6", Upper(layer.LineType));
  }
  file.Group("  0", "ENDTAB");
}

void WriteTextStyles(DxfWriter& file, const std::vector<ViewDxfTextStyle>& styles) {
  BeginTable(file, "STYLE", styles.size());
  for (const ViewDxfTextStyle& style : styles) {
    file.Group("  0", "STYLE");
    file.Group("  2", style.Name);
    // Flag 64 is set only for a style whose font file is romans, which here is STANDARD; the
    // others get 0.
    file.Group(" 70", style.FontFile == "romans" ? IntegerField(64, 6) : "     0");
    // A fixed height of 0 lets each TEXT give its own height in group 40. Group 41 is the width
    // factor and group 50 the oblique angle.
    file.Group(" 40", "0.0");
    file.Group(" 41", file.Fixed(style.WidthFactor, 3, 1));
    file.Group(" 50", "0.0");
    file.Group(" 71", "     0");
    file.Group(" 42", "0.2");
    file.Group("  3", style.FontFile);
    file.Group("4", style.BigFontFile);
  }
  file.Group("  0", "ENDTAB");
}

void WriteDimensionStyles(DxfWriter& file, const std::vector<ViewDxfDimensionStyle>& styles) {
  BeginTable(file, "DIMSTYLE", styles.size());
  for (const ViewDxfDimensionStyle& style : styles) {
    file.Group("  0", "DIMSTYLE");
    file.Group("  2", style.Name);
    // Groups 3 to 7 are written empty. Then come the real-valued settings: 40 (overall scale) and
    // 41 (arrow size) from the style, the rest fixed.
    file.Group("70", "  0");
    for (const char* code : {"3", "4", "5", "6", "7"}) file.Group(code, "");
    const std::pair<int, double> reals[] = {
        {40, style.OverallScale}, {41, style.ArrowSize}, {42, 1.0},   {43, 0.5},  {44, 0.0},  {45, 0.0},
        {46, 0.0},                {47, 0.0},             {48, 0.0},   {140, 2.5}, {141, 0.1}, {142, 0.0},
        {143, 25.4},              {144, 1.0},            {145, 0.0},  {146, 0.04}, {147, 0.1}};
    for (const auto& [code, value] : reals) file.Group(std::to_string(code), file.Fixed(value, 3, 1));
    for (int code = 71; code <= 78; ++code) file.Group(std::to_string(code), "  0");
    for (int code = 170; code <= 175; ++code) file.Group(std::to_string(code), "  0");
    // 256 is the DXF colour number BYLAYER, so dimension lines, extension lines and dimension text
    // take their layer's colour.
    for (int code = 176; code <= 178; ++code) file.Group(std::to_string(code), IntegerField(256, 5));
  }
  file.Group("0", "ENDTAB");
}

}  // namespace

void WriteViewDxfTables(DxfWriter& file, const ViewDxfTables& tables) {
  file.Group("  0", "SECTION");
  file.Group("  2", "TABLES");
  // Line types are written before the layers that name them.
  WriteLineTypes(file, tables.LineTypes);
  WriteLayers(file, tables.Layers);
  WriteTextStyles(file, tables.TextStyles);
  WriteDimensionStyles(file, tables.DimensionStyles);
  file.Group("  0", "ENDSEC");
}

// No blocks are defined, so the section is opened and closed empty.
void WriteViewDxfBlocks(DxfWriter& file) {
  file.Group("  0", "SECTION");
  file.Group("  2", "BLOCKS");
  file.Group("  0", "ENDSEC");
}

// Leaves the section open. SOLID and TEXT entities are written after this, and EndViewDxfFile
// writes the closing ENDSEC.
void BeginViewDxfEntities(DxfWriter& file) {
  file.Group("  0", "SECTION");
  file.Group("  2", "ENTITIES");
}

void ViewDxfSolid(DxfWriter& file, std::string_view layer, double x1, double y1, double x2, double y2, double x3,
                  double y3, double x4, double y4) {
  file.Group("  0", "SOLID");
  file.Group("  8", layer);
  // Corners go out in the order given: x in groups 10-13, y in 20-23, and z in 30-33, always 0.
  const double corners[4][2] = {{x1, y1}, {x2, y2}, {x3, y3}, {x4, y4}};
  for (int k = 0; k < 4; ++k) {
    file.Group(std::to_string(10 + k), file.Fixed(corners[k][0], 8, 3));
    file.Group(std::to_string(20 + k), file.Fixed(corners[k][1], 8, 5));
    file.Group(std::to_string(30 + k), file.Fixed(0, 8, 3));
  }
}

void ViewDxfText(DxfWriter& file, std::string_view layer, std::string_view text, double x, double y, double height) {
  file.Group("  0", "TEXT");
  file.Group("  8", layer);
  file.Group("10", file.Fixed(x, 5, 3));
  file.Group("20", file.Fixed(y, 5, 3));
  file.Group("30", "0.000");
  file.Group("40", file.Fixed(height, 5, 3));
  file.TextGroup("  1", text);
  // 72 = 4 centres the text on the point (Middle), and 73 = 0 puts it on the baseline. With a
  // non-default justification the alignment point in groups 11/21/31 places the text, so the same
  // point is written there.
  file.Group("72", " 4");
  file.Group("73", " 0");
  file.Group("11", file.Fixed(x, 5, 3));
  file.Group("21", file.Fixed(y, 5, 3));
  file.Group("31", "0.000");
}

void EndViewDxfFile(DxfWriter& file) {
  file.Group("  0", "ENDSEC");
  file.Group("  0", "EOF");
}

void BeginViewDxfFile(DxfWriter& file) {
  // The tables are built afresh on each call. The sections follow in the order HEADER, TABLES,
  // BLOCKS, ENTITIES.
  const ViewDxfTables tables = SetViewDxfTables();
  WriteViewDxfHeader(file);
  WriteViewDxfTables(file, tables);
  WriteViewDxfBlocks(file);
  BeginViewDxfEntities(file);
}

}  // namespace quorvat
