// The working copy behind both axis-list dialogs (the grid and the space-frame template): the
// lines of the three axes, the texts of the fields, and Add, Modify, Erase and the axis switch.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/Bien.h"
#include "templates/FieldReading.h"

namespace quorvat {

// The lines of one axis: spacings 1..Count (line 0 lies at 0) and names 0..Count, TCVN3.
struct GridAxisLines {
  int Count = 0;
  std::array<double, MaxGridSpacings + 1> Spacing{};
  std::array<std::string, MaxGridSpacings + 1> Names;
  bool operator==(const GridAxisLines&) const = default;
};
using GridAxes = std::array<GridAxisLines, 3>;

// The space-frame template's own lines, kept for the rest of the run (no model reset touches
// them) so that the dialog shows the last template entered. The names are those of the grid.
struct SpaceFrameTemplate {
  std::array<int, 3> SpaceFrameLineCount{};
  std::array<std::array<double, MaxGridSpacings + 1>, 3> SpaceFrameSpacing{};
};

// The grid tables of `model` as three axes.
GridAxes GridAxesOf(const Model& model);
// The template's lines with the grid's names.
GridAxes SpaceFrameAxesOf(const SpaceFrameTemplate& frame, const Model& model);

class GridAxisEditor {
 public:
  // The dialog's fields, in the numbering refusals and the focus use.
  enum Field { PositionField = 0, NumberField, TotalField, NameField, Name0Field, FieldCount };

  // `insideInsertTextId`: the message that refuses more than one spacing inserted inside the
  // list (the grid dialog and the template word it differently). Shows X.
  GridAxisEditor(GridAxes axes, int insideInsertTextId);

  const GridAxes& Axes() const { return axes_; }
  int ShownAxis() const { return shown_; }
  const GridAxisLines& Shown() const { return axes_[static_cast<std::size_t>(shown_)]; }
  // Position, Number, Total, the line name and the position-0 name, as the fields show them (UTF-8).
  const std::string& Text(Field field) const { return texts_[field]; }
  void SetText(Field field, std::string text);
  Field Focus() const { return focus_; }
  // The position that Modify acts on: last set by a click on a row or read by Add or Erase.
  int CurrentPosition() const { return position_; }

  // The rows of the list: "%3s" number, "%10s" coordinate and "%10s" spacing with two decimals,
  // "%7s" name (TCVN3 bytes, so that the columns line up in the monospace font).
  std::vector<std::string> Rows() const;

  // The dialog shown: an empty list focuses Total, otherwise the last row is clicked.
  void Activate();
  // A click on row `row` (0-based).
  void ClickRow(int row);
  // Switches to another axis; the lines of the one left stay in this working copy.
  void SwitchAxis(int axis);
  // Add, Modify and Erase. A refusal names its field (where the focus goes) and changes no line.
  std::optional<FieldRefusal> Add();
  std::optional<FieldRefusal> Modify();
  std::optional<FieldRefusal> Erase();
  // OK's check of the position-0 name: a character that the model file cannot hold is refused.
  std::optional<FieldRefusal> CheckName0();

 private:
  GridAxisLines& ShownLines() { return axes_[static_cast<std::size_t>(shown_)]; }
  std::optional<FieldRefusal> Refuse(Field field, FieldRefusal::Reason why, std::string message = {});
  // A name field's text as TCVN3 bytes; refused when it holds a character TCVN3 cannot.
  std::optional<FieldRefusal> ReadName(Field field, std::string& bytes);
  void ShowAxis();

  GridAxes axes_;
  int insideInsertTextId_;
  int shown_ = 0;
  int position_ = 1;
  std::array<std::string, FieldCount> texts_{"1", "1", "", "", ""};
  Field focus_ = PositionField;
};

// The axes into the grid tables (counts, spacings, names); the points are not rebuilt.
void StoreGridLines(Model& model, const GridAxes& axes);

// OK of the grid dialog: stores the axes into the grid tables, and when lines are left on fewer
// than two axes sets every count to 0 (the grid is cleared, `ModelPlane` kept); rebuilds the grid
// points and, unless cleared, sets `ModelPlane` by the empty axis. Answers whether it cleared.
bool ApplyGridLines(Model& model, const GridAxes& axes);

// The plane of a grid by its empty axis: "YZ" without X lines, else "XZ" without Y, else "XY"
// without Z, else "" (spatial).
std::string PlaneOfGrid(const std::array<int, 3>& counts);

}  // namespace quorvat
