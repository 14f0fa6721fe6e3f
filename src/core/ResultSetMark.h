// The mark of a whole result set, `<base>.kqs`, beside the model.
//
// The solver writes it last, after every file of the set has reached the disk, and removes it first
// when a run starts; the main program removes it first when it deletes the results. Its lines:
// "QUORVAT RESULT SET 4", "MODEL", the size in bytes and the SHA-256 digest (hexadecimal) of the
// model file that the set was computed from, one "DESIGN" line per concrete design setting the
// design was computed with (Rb, Rbt, Rs, the stirrups' Rs and Rsw as the libraries held them, the
// two covers, the stirrups' diameter, the smallest and largest bar, the stirrups' legs, then the
// setting's name to the line's end), one line per file of the set (the file's name less the base name, e.g. ".n1", a
// blank, its size in bytes), and "END". A set without its mark, or whose files are not all there
// with the sizes the mark gives, is not a finished run's set. Marks of earlier versions name the
// settings without their legs ("QUORVAT RESULT SET 3", read as legs 0), no settings ("QUORVAT
// RESULT SET 2") or no model file either ("QUORVAT RESULT SET 1"): their set is
// whole, but what it was computed with cannot be told.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/DrawingDecisions.h"

namespace quorvat {

std::string ResultSetMarkFileName(const std::string& baseName);

// What tells one model file from another: its size and a digest of its content.
struct ModelFileIdentity {
  std::uintmax_t Size = 0;
  std::string Digest;  // SHA-256, 64 lower-case hexadecimal digits
  bool operator==(const ModelFileIdentity&) const = default;
};

// The identity of the file at `path` as it is now; nothing when it cannot be read.
std::optional<ModelFileIdentity> IdentifyModelFile(const std::string& path);

// Writes the mark naming each file of `paths` that exists (paths are `baseName` + suffix), the
// model file the set was computed from and the design settings `designs` its design was computed
// with, flushed to disk before and after its rename. False with the reason when it cannot be
// written.
bool WriteResultSetMark(const std::string& baseName, const std::vector<std::string>& paths,
                        const ModelFileIdentity& model, const std::vector<TDecidedMaterials>& designs = {},
                        std::string* error = nullptr);

// The files the mark of `baseName` names (as whole paths) when it is there, whole, and every file it
// names exists with the size it gives; empty otherwise.
std::vector<std::string> WholeResultSet(const std::string& baseName);

// The model file the mark of `baseName` says its set was computed from; nothing when there is no
// whole mark or it is of a version that did not say.
std::optional<ModelFileIdentity> ResultSetModel(const std::string& baseName);

// The design settings the mark of `baseName` says its design was computed with; nothing when there
// is no whole mark or it is of a version that did not say.
std::optional<std::vector<TDecidedMaterials>> ResultSetDesigns(const std::string& baseName);

// The model file of a whole set was written again with the same structure (the set still
// describes it): the mark is rewritten to name it, with the settings it named. False when there is no whole mark of this
// version to rewrite (an earlier version's mark stays as it is) or it cannot be written.
bool RestampResultSetMark(const std::string& baseName, const ModelFileIdentity& model, std::string* error = nullptr);

}  // namespace quorvat
