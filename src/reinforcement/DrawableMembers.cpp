// Which detailing members the drawings show.
#include "reinforcement/DrawableMembers.h"

#include <algorithm>
#include <optional>

#include "core/Language.h"
#include "core/Tcvn3.h"
#include "reinforcement/ArrangementCheck.h"
#include "reinforcement/ArrangementRun.h"
#include "reinforcement/DrawingTexts.h"
#include "reinforcement/MemberMaterials.h"
#include "reinforcement/MemberSteelCheck.h"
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
      case ArrangementProblem::LapNotHeld:
      case ArrangementProblem::LapTooLong:
      case ArrangementProblem::PassNotHeld:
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

// Whether the thirds of a member hold runs of bars (it was laid, whatever came of it).
bool HoldsRuns(const TDetailingMember& member) {
  for (int j = 0; j < member.SpanCount && j < MaxDetailingSpans; ++j) {
    const TDetailingSpan& span = member.Spans[static_cast<std::size_t>(j)];
    for (const auto* face : {&span.Face1, &span.Face2}) {
      for (const TSpanThird& third : *face) {
        if (third.RunCount > 0) return true;
      }
    }
  }
  return false;
}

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
  return LeftOutLines(model, CompareWithModel(model, ReadStockLength(model.WorkFolder)));
}

bool DrawnNow(const Model& model, int n, const std::vector<SinceArrange>& compared) {
  if (WhyLeftOut(model.DetailingMembers[n]) != LeftOut::No) return false;
  return n > static_cast<int>(compared.size()) || !compared[static_cast<std::size_t>(n - 1)].LeavesOut();
}

namespace {

// The places a member left out is named with (those short, and what to change), each once and at
// most MostPlacesNamed of them, then how many more.
constexpr std::size_t MostPlacesNamed = 5;

// Why a member is left out, as the summary counts it.
enum Reason { ShortSteel, Unarranged, ArrangedEarlier, ChangedAfter, OverCapacity, ReasonCount };

void AddPlaces(std::vector<std::string>& lines, const std::vector<std::string>& places) {
  std::vector<std::string> once;
  for (const std::string& place : places) {
    if (std::find(once.begin(), once.end(), place) == once.end()) once.push_back(place);
  }
  for (std::size_t k = 0; k < once.size() && k < MostPlacesNamed; ++k) lines.push_back(once[k]);
  if (once.size() > MostPlacesNamed) {
    lines.push_back(FormatText(DrawingText::MorePlaces, {std::to_string(once.size() - MostPlacesNamed)}));
  }
}

}  // namespace

std::vector<std::string> SinceArrangeLines(const Model& model, int n, const SinceArrange& since) {
  const TDetailingMember& member = model.DetailingMembers[n];
  const std::string name = Tcvn3ToUtf8(member.Name.str());
  if (!since.misfit.empty()) return {since.misfit};
  if (!since.otherSettings.empty()) return {since.otherSettings};
  std::vector<std::string> lines = since.apart;
  if (!since.changed.empty()) {
    std::string what;
    for (const std::string& change : since.changed) what += (what.empty() ? "" : "; ") + change;
    lines.push_back(FormatText(DrawingText::LeftOutChangedSince, {name, what}));
  } else if (!since.shortNow.empty() && lines.empty()) {
    lines.push_back(FormatText(DrawingText::ResultsChangedShort, {name}));
    for (const ArrangementNote& note : since.shortNow) lines.push_back(ArrangementNoteLine(name, note, {}, member.Kind == 1));
  }
  return lines;
}

