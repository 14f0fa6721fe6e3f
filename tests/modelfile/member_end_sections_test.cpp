// The member end and axis sections: GPLKTHANH, DBTHANH, DPTHANH, LKTHANH, LTTHANH.
#include <gtest/gtest.h>

#include "SectionTestSupport.h"
#include "modelfile/MemberEndSections.h"
#include "modelfile/ModelFileTexts.h"

using namespace quorvat;
using qvtest::SectionRun;

namespace {

using Lines = std::vector<std::string>;

// Members 1..count of length 2 along X.
SectionRun WithMembers(int count) {
  SectionRun run;
  qvtest::AddBeamLine(run.model, count + 1, 2.0);
  return run;
}

TGraphLine& Member(SectionRun& run, int number) { return run.model.Members[static_cast<std::size_t>(number - 1)]; }

}  // namespace

TEST(ReleaseSection, CodesAreBuiltFromTheWordsAndWrittenBack) {
  EXPECT_EQ(ReleaseCode("M2,M3"), "111100");
  EXPECT_EQ(ReleaseCode("N,Q2,Q3,M1,M2,M3"), "000000");
  EXPECT_EQ(ReleaseCode(""), "111111");
  EXPECT_EQ(ReleaseWords("111100"), "M2,M3");
  EXPECT_EQ(ReleaseWords("011110"), "N,M3");

  SectionRun run = WithMembers(5);
  ASSERT_TRUE(
      run.Read(ReadReleaseSection, "GPLKTHANH\n  1,2 DAU=M2,M3\n  2,3 CUOI=M3\n  4 DAU=N CUOI=M1\n  5 CUOI=M3\n  5\n"));
  EXPECT_EQ(Member(run, 1).EndCodeI, "111100");
  EXPECT_EQ(Member(run, 1).EndCodeJ, "111111");
  EXPECT_EQ(Member(run, 2).EndCodeJ, "111110");
  EXPECT_EQ(Member(run, 4).EndCodeI, "011111");  // both keys: end I only
  EXPECT_EQ(Member(run, 4).EndCodeJ, "111111");
  EXPECT_EQ(Member(run, 5).EndCodeJ, "111111");  // neither key: end J fully connected again
  EXPECT_EQ(run.Write(WriteReleaseSection), (Lines{"", "GPLKTHANH", "  1,2 DAU=M2,M3", "  4 DAU=N", "  2,3 CUOI=M3"}));

  SectionRun bad = WithMembers(2);
  EXPECT_FALSE(bad.Read(ReadReleaseSection, "GPLKTHANH\n  1;2 DAU=M3\n"));
  EXPECT_TRUE(bad.FailedAt(TextId::BadMemberLine, 2));
}

TEST(ReleaseSection, AReleasedEndJOfASpecialMemberIsWrittenAndReadBack) {
  Model model;
  qvtest::RecordingReporter reporter;
  const std::string head = "HETHONG\nDONVI=T,M\nNUT\n 1 0 0 0\n 2 1 0 0\n 3 2 0 0\nPTTHANH\n 1 1 2\n 2 2 3\n";
  // DBTHANH stands first in the file but is read after GPLKTHANH, so member 1 is a truss member.
  ASSERT_TRUE(qvtest::ReadModelText(head + "DBTHANH\n 1 DB=DAN\n 2 DB=NEN\nGPLKTHANH\n 1 DAU=M3\n 1 CUOI=M3\n", model,
                                    reporter));
  EXPECT_EQ(model.Members[0].EndCodeI, "2");
  EXPECT_EQ(model.Members[0].EndCodeJ, "111110");
  EXPECT_EQ(model.Members[1].EndCodeI, "4");
  const Lines lines = qvtest::WrittenModelLines(model, reporter);
  EXPECT_EQ(qvtest::SectionOf(lines, "GPLKTHANH"), (Lines{"GPLKTHANH", "  1 CUOI=M3"}));
  EXPECT_EQ(qvtest::SectionOf(lines, "DBTHANH"), (Lines{"DBTHANH", "  1 DB=DAN", "  2 DB=NEN"}));

  Model back;
  ASSERT_TRUE(qvtest::ReadModelText(JoinLinesCrLf(lines), back, reporter));
  EXPECT_EQ(back.Members[0].EndCodeI, "2");
  EXPECT_EQ(back.Members[0].EndCodeJ, "111110");
  EXPECT_TRUE(reporter.messages.empty());
}

