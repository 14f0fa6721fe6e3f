// The spans of the detailing members follow the model members they list through the geometry
// commands: a member cut into pieces, members joined into one, members deleted. Whether a span's
// members still make the whole span is told here too, for Open, the commands and Arrange alike.
#pragma once

#include <string>
#include <vector>

#include "core/Bien.h"
#include "core/SectionAlong.h"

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
// The same with the model's members looked up in `index`, built once for many members.
SpanBreak SpanBreakOf(const TDetailingMember& member, int s, const JointMembers& index);

// Where the assignment lays a detailing member along its line, from the points of its supports'
// joints in their order along it: the start (the first support's point), each support's distance
// from the start and each span's length and level (its first support's height above the
// embedment depth). A column's foot at or below ground counts from the embedment depth up
// (`column` and an `embedDepth` above 0): the start stands there, and the span from it is shorter
// by as much.
struct LaidSupports {
  TPoint3 start;
  std::vector<double> positions;      // one for each support
  std::vector<double> lengths, levels;  // one for each span
};
LaidSupports LayAlongSupports(const std::vector<TPoint3>& points, bool column, double embedDepth);

// How the model as it stands differs from the geometry a detailing member was assigned with
// (its record), each found beyond `tolerance` (model units; the model's StructuralLineTolerance):
// its first or last support's joint away from the start or end point the record keeps (the member
// moved or turned; `span` is then the support's number, `now` the distance);
// a span (a column's segment) whose length or level, taken from its supports' joints as the
// assignment takes them (LayAlongSupports), differs from the record's; a span with a joint of its
// members off the line through the member's first and last supports, or through its span's two supports where the member was assigned with a bend at a support (its members no longer lie on
// one line; the farthest such joint of each span, with its distance). Spans are from 1. A member
// with a support whose joint the model no longer has is not compared (SpanBreakOf names it). Only
// what the record keeps is compared: lengths and levels where it holds a span's length (the
// assignment measures every span; a record made otherwise may hold none), its ends where they
// stand as far apart as its first and last supports' positions say.
struct GeometryMove {
  enum class Kind { End, Length, Level, OffLine };
  Kind kind = Kind::Length;
  int span = 0;
  int joint = 0;  // End, OffLine: the joint
  double now = 0.0, then = 0.0;  // End, OffLine: the distance, 0
};
std::vector<GeometryMove> GeometrySinceAssignment(const JointMembers& index, const TDetailingMember& member,
                                                  double tolerance);

// One line for each detailing member (of the arranged table) with a span that SpanBreakOf finds no
// longer whole, naming its first such span and the model member there, in the current language.
std::vector<std::string> DetailingMembersNotWhole(const Model& model);

// The message naming the detailing members that are no longer whole: a heading (Arrange leaves
// them out until they are assigned again) and those of `lines` that `before` does not hold (what a
// command found before it changed the model: only what it broke is named); empty when none is left.
std::string NotWholeMessage(const std::vector<std::string>& lines, const std::vector<std::string>& before = {});

}  // namespace quorvat
