// The analysis program run as the main program runs it: in the work folder, without arguments or
// with the language option.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "common/AnalysisProgramRun.h"
#include "ModelTestSupport.h"
#include "PlateModelSupport.h"
#include "common/TestHome.h"
#include "common/RecordingReporter.h"
#include "core/MaterialLibrary.h"
#include "core/Paths.h"
#include "core/ResultFiles.h"
#include "core/ResultSetMark.h"
#include "core/SolverExchange.h"
#include "core/Tcvn3.h"
#include "modelfile/ModelFile.h"
#include "solver/ResultWriting.h"

namespace quorvat::solver {
namespace {

namespace fs = std::filesystem;
using qvtest::ReadBytes;
using qvtest::TestHome;
using qvtest::WriteBytes;

using qvtest::RunAnalysisProgram;

void ExpectFailureSaying(const fs::path& home, const std::string& english) {
  EXPECT_NE(RunAnalysisProgram(home), 0);
  EXPECT_FALSE(fs::exists(home / SolverEndFileName));
  ASSERT_TRUE(SolverErrorFileExists(home.string()));
  const std::string message = ReadSolverErrorText(home.string());
  EXPECT_NE(message.find(english), std::string::npos) << message;
}

// A portal in tonnes and centimetres.
const char* const kFrame =
    "HETHONG\r\n"
    "DONVI=T,CM BAITOAN=PHANG PHANTICH=TH,TK BAOCAO=CV,PL,NL,TK NGAM=0\r\n"
    "\r\n"
    "NUT\r\n"
    "  1 0 0 0\r\n"
    "  2 0 0 400\r\n"
    "  3 600 0 400\r\n"
    "  4 600 0 0\r\n"
    "\r\n"
    "PTTHANH\r\n"
    "  1 1 2\r\n"
    "  2 2 3\r\n"
    "  3 4 3\r\n";

TEST(AnalysisProgram, FailuresLeaveQuorvatErrAndAnExitStatus) {
  const fs::path home = TestHome();
  // No Quorvat.sys at all; an old Quorvat.end is removed first.
  WriteBytes(home / SolverEndFileName, "");
  ExpectFailureSaying(home, "No model path in Quorvat.sys");

  // A model file that is not there.
  ASSERT_TRUE(WriteSysFile(home.string(), (home / "none.QVM").string()));
  ExpectFailureSaying(home, "cannot be read");

  // A model without load cases; the results of an earlier run of it are gone when the run ends.
  ASSERT_TRUE(WriteSysFile(home.string(), (home / "p1.QVM").string()));
  WriteBytes(home / "p1.QVM", std::string(kFrame) + "\r\nKETTHUC\r\n");
  const std::vector<std::string> earlier = {"p1.kqs", "p1.n1", "p1.n3", "p1.tht", "p1.tkt", ".p1.n2.Ab12Cd"};
  for (const std::string& name : earlier) {
    if (name.starts_with(".")) ASSERT_TRUE(qvtest::LeaveKilledWritersTemporary(home / name, "earlier"));
    else WriteBytes(home / name, "earlier");
  }
  ExpectFailureSaying(home, "The model has no load case.");
  for (const std::string& name : earlier) EXPECT_FALSE(fs::exists(home / name)) << name;

  // A plate without its material is refused by number (the portal's joints, no members).
  const std::string joints(kFrame, std::string_view(kFrame).find("PTTHANH"));
  WriteBytes(home / "p1.QVM", joints + "PTTAM\r\n  1 1 2 3 4\r\n\r\nTAITRONG 1\r\nTHTAI 1 A\r\n\r\nKETTHUC\r\n");
  ExpectFailureSaying(home, "Plate 1 has no material.");
}

// The two lines of Quorvat.err: Vietnamese, then English.
std::pair<std::string, std::string> ErrorLines(const fs::path& home) {
  const std::string text = ReadSolverErrorText(home.string());
  const std::size_t end = text.find('\n');
  return {text.substr(0, end), end == std::string::npos ? "" : text.substr(end + 1)};
}

TEST(AnalysisProgram, AReasonFromTheModelReaderIsGivenInEachLanguage) {
  const fs::path home = TestHome();
  ASSERT_TRUE(WriteSysFile(home.string(), (home / "p1.QVM").string()));
  // A member line naming a joint that does not exist.
  WriteBytes(home / "p1.QVM", std::string(kFrame) + "  4 1 9\r\n\r\nKETTHUC\r\n");
  ExpectFailureSaying(home, "Invalid frame data at line");
  auto [vietnamese, english] = ErrorLines(home);
  EXPECT_NE(vietnamese.find("Sai kiểu dữ liệu về thanh tại dòng"), std::string::npos) << vietnamese;
  EXPECT_EQ(english.find("Sai"), std::string::npos) << english;

  // One member more than the 16-bit member numbers hold: the run stops at the member table.
  std::string members = "PTTHANH\r\n";
  for (int n = 1; n <= 65536; ++n) members += "  " + std::to_string(n) + " 1 2\r\n";
  WriteBytes(home / "p1.QVM", std::string(kFrame).substr(0, std::string(kFrame).find("PTTHANH")) + members +
                                   "\r\nKETTHUC\r\n");
  ExpectFailureSaying(home, "The model has more than 65,535 members");
  std::tie(vietnamese, english) = ErrorLines(home);
  EXPECT_NE(vietnamese.find("Mô hình có nhiều hơn 65.535 thanh"), std::string::npos) << vietnamese;
}

// A portal in tonnes and centimetres: fixed feet, a beam of 0.2 x 0.4 with a uniform load and a
// design definition, a horizontal joint load in a second case, combinations by kinds.
Model Portal(const std::string& path) {
  Model m;
  ResetModel(m);
  m.ModelFileName = path;
  m.ModelBaseName = BaseName(path);
  m.LengthFactor = 100;
  m.ForceFactor = 1;
  m.StructureType = 1;
  m.StructureTypeText = "PHANG";
  m.OutputSwitches = {true, true, true, true, true, true};
  m.ConcreteCode = 1;
  AddNode(m, 0, 0, 0);
  AddNode(m, 0, 0, 400);
  AddNode(m, 600, 0, 400);
  AddNode(m, 600, 0, 0);
  const int fixed = FindOrAddRestraintPattern(m, "111111");
  m.Nodes[0].Restraint = m.Nodes[3].Restraint = static_cast<std::uint8_t>(fixed);
  AddMember(m, 1, 2);
  AddMember(m, 2, 3);
  AddMember(m, 4, 3);
  test::AddConcreteBeamProperties(m, 265 /* T/cm2 */, 2.5e-6 /* T/cm3 */, 5);
  m.Members[1].DesignName = "DAM1";
  m.LoadCaseCount = 2;
  m.LoadCaseNames[1] = "TINH TAI";
  m.LoadCaseNames[2] = "GIO";
  TMemberLoad q;
  q.Type = MemberLoadType::UniformGlobal;
  q.Values = {0, 0, 1, 0, 0, -0.02, 0, 0};  // 2 T/m down
  m.Members[1].UserLoads.Edit(1).Add(q);
  m.Nodes[1].JointLoads.Edit(2) = {1.5, 0, 0, 0, 0, 0};
  m.CombinationKind = 1;
  m.LoadCaseFactors[1].Kind = 1;
  m.LoadCaseFactors[1].Factors = {1, 1, 1, 1};
  m.LoadCaseFactors[2].Kind = 4;
  m.LoadCaseFactors[2].Factors = {1, 0.9, 1, 0.9};
  m.LoadCaseFactorCount = 2;
  return m;
}

// The portal saved as <home>/portal.QVM and named in Quorvat.sys, as the Run command leaves it.
void PlacePortal(const fs::path& home) {
  const std::string path = (home / "portal.QVM").string();
  qvtest::RecordingReporter reporter;
  Model model = Portal(path);
  ASSERT_TRUE(WriteModelFile(model, path, reporter));
  ASSERT_TRUE(WriteSysFile(home.string(), path));
}

TEST(AnalysisProgram, WritesEveryResultFileOfARun) {
  const fs::path home = TestHome();
  const std::string path = (home / "job.v1" / "portal.QVM").string();
  fs::create_directories(home / "job.v1");
  Model model = Portal(path);
  qvtest::RecordingReporter reporter;
  ASSERT_TRUE(WriteModelFile(model, path, reporter));
  // The run needs every section of the model file that this model uses: a writer that leaves one
  // out is a fault here, not a reason to pass over the run.
  const std::string written = ReadBytes(path);
  for (const char* section : {"DNVATLIEU", "TDTHANH", "DKBIEN", "DNTHIETKE", "TAITRONG", "TOHOPTAI"})
    ASSERT_NE(written.find(section), std::string::npos) << "the model file writer does not write " << section;
  ASSERT_TRUE(WriteSysFile(home.string(), path));
  // A stale result of an earlier run is deleted first, with the temporary files a killed run left
  // of its files; those of another model, files that only look like them and hidden files of the
  // same pattern that the program did not make (the engineer's) stay.
  WriteBytes(home / "job.v1" / "portal.tkt", "stale");
  WriteBytes(home / SolverErrorFileName, "old failure");
  const std::vector<std::pair<const char*, bool>> temporaries = {
      {".portal.n1.Ab12Cd", false}, {".portal.tht.Xy34Zw", false}, {".portal.kqs.Mm00Nn", false},
      {".other.n1.Qq11Qq", true},   {"portal.n1.Ab12Cd", true},    {".portal.n1.Ab12C", true}};
  for (const auto& [name, stays] : temporaries)
    ASSERT_TRUE(qvtest::LeaveKilledWritersTemporary(home / "job.v1" / name, "left")) << name;
  const std::vector<fs::path> engineers = {home / "job.v1" / ".portal.n1.abc123", home / "job.v1" / ".portal.tkt.mine01",
                                           home / "job.v1" / ".portal.kqs.backup", home / ".Quorvat.sys.keep01"};
  for (const fs::path& file : engineers) WriteBytes(file, "the engineer's");

  ASSERT_EQ(RunAnalysisProgram(home), 0);
  EXPECT_TRUE(fs::exists(home / SolverEndFileName));
  EXPECT_FALSE(SolverErrorFileExists(home.string()));
  const std::string base = (home / "job.v1" / "portal").string();
  for (const auto& [name, stays] : temporaries) EXPECT_EQ(fs::exists(home / "job.v1" / name), stays) << name;
  for (const fs::path& file : engineers) EXPECT_EQ(ReadBytes(file), "the engineer's") << file;
  // The set is marked whole, naming every file of it.
  const std::vector<std::string> whole = WholeResultSet(base);
  for (const std::string& file : ResultFileNames(base, 2))
    EXPECT_EQ(std::find(whole.begin(), whole.end(), file) != whole.end(), fs::exists(file)) << file;
  EXPECT_GE(whole.size(), 12u);
  // And the model file it was computed from, by size and digest.
  const std::optional<ModelFileIdentity> analysed = IdentifyModelFile(base + ".QVM");
  ASSERT_TRUE(analysed.has_value());
  EXPECT_EQ(analysed->Digest.size(), 64u);
  EXPECT_EQ(ResultSetModel(base), analysed);

  // Displacements and reactions: one record per joint; the reactions balance the loads.
  std::vector<TJointResultRecord> reactions, displacements;
  ASSERT_TRUE(ReadJointResultFile(ReactionFileName(base, 1), reactions).Opened);
  ASSERT_TRUE(ReadJointResultFile(JointDisplacementFileName(base, 2), displacements).Opened);
  ASSERT_EQ(reactions.size(), 4u);
  EXPECT_EQ(reactions[3].JointNumber, 4);
  EXPECT_NEAR(reactions[0].Values[2] + reactions[3].Values[2], 0.02 * 600, 1e-9);
  EXPECT_NEAR(reactions[0].Values[2], 6.0, 1e-9);  // symmetric
  ASSERT_EQ(displacements.size(), 4u);
  EXPECT_GT(displacements[1].Values[0], 0.0);  // the wind load pushes the top along +X

  // Member forces: five stations from end I, the member's place in the table, the convention of
  // the tension side: the beam sags at mid-span (M3 < 0) and hogs at its ends.
  std::vector<TMemberForceRecord> forces;
  ASSERT_TRUE(ReadMemberForceFile(MemberForceFileName(base, 1), 3, forces).Opened);
  ASSERT_EQ(forces.size(), 3u);
  const TMemberForceRecord& beam = forces[1];
  EXPECT_EQ(beam.MemberNumber, 2);
  EXPECT_EQ(beam.MemberPosition, 2);
  EXPECT_EQ(beam.StationCount, 5);
  EXPECT_DOUBLE_EQ(beam.StationPositions[4], 600.0);
  EXPECT_LT(beam.Forces[5][2], 0.0);
  EXPECT_GT(beam.Forces[5][0], 0.0);
  // Mid-span moment + average end moment = q L^2 / 8.
  EXPECT_NEAR(-beam.Forces[5][2] + beam.Forces[5][0], 0.02 * 600 * 600 / 8, 1e-6);

  // The envelope (<base>.n3) over the combinations: the largest M3 at the beam's end and the
  // smallest at mid-span.
  std::vector<TMemberEnvelopeRecord> envelope;
  ASSERT_TRUE(ReadMemberEnvelopeFile(EnvelopeFileName(base, 2), 3, envelope).Opened);
  ASSERT_EQ(envelope.size(), 3u);
  EXPECT_LE(EnvelopeSmallest(envelope[1], 3, 2), beam.Forces[5][2] + 1e-9);

  // The design record of the beam, and the reports the switches ask for.
  std::vector<TFrameDesignRecord> design;
  ASSERT_TRUE(ReadFrameDesignFile(DesignResultFileName(base), 3, design).Opened);
  ASSERT_EQ(design.size(), 1u);
  EXPECT_EQ(design[0].MemberNumber, 2);
  EXPECT_EQ(design[0].MemberDesignKind, DesignKindBeam);
  EXPECT_GT(design[0].Stations[2].RequiredArea1, 0.0);
  EXPECT_EQ(design[0].Stations[2].RequiredArea2, 0.0);
  for (const char* report : {".cvi", ".pl", ".nlt", ".tht", ".tkd"}) {
    const std::string text = ReadBytes(base + report);
    EXPECT_FALSE(text.empty()) << report;
    EXPECT_NE(text.find("\r\n"), std::string::npos) << report;
  }
  EXPECT_NE(Tcvn3ToUtf8(ReadBytes(base + ".pl")).find("Phản lực gối tựa"), std::string::npos);
  EXPECT_NE(ReadBytes(base + ".tht").find("TH1"), std::string::npos);

  // A second run after the model lost its supports fails and leaves no results behind.
  model.Nodes[3].Restraint = 0;
  model.Nodes[0].Restraint = 0;
  ASSERT_TRUE(WriteModelFile(model, path, reporter));
  ExpectFailureSaying(home, "The structure is a mechanism");
  EXPECT_TRUE(WholeResultSet(base).empty());
  EXPECT_FALSE(fs::exists(MemberForceFileName(base, 1)));
  EXPECT_FALSE(fs::exists(DesignResultFileName(base)));
}

// The flush of a result set: files handed to its thread and files it was not given are flushed
// alike, a missing one is passed over, and a file that cannot be flushed (a pipe) fails the set
// with its name, whether the thread or Finish met it.
TEST(ResultSetFlush, FlushesEveryFileOfTheSetOrSaysWhichNot) {
  const fs::path home = TestHome();
  struct Case {
    const char* name;
    bool pipe;    // the file the flush cannot take
    bool given;   // handed to the thread before Finish
    bool whole;   // Finish says the set is on the disk
  };
  const Case cases[] = {{"a", false, true, true}, {"b", false, false, true}, {"c", true, true, false}, {"d", true, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path folder = home / c.name;
    fs::create_directories(folder);
    const std::string base = (folder / "job").string();
    WriteBytes(base + ".n1", "forces");
    WriteBytes(base + ".c1", "displacements");
    if (c.pipe) {
      ASSERT_EQ(::mkfifo((base + ".pl1").c_str(), 0600), 0);
    }
    ResultSetFlush flush;
    if (c.given) flush.Add({base + ".n1", base + ".c1", base + ".pl1", base + ".tht"});
    std::string error;
    EXPECT_EQ(flush.Finish(ResultFileNames(base, 1), &error), c.whole) << error;
    if (!c.whole) {
      EXPECT_NE(error.find("job.pl1"), std::string::npos) << error;
    }
  }
}

// A braced bay whose tension-only braces swap under two winds: its combination is solved as a load
// state of its own, which the envelope report's head says, and the slack brace carries nothing in it.
TEST(AnalysisProgram, CombinationsOfTensionOnlyMembersAreSolvedAsTheyStand) {
  const fs::path home = TestHome();
  const std::string path = (home / "braced.QVM").string();
  WriteBytes(path,
             "HETHONG\nDONVI=T,CM BAITOAN=PHANG PHANTICH=TH BAOCAO=NL NGAM=0\n\nNUT\n  1 0 0 0\n  2 0 0 400\n"
             "  3 600 0 0\n  4 600 0 600\n\nPTTHANH\n  1 1 2\n  2 3 4\n  3 2 4\n  4 1 4\n  5 3 2\n\n"
             "DNVATLIEU\n  THEP E=2100 P=0.3 TLR=0 ALP=1.2E-5\n\nDNTIETDIEN\n  I30 IDH,30\n  ROD TR,2,0\n\n"
             "VLTHANH\n  TC VL=THEP\n\nTDTHANH\n  1,2,3 TD=I30\n  4,5 TD=ROD\n\nDKBIEN\n  1 BIENC=111111\n"
             "  3 BIENC=111111\n\nMCTHANH\n  TC MATCAT=3\n\nDBTHANH\n  4,5 DB=KEO\n\nTAITRONG 2\n"
             "THTAI 1 GIO TRAI\nTAINUT\n  2 F=2,0,0,0,0,0\nTHTAI 2 GIO PHAI\nTAINUT\n  4 F=-2,0,0,0,0,0\n\n"
             "TOHOPTAI\nKTH=3\n   1=TT\n   1  1,1.00  2,0.50\n\nKETTHUC\n");
  ASSERT_TRUE(WriteSysFile(home.string(), path));
  ASSERT_EQ(RunAnalysisProgram(home, {"--language=en"}), 0);
  const std::string base = (home / "braced").string();
  EXPECT_NE(ReadBytes(base + ".tht").find("Tension-only or compression-only members: each combination solved as it "
                                          "stands (combinations: 1, load states: 1, time: "),
            std::string::npos)
      << ReadBytes(base + ".tht");
  // Brace B (member 5) is slack under the combination: its largest N is 0, not half its case-2 force.
  std::vector<TMemberEnvelopeRecord> envelope;
  ASSERT_TRUE(ReadMemberEnvelopeFile(EnvelopeFileName(base, 2), 5, envelope).Opened);
  ASSERT_EQ(envelope.size(), 5u);
  const int n = EnvelopeColumnOfForce(1);
  EXPECT_EQ(EnvelopeLargest(envelope[4], 1, n), 0.0);
  EXPECT_GT(EnvelopeLargest(envelope[3], 1, n), 0.0);
}

// A line of a material library that does not read is said with the failure it causes, in
// Quorvat.err, which is all the main program shows of a failed run.
TEST(AnalysisProgram, ABadLibraryLineIsSaidWithTheFailureItCauses) {
  const fs::path home = TestHome();
  PlacePortal(home);
  ASSERT_EQ(RunAnalysisProgram(home), 0) << ReadSolverErrorText(home.string());  // the libraries are copied
  // A bad value on the line before the main bars' group: the reading stops there, and the group
  // the design asks for is missing.
  const fs::path steel = home / SteelLibraryFileName;
  std::string text = ReadBytes(steel);
  const std::size_t line = text.find("\nAII ");
  ASSERT_NE(line, std::string::npos) << text;
  text.insert(line - (text[line - 1] == '\r' ? 1 : 0), " junk");
  WriteBytes(steel, text);
  ExpectFailureSaying(home, "AII is not in the material library");
  const std::string message = ReadSolverErrorText(home.string());
  EXPECT_NE(message.find(steel.string() + ":1: "), std::string::npos) << message;
}

// The language option the main program passes: each report's title and the words around its
// tables in that language alone; without the option both, as for a run by hand.
TEST(AnalysisProgram, ReportsSpeakTheLanguageItIsGiven) {
  const fs::path home = TestHome();
  const std::string path = (home / "portal.QVM").string();
  Model model = Portal(path);
  qvtest::RecordingReporter reporter;
  ASSERT_TRUE(WriteModelFile(model, path, reporter));
  ASSERT_TRUE(WriteSysFile(home.string(), path));
  const std::string base = (home / "portal").string();
  struct Report {
    const char* ending;
    const char* vietnamese;  // the title in each language
    const char* english;
  };
  const Report reports[] = {
      {".cvi", "Chuyển vị nút", "Joint displacements"},
      {".pl", "Phản lực gối tựa", "Support reactions"},
      {".nlt", "Nội lực thanh", "Member forces"},
      {".tht", "Tổ hợp nội lực thanh", "Member force combinations"},
      {".tkd", "Thiết kế dầm bê tông cốt thép", "Concrete beam design"},
      {".tkc", "Thiết kế cột N-M33", "Column design N-M33"},
      {".tc2", "Thiết kế cột N-M22", "Column design N-M22"},
      {".ktd", "Kiểm tra thanh thép", "Steel member check"},
  };
  struct Language {
    std::vector<std::string> arguments;
    const char* modelFileLine;  // the third line, "<label>: " before the model file's path
    const char* caseLine;       // the member-force report's first load case
  };
  const Language languages[] = {
      {{}, "Tệp mô hình (model file): ", "Phương án tải 1 (load case 1): TINH TAI"},
      {{"--language=vi"}, "Tệp mô hình: ", "Phương án tải 1: TINH TAI"},
      {{"--language=en"}, "Model file: ", "Load case 1: TINH TAI"},
  };
  for (const Language& language : languages) {
    const std::string option = language.arguments.empty() ? "none" : language.arguments[0];
    ASSERT_EQ(RunAnalysisProgram(home, language.arguments), 0) << option;
    for (const Report& report : reports) {
      const std::string text = Tcvn3ToUtf8(ReadBytes(base + report.ending));
      // Both: "Vietnamese (english)", the English in brackets beginning in lower case.
      std::string both = std::string(report.vietnamese) + " (" + report.english + ")";
      both[both.find('(') + 1] = static_cast<char>(std::tolower(static_cast<unsigned char>(report.english[0])));
      const std::string title = language.arguments.empty()       ? both
                                : option == "--language=vi" ? report.vietnamese
                                                            : report.english;
      EXPECT_EQ(text.substr(0, text.find("\r\n")), title) << option << " " << report.ending;
      // English alone: no Vietnamese letter anywhere (the titles, labels, column heads, verdicts).
      if (option == "--language=en") {
        EXPECT_EQ(std::count_if(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) > 127; }), 0)
            << report.ending << ":\n" << text;
      }
    }
    const std::string forces = Tcvn3ToUtf8(ReadBytes(base + ".nlt"));
    EXPECT_NE(forces.find(std::string("\r\n") + language.modelFileLine + path + "\r\n"), std::string::npos)
        << option << ":\n" << forces;
    EXPECT_NE(forces.find(std::string("\r\n") + language.caseLine + "\r\n"), std::string::npos) << option;
    // The combinations name their load cases in the language too.
    const std::string combinations = ReadBytes(base + ".tht");
    EXPECT_NE(combinations.find(option == "--language=en" ? "1.00*LC1" : "1.00*PA1"), std::string::npos) << option;
  }

