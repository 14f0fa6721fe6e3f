// The byte codec of the detailing member record: explicit little-endian fields at fixed offsets.
#include "core/DetailingMemberRecord.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace quorvat {

namespace {

// Offsets of the record and of its nested records.
namespace Off {
constexpr std::size_t Name = 0, Kind = 16, Supports = 24, SupportCount = 2064, SpanCount = 2065, Spans = 2072,
                      MarkCount = 138872, Marks = 138880, StartPoint = 140880, EndPoint = 140904, Arranged = 140928;
constexpr std::size_t SupportSize = 40, SpanSize = 2736, ThirdSize = 416, RunSize = 40;
}  // namespace Off

class ByteWriter {
 public:
  explicit ByteWriter(std::string& bytes) : bytes_(bytes) {}
  void U8(std::size_t at, std::uint8_t v) { bytes_[at] = static_cast<char>(v); }
  void U16(std::size_t at, std::uint16_t v) {
    bytes_[at] = static_cast<char>(v & 0xFF);
    bytes_[at + 1] = static_cast<char>(v >> 8);
  }
  void F64(std::size_t at, double v) {
    std::uint64_t bits = std::bit_cast<std::uint64_t>(v);
    for (int i = 0; i < 8; ++i) bytes_[at + static_cast<std::size_t>(i)] = static_cast<char>((bits >> (8 * i)) & 0xFF);
  }
  void Short(std::size_t at, const std::string& text, std::size_t capacity) {
    std::size_t n = std::min(text.size(), capacity);
    U8(at, static_cast<std::uint8_t>(n));
    std::memcpy(bytes_.data() + at + 1, text.data(), n);
  }

 private:
  std::string& bytes_;
};

class ByteReader {
 public:
  explicit ByteReader(std::string_view bytes) : bytes_(bytes) {}
  std::uint8_t U8(std::size_t at) const { return static_cast<std::uint8_t>(bytes_[at]); }
  std::uint8_t Count(std::size_t at, int capacity) const {
    return static_cast<std::uint8_t>(std::min<int>(U8(at), capacity));
  }
  std::uint16_t U16(std::size_t at) const { return static_cast<std::uint16_t>(U8(at) | (U8(at + 1) << 8)); }
  double F64(std::size_t at) const {
    std::uint64_t bits = 0;
    for (int i = 7; i >= 0; --i) bits = (bits << 8) | U8(at + static_cast<std::size_t>(i));
    return std::bit_cast<double>(bits);
  }
  std::string Short(std::size_t at, std::size_t capacity) const {
    std::size_t n = std::min<std::size_t>(U8(at), capacity);
    return std::string(bytes_.substr(at + 1, n));
  }

 private:
  std::string_view bytes_;
};

void WriteRun(ByteWriter& w, std::size_t at, const TBarRun& run) {
  w.U8(at + 0, run.Layer);
  w.U8(at + 1, run.Placement);
  w.U8(at + 2, run.BarCount);
  w.U8(at + 3, run.DiameterIndex);
  w.U8(at + 8, run.StartSpan);
  w.F64(at + 16, run.StartFraction);
  w.U8(at + 24, run.EndSpan);
  w.F64(at + 32, run.EndFraction);
}

TBarRun ReadRun(const ByteReader& r, std::size_t at) {
  TBarRun run;
  run.Layer = r.U8(at + 0);
  run.Placement = r.U8(at + 1);
  run.BarCount = r.U8(at + 2);
  run.DiameterIndex = r.U8(at + 3);
  run.StartSpan = r.U8(at + 8);
  run.StartFraction = r.F64(at + 16);
  run.EndSpan = r.U8(at + 24);
  run.EndFraction = r.F64(at + 32);
  return run;
}

void WriteThird(ByteWriter& w, std::size_t at, const TSpanThird& third) {
  w.U8(at + 0, third.Pattern);
  w.U8(at + 1, third.RunCount);
  for (std::size_t k = 0; k < third.Runs.size(); ++k) WriteRun(w, at + 8 + k * Off::RunSize, third.Runs[k]);
  w.F64(at + 408, third.RequiredArea);
}

TSpanThird ReadThird(const ByteReader& r, std::size_t at) {
  TSpanThird third;
  third.Pattern = r.U8(at + 0);
  third.RunCount = r.Count(at + 1, MaxBarRunsPerThird);
  for (std::size_t k = 0; k < third.Runs.size(); ++k) third.Runs[k] = ReadRun(r, at + 8 + k * Off::RunSize);
  third.RequiredArea = r.F64(at + 408);
  return third;
}

// The span's doubles from +104 to +168, in field order.
template <typename Span>
auto SpanDoubles(Span& span) {
  return std::array{&span.Elevation, &span.TypeHS, &span.Reserved, &span.SectionB, &span.SectionH,
                    &span.TypeH1,    &span.TypeH,  &span.TypeAP,   &span.TypeAT};
}

void WriteSpan(ByteWriter& w, std::size_t at, const TDetailingSpan& span) {
  w.U8(at + 0, span.MemberCount);
  for (std::size_t k = 0; k < span.SpanMembers.size(); ++k) w.U16(at + 2 + 2 * k, span.SpanMembers[k]);
  auto doubles = SpanDoubles(span);
  for (std::size_t k = 0; k < doubles.size(); ++k) w.F64(at + 104 + 8 * k, *doubles[k]);
  for (std::size_t t = 0; t < 3; ++t) {
    WriteThird(w, at + 176 + t * Off::ThirdSize, span.Face1[t]);
    WriteThird(w, at + 1424 + t * Off::ThirdSize, span.Face2[t]);
    w.U8(at + 2672 + 16 * t, span.Stirrups[t].StirrupDiameter);
    w.F64(at + 2672 + 16 * t + 8, span.Stirrups[t].StirrupSpacing);
  }
  w.F64(at + 2720, span.Length);
  w.U8(at + 2728, span.Face2MiddleFlag);
  w.U8(at + 2729, span.ReinforcementKind);
}

TDetailingSpan ReadSpan(const ByteReader& r, std::size_t at) {
  TDetailingSpan span;
  span.MemberCount = r.Count(at + 0, MaxSpanMembers);
  for (std::size_t k = 0; k < span.SpanMembers.size(); ++k) span.SpanMembers[k] = r.U16(at + 2 + 2 * k);
  auto doubles = SpanDoubles(span);
  for (std::size_t k = 0; k < doubles.size(); ++k) *doubles[k] = r.F64(at + 104 + 8 * k);
  for (std::size_t t = 0; t < 3; ++t) {
    span.Face1[t] = ReadThird(r, at + 176 + t * Off::ThirdSize);
    span.Face2[t] = ReadThird(r, at + 1424 + t * Off::ThirdSize);
    span.Stirrups[t].StirrupDiameter = r.U8(at + 2672 + 16 * t);
    span.Stirrups[t].StirrupSpacing = r.F64(at + 2672 + 16 * t + 8);
  }
  span.Length = r.F64(at + 2720);
  span.Face2MiddleFlag = r.U8(at + 2728);
  span.ReinforcementKind = r.U8(at + 2729);
  return span;
}

}  // namespace

