// The working copy behind both axis-list dialogs.
#include "templates/GridAxisEditor.h"

#include <cassert>
#include <cstdio>

#include "core/Language.h"
#include "core/NumberFormat.h"
#include "core/Tcvn3.h"
#include "core/TextIds.h"
#include "templates/TemplateTexts.h"

namespace quorvat {

namespace {

constexpr int kListDecimals = 2;

std::string RightAligned(const std::string& text, int width) {
  return text.size() >= static_cast<std::size_t>(width) ? text
                                                       : std::string(static_cast<std::size_t>(width) - text.size(), ' ') + text;
}

}  // namespace

GridAxes GridAxesOf(const Model& model) {
  GridAxes axes;
  for (std::size_t a = 0; a < 3; ++a) {
    axes[a].Count = model.GridCount[a];
    axes[a].Spacing = model.GridSpacing[a];
    axes[a].Names = model.GridNames[a];
  }
  return axes;
}

GridAxes SpaceFrameAxesOf(const SpaceFrameTemplate& frame, const Model& model) {
  GridAxes axes = GridAxesOf(model);
  for (std::size_t a = 0; a < 3; ++a) {
    axes[a].Count = frame.SpaceFrameLineCount[a];
    axes[a].Spacing = frame.SpaceFrameSpacing[a];
  }
  return axes;
}

GridAxisEditor::GridAxisEditor(GridAxes axes, int insideInsertTextId)
    : axes_(std::move(axes)), insideInsertTextId_(insideInsertTextId) {
  for ([[maybe_unused]] const auto& axis : axes_) assert(axis.Count >= 0 && axis.Count <= MaxGridSpacings);
  ShowAxis();
}

void GridAxisEditor::SetText(Field field, std::string text) {
  texts_[field] = std::move(text);
  // The position-0 name goes into the working copy as it is typed (OK refuses what TCVN3 cannot hold).
  if (field == Name0Field) {
    std::string bytes;
    if (Utf8ToTcvn3(texts_[Name0Field], bytes)) ShownLines().Names[0] = bytes;
  }
}

std::optional<FieldRefusal> GridAxisEditor::ReadName(Field field, std::string& bytes) {
  std::string bad;
  if (Utf8ToTcvn3(texts_[field], bytes, &bad)) return std::nullopt;
  return Refuse(field, FieldRefusal::Reason::Message, FormatText(TextId::TextNotInModelFile, {bad}));
}

std::optional<FieldRefusal> GridAxisEditor::CheckName0() {
  std::string bytes;
  return ReadName(Name0Field, bytes);
}

std::vector<std::string> GridAxisEditor::Rows() const {
  const GridAxisLines& lines = Shown();
  std::vector<std::string> rows;
  double coordinate = 0.0;
  for (int i = 1; i <= lines.Count; ++i) {
    const double spacing = lines.Spacing[static_cast<std::size_t>(i)];
    coordinate += spacing;
    rows.push_back(RightAligned(std::to_string(i), 3) + RightAligned(FormatFixed(kListDecimals, coordinate), 10) +
                   RightAligned(FormatFixed(kListDecimals, spacing), 10) +
                   RightAligned(lines.Names[static_cast<std::size_t>(i)], 7));
  }
  return rows;
}

void GridAxisEditor::Activate() {
  if (Shown().Count == 0) focus_ = TotalField;
  else ClickRow(Shown().Count - 1);
}

void GridAxisEditor::ClickRow(int row) {
  const GridAxisLines& lines = Shown();
  if (row < 0 || row >= lines.Count) return;
  position_ = row + 1;
  texts_[PositionField] = std::to_string(position_);
  texts_[NumberField] = "1";
  texts_[TotalField] = FormatFixed(kListDecimals, lines.Spacing[static_cast<std::size_t>(position_)]);
  texts_[NameField] = Tcvn3ToUtf8(lines.Names[static_cast<std::size_t>(position_)]);
  focus_ = TotalField;
}

void GridAxisEditor::ShowAxis() {
  texts_[Name0Field] = Tcvn3ToUtf8(Shown().Names[0]);
  if (Shown().Count == 0) {
    texts_[PositionField] = "1";
    texts_[NumberField] = "1";
    focus_ = TotalField;
  } else {
    ClickRow(Shown().Count - 1);
  }
}

void GridAxisEditor::SwitchAxis(int axis) {
  assert(axis >= 0 && axis < 3);
  if (axis == shown_) return;
  shown_ = axis;
  ShowAxis();
}

std::optional<FieldRefusal> GridAxisEditor::Refuse(Field field, FieldRefusal::Reason why, std::string message) {
  focus_ = field;
  return FieldRefusal{field, why, std::move(message)};
}

std::optional<FieldRefusal> GridAxisEditor::Add() {
  using Reason = FieldRefusal::Reason;
  int position = 0;
  int number = 0;
  double total = 0.0;
  if (auto why = ReadCountText(texts_[PositionField], position)) return Refuse(PositionField, *why);
  if (auto why = ReadCountText(texts_[NumberField], number)) return Refuse(NumberField, *why);
  if (auto why = ReadRealText(texts_[TotalField], RealRange::Any, total)) return Refuse(TotalField, *why);
  GridAxisLines& lines = ShownLines();
  // Lines are numbered 1..count; a new one goes before one of them or after the last.
  if (position < 1 || position > lines.Count + 1)
    return Refuse(PositionField, Reason::Message, FormatText(TextId::GridPositionOutside, {std::to_string(lines.Count + 1)}));
  std::string name;
  if (auto refusal = ReadName(NameField, name)) return refusal;
  position_ = position;
  if (position == lines.Count + 1) {
    if (number > MaxGridSpacings - lines.Count) return Refuse(NumberField, Reason::Message, GetText(TextId::GridAxisFull));
    const int last = lines.Count + number;
    for (int i = position; i <= last; ++i) {
      lines.Spacing[static_cast<std::size_t>(i)] = total / number;
      lines.Names[static_cast<std::size_t>(i)] = name;
    }
    lines.Count = last;
  } else {
    if (number >= 2) return Refuse(NumberField, Reason::Message, GetText(insideInsertTextId_));
    if (lines.Count >= MaxGridSpacings) return Refuse(PositionField, Reason::Message, GetText(TextId::GridAxisFull));
    for (int i = lines.Count; i >= position; --i) {
      lines.Spacing[static_cast<std::size_t>(i + 1)] = lines.Spacing[static_cast<std::size_t>(i)];
      lines.Names[static_cast<std::size_t>(i + 1)] = lines.Names[static_cast<std::size_t>(i)];
    }
    lines.Spacing[static_cast<std::size_t>(position)] = total;
    lines.Names[static_cast<std::size_t>(position)] = name;
    ++lines.Count;
  }
  texts_[PositionField] = std::to_string(lines.Count + 1);
  focus_ = PositionField;
  return std::nullopt;
}

std::optional<FieldRefusal> GridAxisEditor::Modify() {
  using Reason = FieldRefusal::Reason;
  GridAxisLines& lines = ShownLines();
  if (lines.Count == 0) return Refuse(PositionField, Reason::Message, GetText(TextId::GridAxisEmpty));
  if (position_ < 1 || position_ > lines.Count)
    return Refuse(PositionField, Reason::Message, FormatText(TextId::GridPositionOutside, {std::to_string(lines.Count)}));
  double total = 0.0;
  if (auto why = ReadRealText(texts_[TotalField], RealRange::Any, total)) return Refuse(TotalField, *why);
  std::string name;
  if (auto refusal = ReadName(NameField, name)) return refusal;
  lines.Spacing[static_cast<std::size_t>(position_)] = total;
  lines.Names[static_cast<std::size_t>(position_)] = name;
  focus_ = PositionField;
  return std::nullopt;
}

std::optional<FieldRefusal> GridAxisEditor::Erase() {
  using Reason = FieldRefusal::Reason;
  int position = 0;
  if (auto why = ReadCountText(texts_[PositionField], position)) return Refuse(PositionField, *why);
  GridAxisLines& lines = ShownLines();
  if (lines.Count == 0) return Refuse(PositionField, Reason::Message, GetText(TextId::GridAxisEmpty));
  if (position < 1 || position > lines.Count)
    return Refuse(PositionField, Reason::Message, FormatText(TextId::GridPositionOutside, {std::to_string(lines.Count)}));
  position_ = position;
  // Each later line moves back one place with its own name.
  for (int i = position; i < lines.Count; ++i) {
    lines.Spacing[static_cast<std::size_t>(i)] = lines.Spacing[static_cast<std::size_t>(i + 1)];
    lines.Names[static_cast<std::size_t>(i)] = lines.Names[static_cast<std::size_t>(i + 1)];
  }
  lines.Spacing[static_cast<std::size_t>(lines.Count)] = 0.0;
  lines.Names[static_cast<std::size_t>(lines.Count)].clear();
  --lines.Count;
  return std::nullopt;
}

std::string PlaneOfGrid(const std::array<int, 3>& counts) {
  if (counts[0] == 0) return "YZ";
  if (counts[1] == 0) return "XZ";
  if (counts[2] == 0) return "XY";
  return "";
}

void StoreGridLines(Model& model, const GridAxes& axes) {
  for (std::size_t a = 0; a < 3; ++a) {
    model.GridCount[a] = axes[a].Count;
    model.GridSpacing[a] = axes[a].Spacing;
    model.GridNames[a] = axes[a].Names;
  }
}

bool ApplyGridLines(Model& model, const GridAxes& axes) {
  StoreGridLines(model, axes);
  int emptyAxes = 0;
  for (const GridAxisLines& axis : axes)
    if (axis.Count == 0) ++emptyAxes;
  // Lines along one axis only cross nothing: the spacings and names stay, no longer counted.
  const bool cleared = emptyAxes >= 2;
  if (cleared) model.GridCount = {};
  RebuildGridPoints(model);
  if (!cleared) model.ModelPlane = PlaneOfGrid(model.GridCount);
  return cleared;
}

}  // namespace quorvat
