// The settings files of the work folder: Quorvat.ini read by line position, and Qvt.ini.
#include "shell/Settings.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "core/Language.h"
#include "core/LanguageMessages.h"
#include "core/ModelText.h"
#include "core/Numbers.h"
#include "core/Paths.h"
#include "core/Text.h"
#include "core/TextFile.h"

namespace quorvat {

namespace {


// The display defaults of a missing file or of a line that cannot be used.
constexpr double kDefaultScale = 1.0;
constexpr int kDefaultTextSize = 8;
constexpr int kDefaultAnimationPeriod = 300;
constexpr double kDefaultPrintScale = 3.0;       // no [TYLE] section at all
constexpr double kFallbackPrintScale = 1.0;      // [TYLE] present, INAN unusable
// Three bytes, so 0..16777215 is a colour and 16777216 is rejected.
constexpr std::uint32_t kLargestColour = 0xFFFFFF;  // blue, green and red bytes

// The order of the [MAUSAC] lines. ReadViewColours and SettingsLines index colours by it, so
// ViewColourSet and ViewColours must keep the same order.
const char* const kColourKeys[7] = {"LUOI=", "NUT=", "THANH=", "DKB=", "TENNUT=", "TENTHANH=", "BGR="};

// The section name of a header line "[name]", or nothing.
std::optional<std::string> SectionName(const std::string& rawLine) {
  // E.g. "  [ TYLE ] x" gives "TYLE": text after the first ']' is ignored. A lone "[" or a line
  // without ']' is no header.
  const std::string line = TrimBlanks(rawLine);
  if (line.size() < 2 || line.front() != '[') return std::nullopt;
  const auto close = line.find(']');
  if (close == std::string::npos) return std::nullopt;
  return TrimBlanks(line.substr(1, close - 1));
}

// True when the line is "key=..." for `key` (without regard to case).
bool IsKeyLine(const std::string& rawLine, const std::string& key) {
  // Lines starting with ';' never match. The text before '=' is trimmed, so " BDT =3" matches
  // "bdt".
  const std::string line = TrimBlanks(rawLine);
  if (line.empty() || line[0] == ';') return false;
  const auto equals = line.find('=');
  return equals != std::string::npos && EqualsIgnoringAsciiCase(TrimBlanks(line.substr(0, equals)), key);
}

// The value of the next line of `text` under `key`, "" past the end of the file.
std::string NextValue(LineCursor& text, const char* key) {
  // Reads by position: the next line is taken whether or not it carries `key`, so one missing line
  // shifts every later value. What a line under another key gives is left to GetKeyValue.
  std::string line;
  if (!text.ReadLine(line)) return {};
  return GetKeyValue(key, TrimBlanks(line));
}

// Integers 0..0xFFFFFF only. A negative, too large or unparsable text gives nothing, and the
// caller keeps its default.
std::optional<std::uint32_t> ColourValue(const std::string& text) {
  int value = 0;
  if (!ParseInteger(text, value) || value < 0 || static_cast<std::uint32_t>(value) > kLargestColour)
    return std::nullopt;
  return static_cast<std::uint32_t>(value);
}

void ReportCannotWrite(Reporter& reporter, const std::string& path) { reporter.ShowMessageBox(CannotSaveMessage(path)); }

std::string SettingsPath(const std::string& workFolder) { return JoinPath(workFolder, QuorvatIniName); }

// Used for a missing file and for a file without [TYLE], both with print scale 3.
// kFallbackPrintScale is only for an unusable INAN line.
void SetDefaultScales(Model& model, double printScale) {
  model.DisplayScales.ForceDiagram = kDefaultScale;
  model.DisplayScales.Displacement = kDefaultScale;
  model.DisplayScales.DistributedLoad = kDefaultScale;
  model.DisplayScales.PointLoad = kDefaultScale;
  model.DisplayScales.TextSize = kDefaultTextSize;
  model.AnimationPeriod = kDefaultAnimationPeriod;
  model.DisplayScales.Printing = printScale;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// IniFile

bool IniFile::Load(const std::string& path) {
  // Clears first, so a failed read leaves no lines of an earlier load.
  lines_.clear();
  return ReadTextLines(path, lines_);
}

// Gives the index of the first header matching `section` without regard to ASCII case, with `end`
// at the next header or the end of the lines. No match gives -1 and end = size. E.g. [A], x, [B]
// searched for "a" gives 0 with end 2.
int IniFile::FindSectionHeader(const std::string& section, std::size_t& end) const {
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    const auto name = SectionName(lines_[i]);
    if (!name || !EqualsIgnoringAsciiCase(*name, section)) continue;
    end = i + 1;
    while (end < lines_.size() && !SectionName(lines_[end])) ++end;
    return static_cast<int>(i);
  }
  end = lines_.size();
  return -1;
}

// Only the first section of that name is searched, so a key in a later section of the same name is
// never found.
int IniFile::FindKeyLine(const std::string& section, const std::string& key) const {
  std::size_t end = 0;
  const int header = FindSectionHeader(section, end);
  if (header < 0) return -1;
  for (std::size_t i = static_cast<std::size_t>(header) + 1; i < end; ++i)
    if (IsKeyLine(lines_[i], key)) return static_cast<int>(i);
  return -1;
}

std::optional<std::string> IniFile::Value(const std::string& section, const std::string& key) const {
  const int index = FindKeyLine(section, key);
  if (index < 0) return std::nullopt;
  const std::string line = TrimBlanks(lines_[static_cast<std::size_t>(index)]);
  // IsKeyLine made sure the line has '=', so find never gives npos here; "BDT = 2 " yields "2".
  return TrimBlanks(line.substr(line.find('=') + 1));
}

// Walks down from the section's end to first+1, so an erase never shifts a line still to be
// checked.
void IniFile::RemoveLaterDuplicates(const std::string& section, const std::string& key, int first) {
  std::size_t end = 0;
  if (FindSectionHeader(section, end) < 0) return;
  for (std::size_t i = end; i-- > static_cast<std::size_t>(first) + 1;)
    if (IsKeyLine(lines_[i], key)) lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(i));
}

// The line is always written as key=value without spaces. An existing first line is replaced in
// place; a missing section is appended at the end of the file; otherwise the entry is inserted
// within the section.
void IniFile::SetValue(const std::string& section, const std::string& key, const std::string& value) {
  std::string entry = key + "=" + value;
  const int index = FindKeyLine(section, key);
  if (index >= 0) {
    lines_[static_cast<std::size_t>(index)] = std::move(entry);
    // A key written twice by hand would bring its stale value back once the first is removed.
    RemoveLaterDuplicates(section, key, index);
    return;
  }
  std::size_t end = 0;
  const int header = FindSectionHeader(section, end);
  if (header < 0) {
    lines_.push_back("[" + section + "]");
    lines_.push_back(std::move(entry));
    return;
  }
  // After the section's last entry, before the blank lines that part it from the next section.
  std::size_t at = end;
  while (at > static_cast<std::size_t>(header) + 1 && TrimBlanks(lines_[at - 1]).empty()) --at;
  lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(at), std::move(entry));
}

