// The README's road from a sample to its drawings, walked in the installed program's window: each
// step's menu is there under the texts the README gives (English and Vietnamese), is enabled when
// the engineer gets to it, and does its work; at the end the beam and column drawings stand beside
// the model.
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "common/ProgramWindow.h"
#include "common/TestHome.h"
#include "core/Paths.h"
#include "shell/ProgramContext.h"

using namespace quorvat;
namespace fs = std::filesystem;

namespace {

// One step of the README: the menu bar's menu, the item (menu or action names of the menu tables,
// outermost first) and the handler the item runs; the path as the README writes it in both
// languages.
struct Step {
  std::vector<const char*> names;
  const char* handler;
  const char* english;
  const char* vietnamese;
};

const Step kRoad[] = {
    {{"MnPhanTich", "MnTinh"}, "MnTinhtoanClick", "Analyze > Run", "Phân tích > Tính"},
    {{"MnKetqua", "MnKQBanve"}, "MnKQBanveClick", "Result > Detailing drawings", "Kết quả > Bản vẽ"},
    {{"MnThep", "MnBotri"}, "MnBotriClick", "Steel > Arrange", "Thép > Bố trí"},
    {{"MnBanve", "MnXuatraDXF"}, "MnXuatraDXFClick", "Drawing > Export to \\*.DXF", "Chuyển Pelvor > Xuất ra \\*.DXF"},
};

// The text a menu or item shows, without its accelerator mark.
std::string Shown(QString text) { return text.remove(QLatin1Char('&')).toStdString(); }

class ReadmeRoad : public qvtest::ProgramWindowTest {
 protected:
  // The path of `names` as the window shows it now, " > " between the parts ("*" written "\*" as
  // the README's Markdown has it).
  std::string ShownPath(const std::vector<const char*>& names) {
    std::string path;
    for (std::size_t k = 0; k < names.size(); ++k) {
      const QString name = QString::fromLatin1(names[k]);
      QString text;
      if (k + 1 < names.size()) {
        QMenu* menu = window.Menu(name);
        if (menu == nullptr) return "no menu " + std::string(names[k]);
        text = menu->title();
      } else {
        QAction* action = window.Action(name);
        if (action == nullptr) return "no item " + std::string(names[k]);
        text = action->text();
      }
      path += (k == 0 ? "" : " > ") + Shown(text);
    }
    std::string escaped;
    for (char c : path) escaped += c == '*' ? std::string("\\*") : std::string(1, c);
    return escaped;
  }
};

TEST_F(ReadmeRoad, TheMenusAreTheReadmes) {
  const std::string readme = qvtest::ReadBytes(fs::path(QUORVAT_SOURCE_DIR) / "README.md");
  for (const Step& step : kRoad) {
    EXPECT_NE(readme.find(std::string("**") + step.english + "**"), std::string::npos) << step.english;
    EXPECT_NE(readme.find(std::string("**") + step.vietnamese + "**"), std::string::npos) << step.vietnamese;
  }
  // The menus of the drawing mode are built with the others; their texts follow the language.
  SwitchLanguage(LanguageEnglish);
  for (const Step& step : kRoad) EXPECT_EQ(ShownPath(step.names), step.english);
  SwitchLanguage(LanguageVietnamese);
  for (const Step& step : kRoad) EXPECT_EQ(ShownPath(step.names), step.vietnamese);
}

TEST_F(ReadmeRoad, FromTheBuildingToItsDrawings) {
  const fs::path folder = qvtest::TestHome() / "samples";
  fs::copy(fs::path(ResolveProgramFolder()) / "samples", folder);
  const std::string path = (folder / "NHA3TANG.QVM").string();
  ::setenv("QUORVAT_BATCH", "1", 1);
  // File > Open, by the recent-file list's road (the file dialog is the only difference).
  window.program().services().openRecentFile(path);
  ASSERT_EQ(model.ModelFileName, path) << (reporter.messages.empty() ? "" : reporter.messages.front());
  for (const Step& step : kRoad) {
    SCOPED_TRACE(step.english);
    OpenMenu(step.names.front());
    QAction* item = window.Action(QString::fromLatin1(step.names.back()));
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->isEnabled());
    reporter.messages.clear();
    window.RunCommand(QString::fromLatin1(step.handler));
    if (std::string(step.handler) != "MnXuatraDXFClick") {
      EXPECT_TRUE(reporter.messages.empty()) << reporter.messages.front();
    }
  }
  ::unsetenv("QUORVAT_BATCH");
  EXPECT_TRUE(model.ResultsLocked);
  EXPECT_EQ(window.Mode(), ShellMode::Drawing);
  EXPECT_TRUE(model.BarsArranged);
  // The export ends by naming the drawings it wrote.
  ASSERT_EQ(reporter.messages.size(), 1u);
  for (const char* drawing : {"NHA3TANG_dam.dxf", "NHA3TANG_cot.dxf"}) {
    EXPECT_TRUE(fs::exists(folder / drawing)) << drawing;
    EXPECT_NE(reporter.messages.front().find(drawing), std::string::npos) << reporter.messages.front();
  }
}

}  // namespace
