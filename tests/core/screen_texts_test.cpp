// Vietnamese words the program shows live in the language tables, so that the English interface
// shows none of them. The program's C++ sources are read for string literals holding Vietnamese
// letters; a form text that starts "#<id>:" is translated by its id and counts as in the tables.
// What remains is listed below with the reason it stays.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path SourceRoot = fs::path(QUORVAT_TEST_DATA_DIR) / ".." / ".." / "src";

// The string literals of C++ source text, comments and character literals left out.
std::vector<std::string> StringLiterals(const std::string& source) {
  std::vector<std::string> literals;
  const std::size_t n = source.size();
  std::size_t i = 0;
  const auto skipQuoted = [&](char quote) {
    std::size_t j = i + 1;
    while (j < n && source[j] != quote && source[j] != '\n') j += source[j] == '\\' ? 2 : 1;
    return j;
  };
  while (i < n) {
    if (source.compare(i, 2, "//") == 0) {
      i = source.find('\n', i);
      if (i == std::string::npos) break;
    } else if (source.compare(i, 2, "/*") == 0) {
      i = source.find("*/", i + 2);
      if (i == std::string::npos) break;
      i += 2;
    } else if (source.compare(i, 2, "R\"") == 0) {
      const std::size_t open = source.find('(', i);
      const std::string close = ")" + source.substr(i + 2, open - i - 2) + "\"";
      const std::size_t end = source.find(close, open);
      if (end == std::string::npos) break;
      literals.push_back(source.substr(open + 1, end - open - 1));
      i = end + close.size();
    } else if (source[i] == '\'') {
      i = skipQuoted('\'') + 1;
    } else if (source[i] == '"') {
      const std::size_t end = skipQuoted('"');
      literals.push_back(source.substr(i + 1, end - i - 1));
      i = end + 1;
    } else {
      ++i;
    }
  }
  return literals;
}

// True when the UTF-8 text holds a Latin letter with a diacritic (U+00C0-U+024F, U+1E00-U+1EFF):
// the letters of Vietnamese. Symbols such as "±", "Δ" or "▲" are not letters of a language.
bool HoldsVietnameseLetter(const std::string& text) {
  for (std::size_t i = 0; i < text.size();) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    char32_t code = c;
    std::size_t length = 1;
    if (c >= 0xF0) length = 4, code = c & 0x07;
    else if (c >= 0xE0) length = 3, code = c & 0x0F;
    else if (c >= 0xC0) length = 2, code = c & 0x1F;
    for (std::size_t k = 1; k < length && i + k < text.size(); ++k) code = (code << 6) | (text[i + k] & 0x3F);
    if ((code >= 0xC0 && code <= 0x24F) || (code >= 0x1E00 && code <= 0x1EFF)) return true;
    i += length;
  }
  return false;
}

bool StartsWithTextId(const std::string& literal) {
  if (literal.size() < 3 || literal[0] != '#') return false;
  std::size_t k = 1;
  while (k < literal.size() && literal[k] >= '0' && literal[k] <= '9') ++k;
  return k > 1 && k < literal.size() && literal[k] == ':';
}

// The programs of their own: the drawing generator, the slab-load tool and the solver stand-in
// speak through their progress windows and files, which have no language setting.
bool OwnProgramFolder(const fs::path& relative) {
  const std::string top = relative.begin()->string();
  return top == "drawgen" || top == "slabtool" || top == "solver";
}

struct Kept {
  const char* file;     // under src/
  const char* literal;  // as written in the source
};