void IniFile::RemoveKey(const std::string& section, const std::string& key) {
  // Searches again after each erase, since the indexes move. Every line of the key in the first
  // matching section goes.
  for (int index = FindKeyLine(section, key); index >= 0; index = FindKeyLine(section, key))
    lines_.erase(lines_.begin() + index);
}

bool IniFile::Save(const std::string& path, std::string* error) const { return WriteTextLines(path, lines_, error); }

// ---------------------------------------------------------------------------------------------
// Quorvat.ini

ViewColourSet DefaultViewColours() { return {12961221, 13816320, 255, 16776960, 16744448, 32896, 0}; }

std::vector<std::string> DefaultSettingsLines() {
  return {"[MAUSAC]", "LUOI=12961221", "NUT=13816320", "THANH=255", "DKB=16776960", "TENNUT=65280",
          "TENTHANH=32896", "BGR=0", "NGONNGU=VIET", "[TYLE]", "BDT=1", "CHVI=1", "TAIPB=1",
          "TAITT=1", "HCHU=8", "CHUKY=300", "INAN=3.00"};
}

// The six colour lines are only read past, to reach BGR and NGONNGU by position; the colours
// themselves come from ReadViewColours.
bool ReadViewWindowSettings(Model& model, Reporter& reporter) {
  const std::string path = SettingsPath(model.WorkFolder);
  std::vector<std::string> lines;
  if (!ReadTextLines(path, lines)) {
    model.ViewBackground = 0;
    SetDefaultScales(model, kDefaultPrintScale);
    // Only a missing file is made; one that is there but cannot be read is left alone.
    std::error_code error;
    // When a missing file cannot be made, false is returned, though the defaults are already set
    // in the model.
    if (std::filesystem::exists(path, error) || WriteTextLines(path, DefaultSettingsLines())) return true;
    ReportCannotWrite(reporter, path);
    return false;
  }

  LineCursor text(std::move(lines));
  model.ViewBackground = 0;
  // Without [MAUSAC] the background stays 0 and the language is left as it was.
  if (text.FindSection("[MAUSAC]")) {
    for (int i = 0; i < 6; ++i) NextValue(text, kColourKeys[i]);
    model.ViewBackground = ColourValue(NextValue(text, "BGR=")).value_or(0);
    const std::string language = NextValue(text, "NGONNGU=");
    // Any other text leaves the current language unchanged.
    if (language == "VIET") SetCurrentLanguage(LanguageVietnamese);
    if (language == "ANH") SetCurrentLanguage(LanguageEnglish);
  }

  if (!text.FindSection("[TYLE]")) {
    SetDefaultScales(model, kDefaultPrintScale);
    return true;
  }
  // A non-positive or unparsable scale falls back to 1: "BDT=0" and "BDT=x" give 1.0, while
  // "BDT=0.5" stays.
  const auto positiveScale = [&text](const char* key) {
    double value = 0.0;
    return ParseReal(NextValue(text, key), value) && value > 0 ? value : kDefaultScale;
  };
  const auto positiveInteger = [&text](const char* key, int fallback) {
    int value = 0;
    return ParseInteger(NextValue(text, key), value) && value > 0 ? value : fallback;
  };
  model.DisplayScales.ForceDiagram = positiveScale("BDT=");
  model.DisplayScales.Displacement = positiveScale("CHVI=");
  model.DisplayScales.DistributedLoad = positiveScale("TAIPB=");
  model.DisplayScales.PointLoad = positiveScale("TAITT=");
  model.DisplayScales.TextSize = positiveInteger("HCHU=", kDefaultTextSize);
  model.AnimationPeriod = positiveInteger("CHUKY=", kDefaultAnimationPeriod);
  double print = 0.0;
  // Any number but 0 is kept, a negative print scale too.
  model.DisplayScales.Printing =
      ParseReal(NextValue(text, "INAN="), print) && print != 0 ? print : kFallbackPrintScale;
  return true;
}

