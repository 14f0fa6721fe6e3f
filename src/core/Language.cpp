// The translation layer: one loaded table for the whole program, looked up by binary search.
#include "core/Language.h"

#include <algorithm>
#include <charconv>
#include <system_error>
#include <utility>
#include <vector>

#include "core/CoreTexts.h"
#include "core/LanguageMessages.h"
#include "core/ShownTextTranslation.h"
#include "core/Tcvn3.h"

namespace quorvat {

namespace {

// One text of the loaded table. The table is kept sorted by id so that FindTextIndex can search
// it.
struct TableEntry {
  int id;
  std::string text;
};

// loadedTable 0 means no table. The language can differ from the loaded table until
// SetCurrentLanguage or the first GetText loads its table. everLoaded stays true after a load,
// even one that loaded nothing.
struct LayerState {
  std::vector<TableEntry> textTable;
  int loadedTable = 0;
  bool everLoaded = false;
  int language = LanguageVietnamese;
  std::function<int()> concreteCodeSource;
  std::function<void()> formsTranslator;
};

// A function-local static is built on its first use, so the state exists before any caller asks
// for a text.
LayerState& State() {
  static LayerState state;
  return state;
}

// The scope that withholds the table from this thread, when there is one.
thread_local TextsWithheld* withheld = nullptr;

// A withheld text: its id between two bytes that no text of the tables and no model file holds.
constexpr char WithheldMark = '\x1B';

// For example, id 42 gives ESC "42" ESC, which GiveWithheldTexts later replaces with the text.
std::string WithheldMarker(int id) { return WithheldMark + std::to_string(id) + WithheldMark; }

// The one text whose Vietnamese wording is chosen from the concrete code rather than taken from
// the compiled table.
constexpr int ConditionalTextId = TextId::ConcreteStrengthLabel;

// Looks an id up in one compiled table (sorted by id); nullptr when absent.
const LanguageEntry* FindCompiled(const LanguageEntry* entries, int count, int id) {
  const LanguageEntry* end = entries + count;
  // Binary search on id over a table sorted by id; a result that is past the end or has another id
  // means absent.
  const LanguageEntry* it = std::lower_bound(
      entries, end, id, [](const LanguageEntry& e, int wanted) { return e.id < wanted; });
  return (it != end && it->id == id) ? it : nullptr;
}

std::string_view ConditionalVietnameseText() {
  // With no source set, code 1 is taken. Codes 3 and 4 give the first wording, and every other
  // code gives the second.
  int code = State().concreteCodeSource ? State().concreteCodeSource() : 1;
  return (code == 3 || code == 4) ? std::string_view("Cấp độ bền") : std::string_view("Bê tông mác");
}

// The other language's text of `id` (the table not loaded), "" when it has none.
std::string OtherTableText(int id) {
  int count = 0;
  if (State().loadedTable == EnglishTable) {
    // The conditional text is chosen from the concrete code here, as LoadVietnameseTable does when
    // it loads.
    if (id == ConditionalTextId) return std::string(ConditionalVietnameseText());
    const LanguageEntry* entries = VietnameseTableEntries(count);
    const LanguageEntry* e = FindCompiled(entries, count, id);
    return e ? std::string(e->text) : std::string();
  }
  if (State().loadedTable == VietnameseTable) {
    const LanguageEntry* entries = EnglishTableEntries(count);
    const LanguageEntry* e = FindCompiled(entries, count, id);
    return e ? std::string(e->text) : std::string();
  }
  return std::string();
}

}  // namespace

int CurrentLanguage() { return State().language; }

// A table already loaded is replaced by the new language's table at once, so that every text
// asked from then on is in that language (open forms are not re-applied: the settings reader and
// the language commands do that). Before any table is loaded, the first text asked loads it.
void SetCurrentLanguage(int language) {
  State().language = language;
  const int table = TableForLanguage(language);
  // This reloads only once some table has been loaded; before that, the first GetText loads it. A
  // language with no table (0) leaves the table as it stands.
  if (State().everLoaded && table != 0 && State().loadedTable != table) LoadLanguageTable(table);
}

int TableForLanguage(int language) {
  if (language == LanguageVietnamese) return VietnameseTable;
  if (language == LanguageEnglish) return EnglishTable;
  return 0;
}

void AddText(int id, std::string text) {
  auto& table = State().textTable;
  // The loaders add entries in id order, so each one goes at the back. An equal id is also
  // appended, after the entry already there.
  if (table.empty() || id >= table.back().id) {
    table.push_back({id, std::move(text)});
    return;
  }
  // upper_bound places the new entry after any entries with the same id.
  auto at = std::upper_bound(table.begin(), table.end(), id,
                             [](int wanted, const TableEntry& e) { return wanted < e.id; });
  table.insert(at, {id, std::move(text)});
}

// Iterative binary search over the inclusive range [low, high], giving -1 when the id is absent or
// a bound falls outside the table. For example, searching ids {3,7,9} for 9: middle 1 holds 7, so
// low becomes 2, high equals low, and index 2 is returned.
int FindTextIndex(int low, int high, int id) {
  const auto& table = State().textTable;
  const int count = static_cast<int>(table.size());
  for (;;) {
    if (high == low) return (low >= 0 && low < count && table[low].id == id) ? low : -1;
    if (high < low) return -1;
    int middle = (low + high) / 2;
    if (middle < 0 || middle >= count) return -1;
    if (id < table[middle].id) {
      high = middle - 1;
    } else if (id == table[middle].id) {
      return middle;
    } else {
      low = middle + 1;
    }
  }
}

int LoadedTextCount() { return static_cast<int>(State().textTable.size()); }

int LoadedTable() { return State().loadedTable; }

// While this scope lives, GetText and GetTableText on this thread record each id in asked_ and
// give its marker instead of its text. The destructor sets the thread's scope back to none.
TextsWithheld::TextsWithheld() { withheld = this; }
TextsWithheld::~TextsWithheld() { withheld = nullptr; }

// Each marker of digits is replaced by its text as it reads now, and the count replaced is
// returned. For example, "a" ESC "42" ESC "b" becomes "a", then text 42, then "b".
int GiveWithheldTexts(std::string& text) {
  int given = 0;
  for (std::size_t start = text.find(WithheldMark); start != std::string::npos;
       start = text.find(WithheldMark, start)) {
    const std::size_t end = text.find(WithheldMark, start + 1);
    // An unpaired mark ends the scan.
    if (end == std::string::npos) break;
    int id = 0;
    const char* first = text.data() + start + 1;
    const char* last = text.data() + end;
    const auto [stop, error] = std::from_chars(first, last, id);
    if (error != std::errc() || stop != last) {
      // With no digits between the marks, the scan resumes at the closing mark, which may open the
      // next marker.
      start = end;
      continue;
    }
    const std::string givenText = GetText(id);
    text.replace(start, end + 1 - start, givenText);
    // The scan goes on after the inserted text, so a mark inside the given text is never replaced
    // in turn.
    start += givenText.size();
    ++given;
  }
  return given;
}

std::string GetTableText(int id) {
  if (withheld != nullptr) {
    withheld->asked_.push_back(id);
    return WithheldMarker(id);
  }
  const auto& table = State().textTable;
  // An empty table gives "" here without loading one, unlike GetText.
  if (table.empty()) return std::string();
  int index = FindTextIndex(0, static_cast<int>(table.size()) - 1, id);
  return index >= 0 ? table[index].text : std::string();
}

std::string GetText(int id) {
  if (withheld != nullptr) {
    withheld->asked_.push_back(id);
    return WithheldMarker(id);
  }
  // The first text asked loads the table of the current language.
  if (!State().everLoaded) {
    int table = TableForLanguage(State().language);
    if (table != 0) LoadLanguageTable(table);
  }
  std::string text = GetTableText(id);
  // When the loaded table gives "", the other language's compiled text is used.
  if (text.empty()) text = OtherTableText(id);
  return text;
}

std::string TranslateShownText(const std::string& shown, int fromTable) {
  // Text already in the loaded table's language, or from a table other than the two known ones, is
  // returned unchanged.
  if (shown.empty() || fromTable == State().loadedTable) return shown;
  int count = 0;
  const LanguageEntry* entries = fromTable == EnglishTable     ? EnglishTableEntries(count)
                                 : fromTable == VietnameseTable ? VietnameseTableEntries(count)
                                                                : nullptr;
  if (entries == nullptr) return shown;
  const LanguageEntry* whole = nullptr;
  const LanguageEntry* label = nullptr;
  for (int i = 0; i < count; ++i) {
    const std::string_view text = entries[i].text;
    if (text.empty()) continue;
    if (text == shown) {
      whole = &entries[i];
      break;
    }
    // Otherwise the longest entry that the shown text starts with and follows only with digits is
    // used, at least one digit. For example, entry "Case " matches "Case 12", which gives the
    // translated entry followed by "12".
    if (shown.size() > text.size() && shown.compare(0, text.size(), text) == 0 &&
        std::all_of(shown.begin() + static_cast<std::ptrdiff_t>(text.size()), shown.end(),
                    [](char c) { return c >= '0' && c <= '9'; }) &&
        (label == nullptr || text.size() > label->text.size())) {
      label = &entries[i];
    }
  }
  if (whole != nullptr) return GetText(whole->id);
  if (label != nullptr) return GetText(label->id) + shown.substr(label->text.size());
  return shown;
}

std::string FormatText(int id, std::initializer_list<std::string_view> values) {
  return FormatPattern(GetText(id), values);
}

std::string GetTextTcvn3(int id) { return Utf8ToTcvn3Lossy(GetText(id)); }

void LoadEnglishTable() {
  int count = 0;
  const LanguageEntry* entries = EnglishTableEntries(count);
  for (int i = 0; i < count; ++i) AddText(entries[i].id, std::string(entries[i].text));
}

void LoadVietnameseTable() {
  int count = 0;
  const LanguageEntry* entries = VietnameseTableEntries(count);
  int i = 0;
  // Entries below the conditional id come first, then the conditional text, then the rest, so
  // every AddText appends at the back.
  for (; i < count && entries[i].id < ConditionalTextId; ++i) {
    AddText(entries[i].id, std::string(entries[i].text));
  }
  AddText(ConditionalTextId, std::string(ConditionalVietnameseText()));
  for (; i < count; ++i) AddText(entries[i].id, std::string(entries[i].text));
}

void LoadLanguageTable(int table) {
  // The table is emptied and loadedTable reset first. An unknown table therefore leaves an empty
  // table with everLoaded set, so GetText does not try to load again.
  State().textTable.clear();
  State().everLoaded = true;
  State().loadedTable = 0;
  if (table == EnglishTable) {
    State().textTable.reserve(1300);
    LoadEnglishTable();
    State().loadedTable = EnglishTable;
  } else if (table == VietnameseTable) {
    State().textTable.reserve(1319);
    LoadVietnameseTable();
    State().loadedTable = VietnameseTable;
  }
}

void SetLanguage(int table) {
  // Table 0 is taken as Vietnamese. The forms translator runs only after the new table is in
  // place.
  LoadLanguageTable(table == 0 ? VietnameseTable : table);
  if (State().formsTranslator) State().formsTranslator();
}

void SwitchLanguage(int language) {
  int table = TableForLanguage(language);
  if (table == 0) return;
  SetLanguage(table);
  // SetLanguage has already loaded the table, so SetCurrentLanguage finds it loaded and does not
  // load it again.
  SetCurrentLanguage(language);
}

void ReloadCurrentLanguageTable() {
  int table = TableForLanguage(State().language);
  // The table is reloaded even when the same one is loaded; the Vietnamese conditional text is
  // chosen at load time, so a reload takes up a changed concrete code.
  if (table != 0) LoadLanguageTable(table);
}

void SetConcreteCodeSource(std::function<int()> source) {
  State().concreteCodeSource = std::move(source);
}

void SetFormsTranslator(std::function<void()> translator) {
  State().formsTranslator = std::move(translator);
}

}  // namespace quorvat
