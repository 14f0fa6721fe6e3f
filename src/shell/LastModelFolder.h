// The folder the Open dialog starts in.
#pragma once

#include <string>
#include <vector>

#include "core/Bien.h"

namespace quorvat {

// The open model's folder, else the folder of the newest of the recent files, when that folder
// exists; "" otherwise (the dialog then shows the last folder it showed).
std::string LastModelFolder(const Model& model, const std::vector<std::string>& recentFiles);

}  // namespace quorvat
