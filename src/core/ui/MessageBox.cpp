// The program's message box and question box, and the Reporter that shows them.
#include "core/ui/MessageBox.h"

#include <QApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTextBoundaryFinder>

#include <algorithm>

#include "core/Language.h"
#include "core/TextIds.h"
#include "core/ui/DxLabel.h"
#include "core/ui/Fonts.h"
#include "core/ui/FormTranslation.h"
#include "core/ui/ModiSysMenuItems.h"

namespace quorvat {

namespace {

// The box as designed: a 292 x 73 client area, the label 285 x 38 at (3, 5), buttons of
// 80 x 25 on the row at y 48.
constexpr int kLabelLeft = 3;
constexpr int kLabelTop = 5;
constexpr int kLabelWidth = 285;
constexpr int kLabelHeight = 38;
constexpr int kButtonWidth = 80;
constexpr int kButtonHeight = 25;
constexpr int kButtonGap = 5;       // label bottom to button row
constexpr int kBottomMargin = 0;    // the buttons sit on the bottom edge of the client area
constexpr int kQueryButtonOffset = 95;   // first button's left, from the centre
constexpr int kQuerySecondOffset = 15;   // second button's left, from the centre
constexpr int kThreeButtonGap = 10;      // between the buttons of a question with Cancel
constexpr int kScreenMargin = 80;   // room kept free around a grown box
constexpr int kLongMessageWidth = 2 * kLabelWidth;  // the label's width for a message taller than the screen
constexpr int kFontPixels = 11;

Reporter*& Redirect() {
  static Reporter* reporter = nullptr;
  return reporter;
}

bool CanShowWindows() {
  return !IsBatchMode() && qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr;
}

QRect AvailableScreenArea(const QWidget* widget) {
  QScreen* screen = widget->screen();
  if (screen == nullptr) screen = QGuiApplication::primaryScreen();
  return screen != nullptr ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}

// The widest piece of the text that word wrap cannot break.
int WidestUnbreakable(const QString& text, const QFontMetrics& metrics) {
  int widest = 0;
  QTextBoundaryFinder finder(QTextBoundaryFinder::Line, text);
  qsizetype start = 0;
  while (finder.toNextBoundary() >= 0) {
    const qsizetype end = finder.position();
    widest = std::max(widest, metrics.horizontalAdvance(text.mid(start, end - start).trimmed()));
    start = end;
  }
  return widest;
}

}  // namespace

TfmCDBox::TfmCDBox(Kind kind, bool translated, QWidget* parent) : QDialog(parent), kind_(kind) {
  const bool query = kind == Kind::Query;
  setObjectName(query ? QStringLiteral("fmCDQuery") : QStringLiteral("fmCDMessage"));
  if (!translated) {
    setWindowTitle(QStringLiteral("Thông báo"));
  } else {
    setWindowTitle(query ? QStringLiteral("#1700:Thông báo") : QStringLiteral("#1600:Thông báo"));
  }
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                 Qt::MSWindowsFixedSizeDialogHint);
  setFont(ProgramSansFont(kFontPixels));

  _Message = new TDxLabel(this);
  _Message->setObjectName(QStringLiteral("_Message"));
  _Message->SetAutoSize(false);
  _Message->setGeometry(kLabelLeft, kLabelTop, kLabelWidth, kLabelHeight);
  _Message->SetAlignment(TDxLabel::taCenter);
  _Message->SetLayout(TDxLabel::tlCenter);
  _Message->SetWordWrap(true);
  _Message->SetTransparent(true);
  // A message is never a control's caption: an "&" in it (a file name) is shown as it stands.
  _Message->SetShowAccelChar(false);
  _Message->setFont(ProgramSansFont(kFontPixels, true));
  _Message->SetFontColor(QColor(0, 0, 128));
  _Message->SetTextStyle(TDxLabel::tsNone);
  _Message->SetShadowColor(QColor(128, 128, 128));
  _Message->SetShadowPos(TDxLabel::spRightBottom);

  auto makeButton = [this](const QString& name, const QString& caption, QStyle::StandardPixmap glyph) {
    auto* button = new QPushButton(caption, this);
    button->setObjectName(name);
    button->setIcon(style()->standardIcon(glyph));
    // Like the speed buttons they stand for, they take no focus: the box sees every key first.
    button->setFocusPolicy(Qt::NoFocus);
    button->setAutoDefault(false);
    return button;
  };
  BtnOK = makeButton(QStringLiteral("BtnOK"), QStringLiteral("#21:&Đồng ý"),
                     QStyle::SP_DialogOkButton);
  connect(BtnOK, &QPushButton::clicked, this, [this] { done(1); });
  if (query) {
    BtnCancel = makeButton(QStringLiteral("BtnCancel"), QStringLiteral("#7:&Không"),
                           QStyle::SP_DialogNoButton);
    connect(BtnCancel, &QPushButton::clicked, this, [this] { done(2); });
  }
  ModiSysMenuItems1 = new TModiSysMenuItems(this);
  ModiSysMenuItems1->Loaded();

