// The drawing job file: any bytes are read without harm by the reader that the run chooses for the
// job's header, and a job that is read is checked.
#include "FuzzSupport.h"
#include "drawgen/JobFileReader.h"
#include "drawgen/JobValidation.h"

using namespace quorvat;
using namespace quorvat::drawgen;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string path = fuzz::PlaceInput("in.dlt", data, size);
  fuzz::QuietReporter reporter;
  JobFile job;
  if (!OpenJobFile(path, job, reporter)) return 0;
  DrawingData header;
  if (!ReadJobHeader(job, header, reporter)) return 0;
  // As GenerateDrawings chooses: beams only, columns only, or both kinds.
  using Reader = bool (*)(const JobFile&, DrawingData&, Reporter&);
  const Reader reader = header.ColumnCount == 0  ? static_cast<Reader>(ReadBeams)
                        : header.BeamCount == 0 ? static_cast<Reader>(ReadColumns)
                                                : static_cast<Reader>(ReadBeamsAndColumns);
  DrawingData members;
  if (reader(job, members, reporter)) ValidateJob(members, members.OutputMode == CombinedDrawing, reporter);
  return 0;
}
