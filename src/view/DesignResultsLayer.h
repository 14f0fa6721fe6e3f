// The design results layer: the solver's required steel areas of concrete beams and columns, or the
// stress range of steel truss members, written beside the members of the active view (DrawKind 8).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/ResultFiles.h"
#include "view/MemberOffsetPoint.h"

namespace quorvat {

class ViewPicture;

// What the layer shows (DesignResultKind): beams, columns about axis 3 or 2, steel truss members.
inline constexpr int DesignShowColumnAxis3 = 1;
inline constexpr int DesignShowBeam = 2;
inline constexpr int DesignShowSteelTruss = 3;
inline constexpr int DesignShowColumnAxis2 = 11;

// Colours of the texts: every text yellow, a steel member failing its stress check dark green.
inline constexpr std::uint32_t DesignTextColour = 0x00FFFF;
inline constexpr std::uint32_t DesignFailedColour = 0x008000;

// The direction from which a picture looks, by the camera's whole degrees.
enum class DesignViewCase { V1, V2, V3, Other };
DesignViewCase DesignViewCaseOf(int theta, int phi);

// Where a text stands: `pixels` along a local axis on the screen and in a DXF picture (divided by
// the picture's scale), the model distance `printed` on paper.
struct DesignTextOffset {
  OffsetAxis axis = OffsetAxis::Local2;
  double pixels = 0.0;
  double printed = 0.0;
};

struct DesignLabel {
  std::string text;
  DesignTextOffset offset;
  std::uint32_t colour = DesignTextColour;
};

// The stations a record's texts read (1-based): the first and last reported and the one at
// mid-span (the station nearest the middle of the member's length; where two stand equally near,
// as with an even count, both, and the texts read the larger of their areas). They always lie
// inside 1..StationCount; none for a record without stations.
struct DesignLabelStations {
  int first = 0;
  int middle = 0;
  int middleToo = 0;  // the second station as near mid-span as `middle`; equal to it where there is one
  int last = 0;
};
bool LabelStationsOf(const TFrameDesignRecord& record, DesignLabelStations& stations);

// The texts of one record for the kind shown, placed for the view case and the member's local-axis
// angle `beta` (degrees); none when the record's design kind does not fit the kind shown.
std::vector<DesignLabel> DesignLabelsOf(const TFrameDesignRecord& record, int kindShown, DesignViewCase view,
                                        double beta);

// `DrawDesignResults`: the texts of every record of `<base>.tkt` whose member is shown in the
// active view. A missing or unreadable file draws nothing and says nothing: the layer is drawn on
// every repaint.
void DrawDesignResults(ViewPicture& picture, int kindShown);

}  // namespace quorvat
