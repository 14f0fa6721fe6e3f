// Vietnamese words the program shows live in the language tables, so that the English interface
// shows none of them. The program's C++ sources are read for string literals holding Vietnamese
// letters; a form text that starts "#<id>:" is translated by its id and counts as in the tables.
// The forms' .ui files are read the same way, and there a text with a word in either language
// must be translated, so that neither interface keeps the other's words.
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

// A text of a form file with the property it sets ("text", "title", ...).
struct FormText {
  std::string property;
  std::string value;  // XML entities decoded
  bool operator==(const FormText&) const = default;
};

std::string DecodedXml(const std::string& text) {
  static const std::pair<const char*, const char*> entities[] = {
      {"&amp;", "&"}, {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}};
  std::string out;
  for (std::size_t i = 0; i < text.size();) {
    bool replaced = false;
    for (const auto& [entity, letter] : entities) {
      if (text.compare(i, std::char_traits<char>::length(entity), entity) != 0) continue;
      out += letter;
      i += std::char_traits<char>::length(entity);
      replaced = true;
      break;
    }
    if (!replaced) out += text[i++];
  }
  return out;
}

// The <string> values of a .ui file that can reach the screen: empty ones, and those marked
// notr="true" (style sheets) are left out.
std::vector<FormText> FormTexts(const std::string& ui) {
  std::vector<FormText> texts;
  for (std::size_t at = ui.find("<string"); at != std::string::npos; at = ui.find("<string", at + 1)) {
    const std::size_t tagEnd = ui.find('>', at);
    if (tagEnd == std::string::npos) break;
    const std::string tag = ui.substr(at, tagEnd - at + 1);
    if (tag.back() != '>' || tag[tag.size() - 2] == '/' || tag.find("notr=\"true\"") != std::string::npos) continue;
    if (tag != "<string>" && tag.compare(0, 8, "<string ") != 0) continue;  // <stringlist> and the like
    const std::size_t close = ui.find("</string>", tagEnd);
    if (close == std::string::npos) break;
    const std::string value = DecodedXml(ui.substr(tagEnd + 1, close - tagEnd - 1));
    if (value.empty()) continue;
    // The property is the nearest one opened before; an item of a list or combo box says "text".
    std::string property;
    const std::size_t open = ui.rfind("<property name=\"", at);
    if (open != std::string::npos) {
      const std::size_t nameAt = open + 16;
      property = ui.substr(nameAt, ui.find('"', nameAt) - nameAt);
    }
    texts.push_back({property, value});
  }
  return texts;
}

