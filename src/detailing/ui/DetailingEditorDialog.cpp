// The detailing editor dialog: the logic's state shown in the list, the strip, the sketch with its
// overlay edits and the section panel; exit handlers run when the focus leaves an edit.
#include "detailing/ui/DetailingEditorDialog.h"

#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QSignalBlocker>

#include "core/Tcvn3.h"
#include "core/ui/Fonts.h"
#include "core/ui/FormTranslation.h"
#include "core/ui/SelectAllOnClick.h"
#include "detailing/ui/BeamSectionPicture.h"
#include "detailing/ui/DetailingEditorWidgets.h"
#include "shell/ui/DialogHelpUi.h"
#include "shell/ui/FileCommandsUi.h"
#include "ui_DetailingEditorDialog.h"

namespace quorvat {

namespace {
constexpr int kFontPixels = 11;
constexpr int kHelpContext = 99;
}  // namespace

// The editor is built over `members_`, which the header declares before `editor_`, so the copy of
// the model's members is already constructed when the editor receives it; swapping those two
// declarations would hand the editor an unbuilt table.
TfrmSuaBV::TfrmSuaBV(const Model& model, Reporter& reporter, QWidget* parent)
    : QDialog(parent),
      ui_(std::make_unique<Ui::TfrmSuaBV>()),
      members_(model.DetailingMembers),
      editor_(members_, model.LengthFactor, reporter) {
  ui_->setupUi(this);
  // 21 pixels taller than the buttons' row needs: the required areas' line stands below it.
  setFixedSize(545, 472);
  setFont(ProgramSansFont(kFontPixels));
  auto* u = ui_.get();

  // The strip, sketch and pictures are parented to the panels, so Qt deletes them with the dialog;
  // the raw pointers only reach them.
  strip_ = new SpanStrip(editor_, u->Panel1);
  strip_->move(2, 2);
  // A press goes through StripPress, so the logic acts first and the fields and painted widgets
  // are then refreshed from it.
  strip_->onPress = [this](int x, int y, bool left) { StripPress(x, y, left); };
  sketch_ = new SpanSketch(editor_, u->Panel2);
  sketch_->move(SketchInPanel, SketchInPanel);
  // The order matters: ShowState shows index 0 for a beam, 1 for a rectangle and 2 for a circle.
  pictures_ = {new BeamSectionPicture(u->Panel3), new ColumnSectionPicture(false, u->Panel3),
               new ColumnSectionPicture(true, u->Panel3)};
  pictures_[0]->setObjectName(QStringLiteral("Image1"));
  for (QWidget* picture : pictures_) picture->setGeometry(3, 3, 199, 142);

  // The overlay edits: frameless black fields with window-coloured text over the sketch.
  for (int e = 0; e < SketchEditCount; ++e) {
    // The first SketchEditCount slots of `fields_` are these overlay edits; they start hidden, and
    // ShowState shows those the logic makes visible.
    const SketchEditPlace& place = PlaceOf(static_cast<SketchEdit>(e));
    auto* edit = new QLineEdit(u->Panel2);
    edit->setObjectName(QString::fromLatin1(place.Name));
    edit->setFrame(false);
    const SketchEditRect rect = RectOf(static_cast<SketchEdit>(e));
    edit->setGeometry(rect.X, rect.Y, rect.Width, rect.Height);
    edit->setTextMargins(0, 0, 0, 0);
    edit->setStyleSheet(QStringLiteral("QLineEdit { background: black; color: palette(window); border: none; padding: 0; }"));
    // EdDim7 takes at most 5 characters; every other overlay edit takes its place's own count.
    edit->setMaxLength(e == EdDim7 ? 5 : place.Characters);
    // Edits up to EdSL8 only display values and cannot be typed into.
    edit->setReadOnly(e <= EdSL8);
    edit->hide();
    fields_[e] = edit;
  }
  // The six section-panel edits fill the slots after the overlay edits, each with its label, so
  // `labels_` is set only where ShowState reads it.
  const struct {
    EditorField field;
    QLineEdit* edit;
    QLabel* label;
  } section[] = {{Edit5, u->Edit5, u->Label1}, {Edit6, u->Edit6, u->Label4}, {Edit7, u->Edit7, u->Label2},
                 {Edit8, u->Edit8, u->Label7}, {Edit9, u->Edit9, u->Label3}, {Edit10, u->Edit10, u->Label6}};
  for (const auto& s : section) {
    fields_[s.field] = s.edit;
    labels_[s.field] = s.label;
  }
  for (int f = 0; f < EditorFieldCount; ++f) {
    QLineEdit* edit = fields_[f];
    SelectAllOnClick::Install(edit);
    edit->installEventFilter(this);
    // While `showing_` is set, ShowState is filling the fields, so its setText must not be fed
    // back into SetText and redrawn again.
    connect(edit, &QLineEdit::textChanged, this, [this, f](const QString& text) {
      if (showing_) return;
      editor_.SetText(static_cast<EditorField>(f), text.toStdString());
      ShowState();
    });
  }

  // FillMemberList blocks this signal, so only a user's choice reaches ListBoxClick.
  connect(u->ListBox, &QListWidget::currentRowChanged, this, [this] {
    if (!showing_) ListBoxClick();
  });
  connect(u->BtnXoa, &QPushButton::clicked, this, &TfrmSuaBV::BtnXoaClick);
  connect(u->BtnOK, &QPushButton::clicked, this, &TfrmSuaBV::BtnOKClick);
  connect(u->BtnCancel, &QPushButton::clicked, this, [this] { done(2); });
  ConnectDialogHelp(this, u->BtnHelp, kHelpContext);
  PrepareForm(this);
}

TfrmSuaBV::~TfrmSuaBV() = default;

void TfrmSuaBV::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Set up once: a message box over the dialog re-activates it, and must not send it back to
  // member 1 nor repeat a "not arranged" message.
  if (opened_) return;
  opened_ = true;
  // Open runs before FillMemberList, which reads the logic's member names and its selected member.
  editor_.Open();
  FillMemberList();
  ShowState();
}

