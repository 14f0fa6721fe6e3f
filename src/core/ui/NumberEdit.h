// Numbers read from edit fields: a refusal shows a message, focuses the field and keeps the
// dialog open (the caller's OK handler returns at the first false).
#pragma once

class QLineEdit;

namespace quorvat {

// Each reader answers true when the field was accepted. An empty field shows "Bạn chưa vào dữ
// liệu" and leaves `value` as it was; a field that is not a number in the C locale ("1,5", "nan",
// "inf", hex, trailing text, an overflow) shows "Sai kiểu dữ liệu", leaves `value` as it was and
// selects the field's text; a number outside the reader's range shows the same message and
// selects the text, but `value` holds the refused number. The two texts stay Vietnamese in the
// English interface too.
bool ReadRealEdit(QLineEdit* edit, double& value);             // any real
bool ReadPositiveRealEdit(QLineEdit* edit, double& value);     // greater than 0
bool ReadNonNegativeRealEdit(QLineEdit* edit, double& value);  // 0 or more
bool ReadFractionEdit(QLineEdit* edit, double& value);         // from 0 to 1, both included
bool ReadNonNegativeIntEdit(QLineEdit* edit, int& value);      // an integer of 0 or more

// The two fixed texts of the readers.
inline constexpr const char* EmptyFieldText = "Bạn chưa vào dữ liệu";
inline constexpr const char* WrongDataText = "Sai kiểu dữ liệu";

}  // namespace quorvat
