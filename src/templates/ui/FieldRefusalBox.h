// Shows a refused field of the template and grid dialogs as the number readers do: the message,
// then the focus on the field (its text selected when it was not a number).
#pragma once

#include "templates/FieldReading.h"

class QLineEdit;

namespace quorvat {

void ShowFieldRefusal(const FieldRefusal& refusal, QLineEdit* field);

}  // namespace quorvat
