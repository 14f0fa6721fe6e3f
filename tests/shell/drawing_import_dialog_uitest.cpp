// The drawing import dialog: caption and file types for DXF drawings, and the vertical-axis choice.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QGroupBox>
#include <QRadioButton>

#include "core/Language.h"
#include "shell/ui/DrawingImportDialog.h"

using namespace quorvat;

namespace {

TEST(DrawingImportDialog, OffersDxfFilesAndStartsWithTheZAxisUp) {
  struct Row {
    int language;
    const char* title;
    const char* fileType;
    const char* axisGroup;
    const char* firstAxis;
  };
  const Row rows[] = {
      {LanguageVietnamese, "Nhập từ tệp tin DXF", "Tệp tin DXF (*.dxf)", "Trục đứng", "Trục Z"},
      {LanguageEnglish, "Import from DXF file", "DXF files (*.dxf)", "Vertical axis", "Z axis"},
  };
  for (const Row& row : rows) {
    SwitchLanguage(row.language);
    TfmOpenDWG dialog;
    EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8(row.title));
    // Only the first of the two file-type items is checked by text; the count of 2 is checked
    // first so that itemText(0) exists.
    ASSERT_EQ(dialog.cbFileType->count(), 2);
    EXPECT_EQ(dialog.cbFileType->itemText(0), QString::fromUtf8(row.fileType));
    // The dialog is never shown in this test, so Mask() is filled only by calling this handler
    // directly.
    dialog.cbFileTypeChange();  // as on showing
    EXPECT_EQ(dialog.Mask(), QStringList{QStringLiteral("*.dxf")});
    EXPECT_EQ(dialog.radio_TrucDung->title(), QString::fromUtf8(row.axisGroup));
    // The first of the three radio buttons carries the Z label, and ChosenAxis() starts at Z
    // before ChooseAxis switches it to Y.
    ASSERT_EQ(dialog.radio_TrucDung->findChildren<QRadioButton*>().size(), 3);
    EXPECT_EQ(dialog.radio_TrucDung->findChildren<QRadioButton*>()[0]->text(), QString::fromUtf8(row.firstAxis));
    EXPECT_EQ(dialog.ChosenAxis(), VerticalAxis::Z);
    dialog.ChooseAxis(VerticalAxis::Y);
    EXPECT_EQ(dialog.ChosenAxis(), VerticalAxis::Y);
  }
  // The last row leaves English in force, so the language is set back to Vietnamese for whatever
  // runs after this test.
  SwitchLanguage(LanguageVietnamese);
}

}  // namespace
