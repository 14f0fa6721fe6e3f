// The translation layer: the loaded language table, text lookup by id and the interface language.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace quorvat {

// The interface language setting `Language`: 1 Vietnamese, 2 English.
inline constexpr int LanguageVietnamese = 1;
inline constexpr int LanguageEnglish = 2;

// The language tables are numbered the other way round: table 1 is English, table 2 Vietnamese.
inline constexpr int EnglishTable = 1;
inline constexpr int VietnameseTable = 2;

// The current `Language` (1 at program start, as when no settings file exists).
int CurrentLanguage();
// Sets `Language`; a table already loaded is replaced by that language's table, so that every text
// asked from then on is in it. Open forms are not re-applied (the settings reader and the language
// commands do that).
void SetCurrentLanguage(int language);
// The table that `Language` applies: 1 -> 2, 2 -> 1, anything else -> 0 (none).
int TableForLanguage(int language);

// Text of `id` in the loaded table, as UTF-8. When the loaded table lacks the id or holds an empty
// text for it, the other language's text is answered, so that no message is ever empty; the empty
// text only for ids neither table holds (0, ids between blocks) or when no table is loaded.
// When nothing was ever loaded, the table of `Language` is loaded first.
std::string GetText(int id);
// A thread that works beside the main thread while the main thread may load or replace the table
// (the model file read ahead while the program starts) takes no texts from it: within a
// TextsWithheld on that thread, GetText and GetTableText leave the table alone and answer a marker
// of the id asked, and the ids are kept in the order asked. Back on the main thread,
// GiveWithheldTexts puts each marker's text into a string kept from that work. One per thread at
// a time.
class TextsWithheld {
 public:
  TextsWithheld();
  ~TextsWithheld();
  TextsWithheld(const TextsWithheld&) = delete;
  TextsWithheld& operator=(const TextsWithheld&) = delete;
  // The ids of the texts asked on this thread since the scope began.
  const std::vector<int>& Asked() const { return asked_; }

 private:
  friend std::string GetText(int id);
  friend std::string GetTableText(int id);
  std::vector<int> asked_;
};

// Replaces each marker of a withheld text in `text` by the text of its id as GetText answers it
// now; the number of markers replaced.
int GiveWithheldTexts(std::string& text);

// GetText with each "%s" or "%d" replaced by the next of `values`, in order (a marker without a
// value is left as it is).
std::string FormatText(int id, std::initializer_list<std::string_view> values);
// GetText encoded to TCVN3, for texts that go into a file or a model table.
std::string GetTextTcvn3(int id);
// The loaded table's own entry for `id` without any fallback ("" when absent).
std::string GetTableText(int id);

// Puts one entry into the loaded table at its place by id (after entries of an equal id).
void AddText(int id, std::string text);
// Binary search among the loaded entries low..high for `id`: its index or -1.
int FindTextIndex(int low, int high, int id);
// Number of entries in the loaded table.
int LoadedTextCount();
// Number of the loaded table (1, 2) or 0 when none is loaded.
int LoadedTable();

// Empties the loaded table, then fills it with table 1 (English) or 2 (Vietnamese); any other
// number leaves it empty.
void LoadLanguageTable(int table);
// `LoadLanguageTable` (0 counts as 2), then re-applies the texts to every open form.
void SetLanguage(int table);
// The language commands: `SetLanguage` with the table of `language`, then `Language` := language.
void SwitchLanguage(int language);
// Reloads the table that `Language` applies, without touching open forms (a form's creation).
// Nothing when `Language` is neither 1 nor 2.
void ReloadCurrentLanguageTable();

// The design code that picks the Vietnamese text of `TextId::ConcreteStrengthLabel` when the table is loaded
// ("Cấp độ bền" for codes 3 and 4, else "Bê tông mác"). The shell points it at the model's
// `ConcreteCode`; without a source, code 1 is assumed.
void SetConcreteCodeSource(std::function<int()> source);

// Called by `SetLanguage` after loading: the screen side installs the routine that re-applies
// the texts to all open forms (TranslateAllForms). Without one, nothing is re-applied.
void SetFormsTranslator(std::function<void()> translator);

// The entries of the two compiled tables (UTF-8 texts), in ascending id order.
struct LanguageEntry {
  int id;
  std::string_view text;
};
// English table; `count` receives the number of entries.
const LanguageEntry* EnglishTableEntries(int& count);
// Vietnamese table without the conditional entry 13612 (added by LoadVietnameseTable).
const LanguageEntry* VietnameseTableEntries(int& count);

// The two table routines: add their entries in ascending id order through AddText.
void LoadEnglishTable();
void LoadVietnameseTable();

}  // namespace quorvat
