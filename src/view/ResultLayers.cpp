// The result layers of a view in their places of the picture.
#include "view/ResultLayers.h"

#include "view/DesignResultsLayer.h"
#include "view/DisplacedShape.h"
#include "view/LoadArrows.h"

namespace quorvat {

ViewLayers WithResultLayers(ViewLayers layers, std::shared_ptr<ResultLayerState> state) {
  layers.BuildForceDiagrams = [state](ViewPicture& picture) {
    SilentReporter silent;
    Reporter& reporter = state->reporter != nullptr ? *state->reporter : silent;
    state->diagrams = BuildForceDiagrams(picture, picture.model.CurrentLoadCase, picture.model.ForceComponent,
                                         reporter);
  };
  layers.ForceDiagrams = [state](ViewPicture& picture) {
    // Only what was built for this picture: a failed build leaves nothing to draw.
    if (state->diagrams) DrawForceDiagrams(picture, *state->diagrams);
    state->diagrams.reset();
  };
  layers.DesignResults = [](ViewPicture& picture) { DrawDesignResults(picture, picture.model.DesignResultKind); };
  layers.DisplacedShape = [](ViewPicture& picture) { DrawDeformed(picture, picture.model.CurrentLoadCase); };
  layers.JointLoads = [](ViewPicture& picture) { DrawNodalLoads(picture, picture.model.CurrentLoadCase); };
  layers.Reactions = [](ViewPicture& picture) { DrawReactions(picture, picture.model.CurrentLoadCase); };
  layers.MemberLoads = [state](ViewPicture& picture) {
    // The picture runs the joint-load layer under ShowJointLoads and the reaction layer under
    // ShowReactions; either has set the point-load scale for this picture.
    const Model& model = picture.model;
    const bool pointScaleGiven = model.DisplayFlags.ShowJointLoads || model.ShowReactions;
    DrawMemberLoads(picture, model.CurrentLoadCase, pointScaleGiven, state->readSlabLoads);
  };
  return layers;
}

}  // namespace quorvat
