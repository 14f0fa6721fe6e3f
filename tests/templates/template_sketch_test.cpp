// The templates' sketches: frames stand on fixed supports, trusses on none, and each dialog's
// picture names the dimensions its fields ask for.
#include <gtest/gtest.h>

#include "templates/TemplateSketch.h"

namespace quorvat {
namespace {

TEST(TemplateSketch, SupportsAndLettersByKind) {
  struct Case {
    TemplateKind kind;
    bool supported;
    std::vector<std::string> letters;
  };
  const std::vector<Case> cases = {
      {TemplateKind::SpaceFrame, true, {}},
      {TemplateKind::PortalFrame1, true, {"L", "L1", "A", "B", "C", "D"}},
      {TemplateKind::PortalFrame2, true, {"L", "A", "B"}},
      {TemplateKind::TriangularTruss, false, {"L", "H"}},
      {TemplateKind::TrapezoidTruss1, false, {"L", "H", "H1"}},
      {TemplateKind::TrapezoidTruss, false, {"L", "H", "H1"}},
  };
  for (const Case& c : cases) {
    const TemplateSketch sketch = SketchOf(c.kind, false, true);
    EXPECT_FALSE(sketch.Lines.empty());
    EXPECT_EQ(!sketch.Supports.empty(), c.supported) << static_cast<int>(c.kind);
    std::vector<std::string> letters;
    for (const SketchLabel& label : sketch.Labels) letters.push_back(label.Text);
    EXPECT_EQ(letters, c.letters);
    EXPECT_TRUE(SketchOf(c.kind, false, false).Labels.empty());
  }
  // The sub-divided web shows more members than the plain one.
  EXPECT_GT(SketchOf(TemplateKind::TrapezoidTruss, true, true).Lines.size(),
            SketchOf(TemplateKind::TrapezoidTruss, false, true).Lines.size());
}

}  // namespace
}  // namespace quorvat
