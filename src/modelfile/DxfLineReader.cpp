// Our reader of ASCII DXF drawings: the LINE entities of the ENTITIES section, nothing else.
#include "modelfile/DxfLineReader.h"

#include <cmath>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <system_error>

#include "core/Language.h"
#include "core/Numbers.h"
#include "core/Text.h"
#include "core/TextFile.h"
#include "modelfile/ImportChecks.h"
#include "modelfile/ModelFileTexts.h"

namespace quorvat {

namespace {

// A binary DXF starts with this sentinel instead of a group code.
constexpr std::string_view kBinaryDxfSentinel = "AutoCAD Binary DXF";
// A DWG file starts with its version string "AC10xx"; a DXF never does (its first line is a code).
constexpr std::string_view kDwgSignature = "AC10";

// Walks the group pairs of DXF text: a code line and a value line, both trimmed.
class GroupReader {
 public:
  explicit GroupReader(std::string_view bytes) : bytes_(bytes) {}

  // The next pair; false at the end of the text. A code that is not an integer sets `bad`.
  bool Next(int& code, std::string_view& value, bool& bad) {
    std::string_view codeLine;
    if (!NextLine(codeLine)) return false;
    codeLine_ = line_;
    if (!NextLine(value)) return false;  // a code without its value: the file was cut short
    bad = !ParseInteger(codeLine, code);
    return true;
  }
  // The line number of the last code read, counted from 1.
  std::size_t CodeLine() const { return codeLine_; }

 private:
  bool NextLine(std::string_view& line) {
    if (position_ >= bytes_.size()) return false;
    std::size_t end = bytes_.find('\n', position_);
    if (end == std::string_view::npos) end = bytes_.size();
    line = TrimBlanksView(bytes_.substr(position_, end - position_));
    position_ = end + 1;
    ++line_;
    return true;
  }

  std::string_view bytes_;
  std::size_t position_ = 0;
  std::size_t line_ = 0;
  std::size_t codeLine_ = 0;
};

// The coordinates of one LINE entity as its groups arrive; X and Y of both ends must come.
struct LineGroups {
  std::optional<double> values[6];  // 10, 20, 30, 11, 21, 31
  std::size_t line = 0;             // where the entity starts

