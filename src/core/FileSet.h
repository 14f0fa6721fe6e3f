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
// own name's pattern and the very file the journal recorded (its device and inode, a regular file
// of one link, never followed through a link). Anything else is left as it is and said, with the
// reason, before any file is touched. A journal whose files changed since it was written (another
// program saved them, or they were edited by hand) is not carried out either: the files stay as
// they stand and the temporary files with them, for the engineer.
//
// One writer of a folder's sets at a time: a writer holds the folder locked from its first look
// at the set to its journal's removal, and a second writer waits for it (a few seconds at most,
// else it fails and says that another program is saving these files). The journal is put in place
// by a call that fails where one stands, so that even where the folder cannot be locked two
// writers never both put their files in place.
#pragma once

#include <string>
#include <vector>

namespace quorvat {

struct FileSetMember {
  std::string path;
  std::string bytes;
};

// What the journals of one kind of set hold.
struct FileSetRules {
  std::string head;                // the journal's first line
  std::vector<std::string> names;  // the set's files, by their names in the journal's folder
  bool removals = false;           // whether a journal may remove files of the set ("D" steps)
  // Names of the set that are as well files of another model beside it: never removed, and put in
  // place by a settling only from a journal that recorded what its temporary file is.
  std::vector<std::string> shared;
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
};

// The model's set, of the files at `paths` (journal head "QUORVAT FILE SET 1"), and its texts in
// the interface's language.
FileSetRules ModelFileSetRules(const std::vector<std::string>& paths);
FileSetTexts ModelFileSetTexts();

// What stands at `path` when it is no regular file, said in the set's words (a link with where it
// leads); empty when a regular file or nothing stands there.
std::string NotARegularFile(const std::string& path, const FileSetTexts& texts);

// The journal's lines: the head, then per file "R", its temporary file, the file, what the
// temporary file is (which the file is once renamed) and what the file was when the journal was
// written; per file removed "D", the file and what it was; fields separated by tabs, then "END".
// What a file is: "-" (none) or "<device>:<inode>:<size>:<modified, ns>".
// Journals of earlier versions give the temporary's inode alone or nothing, and nothing of the
// files: those are carried out only where no file of the set is newer than the journal.

// Writes the set: `files` replaced, `removed` (file paths of the set) removed. On failure nothing
// of the set on disk has changed (unless the journal stood, in which case it is still carried out
// by the next SettleFileSet), the temporary files are gone and `failedPath` and `error` say which
// file and why. Every file is beside the journal and one of the rules' names.
bool ReplaceFileSet(const std::string& journal, const FileSetRules& rules, const FileSetTexts& texts,
                    const std::vector<FileSetMember>& files, const std::vector<std::string>& removed,
                    std::string* failedPath, std::string* error);

enum class FileSetSettling {
  Nothing,     // no journal: the set on disk is whole as it stands
  Completed,   // a journal left by a killed writer was carried out: the set it wrote now stands
  NotOurs,     // a file of the journal's name that is no journal of this set: left alone (`error` says why)
  Unreadable,  // the journal could not be read (`error` says why): left alone
  Failed,      // the journal could not be carried out (`error` says why); it stays for a next try
};

// Carries out a journal that a killed writer left. A writer still at work holds its journal
// locked: settling waits for it (a few seconds at most, else Failed with `busy`).
// `placed`, when given, receives the files of the set that the settling replaced or removed.
FileSetSettling SettleFileSet(const std::string& journal, const FileSetRules& rules, const FileSetTexts& texts,
                              std::string* error, std::vector<std::string>* placed = nullptr);

// The model's set as earlier callers name it: the journal's head "QUORVAT FILE SET 1", the set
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
