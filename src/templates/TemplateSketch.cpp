// The line sketches of the templates.
#include "templates/TemplateSketch.h"

#include "core/Reporter.h"
#include "templates/PortalFrames.h"
#include "templates/SpaceFrame.h"
#include "templates/Trusses.h"

namespace quorvat {

namespace {

// Sketches show a frame that always fits the numbers: no message can arise.
class SilentReporter : public Reporter {
 public:
  void ShowMessageBox(const std::string&) override {}
  bool AskYesNo(const std::string&) override { return false; }
};

// The oblique view of the space frame: depth drawn up and to the right.
constexpr double kDepthX = 0.5;
constexpr double kDepthY = 0.35;

SketchPoint Project(const TGraphNode& node) { return {node.X + kDepthX * node.Y, node.Z + kDepthY * node.Y}; }

TemplateSketch SketchOfModel(const Model& model) {
  TemplateSketch sketch;
  for (const TGraphLine& member : model.Members) {
    const SketchPoint a = Project(model.Nodes[static_cast<std::size_t>(FindNodeIndex(model, member.NodeI))]);
    const SketchPoint b = Project(model.Nodes[static_cast<std::size_t>(FindNodeIndex(model, member.NodeJ))]);
    sketch.Lines.push_back({a.X, a.Y, b.X, b.Y});
  }
  for (const TGraphNode& node : model.Nodes)
    if (node.Restraint != 0) sketch.Supports.push_back(Project(node));
  return sketch;
}

}  // namespace

TemplateSketch SketchOf(TemplateKind kind, bool subdivided, bool withLetters) {
  Model model;
  SilentReporter silent;
  std::vector<SketchLabel> labels;
  switch (kind) {
    case TemplateKind::SpaceFrame: {
      SpaceFrameTemplate frame;
      frame.SpaceFrameLineCount = {2, 1, 2};
      frame.SpaceFrameSpacing[0] = {0, 6, 6};
      frame.SpaceFrameSpacing[1] = {0, 6};
      frame.SpaceFrameSpacing[2] = {0, 4, 4};
      GenerateSpaceFrame(model, frame, silent);
      break;
    }
    case TemplateKind::PortalFrame1:
      GeneratePortalFrame1(model, {1, 18, 6, 4, 5, 7, 9}, silent);
      labels = {{"L", {15, -1.2}}, {"L1", {3, -1.2}}, {"A", {-1, 2}}, {"B", {4.8, 2.5}},
                {"C", {7, 6}},     {"D", {15.8, 5}}};
      break;
    case TemplateKind::PortalFrame2:
      GeneratePortalFrame2(model, {1, 12, 5, 7}, silent);
      labels = {{"L", {6, -1.2}}, {"A", {-1, 2.5}}, {"B", {6.6, 3.5}}};
      break;
    case TemplateKind::TriangularTruss:
      GenerateTriangularTruss(model, {12, 4, 3, 0}, silent);
      labels = {{"L", {6, -1}}, {"H", {6.4, 1.6}}};
      break;
    case TemplateKind::TrapezoidTruss1:
      GenerateTrapezoidTruss1(model, {16, 4, 1.2, 3.6}, silent);
      labels = {{"L", {8, -1}}, {"H", {-0.8, 0.6}}, {"H1", {8.6, 2.4}}};
      break;
    case TemplateKind::TrapezoidTruss:
      GenerateTrapezoidTruss(model, {16, 2, 2.2, 3.6}, subdivided, silent);
      labels = {{"L", {8, -1}}, {"H", {-0.8, 1.1}}, {"H1", {8.6, 2.4}}};
      break;
  }
  TemplateSketch sketch = SketchOfModel(model);
  if (withLetters) sketch.Labels = std::move(labels);
  return sketch;
}

}  // namespace quorvat
