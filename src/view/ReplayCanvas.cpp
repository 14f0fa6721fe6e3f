// A canvas that keeps what is drawn on it and draws it again in order.
#include "view/ReplayCanvas.h"

#include <cassert>
#include <limits>

#include "view/OutputPrimitives.h"
#include "view/RenderContext.h"

namespace quorvat {

namespace {

bool Whole(double value) {
  return value >= std::numeric_limits<std::int32_t>::min() && value <= std::numeric_limits<std::int32_t>::max() &&
         value == static_cast<double>(static_cast<std::int32_t>(value));
}

}  // namespace

void ReplayCanvas::Add(Kind kind, std::initializer_list<double> values) {
  steps_.push_back({kind, static_cast<std::uint32_t>(values_.size()), static_cast<std::uint32_t>(values.size())});
  values_.insert(values_.end(), values);
}

double ReplayCanvas::TextIndex(const std::string& text) {
  const auto [at, added] = textIndex_.try_emplace(text, texts_.size());
  if (added) texts_.push_back(text);
  return static_cast<double>(at->second);
}

void ReplayCanvas::SetPen(std::uint32_t colour, int width, PenStyle style) {
  Add(Kind::Pen, {static_cast<double>(colour), static_cast<double>(width), static_cast<double>(style)});
  penKnown_ = widthKnown_ = true;
  penColour_ = colour;
  penWidth_ = width;
}

void ReplayCanvas::SetPenColour(std::uint32_t colour) {
  if (penKnown_ && penColour_ == colour) return;
  Add(Kind::PenColour, {static_cast<double>(colour)});
  penKnown_ = true;
  penColour_ = colour;
}

void ReplayCanvas::SetPenWidth(int width) {
  if (widthKnown_ && penWidth_ == width) return;
  Add(Kind::PenWidth, {static_cast<double>(width)});
  widthKnown_ = true;
  penWidth_ = width;
}

void ReplayCanvas::SetBrush(std::uint32_t colour) {
  Add(Kind::Brush, {static_cast<double>(colour)});
  noBrush_ = false;
}

void ReplayCanvas::ClearBrush() {
  if (noBrush_) return;
  Add(Kind::NoBrush, {});
  noBrush_ = true;
}

void ReplayCanvas::SetFont(const std::string& family, int pixels, bool italic) {
  Add(Kind::Font, {TextIndex(family), static_cast<double>(pixels), italic ? 1.0 : 0.0});
}

void ReplayCanvas::Line(double x1, double y1, double x2, double y2) {
  if (!(Whole(x1) && Whole(y1) && Whole(x2) && Whole(y2))) return Add(Kind::Line, {x1, y1, x2, y2});
  // Most lines run between whole pixels: a run of them is one step, each line half the room.
  if (steps_.empty() || steps_.back().kind != Kind::WholeLines) {
    steps_.push_back({Kind::WholeLines, static_cast<std::uint32_t>(wholeLines_.size()), 0});
  }
  wholeLines_.push_back({static_cast<std::int32_t>(x1), static_cast<std::int32_t>(y1), static_cast<std::int32_t>(x2),
                         static_cast<std::int32_t>(y2)});
  ++steps_.back().count;
}

void ReplayCanvas::Ellipse(double left, double top, double right, double bottom) {
  Add(Kind::Ellipse, {left, top, right, bottom});
}

void ReplayCanvas::Rectangle(double left, double top, double right, double bottom) {
  Add(Kind::Rectangle, {left, top, right, bottom});
}

void ReplayCanvas::Pixel(double x, double y, std::uint32_t colour) {
  Add(Kind::Pixel, {x, y, static_cast<double>(colour)});
}

void ReplayCanvas::Text(double x, double y, const std::string& text, int escapement) {
  Add(Kind::Text, {TextIndex(text), x, y, static_cast<double>(escapement)});
}

double ReplayCanvas::TextWidth(const std::string&) { return 0.0; }

void ReplayCanvas::Fill(std::uint32_t colour) { Add(Kind::Fill, {static_cast<double>(colour)}); }

void ReplayCanvas::DrawOn(RenderContext& context, Canvas& canvas) const {
  for (const Step& step : steps_) {
    if (step.kind == Kind::WholeLines) {
      for (std::uint32_t n = step.first; n < step.first + step.count; ++n) {
        const std::array<std::int32_t, 4>& line = wholeLines_[n];
        canvas.Line(line[0], line[1], line[2], line[3]);
      }
      continue;
    }
    const double* v = values_.data() + step.first;
    const auto colour = [](double value) { return static_cast<std::uint32_t>(value); };
    const auto text = [this](double index) -> const std::string& { return texts_[static_cast<std::size_t>(index)]; };
    switch (step.kind) {
      case Kind::Pen: canvas.SetPen(colour(v[0]), static_cast<int>(v[1]), static_cast<PenStyle>(static_cast<int>(v[2]))); break;
      case Kind::PenColour: canvas.SetPenColour(colour(v[0])); break;
      case Kind::PenWidth: canvas.SetPenWidth(static_cast<int>(v[0])); break;
      case Kind::Brush: canvas.SetBrush(colour(v[0])); break;
      case Kind::NoBrush: canvas.ClearBrush(); break;
      case Kind::Font: canvas.SetFont(text(v[0]), static_cast<int>(v[1]), v[2] != 0.0); break;
      case Kind::Line: canvas.Line(v[0], v[1], v[2], v[3]); break;
      case Kind::Ellipse: canvas.Ellipse(v[0], v[1], v[2], v[3]); break;
      case Kind::Rectangle: canvas.Rectangle(v[0], v[1], v[2], v[3]); break;
      case Kind::Pixel: canvas.Pixel(v[0], v[1], colour(v[2])); break;
      case Kind::Text:
        // The top centre OutText was given: with no width it wrote it as it is.
        assert(v[1] == static_cast<int>(v[1]) && v[2] == static_cast<int>(v[2]));
        OutText(context, canvas, static_cast<int>(v[1]), static_cast<int>(v[2]), text(v[0]), static_cast<int>(v[3]));
        break;
      case Kind::Fill: canvas.Fill(colour(v[0])); break;
      case Kind::WholeLines: break;
    }
  }
}

}  // namespace quorvat