// Literals that stay where they are, grouped by why.
const Kept KeptLiterals[] = {
    // The field readers' and common routines' messages, fixed Vietnamese texts outside the tables.
    {"core/ui/NumberEdit.h", "Bạn chưa vào dữ liệu"},
    {"core/ui/NumberEdit.h", "Sai kiểu dữ liệu"},
    {"core/MaterialLibrary.cpp", "Sai kiểu dữ liệu"},
    {"definition/MaterialLibraryEditor.cpp", "Sai kiểu dữ liệu"},
    {"core/ViewGeometry.h", "Sai khoảng cách tuyệt đối"},
    {"loads/LoadTexts.h", "Sai khoảng cách tuyệt đối"},
    {"core/ModelText.cpp", "Tên tệp tin không hợp lệ!"},
    {"core/MemberJoining.cpp",
     "Bạn không thể gộp các thanh không nằm trên một đường thẳng thành một phần tử thanh được!"},
    // The conditional text of the Vietnamese table itself.
    {"core/Language.cpp", "Cấp độ bền"},
    {"core/Language.cpp", "Bê tông mác"},
    // Written into files, not shown.
    {"modelfile/ModelFile.cpp", "// Tên tệp:"},
    {"modelfile/SystemGridSections.cpp", "// Tên tệp:"},
    // Both languages at once: the splash and the version text.
    {"shell/ui/SplashWindow.cpp", "Phân tích và thiết kế kết cấu\\nAnalysis and design of structures"},
    {"shell/VersionText.cpp", "Phiên bản "},
    {"shell/VersionText.cpp", "Chương trình phân tích và thiết kế"},
    {"shell/VersionText.cpp", "kết cấu công trình xây dựng"},
    {"shell/VersionText.cpp", "Phát triển và bảo trì:"},
    {"shell/VersionText.cpp", "Nhóm phát triển Quorvat"},
    {"shell/VersionText.cpp", "Liên hệ:"},
    {"shell/VersionText.cpp", "Xem trang trợ giúp của chương trình"},
    {"shell/VersionText.cpp", "Tác giả:"},
    {"shell/VersionText.cpp", "Các kỹ sư kết cấu và lập trình viên"},
    {"shell/VersionText.cpp", "của nhóm Quorvat"},
    // Given their "#<id>:" prefix where they are used.
    {"definition/ui/ConcreteDesignDialog.cpp", "Cột"},
    {"definition/ui/ConcreteDesignDialog.cpp", "Dầm"},
    {"definition/ui/ConcreteDesignDialog.cpp", "Dàn"},
    {"definition/ui/SteelDesignDialog.cpp", "Cột"},
    {"definition/ui/SteelDesignDialog.cpp", "Dầm"},
    {"definition/ui/SteelDesignDialog.cpp", "Dàn"},
    // The file dialog's filter at design time, replaced by every caller's own.
    {"core/ui/FileDialog.cpp",
     "Tệp tin số liệu (*.ZKM)|*.zkm|Tệp tin AutoCAD  (*.DXF)|*.dxf|Tệp tin Bitmap (*.BMP)|*.bmp|"},
    {"core/ui/FileDialog.cpp", "Tất cả các tệp tin (*.*)|*.*"},
    // The message box before any table is loaded, and the fatal message's only button.
    {"core/ui/MessageBox.cpp", "Thông báo"},
    {"core/ui/MessageBox.cpp", "&Thoát"},
    // The window system menu, shared with the drawing generator.
    {"core/ui/ModiSysMenuItems.cpp", "Đó&ng\\tAlt+F4"},
    {"core/ui/ModiSysMenuItems.cpp", "&Phóng to"},
    {"core/ui/ModiSysMenuItems.cpp", "&Thu nhỏ"},
    {"core/ui/ModiSysMenuItems.cpp", "&Di chuyển"},
    {"core/ui/ModiSysMenuItems.cpp", "Cử&a sổ tiếp"},
    {"core/ui/ModiSysMenuItems.cpp", "&Khôi phục"},
    {"core/ui/ModiSysMenuItems.cpp", "T&hay đổi kích thước"},
    // The database export's progress texts.
    {"modelfile/DatabaseExport.cpp", "Chuẩn bị chuyển dữ liệu nút."},
    {"modelfile/DatabaseExport.cpp", "Chuẩn bị chuyển dữ liệu thanh."},
    {"modelfile/DatabaseExport.cpp", "Chuẩn bị chuyển dữ liệu thép dầm."},
    {"modelfile/DatabaseExport.cpp", "Chuẩn bị chuyển dữ liệu thép cột."},
    {"modelfile/DatabaseExport.cpp", "Sai cấu trúc dữ liệu "},
    {"modelfile/DatabaseExport.cpp", "Tổng số bản ghi: "},
    {"modelfile/DatabaseExport.cpp", "Hoàn thành chuyển dữ liệu."},
    {"modelfile/DatabaseExport.cpp", "Chuyển lưới: "},
    {"modelfile/DatabaseExport.cpp", " vị trí "},
    {"modelfile/DatabaseExport.cpp", "Chuyển toạ độ nút: "},
    {"modelfile/DatabaseExport.cpp", "Chuyển sơ đồ thanh: "},
    {"modelfile/DatabaseExport.cpp", "Chuyển thép dầm: "},
    // The printed view's title line.
    {"view/ViewOutput.cpp", "Quorvat: Mặt phẳng XY- Cao độ Z= "},
    {"view/ViewOutput.cpp", "Quorvat: Mặt phẳng XZ- Y= "},
    {"view/ViewOutput.cpp", "Quorvat: Mặt phẳng YZ- X= "},
    {"view/ViewOutput.cpp", "Quorvat- Không gian"},
    {"view/ViewOutput.cpp", "Quorvat: Mặt phẳng XY"},
    {"view/ViewOutput.cpp", "Quorvat: Mặt phẳng XZ"},
    {"view/ViewOutput.cpp", "Quorvat: Mặt phẳng YZ"},
};

