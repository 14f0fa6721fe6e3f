// Small detailing members for the editor's tests: beams and columns of a few spans with marks.
#pragma once

#include <string>

#include "core/DetailingMemberRecord.h"

namespace qvtest {

// An arranged member of `spans` spans of length 6 at elevation 3.3, supports 0.4 wide with their
// axis in the middle, every support a support (`SupportKind` 1), stirrups 8 mm at 15 cm.
inline quorvat::TDetailingMember Member(const std::string& name, int spans, bool beam = true) {
  quorvat::TDetailingMember member;
  member.Name = name;
  member.Kind = beam ? 1 : 0;
  member.Arranged = 1;
  member.SpanCount = static_cast<std::uint8_t>(spans);
  member.SupportCount = static_cast<std::uint8_t>(spans + 1);
  for (int i = 0; i <= spans; ++i) {
    auto& support = member.Supports[static_cast<std::size_t>(i)];
    support.Position = 6.0 * i;
    support.Width = 0.4;
    support.AxisPosition = 0.2;
    support.SupportKind = 1;
  }
  for (int i = 0; i < spans; ++i) {
    auto& span = member.Spans[static_cast<std::size_t>(i)];
    span.Length = 6.0;
    span.Elevation = 3.3;
    span.SectionB = 0.22;
    span.SectionH = 0.5;
    span.TypeH = 0.1;
    for (auto& stirrups : span.Stirrups) stirrups = {8, 15.0};
  }
  return member;
}

// Appends a mark of `layer` and `placement` from (startSpan, startFraction) to (endSpan, endFraction).
inline void AddMark(quorvat::TDetailingMember& member, int layer, int placement, int diameterIndex, int startSpan,
                    int endSpan, double startFraction = 0.0, double endFraction = 1.0, int count = 2) {
  auto& mark = member.Marks[member.MarkCount++];
  mark.Layer = static_cast<std::uint8_t>(layer);
  mark.Placement = static_cast<std::uint8_t>(placement);
  mark.DiameterIndex = static_cast<std::uint8_t>(diameterIndex);
  mark.BarCount = static_cast<std::uint8_t>(count);
  mark.StartSpan = static_cast<std::uint8_t>(startSpan);
  mark.EndSpan = static_cast<std::uint8_t>(endSpan);
  mark.StartFraction = startFraction;
  mark.EndFraction = endFraction;
}

}  // namespace qvtest
