// The sections of the model file in their fixed writing order, with their reading steps.
//
// How a section plugs in: write its reader (void(SectionReadContext&)) and writer
// (void(SectionWriteContext&)) in a file of its own beside this one, declare them in its header,
// include that header here and put the two names into the section's row below. Nothing else of
// the frame changes: ReadModelFile runs the readers by step, WriteModelFile the writers in this
// order, and a row with nullptr is simply skipped.
//
// A reader finds its keyword with ctx.text.FindSection (from the first line, so the order in the
// file does not matter), takes data lines with ctx.text.NextSectionLine, and on a bad line calls
// ctx.FailAtLine(textId). An absent section leaves ctx.ok as it is. A writer appends its lines
// (the empty line before the keyword included) with out.Line, or nothing.
#include "modelfile/CombinationSection.h"
#include "modelfile/DesignSections.h"
#include "modelfile/ElementSections.h"
#include "modelfile/LoadSection.h"
#include "modelfile/MemberEndSections.h"
#include "modelfile/ModelFileSection.h"
#include "modelfile/PropertySections.h"
#include "modelfile/SupportSection.h"
#include "modelfile/SystemGridSections.h"

namespace quorvat {

const std::vector<ModelFileSection>& ModelFileSections() {
  static const std::vector<ModelFileSection> sections = {
      // keyword      step  reader                 writer
      {"HETHONG",    2,  ReadSystemSection,     WriteSystemSection},
      {"NUT",        4,  ReadJointSection,      WriteJointSectionOfModelFile},
      {"PTTHANH",    5,  ReadMemberSection,     WriteMemberSection},
      {"PTTAM",      5,  ReadPlateSection,      WritePlateSection},
      {"DNVATLIEU",  6,  ReadMaterialDefinitions, WriteMaterialDefinitions},
      {"DNTIETDIEN", 7,  ReadSectionDefinitions, WriteSectionDefinitions},
      {"DNTDTAM",    7,  ReadPlateSectionDefinitions, WritePlateSectionDefinitions},
      {"DNTHIETKE",  18, ReadDesignDefinitions, WriteDesignDefinitions},
      {"VLTHANH",    8,  ReadMemberMaterials,   WriteMemberMaterials},
      {"VLTAM",      8,  ReadPlateMaterials,    WritePlateMaterials},
      {"TDTHANH",    9,  ReadMemberSectionNames, WriteMemberSectionNames},
      {"TDTAM",      9,  ReadPlateSectionNames, WritePlateSectionNames},
      {"DKBIEN",     16, ReadSupportSection,    WriteSupportSection},
      {"MCTHANH",    10, ReadOutputStations,    WriteOutputStations},
      {"GPLKTHANH",  12, ReadReleaseSection,    WriteReleaseSection},
      {"DPTHANH",    14, ReadLocalAxisSection,  WriteLocalAxisSection},
      {"DBTHANH",    13, ReadSpecialMemberSection, WriteSpecialMemberSection},
      {"LKTHANH",    11, ReadRigidZoneSection,  WriteRigidZoneSection},
      {"LTTHANH",    15, ReadEndOffsetSection,  WriteEndOffsetSection},
      {"TAITRONG",   17, ReadLoadSection,       WriteLoadSection},
      {"TKTHANH",    19, ReadMemberDesignAssignments, WriteMemberDesignAssignments},
      {"TOHOPTAI",   20, ReadCombinationSection, WriteCombinationSection},
      {"HELUOI",     3,  ReadGridSection,       WriteGridSection},
  };
  return sections;
}

int ProgressAfterReadStep(int step) {
  static constexpr int progress[] = {-1, 10, 12, 15, 20, 25, 30, 35, 40, 45, 50,
                                     55, 60, 65, 70, 75, 80, 85, 95, 100, -1};
  if (step < 0 || step > 20) return -1;
  return progress[step];
}

}  // namespace quorvat
