// A frame taken end to end as an engineer takes it: typed as a model file, opened by the main
// program, detailing members made, analysed by the analysis program, arranged and drawn by the
// drawing generator, the job read back as the generator reads it.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "common/RecordingReporter.h"
#include "common/ScriptedFileHost.h"
#include "common/TestHome.h"
#include "core/Bien.h"
#include "core/Language.h"
#include "core/MaterialLibrary.h"
#include "core/Paths.h"
#include "detailing/DetailingMemberFilling.h"
#include "drawgen/DrawingData.h"
#include "drawgen/JobFileReader.h"
#include "reinforcement/ArrangeCommand.h"
#include "reinforcement/DrawingCommands.h"
#include "reinforcement/DrawingJob.h"
#include "shell/AnalysisCommand.h"
#include "shell/FileCommands.h"
#include "shell/ProcessRunner.h"
#include "shell/ProgramContext.h"
#include "shell/ResultLock.h"
#include "shell/ShellModes.h"

namespace qvtest {

using namespace quorvat;
namespace fs = std::filesystem;

// --- the frames, as model files -------------------------------------------------------------------

inline std::string List(const std::vector<int>& numbers) {
  std::string text;
  for (const int n : numbers) text += (text.empty() ? "" : ",") + std::to_string(n);
  return text;
}

inline std::vector<int> Range(int from, int to) {
  std::vector<int> numbers;
  for (int n = from; n <= to; ++n) numbers.push_back(n);
  return numbers;
}

struct Joint {
  int number;
  double x, y, z;
};
struct Bar {
  int number, i, j;
};

// A model file: joints, members, the sections each list of members takes, fixed feet, a dead load
// (self weight and `deadLoad` down on the beams) and a wind case of joint forces along X (and along
// Y with `windY`); concrete B20 with AII main bars to TCVN 356-2005.
inline std::string ModelFile(const std::string& units, const std::string& structure, const std::vector<Joint>& joints,
                      const std::vector<Bar>& bars, const std::vector<std::pair<std::string, std::string>>& sections,
                      const std::map<std::string, std::vector<int>>& sectionMembers, const std::vector<int>& beams,
                      const std::vector<int>& columns, const std::vector<int>& feet, double e, double unitWeight,
                      double deadLoad, const std::vector<std::pair<int, double>>& wind,
                      const std::vector<std::pair<int, double>>& windY = {}) {
  std::ostringstream f;
  f << "HETHONG\nDONVI=" << units << " BAITOAN=" << structure << " PHANTICH=TH,TK BAOCAO=CV,PL,NL,TK NGAM=0\n\nNUT\n";
  for (const Joint& j : joints) f << "  " << j.number << " " << j.x << " " << j.y << " " << j.z << "\n";
  f << "\nPTTHANH\n";
  for (const Bar& b : bars) f << "  " << b.number << " " << b.i << " " << b.j << "\n";
  f << "\nDNVATLIEU\n  BT E=" << e << " P=0.2 TLR=" << unitWeight << " ALP=1E-5\n\nDNTIETDIEN\n";
  for (const auto& [name, shape] : sections) f << "  " << name << " " << shape << "\n";
  f << "\nDNTHIETKE\nTKBETONG TCVN356-2005\n"
    << "  DAM KIEU=DAM BT=B20 CT=AII,14,25 CD=AI,2,8 ABV=0.04,0.04 MUY=0.05\n"
    << "  COT KIEU=COT BT=B20 CT=AII,16,25 CD=AI,2,6 ABV=0.04,0.04 MUY=0.1 KDT=DX LK=K-K LD=120,400\n\n";
  std::vector<int> all;
  for (const Bar& b : bars) all.push_back(b.number);
  f << "VLTHANH\n  " << List(all) << " VL=BT\n\nTDTHANH\n";
  for (const auto& [name, members] : sectionMembers) f << "  " << List(members) << " TD=" << name << "\n";
  f << "\nDKBIEN\n  " << List(feet) << " BIENC=111111\n\nMCTHANH\n  " << List(all) << " MATCAT=7\n\n";
  f << "TAITRONG 2\nTHTAI 1 TINH TAI\nTAITHANH\n  " << List(all) << " TL=0,0,-1.1\n  " << List(beams)
    << " QT=0,1,0,0," << -deadLoad << "\nTHTAI 2 GIO X\nTAINUT\n";
  std::map<int, std::pair<double, double>> forces;  // one line per joint: X and Y
  for (const auto& [joint, force] : wind) forces[joint].first += force;
  for (const auto& [joint, force] : windY) forces[joint].second += force;
  for (const auto& [joint, xy] : forces) f << "  " << joint << " F=" << xy.first << "," << xy.second << ",0,0,0,0\n";
  f << "\nTKTHANH\n  " << List(beams) << " TK=DAM\n  " << List(columns) << " TK=COT\n\n";
  f << "TOHOPTAI\nKTH=1\n    1=TT       HSTH=1.10,1.00,1.00,1.00\n    2=GX1      HSTH=1.00,0.90,1.00,0.80\n\nKETTHUC\n";
  return f.str();
}

// --- the main program over one frame ----------------------------------------------------------------

struct Frame {
  explicit Frame(const std::string& name, const std::string& text) {
    ResetModel(model);
    dir = qvtest::TestHome() / name;
    fs::create_directories(dir);
    path = (dir / (name + ".QVM")).string();
    qvtest::WriteBytes(path, text);
    model.WorkFolder = qvtest::TestHome().string();
    model.ProgramFolder = ResolveProgramFolder();
    // The material libraries, read as the main program reads them at its start.
    ReadMaterialLibraries(model.ConcreteLibrary, model.ConcreteLibrary356, model.SteelLibrary, reporter);
    commands.emplace(program, host);
  }

