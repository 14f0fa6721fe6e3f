// An empty model ready for member design: a plane frame with the built-in material libraries.
#pragma once

#include "core/Bien.h"
#include "core/MaterialLibrary.h"

namespace quorvat::solver::test {

inline Model DesignModel(int concreteCode) {
  Model m;
  ResetModel(m);
  m.StructureType = 1;
  m.ConcreteCode = concreteCode;
  m.ConcreteLibrary = BuiltInConcreteLibrary();
  m.ConcreteLibrary356 = BuiltInConcreteClassLibrary();
  m.SteelLibrary = BuiltInSteelLibrary();
  return m;
}

}  // namespace quorvat::solver::test
