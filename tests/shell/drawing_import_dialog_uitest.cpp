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
  for (int language : {0, 1}) {
    SwitchLanguage(language);
    TfmOpenDWG dialog;
    EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8("Nhập từ tệp tin DXF"));
    ASSERT_EQ(dialog.cbFileType->count(), 2);
    EXPECT_EQ(dialog.cbFileType->itemText(0), QString::fromUtf8("Tệp tin DXF (*.dxf)"));
    dialog.cbFileTypeChange();  // as on showing
    EXPECT_EQ(dialog.Mask(), QStringList{QStringLiteral("*.dxf")});
    EXPECT_EQ(dialog.radio_TrucDung->title(), QString::fromUtf8("Trục đứng"));
    EXPECT_EQ(dialog.radio_TrucDung->findChildren<QRadioButton*>().size(), 3);
    EXPECT_EQ(dialog.ChosenAxis(), VerticalAxis::Z);
    dialog.ChooseAxis(VerticalAxis::Y);
    EXPECT_EQ(dialog.ChosenAxis(), VerticalAxis::Y);
  }
}

}  // namespace