// A form text shown in one language only: it holds a Vietnamese letter or an English word (three
// ASCII letters or more in a row: "mm", "XY" or "bd" are units and symbols of both languages).
// Shortcuts are not texts of a language.
bool OneLanguageFormText(const FormText& text) {
  if (text.property == "shortcut") return false;
  if (HoldsVietnameseLetter(text.value)) return true;
  int run = 0;
  for (const char c : text.value) {
    run = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ? run + 1 : 0;
    if (run >= 3) return true;
  }
  return false;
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

// Form texts shown as they are in both languages, grouped by why.
const Kept KeptFormTexts[] = {
    // Placeholders: the dialog sets its caption and labels by what it selects as it opens.
    {"geometry/ui/NumberListDialog.ui", "Select"},
    {"geometry/ui/NumberListDialog.ui", "Name"},
    {"geometry/ui/PlaneDialog.ui", "Select"},
    {"geometry/ui/PlaneDialog.ui", "Joint #"},
    {"geometry/ui/PlaneDialog.ui", "From"},
    // The channel arrangement's two items, untranslated in either interface.
    {"definition/ui/SectionEditorDialog.ui", "    Sống"},
    {"definition/ui/SectionEditorDialog.ui", "    Bụng"},
    // The new-model dialog's design-code group with its two labels, Vietnamese in either interface,
    // and the gram-force unit, written "Gam" in both.
    {"shell/ui/UnitsDialog.ui", "Tiêu chuẩn thiết kế"},
    {"shell/ui/UnitsDialog.ui", "Tiêu chuẩn thiết kế bê tông"},
    {"shell/ui/UnitsDialog.ui", "Tiêu chuẩn thiết kế thép"},
    {"shell/ui/UnitsDialog.ui", "Gam"},
    // Names: design codes, the SRSS rule, the building faces and a wind region's numeral.
    {"shell/ui/UnitsDialog.ui", "TCVN 5574-91"},
    {"shell/ui/UnitsDialog.ui", "TCVN 5574-91 + BS 8110"},
    {"shell/ui/UnitsDialog.ui", "TCVN 356-2005"},
    {"shell/ui/UnitsDialog.ui", "TCVN 356-2005 + BS 8110"},
    {"shell/ui/UnitsDialog.ui", "TCVN 5575-91"},
    {"shell/ui/UnitsDialog.ui", "TCVN 338-2005"},
    {"loads/ui/DirectCombinationDialog.ui", "SRSS"},
    {"loads/ui/SrssQuakeDialog.ui", "SRSS"},
    {"loads/ui/SrssWindDialog.ui", "SRSS"},
    {"loads/ui/WindLoadDialog.ui", "    YzMin "},
    {"loads/ui/WindLoadDialog.ui", "    YzMax "},
    {"loads/ui/WindLoadDialog.ui", "    XzMin "},
    {"loads/ui/WindLoadDialog.ui", "    XzMax "},
    {"loads/ui/WindParametersDialog.ui", " III"},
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

TEST(ScreenTexts, TheFormScannerReadsShownTextsOnly) {
  const std::string ui =
      "<widget class=\"QLabel\"><property name=\"text\"><string>Tr&amp;ục &lt;1&gt;</string></property></widget>"
      "<property name=\"windowTitle\"><string>#21:Đồng ý</string></property>"
      "<property name=\"toolTip\"><string/></property><property name=\"text\"><string></string></property>"
      "<property name=\"styleSheet\"><string notr=\"true\">QFrame { color: black; }</string></property>"
      "<item><property name=\"text\"><string extracomment=\"x\">Tròn</string></property></item>"
      "<property name=\"shortcut\"><string>Ctrl+N</string></property>";
  EXPECT_EQ(FormTexts(ui), (std::vector<FormText>{{"text", "Tr&ục <1>"},
                                                  {"windowTitle", "#21:Đồng ý"},
                                                  {"text", "Tròn"},
                                                  {"shortcut", "Ctrl+N"}}));
  struct Case {
    FormText text;
    bool oneLanguage;
  };
  const Case cases[] = {
      {{"text", "Tròn"}, true},        {{"text", "Select"}, true},  {{"title", "Any"}, true},
      {{"text", "    10 mm"}, false},  {{"text", "XZ"}, false},     {{"text", "bd ="}, false},
      {{"text", ">>"}, false},        {{"text", "0.00"}, false},   {{"shortcut", "Ctrl+N"}, false},
  };
  for (const Case& c : cases) EXPECT_EQ(OneLanguageFormText(c.text), c.oneLanguage) << c.text.value;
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

TEST(ScreenTexts, FormTextsAreTranslatedByTheirIds) {
  ASSERT_TRUE(fs::is_directory(SourceRoot)) << SourceRoot;
  std::set<std::pair<std::string, std::string>> kept;
  for (const Kept& k : KeptFormTexts) kept.insert({k.file, k.literal});
  std::set<std::pair<std::string, std::string>> seen;
  std::vector<std::string> found;
  int forms = 0;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(SourceRoot)) {
    const fs::path path = entry.path();
    if (!entry.is_regular_file() || path.extension() != ".ui") continue;
    const fs::path relative = fs::relative(path, SourceRoot);
    if (OwnProgramFolder(relative)) continue;
    ++forms;
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    for (const FormText& form : FormTexts(text.str())) {
      if (StartsWithTextId(form.value) || !OneLanguageFormText(form)) continue;
      const std::pair<std::string, std::string> where{relative.generic_string(), form.value};
      seen.insert(where);
      if (kept.count(where) == 0) found.push_back(where.first + ": \"" + where.second + "\"");
    }
  }
  EXPECT_GT(forms, 40) << "the forms were not found";
  std::string list;
  for (const std::string& f : found) list += "\n  " + f;
  EXPECT_TRUE(found.empty()) << "Form texts in one language without a text id:" << list;
  // A kept text that no form holds any more is taken off the list.
  for (const auto& k : kept) EXPECT_EQ(seen.count(k), 1u) << "no longer in its form: " << k.first << ": " << k.second;
}

}  // namespace
