// A Reporter for tests: records every message and answers questions from a script.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "core/Reporter.h"

namespace qvtest {

class RecordingReporter : public quorvat::Reporter {
 public:
  std::vector<std::string> messages;
  std::vector<std::string> questions;
  std::vector<std::string> statusTexts;
  std::vector<int> progress;
  std::deque<bool> answers;  // scripted answers to AskYesNo, in order
  // Scripted answers to AskYesNoCancel, in order; while empty it takes its answer from `answers`.
  std::deque<Answer> threeWayAnswers;

  void ShowMessageBox(const std::string& text) override { messages.push_back(text); }
  bool AskYesNo(const std::string& text) override {
    questions.push_back(text);
    if (answers.empty()) {
      ADD_FAILURE() << "unscripted question: " << text;
      return false;
    }
    bool answer = answers.front();
    answers.pop_front();
    return answer;
  }
  Answer AskYesNoCancel(const std::string& text) override {
    if (threeWayAnswers.empty()) return Reporter::AskYesNoCancel(text);
    questions.push_back(text);
    const Answer answer = threeWayAnswers.front();
    threeWayAnswers.pop_front();
    return answer;
  }
  void SetStatusText(const std::string& text) override { statusTexts.push_back(text); }
  void SetProgress(int percent) override { progress.push_back(percent); }
};

}  // namespace qvtest
