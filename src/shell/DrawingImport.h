// The work behind the drawing import dialog: the chosen drawing read and its lines made the model's.
#pragma once

#include <optional>
#include <string>

#include "core/Bien.h"
#include "core/Reporter.h"
#include "modelfile/DrawingLineImport.h"
#include "modelfile/DrawingLineSource.h"

namespace quorvat {

// Reads the drawing at `path` through `source` and builds its lines into the model's joints and
// members. Answers the drawing's path for the command to name the model after, or nothing when
// the drawing could not be read or imported (said in a message; the model is then untouched).
std::optional<std::string> ImportDrawingLines(Model& model, const std::string& path, VerticalAxis vertical,
                                              DrawingLineSource& source, Reporter& reporter);

}  // namespace quorvat
