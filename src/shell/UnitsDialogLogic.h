// The units and project choices of a new model (`TfrmDonvi`) and what OK does with them.
#pragma once

#include <string>

#include "core/Bien.h"
#include "modelfile/UnitTokens.h"

namespace quorvat {

// The dialog's choices by item index. A new dialog starts at tonne, metre, space frame and the
// first concrete and steel codes, whatever the open model uses.
struct UnitsChoice {
  int ForceIndex = 0;      // tonne, kg, gram, kN, N: the order of `ForceUnits`
  int LengthIndex = 0;     // metre, cm, mm: the order of `LengthUnits`
  int StructureIndex = 1;  // plane frame, space frame, truss
  int ConcreteIndex = 0;   // TCVN 5574-91, + BS 8110, TCVN 356-2005, + BS 8110
  int SteelIndex = 0;      // TCVN 5575-91, TCVN 338-2005
  std::string Title;       // TCVN3 bytes
};

inline constexpr int ForceUnitCount = static_cast<int>(ForceUnits.size());
inline constexpr int LengthUnitCount = static_cast<int>(LengthUnits.size());
inline constexpr int StructureTypeCount = 3;

// Force units per tonne-force by index: 1, 1000, 1000000, 10, 10000.
int ForceFactorForIndex(int index);
// Length units per metre by index: 1, 100, 1000.
int LengthFactorForIndex(int index);
// The units panel for a model's force and length factors in the language now loaded ("Tấn / Mét",
// "Ton / Met", "KN / Cm"); a factor the dialog cannot set shows the base unit.
std::string UnitsPanelForFactors(int forceFactor, int lengthFactor);
// "PHANG", "KHONGGIAN", "DAN" by index; the analysis options dialog uses the same table.
std::string StructureTypeTextForIndex(int index);
// The index of an exact structure-type text, or -1.
int StructureTypeIndexOf(const std::string& text);
// `SteelCode` of the dialog's two steel codes: 1 "TCVN 5575-91", 4 "TCVN 338-2005".
int SteelCodeForIndex(int index);

// OK: the units with the unit panel text, the structure type and its text, the two design codes
// and the project title.
void ApplyUnitsChoice(const UnitsChoice& choice, Model& model);

}  // namespace quorvat
