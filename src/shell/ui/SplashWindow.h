// The splash window (`TfrmRun`) shown while the program starts.
#pragma once

#include <QSplashScreen>

namespace quorvat {

class TfrmRun : public QSplashScreen {
  Q_OBJECT

 public:
  // A borderless picture of 375 x 246 pixels, centred on the screen.
  TfrmRun();
};

}  // namespace quorvat