  FitToMessage();
  if (translated) PrepareForm(this);
}

void TfmCDBox::SetCancelResult() {
  cancelResult_ = kCancelResult;
  if (kind_ != Kind::Query || BtnBack != nullptr) return;
  // Made after the form took its texts, so it takes its caption in the current language itself.
  BtnBack = new QPushButton(QString::fromStdString(GetText(TextId::CancelButton)), this);
  BtnBack->setObjectName(QStringLiteral("BtnBack"));
  BtnBack->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
  BtnBack->setFocusPolicy(Qt::NoFocus);
  BtnBack->setAutoDefault(false);
  BtnBack->setFont(BtnOK->font());
  connect(BtnBack, &QPushButton::clicked, this, [this] { done(kCancelResult); });
  FitToMessage();
}

void TfmCDBox::SetMessage(const QString& text) {
  _Message->SetCaption(text);
  FitToMessage();
}

void TfmCDBox::FitToMessage() {
  const QRect screen = AvailableScreenArea(this);
  const QString text = _Message->Caption();
  const QFontMetrics metrics(_Message->font());
  // The label keeps its designed size and grows (wider for a long word, taller for many lines)
  // until the whole message shows, within the screen.
  const int widestLabel = std::max(kLabelWidth, screen.width() - 2 * kScreenMargin);
  const int widest = WidestUnbreakable(text, metrics) + 4;  // one pixel inset each side, and slack
  int labelWidth = std::clamp(widest, kLabelWidth, widestLabel);
  _Message->SetWrapAnywhere(widest > widestLabel);
  _Message->resize(labelWidth, kLabelHeight);
  QRect measured = _Message->MeasureText(QRect(1, 0, labelWidth - 2, kLabelHeight));
  // A message taller than the screen leaves room for is first given a wider box, then scrolls in a
  // view of its own, read from its left edge, so that the buttons below stay on the screen.
  const int frameHeight = style()->pixelMetric(QStyle::PM_TitleBarHeight) + 2 * kBottomMargin;
  const int tallest = std::max(kLabelHeight, screen.height() - 2 * kScreenMargin - frameHeight - kLabelTop -
                                                 kButtonGap - kButtonHeight - kBottomMargin);
  if (measured.height() + 2 > tallest && labelWidth < std::min(widestLabel, kLongMessageWidth)) {
    labelWidth = std::min(widestLabel, kLongMessageWidth);
    _Message->resize(labelWidth, kLabelHeight);
    measured = _Message->MeasureText(QRect(1, 0, labelWidth - 2, kLabelHeight));
  }
  int labelHeight = std::max(kLabelHeight, measured.height() + 2);
  int scrollBar = 0;
  if (labelHeight > tallest) {
    if (scroll_ == nullptr) {
      scroll_ = new QScrollArea(this);
      scroll_->setObjectName(QStringLiteral("MessageScroll"));
      scroll_->setFrameShape(QFrame::NoFrame);
      scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
      scroll_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
      scroll_->setBackgroundRole(QPalette::Window);
      scroll_->setFocusPolicy(Qt::NoFocus);
      scroll_->setWidget(_Message);
      scroll_->show();
    }
    _Message->SetAlignment(TDxLabel::taLeftJustify);
    scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    _Message->setGeometry(0, 0, labelWidth, labelHeight);
    scroll_->setGeometry(kLabelLeft, kLabelTop, labelWidth + scrollBar, tallest);
    labelHeight = tallest;
  } else if (scroll_ != nullptr) {
    scroll_->takeWidget();
    _Message->setParent(this);
    _Message->SetAlignment(TDxLabel::taCenter);
    _Message->setGeometry(kLabelLeft, kLabelTop, labelWidth, labelHeight);
    _Message->show();
    delete scroll_;
    scroll_ = nullptr;
  } else {
    _Message->setGeometry(kLabelLeft, kLabelTop, labelWidth, labelHeight);
  }

  const int clientWidth = labelWidth + scrollBar + 2 * kLabelLeft + 1;
  const int buttonTop = kLabelTop + labelHeight + kButtonGap;
  const int clientHeight = buttonTop + kButtonHeight + kBottomMargin;
  const int centre = clientWidth / 2;
  if (BtnCancel == nullptr) {
    BtnOK->setGeometry((clientWidth - kButtonWidth) / 2, buttonTop, kButtonWidth, kButtonHeight);
  } else if (BtnBack != nullptr) {
    const int left = centre - (3 * kButtonWidth + 2 * kThreeButtonGap) / 2;
    BtnOK->setGeometry(left, buttonTop, kButtonWidth, kButtonHeight);
    BtnCancel->setGeometry(left + kButtonWidth + kThreeButtonGap, buttonTop, kButtonWidth, kButtonHeight);
    BtnBack->setGeometry(left + 2 * (kButtonWidth + kThreeButtonGap), buttonTop, kButtonWidth, kButtonHeight);
  } else {
    BtnOK->setGeometry(centre - kQueryButtonOffset, buttonTop, kButtonWidth, kButtonHeight);
    BtnCancel->setGeometry(centre + kQuerySecondOffset, buttonTop, kButtonWidth, kButtonHeight);
  }
  setFixedSize(clientWidth, clientHeight);
  // Placed at the screen centre.
  move(screen.center() - QPoint(clientWidth / 2, clientHeight / 2));
}

