// The fields every load dialog reads and fills the same way.
#include "loads/ui/LoadFields.h"

#include <QComboBox>
#include <QLineEdit>

#include "core/Tcvn3.h"
#include "core/ui/BlankAsZeroEdit.h"
#include "core/ui/MessageBox.h"
#include "core/ui/NumberEdit.h"

namespace quorvat {

void FillLoadCaseList(QComboBox* list, const Model& model, int blanks, int loadCase) {
  list->clear();
  for (const std::string& item : LoadCaseItems(model, blanks)) list->addItem(QString::fromStdString(Tcvn3ToUtf8(item)));
  list->setCurrentIndex(loadCase - 1);
}

bool ReadMemberLoadFields(std::span<QLineEdit* const> distances, DistanceMode mode,
                          std::span<QLineEdit* const> values, MemberLoadEntry& entry) {
  assert(distances.size() <= 4 && !values.empty() && values.size() <= 4);
  std::array<double, 8> read = entry.Values;
  for (std::size_t k = 0; k < distances.size(); ++k) {
    const bool ok = mode == DistanceMode::Relative ? ReadFractionEdit(distances[k], read[2 * k])
                                                   : ReadNonNegativeRealEdit(distances[k], read[2 * k]);
    if (!ok) return false;
  }
  for (std::size_t k = 0; k < values.size(); ++k)
    if (!ReadRealEditBlankAsZero(values[k], read[2 * k + 1])) return false;
  entry.Values = read;
  entry.DistanceCount = static_cast<int>(distances.size());
  entry.ValueCount = static_cast<int>(values.size());
  entry.Distances = mode;
  return true;
}

bool ReadValueFields(std::span<QLineEdit* const> fields, std::span<double> values) {
  assert(fields.size() == values.size());
  for (std::size_t k = 0; k < fields.size(); ++k)
    if (!ReadRealEditBlankAsZero(fields[k], values[k])) return false;
  return true;
}

void ShowLoadRefusal(const LoadEntryOutcome& outcome, std::span<QLineEdit* const> distances, QLineEdit* firstValue) {
  ShowMessageBox(QString::fromStdString(outcome.Message));
  const std::size_t failed = static_cast<std::size_t>(outcome.FailedDistance);
  QLineEdit* field = failed >= 1 && failed <= distances.size() ? distances[failed - 1] : firstValue;
  if (field != nullptr) field->setFocus(Qt::OtherFocusReason);
}

}  // namespace quorvat
