// The NUT, PTTHANH and PTTAM sections: joints with their coordinates, members with their end
// joints, plates with their corners.
#pragma once

#include <string>
#include <vector>

#include "modelfile/ModelFileSection.h"

namespace quorvat {

// Required: a model file without NUT fails with a message. Sets LastNodeNo and ModelPlane.
void ReadJointSection(SectionReadContext& ctx);
// Optional sections; a member or plate naming a joint the model does not have is refused.
void ReadMemberSection(SectionReadContext& ctx);
void ReadPlateSection(SectionReadContext& ctx);

// Each writes nothing when its table is empty (the slab exchange file uses them as they are).
void WriteJointSection(SectionWriteContext& out);
void WriteMemberSection(SectionWriteContext& out);
void WritePlateSection(SectionWriteContext& out);
// The model file always carries the NUT keyword, so that a model without joints reads back.
void WriteJointSectionOfModelFile(SectionWriteContext& out);

// The plane of the joints: "XY" when every z is within 0.001 of the first joint's, else "XZ" for
// y, else "YZ" for x, else "" (also for a model without joints).
std::string ModelPlaneOf(const std::vector<TGraphNode>& nodes);

}  // namespace quorvat
