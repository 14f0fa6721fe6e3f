// The member force popup's picture: one member's diagram of the chosen force for one load case or
// for the envelope of the combinations, its station list, and the station a mouse position or a
// list line picks. Computed apart from any window so that the screen, the printer and the tests
// read the same geometry.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/Reporter.h"
#include "core/ScreenGeometry.h"
#include "view/ForceCurve.h"

namespace quorvat {

struct Model;

// Colours of the popup on the screen (everything is black on paper).
inline constexpr std::uint32_t PopupAxisColour = 0x0000FF;
inline constexpr std::uint32_t PopupPositiveColour = 0x0000FF;
inline constexpr std::uint32_t PopupNegativeColour = 0x00FFFF;
inline constexpr std::uint32_t PopupOutlineColour = 0xFFFF00;
inline constexpr std::uint32_t PopupJointNumberColour = 0x008080;
inline constexpr std::uint32_t PopupCursorPen = 0x3D98FE;
inline constexpr std::uint32_t PopupCursorBrush = 0x00FFFF;
inline constexpr std::uint32_t PopupExtremeColour = 0xFFFFFF;
// The screen's margin at each end of the member, in pixels.
inline constexpr int PopupScreenMargin = 30;
// A station is picked by the mouse within this many pixels of it.
inline constexpr int PopupPickReach = 5;
inline constexpr int PopupCursorRadius = 4;

// The drawing area: margin M, axis height Y0, height H and width W, and whether it is paper.
struct PopupGeometry {
  int margin = PopupScreenMargin;
  int axisY = 0;
  int height = 0;
  int width = 0;
  bool printing = false;
};
// The geometry of the paint box of `width` x `height` pixels.
PopupGeometry ScreenPopupGeometry(int width, int height);

// What one member's popup shows, read from the result files.
struct MemberForceData {
  enum class Kind { Nothing, LoadCase, Envelope };
  Kind kind = Kind::Nothing;
  int jointI = 0;           // end joints' numbers
  int jointJ = 0;
  double length = 0.0;      // distance between the end joints
  double rigidZoneI = 0.0;  // lengths of the rigid end zones
  double rigidZoneJ = 0.0;
  bool recordFound = false;
  // The stations: positions from end I and (load case) the values of the component.
  std::vector<double> positions;
  std::vector<double> values;
  // Load case: the force along the member under its loads in the case, through the stations.
  std::vector<ForcePoint> curve;
  // Envelope: the positive and the negative curve as (position, value) pairs.
  std::vector<std::pair<double, double>> positive;
  std::vector<std::pair<double, double>> negative;
};

// Reads the popup's data for the member QueriedElement, CurrentLoadCase and ForceComponent (with a
// load case's curve between the stations from the member's loads the model holds):
// nothing for a case outside 1..LoadCaseCount + 1 or a member not in the table. A missing force
// file of the case is reported (text 11602 and the case) and gives nothing; a missing record
// leaves `recordFound` false (the joint numbers are still shown).
MemberForceData ReadMemberForceData(const Model& model, Reporter& reporter);

// The list lines of the stations: "%6s%12s" for a load case, "%6s%9s%9s" for the envelope.
std::vector<std::string> PopupListLines(const MemberForceData& data);

struct PopupStroke {
  ScreenPixel from;
  ScreenPixel to;
  std::uint32_t colour = 0;
  int width = 1;
};
struct PopupLabel {
  ScreenPixel at;  // the right end of a right-aligned label, else its left end; the text's top
  std::string text;
  bool rightAligned = false;
};

// The picture in the geometry: strokes in drawing order, the joint numbers, and the point of
// each station that the cursor uses (one per list line). A load case's diagram marks its span
// extreme (SpanExtremeOf): a cross at the tip of its ordinate and a line at the top of the box
// with its value and position (text 18288).
struct PopupPicture {
  PopupGeometry geometry;
  std::vector<PopupStroke> strokes;
  std::vector<PopupLabel> jointNumbers;
  std::vector<ScreenPixel> stationPoints;
  std::vector<PopupStroke> extremeMark;
  std::string extremeText;
  ScreenPixel extremeTextAt;
};
PopupPicture ComposePopupPicture(const MemberForceData& data, const PopupGeometry& geometry);

// The station (0-based list line) the mouse at `x` picks; `current` when it picks none.
int StationAtMouse(const PopupPicture& picture, int x, int current);

// The cursor of a station: the circle around its foot on the axis and its ordinate.
struct PopupCursor {
  ScreenPixel centre;
  ScreenPixel tip;
};
PopupCursor CursorOf(const PopupPicture& picture, int station);

// The caption: the force and case (texts 11605..11610 and the case, or 11611..11616 for the
// envelope), then text 11617, the member's number and the unit of the values (ForceUnitSuffix).
std::string PopupCaption(const Model& model);

// The printed page: the diagram in the upper left quarter sized by the page, the caption at the
// top, the column heads and list lines to the right of the diagram.
struct PopupPageLayout {
  PopupGeometry geometry;
  int captionY = 0;
  int listX = 0;
  int headY = 0;
  int firstLineY = 0;
  int lineStep = 0;
};
PopupPageLayout PrintedPopupLayout(int pageWidth, int pageHeight, double pixelsPerPoint);

}  // namespace quorvat