TEST(ScreenTexts, TheScannerFindsLiteralsOutsideCommentsOnly) {
  const std::string source =
      "// \"Trục\" in a comment\n"
      "a = \"Cột\"; b = 'x'; /* \"Dầm\" */ c = \"say \\\"Dàn\\\" here\";\n"
      "d = R\"(raw \"Nút\")\"; e = \"#21:Đồng ý\";\n";
  EXPECT_EQ(StringLiterals(source),
            (std::vector<std::string>{"Cột", "say \\\"Dàn\\\" here", "raw \"Nút\"", "#21:Đồng ý"}));
  struct Case {
    const char* text;
    bool vietnamese;
  };
  const Case cases[] = {{"Cột", true}, {"Đ", true}, {"ASCII only", false}, {"±Δ▲✥", false}, {"", false}};
  for (const Case& c : cases) EXPECT_EQ(HoldsVietnameseLetter(c.text), c.vietnamese) << c.text;
  EXPECT_TRUE(StartsWithTextId("#7600:Định nghĩa"));
  EXPECT_FALSE(StartsWithTextId("#:x"));
  EXPECT_FALSE(StartsWithTextId("#12"));
}

TEST(ScreenTexts, VietnameseLiteralsLiveInTheLanguageTables) {
  ASSERT_TRUE(fs::is_directory(SourceRoot)) << SourceRoot;
  std::set<std::pair<std::string, std::string>> kept;
  for (const Kept& k : KeptLiterals) kept.insert({k.file, k.literal});
  std::vector<std::string> found;
  int files = 0;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(SourceRoot)) {
    const fs::path path = entry.path();
    if (!entry.is_regular_file() || (path.extension() != ".cpp" && path.extension() != ".h")) continue;
    const fs::path relative = fs::relative(path, SourceRoot);
    if (OwnProgramFolder(relative) || path.filename().string().rfind("LanguageTables", 0) == 0) continue;
    ++files;
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    for (const std::string& literal : StringLiterals(text.str())) {
      if (!HoldsVietnameseLetter(literal) || StartsWithTextId(literal)) continue;
      if (kept.count({relative.generic_string(), literal}) != 0) continue;
      found.push_back(relative.generic_string() + ": \"" + literal + "\"");
    }
  }
  EXPECT_GT(files, 100) << "the sources were not found";
  std::string list;
  for (const std::string& f : found) list += "\n  " + f;
  EXPECT_TRUE(found.empty()) << "Vietnamese texts outside the language tables:" << list;
}

}  // namespace
