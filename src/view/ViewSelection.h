// Selecting joints, members, plates and straight member lines in a model view by click or window,
// and what a double click on the view opens.
#pragma once

#include <optional>

#include <functional>

#include "core/Bien.h"
#include "core/ScreenGeometry.h"
#include "core/MouseControl.h"

namespace quorvat {

class ViewCamera;

// A drag shorter than this many pixels both ways is a click.
inline constexpr int ClickPixels = 5;
// A double click reaches a joint this many pixels away in X and in Y, inclusive.
inline constexpr int QueryJointPixels = 5;

// Selects by click or window in one of the four selection modes of the view whose camera is
// given: a click (button down and up less than ClickPixels apart both ways) toggles the first
// element shown in the active view under `up`; a window from `down` to `up` selects, enclosing
// when dragged rightwards, crossing when dragged leftwards, and never deselects. A click on a
// member in the straight-line mode also selects every shown member on the unbounded line through
// it; a window there selects nothing. Afterwards, hit or not, SelectionKind names the mode's kind
// and SelectionList holds the selected elements of that kind in table order. The camera's scale
// must be that of the control. Elements naming a joint that does not exist take no part.
void SelectInView(Model& model, const ViewCamera& camera, TMouseControl mode, ScreenPixel down, ScreenPixel up);

// SelectionKind := kind; SelectionList := the numbers of the selected elements of that kind (1
// joints, 2 members, 3 plates) in table order.
void RebuildSelectionList(Model& model, int kind);

// The result forms a double click opens.
enum class QueryForm {
  MemberForces,        // the force diagram of one member
  MemberDesign,        // the design report of one member, of DesignResultKind
  JointDisplacements,  // the joint report with displacements
  JointReactions,      // the joint report with reactions
  MemberInformation,   // the summary of one member, its section and material
};
// Opens a form modally for the element whose number QueriedElement holds.
using QueryFormOpener = std::function<void(QueryForm form)>;

// A double click at `at`: the first of force diagram, design results, displaced shape and
// reactions that is shown and finds a member (or a joint) shown in the active view opens its
// form; with none of them and the view in no mouse mode, a member opens its summary. The element's
// number goes into QueriedElement before the form opens. Answers whether a form was opened.
bool DispatchDoubleClick(Model& model, const ViewCamera& camera, TMouseControl mode, ScreenPixel at,
                         const QueryFormOpener& open);

// What a double click at `at` queries, by the same rule: the element's number and its form.
struct QueryHit {
  int element = 0;
  QueryForm form = QueryForm::MemberInformation;
};
std::optional<QueryHit> QueryAt(const Model& model, const ViewCamera& camera, TMouseControl mode, ScreenPixel at);

}  // namespace quorvat
