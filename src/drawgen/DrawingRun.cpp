// The drawing generator's run: finds the model through Quorvat.sys, reads the job and writes the drawings.
#include "drawgen/DrawingRun.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <system_error>
#include <vector>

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

// One drawing from its first line to its last, in memory: the counter starts at 0, the header and
// the tables are written, the job's members for this drawing are read and checked, the members
// prepared, the progress bar stepped from `rampBase` over `rampSpan` in two ramps around the BLOCKS
// and ENTITIES passes. Each drawing has records of its own.
struct DrawingPlan {
  std::string path;
  std::string drawingName;                       // for the message of a drawing not built yet
  bool draws = true;                             // its passes are built
  std::function<bool(DrawingData&)> read;        // reads and checks the members this drawing needs
  std::function<void(DrawContext&)> prepare;     // bar lists and column preparation
  SectionWriter blocks = nullptr;
  SectionWriter entities = nullptr;
  int rampBase = 0;
  int rampSpan = 50;
  int members = 1;
};

bool MakeDrawing(const DrawingData& job, const DrawingPlan& plan, const DrawingPasses& passes, TextCoding coding,
                 Reporter& reporter, std::vector<FinishedDrawing>& made) {
  auto data = std::make_unique<DrawingData>();
  data->JobFileName = job.JobFileName;
  data->SettingsFileName = job.SettingsFileName;
  DxfWriter file(plan.path);
  DrawContext context(*data, file, reporter);
  data->DimBlockCounter = 0;
  WriteHeaderSection(file);
  if (!WriteTablesSection(context, coding) || !plan.read(*data)) return false;
  plan.prepare(context);
  const double steps = static_cast<double>(plan.rampSpan) / std::max(1, plan.members);
  ProgressRamp(reporter, plan.rampBase, steps);
  plan.blocks(context, passes);
  plan.entities(context, passes);
  if (file.HoldsNonFinite()) {
    reporter.ShowMessageBox("Bản vẽ " + plan.path + " có một số không xác định (vô cùng hoặc không phải số); "
                            "tệp tin không được ghi.");
    return false;
  }
  made.push_back({plan.path, EncodeDrawingTexts(file.Bytes(), coding)});
  ProgressRamp(reporter, plan.rampBase + plan.rampSpan, steps);
  return true;
}

bool ReportNotBuilt(Reporter& reporter, const std::string& drawing, const std::string& path) {
  reporter.SetStatusText("Chưa vẽ được " + drawing + ": phần vẽ này của chương trình chưa được xây dựng; tệp tin " +
                         path + " không được ghi.");
  return false;
}

// The model's drawings of parts 2 and on (<stem>_dam<k>.dxf, <stem>_cot<k>.dxf) in its folder,
// less those that belong to a model of that name.
std::vector<std::string> PartDrawingsOnDisk(const DrawingFileNames& names) {
  std::vector<std::string> found;
  const std::filesystem::path base(names.base);
  const std::string stem = base.filename().string();
  const std::filesystem::path folder = base.has_parent_path() ? base.parent_path() : std::filesystem::path(".");
  std::error_code ec;
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    for (const char* kind : {"_dam", "_cot"}) {
      const std::string head = stem + kind;
      if (name.size() <= head.size() + 4 || name.rfind(head, 0) != 0 || !name.ends_with(".dxf")) continue;
      const std::string digits = name.substr(head.size(), name.size() - head.size() - 4);
      if (digits.find_first_not_of("0123456789") != std::string::npos || digits == "0" || digits == "1") continue;
      // "frame_dam2.dxf" may as well be the drawing of a model "frame_dam2" beside it: that one stays.
      const std::string model = name.substr(0, name.size() - 4) + ".qvm";
      if (!FindFileIgnoringCase(folder.string(), model).empty()) continue;
      found.push_back(JoinPath(folder.string(), name));
    }
  }
  return found;
}

