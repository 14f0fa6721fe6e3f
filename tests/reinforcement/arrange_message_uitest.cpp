// Arrange's closing message when many columns are refused, in the program's message box on an
// 800 x 600 screen: each refusal says why and what to change, and the box scrolls with its button
// in sight. Set QUORVAT_SCREENSHOTS to a folder to keep a picture of it in each language.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <string>

#include "core/Language.h"
#include "core/ui/MessageBox.h"
#include "reinforcement/ArrangementRun.h"
#include "reinforcement/ReinforcementTexts.h"

namespace {

using namespace quorvat;

// What Arrange says of twelve refused column lines: per line a segment whose faces 3 and 4 no bars
// of 16 to 25 serve, and a shortfall on face 1 of another segment.
std::string RefusalMessage() {
  std::string text = GetText(TextId::ArrangementIncomplete);
  for (int c = 1; c <= 12; ++c) {
    const std::string name = "C" + std::to_string(c);
    const ArrangementNote reason{.Problem = ArrangementProblem::ColumnFaceTooSmall, .Value = 3, .Face = 3,
                                 .Required = 25.0, .Provided = 14.73, .Diameter = 25, .Smallest = 16,
                                 .Width = 0.3, .Depth = 0.3};
    const ArrangementNote shortfall{.Problem = ArrangementProblem::ShortSegment, .Value = 2, .Face = 1,
                                    .Required = 12.0, .Provided = 10.18};
    for (const ArrangementNote& note : {reason, shortfall}) text += "\n" + ArrangementNoteLine(name, note, {}, false);
  }
  return text;
}

TEST(ArrangeMessage, ALongRefusalScrollsWithItsButtonOnTheScreenInBothLanguages) {
  for (const int language : {LanguageVietnamese, LanguageEnglish}) {
    SetCurrentLanguage(language);
    const std::string text = RefusalMessage();
    // Why, and what to change, in the words of the language.
    if (language == LanguageEnglish) {
      EXPECT_NE(text.find("C7, segment 3, sides 3 and 4, each: 25.00 cm2 asked; no bars of 16 to 25 mm"), std::string::npos)
          << text;
      EXPECT_NE(text.find("Enlarge the section, or allow larger bars"), std::string::npos);
      EXPECT_EQ(text.find("span"), std::string::npos);
    } else {
      EXPECT_NE(text.find("C7, đoạn cột 3, mặt 3 và 4, mỗi mặt: cần 25.00 cm2"), std::string::npos) << text;
      EXPECT_NE(text.find("Hãy tăng tiết diện"), std::string::npos);
      EXPECT_EQ(text.find("nhịp"), std::string::npos);
    }
    TfmCDMessage box;
    box.SetMessage(QString::fromStdString(text));
    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
    const QRect screen = box.screen()->availableGeometry();
    EXPECT_LE(box.frameGeometry().height(), screen.height());
    EXPECT_TRUE(screen.contains(box.mapToGlobal(box.BtnOK->geometry().bottomRight())));
    QScrollArea* scroll = box.MessageScroll();
    ASSERT_NE(scroll, nullptr);
    QScrollBar* bar = scroll->verticalScrollBar();
    EXPECT_GT(bar->maximum(), 0);
    // The keys scroll it: End to its last line, Home back.
    QTest::keyClick(&box, Qt::Key_End);
    EXPECT_EQ(bar->value(), bar->maximum());
    if (const QByteArray folder = qgetenv("QUORVAT_SCREENSHOTS"); !folder.isEmpty()) {
      box.grab().save(QString::fromUtf8(folder) + (language == LanguageEnglish ? "/arrange_en.png" : "/arrange_vi.png"));
    }
    QTest::keyClick(&box, Qt::Key_Home);
    EXPECT_EQ(bar->value(), 0);
    // A short message afterwards sits in the box as before, centred, without a scroll bar.
    box.SetMessage(QStringLiteral("Xong"));
    EXPECT_EQ(box.MessageScroll(), nullptr);
    EXPECT_EQ(box.size(), QSize(292, 73));
  }
  SetCurrentLanguage(LanguageVietnamese);
}

}  // namespace