  // A failure speaks the given language alone too; an unknown option is refused before any work.
  WriteBytes(path, std::string(kFrame) + "\r\nKETTHUC\r\n");
  EXPECT_EQ(RunAnalysisProgram(home, {"--language=en"}), 1);
  EXPECT_EQ(ReadSolverErrorText(home.string()), "The model has no load case.");
  EXPECT_EQ(RunAnalysisProgram(home, {"--language=fr"}), 2);
  EXPECT_EQ(RunAnalysisProgram(home, {"--language=en", "--language=vi"}), 2);
}

// The program starts once more with the settings its libraries read as they start; whatever the
// user's own settings of them, it runs once more at most and gives the same results.
TEST(AnalysisProgram, RunsWhateverTheLibrariesStartingSettingsAre) {
  const fs::path home = TestHome();
  PlacePortal(home);
  const std::string tooLong(5000, 'x');  // settings that cannot be added to
  const std::vector<std::vector<std::pair<std::string, std::string>>> environments = {
      {},
      {{"GLIBC_TUNABLES", "glibc.malloc.hugetlb=0"}},
      {{"GLIBC_TUNABLES", "glibc.malloc.check=0"}, {"OPENBLAS_NUM_THREADS", "4"}},
      {{"GLIBC_TUNABLES", "glibc.malloc.check=0:" + tooLong}, {"OPENBLAS_THREAD_TIMEOUT", "28"}},
  };
  std::string first;
  for (const auto& environment : environments) {
    SCOPED_TRACE(environment.empty() ? "as it is" : environment.front().second.substr(0, 40));
    const pid_t pid = fork();
    if (pid == 0) {
      for (const auto& [name, value] : environment) setenv(name.c_str(), value.c_str(), 1);
      alarm(60);  // a program that starts itself over and over is stopped (the alarm outlives exec)
      if (chdir(home.c_str()) != 0) _exit(127);
      const std::string program = JoinPath(ResolveProgramFolder(), "analysis");
      execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
      _exit(127);
    }
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    const std::string forces = ReadBytes(MemberForceFileName((home / "portal").string(), 1));
    if (first.empty()) first = forces;
    EXPECT_EQ(forces, first);
  }
}

// Plates from the model file: a frame with a floor slab; the slab's joints are reported too.
TEST(AnalysisProgram, AnalysesAModelFileWithAFloorSlab) {
  const fs::path home = TestHome();
  const std::string path = (home / "slab.QVM").string();
  Model m = test::FrameWithSlab();
  m.ModelFileName = path;
  m.ModelBaseName = BaseName(path);
  m.StructureTypeText = "KHONGGIAN";
  m.OutputSwitches = {true, true, true, true, true, true};
  m.LoadCaseCount = 1;
  m.LoadCaseNames[1] = "HOAT TAI";
  for (TGraphShell& shell : m.Shells) shell.Loads.Edit(1).Add(test::PlateLoadOf(3, {0, 0, -0.4}));
  qvtest::RecordingReporter reporter;
  ASSERT_TRUE(WriteModelFile(m, path, reporter));
  ASSERT_TRUE(WriteSysFile(home.string(), path));

  ASSERT_EQ(RunAnalysisProgram(home), 0) << ReadSolverErrorText(home.string());
  const std::string base = (home / "slab").string();
  std::vector<TJointResultRecord> reactions, displacements;
  ASSERT_TRUE(ReadJointResultFile(ReactionFileName(base, 1), reactions).Opened);
  ASSERT_TRUE(ReadJointResultFile(JointDisplacementFileName(base, 1), displacements).Opened);
  double vertical = 0.0;
  for (const TJointResultRecord& r : reactions) vertical += r.Values[2];
  EXPECT_NEAR(vertical, 0.4 * test::Width * test::Depth, 1e-9);
  // Every joint has its displacements, and the slab's middle joint sags most.
  ASSERT_EQ(displacements.size(), m.Nodes.size());
  const int middle = (test::Cells / 2) * (test::Cells + 1) + test::Cells / 2;
  EXPECT_EQ(displacements[static_cast<std::size_t>(middle)].JointNumber, m.Nodes[static_cast<std::size_t>(middle)].Number);
  for (const TJointResultRecord& d : displacements)
    EXPECT_GE(d.Values[2], displacements[static_cast<std::size_t>(middle)].Values[2]);
  EXPECT_LT(displacements[static_cast<std::size_t>(middle)].Values[2], 0.0);
}

// What the model reader reports goes to standard error in the language given, and in that
// language alone; a steel definition's FY=0 is a yield limit not given, as RC=0 and E=0 are
// values of their own, and no reason to refuse the model.
TEST(AnalysisProgram, TheReadersMessageSpeaksTheLanguageGivenAndFyZeroIsNotGiven) {
  const fs::path home = TestHome();
  const std::string path = (home / "portal.QVM").string();
  qvtest::RecordingReporter reporter;
  Model model = Portal(path);
  TTKeThep steel;
  steel.Name = "S";
  steel.Kind = "COT";
  steel.WorkingFactor = 1.0;
  steel.LengthFactorInPlane = steel.LengthFactorOutOfPlane = 1.0;
  steel.DesignStrength = 215000;  // typed in kN/m2: refused by name
  model.SteelDesigns.Add(steel);
  ASSERT_TRUE(WriteModelFile(model, path, reporter));
  ASSERT_TRUE(WriteSysFile(home.string(), path));
  const auto run = [&](const char* language) {
    const fs::path errors = home / "stderr.txt";
    const pid_t pid = fork();
    if (pid == 0) {
      const int file = open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      if (file < 0 || dup2(file, 2) < 0 || chdir(home.c_str()) != 0) _exit(127);
      const std::string program = JoinPath(ResolveProgramFolder(), "analysis");
      execl(program.c_str(), program.c_str(), language, static_cast<char*>(nullptr));
      _exit(127);
    }
    int status = 0;
    EXPECT_EQ(waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << status;
    return ReadBytes(errors.string());
  };
  const std::string english = run("--language=en");
  EXPECT_EQ(english.rfind(path + ":", 0), 0u) << english;  // the reader's message first
  EXPECT_NE(english.find("R = 215000 T/m2 is not a value that steel has"), std::string::npos) << english;
  EXPECT_EQ(english.find("không"), std::string::npos) << english;
  const std::string vietnamese = run("--language=vi");
  EXPECT_NE(vietnamese.find("không phải giá trị của thép"), std::string::npos) << vietnamese;
  EXPECT_EQ(vietnamese.find("is not a value"), std::string::npos) << vietnamese;

  model.SteelDesigns[model.SteelDesigns.Count()].DesignStrength = 21000;
  model.SteelDesigns[model.SteelDesigns.Count()].YieldLimit = 0.0;
  ASSERT_TRUE(WriteModelFile(model, path, reporter));
  ASSERT_EQ(RunAnalysisProgram(home, {"--language=en"}), 0) << ReadSolverErrorText(home.string());
}

}  // namespace
}  // namespace quorvat::solver
