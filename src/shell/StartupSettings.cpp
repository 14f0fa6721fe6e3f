// What start-up reads of the settings files: the interface language.
#include "shell/StartupSettings.h"

#include <filesystem>
#include <system_error>

#include "core/Language.h"
#include "shell/Settings.h"

namespace quorvat {

int StartupLanguage(const std::string& settingsPath, int current) {
  std::error_code ec;
  if (!std::filesystem::exists(settingsPath, ec)) return LanguageVietnamese;
  IniFile ini;
  if (!ini.Load(settingsPath)) return current;
  const auto value = ini.Value("MAUSAC", "NGONNGU");
  if (!value) return current;
  if (*value == "VIET") return LanguageVietnamese;
  if (*value == "ANH") return LanguageEnglish;
  return current;
}

}  // namespace quorvat
