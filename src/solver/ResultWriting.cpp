// The solver's result files of one load case.
#include "solver/ResultWriting.h"

#include <cstdio>

#include "core/ResultFiles.h"

namespace quorvat::solver {

bool WriteCaseResults(const std::string& baseName, int loadCase, const FrameModel& frame,
                      const CaseResults& results, std::string* error) {
  std::vector<TJointResultRecord> displacements(frame.joints.size());
  std::vector<TJointResultRecord> reactions(frame.joints.size());
  for (std::size_t j = 0; j < frame.joints.size(); ++j) {
    displacements[j].JointNumber = frame.joints[j].number;
    displacements[j].Values = results.displacements[j];
    reactions[j].JointNumber = frame.joints[j].number;
    reactions[j].Values = results.reactions[j];
  }
  std::vector<TMemberForceRecord> forces(frame.members.size());
  for (std::size_t m = 0; m < frame.members.size(); ++m) {
    TMemberForceRecord& record = forces[m];
    const MemberForces& member = results.members[m];
    record.MemberNumber = frame.members[m].number;
    record.MemberPosition = frame.members[m].tablePosition;
    record.StationCount = static_cast<int>(member.positions.size());
    for (std::size_t i = 0; i < member.positions.size() && i < ResultStationCapacity; ++i) {
      record.StationPositions[i] = member.positions[i];
      for (std::size_t c = 0; c < 6; ++c) record.Forces[c][i] = member.forces[i][c];
    }
  }
  return WriteJointResultFile(JointDisplacementFileName(baseName, loadCase), displacements, error) &&
         WriteJointResultFile(ReactionFileName(baseName, loadCase), reactions, error) &&
         WriteMemberForceFile(MemberForceFileName(baseName, loadCase), forces, error);
}

void DeleteResultFiles(const std::string& baseName, int loadCaseCount) {
  for (int k = 1; k <= loadCaseCount; ++k) {
    std::remove(MemberForceFileName(baseName, k).c_str());
    std::remove(JointDisplacementFileName(baseName, k).c_str());
    std::remove(ReactionFileName(baseName, k).c_str());
  }
  std::remove(EnvelopeFileName(baseName, loadCaseCount).c_str());
  std::remove(DesignResultFileName(baseName).c_str());
  for (const char* report : {".cvi", ".pl", ".nlt", ".tht", ".tkd", ".tkc", ".tc2", ".ktd"})
    std::remove((baseName + report).c_str());
}

}  // namespace quorvat::solver
