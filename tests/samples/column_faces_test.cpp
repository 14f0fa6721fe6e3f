// Frames of our own taken end to end as an engineer takes them (model, analysis with design,
// detailing members, Arrange, the job, the drawing generator), in T,m and kN,m, and their column
// drawings checked as a site would build them: on every face of every segment about both axes
// the bars stand at least 50 mm clear (they are cast upright), every face that one tie cannot
// hold has links at every tie as the code asks, and the schedule counts the links drawn. A column
// whose faces cannot take their steel at that spacing is left out and named.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cmath>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "common/RecordingReporter.h"
#include "common/ScriptedFileHost.h"
#include "common/TestHome.h"
#include "core/Bien.h"
#include "core/MaterialLibrary.h"
#include "core/Paths.h"
#include "core/Text.h"
#include "core/TextFile.h"
#include "detailing/DetailingMemberFilling.h"
#include "drawgen/DrawingFile.h"
#include "drawgen/JobFileReader.h"
#include "drawgen/passes/ColumnBarList.h"
#include "reinforcement/ArrangeCommand.h"
#include "reinforcement/ColumnTieClause.h"
#include "reinforcement/DrawableMembers.h"
#include "reinforcement/DrawingCommands.h"
#include "reinforcement/DrawingJob.h"
#include "shell/AnalysisCommand.h"
#include "shell/FileCommands.h"
#include "shell/ProcessRunner.h"
#include "shell/ProgramContext.h"
#include "shell/ResultLock.h"
#include "shell/ShellModes.h"

using namespace quorvat;
namespace fs = std::filesystem;

namespace {

// A space frame in T,m: one bay of 6 m by 5 m, two storeys of 3.6 m, 30 x 60 columns (h along
// X), 25 x 50 beams, heavy floors and wind both ways, so that the columns need steel about both
// axes.
constexpr char SpaceFrame[] = R"(// KHUNG KHONG GIAN T M
HETHONG
DONVI=T,M BAITOAN=KHONGGIAN PHANTICH=TH,TK BAOCAO=CV,PL,NL,TK NGAM=0

NUT
       1       0.000       0.000       0.000
       2       6.000       0.000       0.000
       3       6.000       5.000       0.000
       4       0.000       5.000       0.000
       5       0.000       0.000       3.600
       6       6.000       0.000       3.600
       7       6.000       5.000       3.600
       8       0.000       5.000       3.600
       9       0.000       0.000       7.200
      10       6.000       0.000       7.200
      11       6.000       5.000       7.200
      12       0.000       5.000       7.200

PTTHANH
       1         1         5
       2         5         9
       3         2         6
       4         6        10
       5         3         7
       6         7        11
       7         4         8
       8         8        12
       9         5         6
      10         8         7
      11         9        10
      12        12        11
      13         5         8
      14         6         7
      15         9        12
      16        10        11

DNVATLIEU
  BTB20 E=2750000 P=0.2 TLR=2.5 ALP=1E-5

DNTIETDIEN
  C30X60 CN,0.3,0.6
  D25X50 CN,0.25,0.5

DNTHIETKE
TKBETONG TCVN356-2005
  DAM KIEU=DAM BT=B20 CT=AII,16,25 CD=AI,2,8 ABV=0.04,0.04 MUY=0.05
  COT KIEU=COT BT=B20 CT=AII,16,25 CD=AI,2,8 ABV=0.04,0.04 MUY=0.1 KDT=DX LK=K-K LD=120,400

VLTHANH
  1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16 VL=BTB20

TDTHANH
  1,2,3,4,5,6,7,8 TD=C30X60
  9,10,11,12,13,14,15,16 TD=D25X50

DKBIEN
  1,2,3,4 BIENC=111111

MCTHANH
  1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16 MATCAT=7

TAITRONG 4
THTAI 1 TINH TAI
TAITHANH
  1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16 TL=0,0,-1.1
  9,10,11,12,13,14,15,16 QT=0,1,0,0,-4
THTAI 2 HOAT TAI
TAITHANH
  9,10,11,12,13,14,15,16 QT=0,1,0,0,-2
THTAI 3 GIO X
TAINUT
  5,8 F=6,0,0,0,0,0
  9,12 F=4,0,0,0,0,0
THTAI 4 GIO Y
TAINUT
  5,6 F=0,6,0,0,0,0
  9,10 F=0,4,0,0,0,0

TKTHANH
  9,10,11,12,13,14,15,16 TK=DAM
  1,2,3,4,5,6,7,8 TK=COT

TOHOPTAI
KTH=1
    1=TT       HSTH=1.00,1.00,1.00,0.95
    2=HT1      HSTH=1.00,0.90,1.00,0.80
    3=GX1      HSTH=1.00,0.90,0.00,0.00
    4=GY1      HSTH=1.00,0.90,0.00,0.00

KETTHUC
)";