std::vector<std::string> LeftOutLines(const Model& model, const std::vector<SinceArrange>& compared) {
  std::vector<std::string> lines;
  // The design results of the members left out for their steel, read once.
  std::optional<DesignResultIndex> results;
  for (int n = 1; n <= model.DetailingMembers.Count(); ++n) {
    const TDetailingMember& member = model.DetailingMembers[n];
    const LeftOut why = WhyLeftOut(member);
    const std::string name = Tcvn3ToUtf8(member.Name.str());
    const bool beam = member.Kind == 1;
    std::vector<std::string> places;
    if (why == LeftOut::No) {
      // Drawn as decided unless the model changed since: what changed, or the places its bars no
      // longer cover.
      if (n > static_cast<int>(compared.size())) continue;
      for (std::string& line : SinceArrangeLines(model, n, compared[static_cast<std::size_t>(n - 1)])) {
        lines.push_back(std::move(line));
      }
      continue;
    }
    if (why == LeftOut::ChangedSince) {
      // A geometry command that changed the members of its spans changed its record: named with
      // the members now and then; else its bars were edited.
      std::string what;
      if (member.Decisions->Inputs) {
        for (const std::string& change : SpanMemberChanges(member, *member.Decisions->Inputs))
          what += (what.empty() ? "" : "; ") + change;
      }
      if (what.empty()) what = GetText(DrawingText::ChangedBars);
      lines.push_back(FormatText(DrawingText::LeftOutChangedSince, {name, what}));
      continue;
    }
    lines.push_back(FormatText(LeftOutText(why), {name}));
    // Left out by Arrange for what holds it: the support, joint and span, as Arrange named them.
    if (why == LeftOut::NotArranged && n <= static_cast<int>(compared.size())) {
      for (const std::string& line : compared[static_cast<std::size_t>(n - 1)].apart) lines.push_back(line);
    }
    if (why == LeftOut::NotArranged && member.Arranged == MemberNotArranged && HoldsRuns(member)) {
      // Laid, but its bars need more marks than a member holds: how many spans (storeys) would do.
      if (const int fitting = SpansWithinMarks(member); fitting < member.SpanCount) {
        lines.push_back(ArrangementNoteLine(name, {ArrangementProblem::TooManyMarks, fitting}, {}, beam,
                                            MemberBarRange(model, member)));
      }
    }
    if (why != LeftOut::SteelShort) continue;
    // Where, how much and what to change, checked again as Arrange checks (every third and
    // support): the message of the arrangement that said it may be long closed.
    if (!results) {
      std::vector<const TDetailingMember*> shortOnes;
      for (const TDetailingMember& m : model.DetailingMembers) {
        if (WhyLeftOut(m) == LeftOut::SteelShort) shortOnes.push_back(&m);
      }
      results.emplace(DesignResultsOf(model, shortOnes));
    }
    const BarRange range = MemberBarRange(model, member);
    for (const ArrangementNote& note : CheckMemberSteel(model, member, *results).notes) {
      places.push_back(ArrangementNoteLine(name, note, {}, beam, range));
    }
    AddPlaces(lines, places);
  }
  return lines;
}

std::string DrawnAndLeftOutLine(const Model& model, const std::vector<SinceArrange>& compared, int overCapacity) {
  int reasons[ReasonCount] = {};
  int drawn = 0;
  for (int n = 1; n <= model.DetailingMembers.Count(); ++n) {
    const LeftOut why = WhyLeftOut(model.DetailingMembers[n]);
    switch (why) {
      case LeftOut::No: {
        const SinceArrange* since = n <= static_cast<int>(compared.size()) ? &compared[static_cast<std::size_t>(n - 1)] : nullptr;
        if (since && since->LeavesOut()) ++reasons[ChangedAfter];
        else ++drawn;
        break;
      }
      case LeftOut::SteelShort: ++reasons[ShortSteel]; break;
      case LeftOut::ArrangedBefore: ++reasons[ArrangedEarlier]; break;
      case LeftOut::ChangedSince: ++reasons[ChangedAfter]; break;
      case LeftOut::NotArranged: ++reasons[Unarranged]; break;
    }
  }
  // The members the generator cannot hold are among those the judgement draws until the job leaves them out.
  reasons[OverCapacity] = std::clamp(overCapacity, 0, drawn);
  drawn -= reasons[OverCapacity];
  int leftOut = 0;
  for (const int count : reasons) leftOut += count;
  if (leftOut == 0) return {};
  static constexpr int ReasonTexts[ReasonCount] = {DrawingText::CountSteelShort, DrawingText::CountNotArranged,
                                                   DrawingText::CountArrangedBefore, DrawingText::CountChangedSince,
                                                   DrawingText::CountOverCapacity};
  std::string counts;
  for (int r = 0; r < ReasonCount; ++r) {
    if (reasons[r] == 0) continue;
    counts += (counts.empty() ? "" : "; ") + FormatText(ReasonTexts[r], {std::to_string(reasons[r])});
  }
  return FormatText(DrawingText::DrawnAndLeftOut, {std::to_string(drawn), std::to_string(model.DetailingMembers.Count()),
                                                   std::to_string(leftOut), counts});
}

}  // namespace quorvat
