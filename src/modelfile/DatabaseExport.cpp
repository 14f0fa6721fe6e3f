// Export of the model and its design results to the database `<base>_slv.db`.
#include "modelfile/DatabaseExport.h"

#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <vector>

#include "core/Language.h"
#include "core/NumberFormat.h"
#include "core/ResultFiles.h"
#include "core/Tcvn3.h"
#include "core/TextIds.h"
#include "core/TextFile.h"
#include "modelfile/DatabaseTableSink.h"
#include "modelfile/ModelFileTexts.h"

namespace quorvat {

namespace {

// Steel areas of the design results are cm2, the database takes mm2; stirrup spacings cm -> mm.
constexpr double SquareCentimetresToSquareMillimetres = 100.0;
constexpr double CentimetresToMillimetres = 10.0;

// Design record kinds (byte 8 of a `.tkt` record).
constexpr int ColumnRecordKind = 1;
constexpr int BeamRecordKind = 2;

// Section shape codes of the member-section table.
constexpr int RectangularShape = 0;
constexpr int CircularShape = 1;

// Model lengths to millimetres: 1000 in metres, 10 in centimetres, 1 in millimetres.
double MillimetresPerModelUnit(const Model& model) {
  return model.LengthFactor > 0 ? 1000.0 / model.LengthFactor : 1000.0;
}

const TTDThanh* FindSection(const Model& model, const std::string& name) {
  for (int i = 1; i <= model.Sections.Count(); ++i)
    if (model.Sections[i].Name == name) return &model.Sections[i];
  return nullptr;
}

const TTKeBT* FindConcreteDesign(const Model& model, const std::string& name) {
  for (int i = 1; i <= model.ConcreteDesigns.Count(); ++i)
    if (model.ConcreteDesigns[i].Name == name) return &model.ConcreteDesigns[i];
  return nullptr;
}

// The drawing program numbers shapes otherwise: a rectangle stays 0, a circle is 4, any other
// code moves down by one.
std::int64_t ExportShapeCode(int shape) {
  if (shape == RectangularShape) return 0;
  if (shape == CircularShape) return 4;
  return shape - 1;
}

std::string Text(const std::string& tcvn3) { return Tcvn3ToUtf8(tcvn3); }

int ProgressOf(int base, int span, double done, double total) {
  return total > 0 ? base + static_cast<int>(std::lround(span * done / total)) : base;
}

// ---------------------------------------------------------------------------------------------
// One step: the frame every table shares (status, progress, the table looked up by its exact
// name, the rows, the closing texts).

struct StepSpec {
  const char* Table;
  const char* NameInMessage;  // the missing-table message names "Frame" for the Frames table
  const char* StartText;      // empty for the grid lines
  int FieldCount;
  bool ShowsCount;
};

constexpr StepSpec GridLinesStep{"GridLines", "GridLines", "", 3, false};
constexpr StepSpec JointsStep{"Joints", "Joints", "Chuẩn bị chuyển dữ liệu nút.", 4, true};
constexpr StepSpec FramesStep{"Frames", "Frame", "Chuẩn bị chuyển dữ liệu thanh.", 17, true};
constexpr StepSpec BeamSteelsStep{"BeamSteels", "BeamSteels", "Chuẩn bị chuyển dữ liệu thép dầm.", 7, true};
constexpr StepSpec ColumnSteelsStep{"ColumnSteels", "ColumnSteels", "Chuẩn bị chuyển dữ liệu thép cột.", 9, true};

// What a step's row producer gets: the sink to append to and the step's counter.
struct StepContext {
  DatabaseTableSink& Sink;
  Reporter& Report;
  int Counter = 0;
};

void RunStep(const std::string& database, const StepSpec& step, Reporter& reporter,
             const std::function<void(StepContext&)>& produceRows) {
  reporter.SetStatusText(step.StartText);
  reporter.SetProgress(0);
  DatabaseTableSink sink;
  std::string error;
  switch (sink.Open(database, step.Table, step.FieldCount, &error)) {
    case DatabaseTableSink::OpenResult::NoTable:
      reporter.ShowMessageBox(std::string("Sai cấu trúc dữ liệu ") + step.NameInMessage + ".");
      reporter.SetStatusText("");
      return;
    case DatabaseTableSink::OpenResult::NoDatabase:
      reporter.ShowMessageBox(FormatText(TextId::ExportCannotOpenTable, {step.Table, error}));
      reporter.SetStatusText("");
      return;
    case DatabaseTableSink::OpenResult::Opened:
      break;
  }
  reporter.SetProgress(10);
  StepContext context{sink, reporter};
  produceRows(context);
  const int refused = sink.Refused();
  if (!sink.Close(&error)) {
    reporter.ShowMessageBox(FormatText(TextId::ExportCannotWriteTable, {step.Table, error}));
  } else if (refused > 0) {
    reporter.ShowMessageBox(FormatText(TextId::ExportRowsRefused, {step.Table, std::to_string(refused)}));
  }
  if (step.ShowsCount) reporter.SetStatusText("Tổng số bản ghi: " + std::to_string(context.Counter));
  reporter.SetStatusText("Hoàn thành chuyển dữ liệu.");
  reporter.SetProgress(100);
  reporter.SetProgress(0);
  reporter.SetStatusText("");
}

// ---------------------------------------------------------------------------------------------
// The rows.

void GridLineRows(const Model& model, StepContext& step) {
  const double f = MillimetresPerModelUnit(model);
  const char* letters[] = {"X", "Y"};
  const int progressBase[] = {10, 55};
  for (int axis = 0; axis < 2; ++axis) {
    const int count = model.GridCount[static_cast<std::size_t>(axis)];
    const auto& names = model.GridNames[static_cast<std::size_t>(axis)];
    const auto& spacings = model.GridSpacing[static_cast<std::size_t>(axis)];
    // The first line stands at the origin whatever its name.
    step.Sink.Append({Text(names[0]), std::int64_t{0}, std::string(letters[axis])});
    double position = 0;
    for (int i = 1; i <= count; ++i) {
      position += spacings[static_cast<std::size_t>(i)] * f;
      const std::string& name = names[static_cast<std::size_t>(i)];
      if (name.empty()) continue;  // unnamed lines are left out; their spacing still counts
      step.Sink.Append({Text(name), position, std::string(letters[axis])});
      step.Report.SetStatusText("Chuyển lưới: " + Text(name) + " vị trí " + FormatFixed(0, position));
      step.Report.SetProgress(ProgressOf(progressBase[axis], 45, i, count));
      ++step.Counter;
    }
  }
}

void JointRows(const Model& model, StepContext& step) {
  const double f = MillimetresPerModelUnit(model);
  const double total = static_cast<double>(model.Nodes.size());
  for (const TGraphNode& node : model.Nodes) {
    step.Sink.Append({std::int64_t{node.Number}, node.X * f, node.Y * f, node.Z * f});
    step.Report.SetStatusText("Chuyển toạ độ nút: " + std::to_string(node.Number));
    ++step.Counter;
    step.Report.SetProgress(ProgressOf(10, 90, step.Counter, total));
  }
}

// A member whose section or design definition is not in the tables gets zeros and empty texts
// for what they would give.
DatabaseRow FrameRow(const Model& model, const TGraphLine& member, double f) {
  const TTKeBT* design = FindConcreteDesign(model, member.DesignName);
  const TTDThanh* section = FindSection(model, member.SectionName);
  const std::int64_t nodeI = member.NodeI, nodeJ = member.NodeJ;
  DatabaseRow row{std::int64_t{member.Number}, nodeI, nodeJ,
                  std::int64_t{design != nullptr && design->Kind.str() == "DAM" ? 2 : 1}, 0.0, 0.0,
                  section != nullptr ? ExportShapeCode(section->Shape) : std::int64_t{0}};
  for (int i = 0; i < 6; ++i) row.emplace_back(section != nullptr ? section->Values[static_cast<std::size_t>(i)] * f : 0.0);
  row.emplace_back(section != nullptr ? section->Values[0] * f : 0.0);
  row.emplace_back(design != nullptr ? Text(design->Grade) : std::string());
  row.emplace_back(design != nullptr ? Text(design->MainBarGroup.str()) : std::string());
  row.emplace_back(design != nullptr ? Text(design->StirrupGroup.str()) : std::string());
  return row;
}

void FrameRows(const Model& model, StepContext& step) {
  const double f = MillimetresPerModelUnit(model);
  const double total = static_cast<double>(model.Members.size());
  for (const TGraphLine& member : model.Members) {
    step.Sink.Append(FrameRow(model, member, f));
    step.Report.SetStatusText("Chuyển sơ đồ thanh: " + std::to_string(member.Number));
    ++step.Counter;
    step.Report.SetProgress(ProgressOf(10, 90, step.Counter, total));
  }
}

// What a design record takes from the model: its member, and the member's section and design.
struct DesignedMember {
  const TGraphLine* Member = nullptr;
  const TTDThanh* Section = nullptr;
  const TTKeBT* Design = nullptr;
};

// Number lookups built once for the records of a whole design file.
struct ModelLookup {
  explicit ModelLookup(const Model& model)
      : Members(ElementIndex::Build(model.Members)), Nodes(ElementIndex::Build(model.Nodes)) {}
  ElementIndex Members;
  ElementIndex Nodes;
};

DesignedMember FindDesignedMember(const Model& model, const ModelLookup& lookup, const TFrameDesignRecord& record) {
  DesignedMember found;
  const int index = lookup.Members.Find(record.MemberNumber);
  if (index < 0) return found;
  found.Member = &model.Members[static_cast<std::size_t>(index)];
  found.Section = FindSection(model, found.Member->SectionName);
  found.Design = FindConcreteDesign(model, found.Member->DesignName);
  return found;
}

double StirrupDiameterOf(const DesignedMember& member) {
  return member.Design != nullptr ? member.Design->StirrupDiameter : 0.0;
}

void BeamSteelRows(const Model& model, const ModelLookup& lookup, const TFrameDesignRecord& record,
                   StepContext& step) {
  const DesignedMember designed = FindDesignedMember(model, lookup, record);
  if (designed.Member == nullptr) return;  // a record of a member the model no longer has
  const double f = MillimetresPerModelUnit(model);
  if (record.MemberDesignKind == BeamRecordKind) {
    const int nodeIndex = lookup.Nodes.Find(designed.Member->NodeI);
    const double level = nodeIndex >= 0 ? model.Nodes[static_cast<std::size_t>(nodeIndex)].Z * f : 0.0;
    for (int s = 0; s < record.StationCount; ++s) {
      const TDesignStation& station = record.Stations[static_cast<std::size_t>(s)];
      step.Sink.Append({std::int64_t{record.MemberNumber}, record.StationPositions[static_cast<std::size_t>(s)] * f, level,
                        station.RequiredArea1 * SquareCentimetresToSquareMillimetres,
                        station.RequiredArea2 * SquareCentimetresToSquareMillimetres, StirrupDiameterOf(designed),
                        station.RequiredStirrupSpacing * CentimetresToMillimetres});
    }
  }
  step.Report.SetStatusText("Chuyển thép dầm: " + std::to_string(record.MemberNumber));
  step.Report.SetProgress(ProgressOf(10, 90, step.Counter, static_cast<double>(model.Members.size())));
  ++step.Counter;
}

// Columns: the first and the last station. A rectangle under a code that designs each face gives
// its four areas; a circle, or a code paired with BS 8110, gives the one area and integer zeros.
void ColumnSteelRows(const Model& model, const ModelLookup& lookup, const TFrameDesignRecord& record,
                     StepContext& step) {
  const DesignedMember designed = FindDesignedMember(model, lookup, record);
  if (designed.Member == nullptr) return;
  const double f = MillimetresPerModelUnit(model);
  if (record.MemberDesignKind == ColumnRecordKind && record.StationCount > 0) {
    // Without the section in the table, the shape the solver designed for stands in.
    const int shape = designed.Section != nullptr ? designed.Section->Shape : record.SectionShape;
    const bool symmetric = designed.Design != nullptr && designed.Design->BarArrangement.str() == "DX";
    const std::int64_t layout = symmetric && shape != CircularShape ? 1 : 2;
    const bool fourAreas = shape == RectangularShape && (model.ConcreteCode == 1 || model.ConcreteCode == 3);
    const bool oneArea = !fourAreas && (shape == CircularShape || model.ConcreteCode == 2 || model.ConcreteCode == 4);
    std::vector<int> stations{0};
    if (record.StationCount > 1) stations.push_back(record.StationCount - 1);
    for (int s : stations) {
      if (!fourAreas && !oneArea) break;
      const TDesignStation& station = record.Stations[static_cast<std::size_t>(s)];
      DatabaseRow row{std::int64_t{record.MemberNumber}, record.StationPositions[static_cast<std::size_t>(s)] * f,
                      station.RequiredArea1 * SquareCentimetresToSquareMillimetres};
      if (fourAreas) {
        row.emplace_back(station.RequiredArea2 * SquareCentimetresToSquareMillimetres);
        row.emplace_back(station.RequiredArea1Axis2 * SquareCentimetresToSquareMillimetres);
        row.emplace_back(station.RequiredArea2Axis2 * SquareCentimetresToSquareMillimetres);
      } else {
        row.insert(row.end(), {std::int64_t{0}, std::int64_t{0}, std::int64_t{0}});
      }
      row.insert(row.end(), {layout, StirrupDiameterOf(designed), station.RequiredStirrupSpacing * CentimetresToMillimetres});
      step.Sink.Append(row);
    }
  }
  step.Report.SetProgress(ProgressOf(10, 90, step.Counter, static_cast<double>(model.Members.size())));
  ++step.Counter;
}

// The empty file of a unique name beside the target that the database is built in, held locked
// while the export runs: an export killed before its rename leaves it for the next export to
// remove (RemoveStaleTemporaries).
class TemporaryBeside {
 public:
  ~TemporaryBeside() {
    if (fd_ >= 0) close(fd_);
  }
  bool Make(const std::string& target, std::string& error) {
    RemoveStaleTemporaries(target, "");
    std::string pattern = target + ".XXXXXX";
    fd_ = CreateLockedTemporary(pattern);
    if (fd_ < 0) {
      error = std::strerror(errno);
      return false;
    }
    GiveTargetPermissions(fd_, target);  // a database to hand on, not a private file
    path = pattern;
    return true;
  }
  std::string path;

