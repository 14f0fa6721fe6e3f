// Files that belong together (a model and the files beside it, the drawings of one run) replaced
// on disk as one set, so that a kill or a full disk leaves the old set or the new one, never a mix.
//
// Every file is first written whole to a temporary file beside it (".<name>.XXXXXX", flushed to
// disk, locked before its name can be seen and held locked while its writer lives); then a journal
// names each temporary file and the file it replaces (and, for some sets, the files that go); then
// each is renamed into place and the journal removed. The journal too is locked before it can be
// seen and held until it is removed. A writer killed before its journal stood leaves the old set
// and temporary files nobody holds; one killed after leaves a journal nobody holds, which the next
// settling carries out, so that the next reader finds the new set.
//
// A journal is acted on only when it is one the program could have written for this set: a regular
// file no longer than any journal of the set, every line a step of the set's form, every file it
// names exactly one of the set's names in the journal's own folder, every temporary file of its
// own name's pattern and the very file the journal recorded (a regular file of one link, never
// followed through a link, of the inode, size and modification time recorded, on the device of the
// journal's folder as it stands). Anything else is left as it is and said, with the reason, before
// any file is touched. A journal whose files changed since it was written (another program saved
// them, or they were edited by hand) is not carried out either: the files stay as they stand and
// the temporary files with them, for the engineer. Each temporary file is looked at again just
// before its rename and its file just after: where another program changed either meanwhile, the
// settling stops there, says which file, and keeps the journal and the temporary files not yet
// put in place.
//
// A file is known by what stays with it when its disk is mounted again (the device number is the
// mount's, and changes with it after a reboot): its inode, size and modification time, and for the
// files to be replaced their change time too (a rename changes the renamed file's change time, so
// that is never recorded of a temporary file). A copy of the folder is a set of new files: its
// journal is refused as not the files it recorded.
//
// One writer of a folder's sets at a time: a writer holds the folder locked from its first look
// at the set to its journal's removal, and a second writer waits for it (a few seconds at most,
// else it fails and says that another program is saving in the folder). A reader of a set holds
// the folder under a shared lock while it reads the set's files (FileSetReading), so that no set
// is put in place between its reads. The journal is put in place by a call that fails where one
// stands, so that even where the folder cannot be locked (a network share without its lock
// service) two writers never both put their files in place: there the writer goes on without the
// lock and says so once.
#pragma once

#include <string>
#include <vector>

