// The canvas that keeps what is drawn on it for later: drawn again, it gives the same calls in the
// same order as drawing them straight, across the blocks it keeps them in and with blocks taken
// over from a canvas before it.
#include <gtest/gtest.h>

#include <string>

#include "view/OutputPrimitives.h"
#include "view/RecordingCanvas.h"
#include "view/RenderContext.h"
#include "view/ReplayCanvas.h"

namespace quorvat {
namespace {

// Long runs of lines between whole pixels (more than a block holds), lines between fractions,
// texts at angles, pens, brushes and fonts, in turns.
void DrawMany(RenderContext& context, Canvas& canvas, int round) {
  canvas.SetFont("Arial", 11, false);
  for (int member = 0; member < 400; ++member) {
    canvas.SetPen(static_cast<std::uint32_t>(member % 3), 1 + member % 2, PenStyle::Solid);
    canvas.SetPenColour(static_cast<std::uint32_t>(member % 3));
    const int lines = member % 50 == 0 ? 40000 : 60;
    for (int n = 0; n < lines; ++n) canvas.Line(n, member + round, n + 7, -member);
    canvas.Line(0.5 * member, 1.25, -3.75, 1e10);
    if (member % 4 == 0) {
      canvas.SetBrush(0x00FF00);
      canvas.Rectangle(1, 2, 3, 4);
      canvas.ClearBrush();
    }
    OutText(context, canvas, member, 2 * member, "q=" + std::to_string(member % 7), member % 2 == 0 ? 0 : 900);
    canvas.Pixel(member, member, 0xFF);
  }
  canvas.Ellipse(-1, -2, 3.5, 4);
  canvas.Fill(0xFFFFFF);
}

TEST(ReplayCanvas, DrawsAgainWhatWasDrawnInItsOrder) {
  RenderContext context;
  for (const int round : {0, 1}) {
    RecordingCanvas straight;
    DrawMany(context, straight, round);
    RecordingCanvas again;
    {
      ReplayCanvas kept;
      DrawMany(context, kept, round);
      EXPECT_EQ(kept.TextCount(), 400u);
      kept.DrawOn(context, again);
    }
    // Setting the pen or width as it already is is not kept: the recording canvas keeps them all.
    const auto effective = [](const std::vector<std::string>& calls) {
      std::vector<std::string> kept;
      for (const std::string& call : calls)
        if (call.rfind("pencolour", 0) != 0) kept.push_back(call);
      return kept;
    };
    ASSERT_GT(straight.CallsOf("line").size(), 300000u);
    EXPECT_EQ(effective(again.Calls()), effective(straight.Calls())) << "round " << round;
  }
}

// Text widths that follow the font's size, as the screen's do.
class SizedTextCanvas : public RecordingCanvas {
 public:
  void SetFont(const std::string& family, int pixels, bool italic) override {
    RecordingCanvas::SetFont(family, pixels, italic);
    pixels_ = pixels;
  }
  double TextWidth(const std::string& text) override { return pixels_ / 2.0 * static_cast<double>(text.size()); }

 private:
  int pixels_ = 1;
};

// A text written many times is measured once per font: after a change of font it is centred on its
// new width.
TEST(ReplayCanvas, TextsAreCentredOnTheirWidthInTheFontOfTheirTime) {
  RenderContext context;
  const auto draw = [&context](Canvas& canvas) {
    for (const int pixels : {10, 40, 10}) {
      canvas.SetFont("Arial", pixels, false);
      for (int n = 0; n < 3; ++n) OutText(context, canvas, 100, 10 * n, "Z=-1.1", 900 * n);
      OutText(context, canvas, 50, 50, "-2", 0);
    }
  };
  SizedTextCanvas straight;
  draw(straight);
  SizedTextCanvas again;
  {
    ReplayCanvas kept;
    draw(kept);
    kept.DrawOn(context, again);
  }
  EXPECT_EQ(again.Calls(), straight.Calls());
  // Level at 10 pixels: 6 characters of 5 pixels, the top left 15 back from the centre; at 40, 60
  // back; turned a quarter, as far down; turned a half, as far on.
  const std::vector<std::string> texts = again.CallsOf("text");
  ASSERT_EQ(texts.size(), 12u);
  EXPECT_EQ(texts[0], "text 85 0 0 Z=-1.1");
  EXPECT_EQ(texts[1], "text 100 25 900 Z=-1.1");
  EXPECT_EQ(texts[4], "text 40 0 0 Z=-1.1");
  EXPECT_EQ(texts[5], "text 100 70 900 Z=-1.1");
  EXPECT_EQ(texts[3], "text 45 50 0 -2");
  EXPECT_EQ(texts[6], "text 160 20 1800 Z=-1.1");
  EXPECT_EQ(texts[7], "text 30 50 0 -2");
  EXPECT_EQ(texts[8], "text 85 0 0 Z=-1.1");
}

}  // namespace
}  // namespace quorvat
