// The help pages against the program: every help context the code opens has its page in both
// languages, every link of every page leads somewhere, and the pictures the pages show are drawn.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFileSystemModel>
#include <QImage>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QString>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "HelpPictures.h"
#include "common/TestHome.h"
#include "core/Language.h"
#include "core/ui/FileDialog.h"
#include "core/ui/FormTranslation.h"
#include "shell/HelpPages.h"
#include "shell/ShellTexts.h"
#include "view/ResultReports.h"

namespace {

using namespace quorvat;
namespace fs = std::filesystem;

const fs::path kRepo = fs::path(QUORVAT_TEST_DATA_DIR) / ".." / "..";
const fs::path kHelp = kRepo / "data" / "help";

std::string ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The help contexts the code opens, by where each is given: a named constant whose name ends in
// "Help" or "HelpContext" (the dialogs' own and the geometry dialogs' shared ones), a number
// passed to OpenDialogHelp itself, and the contexts of the result reports.
std::map<int, std::string> ContextsInTheCode() {
  std::map<int, std::string> contexts;
  const std::regex named(R"(constexpr\s+int\s+(\w*(?:Help|HelpContext))\s*=\s*(\d+)\s*;)");
  const std::regex literal(R"(OpenDialogHelp\(\s*(\d+)\s*\))");
  for (const auto& entry : fs::recursive_directory_iterator(kRepo / "src")) {
    const std::string ext = entry.path().extension().string();
    if (ext != ".h" && ext != ".cpp") continue;
    const std::string text = ReadText(entry.path());
    const std::string where = entry.path().filename().string();
    for (std::sregex_iterator m(text.begin(), text.end(), named), end; m != end; ++m)
      contexts.emplace(std::stoi((*m)[2]), where + " " + (*m)[1].str());
    for (std::sregex_iterator m(text.begin(), text.end(), literal), end; m != end; ++m)
      contexts.emplace(std::stoi((*m)[1]), where);
  }
  for (ResultReportKind kind : {ResultReportKind::MemberForces, ResultReportKind::MemberDesign,
                                ResultReportKind::JointDisplacements, ResultReportKind::JointReactions}) {
    ResultReport report;
    report.kind = kind;
    contexts.emplace(ReportHelpContext(report), "result report");
  }
  contexts.erase(HelpContents);  // the contents: the index page
  return contexts;
}

std::vector<fs::path> Pages(const char* language) {
  std::vector<fs::path> pages;
  for (const auto& entry : fs::directory_iterator(kHelp / language))
    if (entry.path().extension() == ".html") pages.push_back(entry.path());
  std::sort(pages.begin(), pages.end());
  return pages;
}

TEST(HelpPages, EveryContextTheCodeOpensHasAPageInBothLanguages) {
  const std::map<int, std::string> contexts = ContextsInTheCode();
  // The scan finds the contexts however they are written: a named constant of a dialog, a shared
  // constant, a number handed to a list form, a report's context.
  for (int known : {8, 22, 46, 56, 84, 107}) EXPECT_TRUE(contexts.count(known)) << known;
  EXPECT_GE(contexts.size(), 25u);
  for (const char* language : {"vi", "en"}) {
    EXPECT_TRUE(fs::is_regular_file(kHelp / language / "index.html")) << language;
    for (const auto& [context, where] : contexts)
      EXPECT_TRUE(fs::is_regular_file(kHelp / language / (std::to_string(context) + ".html")))
          << language << "/" << context << ".html for " << where;
  }
}

TEST(HelpPages, BothLanguagesHaveTheSamePages) {
  std::vector<std::string> vi, en;
  for (const fs::path& p : Pages("vi")) vi.push_back(p.filename().string());
  for (const fs::path& p : Pages("en")) en.push_back(p.filename().string());
  EXPECT_EQ(vi, en);
}

TEST(HelpPages, EveryLinkLeadsToAPageAnAnchorOrAPictureThatIsDrawn) {
  const std::vector<std::string> names = HelpPictureNames();
  const std::set<std::string> drawn(names.begin(), names.end());
  const std::regex link(R"re((href|src)\s*=\s*"([^"]*)")re", std::regex::icase);
  int checked = 0;
  for (const char* language : {"vi", "en"}) {
    for (const fs::path& page : Pages(language)) {
      const std::string text = ReadText(page);
      for (std::sregex_iterator m(text.begin(), text.end(), link), end; m != end; ++m) {
        const std::string target = (*m)[2];
        const std::string where = page.filename().string() + " -> " + target;
        if (target.rfind("http://", 0) == 0 || target.rfind("https://", 0) == 0) continue;
        ++checked;
        ASSERT_FALSE(target.empty()) << language << "/" << where;
        const std::size_t hash = target.find('#');
        const std::string file = target.substr(0, hash);
        const fs::path resolved = file.empty() ? page : page.parent_path() / file;
        if (file.rfind("pictures/", 0) == 0) {
          const fs::path picture(file);
          EXPECT_EQ(picture.extension(), ".png") << language << "/" << where;
          EXPECT_TRUE(drawn.count(picture.stem().string())) << language << "/" << where << " is not drawn";
          continue;
        }
        ASSERT_TRUE(fs::is_regular_file(resolved)) << language << "/" << where;
        if (hash != std::string::npos) {
          const std::string anchor = target.substr(hash + 1);
          EXPECT_NE(ReadText(resolved).find("name=\"" + anchor + "\""), std::string::npos) << language << "/" << where;
        }
      }
    }
  }
  EXPECT_GT(checked, 100);
}

TEST(HelpPictures, EveryDialogIsDrawnInBothLanguages) {
  const fs::path folder = qvtest::TestHome() / "help";
  EXPECT_TRUE(WriteHelpPictures(folder.string(), (kRepo / "samples").string()).empty());
  for (const char* language : {"vi", "en"}) {
    for (const std::string& name : HelpPictureNames()) {
      const QImage image(QString::fromStdString((folder / language / "pictures" / (name + ".png")).string()));
      ASSERT_FALSE(image.isNull()) << language << "/" << name;
      // A dialog, not an empty scrap: wider and taller than its buttons alone.
      EXPECT_GT(image.width(), 120) << language << "/" << name;
      EXPECT_GT(image.height(), 60) << language << "/" << name;
    }
  }
  // Each language's picture shows that language's texts.
  const auto picture = [&](const char* language) {
    return QImage(QString::fromStdString((folder / language / "pictures" / "options.png").string()));
  };
  EXPECT_NE(picture("vi"), picture("en"));
}

// The Open dialog is pictured in a clean folder of the sample models, with the model files' type
// in the page's language (once it showed the build folder and another program's file type), and
// the detailing editor and the result reports on the sample building, analysed and arranged (once
// an empty dialog and empty lists).
TEST(HelpPictures, OpenDialogAndDetailingEditorShowTheSamples) {
  const HelpPictureSamples samples((kRepo / "samples").string());
  ASSERT_TRUE(samples.Building()) << samples.Failure();
  const int before = CurrentLanguage();
  for (const int language : {LanguageVietnamese, LanguageEnglish}) {
    SwitchLanguage(language);
    const std::shared_ptr<QWidget> open = MakeHelpPictureDialog("open-file", samples);
    ASSERT_TRUE(open);
    const auto* type = open->findChild<QComboBox*>(QStringLiteral("cbFileType"));
    ASSERT_NE(type, nullptr);
    EXPECT_EQ(type->currentText(), ParseFileFilter(UiText(TextId::ModelFilter)).front().Description) << language;
    const auto* list = open->findChild<QListView*>(QStringLiteral("flFileList"));
    ASSERT_NE(list, nullptr);
    std::set<std::string> shown;
    for (int row = 0; row < list->model()->rowCount(list->rootIndex()); ++row)
      shown.insert(list->model()->index(row, 0, list->rootIndex()).data().toString().toStdString());
    EXPECT_EQ(shown, (std::set<std::string>{"DANTHEP.QVM", "KHUNGCONG.QVM", "KHUNGKN.QVM", "NHA3TANG.QVM",
                                            "SANPHANG.QVM"}));

    const std::shared_ptr<QWidget> editor = MakeHelpPictureDialog("detailing-editor", samples);
    ASSERT_TRUE(editor);
    editor->show();
    QApplication::processEvents();
    const auto* members = editor->findChild<QListWidget*>(QStringLiteral("ListBox"));
    ASSERT_NE(members, nullptr);
    EXPECT_GT(members->count(), 1);
    const auto* span = editor->findChild<QLineEdit*>(QStringLiteral("EdDim7"));
    ASSERT_NE(span, nullptr);
    EXPECT_TRUE(span->isVisibleTo(editor.get()));
    EXPECT_FALSE(span->text().isEmpty());

    // The result reports list the building's results (once empty lists).
    for (const char* report : {"report-frame-forces", "report-joints", "report-frame-design"}) {
      const std::shared_ptr<QWidget> form = MakeHelpPictureDialog(report, samples);
      ASSERT_TRUE(form);
      const auto* lines = form->findChild<QListView*>(QStringLiteral("ListBox"));
      ASSERT_NE(lines, nullptr);
      EXPECT_GT(lines->model()->rowCount(), 5) << report;
    }
  }
  SwitchLanguage(before);
}

}  // namespace
