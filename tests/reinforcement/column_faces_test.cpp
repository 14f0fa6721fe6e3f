// Columns end to end, in T,m and in kN,m: a space frame typed as a model file, analysed, its
// column lines detailed, arranged and drawn by the drawing generator; every face of every column
// held against the design about both axes at every station, and the sections read from the drawing
// with an outside reader.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "ModelFrame.h"
#include "reinforcement/BarDiameterTable.h"
#include "reinforcement/ColumnLayout.h"
#include "ColumnFaceBars.h"
#include "reinforcement/DesignResultIndex.h"
#include "reinforcement/DrawableMembers.h"

using namespace quorvat;
namespace fs = std::filesystem;

namespace {

using qvtest::Bar;
using qvtest::Frame;
using qvtest::Joint;
using qvtest::ModelFile;
using qvtest::Range;

// Two bays of 6 m along X, one of 5 m along Y, two storeys of 3.6 m. Joint (ix, iy, iz), column
// (ix, iy) of storey st: numbered from 1. On the line y = 0: the corner column (0, 0) 30 x 30; the
// column (6, 0) 30 x 80, its 800 along X; the column (12, 0) 30 x 50 turned by 45 degrees. The
// other columns 30 x 30. The beams along X on y = 0 are 30 x 70 between x = 0 and 6 and 22 x 40
// between 6 and 12; all other beams 22 x 40. Wind: along Y on every joint of the line y = 0,
// lighter along X on the line x = 0. `unit` is what one tonne-force is in the model's force unit.
int J(int ix, int iy, int iz) { return 1 + ix + 3 * iy + 6 * iz; }
int C(int ix, int iy, int storey) { return 1 + ix + 3 * iy + 6 * storey; }

std::string ColumnFrame(const std::string& units, double unit) {
  std::vector<Joint> joints;
  for (int iz = 0; iz < 3; ++iz)
    for (int iy = 0; iy < 2; ++iy)
      for (int ix = 0; ix < 3; ++ix) joints.push_back({J(ix, iy, iz), 6.0 * ix, 5.0 * iy, 3.6 * iz});
  std::vector<Bar> bars;
  for (int storey = 0; storey < 2; ++storey)
    for (int iy = 0; iy < 2; ++iy)
      for (int ix = 0; ix < 3; ++ix) bars.push_back({C(ix, iy, storey), J(ix, iy, storey), J(ix, iy, storey + 1)});
  int n = 12;
  std::vector<int> deep, shallow;
  for (int iz = 1; iz <= 2; ++iz) {
    for (int iy = 0; iy < 2; ++iy) {
      for (int ix = 0; ix < 2; ++ix) {
        bars.push_back({++n, J(ix, iy, iz), J(ix + 1, iy, iz)});
        (iy == 0 && ix == 0 ? deep : shallow).push_back(n);
      }
    }
    for (int ix = 0; ix < 3; ++ix) {
      bars.push_back({++n, J(ix, 0, iz), J(ix, 1, iz)});
      shallow.push_back(n);
    }
  }
  std::vector<int> beams = deep;
  beams.insert(beams.end(), shallow.begin(), shallow.end());
  std::sort(beams.begin(), beams.end());
  std::vector<std::pair<int, double>> windX, windY;
  for (int iz = 1; iz <= 2; ++iz) {
    for (int iy = 0; iy < 2; ++iy) windX.push_back({J(0, iy, iz), 0.5 * unit});
    for (int ix = 0; ix < 3; ++ix) windY.push_back({J(ix, 0, iz), 2.5 * unit});
  }
  return ModelFile(units, "KHONGGIAN", joints, bars,
                   {{"C30X30", "CN,0.3,0.3"}, {"C30X80", "CN,0.3,0.8"}, {"C30X50", "CN,0.3,0.5"},
                    {"D30X70", "CN,0.3,0.7"}, {"D22X40", "CN,0.22,0.4"}},
                   {{"C30X30", {1, 4, 5, 6, 7, 10, 11, 12}}, {"C30X80", {2, 8}}, {"C30X50", {3, 9}},
                    {"D30X70", deep}, {"D22X40", shallow}},
                   beams, Range(1, 12), Range(1, 6), 2.65e6 * unit, 2.5 * unit, 2.0 * unit, windX, windY);
}

struct Units {
  const char* name;
  double unit;
};

class ColumnFaces : public ::testing::TestWithParam<Units> {
 protected:
  void SetUp() override {
    ::setenv("QUORVAT_BATCH", "1", 1);
    SwitchLanguage(LanguageEnglish);
    ASSERT_TRUE(frame.Open()) << frame.Messages();
    for (const int c : {3, 9}) frame.Member(c).AxisData[0] = 45.0;
    frame.Detail("K1", 0, {C(0, 0, 0), C(0, 0, 1)});  // the corner column
    frame.Detail("K2", 0, {C(1, 0, 0), C(1, 0, 1)});  // 30 x 80
    frame.Detail("K3", 0, {C(2, 0, 0), C(2, 0, 1)});  // turned by 45 degrees
  }
  void TearDown() override { ::unsetenv("QUORVAT_BATCH"); }

