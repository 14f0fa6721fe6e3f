// The result-file codecs: bytes at their offsets, round trips, and what readers refuse.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "common/TestHome.h"
#include "core/ResultFiles.h"

using namespace quorvat;

namespace {

// A double written little-endian, as it must appear in the file.
std::string DoubleBytes(double value) {
  // Sized first: every use of the Put helpers in these tests writes into bytes that already exist
  // rather than growing the string.
  std::string bytes(8, '\0');
  le::PutDouble(bytes, 0, value);
  return bytes;
}

// std::string::substr throws std::out_of_range when offset passes the end and shortens a field
// that runs over it, so a record encoded too short fails the comparison instead of matching by
// accident.
std::string At(const std::string& bytes, std::size_t offset, std::size_t width) {
  return bytes.substr(offset, width);
}

std::string Path(const char* name) { return (qvtest::TestHome() / name).string(); }

// Fills every one of the ResultStationCapacity stations although StationCount is 3, so the offsets
// below reach the last slot; each value 100 (c + 1) + i + 0.25 is distinct, e.g. component index 2
// at station index 4 holds 304.25, so a slot written in the wrong place cannot compare equal.
TMemberForceRecord SampleForces(int number, int position) {
  TMemberForceRecord r;
  r.MemberNumber = number;
  r.StationCount = 3;
  r.Carried = {1, 2, 3, 4, 5};
  r.MemberPosition = position;
  for (int c = 0; c < 6; ++c)
    for (int i = 0; i < ResultStationCapacity; ++i) r.Forces[c][i] = 100.0 * (c + 1) + i + 0.25;
  for (int i = 0; i < ResultStationCapacity; ++i) r.StationPositions[i] = 0.5 * i;
  return r;
}

// Bounds hold 12 rows of 6 columns per station, 10000 i + 100 row + col, so station index 22, row
// 11, column 5 holds 220000 + 1100 + 5 = 221105 and no two slots match.
TMemberEnvelopeRecord SampleEnvelope(int number, int position) {
  TMemberEnvelopeRecord r;
  r.MemberNumber = number;
  r.StationCount = 23;
  r.Carried = {9, 8, 7, 6, 5};
  r.MemberPosition = position;
  for (int i = 0; i < ResultStationCapacity; ++i) {
    r.StationPositions[i] = 0.1 * i;
    for (int row = 0; row < 12; ++row)
      for (int col = 0; col < 6; ++col) r.Bounds[i][row][col] = 10000.0 * i + 100.0 * row + col;
  }
  return r;
}

// Steel members get DesignSettingIndex 0 and other kinds 20, the ends of what the readers below
// accept for each kind; 7 stations with 3 reported rows and both ends skipped list stations 2, 4
// and 6.
TFrameDesignRecord SampleDesign(int number, int position, int kind) {
  TFrameDesignRecord r;
  r.MemberNumber = number;
  r.StationCount = 7;
  r.ReportedStationCount = 3;
  r.SkipFirstStation = true;
  r.SkipLastStation = true;
  r.SectionShape = 4;
  r.DesignSettingIndex = kind == DesignKindSteelMember ? 0 : 20;
  r.MemberDesignKind = kind;
  r.MemberPosition = position;
  for (int i = 0; i < ResultStationCapacity; ++i) {
    r.StationPositions[i] = 0.75 * i;
    for (int row = 0; row < 4; ++row)
      for (int col = 0; col < 6; ++col) r.DesignForces[i][row][col] = 1000.0 * i + 10.0 * row + col;
    TDesignStation& s = r.Stations[i];
    s.Status = 1;
    s.RequiredArea1 = 1.5 + i;
    s.RequiredArea2 = 2.5 + i;
    s.RequiredArea1Axis2 = 3.5 + i;
    s.RequiredArea2Axis2 = 4.5 + i;
    s.SteelRatio1 = 0.01;
    s.SteelRatio2 = 0.02;
    s.SteelRatio1Axis2 = 0.03;
    s.SteelRatio2Axis2 = 0.04;
    s.RequiredStirrupSpacing = 15 + i;
    s.RequiredStirrupSpacingAxis2 = 20 + i;
    s.StressCheckPassed = 1;
    s.SlendernessCheckPassed = 0;
    s.LargestStress = 1200 + i;
    s.SmallestStress = -800 - i;
  }
  return r;
}

}  // namespace

TEST(ResultFileNames, FollowTheBaseNameAndCase) {
  // The extension is appended to the whole base, so the dot inside the directory a.v2 is left
  // alone.
  EXPECT_EQ(MemberForceFileName("/m/a.v2/frame", 3), "/m/a.v2/frame.n3");
  // Envelope files take the case number plus one: case 12 becomes .n13.
  EXPECT_EQ(EnvelopeFileName("/m/frame", 12), "/m/frame.n13");
  EXPECT_EQ(JointDisplacementFileName("/m/frame", 10), "/m/frame.c10");
  EXPECT_EQ(ReactionFileName("/m/frame", 1), "/m/frame.pl1");
  EXPECT_EQ(DesignResultFileName("/m/frame"), "/m/frame.tkt");
  // The displacement work file is a bare name, with no directory or base.
  EXPECT_EQ(DisplacementWorkFileName(7), "chuyenvi.c7");
  EXPECT_STREQ(ForceDiagramWorkFileName, "Noiluc.tem");
}

