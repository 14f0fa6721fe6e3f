// The detailing member record's byte form: every field at its offset, the size, and safe reading.
#include <gtest/gtest.h>

#include <bit>
#include <cstring>

#include "core/DetailingMemberRecord.h"

using namespace quorvat;

namespace {
// These helpers read the record as little-endian. U16 takes the byte at `at` as the low byte. F64
// folds bytes at + 7 down to at into 64 bits, so the byte at `at` ends lowest, then reinterprets
// the bits as a double.
std::uint8_t U8(const std::string& b, std::size_t at) { return static_cast<std::uint8_t>(b[at]); }
std::uint16_t U16(const std::string& b, std::size_t at) { return static_cast<std::uint16_t>(U8(b, at) | U8(b, at + 1) << 8); }
double F64(const std::string& b, std::size_t at) {
  std::uint64_t bits = 0;
  for (int i = 7; i >= 0; --i) bits = bits << 8 | U8(b, at + static_cast<std::size_t>(i));
  return std::bit_cast<double>(bits);
}

TDetailingMember SampleMember() {
  TDetailingMember m;
  m.Name = "DAM-TRUC-A-TANG-1";  // 17 bytes: cut to 15
  m.Kind = 1;
  m.SupportCount = 3;
  m.SpanCount = 2;
  // Node 40000 and span member 65000 lie above 32767, so they check that numbers are written as
  // unsigned 16-bit words.
  m.Supports[0].Node = 40000;
  m.Supports[0].Position = 0.5;
  m.Supports[0].AxisPosition = 0.11;
  m.Supports[0].Width = 0.22;
  m.Supports[0].SupportKind = 1;
  m.Supports[0].AxisLabel = "A1";
  // Supports[50] is the 51st and last support slot, and its 9-letter label checks the 5-byte cut.
  m.Supports[50].Node = 51;
  m.Supports[50].AxisLabel = "LONGLABEL";
  TDetailingSpan& span = m.Spans[1];
  span.MemberCount = 2;
  span.SpanMembers[0] = 12;
  span.SpanMembers[49] = 65000;
  span.Elevation = 3.3;
  span.TypeHS = 1.1;
  span.SectionB = 0.22;
  span.SectionH = 0.5;
  span.TypeH1 = 0.1;
  span.TypeH = 0.12;
  span.TypeAP = 0.08;
  span.TypeAT = 0.09;
  span.Face1[0].Pattern = 3;
  span.Face1[0].RunCount = 2;
  span.Face1[0].Runs[1] = TBarRun{2, 3, 4, 5, 1, 0.25, 2, 0.75};
  span.Face1[0].RequiredArea = 12.5;
  span.Face2[2].RequiredArea = 7.5;
  span.Stirrups[1] = TStirrups{8, 15};
  span.Length = 6.0;
  span.Face2MiddleFlag = 1;
  span.ReinforcementKind = 2;
  m.MarkCount = 1;
  m.Marks[0] = TBarRun{3, 1, 2, 9, 1, 0.0, 2, 1.0};
  m.StartPoint = {1, 2, 3};
  m.EndPoint = {4, 5, 6};
  m.Arranged = 1;
  return m;
}
}  // namespace

