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
#include "reinforcement/MemberMessage.h"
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
      case ArrangementProblem::TurnedEndNotHeld:
      case ArrangementProblem::ColumnFaceTooSmall:
      case ArrangementProblem::NeedsCompressionSteel:
      case ArrangementProblem::LapNotHeld:
      case ArrangementProblem::LapTooLong:
      case ArrangementProblem::PassNotHeld:
      case ArrangementProblem::StirrupsTooClose:
      case ArrangementProblem::StirrupsShort:
      case ArrangementProblem::StirrupsTooThin:
      case ArrangementProblem::StirrupsTooWide:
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

}  // namespace

std::vector<std::string> LeftOutLines(const Model& model) {
  return LeftOutLines(model, CompareWithModel(model, ReadStockLength(model.WorkFolder)));
}

bool DrawnNow(const Model& model, int n, const std::vector<SinceArrange>& compared) {
  if (WhyLeftOut(model.DetailingMembers[n]) != LeftOut::No) return false;
  return n > static_cast<int>(compared.size()) || !compared[static_cast<std::size_t>(n - 1)].LeavesOut();
}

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

namespace {

// The members Export leaves out, each counted by its reason and named with its lines: the form of
// MemberMessage.h. `drawn` is how many it draws.
struct LeftOutSummary {
  MemberMessage named;
  int drawn = 0;
};

// Whether notes of a member's steel leave it out only for bars that stand too close (edited by
// hand closer than Arrange laid them).
bool OnlyTooClose(const std::vector<ArrangementNote>& notes) {
  return !NotesLeaveSteelShort(notes) && std::any_of(notes.begin(), notes.end(), [](const ArrangementNote& note) {
    return note.Problem == ArrangementProblem::LayerTooTight || note.Problem == ArrangementProblem::PlaceTooTight;
  });
}

LeftOutSummary SummariseLeftOut(const Model& model, const std::vector<SinceArrange>& compared,
                                const std::vector<std::string>& overCapacity) {
  LeftOutSummary summary;
  MemberMessage& named = summary.named;
  // The design results of the members left out for their steel, read once.
  std::optional<DesignResultIndex> results;
  for (int n = 1; n <= model.DetailingMembers.Count(); ++n) {
    const TDetailingMember& member = model.DetailingMembers[n];
    const LeftOut why = WhyLeftOut(member);
    const std::string name = Tcvn3ToUtf8(member.Name.str());
    const bool beam = member.Kind == 1;
    const SinceArrange* since = n <= static_cast<int>(compared.size()) ? &compared[static_cast<std::size_t>(n - 1)] : nullptr;
    // What leaves it out now of what changed since Arrange, as its first lines.
    const std::vector<std::string> present = since ? SinceArrangeLines(model, n, *since) : std::vector<std::string>{};
    const auto sinceLines = [&](int reason) {
      named.Count(reason, name);
      // A member whose results changed names the places now short after its first line.
      const bool places = since->changed.empty() && since->apart.empty() && since->misfit.empty() &&
                          since->otherSettings.empty() && !since->shortNow.empty();
      for (std::size_t k = 0; k < present.size(); ++k) {
        if (places && k > 0) named.Place(name, present[k]);
        else named.Head(name, present[k]);
      }
    };
    if (why == LeftOut::No) {
      // Drawn as decided unless the model changed since: what changed, or the places its bars no
      // longer cover.
      if (since && since->LeavesOut()) sinceLines(DrawingText::CountChangedSince);
      else ++summary.drawn;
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
      named.Count(DrawingText::CountChangedSince, name);
      named.Head(name, FormatText(DrawingText::LeftOutChangedSince, {name, what}));
      continue;
    }
    if (why == LeftOut::ArrangedBefore) {
      named.Count(DrawingText::CountArrangedBefore, name);
      named.Head(name, FormatText(DrawingText::LeftOutArrangedBefore, {name}));
      continue;
    }
    if (why == LeftOut::NotArranged) {
      named.Count(DrawingText::CountNotArranged, name);
      named.Head(name, FormatText(DrawingText::LeftOutNotArranged, {name}));
      // Left out by Arrange for what holds it: the support, joint and span, as Arrange named them,
      // and what the model now holds against it.
      for (const std::string& line : present) named.Head(name, line);
      if (member.Arranged == MemberNotArranged && HoldsRuns(member)) {
        // Laid, but its bars need more marks than a member holds: how many spans (storeys) would do.
        if (const int fitting = SpansWithinMarks(member); fitting < member.SpanCount) {
          named.Place(name, ArrangementNoteLine(name, {ArrangementProblem::TooManyMarks, fitting}, {}, beam,
                                                MemberBarRange(model, member)));
        }
      }
      continue;
    }
    // Left out for its steel. Where the model changed since Arrange, what changed is what to
    // mend first: the places would be those of a design that no longer stands.
    if (!present.empty() && since && (!since->changed.empty() || !since->otherSettings.empty() ||
                                      !since->misfit.empty() || !since->apart.empty())) {
      sinceLines(DrawingText::CountChangedSince);
      continue;
    }
    // Where, how much and what to change, checked again as Arrange checks (every third and
    // support): the message of the arrangement that said it may be long closed.
    if (!results) {
      std::vector<const TDetailingMember*> shortOnes;
      for (const TDetailingMember& m : model.DetailingMembers) {
        if (WhyLeftOut(m) == LeftOut::SteelShort) shortOnes.push_back(&m);
      }
      results.emplace(DesignResultsOf(model, shortOnes));
    }
    const std::vector<ArrangementNote> notes = CheckMemberSteel(model, member, *results).notes;
    const bool tooClose = OnlyTooClose(notes);
    named.Count(tooClose ? DrawingText::CountBarsTooClose : DrawingText::CountSteelShort, name);
    named.Head(name, FormatText(tooClose ? DrawingText::LeftOutBarsTooClose : DrawingText::LeftOutSteelShort, {name}));
    const BarRange range = MemberBarRange(model, member);
    for (const ArrangementNote& note : notes) {
      // The count of places too close leads its places; each place says it.
      if (note.Problem == ArrangementProblem::LayerTooTight) continue;
      named.Place(name, ArrangementNoteLine(name, note, {}, beam, range));
    }
  }
  // The members the generator cannot hold are among those the judgement draws until the job
  // leaves them out: each its own line.
  const int over = std::clamp(static_cast<int>(overCapacity.size()), 0, summary.drawn);
  for (int k = 0; k < over; ++k) {
    named.Count(DrawingText::CountOverCapacity, overCapacity[static_cast<std::size_t>(k)]);
    named.Head(overCapacity[static_cast<std::size_t>(k)], overCapacity[static_cast<std::size_t>(k)]);
  }
  summary.drawn -= over;
  return summary;
}

std::string CountsLine(const Model& model, const LeftOutSummary& summary) {
  const std::string counts = summary.named.Counts();
  if (counts.empty()) return {};
  const int all = model.DetailingMembers.Count();
  return FormatText(DrawingText::DrawnAndLeftOut, {std::to_string(summary.drawn), std::to_string(all),
                                                   std::to_string(all - summary.drawn), counts});
}

}  // namespace

