// The stock length of bars: the longest bar that can be bought, kept with the drawing options in
// the work folder's Qvt.ini. Longer beam bars are cut into lapped pieces in the drawing job.
#pragma once

#include <string>

namespace quorvat {

inline constexpr double DefaultStockLength = 11.7;  // metres
// The lengths the setting takes, in metres: shorter stock could not carry a piece past its lap.
inline constexpr double LeastStockLength = 3.0;
inline constexpr double MostStockLength = 30.0;

// The section and key of Qvt.ini that hold it, in metres.
inline constexpr char DrawingOptionsSection[] = "DrawingOptions";
inline constexpr char StockLengthKey[] = "StockLength";

bool ValidStockLength(double metres);

// The stock length of the work folder's Qvt.ini; the default when the file, the key or a valid
// number is missing.
double ReadStockLength(const std::string& workFolder);

// Stores it, leaving the rest of Qvt.ini as it was; false, with `error` set, when the file cannot
// be written.
bool SaveStockLength(const std::string& workFolder, double metres, std::string* error = nullptr);

}  // namespace quorvat