TEST(LittleEndian, FieldsAreLittleEndianWhateverTheMachine) {
  std::string b(16, '\0');
  le::PutUInt16(b, 0, 0x1234);
  le::PutInt16(b, 2, -2);
  le::PutInt32(b, 4, -123456789);
  le::PutDouble(b, 8, 1.0);
  // 0x1234 is stored low byte first: 34, then 12.
  EXPECT_EQ(At(b, 0, 2), std::string("\x34\x12", 2));
  // -2 as a 16-bit two's complement value is 0xFFFE, stored FE FF.
  EXPECT_EQ(At(b, 2, 2), std::string("\xFE\xFF", 2));
  // 1.0 is the IEEE 754 bit pattern 0x3FF0000000000000, so its last two bytes are F0 3F and the
  // other six are zero.
  EXPECT_EQ(At(b, 8, 8), std::string("\0\0\0\0\0\0\xF0\x3F", 8));
  EXPECT_EQ(le::GetUInt16(b, 0), 0x1234u);
  EXPECT_EQ(le::GetInt16(b, 2), -2);
  EXPECT_EQ(le::GetInt32(b, 4), -123456789);
  EXPECT_EQ(le::GetDouble(b, 8), 1.0);
}

TEST(MemberForceRecord, FieldsLieAtTheirOffsets) {
  const TMemberForceRecord r = SampleForces(40000, 2);
  // Head of the record: number (16 bits at 0), station count (byte 2), five carried bytes (3 to
  // 7), position (16 bits at 8), then six zero bytes up to the forces at 16.
  std::string b;
  ASSERT_TRUE(EncodeMemberForceRecord(r, b));
  ASSERT_EQ(b.size(), MemberForceRecordSize);
  EXPECT_EQ(le::GetUInt16(b, 0), 40000u);  // numbers above 32767 keep their value
  EXPECT_EQ(le::GetUInt8(b, 2), 3u);
  EXPECT_EQ(At(b, 3, 5), std::string("\1\2\3\4\5", 5));
  EXPECT_EQ(le::GetUInt16(b, 8), 2u);
  EXPECT_EQ(At(b, 10, 6), std::string(6, '\0'));
  // component c (1..6) at station i (1..23) at 16 + 184 (c - 1) + 8 (i - 1)
  EXPECT_EQ(At(b, 16, 8), DoubleBytes(r.Forces[0][0]));
  // Last component, last station: 16 + 920 + 176 = 1112, whose eight bytes end at 1120 where the
  // station positions start, so the two blocks touch with no gap.
  EXPECT_EQ(At(b, 16 + 184 * 5 + 8 * 22, 8), DoubleBytes(r.Forces[5][22]));
  // Component index 2 at station index 4 lies at 16 + 368 + 32 = 416.
  EXPECT_EQ(At(b, 16 + 184 * 2 + 8 * 4, 8), DoubleBytes(r.Forces[2][4]));
  // The 23 station positions run from 1120, so the last one ends at byte 1304.
  EXPECT_EQ(At(b, 1120 + 8 * 22, 8), DoubleBytes(r.StationPositions[22]));

  TMemberForceRecord back;
  // The second argument is the member count; position 2 lies within it, so the record is accepted.
  ASSERT_TRUE(DecodeMemberForceRecord(b, 2, back));
  EXPECT_EQ(back.MemberNumber, 40000);
  EXPECT_EQ(back.Carried, r.Carried);
  EXPECT_EQ(back.Forces, r.Forces);
  EXPECT_EQ(back.StationPositions, r.StationPositions);
}

