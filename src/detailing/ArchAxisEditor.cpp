// The architectural axes dialog on its copy of the axes.
#include "detailing/ArchAxisEditor.h"

#include "core/Language.h"
#include "core/Numbers.h"
#include "core/Text.h"
#include "detailing/DetailingTexts.h"
#include "modelfile/DetailingSideFiles.h"

namespace quorvat {

namespace {

// Pads with spaces on the left; longer text is kept whole, not cut. For example, "A" at width 3
// becomes "  A".
std::string RightAligned(const std::string& text, std::size_t width) {
  return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

}  // namespace

// Label, member text and offset take at least 3, 7 and 10 columns, with one space between them, so
// a line is at least 22 characters wide.
std::string ArchAxisListLine(const TTrucKT& axis) {
  return RightAligned(axis.Label, 3) + " " + RightAligned(axis.MemberText, 7) + " " +
         RightAligned(RealText(axis.LeftOffset), 10);
}

// One line per axis in table order; list row i is table entry i+1.
std::vector<std::string> ArchAxisEditor::Lines() const {
  std::vector<std::string> lines;
  for (const TTrucKT& axis : work_) lines.push_back(ArchAxisListLine(axis));
  return lines;
}

ArchAxisFields ArchAxisEditor::FieldsOf(int row) const {
  // Rows are 0-based and the table is 1-based; no range check is done here, so the caller must
  // pass an existing row.
  const TTrucKT& axis = work_[row + 1];
  return {axis.MemberText, axis.Label, RealText(axis.LeftOffset)};
}

std::optional<ArchAxisRefusal> ArchAxisEditor::Check(const ArchAxisFields& fields, bool anyOffset,
                                                     TTrucKT& axis) const {
  using Reason = DesignRefusal::Reason;
  int memberNo = 0;
  // An empty member field is refused as empty before any parsing.
  if (fields.MemberText.empty()) return ArchAxisRefusal{AxisMemberField, Reason::EmptyField, {}};
  // The member number must be a non-negative integer, so 0 is accepted; the typed text, not the
  // parsed number, is what is stored.
  if (!ParseInteger(fields.MemberText, memberNo) || memberNo < 0)
    return ArchAxisRefusal{AxisMemberField, Reason::WrongData, {}};
  double offset = 0.0;
  // Modify accepts any typed real offset, while Add requires a non-negative one through
  // ReadRealText's rule and reasons.
  if (anyOffset) {
    if (fields.Offset.empty()) return ArchAxisRefusal{AxisOffsetField, Reason::EmptyField, {}};
    if (!ParseTypedReal(fields.Offset, offset)) return ArchAxisRefusal{AxisOffsetField, Reason::WrongData, {}};
  } else if (const auto why = ReadRealText(fields.Offset, RealRule::NonNegative, offset)) {
    return ArchAxisRefusal{AxisOffsetField, *why, {}};
  }
  axis.MemberText = fields.MemberText;
  // The axis is assembled here and then checked as a whole before the caller keeps it.
  axis.Label = UpperCaseAscii(fields.Label);  // labels are held in capitals
  axis.LeftOffset = offset;
  // If the axis does not read back, the refusal points at the label when the label has leading or
  // trailing blanks, and at the member field otherwise.
  if (!ArchAxisReadsBack(axis))
    return ArchAxisRefusal{fields.Label != TrimBlanks(fields.Label) ? AxisLabelField : AxisMemberField,
                           Reason::Message, GetText(TextId::ArchAxisNotKept)};
  return std::nullopt;
}

std::optional<ArchAxisRefusal> ArchAxisEditor::Add(const ArchAxisFields& fields) {
  TTrucKT axis;
  if (auto refusal = Check(fields, false, axis)) return refusal;
  // Field errors are reported before a full table.
  if (work_.Full())
    return ArchAxisRefusal{AxisMemberField, DesignRefusal::Reason::Message,
                           TableFullMessage(MaxArchAxes, TextId::ArchAxisEntries)};
  work_.Add(axis);
  return std::nullopt;
}

std::optional<ArchAxisRefusal> ArchAxisEditor::Modify(int row, const ArchAxisFields& fields) {
  // An out-of-range row changes nothing and gives no refusal.
  if (row < 0 || row >= work_.Count()) return std::nullopt;
  TTrucKT axis;
  if (auto refusal = Check(fields, true, axis)) return refusal;
  work_[row + 1] = axis;
  return std::nullopt;
}

void ArchAxisEditor::Erase(int row) {
  // The same range rule as Modify; rows are 0-based and shifted to the 1-based table.
  if (row < 0 || row >= work_.Count()) return;
  work_.Erase(row + 1);
}

std::string FirstSelectedMemberText(const Model& model) {
  // The first selected member in table order; empty text when none is selected.
  for (const TGraphLine& member : model.Members)
    if (member.Selected != 0) return std::to_string(member.Number);
  return {};
}

// The whole axis table is replaced, and the selection is cleared on every member.
void CommitArchAxes(Model& model, const CountedTable<TTrucKT, MaxArchAxes>& axes) {
  model.ArchAxes = axes;
  for (TGraphLine& member : model.Members) member.Selected = 0;
}

}  // namespace quorvat
