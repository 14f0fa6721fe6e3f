// The messages of a failed analysis, in Vietnamese and English.
#pragma once

#include <string>
#include <vector>

#include "solver/FrameModel.h"

namespace quorvat::solver {

// "UX", "UY", "UZ", "RX", "RY", "RZ" for direction 0..5.
const char* DirectionName(int direction);

SolverError ZeroLengthMemberError(int member);
SolverError RigidZonesTooLongError(int member);
SolverError MechanismError(int joint, int direction);
// The free motions of the structure that a load acts along, each by its last joint and direction
// in table order, the joints it moves and the members out of work that would hold it (tension- or
// compression-only members: none when there are none); and the load case or, when one is named,
// the combination.
struct LoadedMotion {
  int joint = 0;
  int direction = 0;
  std::vector<int> joints;
  std::vector<int> slackMembers;
};
SolverError LoadedMotionError(const std::vector<LoadedMotion>& motions, int loadCase, const std::string& combination);
// "3, 4, 5".
std::string NumberList(const std::vector<int>& numbers);
SolverError MemberMechanismError(int member);
SolverError NotSettledError(int loadCase, int iterations);
SolverError NotSettledCombinationError(const std::string& combination, int iterations);
SolverError NoMaterialError(int member);
SolverError NoSectionError(int member);
SolverError UnknownMaterialError(int member, const std::string& name);
SolverError UnknownSectionError(int member, const std::string& name);
SolverError BadSectionError(int member, const std::string& name);
SolverError BadMaterialError(int member, const std::string& name);
SolverError MissingJointError(int member, int joint);
SolverError NotPlaneError(int joint);
// The reader's reasons come in each language: the Vietnamese line carries the first, the English
// line the second.
SolverError ModelUnreadableError(const std::string& path, const std::string& vietnameseReason,
                                 const std::string& englishReason);
SolverError TooManyMembersError(std::size_t members);
SolverError NoModelPathError(const std::string& reason);
SolverError ResultWriteError(const std::string& reason);
SolverError NoLoadCaseError();

// The message in the report language (solver/ReportLanguage.h): with both, Vietnamese first and
// English on the next line.
std::string MessageText(const SolverError& error);

}  // namespace quorvat::solver

namespace quorvat::solver {
SolverError NoWindDataError(int member, int loadCase);
}  // namespace quorvat::solver

namespace quorvat::solver {
SolverError UnknownDesignError(int member, const std::string& name);
SolverError ConcreteGradeError(int member, const std::string& grade);
SolverError SteelGroupError(int member, const std::string& group);
SolverError DesignSectionError(int member, const std::string& section);

// A model whose plates cannot be analysed.
SolverError PlateMissingJointError(int plate, int joint);
SolverError PlateNoMaterialError(int plate);
SolverError PlateNoSectionError(int plate);
SolverError PlateUnknownMaterialError(int plate, const std::string& name);
SolverError PlateUnknownSectionError(int plate, const std::string& name);
SolverError PlateBadMaterialError(int plate, const std::string& name);
SolverError PlateBadSectionError(int plate, const std::string& name);
SolverError PlateShapeError(int plate);
}  // namespace quorvat::solver