// A plane frame in kN,m: two bays of 6 and 4.5 m, two storeys, 30 x 60 columns with h in the
// frame's plane, heavy floors and wind: faces of 300 mm across h carry the bending.
constexpr char PlaneFrame[] = R"(// KHUNG PHANG KN M
HETHONG
DONVI=KN,M BAITOAN=PHANG PHANTICH=TH,TK BAOCAO=CV,PL,NL,TK NGAM=0

NUT
       1       0.000       0.000       0.000
       2       6.000       0.000       0.000
       3      10.500       0.000       0.000
       4       0.000       0.000       4.200
       5       6.000       0.000       4.200
       6      10.500       0.000       4.200
       7       0.000       0.000       7.500
       8       6.000       0.000       7.500
       9      10.500       0.000       7.500

PTTHANH
       1         1         4
       2         2         5
       3         3         6
       4         4         7
       5         5         8
       6         6         9
       7         4         5
       8         5         6
       9         7         8
      10         8         9

DNVATLIEU
  BTB25 E=30000000 P=0.2 TLR=25 ALP=1E-5

DNTIETDIEN
  C30X60 CN,0.3,0.6
  D30X70 CN,0.3,0.7

DNTHIETKE
TKBETONG TCVN356-2005
  DAM KIEU=DAM BT=B25 CT=AII,16,25 CD=AI,2,8 ABV=0.04,0.04 MUY=0.05
  COT KIEU=COT BT=B25 CT=AII,16,25 CD=AI,2,8 ABV=0.04,0.04 MUY=0.1 KDT=DX LK=K-K LD=120,400

VLTHANH
  1,2,3,4,5,6,7,8,9,10 VL=BTB25

TDTHANH
  1,2,3,4,5,6 TD=C30X60
  7,8,9,10 TD=D30X70

DKBIEN
  1,2,3 BIENC=111111

MCTHANH
  1,2,3,4,5,6,7,8,9,10 MATCAT=7

TAITRONG 3
THTAI 1 TINH TAI
TAITHANH
  1,2,3,4,5,6,7,8,9,10 TL=0,0,-1.1
  7,8,9,10 QT=0,1,0,0,-60
THTAI 2 HOAT TAI
TAITHANH
  7,8,9,10 QT=0,1,0,0,-30
THTAI 3 GIO X
TAINUT
  4 F=210,0,0,0,0,0
  7 F=150,0,0,0,0,0

TKTHANH
  7,8,9,10 TK=DAM
  1,2,3,4,5,6 TK=COT

TOHOPTAI
KTH=1
    1=TT       HSTH=1.00,1.00,1.00,0.95
    2=HT1      HSTH=1.00,0.90,1.00,0.80
    3=GX1      HSTH=1.00,0.90,0.00,0.00

KETTHUC
)";

// ---------------------------------------------------------------------------------------------
// The columns of a job as a site reads them: per segment its sizes, the bars of each face, the
// ties and the links.

struct Face {
  int bars = 0;         // on one face, corners included
  double largest = 0;   // mm
  double length = 0;    // mm
  double inset = 50;    // mm, the outer bars' centres from the faces
  std::vector<int> held;  // the bars links hold, from the job
};

struct Segment {
  double depth = 0, width = 0;  // mm, as drawn
  Face sides, across;           // faces at the elevation's sides, faces across the plane
  bool innerRow = false;
  int ties = 0;                 // ties over the segment, from its tie lines
};

struct Column {
  std::string name;
  std::vector<Segment> segments;
};

