// The slab-load tool's run: check the command line, read, divide, transfer, write.
#include "slabtool/SlabToolRun.h"

#include <cmath>
#include <filesystem>
#include <iostream>
#include <system_error>

#include "core/Paths.h"
#include "core/Tcvn3.h"
#include "core/Text.h"
#include "core/TextFile.h"
#include "slabtool/ExchangeFileReader.h"
#include "slabtool/LoadTransfer.h"
#include "slabtool/OutputTexts.h"
#include "slabtool/PanelFinder.h"

namespace quorvat {
namespace {

int Fail(Reporter& reporter, const std::string& detail) {
  reporter.ShowMessageBox(std::string(SlabDataErrorText) + "\n" + detail);
  return SlabToolFailed;
}

std::string ReadErrorDetail(const std::string& path, const SlabReadError& error) {
  std::string detail = path + ", dòng " + std::to_string(error.LineNo) + ": " + Tcvn3ToUtf8(TrimBlanks(error.Line));
  if (!error.Reason.empty()) detail += " (" + error.Reason + ")";
  return detail;
}

// A load that overflowed on the way would be written as 0: the run stops instead, naming it.
bool FirstNonFiniteLoad(const std::vector<CaseLoads>& caseLoads, std::string& where) {
  for (const CaseLoads& loads : caseLoads)
    for (const BeamLoad& load : loads.Loads)
      for (double value : load.Value)
        if (!std::isfinite(value)) {
          where = "THTAI " + std::to_string(loads.Number) + ", thanh / member " + std::to_string(load.Member);
          return true;
        }
  return false;
}

}  // namespace

std::string SlabMissingFileText(const std::string& path) {
  return "Tệp " + path + " không tồn tại, hãy kiểm tra lại!";
}

std::string SlabCommandLine(const std::vector<std::string>& arguments) {
  std::string line;
  for (size_t i = 0; i < arguments.size(); ++i) {
    if (i > 0) line += ' ';
    line += arguments[i];
  }
  return line;
}

bool SlabExchangePath(const std::string& commandLine, std::string& path) {
  const size_t slash = commandLine.find('/');
  if (slash == std::string::npos) return false;
  path = TrimBlanks(std::string_view(commandLine).substr(slash + 1));
  return true;
}

int RunSlabTool(const std::string& commandLine, Reporter& reporter, SlabProgress& progress) {
  if (commandLine.empty()) {
    reporter.ShowMessageBox(SlabNoCommandText);
    return SlabToolFailed;
  }
  std::string path;
  if (!SlabExchangePath(commandLine, path)) {
    reporter.ShowMessageBox(SlabNoFileNameText);
    return SlabToolFailed;
  }
  progress.ShowWindow();
  std::error_code ec;
  if (path.empty() || !std::filesystem::is_regular_file(path, ec)) {
    reporter.ShowMessageBox(SlabMissingFileText(path));
    return SlabToolFailed;
  }
  const std::string base = BaseName(path);
  const std::string panelPath = base + ".osa";
  const std::string loadPath = base + ".ts";
  // An exchange file named like an output would be replaced by it: refuse rather than lose it.
  if (path == loadPath || path == panelPath) return Fail(reporter, path);
  std::filesystem::remove(loadPath, ec);
  if (ec) return Fail(reporter, loadPath + ": " + ec.message());

  std::vector<std::string> lines;
  std::string why;
  if (!ReadTextLines(path, lines, &why)) return Fail(reporter, why);

  std::vector<SlabCase> cases;
  std::vector<LevelMembers> levels;
  std::vector<SlabMember> allMembers;
  SlabNotes notes;
  SlabReadError error;
  if (!ReadLoadCases(lines, cases, error) ||
      !ReadBeamsByLevel(lines, levels, allMembers, notes, progress, error)) {
    return Fail(reporter, ReadErrorDetail(path, error));
  }
  const std::vector<LevelPanels> panelLevels = DividePanels(levels, notes, progress);
  const std::vector<CaseLoads> caseLoads = TransferSlabLoads(cases, panelLevels, notes, progress);
  if (std::string where; FirstNonFiniteLoad(caseLoads, where))
    return Fail(reporter, path + ": tải trọng vượt quá giới hạn số / a load overflows: " + where);
  const SlabNotes totals = CaseLoadTotals(cases, panelLevels, caseLoads);
  notes.insert(notes.end(), totals.begin(), totals.end());

  const std::string panelText = PanelsToText(panelLevels, notes, progress) + "\r\n";
  if (!WriteFileAtomically(panelPath, panelText, &why)) return Fail(reporter, why);
  const std::string loadText = LoadsToText(caseLoads, cases, progress) + "\r\n";
  if (!WriteFileAtomically(loadPath, loadText, &why)) return Fail(reporter, why);
  // What was passed over, and the load placed per case beside the load written, also where the
  // batch run is read: information, not a failure.
  if (!notes.empty()) {
    std::cerr << "QVTSAN " << panelPath << ": GHICHU / notes\n";
    for (const std::string& note : notes) std::cerr << note << '\n';
  }
  return SlabToolSucceeded;
}

}  // namespace quorvat
