// The sketch of a parametric section shape with its dimension letters, painted in the editor.
#pragma once

#include <QWidget>

namespace quorvat {

class SectionSketchView : public QWidget {
  Q_OBJECT

 public:
  explicit SectionSketchView(QWidget* parent = nullptr);
  // Shape position 0..4; any other shows nothing.
  void SetShape(int shapePosition);
  int Shape() const { return shape_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  int shape_ = -1;
};

}  // namespace quorvat
