// How the texts of the drawings are written: Unicode that any CAD program reads, or the letter
// coding of the Vietnamese shape fonts that some offices still draw with.
#pragma once

#include <string>
#include <string_view>

#include "core/DxfWriter.h"
#include "core/Reporter.h"

namespace quorvat::drawgen {

// The drawing routines build their texts in one form, whatever the output: Vietnamese letters of
// fixed texts in the shape fonts' letter coding ("Tro/jng l/]/[/jng", "/g" before a bar
// diameter), names from the job in TCVN3 bytes, and the DXF codes "%%c" and "%%u".
enum class TextCoding {
  // Every letter beyond ASCII as a \U+XXXX escape, the diameter as "%%c", styles on TrueType
  // fonts that free and commercial CAD programs have. The DXF version stays as it is.
  Unicode,
  // The texts as the routines build them, styles on the shape fonts "romanc", "romand" and
  // "romans" with their Vietnamese big fonts.
  ShapeFont,
};

// The setting in Qvt.ini of the folder the generator runs in (the main program's work folder), in
// the section of the drawing options:
//   [DrawingOptions]
//   TextCoding=Unicode      (the default; also when the file, section or key is missing)
//   TextCoding=ShapeFont
inline constexpr char DrawingSettingsFileName[] = "Qvt.ini";
inline constexpr char TextCodingSection[] = "DrawingOptions";
inline constexpr char TextCodingKey[] = "TextCoding";
inline constexpr char TextCodingUnicode[] = "Unicode";
inline constexpr char TextCodingShapeFont[] = "ShapeFont";

// Reads the setting from Qvt.ini in `folder`. A value that is neither name is reported on the
// status line and gives Unicode.
TextCoding ReadTextCoding(const std::string& folder, Reporter& reporter);

// One text in the form the routines build it, as UTF-8: the letter coding and the TCVN3 bytes
// decoded, "/g" before a number turned into "%%c". A "/" that makes no letter stays as it is, so
// "A/D" and "1/2" in a name read as written.
std::string DrawingTextToUtf8(std::string_view text);

// UTF-8 text for a DXF text value: ASCII as it is, every other character as \U+XXXX.
std::string DxfUnicodeEscaped(std::string_view utf8);

// One text in the output coding.
std::string EncodeDrawingText(std::string_view text, TextCoding coding);

// The coder that writes every text of a drawing in `coding` as the text is written (none for the
// shape fonts, whose texts are written as the routines build them). The run chooses the coding
// once, for all drawings of a job.
DxfWriter::TextCoder TextCoderFor(TextCoding coding);

}  // namespace quorvat::drawgen