std::vector<std::string> LeftOutLines(const Model& model, const std::vector<SinceArrange>& compared) {
  return SummariseLeftOut(model, compared, {}).named.Lines();
}

std::vector<std::string> LeftOutMessageLines(const Model& model, const std::vector<SinceArrange>& compared,
                                             const std::vector<std::string>& overCapacity) {
  const LeftOutSummary summary = SummariseLeftOut(model, compared, overCapacity);
  std::vector<std::string> lines;
  if (std::string counts = CountsLine(model, summary); !counts.empty()) lines.push_back(std::move(counts));
  for (std::string& line : summary.named.Lines()) lines.push_back(std::move(line));
  // Over-capacity lines the judgement did not count among those drawn stay named.
  for (std::size_t k = static_cast<std::size_t>(summary.named.Counted(DrawingText::CountOverCapacity)); k < overCapacity.size(); ++k) {
    lines.push_back(overCapacity[k]);
  }
  return lines;
}

std::string DrawnAndLeftOutLine(const Model& model, const std::vector<SinceArrange>& compared, int overCapacity) {
  // Only the counts are wanted: the members over capacity stand for themselves.
  std::vector<std::string> over(static_cast<std::size_t>(std::max(overCapacity, 0)));
  for (std::size_t k = 0; k < over.size(); ++k) over[k] = "\n" + std::to_string(k);
  return CountsLine(model, SummariseLeftOut(model, compared, over));
}

}  // namespace quorvat
