// The messages of a member design that cannot be done: each problem names the member, and the run
// fails with all of them together, so that one run shows every member to mend.
#pragma once

#include <string>
#include <vector>

#include "solver/FrameModel.h"

namespace quorvat::solver {

// `at` is the station as the reports write it ("x = 3.000 M"); forces are texts with their units.
SolverError TooFewStationsProblem(int member, int stations);
SolverError NoLeverArmProblem(int member, const std::string& section, const std::string& depth,
                              const std::string& covers);
SolverError StrutProblem(int member, const std::string& at, const std::string& shear, const std::string& limit);
SolverError NoStirrupsProblem(int member, const std::string& at, const std::string& shear,
                              const std::string& concreteShear);
SolverError ColumnTooSmallProblem(int member, const std::string& at, const std::string& axial);
SolverError TooSlenderProblem(int member, const std::string& slenderness, const std::string& limit);
SolverError EffectiveLengthProblem(int member, const std::string& definition, const std::string& text);
SolverError NoModulusProblem(int member, const std::string& material);
// A steel definition whose effective-length factor (MUY=, in and out of the plane) is not positive.
SolverError SteelLengthFactorProblem(int member, const std::string& definition, const std::string& factors);
// A truss member whose area lost to holes (AGY=, cm2) leaves no net area of its section (cm2).
SolverError SteelNetAreaProblem(int member, const std::string& definition, const std::string& lost,
                                const std::string& area);
// Steel members to check under a steel code the solver does not follow (the AISC codes).
SolverError UnsupportedSteelCodeError(const std::string& code);
// The design under the concrete codes paired with BS 8110.
SolverError NoBs8110ConcreteStrengthProblem(int member, const std::string& grade);
SolverError NoBs8110SteelStrengthProblem(int member, const std::string& group);
SolverError Bs8110ShearLimitProblem(int member, const std::string& at, const std::string& shear, const std::string& limit);
SolverError Bs8110CompressionSteelProblem(int member, const std::string& at);

// All the problems as one failure (the first twenty listed, then how many more).
SolverError DesignProblemsError(const std::vector<SolverError>& problems);

}  // namespace quorvat::solver
