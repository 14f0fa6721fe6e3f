// The run of the slab-load tool, from its command line to its two output files.
#pragma once

#include <string>
#include <vector>

#include "core/Reporter.h"
#include "slabtool/SlabProgress.h"

namespace quorvat {

inline constexpr int SlabToolSucceeded = 0;
inline constexpr int SlabToolFailed = 1;

// The texts of the run's messages.
inline constexpr char SlabNoCommandText[] = "Câu lệnh không xác định, hãy kiểm tra lại!";
inline constexpr char SlabNoFileNameText[] = "Tên tệp không xác định, hãy kiểm tra lại!";
inline constexpr char SlabDataErrorText[] = "Có lỗi khi phân tích dữ liệu, hãy kiểm tra lại!";
// "Tệp <path> không tồn tại, hãy kiểm tra lại!"
std::string SlabMissingFileText(const std::string& path);

// The command line of the tool: its arguments joined by single blanks.
std::string SlabCommandLine(const std::vector<std::string>& arguments);

// The path named by a command line: the text after its first "/", blanks trimmed. (The main
// program passes "/" followed directly by the path, so exactly one leading "/" is dropped.)
// False when the command line holds no "/".
bool SlabExchangePath(const std::string& commandLine, std::string& path);

// Runs the tool: reads the exchange file that the command line names, finds the panels of every
// level, transfers the regions' loads onto their beams and writes <base>.osa and <base>.ts
// (<base> = the path less its extension). <base>.ts is removed first, so that a run that fails
// leaves no earlier result to be taken for this one; a run that finds no level or no region still
// writes both files. Every failure is reported through `reporter` and gives SlabToolFailed.
int RunSlabTool(const std::string& commandLine, Reporter& reporter, SlabProgress& progress);

}  // namespace quorvat