std::vector<std::string> Words(const std::string& line) {
  std::vector<std::string> words;
  std::string word;
  for (const char c : line + " ") {
    if (c == ' ' || c == '\r' || c == '\t') {
      if (!word.empty()) words.push_back(word);
      word.clear();
    } else {
      word += c;
    }
  }
  return words;
}

std::vector<Column> ReadColumns(const std::string& path) {
  const std::vector<std::string> lines = SplitLines(qvtest::ReadBytes(path));
  std::size_t at = 1;
  const std::vector<std::string> head = Words(lines.at(at++));
  const int beams = std::stoi(head.at(0)), columns = std::stoi(head.at(1));
  const auto count = [&](std::size_t i) { return std::stoi(Words(lines.at(i)).at(1)); };
  for (int b = 0; b < beams; ++b) {
    ++at;
    at += static_cast<std::size_t>(std::stoi(Words(lines.at(at++)).at(0)));
    for (int block = 0; block < 2; ++block) at += static_cast<std::size_t>(count(at)) + 1;  // TCL, TD
    if (lines.at(at).rfind("LOPBV", 0) == 0) ++at;  // the covers the bars stand at
    at += static_cast<std::size_t>(count(at)) + 1;  // TRUCKT
  }
  std::vector<Column> found;
  for (int c = 0; c < columns; ++c) {
    Column column;
    column.name = lines.at(at++);
    const int segments = std::stoi(Words(lines.at(at++)).at(0));
    for (int s = 0; s < segments; ++s) {
      const std::vector<std::string> w = Words(lines.at(at++));
      Segment segment;
      segment.width = std::stod(w.at(7)) * 1000;
      segment.depth = std::stod(w.at(8)) * 1000;
      segment.sides.length = segment.width;
      segment.across.length = segment.depth;
      column.segments.push_back(segment);
    }
    const int bars = count(at++);
    std::vector<std::vector<std::string>> barLines;
    for (int k = 0; k < bars; ++k) barLines.push_back(Words(lines.at(at++)));
    for (const std::vector<std::string>& w : barLines) {
      const int form = std::stoi(w.at(0));
      const double diameter = std::stod(w.at(1));
      const std::size_t shift = form == 1 ? 1 : 0;
      const int n = std::stoi(w.at(2 + shift));
      for (int s = std::stoi(w.at(4 + shift)); s <= std::stoi(w.at(6 + shift)); ++s) {
        Segment& segment = column.segments.at(static_cast<std::size_t>(s - 1));
        const int kind = form == 1 ? std::stoi(w.at(2)) : 0;
        if (kind == 1) {
          segment.sides.bars += n / 2;
          segment.sides.largest = std::max(segment.sides.largest, diameter);
          segment.across.largest = std::max(segment.across.largest, diameter);  // its corners
        } else if (kind == 4) {  // the outer rows' middle bars, where they are not of the corners' size
          segment.sides.bars += n / 2;
          segment.sides.largest = std::max(segment.sides.largest, diameter);
        } else if (form == 1) {
          segment.innerRow = true;
        } else if (form == 2) {
          segment.across.bars = n / 2 + 2;
          segment.across.largest = std::max(segment.across.largest, diameter);
        }
      }
    }
    const int ties = count(at++);
    for (int t = 0; t < ties; ++t) {
      const std::vector<std::string> w = Words(lines.at(at++));
      const double spacing = std::stod(w.at(1));
      const double length = (std::stod(w.at(4)) - std::stod(w.at(2))) * 1000;
      column.segments.at(static_cast<std::size_t>(std::stoi(w.at(3)) - 1)).ties +=
          static_cast<int>(std::nearbyint(length / spacing));
    }
    if (lines.at(at).rfind("DAIPHU", 0) == 0) {
      const int links = count(at++);
      for (int n = 0; n < links; ++n) {
        const std::vector<std::string> w = Words(lines.at(at++));
        Segment& segment = column.segments.at(static_cast<std::size_t>(std::stoi(w.at(0)) - 1));
        Face& face = std::stoi(w.at(1)) == 1 ? segment.sides : segment.across;
        EXPECT_EQ(std::stoi(w.at(2)), face.bars) << column.name << ": the links name the bars the face holds";
        for (std::size_t k = 3; k < w.size(); ++k) face.held.push_back(std::stoi(w[k]));
      }
    }
    // The cover to the bars' centres the job gives (50 mm in a job without it): the outer bars stand
    // there, never less than 1.5 diameters of the largest.
    double cover = 50;
    if (lines.at(at).rfind("LOPBV", 0) == 0) cover = std::stod(Words(lines.at(at++)).at(1)) * 1000;
    for (Segment& segment : column.segments) {
      const double inset = std::max(cover, 1.5 * std::max(segment.sides.largest, segment.across.largest));
      segment.sides.inset = segment.across.inset = inset;
    }
    at += 2;  // TRUCKT and its line
    found.push_back(column);
  }
  return found;
}

