// The fields every load dialog reads and fills the same way: the load-case list, the distances
// and load values in their order, and the focus after a refusal.
#pragma once

#include <span>

#include "loads/LoadEntry.h"

class QComboBox;
class QLineEdit;

namespace quorvat {

// One item per load case of the model (an untitled one as `blanks` blanks and its number), with
// the item of `loadCase` selected.
void FillLoadCaseList(QComboBox* list, const Model& model, int blanks, int loadCase);

// Reads the distance fields (fractions 0..1 when relative, lengths of 0 or more otherwise) into
// r1, r3, r5, r7 and then the value fields (any real, a blank one 0) into r2, r4, r6, r8 of `entry`, one field
// after the other; the first field refused ends the reading with the reader's message and the
// focus on that field. Sets the entry's distance and value counts and its distance mode.
bool ReadMemberLoadFields(std::span<QLineEdit* const> distances, DistanceMode mode,
                          std::span<QLineEdit* const> values, MemberLoadEntry& entry);
// Reads value fields (any real, a blank one 0: a load along one axis leaves the others blank), one
// after the other, into `values`.
bool ReadValueFields(std::span<QLineEdit* const> fields, std::span<double> values);

// Shows the message of a refused operation and gives the focus to the field to correct: the
// distance field beyond the member, else the first value field.
void ShowLoadRefusal(const LoadEntryOutcome& outcome, std::span<QLineEdit* const> distances, QLineEdit* firstValue);

}  // namespace quorvat