// A colour is replaced only when its line parses within range. A bad line keeps that slot's
// default, while later lines are still read by position.
ViewColourSet ReadViewColours(const std::string& workFolder) {
  ViewColourSet colours = DefaultViewColours();
  std::vector<std::string> lines;
  if (!ReadTextLines(SettingsPath(workFolder), lines)) return colours;
  LineCursor text(std::move(lines));
  if (!text.FindSection("[MAUSAC]")) return colours;
  for (std::size_t i = 0; i < colours.size(); ++i) {
    if (auto colour = ColourValue(NextValue(text, kColourKeys[i]))) colours[i] = *colour;
  }
  return colours;
}

// Writes the layout that ReadViewWindowSettings reads, in the same order. NGONNGU is written only
// for the two known languages.
std::vector<std::string> SettingsLines(const Model& model, int language) {
  std::vector<std::string> lines{"[MAUSAC]"};
  for (std::size_t i = 0; i < model.ViewColours.size(); ++i)
    lines.push_back(kColourKeys[i] + std::to_string(model.ViewColours[i]));
  if (language == LanguageVietnamese) lines.emplace_back("NGONNGU=VIET");
  if (language == LanguageEnglish) lines.emplace_back("NGONNGU=ANH");
  lines.emplace_back("[TYLE]");
  lines.push_back("BDT=" + RealText(model.DisplayScales.ForceDiagram));
  lines.push_back("CHVI=" + RealText(model.DisplayScales.Displacement));
  lines.push_back("TAIPB=" + RealText(model.DisplayScales.DistributedLoad));
  lines.push_back("TAITT=" + RealText(model.DisplayScales.PointLoad));
  lines.push_back("HCHU=" + std::to_string(model.DisplayScales.TextSize));
  lines.push_back("CHUKY=" + std::to_string(model.AnimationPeriod));
  // Two decimals, matching the "3.00" of the default file.
  lines.push_back("INAN=" + FixedText(model.DisplayScales.Printing, 2));
  return lines;
}