// After a run that wrote its drawings, the drawings of the model that this run did not write (left
// by an earlier job of another kind or with more parts) go, so that none of them passes for a
// result of this job. A failed run leaves every earlier drawing as it was.
void RemoveDrawingsNotWritten(const DrawingFileNames& names, const std::vector<FinishedDrawing>& written) {
  std::vector<std::string> candidates = {names.drawing, names.beamDrawing, names.columnDrawing};
  for (std::string& path : PartDrawingsOnDisk(names)) candidates.push_back(std::move(path));
  for (const std::string& path : candidates) {
    const bool wrote = std::any_of(written.begin(), written.end(),
                                   [&](const FinishedDrawing& drawing) { return drawing.path == path; });
    if (wrote) continue;
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
  }
}

std::string ErrnoText(int error) { return std::strerror(error); }

// A unique file beside `target` made by mkstemp; -1 with `error` set on failure.
int MakeFileBeside(const std::string& target, const char* purpose, std::string& made, std::string& error) {
  const std::filesystem::path path(target);
  const std::string folder = path.has_parent_path() ? path.parent_path().string() : ".";
  std::string pattern = folder + "/." + path.filename().string() + purpose + "XXXXXX";
  const int fd = ::mkstemp(pattern.data());
  if (fd < 0) {
    error = "không tạo được tệp tin tạm trong thư mục " + folder + ": " + ErrnoText(errno);
    return -1;
  }
  made = pattern;
  return fd;
}

// Writes the bytes into a new temporary file beside the target and flushes it to disk.
bool WriteTemporary(const FinishedDrawing& drawing, std::string& temp, std::string& error) {
  const int fd = MakeFileBeside(drawing.path, ".new-", temp, error);
  if (fd < 0) return false;
  size_t done = 0;
  bool ok = true;
  while (ok && done < drawing.bytes.size()) {
    const ssize_t n = ::write(fd, drawing.bytes.data() + done, drawing.bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      error = "không ghi được: " + ErrnoText(n < 0 ? errno : ENOSPC);
      ok = false;
    } else {
      done += static_cast<size_t>(n);
    }
  }
  if (ok) GiveTargetPermissions(fd, drawing.path);
  if (ok && ::fsync(fd) != 0) {
    error = "không ghi được xuống đĩa: " + ErrnoText(errno);
    ok = false;
  }
  if (::close(fd) != 0 && ok) {
    error = "không đóng được: " + ErrnoText(errno);
    ok = false;
  }
  return ok;
}

}  // namespace

DrawingFileNames FileNamesForModel(const std::string& modelPath) {
  const std::string base = BaseName(modelPath);
  return {base + ".dlt", base + ".tso", base + ".dxf", base + "_dam.dxf", base + "_cot.dxf", base};
}

std::string PartDrawingName(const DrawingFileNames& names, MemberKind kind, bool jobOfBothKinds, int part) {
  const bool beams = kind == MemberKind::Beam;
  if (part <= 1) return jobOfBothKinds ? (beams ? names.beamDrawing : names.columnDrawing) : names.drawing;
  return names.base + (beams ? "_dam" : "_cot") + std::to_string(part) + ".dxf";
}

int PartCount(int members, int perDrawing) { return members <= 0 ? 0 : (members + perDrawing - 1) / perDrawing; }

void ProgressRamp(Reporter& reporter, int base, double steps) {
  const int count = RoundHalfEven(steps);
  for (int m = 1; m <= count; ++m) reporter.SetProgress(std::min(100, base + 10 * m));
}