TEST(SpecialMemberSection, KindsAreReadAndWrittenInTheirOrder) {
  SectionRun run = WithMembers(5);
  ASSERT_TRUE(run.Read(ReadSpecialMemberSection, "DBTHANH\n  4 DB=NEN\n  1,3 DB=KEO\n  2 DB=DAN\n  5\n"));
  EXPECT_EQ(Member(run, 1).EndCodeI, "3");
  EXPECT_EQ(Member(run, 2).EndCodeI, "2");
  EXPECT_EQ(Member(run, 4).EndCodeI, "4");
  EXPECT_EQ(Member(run, 5).EndCodeI, "111111");  // no kind changes nothing
  EXPECT_EQ(run.Write(WriteSpecialMemberSection), (Lines{"", "DBTHANH", "  2 DB=DAN", "  1,3 DB=KEO", "  4 DB=NEN"}));
  EXPECT_TRUE(run.Write(WriteReleaseSection).empty());  // special members carry no release at end I

  SectionRun none = WithMembers(1);
  EXPECT_TRUE(none.Write(WriteSpecialMemberSection).empty());

  // Another word would leave an ordinary member without a word: the line is refused.
  SectionRun unknown = WithMembers(5);
  EXPECT_FALSE(unknown.Read(ReadSpecialMemberSection, "DBTHANH\n  4 DB=NEN\n  5 DB=XYZ\n"));
  EXPECT_TRUE(unknown.FailedAt(1907, 3));
}

TEST(LocalAxisSection, AnglesAndPointsAreReadDpWinning) {
  SectionRun run = WithMembers(4);
  ASSERT_TRUE(run.Read(ReadLocalAxisSection, "DPTHANH\n  1,2 BETA=90\n  3 DP=0,10,0\n  4 BETA=45 DP=1,2,3\n"));
  EXPECT_EQ(Member(run, 1).AxisMode, 0);
  EXPECT_EQ(Member(run, 1).AxisData[0], 90);
  EXPECT_EQ(Member(run, 3).AxisMode, 1);
  EXPECT_EQ(Member(run, 3).AxisData, (std::array<double, 3>{0, 10, 0}));
  EXPECT_EQ(Member(run, 4).AxisMode, 1);
  EXPECT_EQ(Member(run, 4).AxisData, (std::array<double, 3>{1, 2, 3}));

  for (const char* bad : {"1 BETA=9O", "1 DP=0,10", "1 DP=0,,1", "1 DP=1,2,3,4", "1 BETA=5 DP=A,1,2", "X BETA=1"}) {
    SectionRun failing = WithMembers(1);
    EXPECT_FALSE(failing.Read(ReadLocalAxisSection, std::string("DPTHANH\n  ") + bad + "\n")) << bad;
    EXPECT_TRUE(failing.FailedAt(TextId::BadLocalAxisLine, 2)) << bad;
    EXPECT_EQ(Member(failing, 1).AxisData[0], 0) << bad;  // a bad line sets nothing
  }
}

TEST(LocalAxisSection, AnglesGroupExactlyPointsWithinTolerance) {
  SectionRun run = WithMembers(7);
  Member(run, 1).AxisData[0] = 30;
  Member(run, 2).AxisData[0] = 30.0000001;
  Member(run, 3).AxisData[0] = 0.000005;  // too small: not written, reads back as 0
  Member(run, 4).AxisMode = 1;
  Member(run, 4).AxisData = {0, 10, 0};
  Member(run, 5).AxisMode = 1;
  Member(run, 5).AxisData = {0.000005, 10, 0};
  Member(run, 6).AxisData[0] = 30;
  Member(run, 7).AxisData[0] = -90;
  EXPECT_EQ(run.Write(WriteLocalAxisSection),
            (Lines{"", "DPTHANH", "  1,6 BETA=30", "  2 BETA=30.0000001", "  4,5  DP=0,10,0", "  7 BETA=-90"}));
  SectionRun none = WithMembers(1);
  Member(none, 1).AxisData[0] = 0.00001;
  EXPECT_TRUE(none.Write(WriteLocalAxisSection).empty());
}

