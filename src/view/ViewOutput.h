// The logic of a view's print, BMP and DXF outputs: the model's extent in the view direction,
// the page's orientation, zoom and origin, the print title and plane line, and the guard that
// gives the view back its zoom, origin and target however an output ends.
#pragma once

#include <string>

#include "core/Bien.h"
#include "core/ScreenGeometry.h"
#include "view/RenderContext.h"
#include "view/ViewCamera.h"

namespace quorvat {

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

// The frame drawn round a printed picture and where its title and plane line stand, in printer pixels.
inline constexpr int PrintFrameLeft = 5;
inline constexpr int PrintFrameTop = 30;
inline constexpr int PrintFrameInset = 5;
inline constexpr int PrintFramePenWidth = 4;
inline constexpr int PrintTitleTop = 45;
inline constexpr int PrintPlaneLineLeft = 10;
// The print scale of a view whose settings gave none.
inline constexpr double DefaultPrintScale = 3.0;
// Room kept below the title line when the picture must shrink to stay on the page.
inline constexpr int PrintTitleRoom = 60;

// Sets the zoom and origin of a printed page of `pageWidth` x `pageHeight` printer pixels for a
// control of `controlWidth` x `controlHeight`: each zoom is the real ratio of page to control
// times the print scale (an integer ratio would be 0 on a page smaller than the control), made
// smaller when the model would otherwise run off the frame; then the extent's centre goes to the
// page's centre.
void PlacePrintedPicture(ViewCamera& camera, const ViewExtent& extent, int pageWidth,
                         int pageHeight, int controlWidth, int controlHeight, double printScale);

// The title of a printed view by the result display state; the load case is appended where the
// title names one, with its name after " - " when it has one. Loads, displacements and reactions
// of no case of the model (case 0 in model mode) show nothing of them: the undeformed shape's
// title then. Empty for a force component outside 1..6.
std::string PrintTitle(const Model& model);
// The line naming the plane and range shown (UTF-8).
std::string PrintPlaneLine(const Model& model);
// The same for a view looking along `shownPlane` (0 3D, 1 XY, 2 XZ, 3 YZ), whatever plane the
// view-region dialog chose last: 3D prints as 3D, and a plane names its level only when that level
// is the one chosen for it ("Quorvat: Mặt phẳng XZ" without one).
std::string PrintPlaneLine(const Model& model, int shownPlane);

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
