// The reinforcement arrangement run: every detailing member's bars and bar schedule from the
// solver's design results.
#include "reinforcement/ArrangementRun.h"

#include <cstdio>
#include <vector>

#include "core/Language.h"
#include "core/ResultFiles.h"
#include "core/Tcvn3.h"
#include "reinforcement/ArrangementCheck.h"
#include "reinforcement/ArrangementWork.h"
#include "reinforcement/BarSchedule.h"
#include "reinforcement/BeamLayout.h"
#include "reinforcement/ColumnLayout.h"
#include "reinforcement/ReinforcementTexts.h"

namespace quorvat {

namespace {

// The model members any detailing member names: only their records are kept from the file.
std::vector<bool> WantedMembers(const Model& model) {
  std::vector<bool> wanted(static_cast<std::size_t>(ResultNumberLimit) + 1, false);
  for (int i = 1; i <= model.DetailingMembers.Count(); ++i) {
    const TDetailingMember& member = model.DetailingMembers[i];
    for (int s = 0; s < member.SpanCount; ++s) {
      const TDetailingSpan& span = member.Spans[static_cast<std::size_t>(s)];
      for (int k = 0; k < span.MemberCount; ++k) wanted[span.SpanMembers[static_cast<std::size_t>(k)]] = true;
    }
  }
  return wanted;
}

std::string Area(double area) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", area);
  return text;
}

std::string NoteLine(const std::string& name, const ArrangementNote& note, const std::string& resultPath, bool beam) {
  const std::string value = std::to_string(note.Value);
  const int faceText = beam ? (note.Face == 1 ? ReinforcementText::FaceBottom : ReinforcementText::FaceTop)
                            : (note.Face == 1 ? ReinforcementText::FaceSide1 : ReinforcementText::FaceSide2);
  const std::string face = GetText(faceText);
  switch (note.Problem) {
    case ArrangementProblem::NoResultFile: return FormatText(TextId::ArrangeNoResultFile, {name, resultPath});
    case ArrangementProblem::NoRecord: return FormatText(TextId::ArrangeNoRecord, {name, value});
    case ArrangementProblem::UndefinedSetting: return FormatText(TextId::ArrangeUndefinedSetting, {name, value});
    case ArrangementProblem::DiameterNotBarSize: return FormatText(TextId::ArrangeDiameterNotBarSize, {name, value});
    case ArrangementProblem::NoSpanLength: return FormatText(TextId::ArrangeNoSpanLength, {name, value});
    case ArrangementProblem::NoBarsFit: return FormatText(TextId::ArrangeNoBarsFit, {name, value});
    case ArrangementProblem::TooManyMarks: return FormatText(TextId::ArrangeTooManyMarks, {name});
    case ArrangementProblem::TopCornerNotMet: return FormatText(TextId::ArrangeTopCornerNotMet, {name});
    case ArrangementProblem::BottomCornerNotMet: return FormatText(TextId::ArrangeBottomCornerNotMet, {name});
    case ArrangementProblem::ShortThird:
      return FormatText(ReinforcementText::ShortThird,
                        {name, value, std::to_string(note.Third), face, Area(note.Required), Area(note.Provided)});
    case ArrangementProblem::ShortSupport:
      return FormatText(ReinforcementText::ShortSupport, {name, value, face, Area(note.Required), Area(note.Provided)});
    case ArrangementProblem::ShortSegment:
      return FormatText(ReinforcementText::ShortSegment, {name, value, face, Area(note.Required), Area(note.Provided)});
  }
  return {};
}

}  // namespace

int ArrangeReinforcement(Model& model, Reporter& reporter, const std::function<void()>& betweenMembers) {
  reporter.SetStatusText(GetText(ReinforcementText::ArrangingStatus));
  reporter.SetProgress(0);

  const std::string path = DesignResultFileName(model.ModelBaseName);
  const DesignResultIndex results =
      DesignResultIndex::Read(path, static_cast<int>(model.Members.size()), WantedMembers(model));
  ArrangementWork work(model, results, ModelLengthUnit(model));

  std::string lines;
  int arranged = 0;
  const int n = model.DetailingMembers.Count();
  for (int i = 1; i <= n; ++i) {
    TDetailingMember& member = model.DetailingMembers[i];
    if (member.Kind == 1) ArrangeBeamBars(member, work);
    else ArrangeColumnBars(member, work);
    if (member.Arranged != 0) {
      if (work.emptyThirds > 0) work.notes.push_back({ArrangementProblem::NoBarsFit, work.emptyThirds});
      if (!BuildBarSchedule(member)) {
        member.Arranged = 0;
        work.notes.push_back({ArrangementProblem::TooManyMarks, 0});
      } else {
        // Whatever the layout could or could not do, every place that the bars leave short of
        // the design is named.
        for (const ArrangementNote& note : CheckProvidedSteel(member, work.demands)) work.notes.push_back(note);
      }
    }
    if (member.Arranged != 0) ++arranged;
    const std::string name = Tcvn3ToUtf8(member.Name.view());
    for (const ArrangementNote& note : work.notes) lines += "\n" + NoteLine(name, note, path, member.Kind == 1);
    reporter.SetProgress(i * (100 / n));
    if (betweenMembers) betweenMembers();
  }

  reporter.SetStatusText("");
  reporter.SetProgress(0);
  if (!lines.empty()) reporter.ShowMessageBox(GetText(TextId::ArrangementIncomplete) + lines);
  return arranged;
}

}  // namespace quorvat
