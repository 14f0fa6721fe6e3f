// The result reports on records built in memory and on small files written by the codecs: which
// members and joints take part, the stations listed, the units shown, the field widths, missing
// files, and the banner and heads of the printout.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <iterator>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "common/ModelBuilder.h"
#include "common/RecordingReporter.h"
#include "common/TestHome.h"
#include "core/Language.h"
#include "core/NumberFormat.h"
#include "core/Numbers.h"
#include "core/ResultFiles.h"
#include "view/ResultReports.h"
#include "view/ViewTexts.h"

namespace quorvat {
namespace {

// Three members (1, 2 selected, 3 not) and three joints (1 and 2 selected) of one load case.
struct ReportModel {
  Model model;
  qvtest::RecordingReporter reporter;
  ReportModel(int lengthFactor = 1, int forceFactor = 1) {
    qvtest::ModelBuilder build(model);
    for (int j = 1; j <= 3; ++j) build.Joint(j, 0, 0, j);
    build.Member(1, 1, 2);
    build.Member(2, 2, 3);
    build.Member(3, 1, 3);
    model.Members[0].Selected = model.Members[1].Selected = 1;
    model.Nodes[0].Selected = model.Nodes[1].Selected = 1;
    model.LengthFactor = lengthFactor;
    model.ForceFactor = forceFactor;
    model.LoadCaseCount = 1;
    model.CurrentLoadCase = 1;
    const std::filesystem::path folder = qvtest::TestHome() / "reports";
    std::filesystem::create_directories(folder);
    model.ModelBaseName = (folder / "frame").string();
  }
};

TMemberForceRecord Forces(int member, int stations) {
  TMemberForceRecord r;
  r.MemberNumber = member;
  r.MemberPosition = member;
  r.StationCount = stations;
  for (int i = 0; i < stations; ++i) {
    const std::size_t s = static_cast<std::size_t>(i);
    r.StationPositions[s] = 300.0 * i;  // cm
    r.Forces[0][s] = 100;               // kN
    r.Forces[1][s] = -5;
    r.Forces[5][s] = i == 0 ? 2000 : -1250;  // kN cm
  }
  return r;
}

TEST(ResultReports, MemberForcesOfSelectedMembersInTonnesAndMetres) {
  ReportModel m(100, 10);  // centimetres and kilonewtons
  ASSERT_TRUE(WriteMemberForceFile(MemberForceFileName(m.model.ModelBaseName, 1),
                                   {Forces(1, 2), Forces(3, 2), Forces(2, 1)}));
  const ResultReport report = InnoilucThanh(m.model, m.reporter);
  EXPECT_TRUE(m.reporter.messages.empty());
  EXPECT_EQ(report.caption, "Báo cáo nội lực thanh trường hợp tải 1 - Đơn vị Tấn mét");
  ASSERT_EQ(report.lines.size(), 3u) << "member 3 is not selected";
  EXPECT_EQ(report.lines[0], "    1      1     0.00   10.000   -0.500    0.000    0.000    0.000    2.000");
  EXPECT_EQ(report.lines[1], "                 3.00   10.000   -0.500    0.000    0.000    0.000   -1.250");
  EXPECT_EQ(report.lines[2].substr(0, 12), "    2      1");

  // The envelope of the combinations lists nothing.
  ASSERT_TRUE(WriteMemberEnvelopeFile(EnvelopeFileName(m.model.ModelBaseName, 1), {}));
  m.model.CurrentLoadCase = 2;
  EXPECT_TRUE(InnoilucThanh(m.model, m.reporter).lines.empty());
  // The details open no empty list for it: they say which report lists it, in the language shown.
  ASSERT_EQ(m.model.LoadCaseCount, 1);
  EXPECT_FALSE(MemberForceDetails(m.model, m.reporter).has_value());
  ASSERT_EQ(m.reporter.messages.size(), 1u);
  EXPECT_NE(m.reporter.messages[0].find("Báo cáo > Thanh > Nội lực tổ hợp"), std::string::npos) << m.reporter.messages[0];
  m.model.CurrentLoadCase = 1;
  const std::optional<ResultReport> details = MemberForceDetails(m.model, m.reporter);
  ASSERT_TRUE(details.has_value());
  EXPECT_EQ(details->lines, report.lines) << "a load case's details are its report";
  EXPECT_EQ(m.reporter.messages.size(), 1u);

  // A value too wide for its field widens it rather than losing digits.
  TMemberForceRecord wide = Forces(1, 1);
  wide.Forces[0][0] = 1234567890.0;
  m.model.CurrentLoadCase = 1;
  const ResultReport widened = MemberForceLines(m.model, {wide});
  ASSERT_EQ(widened.lines.size(), 1u);
  EXPECT_NE(widened.lines[0].find("123456789.000"), std::string::npos);
  EXPECT_EQ(widened.lines[0].size(), 12u + 7 * 9 + 4);
}

// A design record of `n` stations whose positions are the station numbers (metres), of `m` rows.
TFrameDesignRecord Design(int member, int kind, int n, int m, bool skip = false) {
  TFrameDesignRecord r;
  r.MemberNumber = member;
  r.MemberPosition = member;
  r.MemberDesignKind = kind;
  r.DesignSettingIndex = 1;
  r.StationCount = n;
  r.ReportedStationCount = m;
  r.SkipFirstStation = r.SkipLastStation = skip;
  for (int i = 1; i <= n; ++i) {
    const std::size_t s = static_cast<std::size_t>(i - 1);
    r.StationPositions[s] = i;
    r.Stations[s].Status = 1;
    r.Stations[s].RequiredArea1 = 2.5;
    r.Stations[s].SteelRatio1 = 0.012;
    r.Stations[s].RequiredStirrupSpacing = 15;
    r.DesignForces[s][0] = {1, 20, -30, 0, 0, 0};  // Q2, M3, N ...
    r.DesignForces[s][1] = {0, -8, 4, 0, 0, 0};
  }
  return r;
}

std::vector<std::string> Positions(const ResultReport& report) {
  std::vector<std::string> x;
  for (const std::string& line : report.lines) x.push_back(line.substr(5, 8));
  return x;
}

TEST(ResultReports, DesignListsTheReportedStationsOfRecordsOfTheMode) {
  ReportModel m;
  struct Case {
    const char* what;
    TFrameDesignRecord record;
    int mode;
    std::vector<std::string> positions;
  };
  const Case cases[] = {
      {"skip bytes, n 7, m 3", Design(1, DesignKindBeam, 7, 3, true), DesignReportBeam,
       {"    2.00", "    4.00", "    6.00"}},
      {"a column lists its ends", Design(1, DesignKindColumn, 5, 9), DesignReportColumnAxis3, {"    1.00", "    5.00"}},
      {"m 0", Design(1, DesignKindBeam, 5, 0), DesignReportBeam, {}},
      {"m 1", Design(1, DesignKindBeam, 5, 1), DesignReportBeam, {}},
      {"a step of 0", Design(1, DesignKindBeam, 3, 5, true), DesignReportBeam, {}},
      {"a beam in column mode", Design(1, DesignKindBeam, 5, 2), DesignReportColumnAxis2, {}},
      {"a column in truss mode", Design(1, DesignKindColumn, 5, 2), DesignReportSteelTruss, {}},
      {"an unselected member", Design(3, DesignKindBeam, 5, 2), DesignReportBeam, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(Positions(DesignLines(m.model, c.mode, {c.record})), c.positions) << c.what;

  // Beam fields: areas, ratio in per cent, the stirrups at the ends only, the moments by sign.
  const ResultReport beam = DesignLines(m.model, DesignReportBeam, {Design(1, DesignKindBeam, 3, 3)});
  ASSERT_EQ(beam.lines.size(), 3u);
  EXPECT_EQ(beam.lines[0], "    1    1.00    2.50    1.20    0.00    0.00    150     20.00  -8.00   1.00");
  EXPECT_EQ(beam.lines[1], "         2.00    2.50    1.20    0.00    0.00            20.00  -8.00   1.00");
}

TEST(ResultReports, DoubleClickedMemberJoinsTheSelectedOnes) {
  ReportModel m;
  m.model.QueriedElement = 3;
  const ResultReport report = DesignLines(
      m.model, DesignReportBeam,
      {Design(1, DesignKindBeam, 3, 2), Design(3, DesignKindBeam, 3, 2), Design(2, DesignKindBeam, 3, 2)});
  std::vector<std::string> heads;
  for (const std::string& line : report.lines) heads.push_back(line.substr(0, 5));
  EXPECT_EQ(heads, (std::vector<std::string>{"    1", "     ", "    3", "     ", "    2", "     "}));
}

TEST(ResultReports, DesignForcesInTonnesAndMetresInEveryMode) {
  ReportModel m(100, 1000);  // centimetres and kilograms
  TFrameDesignRecord column = Design(1, DesignKindColumn, 2, 2);
  column.DesignForces[0][0] = {500, 300000, -20000, 0, 0, 0};
  const ResultReport c = DesignLines(m.model, DesignReportColumnAxis3, {column});
  ASSERT_EQ(c.lines.size(), 2u);
  EXPECT_EQ(c.lines[0].substr(c.lines[0].size() - 24), "    -20.00   3.00   0.50");
  TFrameDesignRecord steel = Design(1, DesignKindSteelMember, 2, 2);
  steel.DesignSettingIndex = 0;
  steel.DesignForces[0][0][2] = 12000;
  steel.DesignForces[0][1][2] = -3000;
  const ResultReport s = DesignLines(m.model, DesignReportSteelTruss, {steel});
  ASSERT_EQ(s.lines.size(), 2u);
  EXPECT_EQ(s.lines[0].substr(s.lines[0].size() - 14), "     12     -3");
  EXPECT_NE(s.lines[0].find("     KoD     KoD"), std::string::npos);
}

TEST(ResultReports, JointDisplacementsReadTheSameInCentimetresWhateverTheUnits) {
  struct Case {
    int lengthFactor;
    double translation;
  };
  for (const Case c : {Case{1, 0.01}, Case{100, 1.0}, Case{1000, 10.0}}) {
    ReportModel m(c.lengthFactor, 1);
    TJointResultRecord r;
    r.JointNumber = 2;
    r.Values = {c.translation, 0, -2.5 * c.translation, 0.001, 0, 0};
    const ResultReport report = JointLines(m.model, JointReportDisplacements, {r});
    ASSERT_EQ(report.lines.size(), 1u);
    EXPECT_EQ(report.lines[0], "    2     1     1.0000    0.0000  -2.5000   0.0010   0.0000   0.0000");
  }
  // Reactions of a kN, cm model in tonnes and tonne-metres.
  ReportModel m(100, 10);
  TJointResultRecord reaction;
  reaction.JointNumber = 1;
  reaction.Values = {10, 0, 0, 0, 0, 1000};
  EXPECT_EQ(JointLines(m.model, JointReportReactions, {reaction}).lines.at(0).substr(11, 11), "     1.0000");
  EXPECT_EQ(JointLines(m.model, JointReportReactions, {reaction}).lines.at(0).substr(59), "   1.0000");
}

TEST(ResultReports, OneQueriedJointStopsAfterItsRecord) {
  ReportModel m;
  m.model.QueriedElement = 3;  // not selected: the double click names it
  std::vector<TJointResultRecord> records(4);
  const int numbers[] = {1, 3, 3, 2};
  for (std::size_t i = 0; i < records.size(); ++i) records[i].JointNumber = numbers[i];
  EXPECT_EQ(JointLines(m.model, JointReportReactions, records).lines.size(), 1u);
  m.model.QueriedElement = 0;
  EXPECT_EQ(JointLines(m.model, JointReportReactions, records).lines.size(), 2u) << "the selected joints 1 and 2";
}

// Lines follow the records; each record lists every selected, visible element bearing its number,
// whatever the table's order, and a number no element bears lists nothing.
TEST(ResultReports, RecordsFindTheirElementsByNumberWhateverTheTableOrder) {
  Model model;
  qvtest::ModelBuilder build(model);
  for (const int j : {9, 4, 7, 4}) build.Joint(j, 0, 0, j);  // joint 4 twice
  for (const int e : {9, 4, 7, 4}) build.Member(e, 9, 7);     // member 4 twice
  for (std::size_t i = 0; i < 4; ++i) model.Nodes[i].Selected = model.Members[i].Selected = 1;
  model.Nodes[2].Visible[ActiveViewSlot(model)] = 0;  // joint 7 hidden
  model.Members[2].Selected = 0;                      // member 7 not selected
  model.LoadCaseCount = model.CurrentLoadCase = 1;
  const int numbers[] = {4, 7, 12, 9, 0, -3};
  std::vector<TMemberForceRecord> forces;
  std::vector<TJointResultRecord> joints;
  for (const int n : numbers) {
    forces.push_back(Forces(n, 1));
    joints.emplace_back().JointNumber = n;
  }
  const auto heads = [](const ResultReport& report) {
    std::vector<int> numbers;
    for (const std::string& line : report.lines) numbers.push_back(std::stoi(line.substr(0, 5)));
    return numbers;
  };
  EXPECT_EQ(heads(MemberForceLines(model, forces)), (std::vector<int>{4, 4, 9}));
  EXPECT_EQ(heads(JointLines(model, JointReportDisplacements, joints)), (std::vector<int>{4, 4, 9}));
}

// Where the fields of a line whose every field is written end: at the end of each run of characters.
std::set<std::size_t> FieldEnds(const std::string& line) {
  std::set<std::size_t> ends;
  for (std::size_t i = 0; i < line.size(); ++i)
    if (line[i] != ' ' && (i + 1 == line.size() || line[i + 1] == ' ')) ends.insert(i + 1);
  return ends;
}

// Every head stands in the field it names: in both languages and in every report, each word of the
// heads ends where a field of the lines ends and begins after the field before it, and the heads
// name every field. (Once the labels were spread over the form apart from the lines, and a beam's
// moments stood under the torsion's head.)
TEST(ResultReports, EveryHeadStandsOverItsField) {
  ReportModel m;
  TMemberForceRecord forces = Forces(1, 2);
  for (std::size_t c = 0; c < 6; ++c) forces.Forces[c][0] = 10.0 * static_cast<double>(c + 1);
  TJointResultRecord joint;
  joint.JointNumber = 1;
  joint.Values = {0.01, 0.02, 0.03, 0.004, 0.005, 0.006};
  TFrameDesignRecord column = Design(1, DesignKindColumn, 2, 2);
  column.DesignForces[0][2] = {1, 20, -30, 2, 15, 0};  // the forces about axis 2
  const struct {
    const char* what;
    ResultReport report;
  } reports[] = {
      {"member forces", MemberForceLines(m.model, {forces})},
      {"displacements", JointLines(m.model, JointReportDisplacements, {joint})},
      {"reactions", JointLines(m.model, JointReportReactions, {joint})},
      {"column about 3", DesignLines(m.model, DesignReportColumnAxis3, {column})},
      {"column about 2", DesignLines(m.model, DesignReportColumnAxis2, {column})},
      {"beam", DesignLines(m.model, DesignReportBeam, {Design(1, DesignKindBeam, 2, 2)})},
      {"truss", DesignLines(m.model, DesignReportSteelTruss, {Design(1, DesignKindSteelMember, 2, 2)})},
  };
  for (const int table : {EnglishTable, VietnameseTable}) {
    LoadLanguageTable(table);
    for (const auto& [what, report] : reports) {
      ASSERT_FALSE(report.lines.empty()) << what;
      const std::set<std::size_t> fields = FieldEnds(report.lines[0]);
      std::set<std::size_t> named;
      for (const std::string& head : ReportHeads(report)) {
        for (const std::size_t end : FieldEnds(head)) {
          const std::size_t begin = head.find_last_of(' ', end - 1) == std::string::npos ? 0 : head.find_last_of(' ', end - 1) + 1;
          const auto field = fields.find(end);
          EXPECT_NE(field, fields.end()) << what << ", table " << table << ": \"" << head.substr(begin, end - begin)
                                         << "\" ends at " << end << " in\n" << head << "\n" << report.lines[0];
          if (field == fields.end()) continue;
          const std::size_t fieldBegin = field == fields.begin() ? 0 : *std::prev(field);
          EXPECT_GE(begin, fieldBegin) << what << ", table " << table << ": \"" << head.substr(begin, end - begin)
                                       << "\" reaches into the field before";
          named.insert(end);
        }
      }
      EXPECT_EQ(named, fields) << what << ", table " << table;
    }
  }
  LoadLanguageTable(VietnameseTable);

  // The units stand beside the values: tonnes and tonne-metres under the forces.
  const std::vector<std::string> heads = ReportHeads(MemberForceLines(m.model, {forces}));
  ASSERT_EQ(heads.size(), 3u);
  EXPECT_EQ(heads[1].substr(heads[1].size() - 9), "       M3");
  EXPECT_EQ(heads[2], "                    m        T        T        T       TM       TM       TM");
}

TEST(ResultReports, MissingFilesAreReportedAndLeaveTheListEmpty) {
  ReportModel m;
  m.model.ModelBaseName = (qvtest::TestHome() / "reports" / "absent").string();
  EXPECT_TRUE(InCTNut(m.model, JointReportDisplacements, m.reporter).lines.empty());
  EXPECT_TRUE(InCTNut(m.model, JointReportReactions, m.reporter).lines.empty());
  EXPECT_TRUE(InTKThanh(m.model, DesignReportBeam, m.reporter).lines.empty());
  EXPECT_TRUE(InnoilucThanh(m.model, m.reporter).lines.empty());
  EXPECT_EQ(m.reporter.messages,
            (std::vector<std::string>{GetText(11004) + "1", GetText(11007) + "1", GetText(11430),
                                      "Không tồn tại tệp tin nội lực phương án tải 1"}));
}

// The design printout's banner names the code the model was designed to: the fixed lines for TCVN
// 5574-91 (and a model without a code line) and for TCVN 5575-91 steel, the same line naming TCVN
// 356-2005, BS 8110 (the codes designed by it) or TCVN 338-2005 otherwise, as wide as before.
TEST(ResultReports, DesignBannerNamesTheCodeTheModelUsed) {
  struct Case {
    int language, mode, concrete, steel;
    std::string line;  // empty: the fixed line of the mode
  };
  const int shown = CurrentLanguage();
  const std::string in = std::string(14, ' ') + "|";
  const Case cases[] = {
      {LanguageEnglish, DesignReportBeam, 1, 1, ""},
      {LanguageEnglish, DesignReportBeam, 0, 0, ""},
      {LanguageEnglish, DesignReportBeam, 3, 4, in + "    BEAM CONCRETE DESIGN ACCORDING TO TCVN 356-2005    |"},
      {LanguageEnglish, DesignReportColumnAxis3, 3, 1, in + "    COLUMN CONCRETE DESIGN ACCORDING TO TCVN 356-2005  |"},
      {LanguageEnglish, DesignReportColumnAxis2, 4, 1, in + "    COLUMN CONCRETE DESIGN ACCORDING TO BS 8110        |"},
      {LanguageEnglish, DesignReportBeam, 2, 1, in + "    BEAM CONCRETE DESIGN ACCORDING TO BS 8110          |"},
      {LanguageEnglish, DesignReportSteelTruss, 3, 1, ""},
      {LanguageEnglish, DesignReportSteelTruss, 1, 4, in + "    TRUSS STEEL CHECK ACCORDING TO TCVN 338-2005       |"},
      {LanguageVietnamese, DesignReportBeam, 1, 4, ""},
      {LanguageVietnamese, DesignReportColumnAxis3, 0, 1, ""},
      {LanguageVietnamese, DesignReportBeam, 3, 1, in + "   KET QUA THIET KE CAU KIEN DAM BTCT THEO TCVN 356-2005|"},
      {LanguageVietnamese, DesignReportColumnAxis3, 3, 1, in + "   KET QUA THIET KE CAU KIEN COT BTCT THEO TCVN 356-2005|"},
      {LanguageVietnamese, DesignReportBeam, 4, 1, in + "    KET QUA THIET KE CAU KIEN DAM BTCT THEO BS 8110     |"},
      {LanguageVietnamese, DesignReportSteelTruss, 1, 4, in + "   KET QUA KIEM TRA CAU KIEN DAN THEP THEO TCVN 338-2005|"},
  };
  for (const Case& c : cases) {
    SetCurrentLanguage(c.language);
    ReportModel m;
    m.model.ConcreteCode = c.concrete;
    m.model.SteelCode = c.steel;
    const ResultReport report = DesignLines(m.model, c.mode, {});
    const std::vector<std::string> print = ComposeReportPrint(report);
    ASSERT_GT(print.size(), 4u);
    const int fixed = c.mode == DesignReportBeam ? 11435 : c.mode == DesignReportSteelTruss ? 11436 : 11434;
    EXPECT_EQ(print[4], c.line.empty() ? GetText(fixed) : c.line) << c.mode << " " << c.concrete << " " << c.steel;
    EXPECT_EQ(print[4].size(), GetText(fixed).size()) << "the banner's box keeps its width";
  }
  SetCurrentLanguage(shown);
}

TEST(ResultReports, PrintoutBeginsWithTheBannerAndHeadsOfItsReport) {
  const std::string f56 = std::string(14, ' ') + "|" + std::string(56, '=') + "|";
  const std::string f55 = std::string(14, ' ') + "|" + std::string(55, '=') + "|";
  const std::string f56b = std::string(14, ' ') + std::string(56, '=') + "|";
  const auto ornament = [](int before, int after) {
    return std::string(14, ' ') + "|" + std::string(before, ' ') + "oo0oo" + std::string(after, ' ') + "|";
  };
  ResultReport design;
  design.kind = ResultReportKind::MemberDesign;
  design.mode = DesignReportBeam;
  const std::vector<std::string> beam = ComposeReportPrint(design);
  EXPECT_EQ(beam, (std::vector<std::string>{f56, GetText(11431), ornament(25, 26), ornament(25, 26), GetText(11435),
                                            f56, "", GetText(11440), GetText(11441), GetText(11442)}))
      << "an empty list prints the banner and heads only";
  design.mode = DesignReportColumnAxis2;
  const std::vector<std::string> axis2 = ComposeReportPrint(design);
  design.mode = DesignReportColumnAxis3;
  // Columns about axis 2 print the banner and heads of axis 3, but for the forces they list.
  std::vector<std::string> axis3 = ComposeReportPrint(design);
  ASSERT_EQ(axis3.size(), axis2.size());
  std::string& names = axis3[axis3.size() - 2];
  ASSERT_EQ(names.substr(names.size() - 13), "    M3     Q2");
  names.replace(names.size() - 13, 13, "    M2     Q3");
  EXPECT_EQ(axis2, axis3);

  ResultReport forces;
  forces.lines = {"a", "b"};
  const std::vector<std::string> f = ComposeReportPrint(forces);
  ASSERT_EQ(f.size(), 18u);
  EXPECT_EQ(f[2], ornament(22, 29));
  EXPECT_EQ(f[13], GetText(11218)) << "the legend, then the heads the screen shows";
  EXPECT_EQ(std::vector<std::string>(f.begin() + 13, f.begin() + 16), ReportHeads(forces));
  EXPECT_EQ(f[16], "a");

  ResultReport joints;
  joints.kind = ResultReportKind::JointDisplacements;
  const std::vector<std::string> d = ComposeReportPrint(joints);
  EXPECT_EQ(d[0], f55);
  EXPECT_EQ(d[2], ornament(22, 28));
  EXPECT_EQ(d[5], f55);
  EXPECT_EQ(d[d.size() - 2], GetText(11020));
  EXPECT_EQ(d.back(), ReportHeads(joints).back()) << "the units under the heads";
  joints.kind = ResultReportKind::JointReactions;
  const std::vector<std::string> r = ComposeReportPrint(joints);
  EXPECT_EQ(r[3], GetText(TextId::ReactionPrintTitle));
  EXPECT_EQ(r[4], GetText(TextId::ReactionPrintUnits));
  EXPECT_EQ(r[5], f56b);
  EXPECT_EQ(r[r.size() - 2], GetText(11027));
  EXPECT_EQ(r[3].size(), d[3].size()) << "the reaction lines keep the frame of the banner";
}

}  // namespace
}  // namespace quorvat

namespace quorvat {
namespace {

// The column design report about axis 2 lists N, M2 and Q3 (design row 3): its heads say M2 and
// Q3 where the report about axis 3 says M3 and Q2, in both languages, on the screen and printed.
TEST(ResultReports, ColumnHeadsAboutAxisTwoNameMomentTwoAndShearThree) {
  ReportModel m;
  TFrameDesignRecord column = Design(1, DesignKindColumn, 2, 2);
  for (const int table : {EnglishTable, VietnameseTable}) {
    LoadLanguageTable(table);
    const ResultReport axis3 = DesignLines(m.model, DesignReportColumnAxis3, {column});
    const ResultReport axis2 = DesignLines(m.model, DesignReportColumnAxis2, {column});
    const std::vector<std::string> heads3 = ReportHeads(axis3), heads2 = ReportHeads(axis2);
    ASSERT_EQ(heads3.size(), heads2.size());
    ASSERT_GE(heads2.size(), 2u);
    const std::string names3 = heads3[1], names2 = heads2[1];
    EXPECT_EQ(names3.substr(names3.size() - 13), "    M3     Q2") << table;
    EXPECT_EQ(names2.substr(names2.size() - 13), "    M2     Q3") << table;
    EXPECT_EQ(names2.substr(0, names2.size() - 13), names3.substr(0, names3.size() - 13)) << table;
    EXPECT_EQ(heads2[0], heads3[0]);
    const std::vector<std::string> printed = ComposeReportPrint(axis2);
    EXPECT_NE(std::find(printed.begin(), printed.end(), names2), printed.end()) << table;
  }
  LoadLanguageTable(VietnameseTable);
}

}  // namespace
}  // namespace quorvat