TEST(MemberEnvelopeRecord, FieldsLieAtTheirOffsetsAndTheBoundsFollowTheColumns) {
  const TMemberEnvelopeRecord r = SampleEnvelope(5, 1);
  std::string b;
  ASSERT_TRUE(EncodeMemberEnvelopeRecord(r, b));
  ASSERT_EQ(b.size(), MemberEnvelopeRecordSize);
  EXPECT_EQ(le::GetUInt16(b, 0), 5u);
  EXPECT_EQ(le::GetUInt8(b, 2), 23u);
  EXPECT_EQ(le::GetUInt16(b, 8), 1u);
  // Station positions follow the head directly at 16 + 8 i, and all 23 of them end at 200, where
  // the bounds begin.
  EXPECT_EQ(At(b, 16 + 8 * 3, 8), DoubleBytes(r.StationPositions[3]));
  // station i, row r, column j at 200 + 576 (i - 1) + 48 (r - 1) + 8 (j - 1)
  EXPECT_EQ(At(b, 200 + 576 * 22 + 48 * 11 + 8 * 5, 8), DoubleBytes(r.Bounds[22][11][5]));
  // The last bound above sits at 200 + 12672 + 528 + 40 = 13440 and ends at 13448, so 23 stations
  // of 576 bytes fill exactly 200 to 13448.
  EXPECT_EQ(At(b, 200 + 576 * 4 + 48 * 7 + 8 * 2, 8), DoubleBytes(r.Bounds[4][7][2]));
  // Everything past the bounds is zero: 6904 bytes, which makes the record 20352 bytes long.
  EXPECT_EQ(b.substr(13448), std::string(6904, '\0'));

  TMemberEnvelopeRecord back;
  ASSERT_TRUE(DecodeMemberEnvelopeRecord(b, 1, back));
  EXPECT_EQ(back.Bounds, r.Bounds);
  // N is column 3: its largest value is row 5, its smallest row 6 (1-based), both in column 3.
  EXPECT_EQ(EnvelopeColumnOfForce(1), 3);
  // Station 2 is index 1 and column 3 is index 2; the sample holds 10402 in row 5 and 10502 in row
  // 6, so swapped rows would show.
  EXPECT_EQ(EnvelopeLargest(back, 2, 3), r.Bounds[1][4][2]);
  EXPECT_EQ(EnvelopeSmallest(back, 2, 3), r.Bounds[1][5][2]);
  // Components 1 to 6 map to columns 3, 1, 4, 6, 5 and 2, each column used once; 0 and 7 lie
  // outside the range and map to 0.
  const int expected[] = {0, 3, 1, 4, 6, 5, 2, 0};
  for (int component = 0; component <= 7; ++component)
    EXPECT_EQ(EnvelopeColumnOfForce(component), expected[component]) << component;
}

TEST(JointResultRecord, FieldsLieAtTheirOffsets) {
  TJointResultRecord r;
  r.JointNumber = 321;
  r.Values = {0.1, -0.2, 0.3, -0.004, 0.005, -0.006};
  std::string b;
  ASSERT_TRUE(EncodeJointResultRecord(r, b));
  ASSERT_EQ(b.size(), JointResultRecordSize);
  // The joint number takes 16 bits, six zero bytes pad it to 8, and the six values follow at 8 + 8
  // v, ending at 56.
  EXPECT_EQ(le::GetUInt16(b, 0), 321u);
  EXPECT_EQ(At(b, 2, 6), std::string(6, '\0'));
  for (int v = 0; v < 6; ++v) EXPECT_EQ(At(b, 8 + 8 * v, 8), DoubleBytes(r.Values[v])) << v;
  TJointResultRecord back;
  ASSERT_TRUE(DecodeJointResultRecord(b, back));
  EXPECT_EQ(back.JointNumber, 321);
  EXPECT_EQ(back.Values, r.Values);
}

