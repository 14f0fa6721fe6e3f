// The thin window over the axis-list working copy.
#include "templates/ui/AxisListDialog.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include "core/Tcvn3.h"
#include "core/ui/Fonts.h"
#include "core/ui/FormTranslation.h"
#include "core/ui/SelectAllOnClick.h"
#include "templates/ui/FieldRefusalBox.h"
#include "shell/HelpPages.h"
#include "shell/ui/DialogHelpUi.h"

namespace quorvat {

namespace {
constexpr int kFontPixels = 11;
constexpr int kListFontPixels = 12;
}  // namespace

AxisListDialog::AxisListDialog(GridAxisEditor editor, QWidget* parent) : QDialog(parent), editor_(std::move(editor)) {}

void AxisListDialog::Wire() {
  setFont(ProgramSansFont(kFontPixels));
  const char* names[GridAxisEditor::FieldCount] = {"EdTen", "EdSoluong", "EdTongKc", "EdTenTruc", "EdTenTruc0"};
  for (int f = 0; f < GridAxisEditor::FieldCount; ++f) {
    QLineEdit* edit = findChild<QLineEdit*>(QLatin1String(names[f]));
    Q_ASSERT(edit != nullptr);
    edits_[static_cast<std::size_t>(f)] = edit;
    SelectAllOnClick::Install(edit);
    connect(edit, &QLineEdit::textChanged, this, [this, f](const QString& text) {
      if (!showing_) editor_.SetText(static_cast<GridAxisEditor::Field>(f), text.toStdString());
    });
  }
  const char* axisNames[3] = {"RadioX", "RadioY", "RadioZ"};
  for (int a = 0; a < 3; ++a) {
    QRadioButton* radio = findChild<QRadioButton*>(QLatin1String(axisNames[a]));
    Q_ASSERT(radio != nullptr);
    axes_[static_cast<std::size_t>(a)] = radio;
    connect(radio, &QRadioButton::clicked, this, [this, a] {
      editor_.SwitchAxis(a);
      Show();
    });
  }
  list_ = findChild<QListWidget*>(QStringLiteral("ListBox"));
  Q_ASSERT(list_ != nullptr);
  list_->setFont(ProgramMonoFont(kListFontPixels));
  connect(list_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    editor_.ClickRow(list_->row(item));
    Show();
  });
  connect(findChild<QPushButton*>(QStringLiteral("BitBtThem")), &QPushButton::clicked, this,
          [this] { Operation(&GridAxisEditor::Add); });
  connect(findChild<QPushButton*>(QStringLiteral("BitBtSua")), &QPushButton::clicked, this,
          [this] { Operation(&GridAxisEditor::Modify); });
  connect(findChild<QPushButton*>(QStringLiteral("BitBtXoa")), &QPushButton::clicked, this,
          [this] { Operation(&GridAxisEditor::Erase); });
  connect(findChild<QPushButton*>(QStringLiteral("BtnOK")), &QPushButton::clicked, this, [this] {
    if (auto refusal = editor_.CheckName0()) {
      ShowFieldRefusal(*refusal, Edit(GridAxisEditor::Name0Field));
      return;
    }
    if (Accept()) done(1);
  });
  connect(findChild<QPushButton*>(QStringLiteral("BtnCancel")), &QPushButton::clicked, this, [this] { done(2); });
  // The grid lines and the space frame's axes are described with the Geometry menu.
  ConnectDialogHelp(this, findChild<QPushButton*>(QStringLiteral("BtnHelp")), GeometryMenuPage);
  PrepareForm(this);
  Show();
}

void AxisListDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  editor_.Activate();
  Show();
}

void AxisListDialog::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    Operation(&GridAxisEditor::Add);
    return;
  }
  if (event->key() == Qt::Key_Escape) {
    done(2);
    return;
  }
  QDialog::keyPressEvent(event);
}

void AxisListDialog::Operation(std::optional<FieldRefusal> (GridAxisEditor::*operation)()) {
  const std::optional<FieldRefusal> refusal = (editor_.*operation)();
  Show();
  if (refusal) ShowFieldRefusal(*refusal, Edit(static_cast<GridAxisEditor::Field>(refusal->Field)));
}

void AxisListDialog::Show() {
  showing_ = true;
  list_->clear();
  for (const std::string& row : editor_.Rows()) list_->addItem(QString::fromStdString(Tcvn3ToUtf8(row)));
  // The row last clicked stays marked.
  const int row = editor_.CurrentPosition() - 1;
  if (row >= 0 && row < list_->count()) list_->setCurrentRow(row);
  for (int f = 0; f < GridAxisEditor::FieldCount; ++f) {
    const QString text = QString::fromStdString(editor_.Text(static_cast<GridAxisEditor::Field>(f)));
    if (edits_[static_cast<std::size_t>(f)]->text() != text) edits_[static_cast<std::size_t>(f)]->setText(text);
  }
  axes_[static_cast<std::size_t>(editor_.ShownAxis())]->setChecked(true);
  Edit(editor_.Focus())->setFocus(Qt::OtherFocusReason);
  showing_ = false;
}

}  // namespace quorvat
