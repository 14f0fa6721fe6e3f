// The pictures of the dialogs on the help pages, made from the dialogs themselves so that they
// stay true as the dialogs change.
#pragma once

#include <string>
#include <vector>

namespace quorvat {

// The names of the pictures ("units" stands for "pictures/units.png" beside each language's pages).
std::vector<std::string> HelpPictureNames();

// Shows every dialog offscreen in each interface language and saves its picture as
// `<helpFolder>/<vi|en>/pictures/<name>.png`. Needs a QApplication. Answers the names of the
// pictures that could not be written (empty when all were).
std::vector<std::string> WriteHelpPictures(const std::string& helpFolder);

}  // namespace quorvat
