// The detailing editor's logic (`TfrmSuaBV` without its window): the member list, the member and
// span shown, the span strip, the section panel, the overlay edits with their checks and stores,
// Delete and OK, all on the editor's copy of the detailing members.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/Bien.h"
#include "core/Reporter.h"
#include "detailing/DetailingSketchPlan.h"

namespace quorvat {

// Every text field of the editor: the overlay edits of the sketch by their `SketchEdit` numbers,
// then the section panel's.
using EditorField = int;
inline constexpr EditorField Edit5 = SketchEditCount;  // bd = SectionB
inline constexpr EditorField Edit6 = Edit5 + 1;        // hd = SectionH
inline constexpr EditorField Edit7 = Edit5 + 2;        // h = TypeH
inline constexpr EditorField Edit8 = Edit5 + 3;        // h1 = TypeH1
inline constexpr EditorField Edit9 = Edit5 + 4;        // a = TypeAT
inline constexpr EditorField Edit10 = Edit5 + 5;       // a1 = TypeAP
inline constexpr EditorField EditorFieldCount = Edit5 + 6;

// Which of the three section pictures the panel shows.
enum class SectionPicture { Beam, Rectangle, Circle };

// One span on the strip, in pixels before the strip's offset.
struct TStripSpan {
  int Left = 0;
  int Right = 0;
  bool Selected = false;
  double Elevation = 0.0;
  double StartPosition = 0.0;
  double EndPosition = 0.0;
};

inline constexpr int StripOffset = 15;
inline constexpr int StripLength = 500;
inline constexpr int StripLineY = 25;

class DetailingEditor {
 public:
  using Members = CountedTable<TDetailingMember, MaxDetailingMembers>;
  DetailingEditor(Members& members, int lengthFactor, Reporter& reporter);

  // The opening steps: the list filled, member 1 selected and shown. Run once when the dialog
  // first shows, never again on a later activation.
  void Open();

  std::vector<std::string> MemberNames() const;  // TCVN3, as the table holds them
  int SelectedMember() const { return member_; }  // 1-based; 0 with an empty list
  // `ListBoxClick` for member `index` (1-based): a member that is not arranged, or has no span,
  // shows the message once and blanks the strip and the sketch.
  void SelectMember(int index);

  bool ShownArranged() const { return shownArranged_; }
  bool IsBeam() const { return isBeam_; }
  const std::vector<TStripSpan>& StripSpans() const { return stripSpans_; }
  const std::vector<std::uint8_t>& StripSupportKinds() const { return stripSupportKinds_; }
  int StripSpanWidth() const { return stripSpanWidth_; }
  int SelectedSpan() const { return selectedSpan_; }
  int LengthFactor() const { return lengthFactor_; }

  // `PaintBoxMouseDown`: the sketch edits are checked first, whatever was clicked.
  void StripClick(int x, int y, bool leftButton);

  // The sketch of the span shown, as last laid out (`RedrawSketch`); empty while nothing is shown.
  const std::optional<SketchPlan>& Sketch() const { return sketch_; }

  // What the design requires of the span shown, as the last arrangement read it: a beam's bottom
  // and top, a column's faces 1 and 2 about axis 3 and faces 3 and 4 about axis 2 (the largest of
  // the span's thirds, cm2). Empty while nothing is shown.
  std::string RequiredAreasText() const;

  const std::string& Text(EditorField field) const { return texts_[field]; }
  bool Visible(EditorField field) const;
  // The section panel: the picture and whether a field's label and edit are enabled.
  SectionPicture Picture() const;
  bool SectionFieldEnabled(EditorField field) const;

  // Typing into a field; the support-dimension fields run their change handlers.
  void SetText(EditorField field, const std::string& text);
  // The field's exit handler: checks and stores. False (with its message shown) when it failed. A
  // field that still shows what the sketch filled in (or what it last stored) stores nothing.
  bool Exit(EditorField field);
  // Every sketch and section field's exit handler in turn; the first field that failed, if any.
  std::optional<EditorField> CheckAllSketchEdits();
  // OK: the same checks and then the bar diameters. The first failure stops it with its message,
  // and the dialog stays open with that field focused; nullopt means the dialog may close.
  std::optional<EditorField> Accept();
  // Erases the selected member; the list then shows member 1 (or nothing when it was the only one).
  void Delete();

 private:
  TDetailingMember* Shown();
  void ShowMember(int index);
  void RedrawSketch();
  void ShowSectionValues();
  void Blank();
  bool Fail(int textId);
  bool Store(EditorField field);
  bool ExitSection(EditorField field);
  bool ExitStirrup(int third, bool spacing);
  bool ExitSupportWidth(EditorField field);
  bool ExitBarDiameter(EditorField field);
  void SupportChanged(EditorField field);
  void Put(EditorField field, const std::string& text);

  Members& members_;
  int lengthFactor_;
  Reporter& reporter_;
  int member_ = 0;
  bool shownArranged_ = false;
  bool isBeam_ = false;
  std::vector<TStripSpan> stripSpans_;
  std::vector<std::uint8_t> stripSupportKinds_;
  int stripSpanWidth_ = 0;
  int selectedSpan_ = 0;
  std::optional<SketchPlan> sketch_;
  std::array<std::string, EditorFieldCount> texts_{};
  // What each field showed when the sketch filled it in, or what its exit handler last stored.
  std::array<std::string, EditorFieldCount> filled_{};
  std::array<bool, SketchEditCount> visible_{};
};

}  // namespace quorvat
