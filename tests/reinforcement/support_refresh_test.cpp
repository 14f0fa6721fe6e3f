// Arrange takes a detailing member's support widths and axes from the model as it stands.
#include <gtest/gtest.h>

#include <vector>

#include "common/ModelBuilder.h"
#include "core/Bien.h"
#include "reinforcement/SupportRefresh.h"

using namespace quorvat;

namespace {

// A beam of three bays, 6 + 4.5 + 6 m, at 3 m on four columns; the inner ones 30 x 40 with their
// 40 along the beam (h lies along local axis 2, global X for a column at BETA 0), the outer ones
// 30 x 30. The detailing beam was made when every column was 30 x 30: its supports say 0.300.
TEST(RefreshSupports, TakesTheWidthsOfTheSectionsAsTheyStandAndSaysWhichChanged) {
  Model model;
  qvtest::ModelBuilder build(model);
  const double xs[4] = {0.0, 6.0, 10.5, 16.5};
  for (int k = 0; k < 4; ++k) {
    build.Joint(k + 1, xs[k], 0.0, 3.0);
    build.Joint(k + 5, xs[k], 0.0, 0.0);
  }
  for (int k = 0; k < 3; ++k) build.Member(k + 1, k + 1, k + 2);  // the beam
  for (int k = 0; k < 4; ++k) {
    build.Member(k + 4, k + 5, k + 1);  // the columns, foot to top
    model.Members.back().SectionName = k == 0 || k == 3 ? "C30" : "C30X40";
  }
  TTDThanh outer;
  outer.Name = "C30";
  outer.Values[0] = outer.Values[1] = 0.3;
  TTDThanh inner = outer;
  inner.Name = "C30X40";
  inner.Values[1] = 0.4;
  model.Sections.Add(outer);
  model.Sections.Add(inner);

  TDetailingMember beam;
  beam.Kind = 1;
  beam.SupportCount = 4;
  beam.SpanCount = 3;
  for (int k = 0; k < 4; ++k) {
    beam.Supports[static_cast<std::size_t>(k)].Node = static_cast<std::uint16_t>(k + 1);
    beam.Supports[static_cast<std::size_t>(k)].Width = 0.3;
    beam.Supports[static_cast<std::size_t>(k)].AxisPosition = 0.15;
  }
  for (int j = 0; j < 3; ++j) {
    beam.Spans[static_cast<std::size_t>(j)].MemberCount = 1;
    beam.Spans[static_cast<std::size_t>(j)].SpanMembers[0] = static_cast<std::uint16_t>(j + 1);
  }
  const std::vector<SupportChange> changes = RefreshSupports(model, beam);
  ASSERT_EQ(changes.size(), 2u);
  for (std::size_t c = 0; c < 2; ++c) {
    EXPECT_EQ(changes[c].support, static_cast<int>(c) + 2);
    EXPECT_DOUBLE_EQ(changes[c].oldWidth, 0.3);
    EXPECT_DOUBLE_EQ(changes[c].width, 0.4);
    EXPECT_DOUBLE_EQ(changes[c].axisOffset, 0.2);  // no architectural axis: the centre
  }
  EXPECT_DOUBLE_EQ(beam.Supports[1].Width, 0.4);
  EXPECT_DOUBLE_EQ(beam.Supports[2].AxisPosition, 0.2);
  EXPECT_DOUBLE_EQ(beam.Supports[0].Width, 0.3);
  // Taken once, they stand: a second Arrange changes nothing.
  EXPECT_TRUE(RefreshSupports(model, beam).empty());
}

}  // namespace