namespace quorvat {

class LockedTemporaryStream;

// A file of the set: its bytes, or its temporary file already written piece by piece (`written`,
// for the file's path, its bytes then unused), which the set finishes and puts in place as it
// does the others; a set that fails before it leaves it to its owner, after it removes it.
struct FileSetMember {
  std::string path;
  std::string bytes;
  LockedTemporaryStream* written = nullptr;
};

// What the journals of one kind of set hold.
struct FileSetRules {
  std::string head;                // the journal's first line
  std::vector<std::string> names;  // the set's files, by their names in the journal's folder
  bool removals = false;           // whether a journal may remove files of the set ("D" steps)
  // Names of the set that are as well files of another model beside it: never removed, and put in
  // place by a settling only from a journal that recorded what its temporary file is.
  std::vector<std::string> shared;
  // Heads of the journals of earlier versions, which record the device of each file with it: still
  // carried out, the device ignored.
  std::vector<std::string> earlierHeads;
};

// The words of a set's messages, each a pattern whose %s take the values named, in order.
struct FileSetTexts {
  std::string notRegular;     // path: not a regular file (a folder, a pipe, a device)
  std::string symbolicLink;   // path, where it points: a symbolic link
  std::string tooLong;        // journal, most bytes: longer than any journal of the set
  std::string badLine;        // line number, journal: a line that is no step of the set's journals
  std::string notMember;      // line number, journal, name: a file that is not one of the set's
  std::string noStep;         // journal: a journal that names no file
  std::string temporaryGone;  // temporary, file: a temporary file gone before it was renamed
  std::string busy;           // journal: another program is putting the set in place now
  std::string linked;         // temporary, link count: a temporary file with more than one name
  std::string notRecorded;    // temporary, journal: a temporary file that is not the one recorded
  std::string changed;        // file, journal, temporary: a file changed since the journal was written
  std::string placedChanged;  // file, temporary, journal, temporaries: put in place, then changed
  std::string notRecognised;  // file, journal, temporary: neither the file recorded nor the one to put in place
  std::string changedMidway;  // file, journal, temporaries: changed by another program while carried out
  std::string folderBusy;     // folder: another program is saving in the folder
  std::string noLocks;        // folder: the folder cannot be locked; the writer goes on without
  std::string badName;        // name: a name that a journal line cannot hold (a line break, a tab)
  std::string folderRead;     // folder: another program is reading the folder's files (an Open)
};

// The model's set, of the files at `paths` (journal head "QUORVAT FILE SET 2"), and its texts in
// the interface's language.
FileSetRules ModelFileSetRules(const std::vector<std::string>& paths);
FileSetTexts ModelFileSetTexts();

// What stands at `path` when it is no regular file, said in the set's words (a link with where it
// leads); empty when a regular file or nothing stands there.
std::string NotARegularFile(const std::string& path, const FileSetTexts& texts);

// The journal's lines: the head, then per file "R", its temporary file, the file, what the
// temporary file is (which the file is once renamed) and what the file was when the journal was
// written; per file removed "D", the file and what it was; fields separated by tabs, then "END".
// What a file is: "-" (none) or "<inode>:<size>:<modified, ns>", and of the files replaced or
// removed ":<changed, ns>" after it.
// Journals of earlier versions (the rules' earlierHeads) give "<device>:<inode>:<size>:<modified,
// ns>" of both, the temporary's inode alone, or nothing of the files: the last are carried out only
// where no file of the set is newer than the journal.

// Writes the set: `files` replaced, `removed` (file paths of the set) removed. On failure nothing
// of the set on disk has changed (unless the journal stood, in which case it is still carried out
// by the next SettleFileSet), the temporary files are gone and `failedPath` and `error` say which
// file and why. Every file is beside the journal and one of the rules' names. `notice`, when
// given, receives what the writer has to say of a save that went through: the first time in the
// program that a folder cannot be locked.
bool ReplaceFileSet(const std::string& journal, const FileSetRules& rules, const FileSetTexts& texts,
                    const std::vector<FileSetMember>& files, const std::vector<std::string>& removed,
                    std::string* failedPath, std::string* error, std::string* notice = nullptr);

enum class FileSetSettling {
  Nothing,     // no journal: the set on disk is whole as it stands
  Completed,   // a journal left by a killed writer was carried out: the set it wrote now stands
  NotOurs,     // a file of the journal's name that is no journal of this set: left alone (`error` says why)
  Unreadable,  // the journal could not be read (`error` says why): left alone
  Failed,      // the journal could not be carried out (`error` says why); it stays for a next try
};

// Carries out a journal that a killed writer left. A writer still at work holds its journal
// locked: settling waits for it (a few seconds at most, else Failed with `busy`).
// `placed`, when given, receives the files of the set that the settling replaced or removed;
// `unlocked`, when given, whether the journal could not be locked (a file system without locks),
// so that nothing told a live writer's journal from one a killed writer left.
FileSetSettling SettleFileSet(const std::string& journal, const FileSetRules& rules, const FileSetTexts& texts,
                              std::string* error, std::vector<std::string>* placed = nullptr,
                              bool* unlocked = nullptr);

// A reader's hold on the sets of a journal's folder, from its construction to its end: no writer
// puts a set of the folder in place meanwhile (writers wait for it as for one another), and it
// waits for a writer at work (a few seconds at most, else Busy). Where the folder cannot be locked
// it holds nothing and says so by NotHeld.
class FileSetReading {
 public:
  enum class State { Held, Busy, NotHeld };
  explicit FileSetReading(const std::string& journal);
  ~FileSetReading();
  FileSetReading(const FileSetReading&) = delete;
  FileSetReading& operator=(const FileSetReading&) = delete;
  State Hold() const { return state_; }

 private:
  int fd_ = -1;
  State state_ = State::NotHeld;
};

// The model's set as earlier callers name it: the journal's head "QUORVAT FILE SET 2", the set
// the files given (ReplaceFileSet) or the targets (SettleFileSet, which then also removes the
// temporary files of the targets and of the journal that no live writer holds).
bool ReplaceFileSet(const std::string& journal, const std::vector<FileSetMember>& files, std::string* failedPath,
                    std::string* error);
FileSetSettling SettleFileSet(const std::string& journal, const std::vector<std::string>& targets,
                              std::string* error);

// For tests: called at each stage of a writer (0 every temporary file written and locked, 1 the
// journal stands, 2 each file renamed), so that a test can stop it there; nullptr for none.
using FileSetStageHook = void (*)(int stage);
void SetFileSetStageHookForTesting(FileSetStageHook hook);

}  // namespace quorvat
