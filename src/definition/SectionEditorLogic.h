// The member-section editor (`TfrmDnTD1`) on one entry of the working copy: what its controls
// show, what OK and Properties check, and what OK stores.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Bien.h"
#include "core/SteelSections.h"
#include "core/SectionProperties.h"

namespace quorvat {

// Positions of the shape list. 0..5 are stored as shape codes 0..5; the steel table as 6..9.
inline constexpr int RectanglePosition = 0;
inline constexpr int CirclePosition = 1;
inline constexpr int TeePosition = 2;
inline constexpr int IPosition = 3;
inline constexpr int BoxPosition = 4;
inline constexpr int GeneralPosition = 5;
inline constexpr int SteelTablePosition = 6;
inline constexpr int ShapePositionCount = 7;

inline constexpr int SectionValueFields = 6;  // Edit1..Edit6
inline constexpr int MaxPairGapMillimetres = 20;

// What the editor's controls hold. The list positions of the panel are kept as the values they
// store (position + 1).
struct SectionEditorState {
  std::string Name;  // TCVN3 bytes, upper case, no blanks
  int ShapePosition = RectanglePosition;
  std::array<std::string, SectionValueFields> Fields;  // Edit1..Edit6 as typed (UTF-8)
  RolledSectionTable Table = RolledSectionTable::IBeam;
  int Row = 1;          // 1-based row of the chosen table
  int Bars = 1;         // 1 or 2
  int GapMm = 1;        // 1..20, two bars only
  int Arrangement = 1;  // channel pair: 1 webs towards the gap ("Sống"), 2 flange tips ("Bụng")
  int Legs = 1;         // unequal-angle pair: 1 long legs against the gap, 2 short legs
};

// The value fields a shape uses (Edit1..Edit<n>) and their labels ("b   =", ...); the steel table
// uses none and leaves the labels as they were.
int UsedValueFields(int shapePosition);
std::string_view ValueFieldLabel(int shapePosition, int field);  // field 0..used-1

// The rolled-steel panel for a table and a bar count: which lists can be used and which of the
// two that share a place (arrangement, legs) is shown.
struct RolledPanelState {
  bool BarsEnabled = false;
  bool GapEnabled = false;
  bool ArrangementShown = true;  // otherwise the legs list is shown
  bool ArrangementEnabled = false;
  bool LegsEnabled = false;
};
RolledPanelState RolledPanelFor(RolledSectionTable table, int bars);

// The prefix and the rows of a table as the editor lists them ("I 10", "LDC 20x3", ...).
std::vector<std::string> RolledTableListItems(RolledSectionTable table);

// A name as the name field keeps it: blanks swallowed, ASCII letters upper case.
std::string SectionNameFieldText(std::string_view typed);

// Why a control was refused, and where the focus goes.
struct SectionEditorRefusal {
  static constexpr int NameField = -1;
  enum class Reason { EmptyField, WrongData, Message };
  int Field = NameField;  // NameField or a value field 0..5
  Reason Why = Reason::Message;
  std::string Message;  // UTF-8, for Reason::Message; the number readers have their own texts
};

// The shape code and the values the state stands for, without checks: the fields it uses are read
// (a field that is no number reads 0) into the slots of `section` they belong to; the other slots
// keep what they held.
void StoreEditorShape(const SectionEditorState& state, TTDThanh& section);

// The editor on the working copy `work` (its entries and count). `addMode` adds an entry at the
// end; otherwise entry `editIndex` (1-based) is shown and modified. `plates` is the model's
// plate-section table, read for its names only.
class SectionEditorLogic {
 public:
  SectionEditorLogic(CountedTable<TTDThanh, MaxSections>& work, const CountedTable<TTDTam, MaxShellSections>& plates,
                     bool addMode, int editIndex);

  bool AddMode() const { return addMode_; }
  // True when modify mode has an entry to show (a caller may ask for a name no entry bears).
  bool HasEntry() const;

  // The controls when the editor is first shown: empty for Add, the entry's name, shape and
  // values (or table, row and pair) for Modify.
  SectionEditorState InitialState() const;

  // Properties: the fields the shape uses must be numbers greater than 0 (the circle's d1 0 or
  // more). Nothing to check for the steel table.
  std::optional<SectionEditorRefusal> CheckForProperties(const SectionEditorState& state) const;
  // Whether Properties opens the calculator at all: not for a general section.
  static bool PropertiesOpensCalculator(int shapePosition) { return shapePosition != GeneralPosition; }

  // OK: checks the name, the fields and the shape's geometry first, then stores the entry.
  // A refusal leaves the working copy exactly as it was.
  std::optional<SectionEditorRefusal> Accept(const SectionEditorState& state);

 private:
  std::optional<SectionEditorRefusal> CheckName(const std::string& name) const;

  CountedTable<TTDThanh, MaxSections>& work_;
  const CountedTable<TTDTam, MaxShellSections>& plates_;
  bool addMode_;
  int editIndex_;
};

}  // namespace quorvat
