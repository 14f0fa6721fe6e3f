// The model file named on the command line, read on a thread of its own while the program starts.
#include "modelfile/ModelReadAhead.h"

#include <algorithm>
#include <chrono>
#include <optional>
#include <system_error>
#include <utility>
#include <vector>

#include "core/FileStamp.h"
#include "core/HeapReuse.h"
#include "core/Language.h"
#include "core/Paths.h"
#include "core/Reporter.h"
#include "core/WorkThreads.h"
#include "modelfile/ModelFile.h"
#include "modelfile/ModelFileTexts.h"

namespace quorvat {

namespace {

// Room for the tables of the largest models the program opens (a thread's heap holds 64 MB).
constexpr std::size_t ReadAheadHeapBytes = std::size_t{48} << 20;

// Whether the file's last change lies at least `settledAfter` back.
bool SettledBy(const FileStamp& stamp, std::chrono::milliseconds settledAfter) {
  const auto now = std::chrono::duration_cast<std::chrono::nanoseconds>(
      std::chrono::system_clock::now().time_since_epoch());
  return now.count() - std::max(stamp.time, stamp.changed) >=
         std::chrono::duration_cast<std::chrono::nanoseconds>(settledAfter).count();
}

// Says nothing and answers every question "no"; counts what the read would have said.
class SilentCounter : public Reporter {
 public:
  void ShowMessageBox(const std::string&) override { ++words; }
  bool AskYesNo(const std::string&) override {
    ++words;
    return false;
  }
  Answer AskYesNoCancel(const std::string&) override {
    ++words;
    return Answer::Cancel;
  }
  int words = 0;
};

}  // namespace

struct ModelReadAhead::Read {
  FileStamp stamp;               // the file read, the same before and after the read (size -1: none)
  bool whole = false;            // read to its end line without a word to the engineer
  bool taken = false;            // moved into the program's model
  std::vector<int> textsAsked;   // withheld from the read (the main thread loads the language)
  std::optional<ModelFileIdentity> identity;  // of the file as read
  Model model;

  void ReadFile(const std::string& path, std::chrono::milliseconds settledAfter) {
    const FileStamp before = FileStampOf(path);
    if (before.size < 0 || !SettledBy(before, settledAfter)) return;
    // This thread's blocks come from a heap of its own, which the system would fill 4 KB at a
    // time, a fault each: as costly as the read itself.
    AdviseLargePagesForHeap(ReadAheadHeapBytes);
    ResetModel(model);
    model.ModelFileName = path;
    model.ModelBaseName = BaseName(path);
    // The file's identity (its size and digest) is worked out beside the read, on a thread of its
    // own: it reads the file again. Both are of one file when its stamp after them is the one before.
    std::optional<ModelFileIdentity> identityBeside;
    BesideThread identifying([&path, &identityBeside] { identityBeside = IdentifyModelFile(path); });
    SilentCounter silent;
    const TextsWithheld texts;
    const bool read = ReadModelFile(model, silent);
    textsAsked = texts.Asked();
    const bool identified = identifying.Join();
    if (read && silent.words == 0) identity = identified ? identityBeside : IdentifyModelFile(path);
    if (FileStampOf(path) != before) return;
    stamp = before;
    whole = read && silent.words == 0;
  }
};

ModelReadAhead::ModelReadAhead(const std::string& path, std::chrono::milliseconds settledAfter)
    : read_(std::make_unique<Read>()) {
  try {
    worker_ = std::thread([path, settledAfter, read = read_.get()] {
      try {
        read->ReadFile(path, settledAfter);
      } catch (...) {
        // (Out of memory, say.) Nothing is kept: the opening reads the file and meets it itself.
        read->whole = false;
      }
    });
  } catch (const std::system_error&) {
    read_.reset();  // no thread to be had: the opening reads the file
  }
}

ModelReadAhead::~ModelReadAhead() { Wait(); }

void ModelReadAhead::Wait() {
  if (worker_.joinable()) worker_.join();
}

bool ModelReadAhead::TakeInto(Model& model, const std::string& path) {
  Wait();
  if (!read_ || read_->taken) return false;
  Read& read = *read_;
  // The texts the read asked went to the status line, which nobody saw, or into the units panel's
  // text, which is given them now in the language the program has set since.
  const auto statusTexts = std::count(read.textsAsked.begin(), read.textsAsked.end(), TextId::ReadingModel);
  if (!read.whole || FileStampOf(path) != read.stamp ||
      statusTexts + GiveWithheldTexts(read.model.UnitsPanelText) != static_cast<std::ptrdiff_t>(read.textsAsked.size())) {
    read_.reset();
    return false;
  }
  static_cast<ModelDocument&>(model) = std::move(static_cast<ModelDocument&>(read.model));
  model.CurrentLoadCase = read.model.CurrentLoadCase;
  model.LineNo = read.model.LineNo;
  read.taken = true;
  return true;
}

std::optional<ModelFileIdentity> ModelReadAhead::TakenFileIdentity(const std::string& path) const {
  if (!read_ || !read_->taken || FileStampOf(path) != read_->stamp) return std::nullopt;
  return read_->identity;
}

}  // namespace quorvat
