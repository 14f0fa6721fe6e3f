// The solver's text reports beside the model: joint displacements (.cvi), reactions (.pl), member
// forces (.nlt) and the combination envelope of the member forces (.tht). Plain aligned tables in
// the model's units, written in TCVN3 with CR LF like every file of the system. Their titles, labels
// and column heads are in the report language (solver/ReportLanguage.h).
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "core/Bien.h"
#include "solver/Combinations.h"
#include "solver/FrameModel.h"

namespace quorvat::solver {

// The unit names of the model: "T", "KN", "KG", "N", "G" and "M", "CM", "MM".
std::string ForceUnitName(int forceFactor);
std::string LengthUnitName(int lengthFactor);

// Receives the lines of a report one by one (without their line ends).
using ReportLineSink = std::function<void(const std::string&)>;

// Each report line by line, so that a writer holds no more than a line of it.
void WriteDisplacementReport(const Model& model, const FrameModel& frame, const FrameResults& results,
                             const ReportLineSink& out);
void WriteReactionReport(const Model& model, const FrameModel& frame, const FrameResults& results,
                         const ReportLineSink& out);
void WriteMemberForceReport(const Model& model, const FrameModel& frame, const FrameResults& results,
                            const ReportLineSink& out);
// The envelope report: its head (the combinations, a note on how they were solved when there is
// one, and the column titles), then each member's lines.
void WriteEnvelopeReportHead(const Model& model, const std::vector<LoadCombination>& combinations,
                             const ReportLineSink& out, const std::string& note = {});
void WriteEnvelopeReportMember(int memberNumber, const TMemberEnvelopeRecord& record,
                               const std::vector<std::array<int, 12>>& sources,
                               const std::vector<LoadCombination>& combinations, const ReportLineSink& out);

// The free motions of the structure held at rest in one load state, a sentence each: the joints
// and the slack members.
std::vector<std::string> HeldMotionLines(const std::vector<HeldMotion>& motions);

// The same reports as lists of lines.
std::vector<std::string> DisplacementReportLines(const Model& model, const FrameModel& frame, const FrameResults& results);
std::vector<std::string> ReactionReportLines(const Model& model, const FrameModel& frame, const FrameResults& results);
std::vector<std::string> MemberForceReportLines(const Model& model, const FrameModel& frame, const FrameResults& results);
std::vector<std::string> EnvelopeReportLines(const Model& model, const FrameModel& frame,
                                             const std::vector<LoadCombination>& combinations,
                                             const std::vector<TMemberEnvelopeRecord>& envelope,
                                             const EnvelopeSources& sources);

// Writes the joint and member reports that the model's report switches ask for (.cvi, .pl, .nlt),
// each line by line into its file; false with the reason otherwise. The envelope report goes with
// the envelope file (WriteEnvelopeFiles of solver/ResultWriting.h).
bool WriteTextReports(const Model& model, const FrameModel& frame, const FrameResults& results, std::string* error);

}  // namespace quorvat::solver
