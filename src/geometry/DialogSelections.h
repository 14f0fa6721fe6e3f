// Selecting joints or members without the mouse: by a list of numbers, by a plane or band of one
// coordinate, and members by their section.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/Bien.h"
#include "core/Reporter.h"

namespace quorvat {

// Which table a selection dialog selects from; the value is the SelectionKind it sets.
enum class SelectionTarget { Joints = 1, Members = 2 };

// Each selection below clears the selection bytes of its own kind, sets those it selects (hidden
// elements alike), sets SelectionKind and rebuilds SelectionList in table order. The other kind's
// bytes, the visibility bytes and ModelModified stay as they are.

// The comma list of numbers of the name dialogs ("3,7,,9"). A field counts only when it is a whole
// number: every other field ("", "x", "12a", "1-5", "3 7") shows the kind's invalid-field message
// once and selects nothing, while the other fields still select. A number no element bears (65537
// among the members included) selects nothing, in silence. Lists of any length are read whole.
void SelectByNumberList(Model& model, SelectionTarget target, std::string_view list, Reporter& reporter);

// The coordinate the plane dialogs fix: XY the z, XZ the y, YZ the x.
enum class PlaneChoice { XY, XZ, YZ };

// Within this of the plane, or of a bound of the band, a coordinate lies on it.
inline constexpr double PlaneTolerance = 1e-5;

// The plane or band of the plane dialogs. With `jointNumber` of 1 or more, the plane through that
// joint; otherwise the band between `from` and `to`, in either order (the "Joint #" box with 0
// gives the band from 0 to 0). A member is selected when both its ends lie in it. A joint number
// that no joint bears shows the kind's message and answers false with every byte unchanged.
bool SelectByPlane(Model& model, SelectionTarget target, PlaneChoice plane, int jointNumber, double from, double to,
                   Reporter& reporter);

// The entries of the section chooser: the section names in table order, as held (TCVN3).
std::vector<std::string> SectionChoices(const Model& model);

// Selects the members whose section name equals the chooser's entry `entry` (0-based) exactly.
// No entry chosen (-1) or one beyond the table changes nothing; answers whether it selected.
bool SelectBySection(Model& model, int entry);

}  // namespace quorvat
