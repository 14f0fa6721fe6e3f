// What every drawing routine works with: the job, the drawing being written, the pass and the stop.
#pragma once

#include <stdexcept>
#include <string>

#include "core/DxfWriter.h"
#include "core/Reporter.h"
#include "drawgen/DrawingData.h"

namespace quorvat::drawgen {

// The two passes over a drawing: the BLOCKS section holds one block per dimension, the ENTITIES
// section everything drawn, with one DIMENSION entity per block.
enum class DrawingPass { Blocks, Entities };

// Thrown by DrawContext::Stop: unwinds the drawing routines to the run, which then saves nothing.
class DrawingStopped : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class DrawContext {
 public:
  DrawContext(DrawingData& data, DxfWriter& file, Reporter& reporter) : data(data), file(file), reporter(reporter) {}

  DrawingData& data;
  DxfWriter& file;
  Reporter& reporter;
  DrawingPass pass = DrawingPass::Entities;

  // Stops the whole run on a member that cannot be drawn: the message is shown, the drawing being
  // written is not saved and no further drawing is written. Does not return.
  [[noreturn]] void Stop(const std::string& message) {
    reporter.ShowMessageBox(message);
    throw DrawingStopped(message);
  }
};

}  // namespace quorvat::drawgen
