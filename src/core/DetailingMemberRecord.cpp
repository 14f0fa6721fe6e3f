// The byte codec of the detailing member record: explicit little-endian fields at fixed offsets.
#include "core/DetailingMemberRecord.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

#include "core/LittleEndian.h"

namespace quorvat {

namespace {

// Offsets of the record and of its nested records.
namespace Off {
// Each offset is where the block before it ends. Name holds a length byte and 15 characters (to
// 16). 51 supports of 40 bytes from 24 end at 2064. 50 spans of 2736 bytes from 2072 end at
// 138872. 50 marks of 40 bytes from 138880 end at 140880. Start and end points take 24 bytes each.
// Arranged at 140928 leaves 7 filler bytes to the 140,936 of the record.
constexpr std::size_t Name = 0, Kind = 16, Supports = 24, SupportCount = 2064, SpanCount = 2065, Spans = 2072,
                      MarkCount = 138872, Marks = 138880, StartPoint = 140880, EndPoint = 140904, Arranged = 140928;
// Within a third: pattern at 0, run count at 1, ten 40-byte runs from 8 to 408, and then the
// required area (8 bytes) to 416. Within a span: Face1's three thirds fill 176 to 1424, Face2's
// fill 1424 to 2672, the stirrups fill 2672 to 2720, then the length, flag and kind, ending at
// 2736.
constexpr std::size_t SupportSize = 40, SpanSize = 2736, ThirdSize = 416, RunSize = 40;
constexpr std::size_t Face1 = 176, Face2 = 1424;  // within a span
// Shared by ReadThird and DetailingMemberCountsInBounds, so both read the same byte.
constexpr std::size_t RunCount = 1;               // within a third
}  // namespace Off

// The record's own field kinds over the shared little-endian codec: bytes and words of its own
// widths, counts clamped to their capacity, and short strings (a length byte, then the text).
std::uint8_t GetByte(std::string_view bytes, std::size_t at) {
  return static_cast<std::uint8_t>(le::GetUInt8(bytes, at));
}

std::uint16_t GetWord(std::string_view bytes, std::size_t at) {
  return static_cast<std::uint16_t>(le::GetUInt16(bytes, at));
}

// Clamps the stored byte to `capacity`: a byte of 200 with capacity 50 reads as 50.
std::uint8_t GetCount(std::string_view bytes, std::size_t at, int capacity) {
  return static_cast<std::uint8_t>(std::min<int>(GetByte(bytes, at), capacity));
}

// Text longer than `capacity` is cut to it. Only the length byte and `n` characters are written,
// so the rest of the slot keeps whatever bytes it held. `bytes` must reach `at + 1 + capacity`.
void PutShortText(std::string& bytes, std::size_t at, const std::string& text, std::size_t capacity) {
  const std::size_t n = std::min(text.size(), capacity);
  le::PutUInt8(bytes, at, static_cast<unsigned>(n));
  std::memcpy(bytes.data() + at + 1, text.data(), n);
}

// A length byte above `capacity` reads as `capacity`, so a damaged byte never reads past the slot.
std::string GetShortText(std::string_view bytes, std::size_t at, std::size_t capacity) {
  const std::size_t n = std::min<std::size_t>(GetByte(bytes, at), capacity);
  return std::string(bytes.substr(at + 1, n));
}

// Whether every field of `run` is zero, to the bit.
bool BlankRun(const TBarRun& run) {
  // The doubles are compared by their bits, so -0.0 or any NaN makes the run count as not blank,
  // because its bytes are not zero.
  return (run.Layer | run.Placement | run.BarCount | run.DiameterIndex | run.StartSpan | run.EndSpan) == 0 &&
         std::bit_cast<std::uint64_t>(run.StartFraction) == 0 && std::bit_cast<std::uint64_t>(run.EndFraction) == 0;
}

void WriteRun(std::string& bytes, std::size_t at, const TBarRun& run) {
  // Most of a record's runs are unused: zeros written over zeros are left as they stand.
  static constexpr char Zeros[Off::RunSize] = {};
  // The run is skipped only when both the run and its 40 bytes already in the buffer are zero. Old
  // nonzero bytes are still overwritten. Bytes 4–7, 9–15 and 25–31 are filler that is never
  // written.
  if (BlankRun(run) && std::memcmp(bytes.data() + at, Zeros, Off::RunSize) == 0) return;
  le::PutUInt8(bytes, at + 0, run.Layer);
  le::PutUInt8(bytes, at + 1, run.Placement);
  le::PutUInt8(bytes, at + 2, run.BarCount);
  le::PutUInt8(bytes, at + 3, run.DiameterIndex);
  le::PutUInt8(bytes, at + 8, run.StartSpan);
  le::PutDouble(bytes, at + 16, run.StartFraction);
  le::PutUInt8(bytes, at + 24, run.EndSpan);
  le::PutDouble(bytes, at + 32, run.EndFraction);
}

void ReadRun(std::string_view bytes, std::size_t at, TBarRun& run) {
  run.Layer = GetByte(bytes, at + 0);
  run.Placement = GetByte(bytes, at + 1);
  run.BarCount = GetByte(bytes, at + 2);
  run.DiameterIndex = GetByte(bytes, at + 3);
  run.StartSpan = GetByte(bytes, at + 8);
  run.StartFraction = le::GetDouble(bytes, at + 16);
  run.EndSpan = GetByte(bytes, at + 24);
  run.EndFraction = le::GetDouble(bytes, at + 32);
}

void WriteThird(std::string& bytes, std::size_t at, const TSpanThird& third) {
  le::PutUInt8(bytes, at + 0, third.Pattern);
  le::PutUInt8(bytes, at + Off::RunCount, third.RunCount);
  // Run k sits at +8 + 40k. All ten runs are written, including those past RunCount, so unused
  // runs round-trip too.
  for (std::size_t k = 0; k < third.Runs.size(); ++k) WriteRun(bytes, at + 8 + k * Off::RunSize, third.Runs[k]);
  le::PutDouble(bytes, at + 408, third.RequiredArea);
}

void ReadThird(std::string_view bytes, std::size_t at, TSpanThird& third) {
  third.Pattern = GetByte(bytes, at + 0);
  // RunCount is clamped to 10, but all ten runs are read whatever the count says.
  third.RunCount = GetCount(bytes, at + Off::RunCount, MaxBarRunsPerThird);
  for (std::size_t k = 0; k < third.Runs.size(); ++k) ReadRun(bytes, at + 8 + k * Off::RunSize, third.Runs[k]);
  third.RequiredArea = le::GetDouble(bytes, at + 408);
}

// The span's doubles from +104 to +168, in field order.
template <typename Span>
auto SpanDoubles(Span& span) {
  // Nine doubles from +104 end at +176, where Face1 begins. The template gives pointers to const
  // for WriteSpan and writable pointers for ReadSpan.
  return std::array{&span.Elevation, &span.TypeHS, &span.Reserved, &span.SectionB, &span.SectionH,
                    &span.TypeH1,    &span.TypeH,  &span.TypeAP,   &span.TypeAT};
}

void WriteSpan(std::string& bytes, std::size_t at, const TDetailingSpan& span) {
  le::PutUInt8(bytes, at + 0, span.MemberCount);
  // The 50 member words fill +2 to +102; bytes 1 and 102–103 are filler.
  for (std::size_t k = 0; k < span.SpanMembers.size(); ++k) le::PutUInt16(bytes, at + 2 + 2 * k, span.SpanMembers[k]);
  auto doubles = SpanDoubles(span);
  for (std::size_t k = 0; k < doubles.size(); ++k) le::PutDouble(bytes, at + 104 + 8 * k, *doubles[k]);
  // Stirrups of third t sit at 2672 + 16t: the diameter byte, then the spacing double 8 bytes on.
  // For t = 2 that is 2704 and 2712, ending at 2720.
  for (std::size_t t = 0; t < 3; ++t) {
    WriteThird(bytes, at + Off::Face1 + t * Off::ThirdSize, span.Face1[t]);
    WriteThird(bytes, at + Off::Face2 + t * Off::ThirdSize, span.Face2[t]);
    le::PutUInt8(bytes, at + 2672 + 16 * t, span.Stirrups[t].StirrupDiameter);
    le::PutDouble(bytes, at + 2672 + 16 * t + 8, span.Stirrups[t].StirrupSpacing);
  }
  le::PutDouble(bytes, at + 2720, span.Length);
  le::PutUInt8(bytes, at + 2728, span.Face2MiddleFlag);
  le::PutUInt8(bytes, at + 2729, span.ReinforcementKind);
}

void ReadSpan(std::string_view bytes, std::size_t at, TDetailingSpan& span) {
  span.MemberCount = GetCount(bytes, at + 0, MaxSpanMembers);
  for (std::size_t k = 0; k < span.SpanMembers.size(); ++k) span.SpanMembers[k] = GetWord(bytes, at + 2 + 2 * k);
  auto doubles = SpanDoubles(span);
  for (std::size_t k = 0; k < doubles.size(); ++k) *doubles[k] = le::GetDouble(bytes, at + 104 + 8 * k);
  for (std::size_t t = 0; t < 3; ++t) {
    ReadThird(bytes, at + Off::Face1 + t * Off::ThirdSize, span.Face1[t]);
    ReadThird(bytes, at + Off::Face2 + t * Off::ThirdSize, span.Face2[t]);
    span.Stirrups[t].StirrupDiameter = GetByte(bytes, at + 2672 + 16 * t);
    span.Stirrups[t].StirrupSpacing = le::GetDouble(bytes, at + 2672 + 16 * t + 8);
  }
  span.Length = le::GetDouble(bytes, at + 2720);
  span.Face2MiddleFlag = GetByte(bytes, at + 2728);
  span.ReinforcementKind = GetByte(bytes, at + 2729);
}

}  // namespace

// Every slot is written, including supports, spans and marks past their counts, but filler bytes
// are left alone. The caller's buffer must already hold the record's bytes from `at`, and its
// filler should be zero.
void EncodeDetailingMemberAt(const TDetailingMember& member, std::string& bytes, std::size_t at) {
  PutShortText(bytes, at + Off::Name, member.Name, decltype(member.Name)::Capacity);
  le::PutUInt8(bytes, at + Off::Kind, member.Kind);
  for (std::size_t i = 0; i < member.Supports.size(); ++i) {
    const TDetailingSupport& support = member.Supports[i];
    const std::size_t s = at + Off::Supports + i * Off::SupportSize;
    le::PutUInt16(bytes, s + 0, support.Node);
    le::PutDouble(bytes, s + 8, support.Position);
    le::PutDouble(bytes, s + 16, support.AxisPosition);
    le::PutDouble(bytes, s + 24, support.Width);
    le::PutUInt8(bytes, s + 32, support.SupportKind);
    // The axis label slot runs from 33 to 39 (a length byte and 5 characters), leaving one filler
    // byte in the 40.
    PutShortText(bytes, s + 33, support.AxisLabel, decltype(support.AxisLabel)::Capacity);
  }
  // Counts are written as stored. Only decoding clamps them.
  le::PutUInt8(bytes, at + Off::SupportCount, member.SupportCount);
  le::PutUInt8(bytes, at + Off::SpanCount, member.SpanCount);
  for (std::size_t j = 0; j < member.Spans.size(); ++j)
    WriteSpan(bytes, at + Off::Spans + j * Off::SpanSize, member.Spans[j]);
  le::PutUInt8(bytes, at + Off::MarkCount, member.MarkCount);
  for (std::size_t k = 0; k < member.Marks.size(); ++k)
    WriteRun(bytes, at + Off::Marks + k * Off::RunSize, member.Marks[k]);
  for (std::size_t c = 0; c < 3; ++c) {
    le::PutDouble(bytes, at + Off::StartPoint + 8 * c, member.StartPoint[c]);
    le::PutDouble(bytes, at + Off::EndPoint + 8 * c, member.EndPoint[c]);
  }
  le::PutUInt8(bytes, at + Off::Arranged, member.Arranged);
}

std::string EncodeDetailingMember(const TDetailingMember& member) {
  // Starting from zeros is what makes the filler bytes zero.
  std::string bytes(DetailingMemberRecordSize, '\0');
  EncodeDetailingMemberAt(member, bytes, 0);
  return bytes;
}

bool DecodeDetailingMember(std::string_view bytes, TDetailingMember& member) {
  // On a size mismatch `member` is left untouched.
  if (bytes.size() != DetailingMemberRecordSize) return false;
  member.Name = GetShortText(bytes, Off::Name, decltype(member.Name)::Capacity);
  member.Kind = GetByte(bytes, Off::Kind);
  for (std::size_t i = 0; i < member.Supports.size(); ++i) {
    TDetailingSupport& support = member.Supports[i];
    std::size_t at = Off::Supports + i * Off::SupportSize;
    support.Node = GetWord(bytes, at + 0);
    support.Position = le::GetDouble(bytes, at + 8);
    support.AxisPosition = le::GetDouble(bytes, at + 16);
    support.Width = le::GetDouble(bytes, at + 24);
    support.SupportKind = GetByte(bytes, at + 32);
    support.AxisLabel = GetShortText(bytes, at + 33, decltype(support.AxisLabel)::Capacity);
  }
  // Counts are clamped, but every array slot is still read, so the decoded arrays mirror the bytes
  // whole.
  member.SupportCount = GetCount(bytes, Off::SupportCount, MaxDetailingSupports);
  member.SpanCount = GetCount(bytes, Off::SpanCount, MaxDetailingSpans);
  for (std::size_t j = 0; j < member.Spans.size(); ++j)
    ReadSpan(bytes, Off::Spans + j * Off::SpanSize, member.Spans[j]);
  member.MarkCount = GetCount(bytes, Off::MarkCount, MaxBarMarks);
  for (std::size_t k = 0; k < member.Marks.size(); ++k)
    ReadRun(bytes, Off::Marks + k * Off::RunSize, member.Marks[k]);
  for (std::size_t c = 0; c < 3; ++c) {
    member.StartPoint[c] = le::GetDouble(bytes, Off::StartPoint + 8 * c);
    member.EndPoint[c] = le::GetDouble(bytes, Off::EndPoint + 8 * c);
  }
  member.Arranged = GetByte(bytes, Off::Arranged);
  return true;
}

bool DetailingMemberCountsInBounds(std::string_view bytes) {
  if (bytes.size() != DetailingMemberRecordSize) return false;
  // The span count is read once and bounded before the loop, so the loop never runs past 50 spans.
  const int spanCount = GetByte(bytes, Off::SpanCount);
  if (GetByte(bytes, Off::SupportCount) > MaxDetailingSupports || spanCount > MaxDetailingSpans ||
      GetByte(bytes, Off::MarkCount) > MaxBarMarks)
    return false;
  // Only spans in use are checked. Counts in the unused spans are not looked at.
  for (int j = 0; j < spanCount; ++j) {
    const std::size_t span = Off::Spans + static_cast<std::size_t>(j) * Off::SpanSize;
    if (GetByte(bytes, span) > MaxSpanMembers) return false;
    for (std::size_t face : {Off::Face1, Off::Face2})
      for (std::size_t third = 0; third < 3; ++third)
        if (GetByte(bytes, span + face + third * Off::ThirdSize + Off::RunCount) > MaxBarRunsPerThird) return false;
  }
  return true;
}

// The digest is taken over the encoded bytes, so Decisions (which are not in the record) never
// affect it. Zeroing the Arranged byte lets the flag change without changing the digest.
std::uint64_t DetailingMemberDigest(const TDetailingMember& member) {
  std::string bytes = EncodeDetailingMember(member);
  bytes[Off::Arranged] = 0;
  // FNV-1a: a change of any byte shows; no adversary to guard against. A zero byte only
  // multiplies by the prime, so eight of them at once multiply by its eighth power: the record is
  // mostly the zeros of its unused spans and marks.
  constexpr std::uint64_t Prime = 1099511628211ULL;
  constexpr std::uint64_t PrimeToEight = [] {
    std::uint64_t power = 1;
    for (int k = 0; k < 8; ++k) power *= Prime;
    return power;
  }();
  // The usual FNV-1a starting value. Each byte is XORed into the hash, which is then multiplied by
  // Prime.
  std::uint64_t hash = 14695981039346656037ULL;
  std::size_t at = 0;
  // XORing zero changes nothing, so eight zero bytes equal eight multiplications by Prime. The
  // result is identical to the byte-by-byte loop. The word is only tested against zero, so its
  // byte order does not matter.
  for (; at + 8 <= bytes.size(); at += 8) {
    std::uint64_t word = 0;
    std::memcpy(&word, bytes.data() + at, 8);
    if (word == 0) {
      hash *= PrimeToEight;
      continue;
    }
    for (std::size_t k = at; k < at + 8; ++k) {
      hash ^= static_cast<unsigned char>(bytes[k]);
      hash *= Prime;
    }
  }
  for (; at < bytes.size(); ++at) {
    hash ^= static_cast<unsigned char>(bytes[at]);
    hash *= Prime;
  }
  return hash;
}

}  // namespace quorvat
