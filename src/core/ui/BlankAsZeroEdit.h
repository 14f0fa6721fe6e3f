// A number read from an edit field that may be left blank: for values that are usually 0, such as
// the displacement of a copy along an axis or a component of a load.
#pragma once

class QLineEdit;

namespace quorvat {

// Any real, a field left blank (or holding only blanks) being 0; otherwise as ReadRealEdit
// (core/ui/NumberEdit.h), with its message for a field that is not a number.
bool ReadRealEditBlankAsZero(QLineEdit* edit, double& value);

}  // namespace quorvat