TEST(FrameDesignRecord, FieldsLieAtTheirOffsets) {
  const TFrameDesignRecord r = SampleDesign(77, 3, DesignKindBeam);
  std::string b;
  ASSERT_TRUE(EncodeFrameDesignRecord(r, b));
  ASSERT_EQ(b.size(), FrameDesignRecordSize);
  EXPECT_EQ(le::GetUInt16(b, 0), 77u);
  // Bytes 2 to 8 are single bytes: station count 7, reported rows 3, the two skip flags, shape 4,
  // setting index 20 and the kind, which for a beam is stored as 2; the position is 16 bits at 10.
  EXPECT_EQ(le::GetUInt8(b, 2), 7u);
  EXPECT_EQ(le::GetUInt8(b, 3), 3u);
  EXPECT_EQ(le::GetUInt8(b, 4), 1u);
  EXPECT_EQ(le::GetUInt8(b, 5), 1u);
  EXPECT_EQ(le::GetUInt8(b, 6), 4u);
  EXPECT_EQ(le::GetUInt8(b, 7), 20u);
  EXPECT_EQ(le::GetUInt8(b, 8), 2u);
  EXPECT_EQ(le::GetUInt16(b, 10), 3u);
  EXPECT_EQ(At(b, 16 + 8 * 6, 8), DoubleBytes(r.StationPositions[6]));
  // Design forces take 4 rows of 6 doubles, 192 bytes per station, from 200; this last slot is 200
  // + 4224 + 144 + 40 = 4608 and ends at 4616, where the stations begin.
  EXPECT_EQ(At(b, 200 + 192 * 22 + 48 * 3 + 8 * 5, 8), DoubleBytes(r.DesignForces[22][3][5]));
  // Each station takes 112 bytes from 4616, so station 5 starts at 5064; its status is byte 2,
  // eight doubles run from 8 to 88, the two check bytes sit at 88 and 89, and the stresses at 96
  // and 104.
  const std::size_t s = 4616 + 112 * 4;  // station 5
  const TDesignStation& d = r.Stations[4];
  EXPECT_EQ(le::GetUInt8(b, s + 2), 1u);
  EXPECT_EQ(At(b, s + 8, 8), DoubleBytes(d.RequiredArea1));
  EXPECT_EQ(At(b, s + 16, 8), DoubleBytes(d.RequiredArea2));
  EXPECT_EQ(At(b, s + 24, 8), DoubleBytes(d.RequiredArea1Axis2));
  EXPECT_EQ(At(b, s + 32, 8), DoubleBytes(d.RequiredArea2Axis2));
  EXPECT_EQ(At(b, s + 40, 8), DoubleBytes(d.SteelRatio1));
  EXPECT_EQ(At(b, s + 48, 8), DoubleBytes(d.SteelRatio2));
  EXPECT_EQ(At(b, s + 56, 8), DoubleBytes(d.SteelRatio1Axis2));
  EXPECT_EQ(At(b, s + 64, 8), DoubleBytes(d.SteelRatio2Axis2));
  EXPECT_EQ(At(b, s + 72, 8), DoubleBytes(d.RequiredStirrupSpacing));
  EXPECT_EQ(At(b, s + 80, 8), DoubleBytes(d.RequiredStirrupSpacingAxis2));
  EXPECT_EQ(le::GetUInt8(b, s + 88), 1u);
  EXPECT_EQ(le::GetUInt8(b, s + 89), 0u);
  EXPECT_EQ(At(b, s + 96, 8), DoubleBytes(d.LargestStress));
  EXPECT_EQ(At(b, s + 104, 8), DoubleBytes(d.SmallestStress));

  TFrameDesignRecord back;
  // A member count of 3 admits position 3.
  ASSERT_TRUE(DecodeFrameDesignRecord(b, 3, back));
  EXPECT_EQ(back.MemberNumber, 77);
  EXPECT_TRUE(back.SkipFirstStation && back.SkipLastStation);
  EXPECT_EQ(back.DesignSettingIndex, 20);
  EXPECT_EQ(back.DesignForces, r.DesignForces);
  EXPECT_EQ(back.Stations[4].SmallestStress, d.SmallestStress);
  EXPECT_EQ(back.Stations[22].RequiredStirrupSpacingAxis2, r.Stations[22].RequiredStirrupSpacingAxis2);
}

TEST(FrameDesignRecord, ReportedStationsStepEvenlyAndColumnsListTwo) {
  struct Case {
    int kind, stations, rows;
    bool skipFirst, skipLast;
    std::vector<int> listed;
  };
  const Case cases[] = {
      {DesignKindBeam, 7, 3, true, true, {2, 4, 6}},
      {DesignKindBeam, 7, 3, false, false, {1, 4, 7}},
      {DesignKindBeam, 6, 3, false, false, {1, 3, 5}},  // the last station is not on the step
      {DesignKindColumn, 9, 5, false, false, {1, 9}},   // columns list the ends, whatever byte 3 says
      {DesignKindColumn, 3, 0, true, true, {}},         // first and last reported station coincide
      {DesignKindBeam, 7, 1, false, false, {}},         // one row: no step
      {DesignKindBeam, 4, 5, false, false, {}},         // more rows than stations: a step of 0
  };
  // The beam cases fit one rule: go from the first station (2 if skipped, else 1) to the last
  // (count minus 1 if skipped, else count) in rows minus 1 equal integer steps; 7 stations and 3
  // rows with no skips give (7 - 1) / 2 = 3 and so 1, 4, 7, while 6 stations give (6 - 1) / 2 = 2
  // and so 1, 3, 5.
  for (const Case& c : cases) {
    TFrameDesignRecord r = SampleDesign(1, 1, c.kind);
    r.StationCount = c.stations;
    r.ReportedStationCount = c.rows;
    r.SkipFirstStation = c.skipFirst;
    r.SkipLastStation = c.skipLast;
    EXPECT_EQ(ReportedStations(r), c.listed) << c.kind << " " << c.stations << " " << c.rows;
    std::string b, why;
    // Encoding succeeds exactly when some station is listed; otherwise it fails and fills why.
    EXPECT_EQ(EncodeFrameDesignRecord(r, b, &why), !c.listed.empty()) << why;
  }
}

TEST(DisplacementWorkRecord, TwelveRealsInOrder) {
  TDisplacementWorkRecord r;
  r.EndI = {1, 2, 3};
  r.EndJ = {4, 5, 6};
  r.TranslationI = {0.1, 0.2, 0.3};
  r.TranslationJ = {0.4, 0.5, 0.6};
  std::string b;
  EncodeDisplacementWorkRecord(r, b);
  ASSERT_EQ(b.size(), DisplacementWorkRecordSize);
  // The twelve reals lie in the order EndI, EndJ, TranslationI, TranslationJ, three each, 96 bytes
  // in all.
  const double expected[] = {1, 2, 3, 4, 5, 6, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6};
  for (int v = 0; v < 12; ++v) EXPECT_EQ(At(b, 8 * v, 8), DoubleBytes(expected[v])) << v;
  TDisplacementWorkRecord back;
  ASSERT_TRUE(DecodeDisplacementWorkRecord(b, back));
  EXPECT_EQ(back.TranslationJ, r.TranslationJ);
}

