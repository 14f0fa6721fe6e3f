// The model view control of a view window, as the main window drives it (`TGraph3D`'s interface).
#pragma once

#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>

#include "core/Bien.h"
#include "core/MouseControl.h"

namespace quorvat {

// One model view: the model drawn in a parallel projection turned by two angles. The main window
// keeps one per view window and talks to it only through this interface; the view subsystem
// installs the factory of its view in the main window.
class ModelViewControl : public QWidget {
  Q_OBJECT

 public:
  // `slot` is the view's place in the main window's view table (1 or 2): the view draws with it,
  // and it selects the visibility bytes of the joints, members and plates.
  ModelViewControl(const Model& model, int slot, QWidget* parent = nullptr);

  int Slot() const { return slot_; }
  // The model the view shows, to read: what a view changes goes through the edit door.
  const Model& model() const { return model_; }

  // The view angles in whole degrees; setting one folds it into 0 .. 359 and turns the view.
  int Theta() const { return theta_; }
  int Phi() const { return phi_; }
  void SetTheta(int degrees);
  void SetPhi(int degrees);

  // The colours of grid, joints, members, supports, joint labels and member labels (`GriColor`,
  // `PoiColor`, `DataColor`, `DKBColor`, `PoiNameColor`, `DataNameColor`), as Windows colour
  // values; read from the settings file when the view is created.
  using ColourSet = std::array<std::uint32_t, 6>;
  const ColourSet& Colours() const { return colours_; }
  void SetColours(const ColourSet& colours);

  // Fits every joint shown in this view (the grid points when the model has no joint) into the
  // control with a margin in pixels. The caller repaints afterwards.
  virtual void ZoomExtents(int margin) = 0;

  // The mouse mode, kept until another is set.
  TMouseControl MouseControl() const { return mouseControl_; }
  virtual void SetMouseControl(TMouseControl mode) { mouseControl_ = mode; }

  // Repaints the control with the layers the display state chooses.
  virtual void Redraw() { update(); }

  // Has the memory of the control's next picture made ready on other cores, at the control's
  // present size, while the caller goes on (the main window's first picture of a model opened at
  // the start). Nothing by default.
  virtual void MakePictureMemoryReady() {}

  // Sends the view to the printer (0), a BMP file (1) or a DXF file (2), asking for the file itself.
  virtual void OutputView(int target) = 0;

 signals:
  // The mouse entered or left the control (the main window's `Active` and `LastMouseView`).
  void mouseEntered(int slot);
  void mouseLeft(int slot);

 protected:
  // Called after an angle changed.
  virtual void ProjectionChanged() {}

  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  const Model& model_;
  int slot_;
  int theta_ = 60;
  int phi_ = 330;
  TMouseControl mouseControl_ = mcNone;
  ColourSet colours_{};
};

// Makes the model view of a view window.
using ModelViewFactory = std::function<ModelViewControl*(const Model& model, int slot, QWidget* parent)>;

// The view of a window that no view subsystem has filled: the background only.
class BlankModelView : public ModelViewControl {
  Q_OBJECT

 public:
  using ModelViewControl::ModelViewControl;
  void ZoomExtents(int) override {}
  void OutputView(int) override {}
};

}  // namespace quorvat
