// The mouse modes of the model view (`TMouseControl`): the main window's commands set them and the
// view acts on them, so they lie below both.
#pragma once

namespace quorvat {

// The values are the ones the commands and the view agree on; a mode lasts until another is set.
enum TMouseControl : int {
  mcNone = 0,
  mcMove = 1,
  mcRotate = 2,
  mcZoom = 3,
  mcZoomWin = 4,
  mcAddFra = 5,
  mcAddShe = 6,
  mcSelectFra = 7,
  mcSelectPoi = 8,
  mcSelectShe = 9,
  mcDim = 10,
  mcSelectCKien = 11,
  mcTaiSan = 12,
};

// Modes whose picks change the model (a new member or plate, a slab-load region): they must end
// when the model is locked, so that no pick edits a model whose results exist.
inline bool IsModelEditingMouseMode(TMouseControl mode) {
  return mode == mcAddFra || mode == mcAddShe || mode == mcTaiSan;
}

}  // namespace quorvat
