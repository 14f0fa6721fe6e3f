// The detailing part of drawing mode: the member types, the architectural axes and the
// assignment of detailing members, with the Member menu's opening.
#pragma once

namespace quorvat {

class ProgramContext;

void InstallDetailingCommands(ProgramContext& program);

}  // namespace quorvat