// The bars of a face with their outer centres `inset` inside the section, as the drawings place them.
double Pitch(const Face& face) { return face.bars < 2 ? 0 : (face.length - 2 * face.inset) / (face.bars - 1); }

struct Frame {
  const char* name;
  const char* model;
  std::vector<std::vector<int>> columns, beams;
};

// What a frame's run left: the columns as the job gives them, the generator's own bar lists of
// them, the messages, and the drawing.
struct FrameRun {
  std::vector<Column> columns;
  drawgen::DrawingData data;
  std::string messages;
  std::string drawing;
  std::vector<std::string> leftOut;
};

FrameRun RunFrame(const Frame& frame) {
  FrameRun run;
  const fs::path dir = qvtest::TestHome() / frame.name;
  fs::create_directories(dir);
  const std::string path = (dir / (std::string(frame.name) + ".QVM")).string();
  qvtest::WriteBytes(path, frame.model);
  Model model;
  ResetModel(model);
  model.WorkFolder = qvtest::TestHome().string();
  model.ProgramFolder = ResolveProgramFolder();
  qvtest::RecordingReporter reporter;
  // The material libraries as the main program reads them at its start: the laps and anchorages
  // come from the grades and groups the design names.
  ReadMaterialLibraries(model.ConcreteLibrary, model.ConcreteLibrary356, model.SteelLibrary, reporter);
  ProgramContext program{model, reporter};
  qvtest::ScriptedFileHost host;
  FileCommands commands(program, host);
  ResultLock lock;
  const auto messages = [&reporter] {
    std::string all;
    for (const std::string& m : reporter.messages) all += m + "\n";
    return all;
  };
  EXPECT_TRUE(commands.OpenPath(path)) << messages();
  AnalysisRunSteps steps;
  steps.save = [&] { return commands.Save(); };
  steps.lock = [&] { lock.LockAfterRun(model); };
  EXPECT_EQ(RunAnalysisCommand(model, reporter, steps), AnalysisRunEnd::Locked) << messages();

  EnterDrawingModeState(model);
  program.SetMode(ShellMode::Drawing);
  model.MemberTypes.Add(TCKien{"COT", "", 0, 1.0, 0.0, 1.0, 0.0, 0.0});
  model.MemberTypes.Add(TCKien{"DAM", "", 1, 1.0, 0.0, 0.0, 0.1, 0.1});
  int n = 0;
  for (const auto* lines : {&frame.columns, &frame.beams}) {
    for (const std::vector<int>& members : *lines) {
      TDetailingMember entry;
      entry.Name = (lines == &frame.columns ? "C" : "D") + std::to_string(++n);
      EXPECT_EQ(FillDetailingMember(model, entry, members, lines == &frame.columns ? "COT" : "DAM"), FillOutcome::Filled);
      model.DetailingMembers.Add(entry);
    }
  }
  MnBotriClick(program);
  run.leftOut = LeftOutLines(model);
  reporter.messages.clear();
  EXPECT_EQ(ExportDrawings(model, reporter, [&](const RunRequest& request) { return RunProgram(request, reporter); }),
            DrawingExportEnd::Drawn)
      << messages();
  run.messages = messages();
  const std::string base = model.ModelBaseName;
  run.columns = ReadColumns(base + DrawingJobExtension);
  run.drawing = base + "_cot.dxf";

  qvtest::RecordingReporter readBack;
  drawgen::JobFile job;
  drawgen::SetDefaultTables(run.data);
  EXPECT_TRUE(drawgen::OpenJobFile(base + DrawingJobExtension, job, readBack));
  EXPECT_TRUE(drawgen::ReadJobHeader(job, run.data, readBack));
  EXPECT_TRUE(drawgen::ReadBeamsAndColumns(job, run.data, readBack));
  for (int i = 1; i <= run.data.ColumnCount; ++i) drawgen::BuildColumnBarList(run.data, i);
  return run;
}

