// The screen side of the analysis menu: the run behind the modal wait, and the options dialog.
#pragma once

#include <QObject>
#include <QString>

#include <functional>

#include "core/Bien.h"
#include "core/Reporter.h"
#include "shell/AnalysisCommand.h"
#include "shell/ProgramContext.h"

class QWidget;

namespace quorvat {

// What the main window and the file commands do for the analysis commands.
struct AnalysisCommandWindow {
  std::function<bool()> save;      // the Save command; true when the model was saved
  std::function<void()> unselect;  // the Unselect command
  std::function<void()> lock;      // locks the model after a successful run
  // After a failed run: unlocks a model whose results the run removed; true when it did.
  std::function<bool()> unlockLostResults;
};

class AnalysisCommandUi : public QObject {
  Q_OBJECT

 public:
  // `window` parents the wait and the options dialog; the program's reporter shows the messages.
  AnalysisCommandUi(QWidget* window, ProgramContext& program, AnalysisCommandWindow hooks);

  // Registers "MnTinhtoanClick" (which the Run button shares) and "MnLuachonRunClick".
  void InstallCommands(CommandRegistry& commands);

 public slots:
  // The run; answers how it ended.
  AnalysisRunEnd MnTinhtoanClick();
  // The options dialog; a change marks the model modified.
  void MnLuachonRunClick();

 private:
  QWidget* window_;
  ProgramContext& program_;
  const Model& model_;
  Reporter& reporter_;
  AnalysisCommandWindow hooks_;
};

}  // namespace quorvat
