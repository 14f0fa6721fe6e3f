// Files that belong together (a model and the files beside it) replaced on disk as one set, so
// that a kill or a full disk leaves the old set or the new one, never a mix.
//
// Every file is first written whole to a temporary file beside it (".<name>.XXXXXX", flushed to
// disk and held locked while its writer lives); then a journal names each temporary file and the
// file it replaces; then each is renamed into place and the journal removed. A writer killed
// before its journal stood leaves the old set and temporary files nobody holds; one killed after
// leaves a journal that SettleFileSet carries out, so that the next reader finds the new set.
#pragma once

#include <string>
#include <vector>

namespace quorvat {

struct FileSetMember {
  std::string path;
  std::string bytes;
};

// The journal lists file names of the journal's own folder: "R", the temporary file and the file
// it replaces, separated by tabs, between a head line and "END".

// Writes the set. On failure nothing of the set on disk has changed (unless the journal stood, in
// which case it is still carried out by the next SettleFileSet), the temporary files are gone and
// `failedPath` and `error` say which file and why.
bool ReplaceFileSet(const std::string& journal, const std::vector<FileSetMember>& files, std::string* failedPath,
                    std::string* error);

enum class FileSetSettling {
  Nothing,    // no journal: the set on disk is whole as it stands
  Completed,  // a journal left by a killed writer was carried out: the set it wrote now stands
  NotOurs,    // a file of the journal's name that is no journal of ours: left alone
  Failed,     // the journal could not be carried out (`error` says why); it stays for a next try
};

// Carries out a journal that a killed writer left, then removes the temporary files of `targets`
// that no live writer holds (left by a writer killed before its journal stood). A journal may
// name only files of the journal's own base name (its file name up to its extension) in its
// folder.
FileSetSettling SettleFileSet(const std::string& journal, const std::vector<std::string>& targets,
                              std::string* error);

}  // namespace quorvat
