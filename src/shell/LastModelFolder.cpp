// The folder the Open dialog starts in.
#include "shell/LastModelFolder.h"

#include <filesystem>
#include <system_error>

namespace quorvat {

std::string LastModelFolder(const Model& model, const std::vector<std::string>& recentFiles) {
  std::vector<std::string> candidates;
  if (!model.ModelFileName.empty()) candidates.push_back(model.ModelFileName);
  if (!recentFiles.empty()) candidates.push_back(recentFiles.front());
  for (const std::string& file : candidates) {
    std::error_code ec;
    const std::filesystem::path folder = std::filesystem::path(file).parent_path();
    if (!folder.empty() && std::filesystem::is_directory(folder, ec)) return folder.string();
  }
  return {};
}

}  // namespace quorvat
