// The model file <base>.QVM: reading it into a Model and writing a Model to it.
#pragma once

#include <string>

#include "core/Bien.h"

namespace quorvat {

class Reporter;

// Who reads the model file. Both refuse a file without its end line KETTHUC, naming the last line
// (a file cut at a line end reads like a complete model without its loads, design or combinations,
// and a save would make the loss permanent). The analysis also refuses what it cannot compute
// with; the main program reads that, so that the engineer can open the model and mend it.
enum class ModelReader { Program, Analysis };

// Reads the model file into `model`, which the caller has emptied (ResetModel). The file is read
// once into memory and its sections are taken from an upper-cased copy there; `sourcePath` reads
// another file as if it were the model file (the text editor's edited copy), else
// `model.ModelFileName` is read. Reports the status text 1921 and the progress, and every failure
// with a message (numbered texts with the line number where a line is at fault), each headed by
// "<path>:<line>: " (the path alone where no line is at fault). Returns true when
// every section was read; after a failure the tables keep what was read before the failing line.
// A file without its end line is refused before any section is read. The analysis's read also
// refuses, naming the line, a number beyond LargestNumber on a data line, a plate whose corners lie
// more than 1% of its longer diagonal off its mean plane and a material whose Poisson ratio is -1
// or less, and refuses a model without members or plates: the analysis would overflow, divide by
// zero, move a plate's corners away from its neighbours or have nothing to compute.
bool ReadModelFile(Model& model, Reporter& reporter, const std::string& sourcePath = {},
                   ModelReader reader = ModelReader::Program);

// The first field of `line` that is a number beyond LargestNumber, fields ending at any byte of
// `separators`; empty when there is none. The analysis refuses such a number on any data line, and
// the imports refuse it where they read it.
std::string_view NumberBeyondAnalysis(std::string_view line, std::string_view separators = " \t,=");

// Writes the whole model to `path`: the previous file, when there is one, is first copied to
// <base>.luu; the new file is written completely beside it and only then put in its place, so a
// failure leaves the old file whole. A failure is reported (text 2900 with the path) and gives
// false. First gives every member without output stations the default (GiveDefaultOutputStations),
// so that the model holds what the file says.
bool WriteModelFile(Model& model, const std::string& path, Reporter& reporter);

// The lines WriteModelFile writes to `path` (without the line ends), always ending with KETTHUC.
std::vector<std::string> ModelFileLines(const Model& model, const std::string& path);

// Copies the file at `path`, when there is one, to <base of path>.luu. False with the reason in
// `error` when there was a file and the copy could not be made (nothing is reported here).
bool BackupModelFile(const std::string& path, std::string* error = nullptr);

}  // namespace quorvat
