// The main window and its dialogs as the file commands see them, answering from a script: the
// file dialog from `files`, the units dialog from `units`; an unscripted question fails the test.
// Everything the commands ask of the window is recorded.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "common/ScriptedAnswers.h"
#include "shell/FileCommands.h"

namespace qvtest {

class ScriptedFileHost : public quorvat::FileCommandsHost {
 public:
  std::deque<std::optional<std::string>> files;
  std::vector<quorvat::FileChoice> fileRequests;
  std::deque<std::optional<quorvat::UnitsChoice>> units;
  std::vector<std::string> captions;
  std::vector<std::string> events;
  std::vector<std::string> recent;

  std::optional<std::string> ChooseFile(const quorvat::FileChoice& choice) override {
    fileRequests.push_back(choice);
    return NextScripted(files, "file dialog");
  }
  std::optional<quorvat::UnitsChoice> ChooseUnits() override {
    events.emplace_back("units");
    return NextScripted(units, "units dialog");
  }
  void SetCaption(const std::string& caption) override { captions.push_back(caption); }
  void EnableModelCommands() override { events.emplace_back("enable"); }
  void ShowModel() override { events.emplace_back("show"); }
  void ShowNewModel() override { events.emplace_back("new"); }
  void RecentFilesChanged(const std::vector<std::string>& paths) override { recent = paths; }
};

}  // namespace qvtest
