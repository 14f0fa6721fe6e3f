// Our reader of ASCII DXF drawings: the LINE entities of the ENTITIES section, nothing else (what
// else the drawing holds is counted, and said).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "modelfile/DrawingLineSource.h"

namespace quorvat {

// The largest drawing the reader takes in: a drawing file is outside input, so memory is bounded.
inline constexpr std::uintmax_t kMaxDxfFileBytes = 256u * 1024u * 1024u;
// The largest coordinate magnitude taken: far beyond any building, and small enough that the
// joint merge's grid cells stay exact integers.
inline constexpr double kMaxDrawingCoordinate = 1e9;

// Reads the LINE entities of DXF bytes (`name` is the file shown in messages). Every other entity
// and every other section is skipped; a missing Z is 0. Refuses a binary DXF, a DWG, text without
// an ENTITIES section, a file that ends inside that section, a bad group code and a bad or
// out-of-range coordinate, with a message naming the line. `lines` holds the result only on success,
// and `note` then says how many entities of which kinds were left out (those of the ENTITIES
// section other than LINE, and those inside block definitions), or is empty.
bool ReadDxfLines(std::string_view bytes, const std::string& name, std::vector<DrawingLine>& lines,
                  std::string& message, std::string& note);

class DxfLineReader : public DrawingLineSource {
 public:
  // A ".dwg" path is refused with a message asking for a DXF export of the drawing.
  bool Open(const std::string& path, std::string& message) override;
  const std::vector<DrawingLine>& Lines() const override { return lines_; }
  std::string LeftOutNote() const override { return note_; }

 private:
  std::vector<DrawingLine> lines_;
  std::string note_;
};

}  // namespace quorvat
