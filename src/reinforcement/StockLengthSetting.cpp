// The stock length of bars, kept in the work folder's Qvt.ini.
#include "reinforcement/StockLengthSetting.h"

#include "core/Numbers.h"
#include "core/Paths.h"
#include "shell/Settings.h"

namespace quorvat {

bool ValidStockLength(double metres) { return metres >= LeastStockLength && metres <= MostStockLength; }

double ReadStockLength(const std::string& workFolder) {
  IniFile ini;
  if (!ini.Load(JoinPath(workFolder, QvtIniName))) return DefaultStockLength;
  const auto text = ini.Value(DrawingOptionsSection, StockLengthKey);
  double metres = 0.0;
  if (!text || !ParseReal(*text, metres) || !ValidStockLength(metres)) return DefaultStockLength;
  return metres;
}

bool SaveStockLength(const std::string& workFolder, double metres, std::string* error) {
  const std::string path = JoinPath(workFolder, QvtIniName);
  IniFile ini;
  ini.Load(path);  // a missing file is made
  ini.SetValue(DrawingOptionsSection, StockLengthKey, RealText(metres));
  return ini.Save(path, error);
}

}  // namespace quorvat
