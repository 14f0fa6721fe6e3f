// The beam page's fixed picture: a beam cross-section with a slab on each side at different
// levels, h and a marked on the left slab and h1 and a1 on the right.
#pragma once

#include <QWidget>

namespace quorvat {

class BeamSectionPicture : public QWidget {
 public:
  explicit BeamSectionPicture(QWidget* parent = nullptr);
  QSize sizeHint() const override { return {200, 150}; }

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace quorvat
