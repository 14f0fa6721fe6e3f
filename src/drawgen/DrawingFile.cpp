// One DXF drawing of the generator: header, the four tables, and the BLOCKS and ENTITIES passes.
#include "drawgen/DrawingFile.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "core/Numbers.h"
#include "core/Text.h"

namespace quorvat::drawgen {

namespace {

// A count or flag field of the tables: right-aligned in 6 characters.
std::string Field6(long long value) { return IntegerField(value, 6); }

// A real of a table entry with one decimal, or more where the value needs them (0.04 stays 0.04),
// at most six.
std::string StyleReal(DxfWriter& file, double value) {
  int decimals = 1;
  while (decimals < 6 && std::fabs(std::round(value * std::pow(10.0, decimals)) - value * std::pow(10.0, decimals)) > 1e-6) {
    ++decimals;
  }
  return file.Fixed(value, 0, decimals);
}

void BeginTable(DxfWriter& file, const char* name, int count) {
  file.Group("  0", "TABLE");
  file.Group("  2", name);
  file.Group(" 70", Field6(count));
}

void BeginSection(DxfWriter& file, const char* name) {
  file.Group("  0", "SECTION");
  file.Group("  2", name);
}

void EndEntities(DxfWriter& file) {
  file.Group("  0", "ENDSEC");
  file.Group("  0", "EOF");
}

struct Layers {
  explicit Layers(const DrawingData& data) : L1(data.LayerName[1]), L2(data.LayerName[2]), L3(data.LayerName[3]) {}
  std::string L1;  // outlines and dimension lines
  std::string L2;  // bars and stirrups
  std::string L3;  // texts
};

}  // namespace

void SetDefaultTables(DrawingData& data, TextCoding coding) {
  struct LayerDefault { const char* name; int colour; };
  const LayerDefault layers[] = {{"0", 7}, {"thep", 1}, {"text", 3}, {"DEFPOINTS", 7}, {"Gchan", 9}};
  data.LayerCount = 5;
  for (int i = 1; i <= data.LayerCount; ++i) {
    data.LayerName[i] = layers[i - 1].name;
    data.LayerColour[i] = layers[i - 1].colour;
    data.LayerLineType[i] = "CONTINUOUS";
  }

  data.LineTypeCount = 2;
  data.LineTypeName[1] = "CONTINUOUS";
  data.LineTypeDescription[1] = "Solid line";
  data.LineTypeName[2] = "HIDDEN";
  data.LineTypeDescription[2] = "-- -- -- -- -- -- -- -- -- -- -- -- -- -- -- --";

  struct StyleDefault { const char* name; const char* font; const char* bigFont; double width; };
  const StyleDefault styles[] = {{"STANDARD", "txt", "ruv", 0.8},
                                 {"ROMANC", "romanc", "vnt", 0.8},
                                 {"ROMAND", "romand", "vnd", 0.75},
                                 {"ROMANS", "romans", "ruv", 0.75}};
  data.StyleCount = 4;
  for (int i = 1; i <= data.StyleCount; ++i) {
    data.StyleName[i] = styles[i - 1].name;
    data.StyleWidth[i] = styles[i - 1].width;
    if (coding == TextCoding::ShapeFont) {
      data.StyleFont[i] = styles[i - 1].font;
      data.StyleBigFont[i] = styles[i - 1].bigFont;
    } else {
      // Unicode texts need a font with the Vietnamese letters that every CAD program finds; the
      // styles keep their names, which the drawing routines use.
      data.StyleFont[i] = UnicodeTextFont;
      data.StyleBigFont[i] = "";
    }
  }

  data.DimStyleCount = 1;
  data.DimStyleName[1] = "CTBINH";
  data.DimScale[1] = 1.0;
  data.DimArrowSize[1] = 1.5;
  data.DimTextHeight[1] = 2.0;

  data.MarkTextHeight = 2.0;
  data.ElevationScale = 40;
  data.SectionScale = 20;
}

bool CheckSettingsFile(const std::string& path, Reporter& reporter) {
  std::error_code ec;
  if (path.empty() || !std::filesystem::exists(path, ec)) return true;
  std::ifstream settings(path, std::ios::binary);
  if (settings.is_open()) return true;
  reporter.ShowMessageBox("Không đọc được tệp tin thiết lập bản vẽ " + path + ".");
  return false;
}

void WriteHeaderSection(DxfWriter& file) { WriteDxfHeader(file, A3SheetExtents); }

bool WriteTablesSection(DrawContext& context, TextCoding coding) {
  DxfWriter& file = context.file;
  BeginSection(file, "TABLES");
  if (!CheckSettingsFile(context.data.SettingsFileName, context.reporter)) return false;
  SetDefaultTables(context.data, coding);
  WriteLineTypeTable(file, context.data);
  WriteLayerTable(file, context.data);
  WriteStyleTable(file, context.data);
  WriteDimStyleTable(file, context.data);
  file.Group("  0", "ENDSEC");
  return true;
}

void WriteLineTypeTable(DxfWriter& file, const DrawingData& data) {
  BeginTable(file, "LTYPE", data.LineTypeCount);
  for (int i = 1; i <= data.LineTypeCount; ++i) {
    file.Group("  0", "LTYPE");
    file.Group("  2", data.LineTypeName[i]);
    file.Group(" 70", Field6(64));
    file.Group("  3", RightAligned(data.LineTypeDescription[i], 6));
    file.Group(" 72", Field6(65));
    if (data.LineTypeName[i] == "HIDDEN") {
      file.Group(" 73", Field6(2));
      file.Group(" 40", FixedText(0.375, 3));
      file.Group(" 49", FixedText(0.25, 2));
      file.Group(" 49", FixedText(-0.125, 3));
    } else {
      // Any line type without a dash pattern is drawn solid.
      file.Group(" 73", Field6(0));
      file.Group(" 40", "0.0");
    }
  }
  file.Group("  0", "ENDTAB");
}

void WriteLayerTable(DxfWriter& file, const DrawingData& data) {
  BeginTable(file, "LAYER", data.LayerCount);
  for (int i = 1; i <= data.LayerCount; ++i) {
    file.Group("  0", "LAYER");
    file.Group("  2", data.LayerName[i]);
    file.Group(" 70", Field6(64));
    file.Group(" 62", Field6(data.LayerColour[i]));
    file.Group("  6", UpperCaseAscii(data.LayerLineType[i]));
  }
  file.Group("  0", "ENDTAB");
}

void WriteStyleTable(DxfWriter& file, const DrawingData& data) {
  BeginTable(file, "STYLE", data.StyleCount);
  for (int i = 1; i <= data.StyleCount; ++i) {
    file.Group("  0", "STYLE");
    file.Group("  2", data.StyleName[i]);
    file.Group(" 70", Field6(data.StyleFont[i] == "romans" ? 64 : 0));
    file.Group(" 40", "0.0");
    file.Group(" 41", file.Fixed(data.StyleWidth[i], 0, 2));
    file.Group(" 50", "0.0");
    file.Group(" 71", Field6(0));
    file.Group(" 42", "0.2");
    file.Group("  3", data.StyleFont[i]);
    file.Group("4", data.StyleBigFont[i]);
  }
  file.Group("  0", "ENDTAB");
}

void WriteDimStyleTable(DxfWriter& file, const DrawingData& data) {
  BeginTable(file, "DIMSTYLE", data.DimStyleCount);
  for (int i = 1; i <= data.DimStyleCount; ++i) {
    file.Group("  0", "DIMSTYLE");
    file.Group("  2", data.DimStyleName[i]);
    file.Group("70", "  0");
    for (const char* code : {"3", "4", "5", "6", "7"}) file.Group(code, "");
    // Every real of the style with the decimals it needs (at least one).
    const std::pair<const char*, double> reals[] = {
        {"40", data.DimScale[i]}, {"41", data.DimArrowSize[i]}, {"42", 1.0},  {"43", 0.5},
        {"44", 0.0},              {"45", 0.0},                  {"46", 0.0},  {"47", 0.0},
        {"48", 0.0},              {"140", data.DimTextHeight[i]}, {"141", 0.1}, {"142", 0.0},
        {"143", 25.4},            {"144", 1.0},                 {"145", 0.0}, {"146", 0.04},
        {"147", 0.1}};
    for (const auto& [code, value] : reals) file.Group(code, StyleReal(file, value));
    for (const char* code : {"71", "72", "73", "74", "75", "76", "77", "78", "170", "171", "172", "173", "174", "175"}) {
      file.Group(code, "  0");
    }
    for (const char* code : {"176", "177", "178"}) file.Group(code, IntegerField(256, 5));
  }
  file.Group("0", "ENDTAB");
}

namespace {

// The dimension sets under a beam's elevation (stirrup zones, axes), alike in the beam drawing
// and the combined drawing and in both passes.
void BeamElevationDims(DrawContext& context, const DrawingPasses& passes, const Layers& layer, int i) {
  DrawingData& data = context.data;
  data.DimBlockCounter =
      passes.beamDimensions.DrawBeamStirrupDims(context, i, data.DimBlockCounter, layer.L1, layer.L3);
  data.DimBlockCounter = passes.beamDimensions.DrawBeamAxisDims(context, i, data.DimBlockCounter, layer.L1, layer.L3);
}

// The dimension sets beside a column's elevation (stirrup zones, storeys).
void ColumnElevationDims(DrawContext& context, const DrawingPasses& passes, const Layers& layer, int i) {
  DrawingData& data = context.data;
  data.DimBlockCounter =
      passes.columnDimensions.DrawColumnStirrupDims(context, i, data.DimBlockCounter, layer.L1, layer.L3);
  data.DimBlockCounter =
      passes.columnDimensions.DrawColumnStoreyDims(context, i, data.DimBlockCounter, layer.L1, layer.L3);
}

void BeamCutOffDims(DrawContext& context, const DrawingPasses& passes, const Layers& layer, int i) {
  context.data.DimBlockCounter =
      passes.beamDimensions.DrawBeamCutOffDims(context, i, context.data.DimBlockCounter, layer.L3, layer.L3);
}

// A beam's elevation up to its level marks, alike in the beam drawing and the combined drawing.
void BeamElevation(DrawContext& context, const DrawingPasses& passes, const Layers& layer, int i) {
  passes.beamElevation.DrawBeamOutline(context, i, layer.L1);
  passes.beamElevation.DrawBeamBars(context, i, layer.L1, layer.L2);
  passes.beamElevation.DrawBeamBarCallouts(context, i, layer.L3, layer.L3);
  passes.beamElevation.DrawBeamStirrups(context, i, layer.L1, layer.L2);
  BeamElevationDims(context, passes, layer, i);
  passes.beamElevation.DrawBeamAxisMarks(context, i, layer.L1, layer.L2);
  passes.beamElevation.DrawBeamLevelMarks(context, i, layer.L1, layer.L2);
}

// A column's outline, bars, callouts and stirrups, alike in the column and the combined drawing.
void ColumnElevation(DrawContext& context, const DrawingPasses& passes, const Layers& layer, int i) {
  passes.columnElevation.DrawColumnOutline(context, i, layer.L1);
  passes.columnElevation.DrawColumnBars(context, i, layer.L1, layer.L2);
  passes.columnElevation.DrawColumnBarCallouts(context, i, layer.L3, layer.L3);
  passes.columnElevation.DrawColumnStirrups(context, i, layer.L1, layer.L2);
}

// Opens a pass: BLOCKS continues the counter from the start of the file, ENTITIES starts it at 0.
Layers BeginPass(DrawContext& context, DrawingPass pass) {
  context.pass = pass;
  if (pass == DrawingPass::Blocks) {
    BeginSection(context.file, "BLOCKS");
  } else {
    BeginSection(context.file, "ENTITIES");
    context.data.DimBlockCounter = 0;
  }
  return Layers(context.data);
}

}  // namespace

void WriteBeamBlocks(DrawContext& context, const DrawingPasses& passes) {
  DrawingData& data = context.data;
  const Layers layer = BeginPass(context, DrawingPass::Blocks);
  for (int i = 1; i <= data.BeamCount; ++i) {
    BeamElevationDims(context, passes, layer, i);
    passes.beamSections.PlaceBeamSections(context, i);
    data.DimBlockCounter =
        passes.beamDimensions.DrawBeamSectionDims(context, i, data.DimBlockCounter, layer.L3, layer.L3);
    BeamCutOffDims(context, passes, layer, i);
  }
  context.file.Group("  0", "ENDSEC");
}

void WriteBeamEntities(DrawContext& context, const DrawingPasses& passes) {
  DrawingData& data = context.data;
  const Layers layer = BeginPass(context, DrawingPass::Entities);
  for (int i = 1; i <= data.BeamCount; ++i) {
    BeamElevation(context, passes, layer, i);
    passes.beamSections.PlaceBeamSections(context, i);
    passes.beamSections.DrawBeamSections(context, i);
    data.DimBlockCounter =
        passes.beamDimensions.DrawBeamSectionDims(context, i, data.DimBlockCounter, layer.L3, layer.L3);
    BeamCutOffDims(context, passes, layer, i);
    passes.beamSections.DrawBeamCutNumbers(context, i);
    passes.beamElevation.DrawBeamTitle(context, i);
  }
  passes.schedules.DrawBeamSchedule(context);
  EndEntities(context.file);
}

void WriteColumnBlocks(DrawContext& context, const DrawingPasses& passes) {
  DrawingData& data = context.data;
  const Layers layer = BeginPass(context, DrawingPass::Blocks);
  for (int i = 1; i <= data.ColumnCount; ++i) {
    ColumnElevationDims(context, passes, layer, i);
    passes.columnSections.PlaceColumnSections(context, i);
    data.DimBlockCounter =
        passes.columnDimensions.DrawColumnSectionDims(context, i, data.DimBlockCounter, layer.L3, layer.L3);
  }
  context.file.Group("  0", "ENDSEC");
}

void WriteColumnEntities(DrawContext& context, const DrawingPasses& passes) {
  DrawingData& data = context.data;
  const Layers layer = BeginPass(context, DrawingPass::Entities);
  for (int i = 1; i <= data.ColumnCount; ++i) {
    ColumnElevation(context, passes, layer, i);
    ColumnElevationDims(context, passes, layer, i);
    passes.columnElevation.DrawColumnAxisMark(context, i, layer.L1, layer.L2);
    passes.columnElevation.DrawColumnLevelMarks(context, i, layer.L1, layer.L2);
    passes.columnSections.PlaceColumnSections(context, i);
    passes.columnSections.DrawColumnSections(context, i);
    data.DimBlockCounter =
        passes.columnDimensions.DrawColumnSectionDims(context, i, data.DimBlockCounter, layer.L3, layer.L3);
    passes.columnSections.DrawColumnCutNumbers(context, i);
    passes.columnElevation.DrawColumnTitle(context, i);
  }
  passes.schedules.DrawColumnSchedule(context);
  EndEntities(context.file);
}

void WriteCombinedBlocks(DrawContext& context, const DrawingPasses& passes) {
  DrawingData& data = context.data;
  const Layers layer = BeginPass(context, DrawingPass::Blocks);
  for (int i = 1; i <= data.BeamCount; ++i) {
    BeamElevationDims(context, passes, layer, i);
    BeamCutOffDims(context, passes, layer, i);
  }
  passes.combined.PlaceCombinedSections(context);
  for (int j = 1; j <= data.BeamCutCount; ++j) {
    data.DimBlockCounter =
        passes.combined.DrawCombinedBeamSectionDims(context, j, data.DimBlockCounter, layer.L3, layer.L3);
  }
  for (int i = 1; i <= data.ColumnCount; ++i) ColumnElevationDims(context, passes, layer, i);
  passes.combined.PlaceCombinedColumnSections(context);
  for (int j = 1; j <= data.ColumnCutCount; ++j) {
    data.DimBlockCounter =
        passes.combined.DrawCombinedColumnSectionDims(context, j, data.DimBlockCounter, layer.L3, layer.L3);
  }
  context.file.Group("  0", "ENDSEC");
}

void WriteCombinedEntities(DrawContext& context, const DrawingPasses& passes) {
  DrawingData& data = context.data;
  const Layers layer = BeginPass(context, DrawingPass::Entities);
  data.CombinedState4 = 0;
  data.CombinedState2 = 0;
  for (int i = 1; i <= data.BeamCount; ++i) {
    BeamElevation(context, passes, layer, i);
    BeamCutOffDims(context, passes, layer, i);
    passes.combined.DrawCombinedBeamCutNumbers(context, i);
    data.CombinedState2 = data.CombinedState3;
  }
  passes.combined.PlaceCombinedSections(context);
  for (int j = 1; j <= data.BeamCutCount; ++j) {
    passes.combined.DrawCombinedBeamSection(context, j);
    data.DimBlockCounter =
        passes.combined.DrawCombinedBeamSectionDims(context, j, data.DimBlockCounter, layer.L3, layer.L3);
  }
  data.CombinedState1 = data.BeamCutCount;
  for (int i = 1; i <= data.ColumnCount; ++i) {
    ColumnElevation(context, passes, layer, i);
    passes.columnSections.DrawColumnCutNumbers(context, i);
  }
  for (int i = 1; i <= data.ColumnCount; ++i) ColumnElevationDims(context, passes, layer, i);
  passes.combined.PlaceCombinedColumnSections(context);
  for (int j = 1; j <= data.ColumnCutCount; ++j) {
    passes.combined.DrawCombinedColumnSection(context, j);
    data.DimBlockCounter =
        passes.combined.DrawCombinedColumnSectionDims(context, j, data.DimBlockCounter, layer.L3, layer.L3);
  }
  passes.combined.DrawCombinedSchedule(context);
  EndEntities(context.file);
}

}  // namespace quorvat::drawgen
