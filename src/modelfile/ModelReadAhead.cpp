// The model file named on the command line, read on a thread of its own while the program starts.
#include "modelfile/ModelReadAhead.h"

#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <system_error>
#include <utility>
#include <vector>

#include "core/HeapReuse.h"
#include "core/Language.h"
#include "core/Paths.h"
#include "core/Reporter.h"
#include "modelfile/ModelFile.h"
#include "modelfile/ModelFileTexts.h"

namespace quorvat {

namespace {

// Room for the tables of the largest models the program opens (a thread's heap holds 64 MB).
constexpr std::size_t ReadAheadHeapBytes = std::size_t{48} << 20;

// What stays with a file while nobody writes it: a file put in its place has another inode, one
// written over has other times.
struct FileMark {
  dev_t device = 0;
  ino_t inode = 0;
  nlink_t links = 0;
  off_t size = 0;
  long long modified = 0;  // nanoseconds
  long long changed = 0;   // the inode's change time, nanoseconds
  bool operator==(const FileMark&) const = default;
};

long long Nanoseconds(const timespec& time) { return time.tv_sec * 1'000'000'000LL + time.tv_nsec; }

std::optional<FileMark> MarkOf(const std::string& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
  return FileMark{info.st_dev,  info.st_ino, info.st_nlink, info.st_size, Nanoseconds(info.st_mtim),
                  Nanoseconds(info.st_ctim)};
}

// Whether the file's last change lies at least `settledAfter` back.
bool SettledBy(const FileMark& mark, std::chrono::milliseconds settledAfter) {
  const auto now = std::chrono::duration_cast<std::chrono::nanoseconds>(
      std::chrono::system_clock::now().time_since_epoch());
  return now.count() - std::max(mark.modified, mark.changed) >=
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
  std::optional<FileMark> mark;  // the file read, the same before and after the read
  bool whole = false;            // read to its end line without a word to the engineer
  std::vector<int> textsAsked;   // withheld from the read (the main thread loads the language)
  std::optional<ModelFileIdentity> identity;  // of the file as read
  Model model;

  void ReadFile(const std::string& path, std::chrono::milliseconds settledAfter) {
    const std::optional<FileMark> before = MarkOf(path);
    if (!before || !SettledBy(*before, settledAfter)) return;
    // This thread's blocks come from a heap of its own, which the system would fill 4 KB at a
    // time, a fault each: as costly as the read itself.
    AdviseLargePagesForHeap(ReadAheadHeapBytes);
    ResetModel(model);
    model.ModelFileName = path;
    model.ModelBaseName = BaseName(path);
    SilentCounter silent;
    const TextsWithheld texts;
    const bool read = ReadModelFile(model, silent);
    textsAsked = texts.Asked();
    if (read && silent.words == 0) identity = IdentifyModelFile(path);
    if (MarkOf(path) != before) return;
    mark = before;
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

struct ModelReadAhead::Taken {
  FileMark mark;
  std::optional<ModelFileIdentity> identity;
};

ModelReadAhead::~ModelReadAhead() { Wait(); }

void ModelReadAhead::Wait() {
  if (worker_.joinable()) worker_.join();
}

bool ModelReadAhead::TakeInto(Model& model, const std::string& path) {
  Wait();
  const std::unique_ptr<Read> read = std::move(read_);
  if (!read || !read->whole || !read->mark || MarkOf(path) != read->mark) return false;
  // The texts the read asked went to the status line, which nobody saw, or into the units panel's
  // text, which is given them now in the language the program has set since.
  Model& taken = read->model;
  const auto statusTexts = std::count(read->textsAsked.begin(), read->textsAsked.end(), TextId::ReadingModel);
  const int given = GiveWithheldTexts(taken.UnitsPanelText);
  if (statusTexts + given != static_cast<std::ptrdiff_t>(read->textsAsked.size())) return false;
  static_cast<ModelDocument&>(model) = std::move(static_cast<ModelDocument&>(taken));
  model.CurrentLoadCase = taken.CurrentLoadCase;
  model.LineNo = taken.LineNo;
  taken_ = std::make_unique<Taken>(Taken{*read->mark, read->identity});
  return true;
}

std::optional<ModelFileIdentity> ModelReadAhead::TakenFileIdentity(const std::string& path) const {
  if (!taken_ || MarkOf(path) != taken_->mark) return std::nullopt;
  return taken_->identity;
}

}  // namespace quorvat