TEST(DiagramRecordHeader, IsTheFirstTenBytesOfTheSolverRecord) {
  const TMemberForceRecord forces = SampleForces(12, 4);
  std::string solver;
  ASSERT_TRUE(EncodeMemberForceRecord(forces, solver));
  // Filled with 0x55 so that any byte the header leaves untouched can be recognised afterwards.
  std::string work(DiagramRecordSize, '\x55');
  PutDiagramRecordHeader(DiagramHeaderOf(forces), work);
  // The header is the first ten bytes (number, station count, carried bytes and position), laid
  // out as in the solver record.
  EXPECT_EQ(work.substr(0, 10), solver.substr(0, 10));
  EXPECT_EQ(work[10], '\x55');  // the rest belongs to the diagram layer

  TDiagramRecordHeader header;
  // Read back with a member count of 4, which admits position 4.
  ASSERT_TRUE(GetDiagramRecordHeader(work, 4, header));
  EXPECT_EQ(header.MemberNumber, 12);
  EXPECT_EQ(header.Carried, forces.Carried);
  EXPECT_FALSE(GetDiagramRecordHeader(work, 3, header));  // position 4 of a three-member table

  const TMemberEnvelopeRecord envelope = SampleEnvelope(6, 2);
  std::string envelopeBytes;
  ASSERT_TRUE(EncodeMemberEnvelopeRecord(envelope, envelopeBytes));
  PutDiagramRecordHeader(DiagramHeaderOf(envelope), work);
  // The envelope record shares the same ten-byte head, so its header writes the same bytes.
  EXPECT_EQ(work.substr(0, 10), envelopeBytes.substr(0, 10));
}

// Readers skip records whose counts or indexes are out of range and say how many they skipped.
TEST(ResultReaders, SkipRecordsOutOfRange) {
  // With three members, only positions 1 to 3 are valid.
  const int memberCount = 3;

  // Member forces: a station count of 24, a position beyond the members, a position of 0.
  std::string n;
  // Members 4 and 5 are given position 1, so only the bytes patched below make them invalid.
  for (int m = 1; m <= 5; ++m) ASSERT_TRUE(EncodeMemberForceRecord(SampleForces(m, m <= 3 ? m : 1), n));
  // Record index 1 (member 2) gets 24 stations, index 3 (member 4) position 4 and index 4 (member
  // 5) position 0, which leaves members 1 and 3.
  le::PutUInt8(n, MemberForceRecordSize * 1 + 2, 24);
  le::PutUInt16(n, MemberForceRecordSize * 3 + 8, 4);
  le::PutUInt16(n, MemberForceRecordSize * 4 + 8, 0);
  qvtest::WriteBytes(Path("f.n1"), n);
  std::vector<TMemberForceRecord> forces;
  ResultFileStatus st = ReadMemberForceFile(Path("f.n1"), memberCount, forces);
  EXPECT_TRUE(st.Opened);
  EXPECT_EQ(st.Accepted, 2);
  EXPECT_EQ(st.Rejected, 3);
  ASSERT_EQ(forces.size(), 2u);
  EXPECT_EQ(forces[0].MemberNumber, 1);
  EXPECT_EQ(forces[1].MemberNumber, 3);

  // Envelope: the same head checks.
  std::string env;
  ASSERT_TRUE(EncodeMemberEnvelopeRecord(SampleEnvelope(1, 1), env));
  ASSERT_TRUE(EncodeMemberEnvelopeRecord(SampleEnvelope(2, 2), env));
  // The first record's station count becomes 24, which leaves only member 2.
  le::PutUInt8(env, 2, 24);
  qvtest::WriteBytes(Path("f.n2"), env);
  std::vector<TMemberEnvelopeRecord> envelopes;
  st = ReadMemberEnvelopeFile(Path("f.n2"), memberCount, envelopes);
  EXPECT_EQ(st.Rejected, 1);
  ASSERT_EQ(envelopes.size(), 1u);
  EXPECT_EQ(envelopes[0].MemberNumber, 2);

  // Design: station count, position, and the design-definition index (1..20 for concrete,
  // 0 allowed for a steel member).
  std::string tkt;
  ASSERT_TRUE(EncodeFrameDesignRecord(SampleDesign(1, 1, DesignKindBeam), tkt));            // kept
  ASSERT_TRUE(EncodeFrameDesignRecord(SampleDesign(2, 2, DesignKindColumn), tkt));          // index 21
  ASSERT_TRUE(EncodeFrameDesignRecord(SampleDesign(3, 3, DesignKindBeam), tkt));            // index 0
  ASSERT_TRUE(EncodeFrameDesignRecord(SampleDesign(4, 3, DesignKindSteelMember), tkt));     // kept
  ASSERT_TRUE(EncodeFrameDesignRecord(SampleDesign(5, 3, DesignKindBeam), tkt));            // 24 stations
  ASSERT_TRUE(EncodeFrameDesignRecord(SampleDesign(6, 3, DesignKindBeam), tkt));            // position 9
  // Patches: index 1 gets setting 21, index 2 setting 0 on a beam, index 4 24 stations and index 5
  // position 9; the steel member at index 3 keeps setting 0 and is accepted, so members 1 and 4
  // remain.
  le::PutUInt8(tkt, FrameDesignRecordSize * 1 + 7, 21);
  le::PutUInt8(tkt, FrameDesignRecordSize * 2 + 7, 0);
  le::PutUInt8(tkt, FrameDesignRecordSize * 4 + 2, 24);
  le::PutUInt16(tkt, FrameDesignRecordSize * 5 + 10, 9);
  qvtest::WriteBytes(Path("f.tkt"), tkt);
  std::vector<TFrameDesignRecord> designs;
  st = ReadFrameDesignFile(Path("f.tkt"), memberCount, designs);
  EXPECT_EQ(st.Rejected, 4);
  ASSERT_EQ(designs.size(), 2u);
  EXPECT_EQ(designs[0].MemberNumber, 1);
  EXPECT_EQ(designs[1].MemberNumber, 4);
}

