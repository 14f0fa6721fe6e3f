// Reads the drawing job file that the main program writes: its header, beams and columns.
#pragma once

#include <string>
#include <vector>

#include "core/Reporter.h"
#include "drawgen/DrawingData.h"

namespace quorvat::drawgen {

// The lines of a job file, read once (CR LF or LF line ends).
struct JobFile {
  std::string path;
  std::vector<std::string> lines;
};

// Reads the job file; a file that cannot be read is reported and gives false.
bool OpenJobFile(const std::string& path, JobFile& job, Reporter& reporter);

// Sets BeamCount, ColumnCount and OutputMode from the header (line 2). A file without the two counts
// there (empty, a title only, blank lines, junk) is refused with the line; "0 0" holds nothing to
// draw. Counts beyond what a job may hold (MaxJobBeams, MaxJobColumns) are reported and give false.
bool ReadJobHeader(const JobFile& job, DrawingData& data, Reporter& reporter);

// The members of the job that one drawing takes: beams firstBeam .. firstBeam + beams - 1 and
// columns firstColumn .. firstColumn + columns - 1 of the file (1-based), at most MaxBeams and
// MaxColumns. They become Beams[1..beams] and Columns[1..columns], BeamCount and ColumnCount.
struct JobPart {
  int firstBeam = 1;
  int beams = 0;
  int firstColumn = 1;
  int columns = 0;
};

// Reads a job of beams only into Beams[1..BeamCount]; the beams are laid out 5 m apart. Without a
// part the whole job, which must then fit one drawing.
bool ReadBeams(const JobFile& job, DrawingData& data, Reporter& reporter);
bool ReadBeams(const JobFile& job, DrawingData& data, Reporter& reporter, const JobPart& part);
// Reads a job of columns only into Columns[1..ColumnCount]; the columns stand 8 m apart.
bool ReadColumns(const JobFile& job, DrawingData& data, Reporter& reporter);
bool ReadColumns(const JobFile& job, DrawingData& data, Reporter& reporter, const JobPart& part);
// Reads a job of beams and columns, with the combined drawing's line when OutputMode is 1; beams keep
// the y of their span lines, and in the combined drawing columns keep the x of their segment lines.
bool ReadBeamsAndColumns(const JobFile& job, DrawingData& data, Reporter& reporter);
bool ReadBeamsAndColumns(const JobFile& job, DrawingData& data, Reporter& reporter, const JobPart& part);

// Each reader also takes the materials section that may follow the last member ("VATLIEU" and its
// lines, written by the main program for the drawings' notes) into the Materials of the members it
// keeps; a job without it reads as before, with no materials.

// Every reader reports a line that breaks the format, a count beyond a table's capacity and a file
// that ends inside a member with a message naming the member and the line, and then gives false; so
// does a malformed numeric line (the number-list parser's message, after the file, line and member)
// and a member name, axis label or combined drawing's name with a NUL or another control byte.
// Members outside the part are read and checked all the same.

}  // namespace quorvat::drawgen
