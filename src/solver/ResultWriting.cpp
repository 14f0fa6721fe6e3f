// The solver's result files, each written record by record.
#include "solver/ResultWriting.h"

#include <cstdio>
#include <optional>

#include "core/ResultFiles.h"
#include "core/ResultSetMark.h"
#include "core/TextFile.h"
#include "solver/TextReports.h"

namespace quorvat::solver {

bool WriteCaseResults(const std::string& baseName, int loadCase, const FrameModel& frame,
                      const CaseResults& results, std::string* error) {
  ResultFileWriter displacements(JointDisplacementFileName(baseName, loadCase), FileSync::Later);
  ResultFileWriter reactions(ReactionFileName(baseName, loadCase), FileSync::Later);
  TJointResultRecord joint;
  for (std::size_t j = 0; j < frame.joints.size(); ++j) {
    joint.JointNumber = frame.joints[j].number;
    joint.Values = results.displacements[j];
    displacements.Append(joint);
    joint.Values = results.reactions[j];
    reactions.Append(joint);
  }
  if (!displacements.Commit(error) || !reactions.Commit(error)) return false;
  ResultFileWriter forces(MemberForceFileName(baseName, loadCase), FileSync::Later);
  TMemberForceRecord record;
  for (std::size_t m = 0; m < frame.members.size(); ++m) {
    const MemberForces& member = results.members[m];
    record = TMemberForceRecord{};
    record.MemberNumber = frame.members[m].number;
    record.MemberPosition = frame.members[m].tablePosition;
    record.StationCount = static_cast<int>(member.positions.size());
    for (std::size_t i = 0; i < member.positions.size() && i < ResultStationCapacity; ++i) {
      record.StationPositions[i] = member.positions[i];
      for (std::size_t c = 0; c < 6; ++c) record.Forces[c][i] = member.forces[i][c];
    }
    if (!forces.Append(record)) break;
  }
  return forces.Commit(error);
}

bool WriteEnvelopeFiles(const Model& model, const FrameModel& frame, const FrameResults& results,
                        const std::vector<LoadCombination>& combinations, std::string* error, const std::string& note) {
  ResultFileWriter envelope(EnvelopeFileName(model.ModelBaseName, model.LoadCaseCount), FileSync::Later);
  // The envelope report of the member forces, when the switches ask for it.
  const bool reported = model.OutputSwitches[4] && !combinations.empty();
  std::optional<SafeFileStream> report;
  if (reported) report.emplace(model.ModelBaseName + ".tht", FileSync::Later);
  const ReportLineSink line = [&report](const std::string& text) { report->WriteLine(text); };
  if (reported) WriteEnvelopeReportHead(model, combinations, line, note);
  TMemberEnvelopeRecord record;
  std::vector<std::array<int, 12>> sources;
  for (std::size_t m = 0; m < frame.members.size(); ++m) {
    BuildMemberEnvelope(frame, results, combinations, m, record, &sources);
    if (!envelope.Append(record)) break;
    if (reported) WriteEnvelopeReportMember(frame.members[m].number, record, sources, combinations, line);
  }
  return envelope.Commit(error) && (!reported || report->Commit(error));
}

std::vector<std::string> ResultFileNames(const std::string& baseName, int loadCaseCount) {
  std::vector<std::string> names;
  for (int k = 1; k <= loadCaseCount; ++k) {
    names.push_back(MemberForceFileName(baseName, k));
    names.push_back(JointDisplacementFileName(baseName, k));
    names.push_back(ReactionFileName(baseName, k));
  }
  names.push_back(EnvelopeFileName(baseName, loadCaseCount));
  names.push_back(DesignResultFileName(baseName));
  for (const char* report : TextReportExtensions) names.push_back(baseName + report);
  return names;
}

void DeleteResultFiles(const std::string& baseName, int loadCaseCount) {
  // The mark first: a set from which some files are gone is then never taken for a whole one.
  std::remove(ResultSetMarkFileName(baseName).c_str());
  for (const std::string& name : ResultFileNames(baseName, loadCaseCount)) {
    std::remove(name.c_str());
    RemoveStaleTemporaries(name, ".");  // left by a run killed while writing
  }
  RemoveStaleTemporaries(ResultSetMarkFileName(baseName), ".");
}

bool MarkResultSetWhole(const std::string& baseName, int loadCaseCount, std::string* error) {
  return WriteResultSetMark(baseName, ResultFileNames(baseName, loadCaseCount), error);
}

bool SyncResultFiles(const std::string& baseName, int loadCaseCount, std::string* error) {
  return SyncFiles(ResultFileNames(baseName, loadCaseCount), error);
}

}  // namespace quorvat::solver