// Runs one of the drawing checks of tests/drawgen on a drawing; its exit status, what it printed in
// `report`.
int RunCheck(const std::string& script, const std::string& option, const std::string& drawing, std::string& report) {
  const fs::path out = qvtest::TestHome() / "report.txt";
  const fs::path folder = fs::path(QUORVAT_TEST_DATA_DIR) / ".." / "drawgen";
  const std::string command = "/usr/bin/python3 '" + (folder / script).string() + "' " + option + " '" + drawing +
                              "' >'" + out.string() + "' 2>&1";
  const int status = std::system(command.c_str());
  report = qvtest::ReadBytes(out);
  return status;
}

const Frame Frames[] = {
    {"SPACE", SpaceFrame, {{1, 2}, {3, 4}, {5, 6}, {7, 8}}, {{9}, {11}}},
    {"PLANE", PlaneFrame, {{1, 4}, {2, 5}, {3, 6}}, {{7, 8}, {9, 10}}},
};

TEST(ColumnFaces, BarsStandFiftyClearOnEveryFaceAndEveryFaceIsHeldAsTheCodeAsks) {
  ::setenv("QUORVAT_BATCH", "1", 1);
  int linked = 0;
  for (const Frame& frame : Frames) {
    SCOPED_TRACE(frame.name);
    const FrameRun run = RunFrame(frame);
    ASSERT_FALSE(run.columns.empty()) << "some column is drawn\n" << run.messages;
    // Every column left out is named in Export's message.
    for (const std::string& line : run.leftOut) EXPECT_NE(run.messages.find(line), std::string::npos) << line;
    for (std::size_t c = 0; c < run.columns.size(); ++c) {
      const Column& column = run.columns[c];
      int scheduled = 0, drawn = 0;
      for (std::size_t s = 0; s < column.segments.size(); ++s) {
        const Segment& g = column.segments[s];
        SCOPED_TRACE(column.name + " segment " + std::to_string(s + 1));
        EXPECT_FALSE(g.innerRow) << "a column face holds one row";
        for (const Face* face : {&g.sides, &g.across}) {
          if (face->bars < 2) continue;
          const double clear = Pitch(*face) - face->largest;
          EXPECT_GE(clear + 1e-6, 50.0) << face->bars << " bars of up to " << face->largest << " on " << face->length;
          EXPECT_GE(clear + 1e-6, face->largest);
          EXPECT_TRUE(qvtest::FaceHeldAsTheCodeAsks(face->length, face->bars, Pitch(*face), face->held))
              << face->bars << " bars on " << face->length;
          drawn += g.ties * static_cast<int>(face->held.size());
          linked += face->held.empty() ? 0 : 1;
        }
      }
      // The schedule counts the links at every tie: its link rows hold as many pieces.
      const drawgen::cot_l_t& read = run.data.Columns[static_cast<int>(c) + 1];
      for (int r = 1; r <= read.BarListCount; ++r) {
        if (read.BarList[r].Shape == drawgen::ShapeTieLink) scheduled += read.BarList[r].Count;
      }
      EXPECT_EQ(scheduled, drawn) << column.name;
    }
    // The drawing reads clean in an outside reader, nothing written over anything else.
    std::string report;
    for (const auto& [check, option] : {std::pair{"dxf_check.py", ""}, {"dxf_overlaps.py", ""}, {"dxf_texts.py", "--readable"}}) {
      EXPECT_EQ(RunCheck(check, option, run.drawing, report), 0) << check << ":\n" << report;
    }
  }
  EXPECT_GT(linked, 0) << "some face needs links";
  ::unsetenv("QUORVAT_BATCH");
}

}  // namespace
