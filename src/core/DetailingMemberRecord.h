// The detailing member record (a continuous beam or a column line) and its fixed 140,936-byte form.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/DrawingDecisions.h"
#include "core/ShortText.h"

namespace quorvat {

inline constexpr int MaxDetailingSupports = 51;
inline constexpr int MaxDetailingSpans = 50;
inline constexpr int MaxSpanMembers = 50;
inline constexpr int MaxBarRunsPerThird = 10;
inline constexpr int MaxBarMarks = 50;

// One run of identical bars; the bar marks of the schedule are records of this type too.
struct TBarRun {
  std::uint8_t Layer = 0;
  std::uint8_t Placement = 0;
  std::uint8_t BarCount = 0;
  std::uint8_t DiameterIndex = 0;
  std::uint8_t StartSpan = 0;
  double StartFraction = 0.0;
  std::uint8_t EndSpan = 0;
  double EndFraction = 0.0;
};

// The bar layout of one third of a span face.
struct TSpanThird {
  std::uint8_t Pattern = 0;
  std::uint8_t RunCount = 0;
  std::array<TBarRun, MaxBarRunsPerThird> Runs{};  // Runs[0] is run 1
  double RequiredArea = 0.0;
};

struct TStirrups {
  std::uint8_t StirrupDiameter = 0;
  double StirrupSpacing = 0.0;
};

struct TDetailingSupport {
  std::uint16_t Node = 0;  // joint numbers run to 65535: read as a word, never negative
  double Position = 0.0;
  double AxisPosition = 0.0;
  double Width = 0.0;
  std::uint8_t SupportKind = 0;
  ShortText<5> AxisLabel;
};

struct TDetailingSpan {
  std::uint8_t MemberCount = 0;
  std::array<std::uint16_t, MaxSpanMembers> SpanMembers{};  // SpanMembers[0] is member 1
  double Elevation = 0.0;
  double TypeHS = 0.0;
  double Reserved = 0.0;  // never set by the system; kept so a record round-trips whole
  double SectionB = 0.0;
  double SectionH = 0.0;
  double TypeH1 = 0.0;
  double TypeH = 0.0;
  double TypeAP = 0.0;
  double TypeAT = 0.0;
  std::array<TSpanThird, 3> Face1{};
  std::array<TSpanThird, 3> Face2{};
  std::array<TStirrups, 3> Stirrups{};
  double Length = 0.0;
  std::uint8_t Face2MiddleFlag = 0;
  std::uint8_t ReinforcementKind = 0;
};

// Arrays are 0-based here: Supports[0] is support 1, Spans[0] span 1, Marks[0] mark 1.
struct TDetailingMember {
  ShortText<15> Name;
  std::uint8_t Kind = 0;  // 1 beam, 0 column
  std::array<TDetailingSupport, MaxDetailingSupports> Supports{};
  std::uint8_t SupportCount = 0;
  std::uint8_t SpanCount = 0;
  std::array<TDetailingSpan, MaxDetailingSpans> Spans{};
  std::uint8_t MarkCount = 0;
  std::array<TBarRun, MaxBarMarks> Marks{};
  std::array<double, 3> StartPoint{};
  std::array<double, 3> EndPoint{};
  std::uint8_t Arranged = 0;
  // How the arrangement decided the member is drawn; none for a member never arranged, or arranged
  // by a version that kept no such decisions. Not part of the fixed record (DetailingSideFiles.h).
  std::optional<TDrawingDecisions> Decisions;
};

// Byte size of one record in the `.dam` file.
inline constexpr std::size_t DetailingMemberRecordSize = 140936;

// Writes the record as its 140,936 little-endian bytes; filler bytes are zero.
std::string EncodeDetailingMember(const TDetailingMember& member);

// The same bytes written at `at` in `bytes`, which holds them (its filler bytes there stay as
// they are: zero in a file's bytes made whole at once).
void EncodeDetailingMemberAt(const TDetailingMember& member, std::string& bytes, std::size_t at);

// Reads one record from exactly 140,936 bytes. Counts above their capacity are clamped (supports
// 51, spans 50, marks 50, members per span 50, runs per third 10) and a short string whose length
// byte exceeds its capacity is cut to the capacity. Returns false when `bytes` has another size.
bool DecodeDetailingMember(std::string_view bytes, TDetailingMember& member);

// A digest of the member's record (its fixed bytes less the `Arranged` byte): what the drawing
// decisions were taken from, so that a member changed since is told from one that is not.
std::uint64_t DetailingMemberDigest(const TDetailingMember& member);

// True when the 140,936 bytes hold no count above its capacity: the supports, spans and marks of
// the record, and for each span in use its members and the runs of each third of both faces (the
// counts DecodeDetailingMember would otherwise clamp). False for bytes of another size.
bool DetailingMemberCountsInBounds(std::string_view bytes);

}  // namespace quorvat
