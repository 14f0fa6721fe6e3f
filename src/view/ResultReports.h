// The result reports: the member forces of a load case, the member design per station and the
// joint displacements or reactions, as fixed-width text lines built from the solver's records,
// the heads that stand over those lines, and the banner their printout begins with. Every report
// shows tonnes, metres and centimetres, as its caption and heads say, whatever the model's units.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/Reporter.h"
#include "core/ResultFiles.h"

namespace quorvat {

struct Model;

// Design report modes: columns about axis 3 and axis 2, beams, steel truss members.
inline constexpr int DesignReportColumnAxis3 = 1;
inline constexpr int DesignReportColumnAxis2 = 11;
inline constexpr int DesignReportBeam = 2;
inline constexpr int DesignReportSteelTruss = 3;
// Joint report modes.
inline constexpr int JointReportDisplacements = 1;
inline constexpr int JointReportReactions = 2;

enum class ResultReportKind { MemberForces, MemberDesign, JointDisplacements, JointReactions };

struct ResultReport {
  ResultReportKind kind = ResultReportKind::MemberForces;
  int mode = 0;
  // The model's design codes (Model::ConcreteCode, SteelCode): the design printout's banner names
  // the code the members were designed or checked to.
  int concreteCode = 0;
  int steelCode = 0;
  std::string caption;
  std::vector<std::string> lines;
};

// The lines from records already read (tests build them in memory).
ResultReport MemberForceLines(const Model& model, const std::vector<TMemberForceRecord>& records);
ResultReport DesignLines(const Model& model, int mode, const std::vector<TFrameDesignRecord>& records);
ResultReport JointLines(const Model& model, int mode, const std::vector<TJointResultRecord>& records);

// `InnoilucThanh`, `InTKThanh` and `InCTNut`: the reports of the model's result files. A missing
// file is reported through `reporter` and leaves the list empty.
ResultReport InnoilucThanh(const Model& model, Reporter& reporter);
ResultReport InTKThanh(const Model& model, int mode, Reporter& reporter);
ResultReport InCTNut(const Model& model, int mode, Reporter& reporter);
// The force details of the case shown (InnoilucThanh), or, while the envelope of the combinations
// is shown (case LoadCaseCount + 1, whose records the list does not read), none: a message says
// that the combined forces report lists the envelope and names its menu item.
std::optional<ResultReport> MemberForceDetails(const Model& model, Reporter& reporter);

// The heads over the report's lines, in the lines' own fixed-width layout: each head ends where
// the field it names ends. The column heads of the report's kind, then, where they name no unit,
// a line of the unit of each column (tonnes, metres, centimetres, radians).
std::vector<std::string> ReportHeads(const ResultReport& report);

// The line of the design printout's banner that names the code: the fixed line of the report's
// kind where the model's code is the one it names (TCVN 5574-91 for concrete codes 1 and 0, TCVN
// 5575-91 for steel codes other than 4), else that line naming the code used, TCVN 356-2005 (3),
// BS 8110 (2 and 4, whose members are designed by it) or TCVN 338-2005 (steel code 4), in the
// banner's width.
std::string DesignCodeBanner(const ResultReport& report);
// The printout's text: the banner and heads of the report, then every list line.
std::vector<std::string> ComposeReportPrint(const ResultReport& report);
// The page text of the printout's footer ("Page %d").
std::string ReportPageText(const ResultReport& report);
// The help context of the report's form.
int ReportHelpContext(const ResultReport& report);

}  // namespace quorvat
