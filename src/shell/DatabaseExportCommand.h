// The results menu's export of the model and its design results to the drawing program's database.
#pragma once

namespace quorvat {

class ProgramContext;

// Registers `MnPelvorClick`: enabled while results are locked (the design results belong to the
// model on disk); it changes nothing in the model.
void InstallDatabaseExportCommand(ProgramContext& program);

}  // namespace quorvat
