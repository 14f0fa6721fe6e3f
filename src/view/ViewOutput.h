// The logic of a view's print, BMP and DXF outputs: the model's extent in the view direction,
// the page's orientation, layout, zoom and origin, the print title and plane line, and the guard that
// gives the view back its zoom, origin and target however an output ends.
#pragma once

#include <string>

#include "core/Bien.h"
#include "core/ScreenGeometry.h"
#include "view/RenderContext.h"
#include "view/ViewCamera.h"

namespace quorvat {

struct ResultReport;

// The extent of the joints turned into the screen plane, before scaling.
struct ViewExtent {
  bool HasJoints = false;
  double UMin = 0.0, UMax = 0.0, VMin = 0.0, VMax = 0.0;
  double Width() const { return UMax - UMin; }
  double Height() const { return VMax - VMin; }
};
ViewExtent JointExtent(const Model& model, const ViewCamera& camera);

// A picture wider than high prints in landscape, any other in portrait.
bool PrintsLandscape(const ViewExtent& extent);

// The print scale of a view whose settings gave none.
inline constexpr double DefaultPrintScale = 3.0;

// A rectangle on a printed page, in printer pixels.
struct PrintRect {
  double Left = 0.0, Top = 0.0, Right = 0.0, Bottom = 0.0;
  double Width() const { return Right - Left; }
  double Height() const { return Bottom - Top; }
};

// What the layout of a printed page is made from: the printable area of `Width` x `Height`
// printer pixels (the painter's surface, origin at its top left), the sheet in the same
// coordinates (it reaches beyond the printable area by the printer's margins), the resolution,
// and the header's texts as measured in the title font.
struct PrintedPageMeasures {
  int Width = 0, Height = 0;
  PrintRect Paper;
  double DotsPerInch = 72.0;
  double TitleWidth = 0.0, PlaneLineWidth = 0.0, LineHeight = 0.0;
};

// Where a printed page puts its parts: the frame (the middle of its line, `FramePen` wide) at
// least a margin from the sheet's edges and wholly inside the printable area; the header inside
// the frame at its top, the plane line at its left and the title centred on the frame, or on
// the next line when the two would meet; the room left for the picture below the header.
struct PrintedPageLayout {
  PrintRect Frame;
  double FramePen = 1.0;
  double PlaneLineX = 0.0, PlaneLineY = 0.0;  // top left of the texts
  double TitleX = 0.0, TitleY = 0.0;
  double HeaderBottom = 0.0;
  PrintRect Picture;
};
PrintedPageLayout LayoutPrintedPage(const PrintedPageMeasures& page);

// Sets the zoom and origin of a printed page of `pageWidth` x `pageHeight` printer pixels for a
// control of `controlWidth` x `controlHeight`: each zoom is the real ratio of page to control
// times the print scale (an integer ratio would be 0 on a page smaller than the control), made
// smaller when the model would otherwise run out of `room`; then the extent's centre goes to the
// room's centre.
void PlacePrintedPicture(ViewCamera& camera, const ViewExtent& extent, int pageWidth, int pageHeight,
                         const PrintRect& room, int controlWidth, int controlHeight, double printScale);

// The unit of force component `component` (1 N .. 6 M3) as the result files hold it, in the model's
// units: the force unit for N, Q2 and Q3 ("T", "kN", "kG", "N", "g"), that times the length unit
// for M1, M2 and M3 ("T.m", "kN.m", "kG.cm"). Empty for a component outside 1..6.
std::string ForceComponentUnit(const Model& model, int component);
// " (unit)" of the force component shown, empty for none.
std::string ForceUnitSuffix(const Model& model);

// " (unit)" of the reactions as the picture writes them and Details lists them: tonnes and
// tonne-metres whatever the model's units.
std::string ReactionUnitSuffix();
// " (unit)" of design results of `kind` (DesignResultKind: 2 beams, 1 and 11 columns, steel areas
// in cm2; 3 steel trusses, stresses in kG/cm2); empty for another kind.
std::string DesignResultUnitSuffix(int kind);

// The title of a printed view by the result display state; the load case is appended where the
// title names one, with its name after " - " when it has one; a force diagram's ends with its
// unit (ForceUnitSuffix), the reactions' and the design results' theirs. Loads, displacements and reactions
// of no case of the model (case 0 in model mode) show nothing of them: the undeformed shape's
// title then. Empty for a force component outside 1..6.
std::string PrintTitle(const Model& model);
// The line naming the plane and range shown (UTF-8).
std::string PrintPlaneLine(const Model& model);
// The same for a view looking along `shownPlane` (0 3D, 1 XY, 2 XZ, 3 YZ), whatever plane the
// view-region dialog chose last: 3D prints as 3D, and a plane names its level only when that level
// is the one chosen for it ("Quorvat: Mặt phẳng XZ" without one).
std::string PrintPlaneLine(const Model& model, int shownPlane);

// The PDF file a print proposes when no printer is set up: beside the model, named after it and
// what is printed (`what`: "M3", "frame7", ...; none: the model's name alone). Empty for a model
// never saved, whose print keeps the dialog's own proposal.
std::string PrintFileBesideModel(const Model& model, const std::string& what = {});
// The same for a picture or drawing written by the view (".bmp", ".dxf"): every file a view or a
// report writes is proposed in the model's own folder, named from its base.
std::string OutputFileBesideModel(const Model& model, const std::string& what, const std::string& extension);
// What a printed report of Details is named after, beside the model: "forces_<case>", "design",
// "displacements_<case>", "reactions_<case>".
std::string ReportPrintName(const Model& model, const ResultReport& report);
// What a printed view shows, for its file's name: the force component and the case ("M3_1", "N_env"),
// "loads_2", "displacements_2", "reactions_2", "design", or "view".
std::string PrintedPictureName(const Model& model);

// What an output changes of a view and its shared state, saved when it starts and put back when
// it ends, whether it ended well, failed or was cancelled.
class OutputRestorer {
 public:
  OutputRestorer(ViewCamera& camera, RenderContext& context);
  ~OutputRestorer();
  OutputRestorer(const OutputRestorer&) = delete;
  OutputRestorer& operator=(const OutputRestorer&) = delete;

 private:
  ViewCamera& camera_;
  RenderContext& context_;
  float zoomX_, zoomY_;
  ScreenPixel origin_, originRef_;
  double pixelsPerPoint_;
};

}  // namespace quorvat
