// The composition of one picture of a model view: the layers in their fixed order, each gated by
// the display switches, on the screen's back buffer, the printer or the view DXF file.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Bien.h"
#include "core/ScreenGeometry.h"

namespace quorvat {

class Canvas;
class ViewCamera;
struct RenderContext;

// The colours of a view (Windows colour values) with what draws with each.
struct ViewColours {
  std::uint32_t Grid = 0xC5C5C5;        // GriColor
  std::uint32_t Joint = 0xD2D200;       // PoiColor
  std::uint32_t Member = 0x0000FF;      // DataColor
  std::uint32_t Support = 0xFFFF00;     // DKBColor
  std::uint32_t JointName = 0xFF8000;   // PoiNameColor
  std::uint32_t MemberName = 0x008080;  // DataNameColor
  std::uint32_t Axes = 0x00FFFF;        // AxesColor
  std::uint32_t Plate = 0xFF8000;       // PoiSheColor
  std::uint32_t PlateName = 0x8000FF;   // PoiSheNameColor: plate numbers are not drawn
  std::uint32_t Dimension = 0xFFFF00;   // DimColor
  std::uint32_t Back = 0x000000;        // the control's colour, from its view window
};

// Everything one picture is drawn from. The joints are projected once per picture, so that a
// layer finds the pixel of a member's end without projecting it again.
class ViewPicture {
 public:
  ViewPicture(Model& model, RenderContext& context, ViewCamera& camera, const ViewColours& colours, int width,
              int height, int view, Canvas& back, Canvas* printer);
  // The same screen picture drawn on another canvas, with the joints `picture` projected: a layer
  // that works out its elements on several threads draws each share there, and puts the shares on
  // the picture in order afterwards.
  ViewPicture(const ViewPicture& picture, Canvas& other);

  Model& model;
  RenderContext& context;
  ViewCamera& camera;
  const ViewColours& colours;
  int width;
  int height;
  int view;      // 1 or 2: the visibility byte the model and annotation layers read
  Canvas& back;  // the back buffer: the screen picture, and the scratch surface of the DXF output
  Canvas* printer;
  // The names the axes triad writes at its X, Y and Z axes.
  std::array<std::string, 3> axisLabels{"X", "Y", "Z"};

  // The printer's canvas while printing, else the back buffer.
  Canvas& Target();
  // Index of a joint by number, or -1.
  int JointIndex(int number) const { return joints_->index.Find(number); }
  // The pixel of the joint at `index` of model.Nodes in this picture.
  ScreenPixel JointPixel(int index) const { return joints_->pixels[static_cast<std::size_t>(index)]; }
  // Projects every joint; the render calls it once the scale of the picture is known.
  void ProjectJoints();

 private:
  struct ProjectedJoints {
    ElementIndex index;
    std::vector<ScreenPixel> pixels;
  };
  std::shared_ptr<const ProjectedJoints> joints_ = std::make_shared<ProjectedJoints>();
};

using ViewLayer = std::function<void(ViewPicture&)>;

// The layers of a picture; an empty one is not drawn. Each runs under the gate RenderView gives
// it; a layer tests its own further switches (the joints test ShowJoints).
struct ViewLayers {
  ViewLayer BuildForceDiagrams;
  ViewLayer Dimensions;
  ViewLayer Grid;
  ViewLayer Plates;
  ViewLayer Members;
  ViewLayer Joints;
  ViewLayer LocalAxes;
  ViewLayer Supports;
  ViewLayer SectionLabels;
  ViewLayer MaterialLabels;
  ViewLayer DesignLabels;
  ViewLayer ComponentNames;
  ViewLayer ForceDiagrams;
  ViewLayer DesignResults;
  ViewLayer DisplacedShape;
  ViewLayer JointLoads;
  ViewLayer Reactions;
  ViewLayer MemberLoads;
  ViewLayer AxesTriad;
};

// The typographic size of the picture's labels when the settings give none.
inline constexpr int DefaultTextSize = 8;
// The pixel size of the picture's labels: the print size on paper, the settings' size elsewhere.
int ViewTextPixels(const Model& model, const RenderContext& context);

// Composes one picture. The screen picture ends on the back buffer, which the caller shows.
void RenderView(ViewPicture& picture, const ViewLayers& layers);

// How many pictures RenderView has composed in this program: a command that sets the view state
// for a while without the views being told asks by it whether a view drew that state meanwhile.
std::uint64_t PicturesComposed();

}  // namespace quorvat
