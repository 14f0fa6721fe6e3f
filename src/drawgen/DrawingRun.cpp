// The drawing generator's run: finds the model through Quorvat.sys, reads the job and writes the drawings.
#include "drawgen/DrawingRun.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <system_error>
#include <vector>

#include "core/DxfWriter.h"
#include "core/FileSet.h"
#include "core/Paths.h"
#include "core/StaleFiles.h"
#include "core/ModelText.h"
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
  // Every text is written in the job's coding as it is drawn, and the drawing goes to its
  // temporary file a piece at a time rather than lying whole in memory.
  auto stream = std::make_shared<LockedTemporaryStream>(plan.path);
  DxfWriter file(plan.path, TextCoderFor(coding));
  file.StreamTo(*stream);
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
  file.EndStream();
  made.push_back({plan.path, {}, std::move(stream)});
  ProgressRamp(reporter, plan.rampBase + plan.rampSpan, steps);
  return true;
}

bool ReportNotBuilt(Reporter& reporter, const std::string& drawing, const std::string& path) {
  reporter.SetStatusText("Chưa vẽ được " + drawing + ": phần vẽ này của chương trình chưa được xây dựng; tệp tin " +
                         path + " không được ghi.");
  return false;
}

std::string FolderOfPath(const std::string& path) {
  const std::filesystem::path p(path);
  return p.has_parent_path() ? p.parent_path().string() : ".";
}

std::string FileNameOfPath(const std::string& path) { return std::filesystem::path(path).filename().string(); }

// The most parts of one kind of member a job can have: the program never names a drawing beyond.
int MostParts(bool beams) { return beams ? PartCount(MaxJobBeams, MaxBeams) : PartCount(MaxJobColumns, MaxColumns); }

// Whether `name` is a drawing file name of the model whose file names begin with `stem`: <stem>.dxf,
// <stem>_dam.dxf, <stem>_cot.dxf or a part <stem>_dam<k>.dxf, <stem>_cot<k>.dxf (k from 2 to the
// most parts, as the run writes it).
bool IsDrawingOfModel(std::string_view name, std::string_view stem) {
  if (!name.starts_with(stem) || !name.ends_with(".dxf") || name.size() < stem.size() + 4) return false;
  std::string_view middle = name.substr(stem.size(), name.size() - stem.size() - 4);
  if (middle.empty()) return true;
  const bool beams = middle.starts_with("_dam");
  if (!beams && !middle.starts_with("_cot")) return false;
  middle.remove_prefix(4);
  if (middle.empty()) return true;
  int part = 0;
  const auto [end, fault] = std::from_chars(middle.data(), middle.data() + middle.size(), part);
  return fault == std::errc() && end == middle.data() + middle.size() && middle.front() != '0' && part >= 2 &&
         part <= MostParts(beams);
}

// Every drawing name of the model, by file name.
std::vector<std::string> DrawingNamesOfModel(const DrawingFileNames& names) {
  const std::string stem = FileNameOfPath(names.base);
  std::vector<std::string> all = {stem + ".dxf", stem + "_dam.dxf", stem + "_cot.dxf"};
  for (const bool beams : {true, false}) {
    for (int part = 2; part <= MostParts(beams); ++part)
      all.push_back(stem + (beams ? "_dam" : "_cot") + std::to_string(part) + ".dxf");
  }
  return all;
}

// The model file beside a drawing that is the main drawing of that model: "frame_dam.dxf" is the
// beam drawing of model "frame" and as well the drawing of a model "frame_dam" in the same folder.
// Empty when no such model is there.
std::string ModelOwningDrawing(const std::string& folder, std::string_view drawing) {
  if (!drawing.ends_with(".dxf")) return {};
  return FindFileIgnoringCase(folder, std::string(drawing.substr(0, drawing.size() - 4)) + ".qvm");
}

