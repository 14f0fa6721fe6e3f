// Which detailing members the drawings show.
#include "reinforcement/DrawableMembers.h"

#include <algorithm>

#include "core/Language.h"
#include "core/Tcvn3.h"
#include "reinforcement/DrawingTexts.h"

namespace quorvat {

bool NotesLeaveSteelShort(const std::vector<ArrangementNote>& notes) {
  return std::any_of(notes.begin(), notes.end(), [](const ArrangementNote& note) {
    switch (note.Problem) {
      case ArrangementProblem::NoBarsFit:
      case ArrangementProblem::TopCornerNotMet:
      case ArrangementProblem::BottomCornerNotMet:
      case ArrangementProblem::ShortThird:
      case ArrangementProblem::ShortSupport:
      case ArrangementProblem::ShortSegment:
      case ArrangementProblem::AnchorageShort:
      case ArrangementProblem::NeedsCompressionSteel:
        return true;
      default:
        return false;
    }
  });
}

LeftOut WhyLeftOut(const TDetailingMember& member) {
  if (member.Arranged == MemberNotArranged || member.SpanCount == 0) return LeftOut::NotArranged;
  const int spans = std::clamp<int>(member.SpanCount, 0, MaxDetailingSpans);
  for (int j = 0; j < spans; ++j) {
    for (const TStirrups& third : member.Spans[static_cast<std::size_t>(j)].Stirrups) {
      if (!(third.StirrupSpacing > 0.0)) return LeftOut::NotArranged;
    }
  }
  return member.Arranged == MemberSteelShort ? LeftOut::SteelShort : LeftOut::No;
}

std::vector<std::string> LeftOutLines(const Model& model) {
  std::vector<std::string> lines;
  for (const TDetailingMember& member : model.DetailingMembers) {
    const LeftOut why = WhyLeftOut(member);
    if (why == LeftOut::No) continue;
    const int text = why == LeftOut::SteelShort ? DrawingText::LeftOutSteelShort : DrawingText::LeftOutNotArranged;
    lines.push_back(FormatText(text, {Tcvn3ToUtf8(member.Name.str())}));
  }
  return lines;
}

}  // namespace quorvat
