// An imported GR/Dam model written as a model file and read back, and analysed end to end by the
// analysis program: its vertical reactions carry the loads the file gave.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "common/RecordingReporter.h"
#include "common/TestHome.h"
#include "core/Numbers.h"
#include "core/Paths.h"
#include "core/ResultFiles.h"
#include "core/SolverExchange.h"
#include "modelfile/GrDamImport.h"
#include "modelfile/ModelFile.h"
#include "shell/ProcessRunner.h"

using namespace quorvat;
namespace fs = std::filesystem;

namespace {

std::string FixturePath(const std::string& name) {
  return (fs::path(QUORVAT_TEST_DATA_DIR) / "fixtures/grdam" / name).string();
}

// Accepts any range whose elements convert to double, so std::array, SixValues and the model's
// value lists all print the same way.
template <typename Values>
std::string Reals(const Values& values) {
  std::string text;
  // Each value is followed by a comma, the last one too: {1, 2, 3} gives the three RealText forms
  // joined as "1,2,3,". The read-back test then compares these strings, so no number formatting of
  // its own comes in.
  for (double v : values) text += RealText(v) + ",";
  return text;
}

// What the import puts into the model, as text. Left aside: the beam definition's layout and
// slenderness limits (a beam definition does not write them) and the output stations the writer
// gives every member.
std::string Describe(const Model& m) {
  std::ostringstream s;
  s << "units " << m.ForceFactor << "/" << m.LengthFactor << " type " << m.StructureType << " code "
    << m.ConcreteCode << " last " << m.LastNodeNo << "/" << m.LastMemberNo << "\n";
  for (const TGraphNode& n : m.Nodes) {
    s << "node " << n.Number << " " << Reals(std::array<double, 3>{n.X, n.Y, n.Z}) << " r" << int(n.Restraint);
    // Load cases run from 1 to LoadCaseCount. Only cases whose loads differ from an all-default
    // SixValues are printed.
    for (int k = 1; k <= m.LoadCaseCount; ++k)
      if (n.JointLoads.Get(k) != SixValues{}) s << " [" << k << "] " << Reals(n.JointLoads.Get(k));
    s << "\n";
  }
  for (const auto& p : m.RestraintPatterns) s << "pattern " << p << "\n";
  for (const TGraphLine& e : m.Members) {
    s << "member " << e.Number << " " << e.NodeI << "-" << e.NodeJ << " " << e.MaterialName << "/" << e.SectionName
      << "/" << e.DesignName << " " << e.EndCodeI << "," << e.EndCodeJ << " axis" << int(e.AxisMode)
      << Reals(e.AxisData);
    for (int k = 1; k <= m.LoadCaseCount; ++k)
      for (const TMemberLoad& l : e.UserLoads.Get(k).Loads) s << " [" << k << "] " << int(l.Type) << ":" << Reals(l.Values);
    s << "\n";
  }
  for (const TVlThanh& v : m.Materials) s << "material " << v.Name << " " << RealText(v.E) << " " << RealText(v.Poisson) << "\n";
  for (const TTDThanh& t : m.Sections) s << "section " << t.Name << " " << int(t.Shape) << " " << Reals(t.Values) << "\n";
  for (const TTKeBT& d : m.ConcreteDesigns)
    s << "design " << d.Name << " " << d.Kind << " " << d.Grade << " " << d.MainBarGroup << int(d.MinBarDiameter) << "-"
      << int(d.MaxBarDiameter) << " " << d.StirrupGroup << int(d.StirrupLegs) << "x" << int(d.StirrupDiameter) << " "
      << Reals(std::array<double, 3>{d.Cover1, d.Cover2, d.MinSteelRatio}) << "\n";
  s << "cases " << m.LoadCaseCount << " combinations " << m.CombinationKind << " long " << m.LongTermLoadCase << "\n";
  for (const Knhomtai& c : m.Combinations) {
    s << "combination";
    // Each term prints as its load case, then "a" when Algebraic or "s" otherwise, then its
    // factor.
    for (const TCombinationTerm& t : c.Terms) s << " " << int(t.LoadCase) << (t.Algebraic ? "a" : "s") << RealText(t.Factor);
    s << "\n";
  }
  return s.str();
}

Model Imported(const std::string& path) {
  Model model;
  // The model is reset before the import fills it, so nothing left over from its construction
  // reaches the description.
  ResetModel(model);
  qvtest::RecordingReporter reporter;
  // EXPECT rather than ASSERT, because gtest's ASSERT macros need a void function. A failed import
  // is recorded and the model is still returned.
  EXPECT_TRUE(ImportFrameFileSpecial(model, path, reporter));
  return model;
}

// Runs the analysis program in `folder` as the main program runs it.
bool RunAnalysisProgram(const fs::path& folder) {
  qvtest::RecordingReporter reporter;
  // Only Succeeded() is returned; the messages this reporter collects are discarded.
  return RunProgram({"ANALYSIS.EXE", {}, ResolveProgramFolder(), folder.string()}, reporter).Succeeded();
}

}  // namespace

