// The detailing editor's logic: what each field shows, how it is checked and where it is stored.
#include "detailing/DetailingEditor.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "core/Language.h"
#include "core/Numbers.h"
#include "core/Tcvn3.h"
#include "detailing/DetailingTexts.h"
#include "reinforcement/BarDiameterTable.h"

namespace quorvat {

namespace {

// A typed bar or stirrup diameter in millimetres matches a table size within this much, so that
// "16" and "16.000001" both name 1.6 cm.
constexpr double DiameterMatchTolerance = 1e-5;

// Strip clicks between these heights pick a span: the band around the span lines.
constexpr int StripPickTop = 20;
constexpr int StripPickBottom = 30;

// The exit handlers `CheckAllSketchEdits` runs, in its order.
constexpr std::array<EditorField, 15> CheckOrder{EdDK10, EdDK11, EdDK12, EdKC1, EdKC2,  EdKC3,  EdDim1, EdDim4,
                                                 EdDim7, Edit7,  Edit8,  Edit9, Edit10, Edit5, Edit6};

bool IsSketchEdit(EditorField field) { return field < SketchEditCount; }

// The bar and stirrup diameter fields show a table size exactly: "22.0" there names the 22 shown.
bool IsDiameterEdit(EditorField field) {
  return (field >= EdDK1 && field <= EdDK8) || (field >= EdDK10 && field <= EdDK12);
}

// Whether two typed texts name one number.
bool SameNumber(const std::string& a, const std::string& b) {
  double x = 0, y = 0;
  return ParseTypedReal(a, x) && ParseTypedReal(b, y) && std::fabs(x - y) <= DiameterMatchTolerance;
}

// The 1-based table index of a diameter typed in millimetres; 0 when no size matches.
int TableIndexOf(double millimetres) {
  for (int k = 1; k <= BarDiameterCount; ++k)
    if (std::fabs(10.0 * BarDiameter(k) - millimetres) <= DiameterMatchTolerance) return k;
  return 0;
}

bool Touches(const TBarRun& mark, int span) { return mark.StartSpan <= span && span <= mark.EndSpan; }
bool StartsAt(const TBarRun& mark, int span) { return mark.StartSpan == span && mark.EndSpan > span; }
bool TopMarkOfThirds(const TBarRun& mark) {
  return mark.Layer == 3 && (mark.Placement == 2 || mark.Placement == 3) && mark.DiameterIndex > 0;
}
bool FirstOrThirdLayer(const TBarRun& mark) { return mark.Layer == 1 || mark.Layer == 3; }
bool SecondOrFourthLayer(const TBarRun& mark) { return mark.Layer == 2 || mark.Layer == 4; }
bool BottomEndMark(const TBarRun& mark) {
  return mark.Layer == 1 && mark.Placement == 3 && mark.DiameterIndex > 0;
}
bool SecondLayerMark(const TBarRun& mark) { return mark.Layer == 2 && mark.DiameterIndex > 0; }

// Which marks of a beam a bar-diameter edit stands for, beside touching the span.
bool BeamMarkOf(EditorField field, const TBarRun& mark, int span) {
  const bool startsHere = StartsAt(mark, span);
  switch (field) {
    case EdDK1: return TopMarkOfThirds(mark) && !startsHere;
    case EdDK2: return mark.Layer == 4 && !startsHere;
    case EdDK3: return mark.Layer == 3 && mark.Placement == 1;
    case EdDK4: return mark.Layer == 4 && startsHere;
    case EdDK5: return TopMarkOfThirds(mark) && startsHere;
    case EdDK6: return mark.Layer == 1 && mark.Placement == 1;
    case EdDK7: return mark.Layer == 1 && mark.Placement == 2;
    case EdDK8: return BottomEndMark(mark) || SecondLayerMark(mark);
    default: return false;
  }
}

}  // namespace

DetailingEditor::DetailingEditor(Members& members, int lengthFactor, Reporter& reporter)
    : members_(members), lengthFactor_(lengthFactor), reporter_(reporter) {
  assert(lengthFactor > 0);
  for (EditorField field : {Edit5, Edit6, Edit7, Edit8, Edit9, Edit10}) texts_[field] = "0";
  filled_ = texts_;
}

void DetailingEditor::Open() {
  if (members_.Empty()) {
    member_ = 0;
    Blank();
    return;
  }
  SelectMember(1);
}

std::vector<std::string> DetailingEditor::MemberNames() const {
  std::vector<std::string> names;
  for (const TDetailingMember& member : members_) names.push_back(member.Name.str());
  return names;
}

TDetailingMember* DetailingEditor::Shown() {
  if (member_ < 1 || member_ > members_.Count()) return nullptr;
  return &members_[member_];
}

std::string DetailingEditor::RequiredAreasText() const {
  if (!shownArranged_ || selectedSpan_ < 1 || member_ < 1) return {};
  const TDetailingSpan& span = members_[member_].Spans[static_cast<std::size_t>(selectedSpan_ - 1)];
  const auto largest = [](const std::array<TSpanThird, 3>& face) {
    double area = 0.0;
    for (const TSpanThird& third : face) area = std::max(area, third.RequiredArea);
    return FixedText(area, 2);
  };
  if (isBeam_) return FormatText(TextId::BeamRequiredAreas, {largest(span.Face1), largest(span.Face2)});
  // The second axis's area is kept in the span's spare real by the arrangement's preparation.
  return FormatText(TextId::ColumnRequiredAreas, {largest(span.Face1), largest(span.Face2), FixedText(span.Reserved, 2)});
}

void DetailingEditor::Blank() {
  shownArranged_ = false;
  stripSpans_.clear();
  stripSupportKinds_.clear();
  selectedSpan_ = 0;
  RedrawSketch();
}

void DetailingEditor::SelectMember(int index) {
  assert(index >= 1 && index <= members_.Count());
  member_ = index;
  const TDetailingMember& member = members_[index];
  // A member without a span has nothing to draw and is shown as not arranged.
  if (member.Arranged == 0 || member.SpanCount == 0) {
    Blank();
    reporter_.ShowMessageBox(GetText(TextId::DetailingMembersWord) + Tcvn3ToUtf8(member.Name.view()) +
                             GetText(TextId::DetailingNotArranged));
    return;
  }
  shownArranged_ = true;
  isBeam_ = member.Kind == 1;
  // At most 50 spans: a span keeps at least 10 pixels of the strip.
  stripSpanWidth_ = StripLength / member.SpanCount;
  stripSpans_.assign(member.SpanCount, TStripSpan{});
  for (int i = 1; i <= member.SpanCount; ++i) {
    TStripSpan& span = stripSpans_[static_cast<std::size_t>(i - 1)];
    span.Left = i == 1 ? 0 : stripSpans_[static_cast<std::size_t>(i - 2)].Right;
    span.Right = span.Left + stripSpanWidth_;
    span.Elevation = member.Spans[static_cast<std::size_t>(i - 1)].Elevation;
    span.StartPosition = member.Supports[static_cast<std::size_t>(i - 1)].Position;
    span.EndPosition = member.Supports[static_cast<std::size_t>(i)].Position;
  }
  stripSpans_[0].Selected = true;
  selectedSpan_ = 1;
  stripSupportKinds_.clear();
  for (int i = 0; i < member.SupportCount; ++i) stripSupportKinds_.push_back(member.Supports[static_cast<std::size_t>(i)].SupportKind);
  RedrawSketch();
}

void DetailingEditor::StripClick(int x, int y, bool leftButton) {
  CheckAllSketchEdits();
  if (!leftButton || y <= StripPickTop || y >= StripPickBottom || !shownArranged_) return;
  for (std::size_t i = 0; i < stripSpans_.size(); ++i) {
    if (x > stripSpans_[i].Left + StripOffset && x < stripSpans_[i].Right + StripOffset) {
      for (TStripSpan& span : stripSpans_) span.Selected = false;
      stripSpans_[i].Selected = true;
      selectedSpan_ = static_cast<int>(i) + 1;
      RedrawSketch();
      return;
    }
  }
}

void DetailingEditor::RedrawSketch() {
  const TDetailingMember* member = Shown();
  if (!shownArranged_ || member == nullptr) {
    sketch_.reset();
    for (int e = 0; e < SketchEditCount; ++e) {
      visible_[e] = false;
      texts_[e].clear();
    }
    filled_ = texts_;
    return;
  }
  sketch_ = PlanSketch(*member, selectedSpan_, lengthFactor_);
  // The plan's support texts agree with what the change handlers would make of them, so they are
  // put in directly: a stored axis outside its support then shows as it is, without a message.
  for (int e = 0; e < SketchEditCount; ++e) {
    visible_[e] = sketch_->Edits[e].Visible;
    texts_[e] = sketch_->Edits[e].Text;
  }
  ShowSectionValues();
  filled_ = texts_;
}

void DetailingEditor::ShowSectionValues() {
  const TDetailingSpan& span = Shown()->Spans[static_cast<std::size_t>(selectedSpan_ - 1)];
  texts_[Edit7] = RealText(span.TypeH);
  texts_[Edit8] = RealText(span.TypeH1);
  texts_[Edit9] = RealText(span.TypeAT);
  texts_[Edit10] = RealText(span.TypeAP);
  texts_[Edit5] = FixedText(span.SectionB, 2);
  texts_[Edit6] = FixedText(span.SectionH, 2);
}

bool DetailingEditor::Visible(EditorField field) const { return IsSketchEdit(field) ? visible_[field] : true; }

SectionPicture DetailingEditor::Picture() const {
  if (isBeam_) return SectionPicture::Beam;
  const TDetailingMember* member = member_ >= 1 && member_ <= members_.Count() ? &members_[member_] : nullptr;
  if (member != nullptr && selectedSpan_ >= 1 && member->Spans[static_cast<std::size_t>(selectedSpan_ - 1)].SectionB == 0)
    return SectionPicture::Circle;
  return SectionPicture::Rectangle;
}

bool DetailingEditor::SectionFieldEnabled(EditorField field) const {
  switch (Picture()) {
    case SectionPicture::Beam: return true;
    case SectionPicture::Rectangle: return field == Edit5 || field == Edit6;
    case SectionPicture::Circle: return field == Edit6;
  }
  return false;
}

void DetailingEditor::SetText(EditorField field, const std::string& text) {
  if (texts_[field] == text) return;
  texts_[field] = text;
  if (field >= EdDim1 && field <= EdDim6) SupportChanged(field);
}

void DetailingEditor::Put(EditorField field, const std::string& text) { SetText(field, text); }

void DetailingEditor::SupportChanged(EditorField field) {
  if (!visible_[field] || texts_[field].empty()) return;
  const bool left = field <= EdDim3;
  const EditorField whole = left ? EdDim1 : EdDim4;
  const EditorField axis = whole + 1;
  const EditorField rest = whole + 2;
  double value = 0;
  if (!ParseTypedReal(texts_[field], value) || value < 0) {
    Fail(TextId::DetailingInvalidData);
    return;
  }
  if (field == whole) {
    Put(axis, RealText(value / 2));
    Put(rest, RealText(value / 2));
    return;
  }
  double width = 0;
  if (!ParseTypedReal(texts_[whole], width) || value > width) {
    Fail(TextId::DetailingInvalidData);
    return;
  }
  Put(field == axis ? rest : axis, RealText(width - value));
}

bool DetailingEditor::Fail(int textId) {
  reporter_.ShowMessageBox(GetText(textId));
  return false;
}

bool DetailingEditor::Exit(EditorField field) {
  // A field that still shows what the sketch filled in, or what it last stored, stores nothing: a
  // diameter field stands for every mark of its kind in the span and shows one of them, so storing
  // it unedited would give all of them that one diameter. Such a field is read as the number it
  // holds ("22.0" is the 22 shown); other fields show rounded values, so their text is compared.
  if (texts_[field] == filled_[field]) return true;
  if (IsDiameterEdit(field) && SameNumber(texts_[field], filled_[field])) return true;
  const bool stored = Store(field);
  if (stored) filled_[field] = texts_[field];
  return stored;
}

bool DetailingEditor::Store(EditorField field) {
  // Nothing is stored into a member that is not shown as arranged.
  TDetailingMember* member = Shown();
  if (!shownArranged_ || member == nullptr || selectedSpan_ < 1) return true;
  if (IsSketchEdit(field) && (!visible_[field] || texts_[field].empty())) return true;
  if (field >= Edit5) return ExitSection(field);
  if (field >= EdDK10 && field <= EdDK12) return ExitStirrup(field - EdDK10, false);
  if (field >= EdKC1 && field <= EdKC3) return ExitStirrup(field - EdKC1, true);
  if (field == EdDim1 || field == EdDim4) return ExitSupportWidth(field);
  if (field >= EdDK1 && field <= EdDK8) return ExitBarDiameter(field);
  if (field == EdDim7) {
    double value = 0;
    if (!ParseTypedReal(texts_[field], value) || value <= 0) return Fail(TextId::DetailingInvalidData);
    member->Spans[static_cast<std::size_t>(selectedSpan_ - 1)].Length = value / 1000.0 * lengthFactor_;
  }
  return true;  // the counts and the axis halves are not stored
}

bool DetailingEditor::ExitSection(EditorField field) {
  double value = 0;
  const bool positive = field == Edit6;
  if (!ParseTypedReal(texts_[field], value) || value < 0 || (positive && value == 0))
    return Fail(TextId::DetailingInvalidData);
  TDetailingSpan& span = Shown()->Spans[static_cast<std::size_t>(selectedSpan_ - 1)];
  switch (field) {
    case Edit5: span.SectionB = value; break;
    case Edit6: span.SectionH = value; break;
    case Edit7: span.TypeH = value; break;
    case Edit8: span.TypeH1 = value; break;
    case Edit9: span.TypeAT = value; break;
    case Edit10: span.TypeAP = value; break;
    default: assert(false);
  }
  return true;
}

bool DetailingEditor::ExitStirrup(int third, bool spacing) {
  const EditorField field = spacing ? EdKC1 + third : EdDK10 + third;
  double value = 0;
  if (!ParseTypedReal(texts_[field], value) || value <= 0) return Fail(TextId::DetailingInvalidData);
  TStirrups& stirrups = Shown()->Spans[static_cast<std::size_t>(selectedSpan_ - 1)].Stirrups[static_cast<std::size_t>(third)];
  if (spacing) {
    stirrups.StirrupSpacing = value / 10.0;
    return true;
  }
  const int index = TableIndexOf(value);
  if (index == 0) return Fail(TextId::DetailingInvalidDiameter);
  // "8.0" names the 8 mm size as well as "8" does: the size is stored, not the text.
  stirrups.StirrupDiameter = static_cast<std::uint8_t>(std::lround(10.0 * BarDiameter(index)));
  return true;
}

bool DetailingEditor::ExitSupportWidth(EditorField field) {
  double value = 0;
  if (!ParseTypedReal(texts_[field], value) || value < 0) return Fail(TextId::DetailingInvalidData);
  const int support = field == EdDim1 ? selectedSpan_ : selectedSpan_ + 1;
  Shown()->Supports[static_cast<std::size_t>(support - 1)].Width = value / 1000.0 * lengthFactor_;
  return true;
}

bool DetailingEditor::ExitBarDiameter(EditorField field) {
  double value = 0;
  if (!ParseTypedReal(texts_[field], value) || value <= 0) return Fail(TextId::DetailingInvalidData);
  const int index = TableIndexOf(value);
  if (index == 0) return Fail(TextId::DetailingInvalidDiameter);
  TDetailingMember& member = *Shown();
  const int span = selectedSpan_;
  // Only the marks the edit stands for in the span shown change: those that touch it.
  if (isBeam_) {
    for (int k = 0; k < member.MarkCount; ++k) {
      TBarRun& mark = member.Marks[static_cast<std::size_t>(k)];
      if (Touches(mark, span) && BeamMarkOf(field, mark, span)) mark.DiameterIndex = static_cast<std::uint8_t>(index);
    }
    return true;
  }
  bool (*group)(const TBarRun&) = field == EdDK2 || field == EdDK4 ? SecondOrFourthLayer : FirstOrThirdLayer;
  if (field == EdDK8) {
    group = nullptr;
    for (int k = 0; k < member.MarkCount; ++k) {
      const TBarRun& mark = member.Marks[static_cast<std::size_t>(k)];
      if (!Touches(mark, span)) continue;
      if (BottomEndMark(mark)) group = FirstOrThirdLayer;
      else if (SecondLayerMark(mark)) group = SecondOrFourthLayer;
    }
    if (group == nullptr) return true;
  }
  for (int k = 0; k < member.MarkCount; ++k) {
    TBarRun& mark = member.Marks[static_cast<std::size_t>(k)];
    if (Touches(mark, span) && group(mark)) mark.DiameterIndex = static_cast<std::uint8_t>(index);
  }
  RedrawSketch();
  return true;
}

std::optional<EditorField> DetailingEditor::CheckAllSketchEdits() {
  std::optional<EditorField> failed;
  for (EditorField field : CheckOrder)
    if (!Exit(field) && !failed) failed = field;
  return failed;
}

std::optional<EditorField> DetailingEditor::Accept() {
  for (EditorField field : CheckOrder)
    if (!Exit(field)) return field;
  for (int e = EdDK1; e <= EdDK8; ++e)
    if (!Exit(e)) return e;
  return std::nullopt;
}

void DetailingEditor::Delete() {
  if (member_ < 1 || member_ > members_.Count()) return;
  members_.Erase(member_);
  Open();
}

}  // namespace quorvat
