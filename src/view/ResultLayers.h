// The result layers of a view in their places of the picture: the force diagrams (built before
// the model is drawn, drawn over it), the design results, the displaced shape, the joint loads,
// the reactions and the member loads.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "core/FileStamp.h"
#include "core/Reporter.h"
#include "view/ForceDiagrams.h"
#include "view/MemberLoads.h"
#include "view/RenderView.h"
#include "view/ViewCamera.h"

namespace quorvat {

// Reports nowhere and answers no: for a view without a reporter, and for files the layers read
// again on every picture, whose messages would repeat with each repaint.
class SilentReporter : public Reporter {
 public:
  void ShowMessageBox(const std::string&) override {}
  bool AskYesNo(const std::string&) override { return false; }
};

// What a set of force diagrams was built from: the case, the component, the scale, the result
// file as the system last saw it, and the members' and joints' geometry. A set is built again
// only when one of these changes (a new choice, a new scale, a new analysis, an edit).
struct ForceDiagramSource {
  int loadCase = 0;
  int component = 0;
  double scale = 0.0;
  std::string file;
  FileStamp stamp;  // a new analysis puts a new file in its place
  std::uint64_t geometry = 0;
  bool operator==(const ForceDiagramSource&) const = default;
};
ForceDiagramSource ForceDiagramSourceOf(const Model& model);

// What the slab-derived loads were last read from: the slab tool's result file, the number of
// load cases and the members' numbers it was read for, and the loads the reading left in the
// model. While all of these stay, reading the file again would put the same loads in place.
struct SlabLoadSource {
  FileStamp file;
  int loadCases = 0;
  std::uint64_t loads = 0;  // the members' numbers and their slab-derived loads
  bool operator==(const SlabLoadSource&) const = default;
};
SlabLoadSource SlabLoadSourceOf(const Model& model);

// What the result layers of one view keep from one picture to the next.
struct ResultLayerState {
  // Where a missing result file is reported and the build's progress shown; none: not reported.
  Reporter* reporter = nullptr;
  // The force diagrams in model coordinates, every point of them (the work file holds at most 23
  // per curve), and what they were built from; projected into each picture.
  std::optional<ForceDiagramSet> diagrams;
  std::optional<ForceDiagramSource> builtFrom;
  // Whether the work file holds the present set (it is written for the member force popup only).
  bool workFileWritten = false;
  // The projection of the last picture the diagrams were drawn in.
  std::optional<ViewCamera> lastCamera;
  // Reads the slab tool's result into the slab-derived loads before the member loads are drawn;
  // a picture reads it again only when its source has changed since (slabReadFrom).
  SlabLoadReader readSlabLoads;
  std::optional<SlabLoadSource> slabReadFrom;
};

// Writes the work file `Noiluc.tem` of the diagrams the view holds, once per set, in the projection
// of the picture they were last drawn in: the member force popup reads the envelope from it. True
// when the file holds the present set; false when there is none or it could not be written (the
// reason in `error`).
bool WriteForceDiagramWorkFile(ResultLayerState& state, const Model& model, std::string* error = nullptr);

// `layers` with the result layers filled in; they read the model's result display state.
ViewLayers WithResultLayers(ViewLayers layers, std::shared_ptr<ResultLayerState> state);

}  // namespace quorvat
