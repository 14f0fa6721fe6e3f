// The check after reading: a job the drawing passes cannot hold or draw is refused before any drawing.
#pragma once

#include <string>

#include "core/Reporter.h"
#include "drawgen/DrawingData.h"

namespace quorvat::drawgen {

// Spans and segments shorter than this (metres) have no length to draw.
inline constexpr double ZeroLengthTolerance = 1e-4;

// Checks the members as read (Beams[1..BeamCount], Columns[1..ColumnCount]) against the limits the
// section placing, the bar lists and the schedules rely on, and against data that cannot be drawn:
// members without spans, spans and segments of zero length, column segments that do not rise,
// stirrup spacings of 0, bar, stirrup and axis lines that name a span the member does not have.
// `combined` asks also for the limits of the combined drawing. The first fault found is reported
// with the job file `jobPath` (when given), the line where it is a line's and the member's name;
// gives false then.
bool ValidateJob(const DrawingData& data, bool combined, Reporter& reporter, const std::string& jobPath = {});

}  // namespace quorvat::drawgen
