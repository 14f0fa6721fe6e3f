// Export of the model and its design results to the database `<base>_slv.db` that the drawing
// program reads: grid lines, joints, members, and the required steel of beams and columns.
#pragma once

#include <string>

#include "core/Bien.h"
#include "core/Reporter.h"

namespace quorvat {

inline constexpr char DatabaseExportSuffix[] = "_slv.db";
// Our schema of the five tables, under the program folder.
inline constexpr char DatabaseTemplateFile[] = "template/xulSteel.sql";

enum class DatabaseExportResult {
  Exported,   // the database is in place (steps that found no table or no design results said so)
  Cancelled,  // the user kept the existing database
  Failed,     // nothing exported; an existing database is left as it was
};

// `<base>_slv.db` beside the model.
std::string DatabaseExportPath(const Model& model);

// Builds the database in a temporary file beside the target from the template in
// `model.ProgramFolder`, runs the five steps (grid lines, joints, frames, beam steels, column
// steels; each on its own connection, in one transaction) and renames it over the target only
// when complete. An existing target is replaced only after the user agreed. Status, progress and
// messages go through `reporter`.
DatabaseExportResult ExportToAccess(const Model& model, Reporter& reporter);

}  // namespace quorvat
