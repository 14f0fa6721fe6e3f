// The spans of the detailing members follow the model members they list through the geometry
// commands: a member cut into pieces, members joined into one, members deleted. Whether a span's
// members still make the whole span is told here too, for Open, the commands and Arrange alike.
#pragma once

#include <string>
#include <vector>

#include "core/Bien.h"

namespace quorvat {

// Member `number` (its joints `nodeI` to `nodeJ` before the cut) is now the pieces `pieces`
// (numbers, from end I towards end J; the first is the member itself): every span of the detailing
// members (arranged and edited) that lists it lists the pieces in its place, in their order along
// the span from its first support, so that the span keeps its whole length and its results. A span
// that cannot list them all (a span holds 50 members) is left as it was; Arrange then names it as a
// span that is no longer whole.
void CarryCutIntoDetailingSpans(Model& model, int number, int nodeI, int nodeJ, const std::vector<int>& pieces);

// The members `pieces` were joined into member `joined` (all still in the model): a span that lists
// every piece, one after another, lists the joined member in their place. A span that lists only
// some of them, or lists them apart, is left as it was: once the pieces are deleted it names
// members the model no longer has, and its detailing member is left out until assigned again.
void CarryJoinIntoDetailingSpans(Model& model, const std::vector<int>& pieces, int joined);

// The members `deleted` leave every span that lists them. A span left without members is removed
// (with the support that began it, or for the first span the one that ended it), and a detailing
// member left without spans is removed from its table. Answers one line for each span and each
// detailing member removed (of the arranged table; the edited one follows it silently), in the
// current language.
std::vector<std::string> RemoveDeletedFromDetailingSpans(Model& model, const std::vector<int>& deleted);

// Where span s (1-based) of the member stops being the span it was assigned as: a member it lists
// that the model no longer has, or members that no longer run end to end from the span's support
// to its next one (kind None where they do). `member` is the model member at the break.
struct SpanBreak {
  enum class Kind { None, MissingMember, NotEndToEnd };
  Kind kind = Kind::None;
  int member = 0;
};
SpanBreak SpanBreakOf(const TDetailingMember& member, int s, const Model& model);

// One line for each detailing member (of the arranged table) with a span that SpanBreakOf finds no
// longer whole, naming its first such span and the model member there, in the current language.
std::vector<std::string> DetailingMembersNotWhole(const Model& model);

// The message naming the detailing members that are no longer whole: a heading (Arrange leaves
// them out until they are assigned again) and those of `lines` that `before` does not hold (what a
// command found before it changed the model: only what it broke is named); empty when none is left.
std::string NotWholeMessage(const std::vector<std::string>& lines, const std::vector<std::string>& before = {});

}  // namespace quorvat
