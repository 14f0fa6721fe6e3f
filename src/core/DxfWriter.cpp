// The ASCII DXF writer shared by both drawing programs.
#include "core/DxfWriter.h"

#include <cmath>

#include "core/Numbers.h"
#include "core/TextFile.h"

namespace quorvat {

// Collects a drawing's lines in a buffer and saves the whole buffer on Commit. Once StreamTo has
// been called, it instead hands the buffer to the stream each time it reaches StreamPieceBytes,
// and EndStream writes what is left. Fixed writes every non-finite number as zero and flags the
// drawing, and Commit then refuses to save it. The free functions pad numbers to field widths and
// write the HEADER section and LINE entities through a writer.
void DxfWriter::StreamTo(LockedTemporaryStream& stream) {
  stream_ = &stream;
  // A line never takes the piece far past its size: no growth once streaming.
  bytes_.reserve(StreamPieceBytes + StreamPieceBytes / 4);
  if (bytes_.size() >= StreamPieceBytes) WritePiece();
}

// Called only while stream_ is set; clearing the buffer lets the next lines start a new piece.
void DxfWriter::WritePiece() {
  stream_->Write(bytes_);
  bytes_.clear();
}

void DxfWriter::EndStream() {
  // Without a stream nothing is written here, and the bytes stay for Commit.
  if (stream_ != nullptr && !bytes_.empty()) WritePiece();
  stream_ = nullptr;
}

void DxfWriter::TextGroup(std::string_view code, std::string_view text) {
  Line(code);
  if (textCoder_ == nullptr) Line(text);
  else Line(textCoder_(text));
}

std::string DxfWriter::Fixed(double value, int width, int decimals) {
  // Writing zero keeps the field's width; the flag makes Commit refuse the drawing.
  if (!std::isfinite(value)) {
    nonFinite_ = true;
    value = 0;
  }
  return RightAligned(FixedText(value, decimals), width);
}

bool DxfWriter::Commit(std::string* error) const {
  if (nonFinite_) {
    if (error != nullptr) *error = path_ + ": the drawing holds a number that is not finite";
    return false;
  }
  return WriteFileAtomically(path_, bytes_, error);
}

std::string RightAligned(std::string_view text, int width) {
  std::string out;
  // A width of zero or less, or a text at least that wide, adds no blanks: "12345" in width 3
  // stays "12345".
  if (width > 0 && text.size() < static_cast<size_t>(width)) out.assign(static_cast<size_t>(width) - text.size(), ' ');
  out.append(text);
  return out;
}

std::string IntegerField(long long value, int width) { return RightAligned(std::to_string(value), width); }

void WriteDxfHeader(DxfWriter& file, DxfExtents extents) {
  file.Group("0", "SECTION");
  file.Group("2", "HEADER");
  file.Group("9", "$EXTMIN");
  file.Group("10", "0.0");
  file.Group("20", "0.0");
  file.Group("30", "0");
  file.Group("9", "$EXTMAX");
  // A width of 0 adds no blanks, so the A3 width of 420 is written as "420.0".
  file.Group("10", file.Fixed(extents.width, 0, 1));
  file.Group("20", file.Fixed(extents.height, 0, 1));
  file.Group("30", "0");
  file.Group("0", "ENDSEC");
}

// Unlike the HEADER's codes, the entity and layer codes carry two leading blanks.
void ViewDxfLine(DxfWriter& file, std::string_view layer, double x1, double y1, double x2, double y2) {
  file.Group("  0", "LINE");
  file.Group("  8", layer);
  file.Group("10", file.Fixed(x1, 8, 3));
  file.Group("20", file.Fixed(y1, 8, 5));
  file.Group("30", file.Fixed(0, 8, 3));
  file.Group("11", file.Fixed(x2, 8, 3));
  file.Group("21", file.Fixed(y2, 8, 5));
  file.Group("31", file.Fixed(0, 8, 3));
}

}  // namespace quorvat
