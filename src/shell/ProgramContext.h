// The main program's context: the model, the reporter, the change events, the command registry
// and the lock, into which every subsystem installs its commands.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/Bien.h"
#include "core/Reporter.h"
#include "shell/CommandRegistry.h"
#include "shell/ModelChanges.h"
#include "shell/ModelEdit.h"
#include "shell/ResultLock.h"
#include "shell/ShellModes.h"

namespace quorvat {

class CommandWindow;
class ModelReadAhead;

// Opens a file in the text editor window; `onClose` hears, when the window closes, whether the
// file was saved from it.
using ModelTextOpener = std::function<void(const std::string& path, std::function<void(bool saved)> onClose)>;

class ProgramContext {
 public:
  ProgramContext(Model& model, Reporter& reporter);
  // Undoes what the installs registered outside the context (process-wide sources), last first.
  ~ProgramContext();
  ProgramContext(const ProgramContext&) = delete;
  ProgramContext& operator=(const ProgramContext&) = delete;

  // The model as it stands, to read: every change goes through `edit()`.
  const Model& model() const { return model_; }
  Reporter& reporter() { return reporter_; }
  ChangeChannel& changes() { return changes_; }
  CommandRegistry& commands() { return commands_; }
  const CommandRegistry& commands() const { return commands_; }
  ResultLock& lock() { return lock_; }
  // The one door for changes of the model.
  ModelEdit& edit() { return edit_; }
  // The window the commands run in: the parent of their dialogs, the status line, the views.
  CommandWindow& window() const { return *window_; }
  bool HasWindow() const { return window_ != nullptr; }
  void SetWindow(CommandWindow& window) { window_ = &window; }

  // The window's mode and whether a model is current: what command enabling is decided on.
  ShellMode mode() const { return mode_; }
  void SetMode(ShellMode mode) { mode_ = mode; }
  bool modelOpen() const { return modelOpen_; }
  void SetModelOpen(bool open) { modelOpen_ = open; }
  CommandState State() const { return {model_, mode_, modelOpen_}; }

  // Services of one subsystem that another one's commands call once they are installed.
  struct Services {
    // Builds the displacement work file of load case k of n when results mode is entered.
    std::function<void(Model&, int k, int n)> buildDisplacementFile;
    // Opens a model from the recent-file list.
    std::function<void(const std::string& path)> openRecentFile;
    // The Save command; true when the model was saved.
    std::function<bool()> saveModel;
    // The same Save, naming in its questions the files the caller writes after the model's set.
    std::function<bool(const std::vector<std::string>& replacedWithThem)> saveModelReplacing;
    // The slab-load command showing its dialog again once the view picked a region's corners.
    std::function<void()> runSlabLoadTool;
    // Set while the member wind-load dialog waits for the view (its View button): the view's
    // right button reopens the dialog and clears the flag. Points at the loads subsystem's flag.
    bool* windDialogWaiting = nullptr;
    // The text editor of the Modify command, installed by the program with the editor window.
    ModelTextOpener openModelText;
    // What a model view shows by level, installed by the view subsystem: the plane `plane` (1 XY,
    // 2 XZ, 3 YZ) of view `slot` offered by level, answering whether a level was chosen (nothing
    // changed otherwise); and every joint, grid point and member of view `slot` shown again.
    std::function<bool(Model&, int slot, int plane)> offerPlaneByLevel;
    std::function<void(Model&, int slot)> showWholeView;
  };
  Services& services() { return services_; }

  // The model file named on the command line, being read while the program starts: the first
  // reading of a model file takes it, once (it reads the file itself where the one read ahead will
  // not do). The read-ahead belongs to the caller and outlives the context.
  void OfferReadAhead(ModelReadAhead* readAhead) { readAhead_ = readAhead; }
  ModelReadAhead* TakeReadAhead() { return std::exchange(readAhead_, nullptr); }

  // Registers what to undo when the context ends (a process-wide source an install set).
  void AtClose(std::function<void()> undo) { atClose_.push_back(std::move(undo)); }

 private:
  Model& model_;
  Reporter& reporter_;
  ChangeChannel changes_;
  CommandRegistry commands_;
  ResultLock lock_;
  ModelEdit edit_;
  CommandWindow* window_ = nullptr;
  ShellMode mode_ = ShellMode::Model;
  bool modelOpen_ = false;
  Services services_;
  ModelReadAhead* readAhead_ = nullptr;
  std::vector<std::function<void()>> atClose_;
};

// The core services the program's texts depend on: the Vietnamese concrete-strength label
// follows the model's `ConcreteCode`.
void InstallCoreServices(ProgramContext& program);

}  // namespace quorvat
