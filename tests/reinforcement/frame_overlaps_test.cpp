// The sheets of ordinary frames, read back with an outside reader (ezdxf, tests/drawgen/
// dxf_overlaps.py): nothing written over anything else (a cut label over a lap dimension, a mark
// circle over a callout at a soffit step's section, a column callout's bar and tie circles over
// each other, the titles of a row of beam sections over the width dimensions of the deep sections
// of the row above, an elevation's callouts over one another where a short span holds many, a mark
// over a stirrup zone's dimension, cut numbers beside end sections cut past a column's face).
// The frames are typed model files (frames/), analysed, arranged and drawn as an
// engineer takes them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ModelFrame.h"
#include "common/TestHome.h"

using namespace quorvat;

namespace {

struct Member {
  const char* name;
  int kind;  // 1 a beam, 0 a column line
  std::vector<int> members;
};

struct Case {
  const char* model;
  std::vector<Member> members;
};

TEST(FrameOverlaps, NothingOnTheSheetsOfOrdinaryFramesIsWrittenOverAnythingElse) {
  ::setenv("QUORVAT_BATCH", "1", 1);
  SwitchLanguage(LanguageEnglish);
  const Case cases[] = {
      // Two storeys of a house: beams of two and three spans whose soffit steps, one-span beams
      // across, a balcony; its corner and middle columns.
      {"HS2H",
       {{"CA1", 0, {1, 2}},
        {"CA2", 0, {3, 4}},
        {"CA3", 0, {5, 6}},
        {"CB1", 0, {7, 8}},
        {"CB2", 0, {9, 10}},
        {"CB3", 0, {11, 12}},
        {"DA-T1", 1, {13, 14, 15}},
        {"DB-T1", 1, {16, 17, 18}},
        {"DA-T2", 1, {22, 23}},
        {"DB-T2", 1, {24, 25}},
        {"D1-T1", 1, {19}},
        {"D2-T1", 1, {20}},
        {"D3-T1", 1, {21}},
        {"D1-T2", 1, {26}},
        {"D2-T2", 1, {27}},
        {"D3-T2", 1, {28}}}},
      // Four storeys of a plane frame with a short middle bay: beams of 18 m lapped, 30 x 70
      // columns whose bar and tie callouts stand at every storey.
      {"PK4",
       {{"K1", 0, {1, 2, 3, 4}},
        {"K2", 0, {5, 6, 7, 8}},
        {"K3", 0, {9, 10, 11, 12}},
        {"K4", 0, {13, 14, 15, 16}},
        {"DK-T1", 1, {17, 18, 19}},
        {"DK-T2", 1, {20, 21, 22}},
        {"DK-T3", 1, {23, 24, 25}},
        {"DK-T4", 1, {26, 27, 28}}}},
      // Four beams of four spans one over the other, 30 x 70 and 35 x 80 by turns: the sections of
      // the deep ones, their width dimensions under three rows of bottom callouts, reach down to
      // the titles of the sections of the beam below unless the rows of the sheet leave room; a
      // middle column line.
      {"DLT",
       {{"D1", 1, {21, 22, 23, 24}},
        {"D2", 1, {25, 26, 27, 28}},
        {"D3", 1, {29, 30, 31, 32}},
        {"D4", 1, {33, 34, 35, 36}},
        {"C3", 0, {3, 8, 13, 18}}}},
      // Three storeys of beams whose width and depth change along them: the callouts of bars
      // cranked in plan are long, and a short span holds several over one support; a middle
      // column line.
      {"FWK", {{"D1", 1, {13, 14, 15}}, {"D2", 1, {16, 17, 18}}, {"D3", 1, {19, 20, 21}}, {"C2", 0, {2, 6, 10}}}},
      // A 27.5 m beam of five spans 35 and 25 wide by turns, lapped: a bottom callout's mark
      // comes down to the row of the stirrup zones' dimensions.
      {"WLK", {{"D1", 1, {7, 8, 9, 10, 11}}, {"C2", 0, {2}}}},
      // Beams 300 wide and 220 deep on columns 300 and 350 wide: their end sections cut past the
      // columns' faces, the cut numbers beside them.
      {"CVK", {{"D1", 1, {13, 14, 15}}, {"D2", 1, {16, 17, 18}}, {"D3", 1, {19, 20, 21}}, {"C2", 0, {2, 6, 10}}}},
      // A space frame with a column turned 30 degrees: its sections' frame-plane line, its links.
      {"CBX", {{"D1", 1, {19, 20}}, {"C3", 0, {3, 9, 15}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.model);
    qvtest::Frame frame(c.model, qvtest::ReadBytes(std::string(QUORVAT_TEST_DATA_DIR) + "/frames/" + c.model + ".QVM"));
    ASSERT_TRUE(frame.Open()) << frame.Messages();
    for (const Member& m : c.members) frame.Detail(m.name, m.kind, m.members);
    frame.AnalyseAndArrange();
    frame.Draw();
    for (const char* sheet : {"_dam.dxf", "_cot.dxf"}) EXPECT_EQ(frame.Overlaps(sheet), "") << sheet;
  }
  ::unsetenv("QUORVAT_BATCH");
}

}  // namespace
