// The result layers of a view in their places of the picture.
#include "view/ResultLayers.h"

#include <cstdint>
#include <filesystem>
#include <utility>

#include "core/ResultFiles.h"

#include "view/DesignResultsLayer.h"
#include "view/DisplacedShape.h"
#include "view/LoadArrows.h"

namespace quorvat {

namespace {

// Where a member stands: its joints and the turn of its axes.
void AddMemberPlacement(Fingerprint& print, const TGraphLine& member) {
  print.Add(member.NodeI);
  print.Add(member.NodeJ);
  print.Add(member.AxisMode);
  for (const auto& value : member.AxisData) print.Add(value);
}

std::uint64_t GeometryFingerprint(const Model& model) {
  Fingerprint print;
  print.Add(model.Nodes.size());
  for (const TGraphNode& joint : model.Nodes) {
    print.Add(joint.Number);
    print.Add(joint.X);
    print.Add(joint.Y);
    print.Add(joint.Z);
  }
  print.Add(model.Members.size());
  for (const TGraphLine& member : model.Members) {
    print.Add(member.Number);
    AddMemberPlacement(print, member);
  }
  return print.Value();
}

}  // namespace

ForceDiagramSource ForceDiagramSourceOf(const Model& model) {
  ForceDiagramSource source;
  source.loadCase = model.CurrentLoadCase;
  source.component = model.ForceComponent;
  source.scale = model.DisplayScales.ForceDiagram;
  source.file = FileIdentityOf(MemberForceFileName(model.ModelBaseName, model.CurrentLoadCase));
  source.geometry = GeometryFingerprint(model);
  return source;
}

DisplacedShapeSource DisplacedShapeSourceOf(const Model& model) {
  DisplacedShapeSource source;
  source.loadCase = model.CurrentLoadCase;
  source.scale = model.DisplayScales.Displacement;
  if (!IsModelLoadCase(model, source.loadCase)) return source;
  source.workFile = FileIdentityOf(DisplacementWorkFilePath(model, source.loadCase));
  if (!model.ModelBaseName.empty()) {
    source.rotationFile = FileIdentityOf(JointDisplacementFileName(model.ModelBaseName, source.loadCase));
  }
  // The records carry the members' ends; the table gives their joints (for the rotations), axes
  // and end codes.
  Fingerprint print;
  print.Add(model.StructureType);
  print.Add(model.Members.size());
  for (const TGraphLine& member : model.Members) {
    AddMemberPlacement(print, member);
    for (const char c : member.EndCodeI.view()) print.Add(c);
    print.Add('/');
    for (const char c : member.EndCodeJ.view()) print.Add(c);
    print.Add('/');
  }
  source.members = print.Value();
  return source;
}

bool WriteForceDiagramWorkFile(ResultLayerState& state, const Model& model, std::string* error) {
  if (!state.diagrams || !state.lastCamera) return false;
  const std::string path = ForceDiagramWorkFilePath(model);
  std::error_code ignored;
  if (state.workFileWritten && std::filesystem::exists(path, ignored)) return true;
  // Only the camera projects: the picture's other parts are not used.
  ForceDiagrams diagrams;
  diagrams.reserve(state.diagrams->size());
  for (const ModelForceDiagram& source : *state.diagrams) {
    ForceDiagram& diagram = diagrams.emplace_back();
    diagram.header = source.header;
    diagram.envelope = source.envelope;
    diagram.stationPositions = source.stationPositions;
    for (const auto* curve : {&source.curveA, &source.curveB}) {
      std::vector<DiagramPoint>& out = curve == &source.curveA ? diagram.curveA : diagram.curveB;
      for (const ModelDiagramPoint& p : *curve) {
        out.push_back({state.lastCamera->WorldToScreen(p.axis.X, p.axis.Y, p.axis.Z),
                       state.lastCamera->WorldToScreen(p.tip.X, p.tip.Y, p.tip.Z), p.position, p.value});
      }
    }
  }
  state.workFileWritten = WriteDiagramWorkFile(path, diagrams, error);
  return state.workFileWritten;
}

ViewLayers WithResultLayers(ViewLayers layers, std::shared_ptr<ResultLayerState> state) {
  layers.BuildForceDiagrams = [state](ViewPicture& picture) {
    // Built when chosen, and again only when what they come from has changed: a repaint, a turn or
    // a selection draws the same set.
    ForceDiagramSource source = ForceDiagramSourceOf(picture.model);
    if (state->builtFrom == source) return;
    SilentReporter silent;
    Reporter& reporter = state->reporter != nullptr ? *state->reporter : silent;
    state->diagrams = ReadForceDiagramSet(picture, source.loadCase, source.component, reporter);
    state->workFileWritten = false;
    // A failed build is not kept: the next choice tries (and reports) again.
    if (state->diagrams) {
      state->builtFrom = std::move(source);
    } else {
      state->builtFrom.reset();
    }
  };
  layers.ForceDiagrams = [state](ViewPicture& picture) {
    if (!state->diagrams) return;
    DrawForceDiagrams(picture, *state->diagrams);
    state->lastCamera = picture.camera;
  };
  layers.DesignResults = [](ViewPicture& picture) { DrawDesignResults(picture, picture.model.DesignResultKind); };
  layers.DisplacedShape = [state](ViewPicture& picture) {
    // Built once per case and result; every picture and frame of the animation projects it.
    DisplacedShapeSource source = DisplacedShapeSourceOf(picture.model);
    if (state->displacedFrom != source) {
      state->displaced.reset();
      state->displacedFrom.reset();
    }
    DrawDeformed(picture, source.loadCase, &state->displaced);
    if (state->displaced) state->displacedFrom = std::move(source);
  };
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