  // The design records of the model's members, as the solver wrote them.
  DesignResultIndex Records() const {
    return DesignResultIndex::Read(DesignResultFileName(frame.model.ModelBaseName), static_cast<int>(frame.model.Members.size()),
                                   std::vector<bool>(frame.model.Members.size() + 2, true));
  }

  // The sections of the column drawing as ezdxf reads them.
  std::vector<std::string> DrawnSections() const {
    const fs::path script = fs::path(QUORVAT_TEST_DATA_DIR) / ".." / "drawgen" / "dxf_column_sections.py";
    const fs::path report = frame.dir / "sections.txt";
    // The column drawing; a job of columns alone has it as the model's one drawing.
    std::string drawing = frame.model.ModelBaseName + "_cot.dxf";
    if (!fs::exists(drawing)) drawing = frame.model.ModelBaseName + ".dxf";
    const std::string command =
        "/usr/bin/python3 '" + script.string() + "' '" + drawing + "' >'" + report.string() + "' 2>&1";
    // QUORVAT_KEEP_DRAWINGS names a folder that keeps the drawing, for a look at it.
    if (const char* keep = std::getenv("QUORVAT_KEEP_DRAWINGS"); keep != nullptr && *keep != '\0') {
      std::error_code ec;
      fs::copy_file(drawing, fs::path(keep) / fs::path(drawing).filename(), fs::copy_options::overwrite_existing, ec);
    }
    EXPECT_EQ(std::system(command.c_str()), 0) << qvtest::ReadBytes(report);
    std::vector<std::string> lines;
    std::istringstream in(qvtest::ReadBytes(report));
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }

