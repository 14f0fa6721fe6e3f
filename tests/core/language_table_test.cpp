// The language tables and the text lookup of the translation layer.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

#include "core/CoreTexts.h"
#include "core/Language.h"
#include "core/OwnTextRange.h"
#include "core/Tcvn3.h"
#include "core/TextIds.h"
#include "shell/ShellTexts.h"
#include "core/ShownTextTranslation.h"

namespace {

using namespace quorvat;

std::set<int> IdsOf(const LanguageEntry* entries, int count) {
  std::set<int> ids;
  for (int i = 0; i < count; ++i) ids.insert(entries[i].id);
  return ids;
}

std::set<int> Range(int first, int last) {
  std::set<int> ids;
  for (int id = first; id <= last; ++id) ids.insert(id);
  return ids;
}

// The system's texts of fixed ids, then ours from TextId::FirstOwnText on.
constexpr int OwnTextCount = TextId::LastOwnText - TextId::FirstOwnText + 1;

TEST(LanguageTables, CountsAndAscendingIds) {
  LoadLanguageTable(EnglishTable);
  // 1300 of fixed ids, and our English for the plate-section dialogs' 12 ids it lacked and
  // for the member force printout's unit line.
  EXPECT_EQ(LoadedTextCount(), 1313 + OwnTextCount);
  LoadLanguageTable(VietnameseTable);
  EXPECT_EQ(LoadedTextCount(), 1319 + OwnTextCount);

  for (int table : {EnglishTable, VietnameseTable}) {
    int count = 0;
    const LanguageEntry* entries =
        table == EnglishTable ? EnglishTableEntries(count) : VietnameseTableEntries(count);
    ASSERT_GT(count, OwnTextCount);
    EXPECT_EQ(entries[0].id, 1);
    EXPECT_EQ(entries[count - OwnTextCount - 1].id, 17604);  // the highest fixed id
    EXPECT_EQ(entries[count - OwnTextCount].id, TextId::FirstOwnText);
    for (int i = 1; i < count; ++i) EXPECT_LT(entries[i - 1].id, entries[i].id) << "table " << table;
  }
}

int Markers(std::string_view text) {
  int markers = 0;
  for (std::size_t i = 0; i + 1 < text.size(); ++i) markers += text[i] == '%' && (text[i + 1] == 's' || text[i + 1] == 'd');
  return markers;
}

TEST(LanguageTables, OwnTextsInBothLanguagesWithTheSameMarkers) {
  int enCount = 0, viCount = 0;
  const LanguageEntry* en = EnglishTableEntries(enCount);
  const LanguageEntry* vi = VietnameseTableEntries(viCount);
  for (int k = 0; k < OwnTextCount; ++k) {
    const LanguageEntry& e = en[enCount - OwnTextCount + k];
    const LanguageEntry& v = vi[viCount - OwnTextCount + k];
    EXPECT_EQ(e.id, TextId::FirstOwnText + k);
    EXPECT_EQ(v.id, e.id);
    EXPECT_FALSE(e.text.empty()) << e.id;
    EXPECT_FALSE(v.text.empty()) << v.id;
    EXPECT_NE(e.text, v.text) << e.id;
    EXPECT_EQ(Markers(e.text), Markers(v.text)) << e.id;
  }
}

TEST(LanguageLayer, FormatTextFillsTheMarkersInOrder) {
  LoadLanguageTable(EnglishTable);
  EXPECT_EQ(FormatText(TextId::MissingJointRecord, {"2", "7", "12"}),
            "The displacement file of load case 2 has no record of joint 7 of member 12;\n"
            "the displaced shape shows only the members before this one.");
  EXPECT_EQ(FormatText(TextId::SolverCrashed, {}), "The analysis program crashed (signal %s).");  // nothing to fill
  EXPECT_EQ(FormatText(TextId::SolverCrashed, {"9", "extra"}), "The analysis program crashed (signal 9).");
  LoadLanguageTable(VietnameseTable);
  EXPECT_EQ(FormatText(TextId::ReplaceFileQuestion, {"/a/b.qvm"}), "Tệp tin đã có:\n/a/b.qvm\nBạn có muốn ghi đè lên không?");
}

TEST(LanguageTables, IdsPresentInOneTableOnlyAndEmptyTexts) {
  int enCount = 0, viCount = 0;
  const LanguageEntry* en = EnglishTableEntries(enCount);
  const LanguageEntry* vi = VietnameseTableEntries(viCount);
  std::set<int> enIds = IdsOf(en, enCount);
  std::set<int> viIds = IdsOf(vi, viCount);
  viIds.insert(13612);  // the conditional entry, added when the table is loaded

  std::set<int> onlyVietnamese;
  for (int id : viIds) if (!enIds.count(id)) onlyVietnamese.insert(id);
  std::set<int> onlyEnglish;
  for (int id : enIds) if (!viIds.count(id)) onlyEnglish.insert(id);

  // The member force printout's unit line has an English text of its own (11210): it once took
  // the displacement printout's "CM - RADIAN".
  std::set<int> expectedOnlyVietnamese = {7200, 15407, 15408, 17206};
  for (int id : Range(12805, 12808)) expectedOnlyVietnamese.insert(id);
  EXPECT_EQ(onlyVietnamese, expectedOnlyVietnamese);
  EXPECT_EQ(onlyEnglish, (std::set<int>{11208, 11221}));

  std::set<int> enEmpty, viEmpty;
  for (int i = 0; i < enCount; ++i) if (en[i].text.empty()) enEmpty.insert(en[i].id);
  for (int i = 0; i < viCount; ++i) if (vi[i].text.empty()) viEmpty.insert(vi[i].id);
  EXPECT_EQ(enEmpty, (std::set<int>{11429}));
  EXPECT_EQ(viEmpty, (std::set<int>{11429, 12805, 12806, 12807, 12808, 15407, 15408}));
}

TEST(LanguageTables, EveryTextCanBeWrittenToAFile) {
  for (int table : {EnglishTable, VietnameseTable}) {
    int count = 0;
    const LanguageEntry* entries =
        table == EnglishTable ? EnglishTableEntries(count) : VietnameseTableEntries(count);
    for (int i = 0; i < count; ++i) {
      std::string bytes;
      EXPECT_TRUE(Utf8ToTcvn3(entries[i].text, bytes)) << entries[i].id;
    }
  }
}

struct SpotText {
  int table;
  int id;
  const char* text;
};

TEST(LanguageTables, SpotTextsExactWithTheirBlanks) {
  const SpotText cases[] = {
      {EnglishTable, 1, "&OK"},
      {EnglishTable, 21, "&Accept"},
      {EnglishTable, 1919, "Error reading define of concrete design"},
      {EnglishTable, 9608, "Load can not be zero or empty"},
      {EnglishTable, 1201, "Quorvat [File - "},
      {EnglishTable, 4405, " not exist! Select again"},
      {EnglishTable, 5202, "             Column               "},
      {EnglishTable, 1203, "Quorvat files (*.QVM)|*.QVM| All files (*.*) |*.*"},
      {EnglishTable, 11220, "Page %d"},
      {EnglishTable, 11403, "Ratio %"},
      {EnglishTable, 13612, "Concrete Grade"},
      {EnglishTable, 17404, "X "},
      // The English table once carried the TCVN3 byte of "Đ" shown in the wrong code page.
      {EnglishTable, 12409, "THĐB HSC"},
      {EnglishTable, 12410, "THĐB HSBX"},
      {VietnameseTable, 1, "Nhận"},
      {VietnameseTable, 21, "Đồng ý"},
      {VietnameseTable, 1600, "Thông báo"},
      {VietnameseTable, 1201, "Quorvat [Tệp tin - "},
      {VietnameseTable, 12409, "THĐB HSC"},
      {VietnameseTable, 17206, "Thư"},
      {VietnameseTable, 17404, "Theo X"},
  };
  for (const SpotText& c : cases) {
    LoadLanguageTable(c.table);
    EXPECT_EQ(GetTableText(c.id), c.text) << "table " << c.table << " id " << c.id;
    EXPECT_EQ(GetText(c.id), c.text) << "table " << c.table << " id " << c.id;
  }
}

TEST(LanguageTables, ConditionalTextFollowsConcreteCodeAtLoad) {
  int code = 1;
  SetConcreteCodeSource([&code] { return code; });
  const char* expected[] = {"", "Bê tông mác", "Bê tông mác", "Cấp độ bền", "Cấp độ bền"};
  for (code = 1; code <= 4; ++code) {
    LoadLanguageTable(VietnameseTable);
    EXPECT_EQ(GetText(TextId::ConcreteStrengthLabel), expected[code]) << code;
    LoadLanguageTable(EnglishTable);
    EXPECT_EQ(GetText(TextId::ConcreteStrengthLabel), "Concrete Grade");
  }
  // Chosen when loaded: a later change of the code shows only after the next load.
  code = 3;
  LoadLanguageTable(VietnameseTable);
  code = 1;
  EXPECT_EQ(GetText(TextId::ConcreteStrengthLabel), "Cấp độ bền");
  SetConcreteCodeSource(nullptr);
}

TEST(LanguageLayer, MissingOrEmptyTextFallsBackToTheOtherLanguage) {
  LoadLanguageTable(EnglishTable);
  EXPECT_EQ(GetTableText(7200), "");
  EXPECT_EQ(GetText(7200), "Định nghĩa các loại tiết diện tấm");
  EXPECT_EQ(GetText(11429), "");  // empty in both tables
  LoadLanguageTable(VietnameseTable);
  EXPECT_EQ(GetTableText(11221), "");
  EXPECT_EQ(GetText(11221), "Station");
  EXPECT_EQ(GetText(15407), "");  // missing in English, empty in Vietnamese
  for (int table : {EnglishTable, VietnameseTable}) {
    LoadLanguageTable(table);
    for (int id : {0, 48, 28, 17605, -1}) EXPECT_EQ(GetText(id), "") << id;
  }
}

// A text shown before a switch, in the table loaded now: whole texts and a text followed by a
// number are found; anything else is answered as it stands.
TEST(LanguageLayer, ShownTextIsTranslatedOnlyWhenFoundInTheTableItCameFrom) {
  struct Case {
    const char* shown;
    int fromTable;
    const char* expected;
  };
  const Case cases[] = {
      {"Hãy nhấp phím trái đồng thời di chuột để thu phóng sơ đồ", VietnameseTable,
       "Double Click and Move mouse to real time zoom"},
      {" Trường hợp tải : 12", VietnameseTable, " Static Load Cases : 12"},  // a label and its number
      {" Trường hợp tải : 1a", VietnameseTable, " Trường hợp tải : 1a"},     // not a number after it
      {"Thanh 7: tiết diện D30", VietnameseTable, "Thanh 7: tiết diện D30"},  // made with names
      {"", VietnameseTable, ""},
      {"Double Click and Move mouse to real time zoom", EnglishTable, "Double Click and Move mouse to real time zoom"},
      {"Select plate", VietnameseTable, "Select plate"},  // not a text of the table it is said to come from
  };
  LoadLanguageTable(EnglishTable);
  for (const Case& c : cases) EXPECT_EQ(TranslateShownText(c.shown, c.fromTable), c.expected) << c.shown;
  LoadLanguageTable(VietnameseTable);
  EXPECT_EQ(TranslateShownText("Select plate", EnglishTable), "Chọn phần tử tấm");
}

TEST(LanguageLayer, SetLanguageTableNumbers) {
  int translations = 0;
  SetFormsTranslator([&translations] { ++translations; });
  SetLanguage(0);
  EXPECT_EQ(LoadedTable(), VietnameseTable);
  EXPECT_EQ(GetText(1), "Nhận");
  SetLanguage(1);
  EXPECT_EQ(GetText(1), "&OK");
  SetLanguage(3);
  EXPECT_EQ(LoadedTable(), 0);
  EXPECT_EQ(LoadedTextCount(), 0);
  EXPECT_EQ(GetText(1), "");
  EXPECT_EQ(GetText(7408), "");
  EXPECT_EQ(translations, 3);
  SetFormsTranslator(nullptr);
}

TEST(LanguageLayer, LanguageSettingAppliesTheOtherNumberedTable) {
  EXPECT_EQ(TableForLanguage(LanguageVietnamese), VietnameseTable);
  EXPECT_EQ(TableForLanguage(LanguageEnglish), EnglishTable);
  EXPECT_EQ(TableForLanguage(0), 0);
  EXPECT_EQ(TableForLanguage(3), 0);

  SwitchLanguage(LanguageEnglish);
  EXPECT_EQ(CurrentLanguage(), LanguageEnglish);
  EXPECT_EQ(GetText(1600), "Message");
  SwitchLanguage(LanguageVietnamese);
  EXPECT_EQ(CurrentLanguage(), LanguageVietnamese);
  EXPECT_EQ(GetText(1600), "Thông báo");

  // A value of neither language reloads nothing.
  SetCurrentLanguage(0);
  ReloadCurrentLanguageTable();
  EXPECT_EQ(LoadedTable(), VietnameseTable);
  SetCurrentLanguage(LanguageEnglish);
  ReloadCurrentLanguageTable();
  EXPECT_EQ(LoadedTable(), EnglishTable);
  EXPECT_EQ(GetTextTcvn3(21), "&Accept");
  SetCurrentLanguage(LanguageVietnamese);
  ReloadCurrentLanguageTable();
  EXPECT_EQ(GetTextTcvn3(1600), Utf8ToTcvn3Lossy("Thông báo"));
}

// A program (or a test before this one) that has loaded a table already: setting the language
// must not leave texts in the other one. An empty table is replaced as well; a value of neither
// language keeps what is loaded.
TEST(LanguageLayer, SettingTheLanguageReplacesATableAlreadyLoaded) {
  const struct {
    int loaded;
    int language;
    int expectedTable;
    const char* text1600;
  } cases[] = {
      {VietnameseTable, LanguageEnglish, EnglishTable, "Message"},
      {EnglishTable, LanguageVietnamese, VietnameseTable, "Thông báo"},
      {EnglishTable, LanguageEnglish, EnglishTable, "Message"},
      {3, LanguageEnglish, EnglishTable, "Message"},
      {VietnameseTable, 0, VietnameseTable, "Thông báo"},
  };
  for (const auto& c : cases) {
    LoadLanguageTable(c.loaded);
    SetCurrentLanguage(c.language);
    EXPECT_EQ(LoadedTable(), c.expectedTable) << c.loaded << " " << c.language;
    EXPECT_EQ(GetText(1600), c.text1600) << c.loaded << " " << c.language;
  }
  SetCurrentLanguage(LanguageVietnamese);
}

TEST(LanguageLayer, AddTextOutOfOrderKeepsIdOrder) {
  LoadLanguageTable(3);
  EXPECT_EQ(FindTextIndex(0, -1, 5), -1);
  AddText(10, "ten");
  AddText(30, "thirty");
  AddText(20, "twenty");
  AddText(5, "five");
  AddText(20, "twenty again");
  ASSERT_EQ(LoadedTextCount(), 5);
  EXPECT_EQ(GetTableText(5), "five");
  EXPECT_EQ(GetTableText(10), "ten");
  EXPECT_EQ(GetTableText(30), "thirty");
  EXPECT_EQ(FindTextIndex(0, 4, 5), 0);
  EXPECT_EQ(FindTextIndex(0, 4, 10), 1);
  EXPECT_EQ(FindTextIndex(0, 4, 30), 4);
  // An equal id goes after the entries of that id.
  int first = FindTextIndex(0, 4, 20);
  EXPECT_TRUE(first == 2 || first == 3);
  EXPECT_EQ(FindTextIndex(0, 4, 25), -1);
  EXPECT_EQ(FindTextIndex(7, 7, 5), -1);  // beyond the entries
  EXPECT_EQ(FindTextIndex(3, 2, 20), -1);
}

}  // namespace
