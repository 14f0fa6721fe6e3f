// What the line import asks of a drawing: open a file, then its line entities in drawing order.
#pragma once

#include <string>
#include <vector>

namespace quorvat {

// One line entity of a drawing, in the drawing's own coordinates.
struct DrawingLine {
  double x1 = 0, y1 = 0, z1 = 0;
  double x2 = 0, y2 = 0, z2 = 0;
};

class DrawingLineSource {
 public:
  virtual ~DrawingLineSource() = default;
  // Reads the drawing at `path`. False with `message` (in the interface's language) saying why
  // when the file cannot be opened or read; the lines are then empty.
  virtual bool Open(const std::string& path, std::string& message) = 0;
  // The line entities of the drawing opened last, in drawing order.
  virtual const std::vector<DrawingLine>& Lines() const = 0;
  // What of the drawing opened last makes no member, said for the engineer (UTF-8, the interface's
  // language); empty when nothing was left out.
  virtual std::string LeftOutNote() const { return {}; }
};

}  // namespace quorvat