TEST(ResultReaders, IgnoreAPartialLastRecordAndReportAMissingFile) {
  std::string c;
  for (int j = 1; j <= 3; ++j) {
    TJointResultRecord r;
    r.JointNumber = j;
    ASSERT_TRUE(EncodeJointResultRecord(r, c));
  }
  // The last byte is cut, so the third record is partial: two records are read and PartialTail is
  // set.
  qvtest::WriteBytes(Path("f.c1"), c.substr(0, c.size() - 1));
  std::vector<TJointResultRecord> joints;
  ResultFileStatus st = ReadJointResultFile(Path("f.c1"), joints);
  EXPECT_TRUE(st.Opened);
  EXPECT_TRUE(st.PartialTail);
  ASSERT_EQ(joints.size(), 2u);
  EXPECT_EQ(joints[1].JointNumber, 2);

  // joints still holds two records at this point; the failed read leaves it empty.
  st = ReadJointResultFile(Path("missing.c1"), joints);
  EXPECT_FALSE(st.Opened);
  EXPECT_FALSE(st.Error.empty());
  EXPECT_TRUE(joints.empty());

  // An empty file opens and reads as zero records with no partial tail; the joint reader serves
  // the .pl1 reaction name as well.
  qvtest::WriteBytes(Path("empty.pl1"), "");
  st = ReadJointResultFile(Path("empty.pl1"), joints);
  EXPECT_TRUE(st.Opened);
  EXPECT_FALSE(st.PartialTail);
  EXPECT_EQ(st.Accepted, 0);
}

// The component reader decodes what the whole-record reader does for that component, with the same
// head checks; a component outside 1..6 is refused.
TEST(ResultReaders, OneComponentIsThatOfTheWholeRecord) {
  std::string n;
  for (int m = 1; m <= 3; ++m) ASSERT_TRUE(EncodeMemberForceRecord(SampleForces(m, m), n));
  // This is record index 1 (member 2), so both readers reject it and keep members 1 and 3.
  le::PutUInt16(n, MemberForceRecordSize * 1 + 8, 9);  // a position beyond the members
  qvtest::WriteBytes(Path("component.n1"), n);
  std::vector<TMemberForceRecord> whole;
  ASSERT_EQ(ReadMemberForceFile(Path("component.n1"), 3, whole).Accepted, 2);
  for (int component = 1; component <= 6; ++component) {
    std::vector<TMemberForceComponent> parts;
    // The visitor returns true to go on to the next record.
    const ResultFileStatus st =
        VisitMemberForceComponent(Path("component.n1"), 3, component, [&](const TMemberForceComponent& r) {
          parts.push_back(r);
          return true;
        });
    EXPECT_EQ(st.Rejected, 1);
    ASSERT_EQ(parts.size(), whole.size()) << component;
    for (std::size_t i = 0; i < parts.size(); ++i) {
      EXPECT_EQ(parts[i].MemberNumber, whole[i].MemberNumber);
      EXPECT_EQ(parts[i].StationCount, whole[i].StationCount);
      EXPECT_EQ(parts[i].Carried, whole[i].Carried);
      EXPECT_EQ(parts[i].MemberPosition, whole[i].MemberPosition);
      EXPECT_EQ(parts[i].Values, whole[i].Forces[component - 1]) << component;
      EXPECT_EQ(parts[i].StationPositions, whole[i].StationPositions);
    }
  }
  TMemberForceComponent none;
  // Components 0 and 7 lie outside 1..6 and are refused, even though the bytes hold valid records.
  EXPECT_FALSE(DecodeMemberForceComponent(n, 3, 0, none));
  EXPECT_FALSE(DecodeMemberForceComponent(n, 3, 7, none));
}

