// The drawing generator's run: finds the model through Quorvat.sys, reads the job and writes the drawings.
#include "drawgen/DrawingRun.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <vector>
#include <functional>

#include "core/DxfWriter.h"
#include "core/Paths.h"
#include "core/TextFile.h"
#include "drawgen/DrawContext.h"
#include "drawgen/DrawingFile.h"
#include "drawgen/JobValidation.h"
#include "drawgen/NumberList.h"

namespace quorvat::drawgen {

namespace {

// The drawings by the names the run's messages give them.
const std::string BeamDrawingName = "bản vẽ dầm";
const std::string ColumnDrawingName = "bản vẽ cột";
const std::string CombinedDrawingName = "bản vẽ gộp dầm và cột";

using SectionWriter = void (*)(DrawContext&, const DrawingPasses&);

// One drawing from its first line to its safe write: the counter starts at 0, the header and the
// tables are written, the job is read and checked, the members prepared, the progress bar stepped
// from `rampBase` over `rampSpan` in two ramps around the BLOCKS and ENTITIES passes. A drawing
// routine that stops the run, or a failed write, leaves no file behind.
struct DrawingPlan {
  std::string path;
  std::function<bool()> read;                    // reads and checks the members this drawing needs
  std::function<void(DrawContext&)> prepare;     // bar lists and column preparation
  SectionWriter blocks = nullptr;
  SectionWriter entities = nullptr;
  int rampBase = 0;
  int rampSpan = 50;
  int members = 1;
};

bool WriteDrawing(DrawingData& data, const DrawingPlan& plan, const DrawingPasses& passes, Reporter& reporter) {
  DxfWriter file(plan.path);
  DrawContext context(data, file, reporter);
  data.DimBlockCounter = 0;
  WriteHeaderSection(file);
  if (!WriteTablesSection(context) || !plan.read()) return false;
  plan.prepare(context);
  const double steps = static_cast<double>(plan.rampSpan) / plan.members;
  ProgressRamp(reporter, plan.rampBase, steps);
  plan.blocks(context, passes);
  plan.entities(context, passes);
  if (file.HoldsNonFinite()) {
    reporter.ShowMessageBox("Bản vẽ " + plan.path + " có một số không xác định (vô cùng hoặc không phải số); "
                            "tệp tin không được ghi.");
    return false;
  }
  std::string error;
  if (!file.Commit(&error)) {
    reporter.ShowMessageBox("Có lỗi khi ghi tệp tin " + plan.path + " (" + error + ").");
    return false;
  }
  ProgressRamp(reporter, plan.rampBase + plan.rampSpan, steps);
  return true;
}

bool ReportNotBuilt(Reporter& reporter, const std::string& drawing, const std::string& path) {
  reporter.SetStatusText("Chưa vẽ được " + drawing + ": phần vẽ này của chương trình chưa được xây dựng; tệp tin " +
                         path + " không được ghi.");
  return false;
}

// After a run that wrote its drawings, the drawings of the model that this run did not write (left
// by an earlier job of another kind) go, so that none of them passes for a result of this job. A
// failed run leaves every earlier drawing as it was.
void RemoveDrawingsNotWritten(const DrawingFileNames& names, const std::vector<std::string>& written) {
  for (const std::string* path : {&names.drawing, &names.beamDrawing, &names.columnDrawing}) {
    if (std::find(written.begin(), written.end(), *path) != written.end()) continue;
    std::error_code ignored;
    std::filesystem::remove(*path, ignored);
  }
}

}  // namespace

DrawingFileNames FileNamesForModel(const std::string& modelPath) {
  const std::string base = BaseName(modelPath);
  return {base + ".dlt", base + ".tso", base + ".dxf", base + "_dam.dxf", base + "_cot.dxf"};
}

void ProgressRamp(Reporter& reporter, int base, double steps) {
  const int count = RoundHalfEven(steps);
  for (int m = 1; m <= count; ++m) reporter.SetProgress(std::min(100, base + 10 * m));
}

bool RunDrawingGenerator(const std::string& folder, const DrawingPasses& passes, Reporter& reporter) {
  const std::string pathFile = FindFileIgnoringCase(folder, PathFileName);
  if (pathFile.empty()) {
    reporter.ShowMessageBox("Không tìm thấy tệp tin " + std::string(PathFileName) + " trong thư mục " + folder +
                            ": hãy mở mô hình trong chương trình chính rồi xuất bản vẽ lại.");
    return false;
  }
  std::vector<std::string> lines;
  std::string error;
  if (!ReadTextLines(pathFile, lines, &error)) {
    reporter.ShowMessageBox("Không đọc được tệp tin " + pathFile + " (" + error + ").");
    return false;
  }
  if (lines.empty() || lines.front().empty()) {
    reporter.ShowMessageBox("Tệp tin " + pathFile + " không ghi đường dẫn của mô hình.");
    return false;
  }

  DrawingData data;
  const DrawingFileNames names = FileNamesForModel(lines.front());
  data.JobFileName = names.job;
  data.SettingsFileName = names.settings;

  JobFile job;
  if (!OpenJobFile(data.JobFileName, job, reporter)) return false;
  if (!ReadJobHeader(job, data, reporter)) return false;
  return GenerateDrawings(data, job, passes, reporter);
}

bool GenerateDrawings(DrawingData& data, const JobFile& job, const DrawingPasses& passes, Reporter& reporter) {
  reporter.SetProgress(0);
  const DrawingFileNames names = FileNamesForModel(data.JobFileName);
  const int beams = data.BeamCount;
  const int columns = data.ColumnCount;
  auto buildBeamLists = [&](DrawContext& context) {
    for (int i = 1; i <= data.BeamCount; ++i) passes.schedules.BuildBeamBarList(context, i);
  };
  std::vector<std::string> writtenPaths;
  auto write = [&](const DrawingPlan& plan) {
    if (!WriteDrawing(data, plan, passes, reporter)) return false;
    writtenPaths.push_back(plan.path);
    return true;
  };
  auto buildColumnLists = [&](DrawContext& context) {
    for (int i = 1; i <= data.ColumnCount; ++i) {
      passes.columnElevation.MarkColumnBars(context, i);
      passes.schedules.BuildColumnBarList(context, i);
    }
  };
  // A drawing whose passes are not written yet would hold no member: it is not written at all.
  auto drawIf = [&](bool draws, const std::string& drawing, const DrawingPlan& plan) {
    return draws ? write(plan) : ReportNotBuilt(reporter, drawing, plan.path);
  };
  bool written = true;
  try {
    if (beams != 0 && columns == 0) {
      written =
          drawIf(passes.beamElevation.Draws(), BeamDrawingName,
                 {names.drawing, [&] { return ReadBeams(job, data, reporter) && ValidateJob(data, false, reporter); },
                  buildBeamLists, WriteBeamBlocks, WriteBeamEntities, 0, 50, beams});
    } else if (beams == 0 && columns != 0) {
      written =
          drawIf(passes.columnElevation.Draws(), ColumnDrawingName,
                 {names.drawing, [&] { return ReadColumns(job, data, reporter) && ValidateJob(data, false, reporter); },
                  buildColumnLists, WriteColumnBlocks, WriteColumnEntities, 0, 50, columns});
    } else if (beams != 0 && data.OutputMode == SeparateDrawings) {
      // The beam drawing sets the columns aside; the column drawing restores the counts from the
      // header and sets the beams aside. The members read for the first drawing serve both.
      written = drawIf(passes.beamElevation.Draws(), BeamDrawingName,
                       {names.beamDrawing,
                        [&] {
                          if (!ReadBeamsAndColumns(job, data, reporter) || !ValidateJob(data, false, reporter)) {
                            return false;
                          }
                          data.ColumnCount = 0;
                          return true;
                        },
                        buildBeamLists, WriteBeamBlocks, WriteBeamEntities, 0, 25, beams}) &&
                drawIf(passes.columnElevation.Draws(), ColumnDrawingName,
                       {names.columnDrawing,
                        [&] {
                          if (!ReadJobHeader(job, data, reporter)) return false;
                          data.BeamCount = 0;
                          return true;
                        },
                        buildColumnLists, WriteColumnBlocks, WriteColumnEntities, 50, 25, columns});
    } else if (beams != 0 && data.OutputMode == CombinedDrawing) {
      written = drawIf(
          passes.combined.Draws(), CombinedDrawingName,
          {names.drawing, [&] { return ReadBeamsAndColumns(job, data, reporter) && ValidateJob(data, true, reporter); },
           [&](DrawContext& context) {
             for (int i = 1; i <= data.ColumnCount; ++i) passes.columnElevation.MarkColumnBars(context, i);
             passes.combined.BuildCombinedBarList(context);
             passes.columnElevation.PrepareColumns(context);
           },
           WriteCombinedBlocks, WriteCombinedEntities, 0, 50, beams + columns});
    } else if (beams != 0) {
      // A job of both kinds asks for separate drawings (0) or one combined drawing (1).
      reporter.ShowMessageBox("Tệp tin " + job.path + " yêu cầu kiểu xuất bản vẽ " +
                              std::to_string(data.OutputMode) +
                              "; chỉ có kiểu 0 (bản vẽ dầm và bản vẽ cột riêng) hoặc 1 (một bản vẽ gộp). "
                              "Không có bản vẽ nào được ghi.");
      written = false;
    }
  } catch (const DrawingStopped&) {
    written = false;
  }
  if (written && !writtenPaths.empty()) RemoveDrawingsNotWritten(names, writtenPaths);
  if (written) reporter.SetProgress(100);
  return written;
}

}  // namespace quorvat::drawgen