void TfrmSuaBV::FillMemberList() {
  const QSignalBlocker blocker(ui_->ListBox);
  ui_->ListBox->clear();
  for (const std::string& name : editor_.MemberNames()) ui_->ListBox->addItem(QString::fromStdString(Tcvn3ToUtf8(name)));
  // SelectedMember counts from 1 and rows from 0, so member 3 selects row 2.
  ui_->ListBox->setCurrentRow(editor_.SelectedMember() - 1);
}

void TfrmSuaBV::ListBoxClick() {
  const int row = ui_->ListBox->currentRow();
  // The row is -1 when the list is empty or nothing is selected.
  if (row < 0) return;
  editor_.SelectMember(row + 1);
  ShowState();
}

void TfrmSuaBV::ShowState() {
  showing_ = true;
  for (int f = 0; f < EditorFieldCount; ++f) {
    QLineEdit* edit = fields_[f];
    const QString text = QString::fromStdString(editor_.Text(static_cast<EditorField>(f)));
    // Text is set only when it differs, so the field being typed in keeps its cursor and
    // selection.
    if (edit->text() != text) edit->setText(text);
    if (f < SketchEditCount) {
      edit->setVisible(editor_.Visible(static_cast<EditorField>(f)));
      // Raised so an overlay edit stays above the sketch painted under it.
      edit->raise();
    } else {
      const bool enabled = editor_.SectionFieldEnabled(static_cast<EditorField>(f));
      edit->setEnabled(enabled);
      labels_[f]->setEnabled(enabled);
    }
  }
  // Each picture is shown only when Picture() names it.
  const SectionPicture picture = editor_.Picture();
  pictures_[0]->setVisible(picture == SectionPicture::Beam);
  pictures_[1]->setVisible(picture == SectionPicture::Rectangle);
  pictures_[2]->setVisible(picture == SectionPicture::Circle);
  ui_->RequiredAreas->setText(QString::fromStdString(editor_.RequiredAreasText()));
  showing_ = false;
  // The repaints are asked for after `showing_` is cleared, once every field holds the logic's
  // state.
  strip_->update();
  sketch_->update();
}

void TfrmSuaBV::StripPress(int x, int y, bool left) {
  editor_.StripClick(x, y, left);
  ShowState();
}

bool TfrmSuaBV::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusOut) {
    const auto reason = static_cast<QFocusEvent*>(event)->reason();
    // Leaving for a message box or another window is not leaving the field; Cancel needs no
    // checks, and OK runs them all itself (once, so a failure is not reported twice).
    const QWidget* next = QApplication::focusWidget();
    const bool left = reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason &&
                      next != ui_->BtnCancel && next != ui_->BtnOK;
    for (int f = 0; f < EditorFieldCount && left; ++f) {
      if (fields_[f] != watched) continue;
      // Only the edit being left gets its exit handler, and then the state is shown again.
      editor_.Exit(static_cast<EditorField>(f));
      ShowState();
      break;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void TfrmSuaBV::BtnOKClick() {
  // Accept answers with the first field that fails; that field gets the focus with its text
  // selected, and the dialog stays open.
  if (const auto failed = editor_.Accept()) {
    ShowState();
    QLineEdit* edit = fields_[*failed];
    edit->setFocus(Qt::OtherFocusReason);
    edit->selectAll();
    return;
  }
  done(1);
}

void TfrmSuaBV::BtnXoaClick() {
  // Delete changes the member list, so it is refilled before the state is shown.
  editor_.Delete();
  FillMemberList();
  ShowState();
}

}  // namespace quorvat