TEST(RigidZoneSection, TheFactorIsReadOnlyFromExactlyThreeValues) {
  struct Case {
    const char* value;
    double i, j, factor;
  };
  for (const Case& c :
       {Case{"0.2,0.3", 0.2, 0.3, 1}, Case{"0.2,0.3,0.5", 0.2, 0.3, 0.5}, Case{"0.2,0.3,0.5,0.7", 0.2, 0.3, 1}}) {
    SectionRun run = WithMembers(2);
    ASSERT_TRUE(run.Read(ReadRigidZoneSection, std::string("LKTHANH\n  1,2 LKC=") + c.value + " LKM=9\n")) << c.value;
    EXPECT_EQ(Member(run, 2).RigidZoneI, c.i) << c.value;
    EXPECT_EQ(Member(run, 2).RigidZoneJ, c.j) << c.value;
    EXPECT_EQ(Member(run, 2).RigidZoneFactor, c.factor) << c.value;
  }
  SectionRun untouched = WithMembers(1);
  ASSERT_TRUE(untouched.Read(ReadRigidZoneSection, "LKTHANH\n  1 LKM=0.5\n"));
  EXPECT_EQ(Member(untouched, 1).RigidZoneFactor, 0);
}

TEST(RigidZoneSection, BadValuesAndZonesLongerThanTheMemberFailWithText1913) {
  // Members are 2 long: zones of 1.2 and 0.8 just fit, 1.2 and 0.81 do not.
  for (const char* bad :
       {"1 LKC=0.2", "1 LKC=0.2,X", "1 LKC=0.2,0.3,F", "1 LKC=2.5,0", "1,2 LKC=1.2,0.81", "1,Z LKC=0.1,0.1"}) {
    SectionRun run = WithMembers(2);
    EXPECT_FALSE(run.Read(ReadRigidZoneSection, std::string("LKTHANH\n  2 LKC=1.2,0.8\n\n  ") + bad + "\n")) << bad;
    EXPECT_TRUE(run.FailedAt(TextId::BadRigidZoneLine, 4)) << bad;
    EXPECT_EQ(Member(run, 1).RigidZoneI, 0) << bad;
    EXPECT_EQ(Member(run, 2).RigidZoneI, 1.2) << bad;
  }
}

TEST(RigidZoneSection, WrittenInGroupsOfEqualZones) {
  SectionRun run = WithMembers(4);
  for (int m : {1, 2, 4}) {
    Member(run, m).RigidZoneI = 0.15;
    Member(run, m).RigidZoneJ = 0.15;
    Member(run, m).RigidZoneFactor = 1;
  }
  Member(run, 4).RigidZoneFactor = 0.5;
  Member(run, 3).RigidZoneFactor = 0.7;  // a factor without zones is not written
  EXPECT_EQ(run.Write(WriteRigidZoneSection), (Lines{"", "LKTHANH", "  1,2 LKC=0.15,0.15,1", "  4 LKC=0.15,0.15,0.5"}));
}

TEST(EndOffsetSection, OffsetsOfEitherSignAreReadAndWritten) {
  SectionRun run = WithMembers(4);
  ASSERT_TRUE(run.Read(ReadEndOffsetSection,
                       "LTTHANH\n  1 DAU=0,0.1,0\n  1,2 CUOI=0,-0.1,0\n  3 DAU=1,1,1 CUOI=2,2,2\n  4 LKC=1\n"));
  EXPECT_EQ(Member(run, 1).EndOffsets, (std::array<double, 6>{0, 0.1, 0, 0, -0.1, 0}));
  EXPECT_EQ(Member(run, 3).EndOffsets, (std::array<double, 6>{1, 1, 1, 0, 0, 0}));  // both keys: end I
  Member(run, 4).EndOffsets = {0.000001, 0, 0, -0.3, 0, 0};  // a negligible end I, a negative end J
  EXPECT_EQ(run.Write(WriteEndOffsetSection), (Lines{"", "LTTHANH", "  1 DAU=0,0.1,0", "  3 DAU=1,1,1",
                                                     "  1 CUOI=0,-0.1,0", "  2 CUOI=0,-0.1,0", "  4 CUOI=-0.3,0,0"}));

  SectionRun negativeOnly = WithMembers(1);
  Member(negativeOnly, 1).EndOffsets = {-0.05, 0, 0, 0, 0, 0};
  EXPECT_EQ(negativeOnly.Write(WriteEndOffsetSection), (Lines{"", "LTTHANH", "  1 DAU=-0.05,0,0"}));

  for (const char* bad : {"1 DAU=0,0.1", "1 CUOI=0,0.1,X", "1 DAU=1,2,3,4", "A DAU=1,2,3"}) {
    SectionRun failing = WithMembers(1);
    EXPECT_FALSE(failing.Read(ReadEndOffsetSection, std::string("LTTHANH\n  ") + bad + "\n")) << bad;
    EXPECT_TRUE(failing.FailedAt(TextId::BadEndOffsetLine, 2)) << bad;
  }
}