// Files are read a block of records at a time: records across the blocks' edges come whole and in
// order, a rejected one among them is skipped, and a cut last record is still told.
TEST(ResultReaders, RecordsAcrossReadBlocksComeWholeAndInOrder) {
  constexpr int Members = 1000;  // some 1.3 MB: several blocks
  std::string n;
  for (int m = 1; m <= Members; ++m) {
    TMemberForceRecord r = SampleForces(m, m);
    // Component 6 at station 1 carries the member number, so the order of the records can be
    // checked after reading.
    r.Forces[5][0] = m;
    ASSERT_TRUE(EncodeMemberForceRecord(r, n));
  }
  // Record index 500, which is member 501, gets 24 stations and is rejected.
  le::PutUInt8(n, MemberForceRecordSize * 500 + 2, 24);  // member 501: 24 stations
  // Half a record of filler bytes is added at the end, which gives the partial tail.
  n += std::string(MemberForceRecordSize / 2, '\7');
  qvtest::WriteBytes(Path("blocks.n1"), n);
  std::vector<TMemberForceRecord> records;
  const ResultFileStatus st = ReadMemberForceFile(Path("blocks.n1"), Members, records);
  EXPECT_TRUE(st.Opened);
  EXPECT_EQ(st.Accepted, Members - 1);
  EXPECT_EQ(st.Rejected, 1);
  EXPECT_TRUE(st.PartialTail);
  ASSERT_EQ(records.size(), static_cast<std::size_t>(Members - 1));
  for (std::size_t i = 0; i < records.size(); ++i) {
    // Before index 500 the member is i + 1; from there on it is i + 2 because member 501 was
    // skipped, so index 500 holds member 502.
    const int m = static_cast<int>(i) + (i < 500 ? 1 : 2);
    ASSERT_EQ(records[i].MemberNumber, m);
    ASSERT_EQ(records[i].Forces[5][0], m);
    ASSERT_EQ(records[i].StationPositions, SampleForces(m, m).StationPositions);
  }
}

TEST(ResultReaders, AVisitorCanStopEarly) {
  std::vector<TDisplacementWorkRecord> records(4);
  for (int i = 0; i < 4; ++i) records[i].EndI[0] = i;
  ASSERT_TRUE(WriteDisplacementWorkFile(Path("chuyenvi.c1"), records));
  std::vector<double> seen;
  const ResultFileStatus st = VisitDisplacementWorkFile(Path("chuyenvi.c1"), [&](const TDisplacementWorkRecord& r) {
    seen.push_back(r.EndI[0]);
    // Returns true after the first record (one seen) and false after the second, so the visit
    // stops with 0 and 1 and Stopped is set.
    return seen.size() < 2;
  });
  EXPECT_TRUE(st.Stopped);
  EXPECT_EQ(seen, (std::vector<double>{0, 1}));
}

// Writers refuse what the fields cannot hold and then leave the old file as it was.
TEST(ResultWriters, RefuseRecordsThatDoNotFitAndKeepTheOldFile) {
  const std::string path = Path("w.n1");
  // Two good records are written first, so each failed write below can be checked against this
  // file's size.
  ASSERT_TRUE(WriteMemberForceFile(path, {SampleForces(1, 1), SampleForces(2, 2)}));
  EXPECT_EQ(qvtest::ReadBytes(path).size(), 2 * MemberForceRecordSize);
  std::vector<TMemberForceRecord> back;
  EXPECT_EQ(ReadMemberForceFile(path, 2, back).Accepted, 2);

  struct Case {
    const char* what;
    int stations, position, number;
  };
  // Each case breaks one limit: more than the 23 station slots, a negative count, position 0, or a
  // position or number past 65535, the largest 16-bit value.
  const Case cases[] = {
      {"24 stations", 24, 1, 1},
      {"negative stations", -1, 1, 1},
      {"position 0", 3, 0, 1},
      {"position beyond 16 bits", 3, 65536, 1},
      {"number beyond 16 bits", 3, 1, 65536},
  };
  for (const Case& c : cases) {
    TMemberForceRecord bad = SampleForces(c.number, c.position);
    bad.StationCount = c.stations;
    std::string error;
    // A good record comes before the bad one, so the whole write must be refused, not just the bad
    // record, and the file must keep its two old records.
    EXPECT_FALSE(WriteMemberForceFile(path, {SampleForces(3, 1), bad}, &error)) << c.what;
    EXPECT_FALSE(error.empty()) << c.what;
    EXPECT_EQ(qvtest::ReadBytes(path).size(), 2 * MemberForceRecordSize) << c.what;
  }

  TFrameDesignRecord design = SampleDesign(1, 1, DesignKindColumn);
  // A column may not use setting 0, which is allowed only for steel members; 21 lies past 20; 1 is
  // accepted.
  design.DesignSettingIndex = 0;
  std::string error;
  EXPECT_FALSE(WriteFrameDesignFile(Path("w.tkt"), {design}, &error));
  design.DesignSettingIndex = 21;
  EXPECT_FALSE(WriteFrameDesignFile(Path("w.tkt"), {design}, &error));
  design.DesignSettingIndex = 1;
  EXPECT_TRUE(WriteFrameDesignFile(Path("w.tkt"), {design}, &error)) << error;

  TJointResultRecord joint;
  // 70000 does not fit the 16-bit joint number field.
  joint.JointNumber = 70000;
  EXPECT_FALSE(WriteJointResultFile(Path("w.c1"), {joint}, &error));
}

