// The model file named on the command line, read on a thread of its own while the program starts.
#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "core/Bien.h"
#include "core/ResultSetMark.h"

namespace quorvat {

// Starting the program (its libraries, the window system, the main window) and reading a large
// model file take about as long each; this reads the file beside the start, into a model of its
// own, so that the opening finds it read. What was read is kept with what the file was then (its
// device, inode, links, size and times, the same before and after the read); the opening takes it
// only when the file is still that one, settled before the read, and the read was whole without a
// word to the engineer. Any other read (a message, a question, a file changed since) is done again
// by the opening itself, which then says what it has to say.
class ModelReadAhead {
 public:
  // A file changed less than this before its read is left to the opening: a file system keeps
  // times to a tick (two seconds on some), so that a write within the same tick as the read would
  // leave the file's times as they were.
  static constexpr std::chrono::milliseconds SettledAfter{3000};

  // Starts reading the file at `path` (as the program was given it); `settledAfter` for tests.
  explicit ModelReadAhead(const std::string& path, std::chrono::milliseconds settledAfter = SettledAfter);
  // Waits for the read to end.
  ~ModelReadAhead();
  ModelReadAhead(const ModelReadAhead&) = delete;
  ModelReadAhead& operator=(const ModelReadAhead&) = delete;

  // Waits for the read to end.
  void Wait();

  // Waits for the read, then, when the file at `path` is the file read and unchanged and the read
  // was whole and silent, moves what the file holds into `model` (emptied by ResetModel, as
  // ReadModelFile wants it: the document, the current load case and the line read last; every
  // other part of `model` stays) and gives true, as ReadModelFile would have. Else false, `model`
  // untouched. Either way what was read is let go: a second call gives false.
  bool TakeInto(Model& model, const std::string& path);

  // The identity (size and SHA-256) of the file taken, worked out on the reading thread from the
  // file as it was read, so that the opening's check of its results need not read it again;
  // nothing when nothing was taken or the file at `path` is no longer the one read.
  std::optional<ModelFileIdentity> TakenFileIdentity(const std::string& path) const;

 private:
  // What was read; after a take, the file's stamp and identity alone (the model moved out).
  struct Read;
  std::unique_ptr<Read> read_;
  std::thread worker_;
};

}  // namespace quorvat