TEST(DetailingMemberRecord, WritesEveryFieldAtItsOffset) {
  const std::string b = EncodeDetailingMember(SampleMember());
  // The record opens with the name length at 0 and 15 name bytes, then the kind at 16 and filler
  // to 23. Then come 51 supports of 40 bytes from 24 to 2063, the two counts at 2064 and 2065, and
  // filler to 2071. Then 50 spans of 2736 bytes end at 138871, with the mark count at 138872, 50
  // marks of 40 bytes from 138880, and two points of three doubles from 140880. The record ends
  // with the arranged flag at 140928 and filler up to the size of 140936.
  ASSERT_EQ(b.size(), 140936u);
  EXPECT_EQ(U8(b, 0), 15);
  EXPECT_EQ(b.substr(1, 15), "DAM-TRUC-A-TANG");
  EXPECT_EQ(U8(b, 16), 1);
  // Support 1 at 24, support 51 at 24 + 50 * 40.
  EXPECT_EQ(U16(b, 24), 40000);
  EXPECT_EQ(F64(b, 32), 0.5);
  EXPECT_EQ(F64(b, 40), 0.11);
  EXPECT_EQ(F64(b, 48), 0.22);
  EXPECT_EQ(U8(b, 56), 1);
  EXPECT_EQ(U8(b, 57), 2);
  EXPECT_EQ(b.substr(58, 2), "A1");
  EXPECT_EQ(U16(b, 24 + 2000), 51);
  // The stored label length is 5, not the 9 letters given, because the label is cut when it is
  // written.
  EXPECT_EQ(U8(b, 24 + 2000 + 33), 5);
  EXPECT_EQ(b.substr(24 + 2000 + 34, 5), "LONGL");
  EXPECT_EQ(U8(b, 2064), 3);
  EXPECT_EQ(U8(b, 2065), 2);
  // Span 2 at 2072 + 2736.
  const std::size_t s = 2072 + 2736;
  // A span holds its member count at 0 and 50 member words from 2, then eight doubles from 104;
  // the one at 120 is not set here. Then come two faces of three 416-byte thirds from 176 and
  // 1424, three 16-byte stirrup entries from 2672, the length at 2720 and two flags at 2728 and
  // 2729.
  EXPECT_EQ(U8(b, s), 2);
  EXPECT_EQ(U16(b, s + 2), 12);
  EXPECT_EQ(U16(b, s + 2 + 98), 65000);
  EXPECT_EQ(F64(b, s + 104), 3.3);
  EXPECT_EQ(F64(b, s + 112), 1.1);
  EXPECT_EQ(F64(b, s + 128), 0.22);
  EXPECT_EQ(F64(b, s + 136), 0.5);
  EXPECT_EQ(F64(b, s + 144), 0.1);
  EXPECT_EQ(F64(b, s + 152), 0.12);
  EXPECT_EQ(F64(b, s + 160), 0.08);
  EXPECT_EQ(F64(b, s + 168), 0.09);
  EXPECT_EQ(U8(b, s + 176), 3);
  EXPECT_EQ(U8(b, s + 177), 2);
  // A third holds its pattern and run count in an 8-byte head, then ten runs of 40 bytes, then its
  // required area at 408. So the second run of the first third starts 40 bytes after the first.
  const std::size_t run = s + 176 + 8 + 40;  // face 1, third 1, run 2
  // A run keeps four bytes at 0 to 3, a byte at 8, a double at 16, a byte at 24 and the end
  // fraction at 32, matching TBarRun{2, 3, 4, 5, 1, 0.25, 2, 0.75}.
  EXPECT_EQ(U8(b, run + 0), 2);
  EXPECT_EQ(U8(b, run + 1), 3);
  EXPECT_EQ(U8(b, run + 2), 4);
  EXPECT_EQ(U8(b, run + 3), 5);
  EXPECT_EQ(U8(b, run + 8), 1);
  EXPECT_EQ(F64(b, run + 16), 0.25);
  EXPECT_EQ(U8(b, run + 24), 2);
  EXPECT_EQ(F64(b, run + 32), 0.75);
  EXPECT_EQ(F64(b, s + 176 + 408), 12.5);
  EXPECT_EQ(F64(b, s + 1424 + 2 * 416 + 408), 7.5);
  // A stirrup entry is a count byte with its double 8 bytes further on.
  EXPECT_EQ(U8(b, s + 2672 + 16), 8);
  EXPECT_EQ(F64(b, s + 2672 + 16 + 8), 15.0);
  EXPECT_EQ(F64(b, s + 2720), 6.0);
  EXPECT_EQ(U8(b, s + 2728), 1);
  EXPECT_EQ(U8(b, s + 2729), 2);
  EXPECT_EQ(U8(b, 138872), 1);
  EXPECT_EQ(U8(b, 138880), 3);
  EXPECT_EQ(U8(b, 138880 + 3), 9);
  EXPECT_EQ(F64(b, 138880 + 32), 1.0);
  // 140880 is the start point's X and 140896 its Z; 140904 and 140920 are the end point's X and Z.
  EXPECT_EQ(F64(b, 140880), 1.0);
  EXPECT_EQ(F64(b, 140896), 3.0);
  EXPECT_EQ(F64(b, 140904), 4.0);
  EXPECT_EQ(F64(b, 140920), 6.0);
  EXPECT_EQ(U8(b, 140928), 1);
  // Filler bytes are written as zero.
  for (std::size_t at : {17u, 23u, 2066u, 2071u, 138873u, 140929u, 140935u}) EXPECT_EQ(U8(b, at), 0) << at;
}