  bool Open() { return commands->OpenPath(path); }

  TGraphLine& Member(int number) { return model.Members[static_cast<std::size_t>(FindMemberIndex(model, number))]; }

  // A column line or beam of these model members, with a member type of its kind.
  void Detail(const std::string& name, int kind, const std::vector<int>& members) {
    if (model.MemberTypes.Empty()) {
      model.MemberTypes.Add(TCKien{"COT", "", 0, 1.0, 0.0, 1.0, 0.0, 0.0});
      model.MemberTypes.Add(TCKien{"DAM", "", 1, 1.0, 0.0, 0.0, 0.1, 0.1});
    }
    TDetailingMember entry;
    entry.Name = name;
    ASSERT_EQ(FillDetailingMember(model, entry, members, kind == 0 ? "COT" : "DAM"), FillOutcome::Filled) << name;
    model.DetailingMembers.Add(entry);
  }

  // Run, then Steel > Arrange in drawing mode: Arrange's message.
  std::string AnalyseAndArrange() {
    AnalysisRunSteps steps;
    steps.save = [&] { return commands->Save(); };
    steps.lock = [&] { lock.LockAfterRun(model); };
    EXPECT_EQ(RunAnalysisCommand(model, reporter, steps), AnalysisRunEnd::Locked) << Messages();
    reporter.messages.clear();
    EnterDrawingModeState(model);
    program.SetMode(ShellMode::Drawing);
    MnBotriClick(program);
    const std::string said = Messages();
    reporter.messages.clear();
    return said;
  }

  // Export to DXF with the real generator; then the job as the generator reads it.
  void Draw() {
    const DrawingExportEnd end =
        ExportDrawings(model, reporter, [&](const RunRequest& request) { return RunProgram(request, reporter); });
    ASSERT_EQ(end, DrawingExportEnd::Drawn) << Messages();
    exported = Messages();
    drawgen::JobFile job;
    ASSERT_TRUE(drawgen::OpenJobFile(model.ModelBaseName + DrawingJobExtension, job, reporter));
    data = std::make_unique<drawgen::DrawingData>();
    ASSERT_TRUE(drawgen::ReadJobHeader(job, *data, reporter));
    ASSERT_TRUE(drawgen::ReadBeamsAndColumns(job, *data, reporter)) << Messages();
  }

  const drawgen::cot_l_t* Column(const std::string& name) const {
    for (int c = 1; c <= data->ColumnCount; ++c)
      if (data->Columns[c].Name == name) return &data->Columns[c];
    ADD_FAILURE() << "no column " << name << " in the job";
    return nullptr;
  }
  const drawgen::dam_l_t* Beam(const std::string& name) const {
    for (int b = 1; b <= data->BeamCount; ++b)
      if (data->Beams[b].Name == name) return &data->Beams[b];
    ADD_FAILURE() << "no beam " << name << " in the job";
    return nullptr;
  }

  // The texts of a drawing, as ezdxf reads them.
  std::string DrawingTexts(const std::string& suffix) const {
    const fs::path script = fs::path(QUORVAT_TEST_DATA_DIR) / ".." / "drawgen" / "dxf_texts.py";
    const fs::path report = dir / "texts.txt";
    const std::string command = "/usr/bin/python3 '" + script.string() + "' '" + model.ModelBaseName + suffix +
                                "' >'" + report.string() + "' 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0) << qvtest::ReadBytes(report);
    return qvtest::ReadBytes(report);
  }

  std::string Messages() const {
    std::string all;
    for (const std::string& m : reporter.messages) all += m + "\n";
    return all;
  }

  fs::path dir;
  std::string path;
  Model model;
  qvtest::RecordingReporter reporter;
  ProgramContext program{model, reporter};
  qvtest::ScriptedFileHost host;
  std::optional<FileCommands> commands;
  ResultLock lock;
  std::unique_ptr<drawgen::DrawingData> data;
  std::string exported;  // the export's message
};

}  // namespace qvtest
