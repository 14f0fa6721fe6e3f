// Whole model files: canonical files of every kind of content read, written back byte for byte,
// and read again into equal tables; a file in another form settles after its first write.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "common/RecordingReporter.h"
#include "common/TestHome.h"
#include "core/Numbers.h"
#include "core/Tcvn3.h"
#include "core/TextFile.h"
#include "modelfile/ModelFile.h"

using namespace quorvat;
namespace fs = std::filesystem;

namespace {

// Fixtures are only ever read from here; tests copy them into the test home first, so writing
// never touches the originals.
std::string FixturePath(const std::string& name) {
  return (fs::path(QUORVAT_TEST_DATA_DIR) / "fixtures/models" / name).string();
}

// Reads the file at `path` into a fresh model; every read must succeed without a message.
Model ReadFile(const std::string& path) {
  Model model;
  // The model is reset before the name is set, because ReadModelFile takes its path from
  // model.ModelFileName rather than from an argument.
  ResetModel(model);
  model.ModelFileName = path;
  qvtest::RecordingReporter reporter;
  // The first reported message is appended to the failure output, so a fixture that fails to read
  // names its own cause.
  EXPECT_TRUE(ReadModelFile(model, reporter)) << path << ": "
                                              << (reporter.messages.empty() ? "" : reporter.messages[0]);
  // A read that returns true but still reports a message also fails the test.
  EXPECT_TRUE(reporter.messages.empty());
  return model;
}

// Writes the model to `path` and gives the lines written.
std::vector<std::string> WriteFile(Model& model, const std::string& path) {
  qvtest::RecordingReporter reporter;
  EXPECT_TRUE(WriteModelFile(model, path, reporter));
  // The written file is read back from disk rather than from the model, so the comparison covers
  // the exact bytes written.
  return SplitLines(qvtest::ReadBytes(path));
}

// The lines without the head line that names the file written.
std::vector<std::string> WithoutFileNameLine(std::vector<std::string> lines) {
  // The marker is converted to TCVN3 because the files use that encoding; being static, it is
  // converted only once.
  static const std::string fileNameLine = Utf8ToTcvn3Lossy("// Tên tệp:");
  // Every line starting with the marker is removed, since the file name differs between the
  // fixture and each written copy.
  std::erase_if(lines, [](const std::string& line) { return line.starts_with(fileNameLine); });
  return lines;
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  // Each line ends in "\n", so an empty list gives "" and EXPECT_EQ shows one whole text when the
  // lines differ.
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

// --- every table of a model as text, so that two reads can be compared whole ---------------------

template <typename Values>
std::string Reals(const Values& values) {
  std::string text;
  // Each value is followed by a comma, the last one included; for example {1, 2} gives RealText(1)
  // + "," + RealText(2) + ",".
  for (double v : values) text += RealText(v) + ",";
  return text;
}

// The cases that hold something; `describe` gives "" for a value that holds nothing.
template <typename Value, typename Describe>
std::string PerCase(const PerLoadCase<Value>& data, Describe describe) {
  std::string text;
  // Load cases are numbered from 1 through MaxLoadCases inclusive, and each non-empty case is
  // tagged " [k] ".
  for (int k = 1; k <= MaxLoadCases; ++k)
    if (const std::string value = describe(data.Get(k)); !value.empty())
      text += " [" + std::to_string(k) + "] " + value;
  return text;
}

std::string NonZero(const std::string& key, const SixValues& v) {
  // An all-zero SixValues gives "", so PerCase leaves that case out entirely.
  return v == SixValues{} ? std::string() : key + Reals(v);
}

// All tables are rendered in a fixed order; real values pass through RealText, so two models
// compare equal at the precision of that text rather than bit for bit.
std::string Describe(const Model& m) {
  std::ostringstream s;
  s << "title " << m.ProjectTitle << " units " << m.ForceFactor << "/" << m.LengthFactor << " type "
    << m.StructureType << " depth " << RealText(m.EmbedDepth) << " switches";
  // Booleans stream as 0 or 1 by default, so the switches appear as a string of digits.
  for (bool b : m.OutputSwitches) s << b;
  s << "\n";
  for (const TGraphNode& n : m.Nodes)
    s << "node " << n.Number << " " << Reals(std::array<double, 3>{n.X, n.Y, n.Z}) << " r"
      << int(n.Restraint) << " k" << Reals(n.Springs)
      << PerCase(n.JointLoads, [](const SixValues& v) { return NonZero("F", v); })
      << PerCase(n.ImposedDisplacements, [](const SixValues& v) { return NonZero("CV", v); }) << "\n";
  for (const auto& p : m.RestraintPatterns) s << "pattern " << p << "\n";
  for (const TGraphLine& e : m.Members) {
    s << "member " << e.Number << " " << e.NodeI << "-" << e.NodeJ << " axis" << int(e.AxisMode)
      << Reals(e.AxisData) << " " << e.MaterialName << "/" << e.SectionName << "/" << e.DesignName << " ends "
      << e.EndCodeI << "," << e.EndCodeJ << " st" << int(e.OutputStations) << " rz"
      << Reals(std::array<double, 3>{e.RigidZoneI, e.RigidZoneJ, e.RigidZoneFactor}) << " off"
      << Reals(e.EndOffsets);
    // Within each case, every load is written as type:values, so a change in load order also shows
    // up.
    s << PerCase(e.UserLoads, [](const TMemberLoadBlock& block) {
      std::string text;
      for (const TMemberLoad& l : block.Loads) text += std::to_string(l.Type) + ":" + Reals(l.Values) + " ";
      return text;
    }) << "\n";
  }
  for (const TGraphShell& p : m.Shells) {
    s << "plate " << p.Number;
    for (auto c : p.Corners) s << " " << c;
    s << " " << p.MaterialName << "/" << p.SectionName;
    s << PerCase(p.Loads, [](const TShellLoadBlock& block) {
      std::string text;
      for (const TShellLoad& l : block.Loads) text += std::to_string(l.Type) + ":" + Reals(l.Values) + " ";
      return text;
    }) << "\n";
  }
  for (const TVlThanh& v : m.Materials)
    s << "material " << v.Name << " " << Reals(std::array<double, 4>{v.E, v.Poisson, v.UnitWeight, v.Expansion})
      << "\n";
  for (const TTDThanh& t : m.Sections) s << "section " << t.Name << " " << int(t.Shape) << " " << Reals(t.Values) << "\n";
  for (const TTDTam& t : m.ShellSections)
    s << "plate section " << t.Name << " " << int(t.Behaviour) << " " << RealText(t.BendingThickness) << ","
      << RealText(t.MembraneThickness) << "\n";
  s << "codes " << m.ConcreteCode << "/" << m.SteelCode << "\n";
  for (const TTKeBT& d : m.ConcreteDesigns)
    s << "concrete " << d.Name << " " << d.Kind << " " << d.Grade << " " << d.MainBarGroup << int(d.MinBarDiameter)
      << "-" << int(d.MaxBarDiameter) << " " << d.StirrupGroup << int(d.StirrupLegs) << "x" << int(d.StirrupDiameter)
      << " " << Reals(std::array<double, 5>{d.Cover1, d.Cover2, d.MinSteelRatio, d.CompressionSlenderness,
                                              d.TensionSlenderness})
      << d.BarArrangement << "/" << d.EndFixity << "\n";
  for (const TTKeThep& d : m.SteelDesigns)
    s << "steel " << d.Name << " " << d.Kind << " "
      << Reals(std::array<double, 11>{d.WorkingFactor, d.LengthFactorInPlane, d.LengthFactorOutOfPlane,
                                       d.DesignStrength, d.ShearStrength, d.PoissonRatio, d.YieldLimit,
                                       d.ElasticModulus, d.NetAreaLoss, d.TensionSlenderness,
                                       d.CompressionSlenderness})
      << "\n";
  s << "cases " << m.LoadCaseCount << " current " << m.CurrentLoadCase << " wind " << m.WindZone << "/"
    << m.WindTerrain << "/" << RealText(m.WindFactor) << "\n";
  // Load case names and slab regions are indexed from 1, up to LoadCaseCount.
  for (int k = 1; k <= m.LoadCaseCount; ++k) {
    s << "case " << k << " " << m.LoadCaseNames[k] << "\n";
    for (const SlabLoadRegion& r : m.SlabRegions[k])
      s << "  region " << Reals(std::array<double, 7>{r.ElevationFrom, r.ElevationTo, r.X1, r.Y1, r.X2, r.Y2, r.Load})
        << "\n";
  }
  s << "combinations " << m.CombinationKind << " rows " << m.LoadCaseFactorCount << "\n";
  // Only the table of the chosen combination kind is described: factor rows for 1, groups and
  // exclusive sets for 2, explicit combinations for 3. Any other kind prints only the header line.
  if (m.CombinationKind == 1)
    for (int k = 1; k <= m.LoadCaseFactorCount; ++k)
      s << "  row " << k << " " << int(m.LoadCaseFactors[k].Kind) << " " << Reals(m.LoadCaseFactors[k].Factors) << "\n";
  if (m.CombinationKind == 2) {
    for (int g = 1; g <= 5; ++g)
      for (const TLoadGroupEntry& e : m.LoadGroups.Group(g))
        s << "  group " << g << " " << int(e.LoadCase) << " " << Reals(e.Factors) << "\n";
    for (const TExclusiveGroupSet& set : m.LoadGroups.ExclusiveSets) {
      s << "  set";
      // Only the first Count entries of Groups are printed; entries past Count are not compared.
      for (int i = 0; i < set.Count; ++i) s << " " << int(set.Groups[static_cast<std::size_t>(i)]);
      s << "\n";
    }
  }
  if (m.CombinationKind == 3) {
    s << "  long term " << m.LongTermLoadCase << "\n";
    for (const Knhomtai& c : m.Combinations) {
      s << "  combination";
      for (const TCombinationTerm& t : c.Terms)
        s << " " << int(t.LoadCase) << (t.Srss ? "s" : "a") << RealText(t.Factor);
      s << "\n";
    }
  }
  s << "grid";
  for (int a = 0; a < 3; ++a) {
    // Entry 0 of each axis's names is printed on its own, then entries 1 through GridCount as
    // spacing:name pairs.
    s << " " << m.GridNames[static_cast<std::size_t>(a)][0];
    for (int i = 1; i <= m.GridCount[static_cast<std::size_t>(a)]; ++i)
      s << " " << RealText(m.GridSpacing[static_cast<std::size_t>(a)][static_cast<std::size_t>(i)]) << ":"
        << m.GridNames[static_cast<std::size_t>(a)][static_cast<std::size_t>(i)];
  }
  s << "\n";
  return s.str();
}

}  // namespace

class CanonicalModelFile : public testing::TestWithParam<const char*> {};

TEST_P(CanonicalModelFile, IsWrittenBackByteForByteAndReadsBackIntoEqualTables) {
  const std::string name = GetParam();
  const fs::path home = qvtest::TestHome();
  // Reading from a copy makes the model's file name, and so the head line written later, name a
  // path in the test home.
  const std::string copy = (home / name).string();
  fs::copy_file(FixturePath(name), copy);
  Model first = ReadFile(copy);
  const std::vector<std::string> fixture = SplitLines(qvtest::ReadBytes(FixturePath(name)));

  const std::string written = (home / ("W_" + name)).string();
  const std::vector<std::string> firstWrite = WriteFile(first, written);
  // Apart from the file-name line, the first write must match the fixture byte for byte.
  EXPECT_EQ(Joined(WithoutFileNameLine(firstWrite)), Joined(WithoutFileNameLine(fixture)));
  EXPECT_EQ(firstWrite[firstWrite[0].starts_with("// ") && firstWrite[1].starts_with("// ") ? 1 : 0],
            Utf8ToTcvn3Lossy("// Tên tệp:") + written);

  Model second = ReadFile(written);
  // Reading the written file must give the same tables as reading the fixture did.
  EXPECT_EQ(Describe(second), Describe(first));
  // The file second was read from is overwritten with identical lines, which shows the canonical
  // form is stable.
  EXPECT_EQ(WriteFile(second, written), firstWrite);
}

INSTANTIATE_TEST_SUITE_P(Fixtures, CanonicalModelFile, testing::Values("PORTAL.QVM", "LOADS.QVM", "SPECIAL.QVM", "PLATES.QVM"),
                         [](const testing::TestParamInfo<const char*>& info) {
                           std::string name = info.param;
                           // The extension is dropped because test names cannot hold a dot:
                           // "PORTAL.QVM" gives "PORTAL".
                           return name.substr(0, name.find('.'));
                         });

TEST(ModelFileRoundTrip, AFileInAnotherFormSettlesAfterItsFirstWrite) {
  const fs::path home = qvtest::TestHome();
  const std::string source = (home / "other.qvm").string();
  // The source uses CRLF endings, lowercase keywords, comment lines and out-of-order sections, so
  // the first write changes it; only the writes after that must agree.
  qvtest::WriteBytes(source,
                     "// sections in another order, small letters, unrounded values\r\n"
                     "taitrong 2\r\n"
                     "thtai 2 hoat tai\r\n"
                     "taithanh\r\n"
                     "  2 qz=0,-1.23456789012345678,1,-1\r\n"
                     "thtai 1 tinh tai\r\n"
                     "taithanh\r\n"
                     "  1 qt=0,1,0,0,-2.5\r\n"
                     "  // a comment between loads\r\n"
                     "  2 qt=0,1,0,0,-2.50005\r\n"
                     "hethong\r\n"
                     "donvi=kn,m baitoan=phang\r\n"
                     "nut\r\n"
                     "  1 0 0 0\r\n"
                     "  2 1.23456 0 3\r\n"
                     "  3 5 0 3\r\n"
                     "ptthanh\r\n"
                     "  1 1 2\r\n"
                     "  2 2 3\r\n"
                     "tohoptai\r\n"
                     "kth=1\r\n"
                     "  1=tt hsth=1.234,1,1,1\r\n"
                     "  2=ht1 hsth=1.2,0.9,1.2,0.9\r\n"
                     "ketthuc\r\n");
  Model first = ReadFile(source);
  const std::string written = (home / "W.QVM").string();
  const std::vector<std::string> firstWrite = WriteFile(first, written);
  Model second = ReadFile(written);
  // The second write, made from the file the first write produced, must reproduce that file line
  // for line.
  EXPECT_EQ(WriteFile(second, written), firstWrite);

  // Case names are upper-cased when read, so "tinh tai" becomes "TINH TAI".
  EXPECT_EQ(second.LoadCaseNames[1], "TINH TAI");
  // Coordinates are kept to three decimals, so 1.23456 becomes 1.235.
  EXPECT_EQ(second.Nodes[1].X, 1.235);  // three decimals
  const TMemberLoad& trapezoid = second.Members[1].UserLoads.Get(2).Loads[0];
  // Load values keep 15 significant digits, so -1.23456789012345678 becomes -1.23456789012346.
  EXPECT_EQ(trapezoid.Values[1], -1.23456789012346);  // 15 digits
  const TMemberLoad& uniform = second.Members[1].UserLoads.Get(1).Loads[0];
  // Member 2's -2.50005 lies within 0.0001 of member 1's -2.5, so it reads back as -2.5.
  EXPECT_EQ(uniform.Values[5], -2.5);  // grouped with member 1's load within 0.0001
  // Factors are kept to two decimals, so 1.234 becomes 1.23.
  EXPECT_EQ(second.LoadCaseFactors[1].Factors[0], 1.23);  // two decimals
  EXPECT_EQ(second.LoadCaseFactors[2].Kind, 2);
  // A third read of the settled file still describes the same tables.
  EXPECT_EQ(Describe(ReadFile(written)), Describe(second));
}