  static int Slot(int code) {
    switch (code) {
      case 10: return 0;
      case 20: return 1;
      case 30: return 2;
      case 11: return 3;
      case 21: return 4;
      case 31: return 5;
      default: return -1;
    }
  }
  bool Complete() const { return values[0] && values[1] && values[3] && values[4]; }
  DrawingLine Line() const {
    return {*values[0], *values[1], values[2].value_or(0.0), *values[3], *values[4], values[5].value_or(0.0)};
  }
};

std::string TrimmedLower(std::string_view text) { return LowerCaseAscii(TrimBlanksView(text)); }

// An entity of its own: the vertices and end of a polyline and the attributes of a block
// reference belong to the entity before them and are not counted again.
bool IsLeftOutEntity(std::string_view kind) {
  return kind != "VERTEX" && kind != "SEQEND" && kind != "ATTRIB" && kind != "EOF";
}

// "Left out: 3 LWPOLYLINE, 2 INSERT, 14 LINE inside blocks"; empty when nothing was left out.
std::string LeftOutNote(const std::map<std::string, int, std::less<>>& entities,
                        const std::map<std::string, int, std::less<>>& inBlocks) {
  std::string kinds;
  for (const auto& [kind, count] : entities)
    kinds += (kinds.empty() ? "" : ", ") + FormatText(TextId::DxfEntityKindCount, {std::to_string(count), kind});
  for (const auto& [kind, count] : inBlocks)
    kinds += (kinds.empty() ? "" : ", ") +
             FormatText(TextId::DxfEntityKindCountInBlocks, {std::to_string(count), kind});
  return kinds.empty() ? std::string() : FormatText(TextId::DxfEntitiesLeftOut, {kinds});
}

bool IsDwgPath(const std::string& path) {
  return TrimmedLower(std::filesystem::path(path).extension().string()) == ".dwg";
}

}  // namespace

bool ReadDxfLines(std::string_view bytes, const std::string& name, std::vector<DrawingLine>& lines,
                  std::string& message, std::string& note) {
  note.clear();
  if (bytes.substr(0, kBinaryDxfSentinel.size()) == kBinaryDxfSentinel) {
    message = FormatText(TextId::DxfBinary, {name});
    return false;
  }
  if (bytes.substr(0, kDwgSignature.size()) == kDwgSignature) {
    message = FormatText(TextId::DwgNotReadable, {name});
    return false;
  }
  enum class Place { Outside, SectionStart, Entities, OtherSection };
  Place place = Place::Outside;
  bool inBlocks = false;  // the other section is the block definitions
  // Entities that make no member, by kind: those of the ENTITIES section and those of the blocks.
  std::map<std::string, int, std::less<>> leftOut;
  std::map<std::string, int, std::less<>> leftOutInBlocks;
  bool sawEntities = false;
  bool entitiesClosed = false;
  std::vector<DrawingLine> found;
  std::optional<LineGroups> current;  // the LINE being read, if the current entity is one

  auto finishEntity = [&]() -> bool {
    if (!current) return true;
    if (!current->Complete()) {
      message = FormatText(TextId::DxfLineWithoutEnd, {name, std::to_string(current->line)});
      return false;
    }
    found.push_back(current->Line());
    current.reset();
    return true;
  };

  GroupReader reader(bytes);
  int code = 0;
  std::string_view value;
  bool bad = false;
  while (reader.Next(code, value, bad)) {
    const std::string line = std::to_string(reader.CodeLine());
    if (bad) {
      message = FormatText(TextId::DxfBadLine, {name, line});
      return false;
    }
    switch (place) {
      case Place::Outside:
        if (code == 0 && value == "SECTION") place = Place::SectionStart;
        if (code == 0 && value == "EOF") break;
        continue;
      case Place::SectionStart:
        if (code != 2) continue;  // the section's name comes first; anything else is skipped
        if (value == "ENTITIES" && !sawEntities) {
          place = Place::Entities;
          sawEntities = true;
        } else {
          place = Place::OtherSection;
          inBlocks = value == "BLOCKS";
        }
        continue;
      case Place::OtherSection:
        if (code == 0 && value == "ENDSEC")
          place = Place::Outside;
        else if (code == 0 && inBlocks && IsLeftOutEntity(value) && value != "BLOCK" && value != "ENDBLK")
          ++leftOutInBlocks[std::string(value)];
        continue;
      case Place::Entities:
        if (code == 0) {
          if (!finishEntity()) return false;
          if (value == "ENDSEC") {
            entitiesClosed = true;
            place = Place::Outside;
          } else if (value == "LINE") {
            current.emplace();
            current->line = reader.CodeLine();
          } else if (IsLeftOutEntity(value)) {
            ++leftOut[std::string(value)];
          }
          continue;
        }
        if (!current) continue;
        if (const int slot = LineGroups::Slot(code); slot >= 0) {
          double number = 0;
          if (!ParseReal(value, number) || !(std::fabs(number) <= kMaxDrawingCoordinate)) {
            message = FormatText(TextId::DxfBadLine, {name, std::to_string(reader.CodeLine() + 1)});
            return false;
          }
          current->values[slot] = number;
        }
        continue;
    }
    break;  // EOF: what follows is not read
  }
  if (!sawEntities) {
    message = FormatText(TextId::DxfNoEntities, {name});
    return false;
  }
  if (!entitiesClosed) {
    message = FormatText(TextId::DxfTruncated, {name});
    return false;
  }
  lines = std::move(found);
  note = LeftOutNote(leftOut, leftOutInBlocks);
  return true;
}

bool DxfLineReader::Open(const std::string& path, std::string& message) {
  lines_.clear();
  note_.clear();
  if (IsDwgPath(path)) {
    message = FormatText(TextId::DwgNotReadable, {path});
    return false;
  }
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  if (!error && size > kMaxDxfFileBytes) {
    message = FormatText(TextId::DxfTooLarge, {path});
    return false;
  }
  try {
    std::string bytes;
    std::string reason;
    if (!ReadFileBytes(path, bytes, &reason)) {
      message = FormatText(TextId::DxfCannotOpen, {path, reason});
      return false;
    }
    return ReadDxfLines(bytes, path, lines_, message, note_);
  } catch (const std::exception& error) {  // memory run out on a damaged drawing: a failed read
    lines_.clear();
    note_.clear();
    message = ImportFailedMessage(path, error.what());
    return false;
  }
}

}  // namespace quorvat
