// Section-editor states as the editor's controls would hold them, for the tests of this folder.
#pragma once

#include <string>
#include <vector>

#include "definition/SectionEditorLogic.h"

namespace quorvat {

inline SectionEditorState Parametric(const std::string& name, int position, std::vector<std::string> fields) {
  SectionEditorState state;
  state.Name = name;
  state.ShapePosition = position;
  for (std::size_t i = 0; i < fields.size(); ++i) state.Fields[i] = fields[i];
  return state;
}

// A row of a steel table; `pairing` is the arrangement of channels or the legs of unequal angles.
inline SectionEditorState Rolled(const std::string& name, RolledSectionTable table, int row, int bars = 1,
                                 int gap = 1, int pairing = 1) {
  SectionEditorState state;
  state.Name = name;
  state.ShapePosition = SteelTablePosition;
  state.Table = table;
  state.Row = row;
  state.Bars = bars;
  state.GapMm = gap;
  state.Arrangement = state.Legs = pairing;
  return state;
}

}  // namespace quorvat
