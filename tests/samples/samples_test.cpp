// The sample models that come with the program, as a new user meets them: each opens and saves
// back to the same bytes (the program wrote them), runs through the analysis program, and its
// reactions balance the loads worked out from the model; the building's slab loads come from the
// slab-load tool, and its beams and columns are arranged and drawn into drawings that an outside
// reader takes without faults or overlaps.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "common/RecordingReporter.h"
#include "common/ScriptedFileHost.h"
#include "common/TestHome.h"
#include "core/Bien.h"
#include "core/Language.h"
#include "core/MaterialLibrary.h"
#include "core/Numbers.h"
#include "core/Paths.h"
#include "core/ResultFiles.h"
#include "core/SolverExchange.h"
#include "loads/SlabLoadRun.h"
#include "detailing/DetailingMemberFilling.h"
#include "reinforcement/ArrangeCommand.h"
#include "reinforcement/DrawableMembers.h"
#include "reinforcement/DrawingCommands.h"
#include "reinforcement/DrawingJob.h"
#include "reinforcement/ReinforcementTexts.h"
#include "shell/AnalysisCommand.h"
#include "shell/FileCommands.h"
#include "shell/ProcessRunner.h"
#include "shell/ProgramContext.h"
#include "shell/ResultLock.h"
#include "shell/ShellModes.h"

using namespace quorvat;
namespace fs = std::filesystem;

namespace {

struct Sample {
  const char* name;        // <name>.QVM in the samples folder
  bool detailing;          // has <name>.dnv and <name>.dam: arranged and drawn
  bool slabLoads;          // has <name>.ts from the slab-load tool
  const char* units;        // the model file's force and length units
  int joints, members, plates, loadCases;
};

// What the samples folder holds (the README's first section names them too).
const Sample kSamples[] = {
    {"NHA3TANG", true, true, "T,M", 48, 87, 0, 4},     // three-storey concrete building, 3 x 2 bays
    {"KHUNGCONG", false, false, "T,M", 5, 4, 0, 3},    // plane portal frame
    {"DANTHEP", false, false, "T,M", 14, 31, 0, 3},    // steel truss with tension-only braces
    {"SANPHANG", false, false, "T,M", 29, 4, 16, 2},   // flat plate on four columns
    {"KHUNGKN", false, false, "KN,M", 9, 10, 0, 3},    // plane frame in kN and metres
};

fs::path SamplesFolder() { return fs::path(ResolveProgramFolder()) / "samples"; }

std::vector<std::string> SampleFiles(const Sample& s) {
  std::vector<std::string> files{std::string(s.name) + ".QVM"};
  if (s.detailing) {
    files.push_back(std::string(s.name) + ".dnv");
    files.push_back(std::string(s.name) + ".dam");
  }
  if (s.slabLoads) files.push_back(std::string(s.name) + ".ts");
  return files;
}

// The main program's model, file commands and lock, over a copy of one sample in the test home.
struct OpenSample {
  explicit OpenSample(const Sample& s, const std::string& folder = "work") : sample(s) {
    ResetModel(model);
    // The material libraries of the work folder, as the main program reads them when it starts:
    // the laps and anchorages of the drawings are the codes' lengths from their strengths.
    ReadMaterialLibraries(model.ConcreteLibrary, model.ConcreteLibrary356, model.SteelLibrary, reporter);
    dir = qvtest::TestHome() / folder;
    fs::create_directories(dir);
    for (const std::string& file : SampleFiles(s)) fs::copy_file(SamplesFolder() / file, dir / file, fs::copy_options::overwrite_existing);
    model.WorkFolder = qvtest::TestHome().string();
    model.ProgramFolder = ResolveProgramFolder();
    commands.emplace(program, host);
    path = (dir / (std::string(s.name) + ".QVM")).string();
  }
  bool Open() { return commands->OpenPath(path); }
  std::string Messages() const {
    std::string all;
    for (const std::string& m : reporter.messages) all += m + "\n";
    return all;
  }