std::string EncodeDetailingMember(const TDetailingMember& member) {
  std::string bytes(DetailingMemberRecordSize, '\0');
  ByteWriter w(bytes);
  w.Short(Off::Name, member.Name, decltype(member.Name)::Capacity);
  w.U8(Off::Kind, member.Kind);
  for (std::size_t i = 0; i < member.Supports.size(); ++i) {
    const TDetailingSupport& support = member.Supports[i];
    std::size_t at = Off::Supports + i * Off::SupportSize;
    w.U16(at + 0, support.Node);
    w.F64(at + 8, support.Position);
    w.F64(at + 16, support.AxisPosition);
    w.F64(at + 24, support.Width);
    w.U8(at + 32, support.SupportKind);
    w.Short(at + 33, support.AxisLabel, decltype(support.AxisLabel)::Capacity);
  }
  w.U8(Off::SupportCount, member.SupportCount);
  w.U8(Off::SpanCount, member.SpanCount);
  for (std::size_t j = 0; j < member.Spans.size(); ++j) WriteSpan(w, Off::Spans + j * Off::SpanSize, member.Spans[j]);
  w.U8(Off::MarkCount, member.MarkCount);
  for (std::size_t k = 0; k < member.Marks.size(); ++k) WriteRun(w, Off::Marks + k * Off::RunSize, member.Marks[k]);
  for (std::size_t c = 0; c < 3; ++c) {
    w.F64(Off::StartPoint + 8 * c, member.StartPoint[c]);
    w.F64(Off::EndPoint + 8 * c, member.EndPoint[c]);
  }
  w.U8(Off::Arranged, member.Arranged);
  return bytes;
}

bool DecodeDetailingMember(std::string_view bytes, TDetailingMember& member) {
  if (bytes.size() != DetailingMemberRecordSize) return false;
  ByteReader r(bytes);
  member.Name = r.Short(Off::Name, decltype(member.Name)::Capacity);
  member.Kind = r.U8(Off::Kind);
  for (std::size_t i = 0; i < member.Supports.size(); ++i) {
    TDetailingSupport& support = member.Supports[i];
    std::size_t at = Off::Supports + i * Off::SupportSize;
    support.Node = r.U16(at + 0);
    support.Position = r.F64(at + 8);
    support.AxisPosition = r.F64(at + 16);
    support.Width = r.F64(at + 24);
    support.SupportKind = r.U8(at + 32);
    support.AxisLabel = r.Short(at + 33, decltype(support.AxisLabel)::Capacity);
  }
  member.SupportCount = r.Count(Off::SupportCount, MaxDetailingSupports);
  member.SpanCount = r.Count(Off::SpanCount, MaxDetailingSpans);
  for (std::size_t j = 0; j < member.Spans.size(); ++j) member.Spans[j] = ReadSpan(r, Off::Spans + j * Off::SpanSize);
  member.MarkCount = r.Count(Off::MarkCount, MaxBarMarks);
  for (std::size_t k = 0; k < member.Marks.size(); ++k) member.Marks[k] = ReadRun(r, Off::Marks + k * Off::RunSize);
  for (std::size_t c = 0; c < 3; ++c) {
    member.StartPoint[c] = r.F64(Off::StartPoint + 8 * c);
    member.EndPoint[c] = r.F64(Off::EndPoint + 8 * c);
  }
  member.Arranged = r.U8(Off::Arranged);
  return true;
}

}  // namespace quorvat
