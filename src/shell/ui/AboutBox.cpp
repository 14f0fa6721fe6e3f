// The About box: the program's credits scrolling upwards, with its version.
#include "shell/ui/AboutBox.h"

#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "core/ui/Fonts.h"
#include "core/ui/FormTranslation.h"
#include "shell/VersionText.h"

namespace quorvat {

namespace {

constexpr int CreditsFontPixels = 11;
constexpr int ScrollStepMs = 30;
const QColor CreditsBackground(56, 112, 168);

}  // namespace

ScrollingCredits::ScrollingCredits(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("ScrollingCredits"));
  setFont(ProgramSansFont(CreditsFontPixels));
  setAttribute(Qt::WA_OpaquePaintEvent);
  timer_ = new QTimer(this);
  timer_->setInterval(ScrollStepMs);
  connect(timer_, &QTimer::timeout, this, [this] { Step(); });
}

void ScrollingCredits::SetLines(const QStringList& lines) {
  lines_ = lines;
  offset_ = 0;
  update();
}

void ScrollingCredits::SetAnimate(bool on) {
  if (on) timer_->start();
  else timer_->stop();
}

bool ScrollingCredits::Animate() const { return timer_->isActive(); }

void ScrollingCredits::Step() {
  const int lineHeight = fontMetrics().lineSpacing();
  const int total = height() + lineHeight * static_cast<int>(lines_.size());
  offset_ = total > 0 ? (offset_ + 1) % total : 0;
  update();
}

void ScrollingCredits::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), CreditsBackground);
  painter.setPen(palette().color(QPalette::Window));
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
  painter.setPen(Qt::white);
  const int lineHeight = fontMetrics().lineSpacing();
  int y = height() - offset_;
  for (const QString& line : lines_) {
    if (y + lineHeight >= 0 && y <= height()) {
      painter.drawText(QRect(4, y, width() - 8, lineHeight), Qt::AlignHCenter | Qt::AlignVCenter, line);
    }
    y += lineHeight;
  }
}

TfrmAbout::TfrmAbout(QWidget* parent) : QDialog(parent) { Build(QString::fromStdString(GetVersionString())); }

TfrmAbout::TfrmAbout(const QString& version, QWidget* parent) : QDialog(parent) { Build(version); }

void TfrmAbout::Build(const QString& version) {
  setObjectName(QStringLiteral("frmAbout"));
  setWindowTitle(QStringLiteral("#1500:About"));
  setFont(ProgramSansFont(CreditsFontPixels));

  credits_ = new ScrollingCredits(this);
  credits_->setMinimumSize(320, 220);
  thanks_ = new QPushButton(QStringLiteral("#25:&Thanks"), this);
  thanks_->setObjectName(QStringLiteral("BtnThanks"));
  thanks_->setDefault(true);
  connect(thanks_, &QPushButton::clicked, this, [this] { done(1); });

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(credits_, 1);
  layout->addWidget(thanks_, 0, Qt::AlignHCenter);

  QStringList lines;
  for (const std::string& line : AboutCreditsLines(version.toStdString())) lines << QString::fromStdString(line);
  credits_->SetLines(lines);
  credits_->SetAnimate(true);

  PrepareForm(this);
}

}  // namespace quorvat
