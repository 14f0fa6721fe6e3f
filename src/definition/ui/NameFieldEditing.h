// A name field of the setting dialogs: typed letters become upper case and a typed blank is
// dropped, with the cursor after the character it followed.
#pragma once

#include <string>

class QLineEdit;

namespace quorvat {

void KeepNameFieldUpperCase(QLineEdit* edit);

// The name as the tables hold it (TCVN3). A character TCVN3 cannot hold is refused with a
// message and the focus on the field, since the model file could not carry the name.
bool ReadNameField(QLineEdit* edit, std::string& name);

}  // namespace quorvat
