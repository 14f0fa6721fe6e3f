// The import of a GRX98 keyword data file (a plane frame) into the emptied model.
#pragma once

#include <string>

#include "core/Bien.h"

namespace quorvat {

class Reporter;

// Imports the data file at `path` into `model`, which the caller has emptied (ResetModel): the
// frame in the XZ plane with its properties, supports, loads, combinations and concrete design
// definitions. The file is upper-cased in memory; nothing is written beside it. Shows the status
// text 2107 and the progress, and every failure with a message headed by "<path>:<line>: " (the
// path alone where no line is at fault). What the analysis refuses is refused at its line: a
// number beyond LargestNumber on a data line, a section of zero or negative size
// (ImportedSectionUsable), a column end fixity LK= it cannot read. A self weight that points up is
// named. True when every section was read; after a failure the model is left as it came in (its
// LineNo names the failing line). This is the file commands' import routine for GRX98 files.
bool ImportLegacyDataFile(Model& model, const std::string& path, Reporter& reporter);

}  // namespace quorvat