// The journal of a set being put in place (DrawingJournalName, core/FileSet.h): the head, one line
// "R", the temporary file, the drawing, what the temporary file is and what the drawing was per
// drawing renamed into place and one "D", the drawing and what it was per drawing removed, then the
// end line; fields are separated by tabs (a model's name may hold blanks). Names are file names of
// the model's folder, never paths, and every one is a drawing of the model. A drawing that is as
// well another model's (ModelOwningDrawing) is one the run may write but never removes, as the
// writer does (DrawingsNotWritten).
FileSetRules DrawingSetRules(const DrawingFileNames& names) {
  FileSetRules rules{"QVTDXF DRAWING SET 2", DrawingNamesOfModel(names), true, {}, {"QVTDXF DRAWING SET 1"}};
  const std::string folder = FolderOfPath(names.base);
  const std::string own = FileNameOfPath(names.drawing);
  for (const std::string& name : rules.names) {
    if (name != own && !ModelOwningDrawing(folder, name).empty()) rules.shared.push_back(name);
  }
  return rules;
}

// The drawings of the model that a run of `written` does not write (left by an earlier job of
// another kind or with more parts): they go with the run, so that none of them passes for a result
// of this job. Another model's drawings (the set's shared names, DrawingSetRules) stay.
std::vector<std::string> DrawingsNotWritten(const DrawingFileNames& names, const FileSetRules& rules,
                                            const std::vector<FinishedDrawing>& written) {
  const std::string prefix = names.base.substr(0, names.base.size() - FileNameOfPath(names.base).size());
  std::vector<std::string> gone;
  for (const std::string& name : rules.names) {
    if (std::find(rules.shared.begin(), rules.shared.end(), name) != rules.shared.end()) continue;
    const std::string path = prefix + name;
    const bool wrote = std::any_of(written.begin(), written.end(),
                                   [&](const FinishedDrawing& drawing) { return drawing.path == path; });
    std::error_code ec;
    if (!wrote && std::filesystem::exists(path, ec)) gone.push_back(path);
  }
  return gone;
}

bool IsTemporaryTag(std::string_view tag) {
  return tag.size() == 6 && std::all_of(tag.begin(), tag.end(), [](char c) {
           return std::isalnum(static_cast<unsigned char>(c)) != 0;
         });
}

// The drawing whose temporary file `name` is: "." + drawing + "." + six letters or digits (this
// run's kind), or "." + drawing + ".new-" / ".old-" + six (left by earlier versions); empty when
// `name` is none.
std::string_view DrawingOfTemporary(std::string_view name) {
  if (!name.starts_with('.') || name.size() < 8) return {};
  std::string_view tag = name.substr(name.size() - 6);
  if (!IsTemporaryTag(tag)) return {};
  std::string_view drawing = name.substr(1, name.size() - 7);
  if (drawing.ends_with(".new-") || drawing.ends_with(".old-")) drawing.remove_suffix(5);
  else if (drawing.ends_with('.')) drawing.remove_suffix(1);
  else return {};
  return drawing;
}

// Whether `name` is a temporary file of a drawing of the model.
bool IsDrawingTemporary(std::string_view name, std::string_view stem) {
  const std::string_view drawing = DrawingOfTemporary(name);
  return !drawing.empty() && IsDrawingOfModel(drawing, stem);
}

