// The work behind the drawing import dialog: the chosen drawing read and its lines made the model's.
#include "shell/DrawingImport.h"

#include "modelfile/ImportChecks.h"

namespace quorvat {

std::optional<std::string> ImportDrawingLines(Model& model, const std::string& path, VerticalAxis vertical,
                                              DrawingLineSource& source, Reporter& reporter) {
  return GuardedImport(path, reporter, [&]() -> std::optional<std::string> {
    std::string message;
    if (!source.Open(path, message)) {
      reporter.ShowMessageBox(message);
      return std::nullopt;
    }
    if (!ImportDwgLines(model, source.Lines(), vertical, reporter).imported) return std::nullopt;
    if (const std::string note = source.LeftOutNote(); !note.empty()) reporter.ShowMessageBox(path + ": " + note);
    return path;
  });
}

}  // namespace quorvat
