// The mark of a whole result set, `<base>.kqs`, beside the model.
//
// The solver writes it last, after every file of the set has reached the disk, and removes it first
// when a run starts; the main program removes it first when it deletes the results. Its lines:
// "QUORVAT RESULT SET 1", one line per file of the set (the file's name less the base name, e.g.
// ".n1", a blank, its size in bytes), and "END". A set without its mark, or whose files are not all
// there with the sizes the mark gives, is not a finished run's set.
#pragma once

#include <string>
#include <vector>

namespace quorvat {

std::string ResultSetMarkFileName(const std::string& baseName);

// Writes the mark naming each file of `paths` that exists (paths are `baseName` + suffix), flushed
// to disk before and after its rename. False with the reason when it cannot be written.
bool WriteResultSetMark(const std::string& baseName, const std::vector<std::string>& paths,
                        std::string* error = nullptr);

// The files the mark of `baseName` names (as whole paths) when it is there, whole, and every file it
// names exists with the size it gives; empty otherwise.
std::vector<std::string> WholeResultSet(const std::string& baseName);

}  // namespace quorvat