bool WriteSettingsFile(const Model& model, int language, Reporter& reporter) {
  const std::string path = SettingsPath(model.WorkFolder);
  if (WriteTextLines(path, SettingsLines(model, language))) return true;
  ReportCannotWrite(reporter, path);
  return false;
}

// Only NGONNGU is changed, so every other line of the file stays. A missing or unreadable file
// starts from the default lines. An unknown language returns false without a message.
bool WriteSettingsLanguage(const std::string& workFolder, int language, Reporter& reporter) {
  if (language != LanguageVietnamese && language != LanguageEnglish) return false;
  const std::string path = SettingsPath(workFolder);
  IniFile ini;
  if (!ini.Load(path)) ini.SetLines(DefaultSettingsLines());
  ini.SetValue("MAUSAC", "NGONNGU", language == LanguageVietnamese ? "VIET" : "ANH");
  if (ini.Save(path)) return true;
  ReportCannotWrite(reporter, path);
  return false;
}

// ---------------------------------------------------------------------------------------------
// Qvt.ini

namespace {
// Qvt.ini holds the list as MRU1..MRU<Capacity> under [Files].
constexpr char kRecentSection[] = "Files";
std::string RecentKey(int i) { return "MRU" + std::to_string(i); }
}  // namespace

RecentFileList RecentFileList::InWorkFolder(const std::string& workFolder) {
  return RecentFileList(JoinPath(workFolder, QvtIniName));
}

// Gaps close up: with MRU2 empty or missing and MRU3 set, the second entry is MRU3's path.
void RecentFileList::Load() {
  files_.clear();
  IniFile ini;
  if (!ini.Load(iniPath_)) return;
  for (int i = 1; i <= Capacity; ++i) {
    const auto value = ini.Value(kRecentSection, RecentKey(i));
    if (value && !value->empty()) files_.push_back(*value);
  }
}

// Matches the exact string only, so a path spelled differently stays a separate entry. The path
// goes to the front, and the list is cut to Capacity.
void RecentFileList::Add(const std::string& path) {
  if (path.empty()) return;
  files_.erase(std::remove(files_.begin(), files_.end(), path), files_.end());
  files_.insert(files_.begin(), path);
  if (files_.size() > static_cast<std::size_t>(Capacity)) files_.resize(Capacity);
}

// Loads first so the file's other sections survive. Keys past the list's length are removed, so a
// shorter list leaves no stale entries behind.
bool RecentFileList::Save(std::string* error) const {
  IniFile ini;
  ini.Load(iniPath_);  // a missing file is made
  for (int i = 1; i <= Capacity; ++i) {
    if (i <= static_cast<int>(files_.size()))
      ini.SetValue(kRecentSection, RecentKey(i), files_[static_cast<std::size_t>(i - 1)]);
    else
      ini.RemoveKey(kRecentSection, RecentKey(i));
  }
  return ini.Save(iniPath_, error);
}

}  // namespace quorvat