 private:
  int fd_ = -1;
};

}  // namespace

std::string DatabaseExportPath(const Model& model) { return model.ModelBaseName + DatabaseExportSuffix; }

DatabaseExportResult ExportToAccess(const Model& model, Reporter& reporter) {
  const std::string target = DatabaseExportPath(model);
  const std::string templatePath = (std::filesystem::path(model.ProgramFolder) / DatabaseTemplateFile).string();
  std::error_code exists;
  if (std::filesystem::exists(target, exists) &&
      !reporter.AskYesNo(FormatText(TextId::ReplaceFileQuestion, {target})))
    return DatabaseExportResult::Cancelled;

  const auto failed = [&](const std::string& reason) {
    reporter.ShowMessageBox(FormatText(TextId::ExportCannotMakeDatabase, {target, templatePath, reason}));
    reporter.SetStatusText("");
    reporter.SetProgress(0);
    return DatabaseExportResult::Failed;
  };
  std::string schema, error;
  if (!ReadFileBytes(templatePath, schema, &error)) return failed(error);
  TemporaryBeside beside;
  if (!beside.Make(target, error)) return failed(error);
  const std::string& temporary = beside.path;
  if (!RunDatabaseScript(temporary, schema, &error)) {
    std::remove(temporary.c_str());
    return failed(error);
  }

  RunStep(temporary, GridLinesStep, reporter, [&](StepContext& step) { GridLineRows(model, step); });
  RunStep(temporary, JointsStep, reporter, [&](StepContext& step) { JointRows(model, step); });
  RunStep(temporary, FramesStep, reporter, [&](StepContext& step) { FrameRows(model, step); });

  // The steel of the design results: without a readable `.tkt` both steel tables stay empty and
  // the rest of the database is kept.
  const std::string designPath = model.ModelBaseName + ".tkt";
  const int memberCount = static_cast<int>(model.Members.size());
  ResultFileStatus beams = VisitFrameDesignFile(designPath, memberCount, [](const TFrameDesignRecord&) { return true; });
  if (!beams.Opened) {
    reporter.ShowMessageBox(FormatText(TextId::ExportNoDesignResults, {designPath}));
  } else {
    const ModelLookup lookup(model);
    RunStep(temporary, BeamSteelsStep, reporter, [&](StepContext& step) {
      VisitFrameDesignFile(designPath, memberCount, [&](const TFrameDesignRecord& record) {
        BeamSteelRows(model, lookup, record, step);
        return true;
      });
    });
    RunStep(temporary, ColumnSteelsStep, reporter, [&](StepContext& step) {
      VisitFrameDesignFile(designPath, memberCount, [&](const TFrameDesignRecord& record) {
        ColumnSteelRows(model, lookup, record, step);
        return true;
      });
    });
    if (beams.Rejected > 0 || beams.PartialTail)
      reporter.ShowMessageBox(FormatText(TextId::ExportDamagedDesignRecords,
                                         {std::to_string(beams.Rejected + (beams.PartialTail ? 1 : 0)), designPath}));
  }

  std::error_code renamed;
  std::filesystem::rename(temporary, target, renamed);
  if (renamed) {
    std::remove(temporary.c_str());
    return failed(renamed.message());
  }
  return DatabaseExportResult::Exported;
}

}  // namespace quorvat
