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

}  // namespace
}  // namespace quorvat
