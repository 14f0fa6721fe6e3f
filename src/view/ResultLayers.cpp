// The result layers of a view in their places of the picture.
#include "view/ResultLayers.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <filesystem>
#include <type_traits>
#include <utility>

#include "core/ResultFiles.h"

#include "view/DesignResultsLayer.h"
#include "view/DisplacedShape.h"
#include "view/LoadArrows.h"

namespace quorvat {

namespace {

// A hash of the values that place the diagrams, a value at a time (a large model has some
// 300,000 of them, hashed on every picture).
class Fingerprint {
 public:
  template <typename T>
  void Add(T value) {
    if constexpr (std::is_floating_point_v<T>) {
      using Bits = std::conditional_t<sizeof(T) == 8, std::uint64_t, std::uint32_t>;
      Mix(static_cast<std::uint64_t>(std::bit_cast<Bits>(value)));
    } else {
      Mix(static_cast<std::uint64_t>(value));
    }
  }
  std::uint64_t Value() const { return hash_; }

 private:
  void Mix(std::uint64_t value) {
    hash_ = (hash_ ^ value) * 0x9E3779B97F4A7C15ull;
    hash_ ^= hash_ >> 31;
  }
  std::uint64_t hash_ = 0xCBF29CE484222325ull;
};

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
    print.Add(member.NodeI);
    print.Add(member.NodeJ);
    print.Add(member.AxisMode);
    for (const auto& value : member.AxisData) print.Add(value);
  }
  return print.Value();
}

}  // namespace

ForceDiagramSource ForceDiagramSourceOf(const Model& model) {
  ForceDiagramSource source;
  source.loadCase = model.CurrentLoadCase;
  source.component = model.ForceComponent;
  source.scale = model.DisplayScales.ForceDiagram;
  source.file = MemberForceFileName(model.ModelBaseName, model.CurrentLoadCase);
  source.stamp = FileStampOf(source.file);
  source.geometry = GeometryFingerprint(model);
  return source;
}

SlabLoadSource SlabLoadSourceOf(const Model& model) {
  SlabLoadSource source;
  // The slab tool's result beside the model: `<base>.ts`.
  if (!model.ModelBaseName.empty()) source.file = FileStampOf(model.ModelBaseName + ".ts");
  source.loadCases = std::min(model.LoadCaseCount, MaxLoadCases);
  Fingerprint print;
  print.Add(model.Members.size());
  for (const TGraphLine& member : model.Members) {
    print.Add(member.Number);
    for (int k = 1; k <= source.loadCases; ++k) {
      if (!member.SlabLoads.Has(k)) continue;
      print.Add(k);
      const std::vector<TMemberLoad>& loads = member.SlabLoads.Get(k).Loads;
      print.Add(loads.size());
      for (const TMemberLoad& load : loads) {
        print.Add(load.Type);
        for (const double value : load.Values) print.Add(value);
      }
    }
  }
  source.loads = print.Value();
  return source;
}

namespace {

// The slab tool's result read into the model again when its source has changed since the last
// reading (a new result, an edit of the loads, other members or load cases).
void ReadSlabLoadsIfChanged(ResultLayerState& state, Model& model) {
  if (!state.readSlabLoads) return;
  if (state.slabReadFrom && *state.slabReadFrom == SlabLoadSourceOf(model)) return;
  state.readSlabLoads(model);
  state.slabReadFrom = SlabLoadSourceOf(model);
}

}  // namespace

bool WriteForceDiagramWorkFile(ResultLayerState& state, const Model& model, std::string* error) {
  if (!state.diagrams || !state.lastCamera) return false;
  const std::string path = ForceDiagramWorkFilePath(model);
  std::error_code ignored;
  if (state.workFileWritten && std::filesystem::exists(path, ignored)) return true;
  // Only the camera projects: the picture's other parts are not used.
  const ForceDiagrams diagrams = ProjectForceDiagrams(*state.lastCamera, *state.diagrams);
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
    // The curves between the stations follow the loads the analysis had, the slab tool's too.
    ReadSlabLoadsIfChanged(*state, picture.model);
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
    DrawForceDiagramTitle(picture);
    state->lastCamera = picture.camera;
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
    ReadSlabLoadsIfChanged(*state, picture.model);
    DrawMemberLoads(picture, model.CurrentLoadCase, pointScaleGiven, {});
  };
  return layers;
}

}  // namespace quorvat
