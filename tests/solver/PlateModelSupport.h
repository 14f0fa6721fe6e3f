// A frame with a floor slab as the program's model, for the tests of plates from the model.
#pragma once

#include "ModelTestSupport.h"
#include "core/Bien.h"

namespace quorvat::solver::test {

constexpr double Width = 6.0, Depth = 5.0, Height = 3.5, Slab = 0.15;
constexpr int Cells = 4;

inline TShellLoad PlateLoadOf(int type, std::array<double, 3> values) {
  TShellLoad l;
  l.Type = static_cast<std::uint8_t>(type);
  l.Values = values;
  return l;
}

// One bay (T, m): four fixed columns, edge beams, and a floor slab of 4 x 4 shell plates whose
// edge joints are the beams' joints (each beam is four members). Plate corners run
// counter-clockwise seen from above, so that their axis 3 points up.
inline Model FrameWithSlab() {
  Model m;
  ResetModel(m);
  m.LengthFactor = 1;
  m.ForceFactor = 1;
  m.StructureType = 2;
  m.LoadCaseCount = 3;
  const int fixed = FindOrAddRestraintPattern(m, "111111");
  const auto slabJoint = [](int i, int j) { return 1 + j * (Cells + 1) + i; };  // joint numbers
  for (int j = 0; j <= Cells; ++j)
    for (int i = 0; i <= Cells; ++i) AddNode(m, Width * i / Cells, Depth * j / Cells, Height);
  for (int j : {0, Cells})
    for (int i : {0, Cells}) {
      const int foot = AddNode(m, Width * i / Cells, Depth * j / Cells, 0.0);
      m.Nodes[static_cast<std::size_t>(foot)].Restraint = static_cast<std::uint8_t>(fixed);
      AddMember(m, m.Nodes[static_cast<std::size_t>(foot)].Number, slabJoint(i, j));
    }
  for (int k = 0; k < Cells; ++k) {
    AddMember(m, slabJoint(k, 0), slabJoint(k + 1, 0));
    AddMember(m, slabJoint(k, Cells), slabJoint(k + 1, Cells));
    AddMember(m, slabJoint(0, k), slabJoint(0, k + 1));
    AddMember(m, slabJoint(Cells, k), slabJoint(Cells, k + 1));
  }
  for (int j = 0; j < Cells; ++j)
    for (int i = 0; i < Cells; ++i)
      AddShell(m, {slabJoint(i, j), slabJoint(i + 1, j), slabJoint(i + 1, j + 1), slabJoint(i, j + 1)});

  AddConcreteBeamProperties(m, 2.65e6, 2.5, 0);  // material BT, 0.2 x 0.4 beams
  TTDTam plate;
  plate.Name = "SAN15";
  plate.Behaviour = 0;
  plate.BendingThickness = Slab;
  plate.MembraneThickness = Slab;
  m.ShellSections.Add(plate);
  for (TGraphShell& shell : m.Shells) {
    shell.MaterialName = "BT";
    shell.SectionName = "SAN15";
  }
  return m;
}

}  // namespace quorvat::solver::test
