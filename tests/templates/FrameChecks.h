// Checks of generated plane frames: joints as (number, x, z) rows, members as (I, J) pairs.
#pragma once

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "core/Bien.h"

namespace qvtest {

// One expected joint of a frame in the XZ plane, given by its number and its x and z; ExpectJoints
// checks Y separately and requires it to be exactly zero.
struct PlaneJoint {
  int number;
  double x, z;
};
using MemberEndList = std::vector<std::pair<int, int>>;

// Looks each joint up by its number rather than its table position, so the list may name any
// subset in any order. An unknown number ends this helper (not the calling test) through
// ASSERT_GE. Coordinates match within 1e-9.
inline void ExpectJoints(const quorvat::Model& model, const std::vector<PlaneJoint>& joints) {
  for (const PlaneJoint& j : joints) {
    const int index = quorvat::FindNodeIndex(model, j.number);
    ASSERT_GE(index, 0) << j.number;
    const quorvat::TGraphNode& node = model.Nodes[static_cast<std::size_t>(index)];
    EXPECT_NEAR(node.X, j.x, 1e-9) << "joint " << j.number;
    EXPECT_EQ(node.Y, 0.0) << "joint " << j.number;
    EXPECT_NEAR(node.Z, j.z, 1e-9) << "joint " << j.number;
  }
}

// Collects (NodeI, NodeJ) in table order, so comparing the result with a MemberEndList checks both
// the ends of each member and the order of the members.
inline MemberEndList MemberEnds(const quorvat::Model& model) {
  MemberEndList ends;
  for (const quorvat::TGraphLine& m : model.Members) ends.emplace_back(m.NodeI, m.NodeJ);
  return ends;
}

// Numbered 1, 2, 3 ... in table order, every member's ends among the joints.
inline void ExpectNumberedInOrder(const quorvat::Model& model) {
  // Number is compared with i + 1, so the numbers must run from 1 with no gap or repeat.
  for (std::size_t i = 0; i < model.Nodes.size(); ++i) EXPECT_EQ(model.Nodes[i].Number, i + 1);
  for (std::size_t i = 0; i < model.Members.size(); ++i) {
    EXPECT_EQ(model.Members[i].Number, i + 1);
    EXPECT_GE(quorvat::FindNodeIndex(model, model.Members[i].NodeI), 0);
    EXPECT_GE(quorvat::FindNodeIndex(model, model.Members[i].NodeJ), 0);
  }
  // The last-used counters must equal the table sizes, so the next joint or member added would get
  // the next free number.
  EXPECT_EQ(model.LastNodeNo, static_cast<int>(model.Nodes.size()));
  EXPECT_EQ(model.LastMemberNo, static_cast<int>(model.Members.size()));
}

}  // namespace qvtest
