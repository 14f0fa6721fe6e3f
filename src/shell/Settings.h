// The settings files of the work folder: Quorvat.ini (view colours, language, display scales),
// read by line position, and Qvt.ini (the recent-file list).
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/Bien.h"
#include "core/Reporter.h"

namespace quorvat {

inline constexpr char QuorvatIniName[] = "Quorvat.ini";
inline constexpr char QvtIniName[] = "Qvt.ini";

// An ini file held as its lines. Lookups and edits leave every other line where it was, so that a
// file that is also read by position keeps its layout (a generic settings store would reorder it).
class IniFile {
 public:
  // Reads the file; false (and no lines) when it cannot be read.
  bool Load(const std::string& path);
  const std::vector<std::string>& Lines() const { return lines_; }
  void SetLines(std::vector<std::string> lines) { lines_ = std::move(lines); }

  // The value of `key` in `[section]` (names compared without regard to case, blanks around the
  // value removed); nothing when the section or the key is missing.
  std::optional<std::string> Value(const std::string& section, const std::string& key) const;
  // Replaces the value in the key's first line and removes any later line of the same key in the
  // section; a missing key is added after the last entry of its section, a missing section at the
  // end of the file.
  void SetValue(const std::string& section, const std::string& key, const std::string& value);
  // Removes every line of the key in the section, so that no duplicate brings a stale value back.
  void RemoveKey(const std::string& section, const std::string& key);

  // Writes the lines with CR LF through a safe write.
  bool Save(const std::string& path, std::string* error = nullptr) const;

 private:
  // Index of the section's header line, or -1; `end` receives the index after its last line.
  int FindSectionHeader(const std::string& section, std::size_t& end) const;
  int FindKeyLine(const std::string& section, const std::string& key) const;
  // Removes the lines of `key` in the section after line `first`.
  void RemoveLaterDuplicates(const std::string& section, const std::string& key, int first);

  std::vector<std::string> lines_;
};

// ---------------------------------------------------------------------------------------------
// Quorvat.ini

// The colours in the order of the file's keys LUOI, NUT, THANH, DKB, TENNUT, TENTHANH, BGR.
using ViewColourSet = std::array<std::uint32_t, 7>;
inline constexpr int ViewBackgroundColourIndex = 6;

// The colours a view takes when the file has no [MAUSAC] section (joint labels 16744448).
ViewColourSet DefaultViewColours();

// The 17 lines of the default file, written when the file is missing.
std::vector<std::string> DefaultSettingsLines();

// What a view window reads at its creation: `ViewBackground` and `Language` (without applying the
// language) from [MAUSAC], the four scales, `TextSize`, `AnimationPeriod` and the print scale from
// [TYLE]. A missing file gives the defaults and the default file is written (a file that exists
// but cannot be read gives the defaults and is left as it is). Every value that is
// missing or not a number of the kind its line holds falls back to that item's default, so a
// damaged file never stops a view window from opening. False only when the default file could
// not be written (reported through `reporter`).
bool ReadViewWindowSettings(Model& model, Reporter& reporter);

// What a model view reads at its creation: its six colours and the background, by key in the seven
// lines after [MAUSAC]; a missing section, or a value that is not a colour, gives that colour's
// default.
ViewColourSet ReadViewColours(const std::string& workFolder);

// The 17 lines the options dialog writes: the colours of `model.ViewColours`, the language line
// for `language` 1 or 2 (left out otherwise), the scales, text size, animation period and the
// print scale with two decimals.
std::vector<std::string> SettingsLines(const Model& model, int language);
// Writes them whole to the work folder's Quorvat.ini; a failure is reported (text 2900).
bool WriteSettingsFile(const Model& model, int language, Reporter& reporter);

// The language commands: NGONNGU of [MAUSAC] := "VIET" (1) or "ANH" (2) in its own line. A missing
// file is first made as the default file, so that it keeps its 17 lines. A failure is reported.
bool WriteSettingsLanguage(const std::string& workFolder, int language, Reporter& reporter);

// ---------------------------------------------------------------------------------------------
// Qvt.ini

// The recent model files: at most four full paths, newest first, kept in section "Files" as
// MRU1 .. MRU4 of the work folder's Qvt.ini.
class RecentFileList {
 public:
  static constexpr int Capacity = 4;

  explicit RecentFileList(std::string iniPath) : iniPath_(std::move(iniPath)) {}
  // The list of the work folder's Qvt.ini.
  static RecentFileList InWorkFolder(const std::string& workFolder);

  // Reads MRU1 .. MRU4; empty or missing keys are skipped.
  void Load();
  const std::vector<std::string>& Files() const { return files_; }
  // Puts the path first; an equal entry further down moves up instead of appearing twice; the
  // oldest entry beyond four drops out.
  void Add(const std::string& path);
  // Writes MRU1 .. MRUn and removes the keys beyond, leaving the rest of the file as it was.
  bool Save(std::string* error = nullptr) const;
  const std::string& IniPath() const { return iniPath_; }

 private:
  std::string iniPath_;
  std::vector<std::string> files_;
};

}  // namespace quorvat
