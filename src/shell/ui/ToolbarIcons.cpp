// The pictures of the main window's toolbar buttons, drawn by the program itself.
#include "shell/ui/ToolbarIcons.h"

#include <QApplication>
#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QStyle>

#include "core/ui/Fonts.h"
#include "shell/ResultLock.h"

namespace quorvat {

namespace {

constexpr int IconSize = 24;

// A rounded tile with a short text or sign: the pictures of the view, mode and result buttons. The
// result buttons show signs rather than words, so that they read the same in both languages.
QIcon Tile(const QString& text, const QColor& fill, const QColor& ink = Qt::white) {
  QPixmap pixmap(IconSize, IconSize);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(fill.darker(140));
  p.setBrush(fill);
  p.drawRoundedRect(QRectF(1.5, 1.5, IconSize - 3, IconSize - 3), 4, 4);
  p.setPen(ink);
  p.setFont(ProgramSansFont(text.size() > 2 ? 8 : 11, true));
  p.drawText(QRect(0, 0, IconSize, IconSize), Qt::AlignCenter, text);
  return QIcon(pixmap);
}

QIcon Padlock(bool locked) {
  QPixmap pixmap(IconSize, IconSize);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  const QColor body = locked ? QColor(190, 60, 40) : QColor(60, 140, 60);
  // The shackle: closed into the body when locked, swung open when not.
  QPainterPath shackle;
  const double left = 7.5, right = 16.5, top = 3.5, base = 11.0;
  shackle.moveTo(left, base);
  shackle.lineTo(left, 8.0);
  shackle.arcTo(QRectF(left, top, right - left, 9.0), 180, -180);
  shackle.lineTo(right, locked ? base : 7.5);
  QPen pen(QColor(90, 90, 90), 2.2);
  p.setPen(pen);
  p.setBrush(Qt::NoBrush);
  p.drawPath(locked ? shackle : shackle.translated(-5, -1.5));
  p.setPen(body.darker(150));
  p.setBrush(body);
  p.drawRoundedRect(QRectF(4.5, 10.5, 15, 11), 2, 2);
  p.setBrush(Qt::white);
  p.setPen(Qt::NoPen);
  p.drawEllipse(QPointF(12, 15.5), 1.6, 1.6);
  return QIcon(pixmap);
}

QIcon Standard(QStyle::StandardPixmap which) { return QApplication::style()->standardIcon(which); }

}  // namespace

QIcon LockIcon(int image) { return Padlock(image == LockedLockImage); }

QIcon ToolbarIcon(const QString& name) {
  static const QColor view(46, 104, 160);
  static const QColor mode(90, 90, 90);
  static const QColor result(0, 128, 128);
  static const QColor edit(120, 84, 40);
  static const QColor select(60, 110, 60);
  static const QColor load(150, 60, 60);

  if (name == QLatin1String("BtNew")) return Standard(QStyle::SP_FileIcon);
  if (name == QLatin1String("BTOpen")) return Standard(QStyle::SP_DialogOpenButton);
  if (name == QLatin1String("BtSave")) return Standard(QStyle::SP_DialogSaveButton);

  static const QHash<QString, std::pair<const char*, QColor>> tiles = {
      {QStringLiteral("BtSuaTep"), {"Tx", mode}},      {QStringLiteral("BtInAn"), {"In", mode}},
      {QStringLiteral("Bt1Cuaso"), {"1", mode}},       {QStringLiteral("Bt2Cuaso"), {"2", mode}},
      {QStringLiteral("BtZoomAll"), {"[ ]", view}},    {QStringLiteral("BtZoomPre"), {"±", view}},
      {QStringLiteral("BtZoomPan"), {"✥", view}},      {QStringLiteral("BtZoomRotate"), {"↻", view}},
      {QStringLiteral("BtZoomWin"), {"⬚", view}},      {QStringLiteral("BtZoom3D"), {"3D", view}},
      {QStringLiteral("BtZoomXY"), {"XY", view}},      {QStringLiteral("BtZoomXZ"), {"XZ", view}},
      {QStringLiteral("BtZoomYZ"), {"YZ", view}},      {QStringLiteral("BtZoomUp"), {"▲", view}},
      {QStringLiteral("BtZoomDown"), {"▼", view}},     {QStringLiteral("BtTinhToan"), {"▶", QColor(30, 130, 50)}},
      {QStringLiteral("BtHelp"), {"?", QColor(40, 90, 170)}},
      {QStringLiteral("BtExit"), {"✖", QColor(150, 40, 40)}},
      {QStringLiteral("BtThamso"), {"☰", mode}},       {QStringLiteral("BtCauhinh"), {"⚙", mode}},
      {QStringLiteral("BtSodo"), {"⊓", result}},       {QStringLiteral("btBdTai"), {"q", result}},
      {QStringLiteral("btBdChuyenVi"), {"Δ", result}}, {QStringLiteral("BtAnimate"), {"≈", result}},
      {QStringLiteral("btbdPhanLuc"), {"R", result}},  {QStringLiteral("btBdNLThanh"), {"M", result}},
      {QStringLiteral("btBdtkDam"), {"▬", result}},    {QStringLiteral("btBdtkCot"), {"▮", result}},
      {QStringLiteral("btBdtkDan"), {"△", result}},    {QStringLiteral("btBdChitiet"), {"i", result}},
      {QStringLiteral("SBt1"), {"✕", select}},         {QStringLiteral("SBt2"), {"T", select}},
      {QStringLiteral("SBt3"), {"N", select}},         {QStringLiteral("SBt4"), {"↶", select}},
      {QStringLiteral("SBt5"), {"VL", edit}},          {QStringLiteral("SBt6"), {"TD", edit}},
      {QStringLiteral("SBt7"), {"⊥", edit}},           {QStringLiteral("SBt8"), {"123", edit}},
      {QStringLiteral("SBt9"), {"TH", load}},          {QStringLiteral("SBt10"), {"P", load}},
      {QStringLiteral("SBt11"), {"q", load}},          {QStringLiteral("SBt12"), {"q/", load}},
      {QStringLiteral("SBt13"), {"F", load}},          {QStringLiteral("SBt14"), {"Σ", load}},
      {QStringLiteral("SBt15"), {"TK", edit}},         {QStringLiteral("SBt17"), {"↔", view}},
      {QStringLiteral("SBt18"), {"#", edit}},          {QStringLiteral("SBt19"), {"▭", view}},
      {QStringLiteral("SBt20"), {"+", edit}},
  };
  const auto it = tiles.constFind(name);
  if (it != tiles.constEnd()) return Tile(QString::fromUtf8(it->first), it->second);
  return Tile(name.left(2), mode);
}

}  // namespace quorvat