bool WriteDrawingSet(const std::vector<FinishedDrawing>& drawings, Reporter& reporter) {
  std::vector<std::string> temps(drawings.size());
  auto removeAll = [](const std::vector<std::string>& paths) {
    for (const std::string& path : paths) {
      if (!path.empty()) ::unlink(path.c_str());
    }
  };
  auto fail = [&](const std::string& path, const std::string& error) {
    reporter.ShowMessageBox("Có lỗi khi ghi tệp tin " + path + " (" + error + "). Không có bản vẽ nào được thay.");
    return false;
  };
  // 1. Every drawing into its temporary file; the targets are not touched yet.
  for (size_t k = 0; k < drawings.size(); ++k) {
    std::string error;
    if (!WriteTemporary(drawings[k], temps[k], error)) {
      removeAll(temps);
      return fail(drawings[k].path, error);
    }
  }
  // 2. The files they replace set aside, then each temporary file renamed over its target. A
  // failure puts back what was set aside and removes what this run put in place.
  std::vector<std::string> asides(drawings.size());
  std::vector<bool> placed(drawings.size(), false);
  auto rollBack = [&]() {
    for (size_t k = 0; k < drawings.size(); ++k) {
      if (placed[k]) ::unlink(drawings[k].path.c_str());
      if (!asides[k].empty()) ::rename(asides[k].c_str(), drawings[k].path.c_str());
    }
    removeAll(temps);
  };
  for (size_t k = 0; k < drawings.size(); ++k) {
    const std::string& target = drawings[k].path;
    struct stat info {};
    if (::lstat(target.c_str(), &info) == 0 && S_ISREG(info.st_mode)) {
      std::string aside, error;
      const int fd = MakeFileBeside(target, ".old-", aside, error);
      if (fd < 0) {
        rollBack();
        return fail(target, error);
      }
      ::close(fd);
      if (::rename(target.c_str(), aside.c_str()) != 0) {
        const int saved = errno;
        ::unlink(aside.c_str());
        rollBack();
        return fail(target, "không thay được tệp tin cũ: " + ErrnoText(saved));
      }
      asides[k] = aside;
    }
    if (::rename(temps[k].c_str(), target.c_str()) != 0) {
      const int saved = errno;
      rollBack();
      return fail(target, "không thay được tệp tin: " + ErrnoText(saved));
    }
    temps[k].clear();
    placed[k] = true;
  }
  removeAll(asides);
  std::vector<std::string> paths;
  for (const FinishedDrawing& drawing : drawings) paths.push_back(drawing.path);
  // The renames are entries of the folders: flushed so that the set stands after a power cut.
  std::string error;
  if (!SyncFiles(paths, &error)) reporter.SetStatusText(error);
  return true;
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
  const TextCoding coding = ReadTextCoding(folder, reporter);

  JobFile job;
  if (!OpenJobFile(data.JobFileName, job, reporter)) return false;
  if (!ReadJobHeader(job, data, reporter)) return false;
  return GenerateDrawings(data, job, passes, reporter, coding);
}

