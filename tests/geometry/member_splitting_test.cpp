// Cutting a member into segments: attributes at the ends and along the member, and the loads
// shared out so that their resultant and its moment stay the same.
#include <gtest/gtest.h>

#include <vector>

#include "GeometryChecks.h"
#include "common/ModelBuilder.h"
#include "geometry/MemberSplitting.h"

namespace quorvat {
namespace {

// Member 1 from (0,0,0) to (9,0,0) with every attribute set; joints 3 and 4 at x 3 and 6.
struct Beam {
  Model model;
  Beam() {
    qvtest::ModelBuilder b(model);
    b.Joint(1, 0, 0, 0);
    b.Joint(2, 9, 0, 0);
    b.Joint(3, 3, 0, 0);
    b.Joint(4, 6, 0, 0);
    b.Member(1, 1, 2);
    // Because member 5 is numbered above member 1, the new pieces are numbered 6 and 7, and the
    // last member number becomes 7.
    b.Member(5, 2, 1);  // a member number above the rest: the pieces come after it
    TGraphLine& m = model.Members[0];
    m.MaterialName = "BT";
    m.SectionName = "D30";
    m.DesignName = "TK";
    m.AxisMode = 0;
    m.AxisData = {30, 0, 0};
    m.OutputStations = 5;
    m.EndCodeI = "111011";
    m.EndCodeJ = "111110";  // a pin at end J
    m.RigidZoneI = 0.2;
    m.RigidZoneJ = 0.3;
    m.RigidZoneFactor = 0.5;
    m.EndOffsets = {1, 2, 3, 4, 5, 6};
    m.Selected = 1;
  }
  // Each cut names an existing joint and its fraction along the 9-long member: 1/3 and 2/3 fall at
  // x 3 and 6, where joints 3 and 4 lie.
  std::vector<CutPoint> Cuts() const { return {{3, 1.0 / 3}, {4, 2.0 / 3}}; }
};

TEST(MemberSplitting, AttributesFollowTheirEnds) {
  Beam beam;
  // The return value is the number of segments; member 1 keeps its record at index 0, shortened to
  // 0-3.
  ASSERT_EQ(SplitMember(beam.model, 0, beam.Cuts()), 3);
  const auto& ms = beam.model.Members;
  ASSERT_EQ(ms.size(), 4u);
  EXPECT_EQ(qvtest::Spans(beam.model), (std::vector<std::string>{"1:0-3", "5:9-0", "6:3-6", "7:6-9"}));
  EXPECT_EQ(beam.model.LastMemberNo, 7);
  const TGraphLine& first = ms[0];
  const TGraphLine& middle = ms[2];
  const TGraphLine& last = ms[3];
  // These attributes are copied to every segment; member 5 sits at index 1 and is skipped.
  for (const TGraphLine* s : {&first, &middle, &last}) {
    EXPECT_EQ(s->MaterialName, "BT");
    EXPECT_EQ(s->SectionName, "D30");
    EXPECT_EQ(s->DesignName, "TK");
    EXPECT_EQ(s->AxisData[0], 30);
    EXPECT_EQ(s->OutputStations, 5);
    EXPECT_EQ(s->RigidZoneFactor, 0.5);
  }
  EXPECT_EQ(first.Selected, 1);  // the member keeps its record
  EXPECT_EQ(middle.Selected, 0);
  struct EndCase {
    const TGraphLine* segment;
    const char* codeI;
    const char* codeJ;
    double zoneI, zoneJ;
    std::array<double, 6> offsets;
  };
  // End I's code, rigid zone and first three offsets stay on the first segment, and end J's on the
  // last. Every inner end gets code 111111, zero zones and zero offsets.
  const EndCase ends[] = {
      {&first, "111011", "111111", 0.2, 0.0, {1, 2, 3, 0, 0, 0}},
      {&middle, "111111", "111111", 0.0, 0.0, {0, 0, 0, 0, 0, 0}},
      {&last, "111111", "111110", 0.0, 0.3, {0, 0, 0, 4, 5, 6}},  // the pin stays at the old end J
  };
  for (const EndCase& e : ends) {
    EXPECT_EQ(e.segment->EndCodeI.str(), e.codeI) << e.segment->Number;
    EXPECT_EQ(e.segment->EndCodeJ.str(), e.codeJ) << e.segment->Number;
    EXPECT_EQ(e.segment->RigidZoneI, e.zoneI);
    EXPECT_EQ(e.segment->RigidZoneJ, e.zoneJ);
    EXPECT_EQ(e.segment->EndOffsets, e.offsets);
  }
}

// End code "2" is not treated as an end-I attribute: it must appear on every segment.
TEST(MemberSplitting, TrussMarkOnEverySegment) {
  Beam beam;
  beam.model.Members[0].EndCodeI = "2";
  ASSERT_EQ(SplitMember(beam.model, 0, beam.Cuts()), 3);
  for (std::size_t m : {0u, 2u, 3u}) EXPECT_EQ(beam.model.Members[m].EndCodeI.str(), "2");
}

// For each load, the total and the moment of the 9-long member are compared with the sums over the
// three 3-long segments, each taken from its start at 3s. Every piece keeps the load's type, and
// its positions, the even-indexed values, lie in 0..1 of its own segment. The first case puts one
// point exactly on the cut at 1/3.
TEST(MemberSplitting, LoadsKeepTheirResultantAndMoment) {
  namespace T = MemberLoadType;
  struct Case {
    const char* name;
    TMemberLoad load;
  };
  const Case cases[] = {
      {"points on both sides of a cut and on one", {T::PointForceLocal1 + 1, {0.25, 2, 0.5, 3, 1.0 / 3, 7, 0.9, -1}}},
      {"moment about X at the middle", {T::PointMomentX, {0.5, 4, 0, 0, 0, 0, 0, 0}}},
      {"uniform over the member", {T::UniformLocal, {0, 2, 1, 3, 0, 4, 0, 0}}},
      {"uniform from 0.1 to 0.4, given backwards", {T::UniformGlobal, {0.4, 1.5, 0.1, 0, 0, 0, 0, 0}}},
      {"trapezoid across the cuts", {T::TrapezoidalX + 2, {0, 0, 1, 6, 0, 0, 0, 0}}},
      {"four-point trapezoid", {T::TrapezoidalLocal1, {0.1, 1, 0.5, 5, 0.6, 2, 0.95, 0}}},
  };
  for (const Case& c : cases) {
    Beam beam;
    const double length = 9.0;
    beam.model.Members[0].UserLoads.Edit(2).Add(c.load);
    qvtest::LoadSums before;
    qvtest::AddLoadSums(beam.model.Members[0].UserLoads.Get(2), 0, length, before);
    ASSERT_EQ(SplitMember(beam.model, 0, beam.Cuts()), 3);
    qvtest::LoadSums after;
    // Index 1 is member 5, so the segments are at indices 0, 2 and 3.
    const std::size_t segments[] = {0, 2, 3};
    for (std::size_t s = 0; s < 3; ++s) {
      const TMemberLoadBlock& block = beam.model.Members[segments[s]].UserLoads.Get(2);
      EXPECT_LE(block.Count(), 1) << c.name;
      for (const TMemberLoad& piece : block.Loads) {
        EXPECT_EQ(piece.Type, c.load.Type);
        for (int k = 0; k < 4; ++k) {
          EXPECT_GE(piece.Values[static_cast<std::size_t>(2 * k)], 0.0) << c.name;
          EXPECT_LE(piece.Values[static_cast<std::size_t>(2 * k)], 1.0) << c.name;
        }
      }
      qvtest::AddLoadSums(block, 3.0 * s, 3.0, after);
    }
    EXPECT_NEAR(after.total, before.total, 1e-9) << c.name;
    EXPECT_NEAR(after.moment, before.moment, 1e-9) << c.name;
  }
}

// The loads in cases 1 and 3 are copied unchanged to every segment, and case 2 is never created.
TEST(MemberSplitting, LoadsOverTheWholeMemberGoToEverySegment) {
  namespace T = MemberLoadType;
  Beam beam;
  const TMemberLoad selfWeight{T::SelfWeight, {0, 0, 0, 0, 0, -1.1, 0, 0}};
  const TMemberLoad wind{T::WindX, {0, 1.2, 0, 3, 0, 0, 0, 0}};
  beam.model.Members[0].UserLoads.Edit(1).Add(selfWeight);
  beam.model.Members[0].UserLoads.Edit(3).Add(wind);
  ASSERT_EQ(SplitMember(beam.model, 0, beam.Cuts()), 3);
  for (std::size_t s : {0u, 2u, 3u}) {
    const TGraphLine& segment = beam.model.Members[s];
    ASSERT_EQ(segment.UserLoads.Get(1).Count(), 1);
    EXPECT_EQ(segment.UserLoads.Get(1).Loads[0].Values, selfWeight.Values);
    ASSERT_EQ(segment.UserLoads.Get(3).Count(), 1);
    EXPECT_EQ(segment.UserLoads.Get(3).Loads[0].Values, wind.Values);
    EXPECT_FALSE(segment.UserLoads.Has(2));
  }
}

// One member number is left but two are needed, so 0 segments are returned and the member keeps
// end J at joint 2.
TEST(MemberSplitting, RefusedWhenMemberNumbersRunOut) {
  Beam beam;
  beam.model.LastMemberNo = MaxElementNumber - 1;
  const std::vector<TGraphLine> before = beam.model.Members;
  EXPECT_EQ(SplitMember(beam.model, 0, beam.Cuts()), 0);
  EXPECT_EQ(beam.model.Members.size(), before.size());
  EXPECT_EQ(beam.model.Members[0].NodeJ, 2);
}

TEST(MemberSplitting, DetailingSpansHoldThePieces) {
  // Beam DK1 over joints 1 and 2 (member 1, 0 to 9 m) beside a span of member 5; the same beam
  // assigned from joint 2 (its pieces then run from end J); and a span of 50 members, which cannot
  // take two more and is left for Arrange to name.
  Beam beam;
  // Builds a detailing beam of kind 1 from its support joint numbers and, for each span, the
  // member numbers it holds.
  const auto detailing = [](std::vector<int> supports, std::vector<std::vector<int>> spans) {
    TDetailingMember d;
    d.Kind = 1;
    d.SupportCount = static_cast<std::uint8_t>(supports.size());
    for (std::size_t k = 0; k < supports.size(); ++k) d.Supports[k].Node = static_cast<std::uint16_t>(supports[k]);
    d.SpanCount = static_cast<std::uint8_t>(spans.size());
    for (std::size_t s = 0; s < spans.size(); ++s) {
      d.Spans[s].MemberCount = static_cast<std::uint8_t>(spans[s].size());
      for (std::size_t m = 0; m < spans[s].size(); ++m) d.Spans[s].SpanMembers[m] = static_cast<std::uint16_t>(spans[s][m]);
    }
    return d;
  };
  beam.model.DetailingMembers.Add(detailing({1, 2, 1}, {{1}, {5}}));
  beam.model.DetailingMembers.Add(detailing({2, 1}, {{1}}));
  // 49 entries of member 5 followed by member 1: a span already holding 50 members.
  std::vector<int> full(50, 5);
  full[49] = 1;
  beam.model.EditedDetailingMembers.Add(detailing({1, 2}, {full}));
  ASSERT_EQ(SplitMember(beam.model, 0, beam.Cuts()), 3);
  const auto members = [](const TDetailingSpan& span) {
    return std::vector<int>(span.SpanMembers.begin(), span.SpanMembers.begin() + span.MemberCount);
  };
  // In the beam that runs from joint 1, member 1's span must become 1, 6, 7 while member 5's span
  // stays the same. In the beam assigned from joint 2, the same pieces run from end J as 7, 6, 1.
  EXPECT_EQ(members(beam.model.DetailingMembers[1].Spans[0]), (std::vector<int>{1, 6, 7}));
  EXPECT_EQ(members(beam.model.DetailingMembers[1].Spans[1]), (std::vector<int>{5}));
  EXPECT_EQ(members(beam.model.DetailingMembers[2].Spans[0]), (std::vector<int>{7, 6, 1}));
  // The full span is left exactly as it was.
  EXPECT_EQ(members(beam.model.EditedDetailingMembers[1].Spans[0]), full);
}

}  // namespace
}  // namespace quorvat
