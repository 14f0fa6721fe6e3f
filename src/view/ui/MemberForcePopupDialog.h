// The member force popup: one member's diagram with its station list, a cursor that follows the
// mouse or the list, and printing of both.
#pragma once

#include <QDialog>
#include <QWidget>

#include <functional>
#include <string>

#include "view/MemberForcePopup.h"

class QLabel;
class QListWidget;
class QPainter;
class QPrinter;
class QPushButton;

namespace quorvat {

struct Model;
class Reporter;

// The paint box: the picture and the cursor over it, drawn afresh on each paint.
class MemberForcePaintBox : public QWidget {
  Q_OBJECT
 public:
  MemberForcePaintBox(const MemberForceData& data, QWidget* parent);
  // The picture for the box's present size.
  const PopupPicture& Picture() const { return picture_; }
  int Station() const { return station_; }
  void SetStation(int station);

  std::function<void(int station)> stationPicked;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  const MemberForceData& data_;
  PopupPicture picture_;
  int station_ = -1;  // none: the cursor starts outside the box
};

// Paints a composed picture (and the cursor of `station`, when there is one) on a painter.
void PaintPopupPicture(QPainter& painter, const PopupPicture& picture, int station);

class TfrmQueryThanh1 : public QDialog {
  Q_OBJECT
 public:
  // Reads the member's results (QueriedElement, CurrentLoadCase, ForceComponent of `model`);
  // a missing force file is reported through `reporter`.
  TfrmQueryThanh1(const Model& model, Reporter& reporter, QWidget* parent = nullptr);

  QListWidget* ListBox = nullptr;
  MemberForcePaintBox* PaintBox = nullptr;
  QPushButton* BtInAn = nullptr;
  QPushButton* BtThoat = nullptr;

  // Prints the caption, the diagram, the column heads and the list on `printer`'s page.
  void PrintOn(QPrinter& printer);

 private:
  void BtInAnClick();

  MemberForceData data_;
  std::string printFile_;  // the PDF file a print proposes, beside the model
};

}  // namespace quorvat
