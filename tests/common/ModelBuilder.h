// Small models for tests: joints, members and plates by number, and a portal frame.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

#include "core/Bien.h"

namespace qvtest {

// Joint, Member and Plate put bare records with the numbers the test gives (not the next free
// ones) into a model, raising its last numbers as a reader would; each answers the element's index.
class ModelBuilder {
 public:
  explicit ModelBuilder(quorvat::Model& model) : m_(model) {}

  int Joint(int number, double x, double y, double z) {
    quorvat::TGraphNode n;
    n.Number = static_cast<std::uint16_t>(number);
    n.X = x;
    n.Y = y;
    n.Z = z;
    m_.Nodes.push_back(n);
    m_.LastNodeNo = std::max(m_.LastNodeNo, number);
    return static_cast<int>(m_.Nodes.size()) - 1;
  }

  int Member(int number, int jointI, int jointJ) {
    quorvat::TGraphLine line;
    line.Number = static_cast<std::uint16_t>(number);
    line.NodeI = static_cast<std::uint16_t>(jointI);
    line.NodeJ = static_cast<std::uint16_t>(jointJ);
    m_.Members.push_back(line);
    m_.LastMemberNo = std::max(m_.LastMemberNo, number);
    return static_cast<int>(m_.Members.size()) - 1;
  }

  int Plate(int number, std::array<int, 4> corners) {
    quorvat::TGraphShell shell;
    shell.Number = static_cast<std::uint16_t>(number);
    for (std::size_t k = 0; k < 4; ++k) shell.Corners[k] = static_cast<std::uint16_t>(corners[k]);
    m_.Shells.push_back(shell);
    m_.LastShellNo = std::max(m_.LastShellNo, number);
    return static_cast<int>(m_.Shells.size()) - 1;
  }

  // A portal in the XZ plane made as the program makes elements (AddNode, AddMember: the next
  // free numbers and every default): feet at the first and fourth new joint, columns drawn from
  // foot to top, the beam from left to right. Answers the index of the first new joint.
  int Portal(double width, double height) {
    const int first = quorvat::AddNode(m_, 0, 0, 0);
    const int j = m_.Nodes[static_cast<std::size_t>(first)].Number;
    quorvat::AddNode(m_, 0, 0, height);
    quorvat::AddNode(m_, width, 0, height);
    quorvat::AddNode(m_, width, 0, 0);
    quorvat::AddMember(m_, j, j + 1);
    quorvat::AddMember(m_, j + 1, j + 2);
    quorvat::AddMember(m_, j + 3, j + 2);
    return first;
  }

 private:
  quorvat::Model& m_;
};

}  // namespace qvtest
