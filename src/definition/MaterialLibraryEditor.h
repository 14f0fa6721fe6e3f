// The material library editor's state and storing: one library at a time as rows of texts, both
// libraries staged until Accept, and Accept's all-or-nothing store and safe writes.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/MaterialLibrary.h"
#include "shell/ModelEdit.h"

namespace quorvat {

class Reporter;

enum class MaterialLibraryKind { Concrete, Steel };

inline constexpr int MaterialLibraryColumns = 5;
using MaterialLibraryRow = std::array<std::string, MaterialLibraryColumns>;  // UTF-8 texts as shown

// The column headers of a kind, in the language of the moment.
std::array<std::string, MaterialLibraryColumns> MaterialLibraryHeaders(MaterialLibraryKind kind);

// A cell of the grid below the header: data row (0-based) and column.
struct MaterialLibraryCell {
  int Row = 0;
  int Column = 0;
};

// Made once with the program's edit door and kept for the whole run: the kind shown and the row
// of the last cell selected carry over from one showing to the next. The libraries are read from
// the door's model and reach it through the door.
class MaterialLibraryEditor {
 public:
  explicit MaterialLibraryEditor(ModelEdit& edit) : edit_(edit) {}

  // A showing: the libraries are staged from the model, browse mode, the rows of the kind shown.
  void Show();

  MaterialLibraryKind Kind() const { return kind_; }
  const std::vector<MaterialLibraryRow>& Rows() const { return rows_; }
  bool Editing() const { return editing_; }
  int LastSelectedRow() const { return lastSelectedRow_; }

  // The grid's cells as the user typed them.
  void SetCell(int row, int column, const std::string& text);
  void SelectCell(int row) { lastSelectedRow_ = row; }
  // Add: an empty row at the end (its index is returned) and edit mode.
  int Add();
  // Modify: edit mode.
  void Modify() { editing_ = true; }
  // Erase: the row of the cell selected last; nothing before any selection or when that row is
  // gone. True when a row was removed. Only a row the user picked is ever removed: the pick is
  // spent by the Erase, and a showing or a change of kind starts without one.
  bool Erase();

  // Switches to the other kind: the rows are stored into the staged library of the kind left
  // first; when that is refused the same kind stays shown, with its rows. Choosing the kind shown
  // does nothing.
  bool ChooseKind(MaterialLibraryKind kind, Reporter& reporter);

  // Accept: the rows stored into their staged library, then the concrete library of the current
  // code and the steel library written to their files in the work folder, each reaching the
  // model once its file is written. False, with a message, when a cell is refused or a file could
  // not be written: the editor then stays open.
  bool Accept(Reporter& reporter);

  // The cell a refused store stopped at, for the form to select.
  std::optional<MaterialLibraryCell> RefusedCell() const { return refusedCell_; }

 private:
  bool GradesByMac() const;
  // The model's concrete library of the current code.
  const std::vector<KVatLieuBT>& ModelConcreteLibrary(const Model& model) const;
  std::vector<KVatLieuBT>& ModelConcreteLibrary(Model& model) const;
  void FillRows();
  // Every row checked before the staged library changes.
  bool StoreRows(Reporter& reporter);

  ModelEdit& edit_;
  MaterialLibraryKind kind_ = MaterialLibraryKind::Concrete;
  std::vector<MaterialLibraryRow> rows_;
  bool editing_ = false;
  int lastSelectedRow_ = -1;
  std::vector<KVatLieuBT> concrete_;
  std::vector<KVatLieuThep> steel_;
  std::optional<MaterialLibraryCell> refusedCell_;
};

}  // namespace quorvat