const FileSetTexts& DrawingSetTexts() {
  static const FileSetTexts texts = {
      "%s không phải là một tệp tin thường (đó là một thư mục, một đường ống hoặc một thiết bị)",
      "%s là một liên kết tượng trưng (đến %s); bản vẽ chỉ được thay trong chính thư mục của mô hình, không qua "
      "liên kết",
      "%s dài hơn mọi nhật ký ghi bản vẽ của chương trình (nhiều nhất %s byte)",
      "dòng %s của %s không phải là một bước của nhật ký ghi bản vẽ",
      "dòng %s của %s ghi tệp %s, không phải là bản vẽ của mô hình này",
      "%s không ghi bản vẽ nào",
      "tệp tạm %s của %s đã mất trước khi được đặt vào chỗ (một chương trình khác đã xoá nó)",
      "một lần xuất bản vẽ khác của mô hình đang ghi các bản vẽ (%s đang được giữ); hãy thử lại sau giây lát",
      "%s có %s tên: đó là một tệp khác được liên kết vào thư mục, không phải tệp tạm mà chương trình đã ghi",
      "%s không phải là tệp tạm mà %s đã ghi lại (inode, kích thước hoặc thời điểm của nó khác: một tệp khác được "
      "đặt dưới tên nó, hoặc một bản sao của thư mục)",
      "%s đã thay đổi sau khi nhật ký %s được ghi, nên nhật ký không được thực hiện: mọi bản vẽ được giữ nguyên "
      "như hiện có, và những gì lần xuất đó đã ghi vẫn nằm trong các tệp tạm của nó (%s). Hãy chuyển nhật ký đi "
      "rồi xuất bản vẽ lại",
      "%s đã được đặt vào chỗ từ tệp tạm %s rồi bị thay đổi (sửa bằng tay, hoặc một chương trình khác đã ghi nó), nên "
      "nhật ký %s không được thực hiện tiếp: mọi bản vẽ được giữ nguyên như hiện có, và những gì lần xuất đó đã ghi mà "
      "chưa đặt vào chỗ vẫn nằm trong các tệp tạm của nó (%s). Hãy chuyển nhật ký đi rồi xuất bản vẽ lại",
      "%s không phải là bản vẽ mà nhật ký %s đã ghi lại, cũng không phải là tệp tạm %s mà nhật ký định đặt vào chỗ (một "
      "tệp khác đã được đặt vào đó, hoặc thư mục đã được sao chép: bản sao là một tệp mới), nên nhật ký không được thực "
      "hiện: mọi bản vẽ được giữ nguyên như hiện có. Hãy chuyển nhật ký đi rồi xuất bản vẽ lại",
      "%s đã bị một chương trình khác thay đổi trong khi nhật ký %s đang được thực hiện, nên việc thực hiện dừng ở đó: "
      "nhật ký được giữ lại, cùng các tệp tạm chưa được đặt vào chỗ (%s). Hãy chuyển nhật ký đi rồi xuất bản vẽ lại",
      "một lần xuất bản vẽ khác (hoặc một chương trình khác) đang ghi các tệp trong thư mục %s; hãy thử lại sau giây lát",
      "không khoá được thư mục %s (hệ thống tệp của nó không cho khoá, như một thư mục mạng không có dịch vụ khoá): các "
      "bản vẽ được ghi mà không có khoá. Đừng xuất bản vẽ của mô hình từ hai chương trình cùng lúc",
      "tên tệp %s có dấu xuống dòng hoặc dấu tab, mà nhật ký ghi bản vẽ không ghi lại được: hãy đổi tên mô hình",
      "một chương trình khác đang đọc các tệp trong thư mục %s; hãy thử lại khi nó đã đọc xong",
  };
  return texts;
}