TEST(GrDamRoundTrip, TheImportedModelReadsBackEqual) {
  Model imported = Imported(FixturePath("grid.txt"));
  const std::string path = (qvtest::TestHome() / "grid.qvm").string();
  qvtest::RecordingReporter reporter;
  ASSERT_TRUE(WriteModelFile(imported, path, reporter));

  Model read;
  ResetModel(read);
  // ReadModelFile takes the path from the model's ModelFileName rather than from an argument.
  read.ModelFileName = path;
  ASSERT_TRUE(ReadModelFile(read, reporter)) << (reporter.messages.empty() ? "" : reporter.messages[0]);
  // The reporter also served the write, so any message from either step fails this check.
  EXPECT_TRUE(reporter.messages.empty());
  // Describe omits some fields, so a difference confined to those passes. Any other difference
  // shows as a text diff.
  EXPECT_EQ(Describe(read), Describe(imported));
}

TEST(GrDamRoundTrip, AnalysedGridOfBeamsHasReactionsEqualToItsLoads) {
  // Two by two bays of 4 m by 3 m, fixed at the corners; three uniform loads and a joint load.
  const fs::path home = qvtest::TestHome();
  qvtest::WriteBytes(home / "grid2x2.txt",
                     "grid of beams\n3 3 1 1 4 0 0\n(2*4) (2*3)\n0.3 0.6 0 0 0 0\n2650000\n"
                     "2*11\n2*11\n2*11\n2*11\n2*11\n2*11\n"
                     "S 111 11 13 31 33\n"
                     "3 1\n1112 1 2 0 2\n2122 1 2 0 1.5\n2232 1 2 0 1\n22 1 3 5\n"
                     "2500 90\n1 1 1\n1 1\n");
  Model model = Imported((home / "grid2x2.txt").string());
  // A 3 by 3 node grid has 3 lines of 2 members in each direction: 3·2 + 3·2 = 12.
  ASSERT_EQ(model.Members.size(), 12u);
  // The three uniform loads times their loaded lengths, plus the joint load of 5: 8 + 6 + 3 + 5 =
  // 22. The summed vertical reactions must match this within 1e-6.
  const double total = 2 * 4 + 1.5 * 4 + 1 * 3 + 5;

  const std::string path = (home / "grid2x2.qvm").string();
  model.ModelFileName = path;
  model.ModelBaseName = BaseName(path);
  model.OutputSwitches = {false, false, true, true, true, false};
  qvtest::RecordingReporter reporter;
  ASSERT_TRUE(WriteModelFile(model, path, reporter));
  // This is written into home before the run, because RunAnalysisProgram starts the program in
  // that folder.
  ASSERT_TRUE(WriteSysFile(home.string(), path));
  // On failure, the analysis's error text is shown when its error file exists in home, and an
  // empty message otherwise.
  ASSERT_TRUE(RunAnalysisProgram(home)) << (SolverErrorFileExists(home.string()) ? ReadSolverErrorText(home.string()) : "");

  std::vector<TJointResultRecord> reactions;
  // Reactions of load case 1 only, read from the result file named after the model's base name.
  ASSERT_TRUE(ReadJointResultFile(ReactionFileName(BaseName(path), 1), reactions).Opened);
  double vertical = 0.0;
  // Component 2 of each reaction record is summed over every restrained node as the vertical
  // reaction.
  for (const TJointResultRecord& r : reactions) vertical += r.Values[2];
  EXPECT_NEAR(vertical, total, 1e-6);
}
