// The solver's result files, each written record by record.
#include "solver/ResultWriting.h"

#include <cstdio>
#include <optional>

#include "core/ResultFiles.h"
#include "core/TextFile.h"
#include "solver/TextReports.h"

namespace quorvat::solver {

bool WriteCaseResults(const std::string& baseName, int loadCase, const FrameModel& frame,
                      const CaseResults& results, std::string* error) {
  ResultFileWriter displacements(JointDisplacementFileName(baseName, loadCase));
  ResultFileWriter reactions(ReactionFileName(baseName, loadCase));
  TJointResultRecord joint;
  for (std::size_t j = 0; j < frame.joints.size(); ++j) {
    joint.JointNumber = frame.joints[j].number;
    joint.Values = results.displacements[j];
    displacements.Append(joint);
    joint.Values = results.reactions[j];
    reactions.Append(joint);
  }
  if (!displacements.Commit(error) || !reactions.Commit(error)) return false;
  ResultFileWriter forces(MemberForceFileName(baseName, loadCase));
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
                        const std::vector<LoadCombination>& combinations, std::string* error) {
  ResultFileWriter envelope(EnvelopeFileName(model.ModelBaseName, model.LoadCaseCount));
  // The envelope report of the member forces, when the switches ask for it.
  const bool reported = model.OutputSwitches[4] && !combinations.empty();
  std::optional<SafeFileStream> report;
  if (reported) report.emplace(model.ModelBaseName + ".tht");
  const ReportLineSink line = [&report](const std::string& text) { report->WriteLine(text); };
  if (reported) WriteEnvelopeReportHead(model, combinations, line);
  TMemberEnvelopeRecord record;
  std::vector<std::array<int, 12>> sources;
  for (std::size_t m = 0; m < frame.members.size(); ++m) {
    BuildMemberEnvelope(frame, results, combinations, m, record, &sources);
    if (!envelope.Append(record)) break;
    if (reported) WriteEnvelopeReportMember(frame.members[m].number, record, sources, combinations, line);
  }
  return envelope.Commit(error) && (!reported || report->Commit(error));
}

void DeleteResultFiles(const std::string& baseName, int loadCaseCount) {
  for (int k = 1; k <= loadCaseCount; ++k) {
    std::remove(MemberForceFileName(baseName, k).c_str());
    std::remove(JointDisplacementFileName(baseName, k).c_str());
    std::remove(ReactionFileName(baseName, k).c_str());
  }
  std::remove(EnvelopeFileName(baseName, loadCaseCount).c_str());
  std::remove(DesignResultFileName(baseName).c_str());
  for (const char* report : TextReportExtensions) std::remove((baseName + report).c_str());
}

}  // namespace quorvat::solver
