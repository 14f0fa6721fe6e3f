// The material library editor's state and storing: one library at a time as rows of texts, both
// libraries staged until Accept, and Accept's all-or-nothing store and safe writes.
#include "definition/MaterialLibraryEditor.h"

#include <cassert>

#include "core/Bien.h"
#include "core/Language.h"
#include "core/Numbers.h"
#include "core/Reporter.h"
#include "core/Tcvn3.h"
#include "definition/DefinitionTexts.h"

namespace quorvat {

namespace {

// Shown for a number cell that does not read; a fixed Vietnamese text in both languages.
constexpr char WrongDataMessage[] = "Sai kiểu dữ liệu";
// The libraries live in their own files in the work folder: a save does not write them and the
// lock does not guard them, so their change is of no kind the door marks or refuses.
constexpr ModelChanges LibraryChanges = 0;

// The library files separate their fields by blanks, so a name holding one would not read back.
bool HoldsBlank(const std::string& name) { return name.find_first_of(" \t") != std::string::npos; }

MaterialLibraryRow RowOf(const KVatLieuBT& entry) {
  return {Tcvn3ToUtf8(entry.Name), RealText(entry.CompressiveStrength), RealText(entry.TensileStrength),
          RealText(entry.ElasticModulus), RealText(entry.CompressiveStrengthBS)};
}

// The steel row shows the compressive strength once: it is stored as the tensile strength too.
MaterialLibraryRow RowOf(const KVatLieuThep& entry) {
  return {Tcvn3ToUtf8(entry.Name), RealText(entry.CompressiveStrength), RealText(entry.ShearStrength),
          RealText(entry.ElasticModulus), RealText(entry.YieldLimit)};
}

// A row read into its name (TCVN3) and four numbers; the first cell that is refused, with its
// message, when it does not read.
struct ReadRow {
  std::string Name;
  std::array<double, 4> Values{};
};

std::optional<int> ReadCells(const MaterialLibraryRow& row, ReadRow& read, std::string& message) {
  if (row[0].empty() || HoldsBlank(row[0]) || !Utf8ToTcvn3(row[0], read.Name)) {
    message = FormatText(TextId::MaterialLibraryBadName, {row[0]});
    return 0;
  }
  for (int column = 1; column < MaterialLibraryColumns; ++column) {
    if (!ParseTypedReal(row[static_cast<std::size_t>(column)], read.Values[static_cast<std::size_t>(column - 1)])) {
      message = WrongDataMessage;
      return column;
    }
  }
  return std::nullopt;
}

}  // namespace

std::array<std::string, MaterialLibraryColumns> MaterialLibraryHeaders(MaterialLibraryKind kind) {
  if (kind == MaterialLibraryKind::Concrete) {
    return {GetText(TextId::LibraryConcreteGrade), GetText(TextId::LibraryCompression), GetText(TextId::LibraryTension),
            GetText(TextId::LibraryModulus), GetText(TextId::LibraryCompressionBs)};
  }
  return {GetText(TextId::LibrarySteelGroup), GetText(TextId::LibraryCompression), GetText(TextId::LibraryShear),
          GetText(TextId::LibraryModulus), GetText(TextId::LibraryYieldLimit)};
}

bool MaterialLibraryEditor::GradesByMac() const {
  // Grades by Mác for the codes 1 and 2, classes B otherwise.
  const int code = edit_.model().ConcreteCode;
  return code == 1 || code == 2;
}

const std::vector<KVatLieuBT>& MaterialLibraryEditor::ModelConcreteLibrary(const Model& model) const {
  return GradesByMac() ? model.ConcreteLibrary : model.ConcreteLibrary356;
}

std::vector<KVatLieuBT>& MaterialLibraryEditor::ModelConcreteLibrary(Model& model) const {
  return GradesByMac() ? model.ConcreteLibrary : model.ConcreteLibrary356;
}

void MaterialLibraryEditor::Show() {
  concrete_ = ModelConcreteLibrary(edit_.model());
  steel_ = edit_.model().SteelLibrary;
  editing_ = false;
  refusedCell_.reset();
  lastSelectedRow_ = -1;  // rows shown anew: nothing is picked yet
  FillRows();
}

void MaterialLibraryEditor::FillRows() {
  rows_.clear();
  if (kind_ == MaterialLibraryKind::Concrete) {
    for (const KVatLieuBT& entry : concrete_) rows_.push_back(RowOf(entry));
  } else {
    for (const KVatLieuThep& entry : steel_) rows_.push_back(RowOf(entry));
  }
}

void MaterialLibraryEditor::SetCell(int row, int column, const std::string& text) {
  assert(row >= 0 && row < static_cast<int>(rows_.size()) && column >= 0 && column < MaterialLibraryColumns);
  rows_[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] = text;
}

int MaterialLibraryEditor::Add() {
  rows_.emplace_back();
  editing_ = true;
  return static_cast<int>(rows_.size()) - 1;
}

bool MaterialLibraryEditor::Erase() {
  if (lastSelectedRow_ < 0 || lastSelectedRow_ >= static_cast<int>(rows_.size())) return false;
  rows_.erase(rows_.begin() + lastSelectedRow_);
  // The row that moved into its place was never picked: a second Erase needs a new pick.
  lastSelectedRow_ = -1;
  return true;
}

bool MaterialLibraryEditor::StoreRows(Reporter& reporter) {
  refusedCell_.reset();
  std::vector<ReadRow> read(rows_.size());
  for (std::size_t r = 0; r < rows_.size(); ++r) {
    std::string message;
    if (const std::optional<int> column = ReadCells(rows_[r], read[r], message)) {
      refusedCell_ = MaterialLibraryCell{static_cast<int>(r), *column};
      reporter.ShowMessageBox(message);
      return false;
    }
  }
  if (kind_ == MaterialLibraryKind::Concrete) {
    concrete_.clear();
    for (const ReadRow& row : read) {
      concrete_.push_back({row.Name, row.Values[0], row.Values[1], row.Values[2], row.Values[3]});
    }
  } else {
    steel_.clear();
    for (const ReadRow& row : read) {
      steel_.push_back({row.Name, row.Values[0], row.Values[0], row.Values[1], row.Values[2], row.Values[3]});
    }
  }
  return true;
}

bool MaterialLibraryEditor::ChooseKind(MaterialLibraryKind kind, Reporter& reporter) {
  if (kind == kind_) return true;
  if (!StoreRows(reporter)) return false;
  kind_ = kind;
  lastSelectedRow_ = -1;  // a pick among the other kind's rows names none of these
  FillRows();
  return true;
}

bool MaterialLibraryEditor::Accept(Reporter& reporter) {
  if (!StoreRows(reporter)) return false;
  const bool grades = GradesByMac();
  const std::string concretePath = MaterialLibraryPath(grades ? ConcreteLibraryFileName : ConcreteClassLibraryFileName);
  std::string error;
  const bool concreteWritten = grades ? WriteConcreteLibrary(concretePath, concrete_, &error)
                                      : WriteConcreteClassLibrary(concretePath, concrete_, &error);
  if (!concreteWritten) {
    reporter.ShowMessageBox(FormatText(TextId::MaterialLibraryNotWritten, {concretePath, error}));
    return false;
  }
  edit_.ApplyAlways(LibraryChanges, [this](Model& model) { ModelConcreteLibrary(model) = concrete_; });
  const std::string steelPath = MaterialLibraryPath(SteelLibraryFileName);
  if (!WriteSteelLibrary(steelPath, steel_, &error)) {
    reporter.ShowMessageBox(FormatText(TextId::MaterialLibraryNotWritten, {steelPath, error}));
    return false;
  }
  edit_.ApplyAlways(LibraryChanges, [this](Model& model) { model.SteelLibrary = steel_; });
  return true;
}

}  // namespace quorvat
