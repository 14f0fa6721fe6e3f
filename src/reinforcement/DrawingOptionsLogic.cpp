// The drawing options dialog's logic: the scales, the text height and the eight layer lines.
#include "reinforcement/DrawingOptionsLogic.h"

#include <cassert>
#include <iterator>

#include "core/Text.h"

namespace quorvat {

namespace {

// The values each drop-down entry stands for, in the same order as DetailScaleEntries,
// SectionScaleEntries and TextHeightEntries, so an entry's index picks the value at that index
// here. For example, section index 5 gives 75 for "1 : 75".
constexpr int DetailScales[] = {10, 15, 20, 25};
constexpr int SectionScales[] = {10, 20, 30, 40, 50, 75, 100};
// IndexOf compares heights with ==, so a stored height such as 2.4 matches no entry and leaves
// textHeightIndex at -1.
constexpr double TextHeights[] = {2.0, 2.5, 3.0};

// The widths of a layer line's two columns.
constexpr std::size_t LayerNameWidth = 9;
// With the widest default name "KichThuoc" (9 characters) and "Continuous" (10), the line type
// gets one leading blank, giving "KichThuoc Continuous". That blank is what Parts splits on.
constexpr std::size_t LineTypeWidth = 11;

// One layer's starting name, line type and colour, which SetDefaults copies into the model's
// layers.
struct DefaultLayer {
  const char* name;
  const char* lineType;
  std::uint32_t colour;  // Windows value: blue, green, red from the high byte down
};
// Sized by DrawingLayerCount, so entry i fills layer i in SetDefaults and the loop index stays
// inside the table.
constexpr DefaultLayer DefaultLayers[DrawingLayerCount] = {
    {"0", "Continuous", 0xFFFFFF},         {"Defpoints", "Continuous", 0xFFFFFF},
    {"Thep", "Continuous", 0x0000FF},      {"Thay", "Continuous", 0x00FFFF},
    {"Khuat", "Hidden", 0xFFFF00},         {"KichThuoc", "Continuous", 0xFF0000},
    {"Truc", "Center", 0x00FF00},          {"Text", "Continuous", 0xFF00FF},
};

// Linear search for the first exact match. It returns -1 when the value is absent, which the
// constructor keeps as "no selection" and Accept then skips.
template <typename T, std::size_t N>
int IndexOf(const T (&values)[N], T value) {
  for (std::size_t i = 0; i < N; ++i) {
    if (values[i] == value) return static_cast<int>(i);
  }
  return -1;
}

// Pads with leading blanks up to `width`. Text that is already as long or longer comes back whole,
// not cut. For example, "0" at width 9 becomes eight blanks and then "0".
std::string RightAligned(const std::string& text, std::size_t width) {
  return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

// The detail and section scales get the first entry of their lists and the text height gets 2.5.
// The non-zero height is also what later marks the options as already set.
void SetDefaults(TDrawScales& scales, std::array<KieulopVe, 8>& layers) {
  scales.DetailScale = 10;
  scales.SectionScale = 10;
  scales.TextHeight = 2.5;
  for (int i = 0; i < DrawingLayerCount; ++i) {
    KieulopVe& layer = layers[static_cast<std::size_t>(i)];
    layer.LayerName = DefaultLayers[i].name;
    layer.LineType = DefaultLayers[i].lineType;
    layer.Color = DefaultLayers[i].colour;
  }
}

}  // namespace

// Each list is a function-local static built on the first call and returned by reference, so a
// caller may keep the reference for the rest of the run.
const std::vector<std::string>& DetailScaleEntries() {
  static const std::vector<std::string> entries{"1 : 10", "1 : 15", "1 : 20", "1 : 25"};
  return entries;
}
const std::vector<std::string>& SectionScaleEntries() {
  static const std::vector<std::string> entries{"1 : 10", "1 : 20", "1 : 30", "1 : 40",
                                                "1 : 50", "1 : 75", "1 : 100"};
  return entries;
}
const std::vector<std::string>& TextHeightEntries() {
  static const std::vector<std::string> entries{"2.0", "2.5", "3.0"};
  return entries;
}
const std::vector<std::string>& LineTypeEntries() {
  static const std::vector<std::string> entries{"Continuous", "Hidden", "Center"};
  return entries;
}

// A TextHeight of 0 is the only unset marker. Any other value, even one outside TextHeights,
// leaves the stored options as they are.
void SetDrawingOptionDefaultsOnce(Model& model) {
  if (model.DrawScales.TextHeight != 0.0) return;
  SetDefaults(model.DrawScales, model.DrawLayers);
}

// For example, ("Truc", "Center") gives five blanks and "Truc", then five blanks and "Center".
std::string LayerLine(const std::string& name, const std::string& lineType) {
  return RightAligned(name, LayerNameWidth) + RightAligned(lineType, LineTypeWidth);
}

// Works on copies, so an unset model shows the defaults in the dialog without being written;
// Accept is what stores them.
DrawingOptionsLogic::DrawingOptionsLogic(const Model& model) {
  TDrawScales scales = model.DrawScales;
  std::array<KieulopVe, 8> layers = model.DrawLayers;
  if (scales.TextHeight == 0.0) SetDefaults(scales, layers);
  detailScaleIndex = IndexOf(DetailScales, scales.DetailScale);
  sectionScaleIndex = IndexOf(SectionScales, scales.SectionScale);
  textHeightIndex = IndexOf(TextHeights, scales.TextHeight);
  // lines, colours and layers all have DrawingLayerCount (8) entries, so one index covers all
  // three.
  for (std::size_t i = 0; i < lines.size(); ++i) {
    lines[i] = LayerLine(layers[i].LayerName, layers[i].LineType);
    colours[i] = layers[i].Color;
  }
}

// Trims the outer blanks, then splits at the first blank that remains: the part before it is the
// name, and the trimmed rest is the line type. "     Truc     Center" gives "Truc" and "Center"; a
// line without an inner blank gives a name and an empty line type.
DrawingOptionsLogic::LineParts DrawingOptionsLogic::Parts(int index) const {
  assert(index >= 0 && index < DrawingLayerCount);
  const std::string line = TrimBlanks(lines[static_cast<std::size_t>(index)]);
  const std::size_t blank = line.find(' ');
  if (blank == std::string::npos) return {line, ""};
  return {line.substr(0, blank), TrimBlanks(std::string_view(line).substr(blank + 1))};
}

// An index outside the range, including -1 for no selection, is ignored here instead of asserted
// as in Parts.
void DrawingOptionsLogic::Modify(int index, const std::string& name, const std::string& lineType) {
  if (index < 0 || index >= DrawingLayerCount) return;
  lines[static_cast<std::size_t>(index)] = LayerLine(name, lineType);
}

// The defaults are written first, so on an unset model a list without a selection keeps the
// default the dialog showed rather than 0.
void DrawingOptionsLogic::Accept(Model& model) const {
  SetDrawingOptionDefaultsOnce(model);
  // std::ssize gives a signed size to compare with the int index; -1 or an out-of-range index
  // leaves the stored value.
  if (detailScaleIndex >= 0 && detailScaleIndex < std::ssize(DetailScales)) model.DrawScales.DetailScale = DetailScales[detailScaleIndex];
  if (sectionScaleIndex >= 0 && sectionScaleIndex < std::ssize(SectionScales)) model.DrawScales.SectionScale = SectionScales[sectionScaleIndex];
  if (textHeightIndex >= 0 && textHeightIndex < std::ssize(TextHeights)) model.DrawScales.TextHeight = TextHeights[textHeightIndex];
  // Every layer is rewritten from its line through Parts, so edits made with Modify reach the
  // model; colours come from the array the constructor filled.
  for (int i = 0; i < DrawingLayerCount; ++i) {
    const LineParts parts = Parts(i);
    KieulopVe& layer = model.DrawLayers[static_cast<std::size_t>(i)];
    layer.LayerName = parts.name;
    layer.LineType = parts.lineType;
    layer.Color = colours[static_cast<std::size_t>(i)];
  }
}

}  // namespace quorvat
