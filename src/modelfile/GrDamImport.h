// Import of the positional data files of the older beam program GR/Dam: a system of beams in the
// XY plane, loaded across it, in the special (grid) layout or the sequential layout.
#pragma once

#include <string>
#include <string_view>

#include "core/Bien.h"

namespace quorvat {

class Reporter;

// The special layout: a regular grid of beams from spacings, the members of each grid line and
// column as section codes. Nodes are 10 f + g and members 100 i + j while the file is read; at
// the end both are renumbered 1..N in table order. The caller has emptied the model (ResetModel).
// Every failure is reported with its line (a file that cannot be opened with text 2100), each
// message headed by "<path>:<line>: ", and gives false; the model is then left as it came in, so a
// half import never passes for a model. The file is held once in memory and its lines are split as
// they are read: a line of more than GrDamMaxFieldsPerLine fields, a number beyond LargestNumber and
// a section of zero or negative size are refused at their line, as the analysis would refuse them.
bool ImportFrameFileSpecial(Model& model, const std::string& path, Reporter& reporter);

// The sequential layout: nodes and members listed one by one with their own numbers, which stay.
// Otherwise as ImportFrameFileSpecial.
bool ImportFrameFileSequential(Model& model, const std::string& path, Reporter& reporter);

// The concrete grade of the beam design definition from the concrete strength Rn of the design
// line: below 90 "150", up to 110 "200", up to 130 "250", above "300".
std::string_view GrDamConcreteGrade(double concreteStrength);
// The longitudinal steel group from the steel strength: below 2500 "AI", up to 3000 "AII", above "AIII".
std::string_view GrDamSteelGroup(double steelStrength);

}  // namespace quorvat
