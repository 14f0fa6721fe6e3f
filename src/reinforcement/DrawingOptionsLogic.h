// The drawing options dialog's logic: the scales, the text height and the eight layer lines it
// edits, and what Accept stores. The options live in memory for the run only; nothing reads them.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/Bien.h"

namespace quorvat {

inline constexpr int DrawingLayerCount = 8;

// The entries of the three drop-down lists, in order, and the values they stand for.
const std::vector<std::string>& DetailScaleEntries();   // "1 : 10" ...
const std::vector<std::string>& SectionScaleEntries();  // "1 : 10" ... "1 : 100"
const std::vector<std::string>& TextHeightEntries();    // "2.0", "2.5", "3.0"
const std::vector<std::string>& LineTypeEntries();      // "Continuous", "Hidden", "Center"

// The first time the dialog is made in a run (`TextHeight` still 0) the options get their
// defaults; afterwards they keep what was accepted.
void SetDrawingOptionDefaultsOnce(Model& model);

// A layer's line in the list: the name right-aligned in 9 characters, the line type in 11.
std::string LayerLine(const std::string& name, const std::string& lineType);

class DrawingOptionsLogic {
 public:
  // Takes the model's options as they stand, or their defaults while none were set in this run.
  explicit DrawingOptionsLogic(const Model& model);

  // The selected entry of each list, -1 when the stored value matches none.
  int detailScaleIndex = -1;
  int sectionScaleIndex = -1;
  int textHeightIndex = -1;
  std::array<std::string, DrawingLayerCount> lines;
  std::array<std::uint32_t, DrawingLayerCount> colours{};  // Windows values (red in the low byte)

  // What clicking line `index` puts into the name field and the line-type field.
  struct LineParts {
    std::string name;
    std::string lineType;
  };
  LineParts Parts(int index) const;

  // Modify: line `index` (none when -1) becomes the line of the name and line type.
  void Modify(int index, const std::string& name, const std::string& lineType);

  // Accept: the defaults once (as the dialog showed them), then the scales and text height of the
  // selected entries (a list without a selection keeps its value), each layer's name and line type
  // from its line, and the colours.
  void Accept(Model& model) const;
};

}  // namespace quorvat
