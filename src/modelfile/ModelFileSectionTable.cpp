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
#include "modelfile/ElementSections.h"
#include "modelfile/ModelFileSection.h"
#include "modelfile/SystemGridSections.h"

namespace quorvat {

const std::vector<ModelFileSection>& ModelFileSections() {
  static const std::vector<ModelFileSection> sections = {
      // keyword      step  reader                 writer
      {"HETHONG",    2,  ReadSystemSection,     WriteSystemSection},
      {"NUT",        4,  ReadJointSection,      WriteJointSectionOfModelFile},
      {"PTTHANH",    5,  ReadMemberSection,     WriteMemberSection},
      {"PTTAM",      5,  ReadPlateSection,      WritePlateSection},
      {"DNVATLIEU",  6,  nullptr,               nullptr},
      {"DNTIETDIEN", 7,  nullptr,               nullptr},
      {"DNTDTAM",    7,  nullptr,               nullptr},
      {"DNTHIETKE",  18, nullptr,               nullptr},
      {"VLTHANH",    8,  nullptr,               nullptr},
      {"VLTAM",      8,  nullptr,               nullptr},
      {"TDTHANH",    9,  nullptr,               nullptr},
      {"TDTAM",      9,  nullptr,               nullptr},
      {"DKBIEN",     16, nullptr,               nullptr},
      {"MCTHANH",    10, nullptr,               nullptr},
      {"GPLKTHANH",  12, nullptr,               nullptr},
      {"DPTHANH",    14, nullptr,               nullptr},
      {"DBTHANH",    13, nullptr,               nullptr},
      {"LKTHANH",    11, nullptr,               nullptr},
      {"LTTHANH",    15, nullptr,               nullptr},
      {"TAITRONG",   17, nullptr,               nullptr},
      {"TKTHANH",    19, nullptr,               nullptr},
      {"TOHOPTAI",   20, nullptr,               nullptr},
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
