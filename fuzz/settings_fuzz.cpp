// Quorvat.ini and Qvt.ini: any bytes are read without harm; the recent-file list that a save
// writes reads back as it was saved.
#include "FuzzSupport.h"
#include "shell/Settings.h"

using namespace quorvat;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string folder = fuzz::ScratchFolder().string();
  fuzz::PlaceInput(QuorvatIniName, data, size);
  fuzz::QuietReporter reporter;
  Model model;
  ResetModel(model);
  model.WorkFolder = folder;
  ReadViewWindowSettings(model, reporter);
  ReadViewColours(folder);

  fuzz::PlaceInput(QvtIniName, data, size);
  RecentFileList list = RecentFileList::InWorkFolder(folder);
  list.Load();
  list.Add("/m/new.QVM");
  if (!list.Save()) return 0;
  RecentFileList again = RecentFileList::InWorkFolder(folder);
  again.Load();
  QUORVAT_FUZZ_CHECK(again.Files() == list.Files());
  return 0;
}
