// The drawing generator's run: finds the model through Quorvat.sys, reads the job and writes the drawings.
#pragma once

#include <string>

#include "core/Reporter.h"
#include "drawgen/DrawingData.h"
#include "drawgen/DrawingPasses.h"
#include "drawgen/JobFileReader.h"

namespace quorvat::drawgen {

// The path file the main program leaves in the work folder; its first line is the model's path.
inline constexpr const char* PathFileName = "Quorvat.sys";

// The files of one model, all named by the model's base name (its path less the extension).
struct DrawingFileNames {
  std::string job;            // <base>.dlt
  std::string settings;       // <base>.tso
  std::string drawing;        // <base>.dxf: beams only, columns only, or the combined drawing
  std::string beamDrawing;    // <base>_dam.dxf
  std::string columnDrawing;  // <base>_cot.dxf
};
DrawingFileNames FileNamesForModel(const std::string& modelPath);

// The whole run in `folder` (the current folder of the program): reads the model path from the path
// file, the job header, and writes the drawings. Progress goes to reporter.SetProgress (0..100),
// messages to reporter.ShowMessageBox. True when every drawing the job asks for was written, or
// when the job holds nothing to draw.
bool RunDrawingGenerator(const std::string& folder, const DrawingPasses& passes, Reporter& reporter);

// Chooses the drawings from the job header (already read into `data`) and writes them: beams only,
// columns only, beams and columns in two drawings, or one combined drawing. When every drawing was
// written, the model's drawings that this job did not write (of an earlier job of another kind) are
// removed; a failed run leaves the earlier drawings as they were.
bool GenerateDrawings(DrawingData& data, const JobFile& job, const DrawingPasses& passes, Reporter& reporter);

// Steps the progress bar from `base` by 10 per step, `steps` taken to the nearest whole number
// (a half to the even neighbour); positions above 100 show as a full bar.
void ProgressRamp(Reporter& reporter, int base, double steps);

}  // namespace quorvat::drawgen
