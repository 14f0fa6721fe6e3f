// The result layers of a view in their places of the picture: the force diagrams (built before
// the model is drawn, drawn over it), the design results, the displaced shape, the joint loads,
// the reactions and the member loads.
#pragma once

#include <memory>

#include "core/Reporter.h"
#include "view/ForceDiagrams.h"
#include "view/MemberLoads.h"
#include "view/RenderView.h"

namespace quorvat {

// Reports nowhere and answers no: for a view without a reporter, and for files the layers read
// again on every picture, whose messages would repeat with each repaint.
class SilentReporter : public Reporter {
 public:
  void ShowMessageBox(const std::string&) override {}
  bool AskYesNo(const std::string&) override { return false; }
};

// What the result layers of one view keep from the build of a picture to its drawing.
struct ResultLayerState {
  // Where a missing result file is reported and the build's progress shown; none: not reported.
  Reporter* reporter = nullptr;
  // The diagrams built for the picture being drawn, every point of them (the work file holds at
  // most 23 per curve).
  std::optional<ForceDiagrams> diagrams;
  // Reads the slab tool's result into the slab-derived loads before the member loads are drawn.
  SlabLoadReader readSlabLoads;
};

// `layers` with the result layers filled in; they read the model's result display state.
ViewLayers WithResultLayers(ViewLayers layers, std::shared_ptr<ResultLayerState> state);

}  // namespace quorvat