  Frame frame{GetParam().unit == 1.0 ? "columns_t" : "columns_kn", ColumnFrame(GetParam().name, GetParam().unit)};
};

TEST_P(ColumnFaces, EveryFaceCoversItsDesignAboutBothAxesWithItsBarsSpacedAndWithinTheirPitch) {
  const std::string said = frame.AnalyseAndArrange();
  const DesignResultIndex records = Records();
  ASSERT_TRUE(records.Opened());
  bool differ = false;
  for (const TDetailingMember& column : frame.model.DetailingMembers) {
    const std::string name = column.Name.str();
    ASSERT_EQ(column.Arranged, MemberArranged) << name << "\n" << said;
    for (int s = 1; s <= column.SpanCount; ++s) {
      const TDetailingSpan& span = column.Spans[static_cast<std::size_t>(s - 1)];
      const std::array<qvtest::FaceBars, 3> faces = qvtest::FacesOf(column, s);
      // Every station of the segment's member: faces 1 and 2 about axis 3, faces 3 and 4 about axis 2.
      const DesignResultEntry* record = records.Find(span.SpanMembers[0]);
      ASSERT_NE(record, nullptr) << name;
      double across12 = 0.0, across34 = 0.0;
      for (int k = 0; k < record->StationCount; ++k) {
        const TDesignStation& st = record->Stations[static_cast<std::size_t>(k)];
        EXPECT_GE(faces[0].area, st.RequiredArea1 - 1e-6) << name << " segment " << s << " station " << k;
        EXPECT_GE(faces[1].area, st.RequiredArea2 - 1e-6) << name << " segment " << s << " station " << k;
        EXPECT_GE(faces[2].area, std::max(st.RequiredArea1Axis2, st.RequiredArea2Axis2) - 1e-6)
            << name << " segment " << s << " station " << k;
        across12 = std::max({across12, st.RequiredArea1, st.RequiredArea2});
        across34 = std::max({across34, st.RequiredArea1Axis2, st.RequiredArea2Axis2});
      }
      if (name == "K1" && across34 > across12 + 1.0) differ = true;
      // Clear spacing of bars cast upright (centres 50 mm inside), and the pitch of a compressed
      // member's bars (as the sections draw them, 40 mm inside): faces 1 and 2 across b, faces 3
      // and 4 across h.
      for (int f = 0; f < 3; ++f) {
        const double length = (f < 2 ? span.SectionB : span.SectionH) * 100.0;
        EXPECT_GE(faces[f].Clear(length, 5.0), 5.0 - 1e-9) << name << " segment " << s << " face " << f + 1;
        EXPECT_LE((length - 8.0) / (faces[f].bars - 1), 40.0 + 1e-9) << name << " segment " << s << " face " << f + 1;
      }
    }
  }
  // The frame shows what it is for: the corner column's faces 3 and 4 ask more than 1 and 2.
  EXPECT_TRUE(differ) << said;
}

TEST_P(ColumnFaces, TheDrawnSectionsHoldTheirBarsWithinFourHundredAndTheTurnedColumnIsDrawnSquare) {
  const std::string said = frame.AnalyseAndArrange();
  frame.Draw();
  // The turned column's own sizes, its 500 in the drawing's plane (the nearer at 45 degrees), and
  // the export says it is drawn square.
  const drawgen::cot_l_t* turned = frame.Column("K3");
  ASSERT_NE(turned, nullptr);
  for (int s = 1; s <= turned->SegmentCount; ++s) {
    EXPECT_DOUBLE_EQ(turned->Depth[s], 0.50) << s;
    EXPECT_DOUBLE_EQ(turned->Width[s], 0.30) << s;
  }
  EXPECT_NE(frame.exported.find("K3: turned 45.0 degrees to the plane of its drawing; it is drawn square to that "
                                "plane, 0.500 in the plane and 0.300 across it; its sections say the angle."),
            std::string::npos)
      << frame.exported;
  // K2's joint at the first floor: the 70 deep beam on one side, the 40 on the other; its
  // support is the 70.
  const TDetailingMember& k2 = frame.model.DetailingMembers[2];
  EXPECT_DOUBLE_EQ(k2.Supports[1].Width, 0.70);
  EXPECT_EQ(said.find("K2, support"), std::string::npos) << said;
  // Every section of the drawing: no face holds bars more than 400 apart, and the 800 faces of K2
  // (drawn across, its 800 in the plane) hold three bars 360 apart, the corners and one bar of
  // the construction: worked by hand, the sections draw the corners 40 mm inside the outline,
  // 720 apart, more than 500.
  const std::vector<std::string> sections = DrawnSections();
  ASSERT_FALSE(sections.empty());
  std::string all;
  for (const std::string& line : sections) all += line + "\n";
  SCOPED_TRACE(all);
  int eightHundred = 0;
  for (const std::string& line : sections) {
    std::istringstream in(line);
    std::string word;
    double across = 0, down = 0;
    in >> word >> across >> down;
    while (in >> word) {
      int bars = 0;
      in >> bars;
      std::vector<double> pitches;
      for (int k = 0; k + 1 < bars; ++k) {
        double p = 0;
        in >> p;
        pitches.push_back(p);
      }
      EXPECT_GE(bars, 2) << line;
      for (const double p : pitches) EXPECT_LE(p, 400.0 + 1e-6) << word << " in " << line;
      if (across == 800 && (word == "top" || word == "bottom")) {
        ++eightHundred;
        EXPECT_EQ(bars, 3) << line;
        for (const double p : pitches) EXPECT_NEAR(p, 360.0, 1.0) << line;
      }
    }
  }
  EXPECT_GE(eightHundred, 2);
}

INSTANTIATE_TEST_SUITE_P(Units, ColumnFaces, ::testing::Values(Units{"T,M", 1.0}, Units{"KN,M", 9.81}),
                         [](const ::testing::TestParamInfo<Units>& info) {
                           return std::string(info.param.unit == 1.0 ? "TonneMetre" : "KilonewtonMetre");
                         });

}  // namespace