bool GenerateDrawings(DrawingData& data, const JobFile& job, const DrawingPasses& passes, Reporter& reporter,
                      TextCoding coding) {
  reporter.SetProgress(0);
  const DrawingFileNames names = FileNamesForModel(data.JobFileName);
  const int beams = data.BeamCount;
  const int columns = data.ColumnCount;
  auto buildBeamLists = [&passes](DrawContext& context) {
    for (int i = 1; i <= context.data.BeamCount; ++i) passes.schedules.BuildBeamBarList(context, i);
  };
  auto buildColumnLists = [&passes](DrawContext& context) {
    for (int i = 1; i <= context.data.ColumnCount; ++i) {
      passes.columnElevation.MarkColumnBars(context, i);
      passes.schedules.BuildColumnBarList(context, i);
    }
  };

  std::vector<DrawingPlan> plans;
  // The parts of one kind of member: the reader takes the part's members of the file.
  auto addParts = [&](MemberKind kind, bool bothKinds) {
    const bool beamKind = kind == MemberKind::Beam;
    const int total = beamKind ? beams : columns;
    const int perDrawing = beamKind ? MaxBeams : MaxColumns;
    for (int part = 1; part <= PartCount(total, perDrawing); ++part) {
      const int first = (part - 1) * perDrawing + 1;
      const int count = std::min(perDrawing, total - first + 1);
      const JobPart range = beamKind ? JobPart{first, count, 1, 0} : JobPart{1, 0, first, count};
      DrawingPlan plan;
      plan.path = PartDrawingName(names, kind, bothKinds, part);
      plan.drawingName = beamKind ? BeamDrawingName : ColumnDrawingName;
      plan.draws = beamKind ? passes.beamElevation.Draws() : passes.columnElevation.Draws();
      plan.read = [&job, &reporter, range, beamKind, bothKinds](DrawingData& d) {
        const bool read = bothKinds   ? ReadBeamsAndColumns(job, d, reporter, range)
                          : beamKind ? ReadBeams(job, d, reporter, range)
                                     : ReadColumns(job, d, reporter, range);
        return read && ValidateJob(d, false, reporter);
      };
      plan.prepare = beamKind ? std::function<void(DrawContext&)>(buildBeamLists) : buildColumnLists;
      plan.blocks = beamKind ? WriteBeamBlocks : WriteColumnBlocks;
      plan.entities = beamKind ? WriteBeamEntities : WriteColumnEntities;
      plan.members = count;
      plans.push_back(std::move(plan));
    }
  };

  if (beams != 0 && columns == 0) {
    addParts(MemberKind::Beam, false);
  } else if (beams == 0 && columns != 0) {
    addParts(MemberKind::Column, false);
  } else if (beams != 0 && data.OutputMode == SeparateDrawings) {
    addParts(MemberKind::Beam, true);
    addParts(MemberKind::Column, true);
  } else if (beams != 0 && data.OutputMode == CombinedDrawing) {
    // One drawing holds every member and their shared sections and schedule: it cannot be split.
    if (beams > MaxBeams || columns > MaxColumns) {
      reporter.ShowMessageBox("Tệp tin " + job.path + " yêu cầu một bản vẽ gộp của " + std::to_string(beams) +
                              " dầm và " + std::to_string(columns) + " cột; bản vẽ gộp chỉ chứa được " +
                              std::to_string(MaxBeams) + " dầm và " + std::to_string(MaxColumns) +
                              " cột. Không có bản vẽ nào được ghi.");
      return false;
    }
    DrawingPlan plan;
    plan.path = names.drawing;
    plan.drawingName = CombinedDrawingName;
    plan.draws = passes.combined.Draws();
    plan.read = [&job, &reporter](DrawingData& d) {
      return ReadBeamsAndColumns(job, d, reporter) && ValidateJob(d, true, reporter);
    };
    plan.prepare = [&passes](DrawContext& context) {
      for (int i = 1; i <= context.data.ColumnCount; ++i) passes.columnElevation.MarkColumnBars(context, i);
      passes.combined.BuildCombinedBarList(context);
      passes.columnElevation.PrepareColumns(context);
    };
    plan.blocks = WriteCombinedBlocks;
    plan.entities = WriteCombinedEntities;
    plan.members = beams + columns;
    plans.push_back(std::move(plan));
  } else if (beams != 0) {
    // A job of both kinds asks for separate drawings (0) or one combined drawing (1).
    reporter.ShowMessageBox("Tệp tin " + job.path + " yêu cầu kiểu xuất bản vẽ " +
                            std::to_string(data.OutputMode) +
                            "; chỉ có kiểu 0 (bản vẽ dầm và bản vẽ cột riêng) hoặc 1 (một bản vẽ gộp). "
                            "Không có bản vẽ nào được ghi.");
    return false;
  }

  // The progress bar: each drawing has its share of the two halves, in the order of the drawings.
  const int span = plans.empty() ? 50 : 50 / static_cast<int>(plans.size());
  for (size_t k = 0; k < plans.size(); ++k) {
    plans[k].rampBase = static_cast<int>(k) * 2 * span;
    plans[k].rampSpan = span;
  }

  std::vector<FinishedDrawing> made;
  try {
    for (const DrawingPlan& plan : plans) {
      // A drawing whose passes are not written yet would hold no member: the job is not drawn.
      if (!plan.draws) return ReportNotBuilt(reporter, plan.drawingName, plan.path);
      if (!MakeDrawing(data, plan, passes, coding, reporter, made)) return false;
    }
  } catch (const DrawingStopped&) {
    return false;
  }
  if (!made.empty()) {
    if (!WriteDrawingSet(made, reporter)) return false;
    RemoveDrawingsNotWritten(names, made);
  }
  reporter.SetProgress(100);
  return true;
}

}  // namespace quorvat::drawgen
