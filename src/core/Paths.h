// Where the programs live, where they write, and how file names are derived.
#pragma once

#include <string>

namespace quorvat {

// The folder of the running executable (read-only at run time: programs, template, help, defaults).
std::string ResolveProgramFolder();

// The per-user writable folder: $QUORVAT_HOME, else $XDG_DATA_HOME/quorvat, else ~/.local/share/quorvat.
// Created when missing.
std::string ResolveWorkFolder();

// Maps the first word of one of the program's command lines (as the main program writes them) to an executable in the program
// folder: lower-cased, without ".EXE" ("ANALYSIS.EXE" -> "<ProgramFolder>/analysis").
// Only a plain file name is accepted; anything naming a folder gives "".
std::string ExecutableForCommandWord(const std::string& word, const std::string& programFolder);

// The path less the extension of its last component: "/home/u/proj.v2/a.QVM" -> "/home/u/proj.v2/a".
// A name without extension is its own base; a hidden file ("/x/.qvm") has no extension.
std::string BaseName(const std::string& path);

// The last component of a path ("/a/b.QVM" -> "b.QVM").
std::string FileNameOf(const std::string& path);

// Joins a folder and a name with one "/".
std::string JoinPath(const std::string& folder, const std::string& name);

// Finds a file in a folder by name without regard to case; returns its real path, or "" if none.
std::string FindFileIgnoringCase(const std::string& folder, const std::string& name);

}  // namespace quorvat
