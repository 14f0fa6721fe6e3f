// A canvas that keeps what is drawn on it and draws it again in order.
#include "view/ReplayCanvas.h"

#include <algorithm>
#include <cassert>
#include <limits>

#include "view/OutputPrimitives.h"
#include "view/RenderContext.h"

namespace quorvat {

void ReplayCanvas::Add(Kind kind, std::initializer_list<double> values) {
  steps_.push_back({kind, static_cast<std::uint32_t>(values_.size()), static_cast<std::uint32_t>(values.size())});
  values_.insert(values_.end(), values);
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

std::uint32_t ReplayCanvas::TextIndex(const std::string& text) {
  const auto [at, added] = textIndex_.try_emplace(text, static_cast<std::uint32_t>(texts_.size()));
  if (added) texts_.push_back(text);
  return at->second;
}

void ReplayCanvas::SetFont(const std::string& family, int pixels, bool italic) {
  steps_.push_back({Kind::Font, TextIndex(family), static_cast<std::uint32_t>(values_.size())});
  values_.push_back(pixels);
  values_.push_back(italic ? 1.0 : 0.0);
}

namespace {

bool Whole(double value) {
  return value >= std::numeric_limits<std::int32_t>::min() && value <= std::numeric_limits<std::int32_t>::max() &&
         value == static_cast<double>(static_cast<std::int32_t>(value));
}

}  // namespace

void ReplayCanvas::Line(double x1, double y1, double x2, double y2) {
  const bool whole = Whole(x1) && Whole(y1) && Whole(x2) && Whole(y2);
  const Kind kind = whole ? Kind::WholeLines : Kind::Lines;
  if (steps_.empty() || steps_.back().kind != kind) {
    steps_.push_back({kind, static_cast<std::uint32_t>(whole ? wholeLines_.size() : lines_.size()), 0});
  }
  if (whole) {
    wholeLines_.push_back({static_cast<std::int32_t>(x1), static_cast<std::int32_t>(y1), static_cast<std::int32_t>(x2),
                           static_cast<std::int32_t>(y2)});
  } else {
    lines_.push_back({x1, y1, x2, y2});
  }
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
  steps_.push_back({Kind::Text, TextIndex(text), static_cast<std::uint32_t>(values_.size())});
  values_.push_back(x);
  values_.push_back(y);
  values_.push_back(escapement);
}

double ReplayCanvas::TextWidth(const std::string&) { return 0.0; }

void ReplayCanvas::Fill(std::uint32_t colour) { Add(Kind::Fill, {static_cast<double>(colour)}); }

void ReplayCanvas::DrawOn(RenderContext& context, Canvas& canvas) const {
  for (const Step& step : steps_) {
    const double* v = values_.data() + step.first;
    const auto colour = [](double value) { return static_cast<std::uint32_t>(value); };
    switch (step.kind) {
      case Kind::Pen: canvas.SetPen(colour(v[0]), static_cast<int>(v[1]), static_cast<PenStyle>(static_cast<int>(v[2]))); break;
      case Kind::PenColour: canvas.SetPenColour(colour(v[0])); break;
      case Kind::PenWidth: canvas.SetPenWidth(static_cast<int>(v[0])); break;
      case Kind::Brush: canvas.SetBrush(colour(v[0])); break;
      case Kind::NoBrush: canvas.ClearBrush(); break;
      case Kind::Font: {
        const double* font = values_.data() + step.count;
        canvas.SetFont(texts_[step.first], static_cast<int>(font[0]), font[1] != 0.0);
        break;
      }
      case Kind::Lines: canvas.Lines(lines_.data() + step.first, step.count); break;
      case Kind::WholeLines: {
        // Handed on a run at a time.
        constexpr std::uint32_t Run = 1024;
        std::array<CanvasLine, Run> run;
        for (std::uint32_t from = 0; from < step.count; from += Run) {
          const std::uint32_t count = std::min(Run, step.count - from);
          for (std::uint32_t n = 0; n < count; ++n) {
            const std::array<std::int32_t, 4>& line = wholeLines_[step.first + from + n];
            run[n] = {static_cast<double>(line[0]), static_cast<double>(line[1]), static_cast<double>(line[2]),
                      static_cast<double>(line[3])};
          }
          canvas.Lines(run.data(), count);
        }
        break;
      }
      case Kind::Ellipse: canvas.Ellipse(v[0], v[1], v[2], v[3]); break;
      case Kind::Rectangle: canvas.Rectangle(v[0], v[1], v[2], v[3]); break;
      case Kind::Pixel: canvas.Pixel(v[0], v[1], colour(v[2])); break;
      case Kind::Text: {
        // The top centre OutText was given: with no width it wrote it as it is.
        const double* at = values_.data() + step.count;
        assert(at[0] == static_cast<int>(at[0]) && at[1] == static_cast<int>(at[1]));
        OutText(context, canvas, static_cast<int>(at[0]), static_cast<int>(at[1]), texts_[step.first],
                static_cast<int>(at[2]));
        break;
      }
      case Kind::Fill: canvas.Fill(colour(v[0])); break;
    }
  }
}

}  // namespace quorvat