void TfmCDBox::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      BtnOK->click();
      return;
    case Qt::Key_Escape:
      // The question box answers "no" (or backs out, see SetCancelResult); the message box
      // stays open.
      if (BtnCancel != nullptr) {
        if (cancelResult_ == 2) BtnCancel->click();
        else reject();
      }
      event->accept();
      return;
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
      // The keys scroll a long message; the buttons take no focus, so the box sees them.
      if (scroll_ != nullptr) {
        static const std::pair<int, QAbstractSlider::SliderAction> actions[] = {
            {Qt::Key_Up, QAbstractSlider::SliderSingleStepSub},  {Qt::Key_Down, QAbstractSlider::SliderSingleStepAdd},
            {Qt::Key_PageUp, QAbstractSlider::SliderPageStepSub}, {Qt::Key_PageDown, QAbstractSlider::SliderPageStepAdd},
            {Qt::Key_Home, QAbstractSlider::SliderToMinimum},     {Qt::Key_End, QAbstractSlider::SliderToMaximum}};
        for (const auto& [key, action] : actions) {
          if (key == event->key()) scroll_->verticalScrollBar()->triggerAction(action);
        }
        event->accept();
        return;
      }
      QDialog::keyPressEvent(event);
      return;
    default:
      QDialog::keyPressEvent(event);
  }
}

bool TfmCDBox::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate) {
    ++beeps_;
    QApplication::beep();
  }
  return QDialog::event(event);
}

void TfmCDBox::reject() { done(cancelResult_); }

TfmCDMessage::TfmCDMessage(QWidget* parent, bool translated)
    : TfmCDBox(Kind::Message, translated, parent) {}

TfmCDQuery::TfmCDQuery(QWidget* parent) : TfmCDBox(Kind::Query, true, parent) {}

void SetBoxRedirect(Reporter* reporter) { Redirect() = reporter; }

Reporter* BoxRedirect() { return Redirect(); }

void ShowMessageBox(const QString& text) {
  if (Reporter* reporter = Redirect()) return reporter->ShowMessageBox(text.toStdString());
  if (!CanShowWindows()) return StderrReporter().ShowMessageBox(text.toStdString());
  TfmCDMessage box(QApplication::activeWindow());
  box.SetMessage(text);
  box.exec();
}

bool AskYesNo(const QString& text) {
  if (Reporter* reporter = Redirect()) return reporter->AskYesNo(text.toStdString());
  if (!CanShowWindows()) return StderrReporter().AskYesNo(text.toStdString());
  TfmCDQuery box(QApplication::activeWindow());
  box.SetMessage(text);
  return box.exec() == 1;
}

Reporter::Answer AskYesNoCancel(const QString& text) {
  if (Reporter* reporter = Redirect()) return reporter->AskYesNoCancel(text.toStdString());
  if (!CanShowWindows()) return StderrReporter().AskYesNoCancel(text.toStdString());
  TfmCDQuery box(QApplication::activeWindow());
  box.SetMessage(text);
  box.SetCancelResult();
  switch (box.exec()) {
    case 1:
      return Reporter::Answer::Yes;
    case 2:
      return Reporter::Answer::No;
    default:
      return Reporter::Answer::Cancel;
  }
}

void ShowFatalMessage(const QString& text) {
  if (Reporter* reporter = Redirect()) return reporter->ShowMessageBox(text.toStdString());
  if (!CanShowWindows()) return StderrReporter().ShowMessageBox(text.toStdString());
  TfmCDMessage box(QApplication::activeWindow(), false);
  box.SetMessage(text);
  box.BtnOK->setText(QStringLiteral("&Thoát"));
  box.exec();
}

void QtReporter::ShowMessageBox(const std::string& text) {
  quorvat::ShowMessageBox(QString::fromStdString(text));
}

bool QtReporter::AskYesNo(const std::string& text) {
  return quorvat::AskYesNo(QString::fromStdString(text));
}

Reporter::Answer QtReporter::AskYesNoCancel(const std::string& text) {
  return quorvat::AskYesNoCancel(QString::fromStdString(text));
}

void QtReporter::SetStatusText(const std::string& text) {
  if (statusSink_) statusSink_(text);
}

void QtReporter::SetProgress(int percent) {
  if (progressSink_) progressSink_(percent);
}

}  // namespace quorvat
