// The HETHONG section (units, problem type, analysis and report switches, embedment depth) and
// the HELUOI section (grid lines along X, Y and Z).
#pragma once

#include "modelfile/ModelFileSection.h"

namespace quorvat {

// Required: a missing section or a line without valid units fails the read with a message.
void ReadSystemSection(SectionReadContext& ctx);
// The head lines ("// " title, "// Tên tệp:" path), then the section.
void WriteSystemSection(SectionWriteContext& out);

// The embedment depth as both HETHONG (NGAM=) and the wind line (CSN=) write it: one value, "0"
// for none.
std::string EmbedDepthText(const Model& model);

// Reads the three blocks LUOIX, LUOIY, LUOIZ and rebuilds GridPoints.
void ReadGridSection(SectionReadContext& ctx);
// Only when GridPoints is not empty.
void WriteGridSection(SectionWriteContext& out);

}  // namespace quorvat
