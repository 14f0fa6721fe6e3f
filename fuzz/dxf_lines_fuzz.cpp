// The DXF line import: any bytes are read or refused with a message; the lines read become joints
// and members (the vertical axis chosen by the input's length) that save, read back and save alike;
// a drawing too large for the tables leaves the model as it came in.
#include "ModelRoundTrip.h"
#include "modelfile/DrawingLineImport.h"
#include "modelfile/DxfLineReader.h"

using namespace quorvat;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  std::vector<DrawingLine> lines;
  std::string message;
  std::string note;
  if (!ReadDxfLines(bytes, "in.dxf", lines, message, note)) {
    QUORVAT_FUZZ_CHECK(!message.empty());
    return 0;
  }
  constexpr VerticalAxis kAxes[] = {VerticalAxis::Z, VerticalAxis::Y, VerticalAxis::X};
  fuzz::QuietReporter reporter;
  Model model;
  ResetModel(model);
  const DrawingImportResult result = ImportDwgLines(model, lines, kAxes[size % 3], reporter);
  if (result.imported)
    fuzz::CheckSavesAlike(model);
  else
    fuzz::CheckRefused(model, reporter);
  return 0;
}
