// Which detailing members the drawings show.
#include "reinforcement/DrawableMembers.h"

#include <algorithm>

#include "core/Language.h"
#include "core/Tcvn3.h"
#include "reinforcement/ArrangementCheck.h"
#include "reinforcement/ArrangementRun.h"
#include "reinforcement/DrawingTexts.h"
#include "reinforcement/ReinforcementTexts.h"
#include "reinforcement/StockLengthSetting.h"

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
      case ArrangementProblem::ColumnFaceTooSmall:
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

std::vector<ArrangementNote> StoredShortfalls(const TDetailingMember& member) {
  const int spans = std::clamp<int>(member.SpanCount, 0, MaxDetailingSpans);
  std::vector<SpanDemand> demands(static_cast<std::size_t>(spans));
  for (int j = 0; j < spans; ++j) {
    const TDetailingSpan& span = member.Spans[static_cast<std::size_t>(j)];
    SpanDemand& d = demands[static_cast<std::size_t>(j)];
    for (std::size_t t = 0; t < 3; ++t) {
      d.Thirds[0][t] = span.Face1[t].RequiredArea;
      d.Thirds[1][t] = span.Face2[t].RequiredArea;
    }
    // A column keeps the larger area of its faces 3 and 4.
    if (member.Kind != 1) d.Axis2 = {span.Reserved, span.Reserved};
  }
  return CheckProvidedSteel(member, demands);
}

std::vector<std::string> LeftOutLines(const Model& model) {
  return LeftOutLines(model, CompareWithModel(model, ReadStockLength(model.WorkFolder)));
}

bool DrawnNow(const Model& model, int n, const std::vector<SinceArrange>& compared) {
  if (WhyLeftOut(model.DetailingMembers[n]) != LeftOut::No) return false;
  return n > static_cast<int>(compared.size()) || !compared[static_cast<std::size_t>(n - 1)].LeavesOut();
}

std::vector<std::string> LeftOutLines(const Model& model, const std::vector<SinceArrange>& compared) {
  std::vector<std::string> lines;
  for (int n = 1; n <= model.DetailingMembers.Count(); ++n) {
    const TDetailingMember& member = model.DetailingMembers[n];
    const LeftOut why = WhyLeftOut(member);
    const std::string name = Tcvn3ToUtf8(member.Name.str());
    if (why == LeftOut::No) {
      // Drawn as decided unless the model changed since: what changed, or the places its bars no
      // longer cover.
      if (n > static_cast<int>(compared.size())) continue;
      const SinceArrange& since = compared[static_cast<std::size_t>(n - 1)];
      if (!since.changed.empty()) {
        std::string what;
        for (const std::string& change : since.changed) what += (what.empty() ? "" : "; ") + change;
        lines.push_back(FormatText(DrawingText::LeftOutChangedSince, {name, what}));
      } else if (!since.shortNow.empty()) {
        lines.push_back(FormatText(DrawingText::ResultsChangedShort, {name}));
        for (const ArrangementNote& note : since.shortNow) {
          lines.push_back(ArrangementNoteLine(name, note, {}, member.Kind == 1));
        }
      }
      continue;
    }
    if (why == LeftOut::ChangedSince) {
      lines.push_back(FormatText(DrawingText::LeftOutChangedSince, {name, GetText(DrawingText::ChangedBars)}));
      continue;
    }
    lines.push_back(FormatText(LeftOutText(why), {name}));
    if (why != LeftOut::SteelShort) continue;
    // Where, and what to change, from what the member keeps: the message of the arrangement that
    // said it may be long closed. Bottom bars that cannot be anchored where the soffit steps are
    // named as Arrange decided them.
    const std::vector<ArrangementNote> shortfalls = StoredShortfalls(member);
    for (const ArrangementNote& note : shortfalls) lines.push_back(ArrangementNoteLine(name, note, {}, member.Kind == 1));
    if (member.Decisions) {
      const double unitsPerMetre = model.LengthFactor > 0 ? static_cast<double>(model.LengthFactor) : 1.0;
      for (const ArrangementNote& note : CheckStepAnchorages(member.Decisions->ShortAnchorages, unitsPerMetre)) {
        lines.push_back(ArrangementNoteLine(name, note, {}, member.Kind == 1));
      }
    }
    if (!shortfalls.empty()) lines.push_back(GetText(ReinforcementText::ShortSteelRemedy));
  }
  return lines;
}

}  // namespace quorvat