  Sample sample;
  fs::path dir;
  std::string path;
  Model model;
  qvtest::RecordingReporter reporter;
  ProgramContext program{model, reporter};
  qvtest::ScriptedFileHost host;
  std::optional<FileCommands> commands;
  ResultLock lock;
};

// ---------------------------------------------------------------------------------------------
// The loads of a case worked out from the model, per global direction (X, Y, Z), in the model's
// force unit. Only the kinds of load the samples use are known here; any other fails the test, so
// that a sample given a new kind of load gets its hand rule first.

double Distance(const TGraphNode& a, const TGraphNode& b) {
  return std::sqrt((a.X - b.X) * (a.X - b.X) + (a.Y - b.Y) * (a.Y - b.Y) + (a.Z - b.Z) * (a.Z - b.Z));
}

const TGraphNode& NodeOf(const Model& m, int number) {
  for (const TGraphNode& n : m.Nodes)
    if (n.Number == number) return n;
  ADD_FAILURE() << "no joint " << number;
  return m.Nodes.front();
}

double UnitWeightOf(const Model& m, const std::string& material) {
  for (const TVlThanh& v : m.Materials)
    if (v.Name == material) return v.UnitWeight;
  ADD_FAILURE() << "no material " << material;
  return 0.0;
}

// Height factor of the wind code TCVN 2737-95 for terrain B: k(z) = 1.844 (z / 300)^(2 x 0.09),
// held below 3 m at its value of 3 m, as the code's table (k(10 m) = 1.00, k(3.6 m) = 0.83,
// k(3 m and below) = 0.80).
double HeightFactorB(double z) { return 1.844 * std::pow(std::max(z, 3.0) / 300.0, 0.18); }

void AddAppliedLoad(const Model& m, int loadCase, std::array<double, 3>& total) {
  for (const TGraphNode& n : m.Nodes) {
    const SixValues& f = n.JointLoads.Get(loadCase);
    for (int d = 0; d < 3; ++d) total[d] += f[d];
  }
  for (const TGraphLine& line : m.Members) {
    const TGraphNode& i = NodeOf(m, line.NodeI);
    const TGraphNode& j = NodeOf(m, line.NodeJ);
    const double length = Distance(i, j);
    for (const TMemberLoad& load : line.UserLoads.Get(loadCase).Loads) {
      const auto& v = load.Values;
      switch (load.Type) {
        case MemberLoadType::SelfWeight: {  // factors along X, Y, Z times the weight per length
          const TTDThanh* section = nullptr;
          for (const TTDThanh& s : m.Sections)
            if (s.Name == line.SectionName) section = &s;
          ASSERT_TRUE(section != nullptr && section->Shape == 0) << "self weight of a rectangle only";
          const double weight = UnitWeightOf(m, line.MaterialName) * section->Values[0] * section->Values[1] * length;
          for (int d = 0; d < 3; ++d) total[d] += v[1 + 2 * d] * weight;
          break;
        }
        case MemberLoadType::UniformGlobal:  // from v[0] to v[2] (shares of the length), q along X, Y, Z
          for (int d = 0; d < 3; ++d) total[d] += v[1 + 2 * d] * (v[2] - v[0]) * length;
          break;
        case MemberLoadType::PointForceX:
        case MemberLoadType::PointForceX + 1:
        case MemberLoadType::PointForceX + 2:  // up to four (position, force) pairs
          for (int k = 0; k < 4; ++k) total[load.Type - MemberLoadType::PointForceX] += v[1 + 2 * k];
          break;
        case MemberLoadType::WindX:
        case MemberLoadType::WindX + 1: {  // a column's wind: W0 k(z) n c B, straight between its ends
          ASSERT_EQ(m.WindZone, "II,B");
          ASSERT_EQ(m.WindTerrain, 2);
          ASSERT_EQ(m.ForceFactor, 1) << "wind by hand in tonnes and metres only";
          const double w0 = 0.095;  // T/m2: 95 daN/m2, zone II-B
          const double pressure = w0 * m.WindFactor * v[1] * v[3];
          const double zi = i.Z - m.EmbedDepth, zj = j.Z - m.EmbedDepth;
          ASSERT_GE(std::min(zi, zj), 0.0);
          total[load.Type - MemberLoadType::WindX] += pressure * (HeightFactorB(zi) + HeightFactorB(zj)) / 2 * length;
          break;
        }
        default:
          ADD_FAILURE() << "member " << line.Number << ": no hand rule for load type " << int(load.Type);
      }
    }
  }
  for (const TGraphShell& plate : m.Shells) {
    // The plates are flat and horizontal: two triangles of the four corners.
    const TGraphNode& a = NodeOf(m, plate.Corners[0]);
    const TGraphNode& b = NodeOf(m, plate.Corners[1]);
    const TGraphNode& c = NodeOf(m, plate.Corners[2]);
    const TGraphNode& d = NodeOf(m, plate.Corners[3]);
    const auto triangle = [](const TGraphNode& p, const TGraphNode& q, const TGraphNode& r) {
      return std::fabs((q.X - p.X) * (r.Y - p.Y) - (r.X - p.X) * (q.Y - p.Y)) / 2;
    };
    const double area = triangle(a, b, c) + triangle(a, c, d);
    for (const TShellLoad& load : plate.Loads.Get(loadCase).Loads) {
      double perArea = 1.0;
      if (load.Type == 1) {  // self weight: factors times unit weight times thickness
        const TTDTam* section = nullptr;
        for (const TTDTam& s : m.ShellSections)
          if (s.Name == plate.SectionName) section = &s;
        ASSERT_TRUE(section != nullptr);
        perArea = UnitWeightOf(m, plate.MaterialName) * section->BendingThickness;
      } else {
        ASSERT_EQ(load.Type, 3) << "plate " << plate.Number << ": only self weight and global pressure by hand";
      }
      for (int k = 0; k < 3; ++k) total[k] += load.Values[k] * perArea * area;
    }
  }
  // A slab region loads every floor between its two elevations over its whole area (the
  // samples' regions cover their floors exactly, every panel closed by beams).
  for (const SlabLoadRegion& region : m.SlabRegions[loadCase]) {
    std::set<long> floors;
    for (const TGraphLine& line : m.Members) {
      const TGraphNode& i = NodeOf(m, line.NodeI);
      const TGraphNode& j = NodeOf(m, line.NodeJ);
      if (std::fabs(i.Z - j.Z) < 1e-6 && i.Z > region.ElevationFrom - 1e-6 && i.Z < region.ElevationTo + 1e-6)
        floors.insert(std::lround(i.Z * 1000));
    }
    total[2] += region.Load * std::fabs((region.X2 - region.X1) * (region.Y2 - region.Y1)) * double(floors.size());
  }
}

// Runs one of the drawing checks of tests/drawgen on a drawing; its exit status. What it printed is
// in ScriptReport().
fs::path ScriptReportPath() { return qvtest::TestHome() / "report.txt"; }
int RunScript(const fs::path& folder, const std::string& script, const std::string& option, const std::string& drawing) {
  const std::string command = "/usr/bin/python3 '" + (folder / script).string() + "' " + option + " '" + drawing +
                              "' >'" + ScriptReportPath().string() + "' 2>&1";
  return std::system(command.c_str());
}
std::string ScriptReport() { return qvtest::ReadBytes(ScriptReportPath()); }

// ---------------------------------------------------------------------------------------------
// A checking engineer's look at the columns of a drawing job: each segment's steel read from the
// job as the drawing reads it, against the largest areas the design results require there.

double BarAreaCm2(int diameterMm) { return 3.14159265358979 * diameterMm * diameterMm / 400.0; }

// One bar line of a column block: its form, diameter, kind (form 1), count and segments.
struct JobBarLine {
  int form = 0, diameter = 0, kind = 0, count = 0, first = 0, last = 0;
};
struct JobColumn {
  std::string name;
  int segments = 0;
  std::vector<double> depth, width;  // as drawn: the depth lies in the drawing's plane
  std::vector<JobBarLine> bars;
};

std::vector<std::string> Words(const std::string& line) {
  std::vector<std::string> words;
  std::string word;
  for (const char c : line + " ") {
    if (c == ' ' || c == '\r') {
      if (!word.empty()) words.push_back(word);
      word.clear();
    } else {
      word += c;
    }
  }
  return words;
}

// The columns of a job, read line by line as the generator reads them.
std::vector<JobColumn> ReadJobColumns(const std::string& path) {
  std::vector<std::string> lines;
  std::string all = qvtest::ReadBytes(path), line;
  for (const char c : all) {
    if (c == '\n') {
      lines.push_back(line);
      line.clear();
    } else if (c != '\r') {
      line += c;
    }
  }
  std::size_t at = 1;
  const std::vector<std::string> head = Words(lines.at(at++));
  const int beams = std::stoi(head.at(0)), columns = std::stoi(head.at(1));
  const auto countAfterKeyword = [&](std::size_t i) { return std::stoi(Words(lines.at(i)).at(1)); };
  for (int b = 0; b < beams; ++b) {
    ++at;                                        // name
    const int spans = std::stoi(Words(lines.at(at++)).at(0));
    at += static_cast<std::size_t>(spans);
    at += static_cast<std::size_t>(countAfterKeyword(at)) + 1;  // TCL
    at += static_cast<std::size_t>(countAfterKeyword(at)) + 1;  // TD
    if (lines.at(at).rfind("LOPBV", 0) == 0) ++at;               // the covers the bars stand at
    at += static_cast<std::size_t>(countAfterKeyword(at)) + 1;  // TRUCKT
  }
  std::vector<JobColumn> found;
  for (int c = 0; c < columns; ++c) {
    JobColumn column;
    column.name = lines.at(at++);
    column.segments = std::stoi(Words(lines.at(at++)).at(0));
    for (int s = 0; s < column.segments; ++s) {
      const std::vector<std::string> w = Words(lines.at(at++));
      column.width.push_back(std::stod(w.at(7)));
      column.depth.push_back(std::stod(w.at(8)));
    }
    const int bars = countAfterKeyword(at++);
    for (int k = 0; k < bars; ++k) {
      const std::vector<std::string> w = Words(lines.at(at++));
      JobBarLine bar;
      bar.form = std::stoi(w.at(0));
      bar.diameter = std::stoi(w.at(1));
      const std::size_t shift = bar.form == 1 ? 1 : 0;
      bar.kind = bar.form == 1 ? std::stoi(w.at(2)) : 0;
      bar.count = std::stoi(w.at(2 + shift));
      bar.first = std::stoi(w.at(4 + shift));
      bar.last = std::stoi(w.at(6 + shift));
      column.bars.push_back(bar);
    }
    at += static_cast<std::size_t>(countAfterKeyword(at)) + 1;  // TD
    if (lines.at(at).rfind("DAIPHU", 0) == 0) at += static_cast<std::size_t>(countAfterKeyword(at)) + 1;
    if (lines.at(at).rfind("LOPBV", 0) == 0) ++at;               // the cover the bars stand at
    at += 2;                                                     // TRUCKT and its line
    found.push_back(column);
  }
  return found;
}

// Every face of every segment of every column drawn: provided >= required, both axes. The faces at
// the elevation's sides get half of each face-row line; the faces across the drawing's plane get
// the two corner bars of the outer rows (one of each side) and half of each form-2 line. Which of
// the design's faces lie at the sides is read from the member's BETA: 0 puts h (faces 1 and 2
// across it) in the plane, 90 puts b there. Also answers the group texts the drawing must show.
std::vector<std::string> CheckColumnFaces(const Model& model, const std::string& jobPath, const std::string& tkt) {
  std::vector<TFrameDesignRecord> records;
  const ResultFileStatus read = ReadFrameDesignFile(tkt, static_cast<int>(model.Members.size()), records);
  EXPECT_TRUE(read.Opened && read.Rejected == 0 && !read.PartialTail) << read.Error;
  std::vector<std::string> groups;
  const std::vector<JobColumn> columns = ReadJobColumns(jobPath);
  std::size_t next = 0;
  for (const TDetailingMember& member : model.DetailingMembers) {
    if (member.Kind != 0 || member.Arranged != 1) continue;
    if (next >= columns.size()) {
      ADD_FAILURE() << "no job block for " << member.Name.str();
      break;
    }
    const JobColumn& column = columns[next++];
    EXPECT_EQ(column.name, member.Name.str());
    EXPECT_EQ(column.segments, member.SpanCount);
    for (int s = 1; s <= column.segments && s <= member.SpanCount; ++s) {
      const TDetailingSpan& span = member.Spans[static_cast<std::size_t>(s - 1)];
      if (span.SectionB == 0) continue;  // a circle's bars go round it
      std::array<double, 4> required{};
      bool turned = false;
      for (int m = 0; m < span.MemberCount; ++m) {
        const int number = span.SpanMembers[static_cast<std::size_t>(m)];
        for (const TGraphLine& line : model.Members) {
          if (line.Number == number && line.AxisMode == 0) {
            const double beta = line.AxisData[0] * 3.14159265358979 / 180;
            turned = std::fabs(std::sin(beta)) > std::fabs(std::cos(beta));
          }
        }
        for (const TFrameDesignRecord& record : records) {
          if (record.MemberNumber != number) continue;
          for (int i = 0; i < record.StationCount; ++i) {
            const TDesignStation& st = record.Stations[static_cast<std::size_t>(i)];
            required[0] = std::max(required[0], st.RequiredArea1);
            required[1] = std::max(required[1], st.RequiredArea2);
            required[2] = std::max(required[2], st.RequiredArea1Axis2);
            required[3] = std::max(required[3], st.RequiredArea2Axis2);
          }
        }
      }
      // The drawn depth is the size in the plane: h when upright, b when turned.
      EXPECT_NEAR(column.depth[static_cast<std::size_t>(s - 1)], turned ? span.SectionB : span.SectionH, 1e-3)
          << member.Name.str() << " segment " << s;
      double sides = 0, across = 0;
      for (const JobBarLine& bar : column.bars) {
        if (bar.first > s || bar.last < s) continue;
        const double a = BarAreaCm2(bar.diameter);
        if (bar.form == 1) {
          sides += bar.count / 2 * a;
          if (bar.kind == 1 && bar.count / 2 >= 2) across += 2 * a;
        } else if (bar.form == 2) {
          across += bar.count / 2 * a;
        }
        groups.push_back(std::to_string(bar.count) + "\xC3\x98" + std::to_string(bar.diameter));  // "%%c" as read
      }
      const double sideNeed = turned ? std::max(required[2], required[3]) : std::max(required[0], required[1]);
      const double acrossNeed = turned ? std::max(required[0], required[1]) : std::max(required[2], required[3]);
      EXPECT_GE(sides + 1e-6, sideNeed) << member.Name.str() << " segment " << s << ": faces at the sides";
      EXPECT_GE(across + 1e-6, acrossNeed) << member.Name.str() << " segment " << s << ": faces across the plane";
    }
  }
  EXPECT_EQ(next, columns.size()) << "every column of the job is a detailing member that is drawn";
  return groups;
}

// ---------------------------------------------------------------------------------------------

// Every sample of the source tree is known here and stands in the program folder as it is in the
// tree (the program folder may hold more: what a run of a sample left there).
TEST(Samples, TheProgramFolderHoldsEverySample) {
  std::set<std::string> listed, source;
  for (const Sample& s : kSamples)
    for (const std::string& file : SampleFiles(s)) listed.insert(file);
  for (const auto& entry : fs::directory_iterator(QUORVAT_SAMPLES_SOURCE)) source.insert(entry.path().filename().string());
  EXPECT_EQ(source, listed);
  for (const std::string& file : listed)
    EXPECT_TRUE(qvtest::ReadBytes(SamplesFolder() / file) == qvtest::ReadBytes(fs::path(QUORVAT_SAMPLES_SOURCE) / file))
        << file;
}

// Opened and saved by the program, every file of a sample comes back byte for byte, but for the
// line where the model file names the path it was saved to.
TEST(Samples, SavingAnOpenedSampleGivesItsBytesBack) {
  for (const Sample& s : kSamples) {
    SCOPED_TRACE(s.name);
    OpenSample sample(s);
    ASSERT_TRUE(sample.Open()) << sample.Messages();
    EXPECT_EQ(static_cast<int>(sample.model.Nodes.size()), s.joints);
    EXPECT_EQ(static_cast<int>(sample.model.Members.size()), s.members);
    EXPECT_EQ(static_cast<int>(sample.model.Shells.size()), s.plates);
    EXPECT_EQ(sample.model.LoadCaseCount, s.loadCases);
    EXPECT_NE(qvtest::ReadBytes(sample.path).find(std::string("DONVI=") + s.units + " "), std::string::npos);
    ASSERT_TRUE(sample.commands->Save()) << sample.Messages();
    EXPECT_TRUE(sample.reporter.messages.empty()) << sample.Messages();
    for (const std::string& file : SampleFiles(s)) {
      const std::string original = qvtest::ReadBytes(SamplesFolder() / file);
      const std::string saved = qvtest::ReadBytes(sample.dir / file);
      if (file.ends_with(".QVM")) {
        // The sample names where it was saved by the program: samples/<name>.QVM.
        std::string expected = original;
        const std::string stored = ":samples/" + file + "\r\n";
        const std::size_t at = expected.find(stored);
        ASSERT_NE(at, std::string::npos) << file << " does not name samples/" << file;
        expected.replace(at, stored.size(), ":" + sample.path + "\r\n");
        EXPECT_TRUE(saved == expected) << file << " differs after open and save";
      } else {
        EXPECT_TRUE(saved == original) << file << " differs after open and save";
      }
    }
  }
}

// The building's slab loads are what the slab-load tool makes of its regions today.
TEST(Samples, TheSlabLoadsAreTheToolsOwn) {
  for (const Sample& s : kSamples) {
    if (!s.slabLoads) continue;
    SCOPED_TRACE(s.name);
    OpenSample sample(s);
    ASSERT_TRUE(sample.Open()) << sample.Messages();
    fs::remove(sample.dir / (std::string(s.name) + ".ts"));
    SlabRunSeams seams;
    seams.showDialog = [](const std::array<std::string, 4>&, TSlabRegions&) { return SlabDialogOk; };
    seams.pickCorners = [] {};
    seams.runTool = [&](const RunRequest& request) { return RunProgram(request, sample.reporter); };
    ::setenv("QUORVAT_BATCH", "1", 1);
    RunSlabLoadTool(sample.program.edit(), sample.reporter, seams);
    ::unsetenv("QUORVAT_BATCH");
    EXPECT_TRUE(sample.reporter.messages.empty()) << sample.Messages();
    EXPECT_TRUE(qvtest::ReadBytes(sample.dir / (std::string(s.name) + ".ts")) ==
                qvtest::ReadBytes(SamplesFolder() / (std::string(s.name) + ".ts")));
  }
}

// Each sample runs through the analysis program as the Run command starts it, and in every load
// case the reactions carry the loads: their sum is the loads' sum taken with the other sign.
TEST(Samples, EachRunsAndItsReactionsBalanceTheLoads) {
  ::setenv("QUORVAT_BATCH", "1", 1);
  for (const Sample& s : kSamples) {
    SCOPED_TRACE(s.name);
    OpenSample sample(s);
    ASSERT_TRUE(sample.Open()) << sample.Messages();
    AnalysisRunSteps steps;
    steps.save = [&] { return sample.commands->Save(); };
    steps.lock = [&] { sample.lock.LockAfterRun(sample.model); };
    ASSERT_EQ(RunAnalysisCommand(sample.model, sample.reporter, steps), AnalysisRunEnd::Locked) << sample.Messages();
    EXPECT_TRUE(sample.model.ResultsLocked);
    EXPECT_TRUE(sample.reporter.messages.empty()) << sample.Messages();

    // The slab loads on the beams (<base>.ts, which the analysis reads) enter the sum through the
    // regions they were made from.
    for (int k = 1; k <= sample.model.LoadCaseCount; ++k) {
      SCOPED_TRACE("load case " + std::to_string(k));
      std::array<double, 3> applied{};
      AddAppliedLoad(sample.model, k, applied);
      std::vector<TJointResultRecord> reactions;
      ASSERT_TRUE(ReadJointResultFile(ReactionFileName(sample.model.ModelBaseName, k), reactions).Opened);
      std::array<double, 3> carried{};
      for (const TJointResultRecord& r : reactions)
        for (int d = 0; d < 3; ++d) carried[d] += r.Values[d];
      const double scale = std::max({std::fabs(applied[0]), std::fabs(applied[1]), std::fabs(applied[2]), 1.0});
      for (int d = 0; d < 3; ++d) EXPECT_NEAR(carried[d], -applied[d], 1e-6 * scale) << "direction " << "XYZ"[d];
      // Every case loads the model.
      EXPECT_GT(std::fabs(applied[0]) + std::fabs(applied[1]) + std::fabs(applied[2]), 0.0);
    }
  }
  ::unsetenv("QUORVAT_BATCH");
}

// The truss sample is held out of its plane as a roof truss is: its top chord at every panel point
// by the purlins, its bottom chord at the supports and by a tie at mid-span (UY at those joints).
// By hand, from the tables: 2 L100x8 back to back 10 mm apart, i_x = 3.07 cm in the plane, i_y =
// 4.47 cm out of it. Top chord, compressed, held every 3 m both ways: lambda = 300 / 3.07 = 97.7,
// within 120 at 0.814, its stability far below (N 10.2 T: 10192 / (0.598 x 31.2) = 546 kG/cm2 of
// 0.95 x 2150); bottom chord, stretched, 900 out of the plane: lambda = 900 / 4.47 = 201.3, within
// 400 at 0.503 (the last panel, at the roller, carries nothing). Free out of the plane over 18 m
// they read 3.355 and 1.007, Not OK.
TEST(Samples, TheTrussSamplesChordsAreHeldAtThePurlinsAndTies) {
  ::setenv("QUORVAT_BATCH", "1", 1);
  const Sample& truss = *std::find_if(std::begin(kSamples), std::end(kSamples),
                                      [](const Sample& s) { return std::string(s.name) == "DANTHEP"; });
  OpenSample sample(truss);
  ASSERT_TRUE(sample.Open()) << sample.Messages();
  AnalysisRunSteps steps;
  steps.save = [&] { return sample.commands->Save(); };
  steps.lock = [&] { sample.lock.LockAfterRun(sample.model); };
  ASSERT_EQ(RunAnalysisCommand(sample.model, sample.reporter, steps), AnalysisRunEnd::Locked) << sample.Messages();
  ::unsetenv("QUORVAT_BATCH");
  // Each member's first station: lambda, and the ratio after the verdict.
  std::ifstream ktd(sample.model.ModelBaseName + ".ktd", std::ios::binary);
  ASSERT_TRUE(ktd.good());
  std::map<int, std::pair<double, double>> first;
  for (std::string line; std::getline(ktd, line);) {
    std::istringstream words(line);
    std::vector<std::string> w{std::istream_iterator<std::string>(words), std::istream_iterator<std::string>()};
    double number = 0.0;
    if (w.size() < 11 || !std::isdigit(static_cast<unsigned char>(line[6])) || !ParseReal(w[1], number)) continue;
    for (std::size_t k = 9; k < w.size(); ++k)
      if (ParseReal(w[k], number)) {
        first[std::stoi(w[0])] = {std::stod(w[7]), number};
        break;
      }
  }
  for (int member = 1; member <= 12; ++member) {
    SCOPED_TRACE("member " + std::to_string(member));
    ASSERT_EQ(first.count(member), 1u);
    const bool top = member > 6;
    EXPECT_NEAR(first[member].first, top ? 300 / 3.07 : 900 / 4.47, 0.1);
    // The last bottom panel, at the roller, carries nothing and asks no limit.
    if (member == 6) {
      EXPECT_LE(first[member].second, 900 / 4.47 / 400);
    } else {
      EXPECT_NEAR(first[member].second, top ? 300 / 3.07 / 120 : 900 / 4.47 / 400, 0.002);
    }
  }
}

// The building's detailing members are arranged and drawn: Arrange then Export to DXF, as the
// menus run them, give beam and column drawings that ezdxf reads and audits clean and in which no
// text or mark is written over another.
TEST(Samples, TheBuildingIsArrangedAndDrawn) {
  ::setenv("QUORVAT_BATCH", "1", 1);
  for (const Sample& s : kSamples) {
    if (!s.detailing) continue;
    SCOPED_TRACE(s.name);
    OpenSample sample(s, "drawn");
    ASSERT_TRUE(sample.Open()) << sample.Messages();
    AnalysisRunSteps steps;
    steps.save = [&] { return sample.commands->Save(); };
    steps.lock = [&] { sample.lock.LockAfterRun(sample.model); };
    ASSERT_EQ(RunAnalysisCommand(sample.model, sample.reporter, steps), AnalysisRunEnd::Locked) << sample.Messages();
    const int members = sample.model.DetailingMembers.Count();
    ASSERT_GT(members, 0);

    // Result > Detailing drawings, then Steel > Arrange.
    EnterDrawingModeState(sample.model);
    sample.program.SetMode(ShellMode::Drawing);
    MnBotriClick(sample.program);
    // Every member arranged, none short of the steel its design asks for (that would be a message).
    int arranged = 0;
    for (const TDetailingMember& d : sample.model.DetailingMembers) arranged += d.Arranged ? 1 : 0;
    EXPECT_EQ(arranged, members);
    EXPECT_TRUE(sample.reporter.messages.empty()) << sample.Messages();

    sample.reporter.messages.clear();
    const DrawingExportEnd end = ExportDrawings(sample.model, sample.reporter, [&](const RunRequest& request) {
      return RunProgram(request, sample.reporter);
    });
    ASSERT_EQ(end, DrawingExportEnd::Drawn) << sample.Messages();
    const std::string base = sample.model.ModelBaseName;
    // The job gives every member's materials with their strengths from the libraries, so that the
    // drawings' laps and anchorages are the codes' lengths, not the rule for unknown materials.
    {
      const std::string job = qvtest::ReadBytes(base + DrawingJobExtension);
      const std::size_t at = job.find(DrawingJobMaterialsKeyword);
      ASSERT_NE(at, std::string::npos);
      std::istringstream lines(job.substr(at));
      std::string line;
      std::getline(lines, line);
      int read = 0;
      while (std::getline(lines, line)) {
        std::istringstream words(line);
        std::vector<std::string> w{std::istream_iterator<std::string>(words), std::istream_iterator<std::string>()};
        if (w.size() < 10) continue;
        ++read;
        EXPECT_GT(std::stod(w[3]), 0.0) << line;  // Rb
        EXPECT_GT(std::stod(w[6]), 0.0) << line;  // the main bars' Rs
      }
      EXPECT_GT(read, 0);
    }
    // Every column segment's four faces carry what the design asks, as the job gives the bars.
    const std::vector<std::string> groups =
        CheckColumnFaces(sample.model, base + DrawingJobExtension, DesignResultFileName(base));
    const std::vector<std::string> drawings = {base + "_dam.dxf", base + "_cot.dxf"};
    const fs::path scripts = fs::path(QUORVAT_TEST_DATA_DIR) / ".." / "drawgen";
    for (const std::string& drawing : drawings) {
      ASSERT_TRUE(fs::exists(drawing)) << drawing << "\n" << sample.Messages();
      const std::pair<const char*, const char*> checks[] = {
          {"dxf_check.py", ""}, {"dxf_overlaps.py", ""}, {"dxf_texts.py", "--readable"}};
      for (const auto& [check, option] : checks) {
        EXPECT_EQ(RunScript(scripts, check, option, drawing), 0) << check << " " << drawing << ":\n" << ScriptReport();
      }
      // Every detailing member of the drawing's kind has its elevation, under its name.
      ASSERT_EQ(RunScript(scripts, "dxf_texts.py", "", drawing), 0) << ScriptReport();
      const std::string texts = ScriptReport();
      for (const TDetailingMember& d : sample.model.DetailingMembers) {
        const bool beam = d.Kind == 1;
        if (beam != drawing.ends_with("_dam.dxf")) continue;
        EXPECT_NE(texts.find("TEXT " + d.Name.str() + "\n"), std::string::npos) << d.Name.str() << " in " << drawing;
      }
      // Every bar line of the job is named in the column drawing by its group.
      if (drawing.ends_with("_cot.dxf")) {
        for (const std::string& group : groups) EXPECT_NE(texts.find(group), std::string::npos) << group;
      }
    }
  }
  ::unsetenv("QUORVAT_BATCH");
}

// The plane frames' column lines made detailing members, arranged and drawn: every face of every
// segment carries its design about both axes, in T,m (the portal) and in kN,m (the two-storey
// frame, once as it stands and once with its outer columns turned by BETA = 90), the top storey's
// bars bent into the roof beam.
TEST(Samples, TheFramesColumnsCarryTheirDesignOnEveryFace) {
  struct Case {
    const char* sample;
    std::vector<std::vector<int>> columns, beams;
    std::vector<int> turned;
  } const cases[] = {
      {"KHUNGCONG", {{1}, {4}}, {{2, 3}}, {}},
      {"KHUNGKN", {{1, 4}, {2, 5}, {3, 6}}, {{7, 8}, {9, 10}}, {}},
      {"KHUNGKN", {{1, 4}, {2, 5}, {3, 6}}, {{7, 8}, {9, 10}}, {1, 4, 3, 6}},
  };
  ::setenv("QUORVAT_BATCH", "1", 1);
  int run = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.sample) + (c.turned.empty() ? "" : " turned"));
    const Sample* s = nullptr;
    for (const Sample& candidate : kSamples)
      if (std::string(candidate.name) == c.sample) s = &candidate;
    ASSERT_NE(s, nullptr);
    OpenSample sample(*s, "frame" + std::to_string(++run));
    ASSERT_TRUE(sample.Open()) << sample.Messages();
    for (TGraphLine& line : sample.model.Members) {
      if (std::find(c.turned.begin(), c.turned.end(), line.Number) == c.turned.end()) continue;
      line.AxisMode = 0;
      line.AxisData[0] = 90.0;
    }
    AnalysisRunSteps steps;
    steps.save = [&] { return sample.commands->Save(); };
    steps.lock = [&] { sample.lock.LockAfterRun(sample.model); };
    ASSERT_EQ(RunAnalysisCommand(sample.model, sample.reporter, steps), AnalysisRunEnd::Locked) << sample.Messages();

    EnterDrawingModeState(sample.model);
    sample.program.SetMode(ShellMode::Drawing);
    Model& model = sample.model;
    TCKien column{"COT", "", 0, 1.0, 0.0, 1.0, 0.0, 0.0};
    TCKien beam{"DAM", "", 1, 1.0, 0.0, 0.0, 0.1, 0.1};
    model.MemberTypes.Add(column);
    model.MemberTypes.Add(beam);
    int n = 0;
    for (const auto* lines : {&c.columns, &c.beams}) {
      for (const std::vector<int>& members : *lines) {
        TDetailingMember entry;
        entry.Name = (lines == &c.columns ? "C" : "D") + std::to_string(++n);
        ASSERT_EQ(FillDetailingMember(model, entry, members, lines == &c.columns ? "COT" : "DAM"), FillOutcome::Filled);
        model.DetailingMembers.Add(entry);
      }
    }
    MnBotriClick(sample.program);
    for (const TDetailingMember& d : model.DetailingMembers) EXPECT_EQ(d.Arranged, MemberArranged) << d.Name.str();
    // Nothing but the stirrups and ties Arrange laid other than the setting (KHUNGCONG's Ø25 column
    // bars take ties of a quarter of them).
    if (!sample.reporter.messages.empty()) {
      EXPECT_NE(sample.Messages().find(GetText(ReinforcementText::StirrupsLaidHeading)), std::string::npos)
          << sample.Messages();
    }

    sample.reporter.messages.clear();
    const DrawingExportEnd end = ExportDrawings(model, sample.reporter, [&](const RunRequest& request) {
      return RunProgram(request, sample.reporter);
    });
    ASSERT_EQ(end, DrawingExportEnd::Drawn) << sample.Messages();
    const std::string base = model.ModelBaseName;
    const std::vector<std::string> groups = CheckColumnFaces(model, base + DrawingJobExtension, DesignResultFileName(base));
    const std::string drawing = base + "_cot.dxf";
    const fs::path scripts = fs::path(QUORVAT_TEST_DATA_DIR) / ".." / "drawgen";
    EXPECT_EQ(RunScript(scripts, "dxf_check.py", "", drawing), 0) << ScriptReport();
    ASSERT_EQ(RunScript(scripts, "dxf_texts.py", "", drawing), 0) << ScriptReport();
    const std::string texts = ScriptReport();
    for (const std::string& group : groups) EXPECT_NE(texts.find(group), std::string::npos) << group;
    // The roof beam takes the bars of the top storey: the job says where they stop and their leg.
    const std::string job = qvtest::ReadBytes(base + DrawingJobExtension);
    EXPECT_NE(job.find("     0.050 "), std::string::npos);
  }
  ::unsetenv("QUORVAT_BATCH");
}

}  // namespace
