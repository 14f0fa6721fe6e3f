// The ASCII DXF writer shared by both drawing programs: group lines, number fields, the texts in the
// drawing's coding, the HEADER section and the LINE entity.
#pragma once

#include <string>
#include <string_view>

namespace quorvat {

class LockedTemporaryStream;

// Collects one ASCII DXF drawing in memory, a group code or value per line, every line ended by
// CR LF, and saves it in one safe write once the drawing is complete, so that a failed run never
// leaves a truncated drawing behind. A large drawing goes instead to a temporary file as it is
// made (StreamTo), a piece at a time, and is put in place from there.
class DxfWriter {
 public:
  // How the texts a drawing shows are written (TextGroup): from the text as the program built it to
  // the bytes of the file. A drawing has one coding from its first text to its last.
  using TextCoder = std::string (*)(std::string_view text);

  // Without a coder every text is written as given.
  explicit DxfWriter(std::string path, TextCoder textCoder = nullptr)
      : path_(std::move(path)), textCoder_(textCoder) {}

  const std::string& Path() const { return path_; }
  // Whether the texts are written through a coder rather than as given.
  bool CodesTexts() const { return textCoder_ != nullptr; }

  // Appends one line (a group code or a value, written as given) and its CR LF.
  void Line(std::string_view text) {
    bytes_.append(text);
    bytes_.append("\r\n", 2);
    if (stream_ != nullptr && bytes_.size() >= StreamPieceBytes) WritePiece();
  }
  // Appends a group: the code line, then the value line.
  void Group(std::string_view code, std::string_view value) {
    Line(code);
    Line(value);
  }
  // Appends a group whose value is a text the drawing shows (group 1 of a TEXT or a DIMENSION), in
  // the drawing's text coding.
  void TextGroup(std::string_view code, std::string_view text);

  // A real in fixed form with `decimals` decimals, right-aligned with blanks in `width`
  // characters and wider when it needs more (2.5 in 8:3 is "   2.500"). A value that is not
  // finite cannot be drawn: it is written as zero and the drawing is marked so that it is never saved.
  std::string Fixed(double value, int width, int decimals);
  // Marks the drawing as holding a value that could not be written (see Fixed).
  void MarkNonFinite() { nonFinite_ = true; }
  bool HoldsNonFinite() const { return nonFinite_; }

  // Everything written so far (of a streamed drawing, what is not in its file yet).
  const std::string& Bytes() const { return bytes_; }

  // From now on the drawing goes to `stream`, what is written so far first, a piece of about
  // StreamPieceBytes at a time; EndStream writes the rest. The stream outlives the writer's use.
  void StreamTo(LockedTemporaryStream& stream);
  void EndStream();
  // Large enough that the writes are few, small enough to stay in the processor's cache.
  static constexpr std::size_t StreamPieceBytes = 1 << 20;

  // Writes the drawing to its path through a safe write. Refuses a drawing that was offered a
  // non-finite number. On failure the old file stays and `error` says why.
  bool Commit(std::string* error = nullptr) const;

 private:
  std::string path_;
  TextCoder textCoder_ = nullptr;
  void WritePiece();

  std::string bytes_;
  LockedTemporaryStream* stream_ = nullptr;
  bool nonFinite_ = false;
};

// Text right-aligned with blanks in `width` characters; longer texts stay whole.
std::string RightAligned(std::string_view text, int width);
// An integer right-aligned in `width` characters ("     1" for 1 in 6).
std::string IntegerField(long long value, int width);

// The extents a drawing's HEADER declares: from the origin to (width, height) in drawing units.
struct DxfExtents {
  double width = 0;
  double height = 0;
};
// An A3 sheet in millimetres: the extents the drawings of both programs declare, whatever they hold.
inline constexpr DxfExtents A3SheetExtents{420, 297};

// The HEADER section, its group codes without leading blanks: $EXTMIN at the origin, $EXTMAX at the
// extents with one decimal, the Z values the integer 0.
void WriteDxfHeader(DxfWriter& file, DxfExtents extents);

// One LINE entity from (x1, y1) to (x2, y2) on the layer: x with 3 decimals, y with 5, z 0, each
// in 8 characters. Both programs write every line of their drawings through it.
void ViewDxfLine(DxfWriter& file, std::string_view layer, double x1, double y1, double x2, double y2);

}  // namespace quorvat
