// The composition of one picture of a model view in its fixed layer order.
#include "view/RenderView.h"

#include <atomic>
#include <cmath>

#include "view/Canvas.h"
#include "view/OutputPrimitives.h"
#include "view/RenderContext.h"
#include "view/ViewCamera.h"

namespace quorvat {

ViewPicture::ViewPicture(Model& model, RenderContext& context, ViewCamera& camera, const ViewColours& colours,
                         int width, int height, int view, Canvas& back, Canvas* printer)
    : model(model),
      context(context),
      camera(camera),
      colours(colours),
      width(width),
      height(height),
      view(view),
      back(back),
      printer(printer) {}

// The copy shares the source's projected joints through the shared pointer instead of projecting
// again, and has no printer, so Target() on it always returns `other`.
ViewPicture::ViewPicture(const ViewPicture& picture, Canvas& other)
    : model(picture.model),
      context(picture.context),
      camera(picture.camera),
      colours(picture.colours),
      width(picture.width),
      height(picture.height),
      view(picture.view),
      back(other),
      printer(nullptr),
      axisLabels(picture.axisLabels),
      joints_(picture.joints_) {}

// While printing without a printer canvas, drawing falls back to the back buffer.
Canvas& ViewPicture::Target() {
  return context.OutputTarget == OutputPrinter && printer != nullptr ? *printer : back;
}

// A fresh set is built and swapped in, so a copy made earlier keeps the set it was made with;
// pixels[i] belongs to model.Nodes[i], and the index maps joint numbers to those positions.
void ViewPicture::ProjectJoints() {
  auto joints = std::make_shared<ProjectedJoints>();
  joints->index = ElementIndex::Build(model.Nodes);
  joints->pixels.resize(model.Nodes.size());
  for (std::size_t i = 0; i < model.Nodes.size(); ++i) {
    const TGraphNode& node = model.Nodes[i];
    joints->pixels[i] = camera.WorldToScreen(node.X, node.Y, node.Z);
  }
  joints_ = std::move(joints);
}

namespace {

// An empty layer is skipped, since calling an empty std::function would throw bad_function_call.
void Run(const ViewLayer& layer, ViewPicture& picture) {
  if (layer) layer(picture);
}

// The labels' pixel size on the screen, the settings' points at the screen's resolution.
int ScreenTextPixels(const Model& model, const RenderContext& context) {
  // A size of zero or below means unset: DefaultTextSize 8 points at 96/72 pixels per point gives
  // 10.67, rounded to 11 pixels.
  const int textPoints = model.DisplayScales.TextSize > 0 ? model.DisplayScales.TextSize : DefaultTextSize;
  return static_cast<int>(std::lround(textPoints * context.PixelsPerPoint));
}

}  // namespace

int ViewTextPixels(const Model& model, const RenderContext& context) {
  // On paper the size is fixed at PrintTextPoints: at 600/72 pixels per point, 10 points give
  // 83.3, rounded to 83 pixels.
  if (context.OutputTarget == OutputPrinter) return static_cast<int>(std::lround(PrintTextPoints * context.PixelsPerPoint));
  return ScreenTextPixels(model, context);
}

namespace {

// Relaxed order suffices: the count is only compared and orders no other memory.
std::atomic<std::uint64_t> composed{0};

}  // namespace

std::uint64_t PicturesComposed() { return composed.load(std::memory_order_relaxed); }

void RenderView(ViewPicture& picture, const ViewLayers& layers) {
  // Counted on entry, so a picture counts even if one of its layers throws later.
  composed.fetch_add(1, std::memory_order_relaxed);
  RenderContext& context = picture.context;
  const Model& model = picture.model;
  const bool printing = context.OutputTarget == OutputPrinter;
  const bool full = model.DisplayFlags.FullDetail;

  // The page is not filled while printing; only the screen back buffer gets the control's colour.
  if (!printing) FillBackground(context, picture.back, picture.colours.Back, picture.width, picture.height);
  // The scale comes first because ProjectJoints reads the camera; projecting before it would place
  // joints at the previous picture's scale.
  picture.camera.UpdateScale(picture.width, picture.height);
  picture.ProjectJoints();
  // The force diagrams are built under the same gate as their drawing layer, but before any layer
  // draws.
  if (model.ShowForceDiagram && full) Run(layers.BuildForceDiagrams, picture);

  // The back buffer's font is set at the screen size even while printing.
  picture.back.SetFont(ViewFontFamily, ScreenTextPixels(model, context), true);

  // The dimensions come before any kind is set: they keep the kind the last picture ended with.
  // (While printing, the back buffer is not shown, so they go to the page only.)
  if (full) Run(layers.Dimensions, picture);

  // Each kind is set just before its layer, so the output primitives pick that layer's DXF layer
  // and printer pen.
  context.DrawKind = DrawKindGrid;
  Run(layers.Grid, picture);
  context.DrawKind = DrawKindPlates;
  Run(layers.Plates, picture);
  context.DrawKind = DrawKindMembers;
  Run(layers.Members, picture);
  context.DrawKind = DrawKindJoints;
  Run(layers.Joints, picture);

  if (full) {
    const TDisplayFlags& flags = model.DisplayFlags;
    if (flags.ShowLocalAxes) Run(layers.LocalAxes, picture);
    if (flags.ShowRestraints) Run(layers.Supports, picture);
    if (flags.ShowSections) Run(layers.SectionLabels, picture);
    if (flags.ShowMaterials) Run(layers.MaterialLabels, picture);
    if (flags.ShowDesigns) Run(layers.DesignLabels, picture);
    if (flags.ShowComponentNames) Run(layers.ComponentNames, picture);
  }

  // Force diagrams and design results share DrawKindResults; the displaced shape has its own kind,
  // so the kind is set back to results afterwards for the loads and reactions.
  context.DrawKind = DrawKindResults;
  if (full && model.ShowForceDiagram) Run(layers.ForceDiagrams, picture);
  if (full && model.ShowDesignResults) Run(layers.DesignResults, picture);
  context.DrawKind = DrawKindDisplacedShape;
  if (full && model.ShowDisplacement) Run(layers.DisplacedShape, picture);
  context.DrawKind = DrawKindResults;
  // The joint loads and reactions run before the member loads because they set the PointLoadScale
  // that layer reads in the same picture.
  if (full && model.DisplayFlags.ShowJointLoads && model.ShowLoadDiagram) Run(layers.JointLoads, picture);
  if (full && model.ShowReactions) Run(layers.Reactions, picture);
  if (full && model.DisplayFlags.ShowMemberLoads && model.ShowLoadDiagram) Run(layers.MemberLoads, picture);

  // The axes triad goes to the screen and the DXF file, never to paper.
  if (!printing) Run(layers.AxesTriad, picture);
}

}  // namespace quorvat
