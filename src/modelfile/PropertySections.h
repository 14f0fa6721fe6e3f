// The property sections of the model file: the definitions DNVATLIEU (materials), DNTIETDIEN
// (member sections), DNTDTAM (plate sections), and their assignments VLTHANH, VLTAM, TDTHANH,
// TDTAM, with MCTHANH (output stations of members).
#pragma once

#include <string>
#include <string_view>

#include "modelfile/ModelFileSection.h"

namespace quorvat {

// --- definitions ------------------------------------------------------------------------------
// Each reader empties its table first, so an absent section leaves no entries; a value that is
// not a number, a rolled-section row the tables lack, a kind with too few values or a 21st entry
// fails the read with the line number. Each writer writes nothing for an empty table.
void ReadMaterialDefinitions(SectionReadContext& ctx);
void WriteMaterialDefinitions(SectionWriteContext& out);
void ReadSectionDefinitions(SectionReadContext& ctx);
void WriteSectionDefinitions(SectionWriteContext& out);
void ReadPlateSectionDefinitions(SectionReadContext& ctx);
void WritePlateSectionDefinitions(SectionWriteContext& out);

// The part of a DNTIETDIEN line after the name ("CN,0.3,0.6", "2U,10,10,1"), in capitals.
enum class SectionKindResult {
  Read,         // `section` holds the shape and its values
  UnknownKind,  // not one of the thirteen kind words: `section` keeps shape 0 and zero values
  Bad,          // a value that is not a number, too few values, or a row the table lacks
};
SectionKindResult ParseSectionKind(std::string_view kindAndValues, TTDThanh& section);
// The same text for a section: false when the section cannot be written (a shape code above 9,
// a rolled row outside its table, or a number of bars other than 1 or 2).
bool SectionKindText(const TTDThanh& section, std::string& text);

// --- assignments ------------------------------------------------------------------------------
// The names are stored as read and are not looked up. A writer lists, for each entry of the
// property table in order, the elements whose name equals the entry's; an element whose name is
// in no entry is not written.
void ReadMemberMaterials(SectionReadContext& ctx);
void WriteMemberMaterials(SectionWriteContext& out);
void ReadPlateMaterials(SectionReadContext& ctx);
void WritePlateMaterials(SectionWriteContext& out);
void ReadMemberSectionNames(SectionReadContext& ctx);
void WriteMemberSectionNames(SectionWriteContext& out);
void ReadPlateSectionNames(SectionReadContext& ctx);
void WritePlateSectionNames(SectionWriteContext& out);

// MATCAT= must be an integer from 0 to 255. The writer writes a member without stations with
// the value 3 (WriteModelFile first gives it to the model with GiveDefaultOutputStations), always
// writes the keyword, and lists every member by its number
// of stations in ascending order, so no member is left out.
void ReadOutputStations(SectionReadContext& ctx);
void WriteOutputStations(SectionWriteContext& out);
// Gives every member without output stations the default of 3, as a saved model file holds it.
void GiveDefaultOutputStations(Model& model);

}  // namespace quorvat
