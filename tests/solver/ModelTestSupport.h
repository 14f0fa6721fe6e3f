// Property entries for the models the solver tests build: one concrete material, one rectangular
// section and one beam design definition, all named as the tests name them, on every member.
#pragma once

#include "core/Bien.h"

namespace quorvat::solver::test {

// Material "BT", section "D20X40" (0.2 x 0.4 m given in the model's length unit) on every member,
// and the beam design definition "DAM1" (M200, AII, stirrups AI 2 x 6 mm, covers 4 cm, 0.05 %).
inline void AddConcreteBeamProperties(Model& m, double modulus, double unitWeight, int stations) {
  const double metre = static_cast<double>(m.LengthFactor);
  TVlThanh concrete;
  concrete.Name = "BT";
  concrete.E = modulus;
  concrete.Poisson = 0.2;
  concrete.UnitWeight = unitWeight;
  m.Materials.Add(concrete);
  TTDThanh section;
  section.Name = "D20X40";
  section.Values = {0.2 * metre, 0.4 * metre};
  m.Sections.Add(section);
  TTKeBT design;
  design.Name = "DAM1";
  design.Grade = "200";
  design.Kind = "DAM";
  design.MainBarGroup = "AII";
  design.StirrupGroup = "AI";
  design.MinBarDiameter = 14;
  design.MaxBarDiameter = 25;
  design.StirrupDiameter = 6;
  design.StirrupLegs = 2;
  design.Cover1 = design.Cover2 = 0.04 * metre;
  design.MinSteelRatio = 0.05;
  m.ConcreteDesigns.Add(design);
  for (TGraphLine& line : m.Members) {
    line.MaterialName = "BT";
    line.SectionName = "D20X40";
    line.OutputStations = static_cast<std::uint8_t>(stations);
  }
}

}  // namespace quorvat::solver::test