TEST(DetailingMemberRecord, ReadsBackWhatWasWritten) {
  const std::string b = EncodeDetailingMember(SampleMember());
  TDetailingMember m;
  // Encoding the decoded member again must give identical bytes, so the filler and the cut name
  // and label survive the round trip.
  ASSERT_TRUE(DecodeDetailingMember(b, m));
  EXPECT_EQ(EncodeDetailingMember(m), b);
  EXPECT_EQ(m.Name, "DAM-TRUC-A-TANG");
  EXPECT_EQ(m.Supports[0].Node, 40000);
  EXPECT_EQ(m.Spans[1].Face1[0].Runs[1].EndFraction, 0.75);
}

// Each count or length read past its bound is cut to that bound: name 15, label 5, supports 51,
// spans, span members and marks 50, and runs per third 10. A buffer one byte short or one byte
// long is refused outright.
TEST(DetailingMemberRecord, ClampsOutOfRangeLengthsAndCountsAndRefusesAWrongSize) {
  std::string b = EncodeDetailingMember(SampleMember());
  b[0] = static_cast<char>(200);     // name length above 15
  b[57] = static_cast<char>(9);      // axis label length above 5
  b[2064] = static_cast<char>(255);  // support count
  b[2065] = static_cast<char>(51);   // span count
  b[2072] = static_cast<char>(99);   // member count of span 1
  b[2072 + 177] = static_cast<char>(11);  // run count of a third
  b[138872] = static_cast<char>(60);      // mark count
  TDetailingMember m;
  ASSERT_TRUE(DecodeDetailingMember(b, m));
  EXPECT_EQ(m.Name.size(), 15u);
  EXPECT_EQ(m.Supports[0].AxisLabel.size(), 5u);
  EXPECT_EQ(m.SupportCount, 51);
  EXPECT_EQ(m.SpanCount, 50);
  // Byte 2072 starts the first span, so the forced member count shows up in Spans[0].
  EXPECT_EQ(m.Spans[0].MemberCount, 50);
  EXPECT_EQ(m.Spans[0].Face1[0].RunCount, 10);
  EXPECT_EQ(m.MarkCount, 50);

  EXPECT_FALSE(DecodeDetailingMember(std::string(140935, '\0'), m));
  EXPECT_FALSE(DecodeDetailingMember(std::string(140937, '\0'), m));
}

// The digest kept with a member's decisions (and saved with them) is FNV-1a over the record's bytes
// with its arranged flag cleared, byte by byte: runs of zero bytes taken at once must give the same.
TEST(DetailingMemberRecord, DigestIsTheByteWiseHashOfTheRecordWithoutItsArrangedFlag) {
  const auto byteWise = [](TDetailingMember m) {
    m.Arranged = 0;
    // These are the 64-bit FNV-1a offset basis and prime, applied one byte at a time to a copy
    // whose arranged flag is cleared.
    std::uint64_t hash = 14695981039346656037ULL;
    for (const char c : EncodeDetailingMember(m)) {
      hash ^= static_cast<unsigned char>(c);
      hash *= 1099511628211ULL;
    }
    return hash;
  };
  TDetailingMember lastMark = SampleMember();
  lastMark.Marks[MaxBarMarks - 1].BarCount = 7;  // a byte near the record's end
  TDetailingMember oddName = SampleMember();
  oddName.Name = "B";  // a lone byte in an otherwise empty word
  // The cases are an all-default member, the sample, a change near the end and a one-letter name.
  // The digest of each must equal the plain byte loop.
  for (const TDetailingMember& m : {TDetailingMember{}, SampleMember(), lastMark, oddName}) {
    EXPECT_EQ(DetailingMemberDigest(m), byteWise(m));
  }
  TDetailingMember unarranged = SampleMember();
  unarranged.Arranged = 0;
  // Clearing the arranged flag leaves the digest unchanged, while the one mark byte changed near
  // the end changes it.
  EXPECT_EQ(DetailingMemberDigest(unarranged), DetailingMemberDigest(SampleMember()));
  EXPECT_NE(DetailingMemberDigest(lastMark), DetailingMemberDigest(SampleMember()));
}
