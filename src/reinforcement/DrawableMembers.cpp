// Which detailing members the drawings show.
#include "reinforcement/DrawableMembers.h"

#include <algorithm>

#include "core/Language.h"
#include "core/Numbers.h"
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
  // Bars that cannot be anchored where the soffit steps keep the member out as short steel does.
  if (member.Arranged == MemberSteelShort || (member.Decisions && !member.Decisions->ShortAnchorages.empty())) {
    return LeftOut::SteelShort;
  }
  if (!member.Decisions) return LeftOut::ArrangedBefore;
  if (member.Decisions->MemberDigest != DetailingMemberDigest(member)) return LeftOut::ChangedSince;
  return LeftOut::No;
}

namespace {

int LeftOutText(LeftOut why) {
  switch (why) {
    case LeftOut::SteelShort: return DrawingText::LeftOutSteelShort;
    case LeftOut::ArrangedBefore: return DrawingText::LeftOutArrangedBefore;
    case LeftOut::ChangedSince: return DrawingText::LeftOutChangedSince;
    default: return DrawingText::LeftOutNotArranged;
  }
}

}  // namespace

std::vector<std::string> LeftOutLines(const Model& model) {
  std::vector<std::string> lines;
  for (const TDetailingMember& member : model.DetailingMembers) {
    const LeftOut why = WhyLeftOut(member);
    if (why == LeftOut::No) continue;
    const std::string name = Tcvn3ToUtf8(member.Name.str());
    lines.push_back(FormatText(LeftOutText(why), {name}));
    if (why != LeftOut::SteelShort || !member.Decisions) continue;
    const double unitsPerMetre = model.LengthFactor > 0 ? static_cast<double>(model.LengthFactor) : 1.0;
    for (const TDecidedShortAnchorage& a : member.Decisions->ShortAnchorages) {
      lines.push_back(FormatText(DrawingText::AnchorageShort,
                                 {name, std::to_string(static_cast<int>(a.Diameter)), std::to_string(a.Support),
                                  FixedText(a.Available / unitsPerMetre * 1000, 0),
                                  FixedText(a.Needed / unitsPerMetre * 1000, 0)}));
    }
  }
  return lines;
}

}  // namespace quorvat