// Removes the temporary files of the model's drawings that no live run holds. Those of a drawing
// that is also another model's drawing ("frame_dam.dxf" of a model "frame_dam") are that model's:
// its journal may still need them.
void RemoveStaleDrawingTemporaries(const DrawingFileNames& names) {
  const std::string stem = FileNameOfPath(names.base);
  const std::string folder = FolderOfPath(names.base);
  RemoveStaleFiles(folder, [&stem, &folder](std::string_view name) {
    if (!IsDrawingTemporary(name, stem)) return false;
    const std::string_view drawing = DrawingOfTemporary(name);
    return drawing == stem + ".dxf" || ModelOwningDrawing(folder, drawing).empty();
  });
  RemoveStaleTemporaries(DrawingJournalName(names), ".");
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

std::string DrawingJournalName(const DrawingFileNames& names) { return names.base + ".dxj"; }

bool SettleEarlierDrawingRun(const DrawingFileNames& names, Reporter& reporter) {
  const std::string journal = DrawingJournalName(names);
  std::string error;
  const FileSetRules rules = DrawingSetRules(names);
  std::vector<std::string> placed;
  switch (SettleFileSet(journal, rules, DrawingSetTexts(), &error, &placed)) {
    case FileSetSettling::Nothing:
      break;
    case FileSetSettling::Completed: {
      // Said as a completed save of the model is, with any drawing of another model it replaced.
      std::string said = "Lần xuất bản vẽ trước của mô hình " + FileNameOfPath(names.base) +
                         " đã bị ngắt giữa chừng (chương trình bị dừng khi đang thay các bản vẽ); nay đã được hoàn "
                         "tất, các bản vẽ là của lần xuất đó.";
      for (const std::string& path : placed) {
        const std::string name = FileNameOfPath(path);
        if (std::find(rules.shared.begin(), rules.shared.end(), name) == rules.shared.end()) continue;
        said += " Bản vẽ " + name + " của mô hình " + FileNameOfPath(ModelOwningDrawing(FolderOfPath(names.base), name)) +
                " cùng thư mục đã được thay bằng bản vẽ của lần xuất đó, vì tên hai bản vẽ trùng nhau.";
      }
      reporter.ShowMessageBox(said);
      break;
    }
    case FileSetSettling::NotOurs:
      reporter.ShowMessageBox("Tệp tin " + journal + " không phải là nhật ký ghi bản vẽ của chương trình (" + error +
                              "); không có tệp nào được thay. Hãy chuyển nó đi rồi xuất bản vẽ lại.");
      return false;
    case FileSetSettling::Unreadable:
      reporter.ShowMessageBox("Không đọc được nhật ký ghi bản vẽ " + journal + " (" + error +
                              "); không có tệp nào được thay.");
      return false;
    case FileSetSettling::Failed:
      reporter.ShowMessageBox("Không hoàn tất được bộ bản vẽ của lần chạy trước (" + error + ").");
      return false;
  }
  RemoveStaleDrawingTemporaries(names);
  return true;
}

bool WriteDrawingSet(const std::vector<FinishedDrawing>& drawings, const DrawingFileNames& names, Reporter& reporter) {
  std::vector<FileSetMember> files;
  for (const FinishedDrawing& drawing : drawings) {
    files.push_back({drawing.path, drawing.written ? std::string() : drawing.bytes, drawing.written.get()});
  }
  const std::string journal = DrawingJournalName(names);
  std::string failed;
  std::string error;
  const FileSetRules rules = DrawingSetRules(names);
  std::string notice;
  if (ReplaceFileSet(journal, rules, DrawingSetTexts(), files, DrawingsNotWritten(names, rules, drawings), &failed,
                     &error, &notice)) {
    if (!notice.empty()) reporter.ShowMessageBox(notice);
    return true;
  }
  std::error_code ec;
  if (failed == journal && std::filesystem::exists(journal, ec)) {
    reporter.ShowMessageBox("Có lỗi khi thay các bản vẽ (" + error + "). Lần xuất bản vẽ sau sẽ hoàn tất bộ bản vẽ mới.");
  } else {
    reporter.ShowMessageBox("Có lỗi khi ghi tệp tin " + failed + " (" + error + "). Không có bản vẽ nào được thay.");
  }
  return false;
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
  // A set that an earlier run left half in place is completed before anything else.
  if (!SettleEarlierDrawingRun(names, reporter)) return false;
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
  if (!SettleEarlierDrawingRun(names, reporter)) return false;
  const int beams = data.BeamCount;
  const int columns = data.ColumnCount;
  auto buildBeamLists = [&passes](DrawContext& context) {
    for (int i = 1; i <= context.data.BeamCount; ++i) passes.schedules.BuildBeamBarList(context, i);
    passes.beamSections.StackBeamBands(context);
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
        return read && ValidateJob(d, false, reporter, job.path);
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
      return ReadBeamsAndColumns(job, d, reporter) && ValidateJob(d, true, reporter, job.path);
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
  // Where a drawing's name is also the drawing of another model beside this one (a job of both
  // kinds of model "frame" writes frame_dam.dxf, the drawing of a model "frame_dam"), the run says
  // which model's drawing it replaced.
  std::vector<std::string> replaced;
  const std::string folder = FolderOfPath(names.base);
  for (const FinishedDrawing& drawing : made) {
    const std::string name = FileNameOfPath(drawing.path);
    std::error_code ec;
    if (drawing.path == names.drawing || !std::filesystem::exists(drawing.path, ec)) continue;
    const std::string other = ModelOwningDrawing(folder, name);
    if (!other.empty()) {
      replaced.push_back("bản vẽ " + name + " của mô hình " + FileNameOfPath(other));
    }
  }
  if (!made.empty() && !WriteDrawingSet(made, names, reporter)) return false;
  for (const std::string& drawing : replaced) {
    reporter.ShowMessageBox("Lần xuất bản vẽ của mô hình " + FileNameOfPath(names.base) + " đã ghi đè " + drawing +
                            " cùng thư mục, vì tên hai bản vẽ trùng nhau. Hãy đổi tên một trong hai mô hình rồi "
                            "xuất lại bản vẽ của mô hình kia.");
  }
  reporter.SetProgress(100);
  return true;
}

}  // namespace quorvat::drawgen
