// One DXF drawing of the generator: header, the four tables, and the BLOCKS and ENTITIES passes
// that call the drawing routines in their fixed order.
#pragma once

#include <string>

#include "core/DxfWriter.h"
#include "core/Reporter.h"
#include "drawgen/DrawContext.h"
#include "drawgen/DrawingData.h"
#include "drawgen/DrawingPasses.h"
#include "drawgen/TextCoding.h"

namespace quorvat::drawgen {

// The font of every text style when the texts are written in Unicode.
inline constexpr char UnicodeTextFont[] = "arial.ttf";

// The name tables and settings every drawing uses: five layers, two line types, four text styles,
// the dimension style "CTBINH", marks 2.0 high, elevations at 1:40 and sections at 1:20. The
// styles' fonts follow the text coding: the shape fonts with their big fonts, or a TrueType font.
void SetDefaultTables(DrawingData& data, TextCoding coding = TextCoding::Unicode);

// The settings file is only looked at: one that exists but cannot be read stops the run (reported).
bool CheckSettingsFile(const std::string& path, Reporter& reporter);

// The HEADER section: the extents of an A3 sheet, as the view's pictures have (WriteDxfHeader).
void WriteHeaderSection(DxfWriter& file);
// The TABLES section, after the settings test and the default tables; false when the settings
// file cannot be read.
bool WriteTablesSection(DrawContext& context, TextCoding coding = TextCoding::Unicode);
void WriteLineTypeTable(DxfWriter& file, const DrawingData& data);
void WriteLayerTable(DxfWriter& file, const DrawingData& data);
void WriteStyleTable(DxfWriter& file, const DrawingData& data);
void WriteDimStyleTable(DxfWriter& file, const DrawingData& data);

// The BLOCKS and ENTITIES sections of the three drawings. Both passes run the same dimension sets
// in the same order with the dimension counter starting at 0, so the n-th DIMENSION names the n-th
// block. The ENTITIES writers end the drawing with "EOF".
void WriteBeamBlocks(DrawContext& context, const DrawingPasses& passes);
void WriteBeamEntities(DrawContext& context, const DrawingPasses& passes);
void WriteColumnBlocks(DrawContext& context, const DrawingPasses& passes);
void WriteColumnEntities(DrawContext& context, const DrawingPasses& passes);
void WriteCombinedBlocks(DrawContext& context, const DrawingPasses& passes);
void WriteCombinedEntities(DrawContext& context, const DrawingPasses& passes);

}  // namespace quorvat::drawgen
