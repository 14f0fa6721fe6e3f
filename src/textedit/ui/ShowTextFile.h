// Showing a text file (a report of the solver, the model's editable copy) in a new text editor
// window.
#pragma once

#include <functional>
#include <string>

class QWidget;

namespace quorvat {

class TFrmEditText;

// ShowTextFile: a new editor window titled "Tệp tin: " and the path in capitals, with the file
// loaded, shown maximized and not modal. A missing file is chosen in the program's file dialog
// first ("Mở tệp tin"). Answers the window, or nullptr when the dialog was cancelled or the file
// could not be read (that was reported); the window frees itself when it is closed.
TFrmEditText* ShowTextFile(QWidget* parent, const std::string& path);

// The Modify command's editor: ShowTextFile on the model's editable copy; when the window closes,
// `onClose` learns whether the copy was saved from it.
void ShowModelText(QWidget* parent, const std::string& path, std::function<void(bool saved)> onClose);

}  // namespace quorvat
