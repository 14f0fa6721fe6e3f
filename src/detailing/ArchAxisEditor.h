// The architectural axes dialog (`TfrmTrucKT`) on its own copy of the axes: the list lines, Add,
// Modify and Erase with their checks, and what Accept commits.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/Bien.h"
#include "definition/DesignSettingRules.h"

namespace quorvat {

// The three edits as texts: `Edit1` the member number, `Edit2` the label, `Edit3` the offset.
struct ArchAxisFields {
  std::string MemberText;
  std::string Label;  // TCVN3 bytes
  std::string Offset;
};

// The fields a refusal points at.
enum ArchAxisField { AxisMemberField, AxisLabelField, AxisOffsetField };

struct ArchAxisRefusal {
  int Field = AxisMemberField;
  DesignRefusal::Reason Why = DesignRefusal::Reason::Message;
  std::string Message;  // UTF-8, for Reason::Message
};

// One list line: the label right-aligned in 3, the member text in 7 and the offset in the general
// number form in 10, with single blanks between (TCVN3 bytes).
std::string ArchAxisListLine(const TTrucKT& axis);

class ArchAxisEditor {
 public:
  explicit ArchAxisEditor(CountedTable<TTrucKT, MaxArchAxes>& work) : work_(work) {}

  std::vector<std::string> Lines() const;
  // A click on list line `row` (0-based): the axis's three fields.
  ArchAxisFields FieldsOf(int row) const;

  // Add: the member number a whole number of 0 or more, the offset a real of 0 or more, one axis
  // fewer than 50, and an axis the side file reads back unchanged; else the first refusal and
  // nothing changes.
  std::optional<ArchAxisRefusal> Add(const ArchAxisFields& fields);
  // Modify line `row` (-1: nothing happens): the same checks, but any real offset; all fields are
  // checked before the axis changes, so a refusal leaves it whole.
  std::optional<ArchAxisRefusal> Modify(int row, const ArchAxisFields& fields);
  // Erase line `row` (-1 or an empty list: nothing happens); later axes move up.
  void Erase(int row);

 private:
  std::optional<ArchAxisRefusal> Check(const ArchAxisFields& fields, bool anyOffset, TTrucKT& axis) const;

  CountedTable<TTrucKT, MaxArchAxes>& work_;
};

// What `Edit1` shows when the dialog opens: the number of the first selected member in table
// order, or nothing.
std::string FirstSelectedMemberText(const Model& model);

// Accept: the axes become the dialog's copy and no member stays selected.
void CommitArchAxes(Model& model, const CountedTable<TTrucKT, MaxArchAxes>& axes);

}  // namespace quorvat