TEST(ResultWriters, WholeFilesRoundTrip) {
  // Positions 2 and 1 come in reverse order; both lie within a member count of 2 and are read back
  // as written.
  std::vector<TMemberEnvelopeRecord> envelopes = {SampleEnvelope(1, 2), SampleEnvelope(2, 1)};
  ASSERT_TRUE(WriteMemberEnvelopeFile(Path("r.n3"), envelopes));
  std::vector<TMemberEnvelopeRecord> envelopesBack;
  ASSERT_EQ(ReadMemberEnvelopeFile(Path("r.n3"), 2, envelopesBack).Accepted, 2);
  EXPECT_EQ(envelopesBack[1].Bounds, envelopes[1].Bounds);
  EXPECT_EQ(envelopesBack[0].MemberPosition, 2);

  std::vector<TFrameDesignRecord> designs = {SampleDesign(8, 1, DesignKindColumn),
                                             SampleDesign(9, 2, DesignKindSteelMember)};
  // The steel member keeps setting 0 through the write and the read.
  ASSERT_TRUE(WriteFrameDesignFile(Path("r.tkt"), designs));
  std::vector<TFrameDesignRecord> designsBack;
  ASSERT_EQ(ReadFrameDesignFile(Path("r.tkt"), 2, designsBack).Accepted, 2);
  EXPECT_EQ(designsBack[1].MemberDesignKind, DesignKindSteelMember);
  EXPECT_EQ(designsBack[1].DesignSettingIndex, 0);
  EXPECT_EQ(designsBack[0].Stations[10].LargestStress, designs[0].Stations[10].LargestStress);

  std::vector<TJointResultRecord> joints(2);
  joints[0].JointNumber = 1;
  joints[0].Values = {1, 2, 3, 4, 5, 6};
  joints[1].JointNumber = 2;
  ASSERT_TRUE(WriteJointResultFile(Path("r.pl1"), joints));
  std::vector<TJointResultRecord> jointsBack;
  ASSERT_EQ(ReadJointResultFile(Path("r.pl1"), jointsBack).Accepted, 2);
  EXPECT_EQ(jointsBack[0].Values, joints[0].Values);
}

TEST(ResultWriters, AStreamedFileIsItsRecordsEncodedOneByOne) {
  // A writer reuses one record buffer: the bytes no field covers (the envelope's unused tail, the
  // gap after the head) stay zero, whatever the record before held.
  TMemberEnvelopeRecord full = SampleEnvelope(1, 1);
  // sparse sets only its head; whatever its other fields hold, the writer's bytes for it must
  // equal what the encoder gives.
  TMemberEnvelopeRecord sparse;
  sparse.MemberNumber = 2;
  sparse.MemberPosition = 2;
  sparse.StationCount = 1;
  std::string expected;
  ASSERT_TRUE(EncodeMemberEnvelopeRecord(full, expected));
  ASSERT_TRUE(EncodeMemberEnvelopeRecord(sparse, expected));
  // Encoding both records into one string gives the expected file, and the writer must produce the
  // same bytes.
  ResultFileWriter writer(Path("s.n3"));
  EXPECT_TRUE(writer.Append(full));
  EXPECT_TRUE(writer.Append(sparse));
  ASSERT_TRUE(writer.Commit());
  EXPECT_EQ(qvtest::ReadBytes(Path("s.n3")), expected);
}

TEST(ResultWriters, NothingAppearsBeforeCommitNorAfterAFailedRecord) {
  namespace fs = std::filesystem;
  const fs::path home = qvtest::TestHome();
  {
    // Dropped at the end of this block without Commit, so no u.n1 may appear.
    ResultFileWriter writer(Path("u.n1"));
    EXPECT_TRUE(writer.Append(SampleForces(1, 1)));
  }  // dropped without Commit
  {
    ResultFileWriter failing(Path("f.n1"));
    EXPECT_TRUE(failing.Append(SampleForces(1, 1)));
    EXPECT_FALSE(failing.Append(SampleForces(2, 0)));  // position 0 does not fit
    EXPECT_FALSE(failing.Append(SampleForces(3, 3)));  // the writer stays failed
    std::string error;
    // Commit fails after any refused record, and the error names the file.
    EXPECT_FALSE(failing.Commit(&error));
    EXPECT_NE(error.find("f.n1"), std::string::npos) << error;
  }
  // The check covers the whole test home, so no other file may have been written there during this
  // test.
  EXPECT_TRUE(fs::is_empty(home)) << "no result file and no temporary file are left";
}
