// Messages of a file's readers that name the file they are about.
#pragma once

#include <string>

#include "core/Bien.h"
#include "core/Reporter.h"

namespace quorvat {

// Every message a read shows names the file it is about, and the line at fault where there is one
// (the line the failing reader set in `Model::LineNo`), as "<path>:<line>: " before the message:
// the numbered texts name neither, and the engineer may have several copies of one model open in
// turn. One line, so that the analysis can pass the message on as a line of its error file.
class FileNamingReporter : public Reporter {
 public:
  FileNamingReporter(Reporter& inner, const std::string& path, const Model& model)
      : inner_(inner), path_(path), model_(model) {}

  void ShowMessageBox(const std::string& text) override {
    std::string where = path_;
    if (model_.LineNo > 0) where += ":" + std::to_string(model_.LineNo);
    inner_.ShowMessageBox(where + ": " + text);
  }
  bool AskYesNo(const std::string& text) override { return inner_.AskYesNo(text); }
  Answer AskYesNoCancel(const std::string& text) override { return inner_.AskYesNoCancel(text); }
  void SetStatusText(const std::string& text) override { inner_.SetStatusText(text); }
  void SetProgress(int percent) override { inner_.SetProgress(percent); }

 private:
  Reporter& inner_;
  const std::string& path_;
  const Model& model_;
};

}  // namespace quorvat
