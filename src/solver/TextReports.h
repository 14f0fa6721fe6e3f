// The solver's text reports beside the model: joint displacements (.cvi), reactions (.pl), member
// forces (.nlt) and the combination envelope of the member forces (.tht). Plain aligned tables in
// the model's units, written in TCVN3 with CR LF like every file of the system.
#pragma once

#include <string>
#include <vector>

#include "core/Bien.h"
#include "solver/Combinations.h"
#include "solver/FrameModel.h"

namespace quorvat::solver {

// The unit names of the model: "T", "KN", "KG", "N", "G" and "M", "CM", "MM".
std::string ForceUnitName(int forceFactor);
std::string LengthUnitName(int lengthFactor);

std::vector<std::string> DisplacementReportLines(const Model& model, const FrameModel& frame, const FrameResults& results);
std::vector<std::string> ReactionReportLines(const Model& model, const FrameModel& frame, const FrameResults& results);
std::vector<std::string> MemberForceReportLines(const Model& model, const FrameModel& frame, const FrameResults& results);
std::vector<std::string> EnvelopeReportLines(const Model& model, const FrameModel& frame,
                                             const std::vector<LoadCombination>& combinations,
                                             const std::vector<TMemberEnvelopeRecord>& envelope,
                                             const EnvelopeSources& sources);

// Writes the reports that the model's report switches ask for; false with the reason otherwise.
bool WriteTextReports(const Model& model, const FrameModel& frame, const FrameResults& results,
                      const std::vector<LoadCombination>& combinations,
                      const std::vector<TMemberEnvelopeRecord>& envelope, const EnvelopeSources& sources,
                      std::string* error);

}  // namespace quorvat::solver
