// The logic of a view's print, BMP and DXF outputs.
#include "view/ViewOutput.h"

#include <algorithm>
#include <cmath>

#include "core/Language.h"
#include "core/Tcvn3.h"
#include "core/Text.h"
#include "view/LoadArrows.h"
#include "view/ResultReports.h"
#include "view/ViewTexts.h"

namespace quorvat {

// Every joint counts, whether shown or hidden. With no joints, the extent is left as constructed
// and HasJoints stays false.
ViewExtent JointExtent(const Model& model, const ViewCamera& camera) {
  ViewExtent extent;
  for (const TGraphNode& node : model.Nodes) {
    const ViewPlanePoint p = camera.Project(node.X, node.Y, node.Z);
    const double u = static_cast<double>(p.u), v = static_cast<double>(p.v);
    if (!extent.HasJoints) {
      // The first joint seeds all four bounds.
      extent = {true, u, u, v, v};
      continue;
    }
    extent.UMin = std::min(extent.UMin, u);
    extent.UMax = std::max(extent.UMax, u);
    extent.VMin = std::min(extent.VMin, v);
    extent.VMax = std::max(extent.VMax, v);
  }
  return extent;
}

// An extent as wide as it is high prints in portrait.
bool PrintsLandscape(const ViewExtent& extent) { return std::fabs(extent.Width()) > std::fabs(extent.Height()); }

namespace {

// The printed page's measures, in points (1/72 inch) and millimetres.
constexpr double PointsPerInch = 72.0;
constexpr double MillimetresPerInch = 25.4;
constexpr double PaperMarginMm = 10.0;       // least distance of the frame from the sheet's edge
constexpr double FramePenPoints = 1.0;
constexpr double HeaderPaddingPoints = 6.0;  // between the frame and the header's texts
constexpr double HeaderGapPoints = 12.0;     // least gap between the plane line and the title

}  // namespace

PrintedPageLayout LayoutPrintedPage(const PrintedPageMeasures& page) {
  // This is device dots per printer's point: at 600 dpi, 600 / 72 ≈ 8.33.
  const double point = page.DotsPerInch / PointsPerInch;
  // The 10 mm margin is converted to dots: at 600 dpi, 10 × 600 / 25.4 ≈ 236.2.
  const double margin = PaperMarginMm * page.DotsPerInch / MillimetresPerInch;
  PrintedPageLayout layout;
  // The pen is rounded to whole dots and is never thinner than 1 dot. At 600 dpi it is 8.
  layout.FramePen = std::max(1.0, std::round(FramePenPoints * point));
  // The frame line is inset by half its pen, so the stroke stays inside the margin and the
  // printable area.
  const double half = layout.FramePen / 2.0;
  // Each edge sits one margin in from the paper edge and is clamped to the page's 0..Width and
  // 0..Height range.
  layout.Frame.Left = std::max(page.Paper.Left + margin, 0.0) + half;
  layout.Frame.Top = std::max(page.Paper.Top + margin, 0.0) + half;
  layout.Frame.Right = std::min(page.Paper.Right - margin, static_cast<double>(page.Width)) - half;
  layout.Frame.Bottom = std::min(page.Paper.Bottom - margin, static_cast<double>(page.Height)) - half;

  const double padding = HeaderPaddingPoints * point;
  // This is the frame's inner edge less the padding. At 600 dpi the 6-point padding is 50 dots.
  const PrintRect inside{layout.Frame.Left + half + padding, layout.Frame.Top + half + padding,
                         layout.Frame.Right - half - padding, layout.Frame.Bottom - half - padding};
  layout.PlaneLineX = inside.Left;
  layout.PlaneLineY = inside.Top;
  // The title is centred on the frame but never starts left of the inside edge.
  layout.TitleX = std::max(inside.Left, (layout.Frame.Left + layout.Frame.Right - page.TitleWidth) / 2.0);
  layout.TitleY = inside.Top;
  // When both texts exist and the plane line plus a 12-point gap would reach the title, the title
  // moves down one line.
  if (page.PlaneLineWidth > 0.0 && page.TitleWidth > 0.0 &&
      layout.PlaneLineX + page.PlaneLineWidth + HeaderGapPoints * point > layout.TitleX)
    layout.TitleY += page.LineHeight;
  // The picture starts one line below the lower of the two header texts, plus the padding.
  layout.HeaderBottom = std::max(layout.PlaneLineY, layout.TitleY) + page.LineHeight;
  layout.Picture = {inside.Left, layout.HeaderBottom + padding, inside.Right, inside.Bottom};
  return layout;
}

void PlacePrintedPicture(ViewCamera& camera, const ViewExtent& extent, int pageWidth, int pageHeight,
                         const PrintRect& room, int controlWidth, int controlHeight, double printScale) {
  // A print scale of zero or less uses DefaultPrintScale.
  const double scale = printScale > 0.0 ? printScale : DefaultPrintScale;
  // Each zoom is the page-to-control size ratio times the scale. A control size of 0 is treated as
  // 1, so the division is never by zero.
  double zoomX = static_cast<double>(pageWidth) / std::max(1, controlWidth) * scale;
  double zoomY = static_cast<double>(pageHeight) / std::max(1, controlHeight) * scale;
  camera.StoreZoom(static_cast<float>(zoomX), static_cast<float>(zoomY));
  camera.UpdateScale(controlWidth, controlHeight);
  // A model that would run out of the room is drawn smaller, so that the page shows all of it.
  const double roomWidth = std::max(1.0, room.Width());
  const double roomHeight = std::max(1.0, room.Height());
  // Both directions are tested against ScaleX.
  const double s = camera.ScaleX();
  double shrink = 1.0;
  // For example, an extent 100 wide at scale 20 takes 2000 dots. In a 1500-dot room that gives a
  // shrink of 0.75.
  if (extent.Width() * s > roomWidth && extent.Width() > 0.0) shrink = std::min(shrink, roomWidth / (extent.Width() * s));
  if (extent.Height() * s > roomHeight && extent.Height() > 0.0)
    shrink = std::min(shrink, roomHeight / (extent.Height() * s));
  if (shrink < 1.0) {
    // Both zooms shrink by the same factor, which keeps the aspect of the picture.
    camera.StoreZoom(static_cast<float>(zoomX * shrink), static_cast<float>(zoomY * shrink));
    camera.UpdateScale(controlWidth, controlHeight);
  }
  const ScreenPixel centre{static_cast<int>(std::lround((room.Left + room.Right) / 2.0)),
                           static_cast<int>(std::lround((room.Top + room.Bottom) / 2.0))};
  // The middle of the extent goes to the room's centre pixel.
  camera.CentreOn((extent.UMin + extent.UMax) / 2.0, (extent.VMin + extent.VMax) / 2.0, centre);
}

std::string ForceComponentUnit(const Model& model, int component) {
  // Components 1 to 6 have a unit; any other component gives an empty string.
  if (component < 1 || component > 6) return {};
  // The force unit is tonnes for any factor not listed below.
  const char* force = "T";
  switch (model.ForceFactor) {
    case 10: force = "kN"; break;
    case 1000: force = "kG"; break;
    case 10000: force = "N"; break;
    case 1000000: force = "g"; break;
    default: break;
  }
  // Components 1 to 3 are forces. Components 4 to 6 are moments and get force.length, such as
  // "kN.m".
  if (component <= 3) return force;
  // LengthFactor 100 gives cm, 1000 gives mm, and anything else gives m.
  const char* length = model.LengthFactor == 100 ? "cm" : model.LengthFactor == 1000 ? "mm" : "m";
  return std::string(force) + "." + length;
}

std::string ForceUnitSuffix(const Model& model) {
  const std::string unit = ForceComponentUnit(model, model.ForceComponent);
  // No unit gives no suffix. Otherwise the unit is bracketed, such as " (kN)".
  return unit.empty() ? unit : " (" + unit + ")";
}

std::string ReactionUnitSuffix() {
  // Details list the reactions in tonnes and tonne-metres whatever the model's units.
  return " (T, T.m)";
}

std::string DesignResultUnitSuffix(int kind) {
  switch (kind) {
    case 1:
    case 2:
    // Kinds 1, 2 and 11 are steel areas and kind 3 is a stress. Other kinds have no unit.
    case 11: return " (cm2)";
    case 3: return " (kG/cm2)";
    default: return {};
  }
}

std::string PrintTitle(const Model& model) {
  const int k = model.CurrentLoadCase;
  // The name is appended only for model load cases. It is converted from TCVN3 to UTF-8 and
  // trimmed, and a blank name adds nothing.
  const bool modelCase = IsModelLoadCase(model, k);
  std::string loadCase = std::to_string(k);
  if (modelCase) {
    const std::string name = TrimBlanks(Tcvn3ToUtf8(model.LoadCaseNames[k].str()));
    if (!name.empty()) loadCase += " - " + name;
  }
  const int component = model.ForceComponent;
  if (model.ShowForceDiagram) {
    // A force diagram with a component outside 1 to 6 gives an empty title; the later checks are
    // not tried.
    if (component < 1 || component > 6) return {};
    // Case numbers beyond LoadCaseCount are envelopes, whose title carries no case number.
    if (model.CurrentLoadCase <= model.LoadCaseCount)
      return GetText(TextId::AxialForceDiagramTitle + component - 1) + loadCase + ForceUnitSuffix(model);
    return GetText(TextId::AxialForceEnvelopeTitle + component - 1) + ForceUnitSuffix(model);
  }
  // The load, displacement and reaction titles apply only to model load cases. For any other case
  // these checks fall through.
  if (model.ShowLoadDiagram && modelCase) return GetText(TextId::LoadDiagramTitle) + loadCase;
  if (model.ShowDisplacement && modelCase) return GetText(TextId::DisplacementDiagramTitle) + loadCase;
  if (model.ShowReactions && modelCase) {
    return GetText(TextId::ReactionDiagramTitle) + loadCase + ReactionUnitSuffix();
  }
  if (model.ShowDesignResults) {
    // The beams' steel title for the beam results, the columns' for column results, the trusses'
    // stresses for theirs, each with its unit.
    const int kind = model.DesignResultKind;
    if (kind == 2) return GetText(TextId::BeamSteelAreaTitle) + DesignResultUnitSuffix(kind);
    if (kind == 1 || kind == 11) return GetText(TextId::ColumnSteelAreaTitle) + DesignResultUnitSuffix(kind);
    if (kind == 3) return TrimBlanks(GetText(TextId::TrussStressResultsTitle)) + DesignResultUnitSuffix(kind);
    // A design result kind other than 1, 2, 3 or 11 gives an empty title.
    return {};
  }
  // With no result shown, the title names the undeformed shape.
  return GetText(TextId::UndeformedShapeTitle);
}

namespace {

// "Quorvat: " and the plane's name in the language shown, as the View menu names it.
std::string PlaneHeading(int plane) {
  // Plane 1 is XY, 2 is XZ and 3 is YZ.
  const int names[] = {TextId::XYPlaneName, TextId::XZPlaneName, TextId::YZPlaneName};
  return "Quorvat: " + GetText(names[plane - 1]);
}

std::string SpaceHeading() { return "Quorvat- " + GetText(TextId::ThreeDViewName); }

}  // namespace

std::string PrintPlaneLine(const Model& model) {
  switch (model.ViewPlane) {
    // ViewRange index 2 holds Z, 1 holds Y and 0 holds X.
    case 1: return PlaneHeading(1) + GetText(TextId::PlaneLevelZ) + model.ViewRange[2];
    case 2: return PlaneHeading(2) + "- Y= " + model.ViewRange[1];
    case 3: return PlaneHeading(3) + "- X= " + model.ViewRange[0];
    default: return SpaceHeading();
  }
}

std::string PrintPlaneLine(const Model& model, int shownPlane) {
  if (shownPlane < 1 || shownPlane > 3) return SpaceHeading();
  const std::size_t axis = static_cast<std::size_t>(3 - shownPlane);  // XY: Z, XZ: Y, YZ: X
  // The level is appended only when the shown plane is the model's own view plane and its range
  // text is set. Otherwise only the plane's name is given.
  if (model.ViewPlane == shownPlane && !model.ViewRange[axis].empty()) return PrintPlaneLine(model);
  return PlaneHeading(shownPlane);
}

std::string OutputFileBesideModel(const Model& model, const std::string& what, const std::string& extension) {
  // Without a base name there is no file name, and an empty string is answered.
  if (model.ModelBaseName.empty()) return {};
  // For example, base "frame", what "loads_2" and ".pdf" give "frame_loads_2.pdf". An empty what
  // gives "frame.pdf".
  return model.ModelBaseName + (what.empty() ? "" : "_" + what) + extension;
}

std::string PrintFileBesideModel(const Model& model, const std::string& what) {
  return OutputFileBesideModel(model, what, ".pdf");
}

std::string ReportPrintName(const Model& model, const ResultReport& report) {
  const std::string k = std::to_string(model.CurrentLoadCase);
  switch (report.kind) {
    case ResultReportKind::MemberForces: return "forces_" + k;
    case ResultReportKind::MemberDesign: return "design";
    case ResultReportKind::JointDisplacements: return "displacements_" + k;
    case ResultReportKind::JointReactions: return "reactions_" + k;
  }
  return "report";
}

std::string PrintedPictureName(const Model& model) {
  static constexpr const char* components[] = {"N", "Q2", "Q3", "M1", "M2", "M3"};
  const std::string k = std::to_string(model.CurrentLoadCase);
  if (model.ShowForceDiagram && model.ForceComponent >= 1 && model.ForceComponent <= 6)
    return std::string(components[model.ForceComponent - 1]) + "_" +
           (model.CurrentLoadCase > model.LoadCaseCount ? std::string("env") : k);
  if (model.ShowLoadDiagram) return "loads_" + k;
  if (model.ShowDisplacement) return "displacements_" + k;
  if (model.ShowReactions) return "reactions_" + k;
  if (model.ShowDesignResults) return "design";
  return "view";
}

// The zoom, origin, origin reference and pixels-per-point are captured at construction, before any
// output changes them.
OutputRestorer::OutputRestorer(ViewCamera& camera, RenderContext& context)
    : camera_(camera),
      context_(context),
      zoomX_(camera.ZoomX()),
      zoomY_(camera.ZoomY()),
      origin_(camera.Origin()),
      originRef_(camera.OriginReference()),
      pixelsPerPoint_(context.PixelsPerPoint) {}

// Zoom, origin and PixelsPerPoint go back to their captured values. The output target, the print
// flag and the DXF pointer are set to the screen defaults rather than to saved values.
OutputRestorer::~OutputRestorer() {
  camera_.StoreZoom(zoomX_, zoomY_);
  camera_.RestoreOrigin(origin_, originRef_);
  context_.OutputTarget = OutputScreen;
  context_.PrintInProgress = 0;
  context_.Dxf = nullptr;
  context_.PixelsPerPoint = pixelsPerPoint_;
}

}  // namespace quorvat
