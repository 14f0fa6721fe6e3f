// How the setting dialogs show a refused OK: the message, then the focus on the field.
#pragma once

#include "definition/DesignSettingRules.h"

class QLineEdit;

namespace quorvat {

// The number readers' fixed texts for an empty or wrong field (whose text is then selected), or
// the refusal's own message; the field takes the focus.
void ShowDesignRefusal(const DesignRefusal& refusal, QLineEdit* field);

}  // namespace quorvat
