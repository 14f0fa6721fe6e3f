// The About box (`TfrmAbout`): the program's credits scrolling upwards, with its version.
#pragma once

#include <QDialog>
#include <QStringList>

class QPushButton;
class QTimer;

namespace quorvat {

// A panel whose lines scroll upwards continuously (`ScrollingCredits`).
class ScrollingCredits : public QWidget {
  Q_OBJECT

 public:
  explicit ScrollingCredits(QWidget* parent = nullptr);

  void SetLines(const QStringList& lines);
  const QStringList& Lines() const { return lines_; }
  // Scrolling on or off (on when the box is created).
  void SetAnimate(bool on);
  bool Animate() const;

  QSize sizeHint() const override { return {300, 200}; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void Step();

  QStringList lines_;
  QTimer* timer_ = nullptr;
  int offset_ = 0;  // pixels scrolled since the first line entered at the bottom
};

class TfrmAbout : public QDialog {
  Q_OBJECT

 public:
  // `version`: the version text to show; by default the version of this build.
  explicit TfrmAbout(QWidget* parent = nullptr);
  TfrmAbout(const QString& version, QWidget* parent);

  ScrollingCredits* Credits() const { return credits_; }
  QPushButton* ThanksButton() const { return thanks_; }

 private:
  void Build(const QString& version);

  ScrollingCredits* credits_ = nullptr;
  QPushButton* thanks_ = nullptr;
};

}  // namespace quorvat
