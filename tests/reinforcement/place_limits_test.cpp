// What really holds a place short of its design (NoteWhatFits): the most the bars of the range hold
// there, the section without compression steel, and a column face beyond its range named as
// Arrange names it. Worked by hand before the code.
#include <gtest/gtest.h>

#include <vector>

#include "core/Bien.h"
#include "reinforcement/ArrangementCheck.h"
#include "reinforcement/BeamLayout.h"
#include "reinforcement/ColumnLayout.h"

using namespace quorvat;

namespace {

TDetailingMember OneSpan(int kind, double b, double h) {
  TDetailingMember member;
  member.Kind = static_cast<std::uint8_t>(kind);
  member.SpanCount = 1;
  member.Spans[0].SectionB = b;
  member.Spans[0].SectionH = h;
  return member;
}

// B20 (Rb 115 kG/cm2) with AII (Rs = Rsc 2800), TCVN 356-2005: w = 0.85 - 0.008 x 11.5 = 0.758,
// xi_R = 0.758 / (1 + 2800 / 4000 (1 - 0.758 / 1.1)) = 0.6225; xi_R Rb / Rs = 0.025568.
constexpr double B20WithAII = 0.6225242 * 115.0 / 2800.0;

// A 300 x 700 beam, its top bars' centres 50 mm inside, its bottom bars' 55 mm, bars 16 to 25 mm.
// Its top holds four 25 a row (their centres 200 / 3 = 66.7 apart, 41.7 mm clear; five stand 25
// mm clear, under 30): two rows of four, 39.27 cm2; four 22 a row (44.7 mm clear; five 28 mm)
// give 30.41. Its bottom holds four 25 a row too (190 / 3 = 63.3 apart, 38.3 mm clear; five stand
// 22.5 mm clear, under 25). Without compression steel its section would carry 0.025568 x 30 x 65 =
// 49.86 cm2 on the top face, 0.025568 x 30 x 64.5 = 49.47 on the bottom, were all of it in one
// row; it is not: one row of four 25 holds 19.63, the rest stands in the second row, its centres
// 25 + 30 mm (the top's clear spacing between rows) under the outer row's (80 + 25 mm on the
// bottom). With A = 19.63 at 5.0 and A - 19.63 at 10.5 cm, A = r b (h - a(A)) gives
// A^2 - r b (h - 10.5) A - r b 19.63 x 5.5 = 0 (r b = 0.76705): A = (45.64 + sqrt(45.64^2 + 4 x
// 82.83)) / 2 = 47.39 on the top (four 22 a row, 15.21 with the second row 10.2 cm in, give less:
// 47.16). On the bottom five 22 stand a row (47.5 mm apart, 25.5 mm clear), 19.01 cm2, the second
// row at 5.5 + 2.2 + 2.5 = 10.2 cm: A = (45.87 + sqrt(45.87^2 + 4 x 68.52)) / 2 = 47.32, more than
// four 25 give there (47.23): the range's best stands.
TEST(NoteWhatFits, ABeamPlaceNamesTheMostOfItsRangeAndTheSectionsLimit) {
  const TDetailingMember beam = OneSpan(1, 0.3, 0.7);
  const MemberCovers covers{5.0, 5.5, 0.0, 0.0};
  EXPECT_NEAR(MostBeamFaceArea(30.0, true, covers.Top(), 6, 10), 8 * 4.909, 1e-3);
  EXPECT_NEAR(MostBeamFaceArea(30.0, true, covers.Top(), 9, 9), 8 * 3.801, 1e-3);
  std::vector<ArrangementNote> notes{
      {ArrangementProblem::TopCornerNotMet, 0},
      {ArrangementProblem::NoBarsFit, 4},
      {ArrangementProblem::ShortThird, 1, 2, 2, 45.0, 39.27},  // top, beyond the range
      {ArrangementProblem::ShortSupport, 1, 0, 2, 55.0, 39.27},  // top, beyond the section
      {ArrangementProblem::ShortThird, 1, 2, 1, 20.0, 15.2},  // bottom, within the range
  };
  NoteWhatFits(notes, beam, LengthUnitMetre, covers, {16, 25}, B20WithAII);
  // The top's corner note and the count of thirds left empty give way to the places whose real
  // limit is named.
  ASSERT_EQ(notes.size(), 3u);
  for (const ArrangementNote& note : notes) {
    EXPECT_NE(note.Problem, ArrangementProblem::TopCornerNotMet);
    EXPECT_NE(note.Problem, ArrangementProblem::NoBarsFit);
    EXPECT_NEAR(note.Most, 8 * 4.909, 1e-3);
    const bool top = note.Face == 2;
    EXPECT_NEAR(note.Limit, top ? 47.39 : 47.32, 5e-3);
    EXPECT_LT(note.Limit, B20WithAII * 30 * (top ? 65 : 64.5));
    EXPECT_DOUBLE_EQ(note.Width, 0.3);
    EXPECT_DOUBLE_EQ(note.Depth, 0.7);
  }
  // A bottom within what fits keeps its corner note: nothing names its real limit.
  std::vector<ArrangementNote> within{{ArrangementProblem::BottomCornerNotMet, 0},
                                      {ArrangementProblem::ShortThird, 1, 1, 1, 20.0, 15.2}};
  NoteWhatFits(within, beam, LengthUnitMetre, covers, {16, 25}, std::nullopt);
  ASSERT_EQ(within.size(), 2u);
  EXPECT_LT(within[1].Limit, 0.0);
  // A 20 x 30 beam whose bars of 16 to 20 hold three 20 a row at a 40 mm cover (9.42 cm2; four of
  // any stand under 25 mm clear): the most it carries is taken with the second row 20 + 25 mm under
  // the first, at 8.5 cm. By hand: r b = 0.51136, h - 8.5 = 21.5, 0.51136 x 9.425 x 4.5 = 21.69:
  // A = (10.994 + sqrt(10.994^2 + 4 x 21.69)) / 2 = 12.70 cm2, not the 13.30 of one row's depth;
  // 13.13 asked is beyond it.
  const TDetailingMember small = OneSpan(1, 0.2, 0.3);
  std::vector<ArrangementNote> deep{{ArrangementProblem::ShortThird, 1, 2, 1, 13.13, 9.42}};
  NoteWhatFits(deep, small, LengthUnitMetre, {4.0, 4.0, 0.0, 0.0}, {16, 20}, B20WithAII);
  ASSERT_EQ(deep.size(), 1u);
  EXPECT_NEAR(B20WithAII * 20 * 26, 13.30, 5e-3);
  EXPECT_NEAR(deep[0].Limit, 12.70, 5e-3);
}

// A 60 x 60 column at a 40 mm cover, bars 16 to 25: its 600 faces hold 7 of 25 at most (34.36);
// faces 1 asking 36 and 3 and 4 asking 40 and 38 are beyond it, face 2 asking 30 is not.
TEST(NoteWhatFits, AColumnFaceBeyondItsRangeIsNamedAsArrangeNamesIt) {
  const TDetailingMember column = OneSpan(0, 0.6, 0.6);
  std::vector<ArrangementNote> notes{
      {ArrangementProblem::ShortSegment, 1, 0, 1, 36.0, 0.0},
      {ArrangementProblem::ShortSegment, 1, 0, 2, 30.0, 0.0},
      {ArrangementProblem::ShortSegment, 1, 0, 3, 40.0, 0.0},
      {ArrangementProblem::ShortSegment, 1, 0, 4, 38.0, 0.0},
  };
  NoteWhatFits(notes, column, LengthUnitMetre, {4.0, 4.0, 0.0, 0.0}, {16, 25}, std::nullopt);
  // Face 2, which the range could serve, is not named: the segment refused, nothing was laid there.
  ASSERT_EQ(notes.size(), 2u);
  const double most = 7 * 4.909;
  EXPECT_EQ(notes[0].Problem, ArrangementProblem::ColumnFaceTooSmall);
  EXPECT_EQ(notes[0].Face, 1);
  EXPECT_NEAR(notes[0].Provided, most, 1e-3);
  EXPECT_EQ(notes[0].Smallest, 16);
  EXPECT_EQ(notes[0].Diameter, 25);
  // Bars of any size up to 40 mm: six of 40 (their centres 520 / 5 = 104 apart, 64 mm clear; seven
  // stand 47 mm clear, under 50) give 75.40, so larger bars would serve it.
  EXPECT_NEAR(notes[0].Limit, 6 * 12.566, 1e-3);
  // Faces 3 and 4 once, with the larger area.
  EXPECT_EQ(notes[1].Problem, ArrangementProblem::ColumnFaceTooSmall);
  EXPECT_EQ(notes[1].Face, 3);
  EXPECT_DOUBLE_EQ(notes[1].Required, 40.0);

  // Faces 1 and 2 of a segment short alike are one note; unlike, two.
  for (const double second : {12.0, 11.0}) {
    std::vector<ArrangementNote> pair{{ArrangementProblem::ShortSegment, 2, 0, 1, 12.0, 10.18},
                                      {ArrangementProblem::ShortSegment, 2, 0, 2, second, 10.18}};
    NoteWhatFits(pair, column, LengthUnitMetre, {4.0, 4.0, 0.0, 0.0}, {16, 25}, std::nullopt);
    ASSERT_EQ(pair.size(), second == 12.0 ? 1u : 2u) << second;
    EXPECT_EQ(pair[0].Face, second == 12.0 ? ColumnSides1And2 : 1) << second;
  }
}

}  // namespace
