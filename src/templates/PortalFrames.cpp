// The two portal-frame templates.
#include "templates/PortalFrames.h"

#include <cassert>

#include "templates/TemplateModel.h"

namespace quorvat {

namespace {

constexpr const char* kFixedPattern = "111111";

// The column feet stand on the ground line z = 0 (set exactly, never computed) and are fixed.
void FixColumnFeet(Model& model) {
  const int fixed = FindOrAddRestraintPattern(model, kFixedPattern);
  assert(fixed == 1 && "an emptied model has no restraint pattern yet");
  for (TGraphNode& node : model.Nodes)
    if (node.Z == 0.0) node.Restraint = static_cast<std::uint8_t>(fixed);
}

}  // namespace

long long PortalFrame1JointCount(int bays) { return 2 + 9LL * bays; }
long long PortalFrame1MemberCount(int bays) { return 1 + 9LL * bays; }
long long PortalFrame2JointCount(int bays) { return 2 + 3LL * bays; }
long long PortalFrame2MemberCount(int bays) { return 1 + 3LL * bays; }

bool GeneratePortalFrame1(Model& model, const PortalFrame1Dimensions& f, Reporter& reporter) {
  assert(f.Bays >= 1 && "the dialog refuses a frame without bays");
  if (!TemplateFits(PortalFrame1JointCount(f.Bays), PortalFrame1MemberCount(f.Bays), reporter)) return false;
  EmptyModelForTemplate(model);
  AddTemplateJoint(model, 0.0, 0.0, 0.0);
  AddTemplateJoint(model, 0.0, 0.0, f.A);
  for (int k = 1; k <= f.Bays; ++k) {
    const double x0 = (k - 1) * (f.L + 2.0 * f.L1);
    AddTemplateJoint(model, x0 + f.L1, 0.0, 0.0);
    AddTemplateJoint(model, x0 + f.L1, 0.0, f.B);
    AddTemplateJoint(model, x0 + f.L1, 0.0, f.C);
    AddTemplateJoint(model, x0 + f.L1 + f.L / 2.0, 0.0, f.D);
    AddTemplateJoint(model, x0 + f.L1 + f.L, 0.0, 0.0);
    AddTemplateJoint(model, x0 + f.L1 + f.L, 0.0, f.B);
    AddTemplateJoint(model, x0 + f.L1 + f.L, 0.0, f.C);
    AddTemplateJoint(model, x0 + 2.0 * f.L1 + f.L, 0.0, 0.0);
    AddTemplateJoint(model, x0 + 2.0 * f.L1 + f.L, 0.0, f.A);
  }
  AddTemplateMember(model, 1, 2);
  for (int k = 1; k <= f.Bays; ++k) {
    const int w = 9 * (k - 1);
    const int ends[9][2] = {{2, 4}, {3, 4}, {4, 5}, {5, 6}, {6, 9}, {7, 8}, {8, 9}, {8, 11}, {10, 11}};
    for (const auto& end : ends) AddTemplateMember(model, w + end[0], w + end[1]);
  }
  FixColumnFeet(model);
  return true;
}

bool GeneratePortalFrame2(Model& model, const PortalFrame2Dimensions& f, Reporter& reporter) {
  assert(f.Bays >= 1 && "the dialog refuses a frame without spans");
  if (!TemplateFits(PortalFrame2JointCount(f.Bays), PortalFrame2MemberCount(f.Bays), reporter)) return false;
  EmptyModelForTemplate(model);
  AddTemplateJoint(model, 0.0, 0.0, 0.0);
  AddTemplateJoint(model, 0.0, 0.0, f.A);
  for (int k = 1; k <= f.Bays; ++k) {
    const double x0 = (k - 1) * f.L;
    AddTemplateJoint(model, x0 + f.L / 2.0, 0.0, f.B);
    AddTemplateJoint(model, x0 + f.L, 0.0, 0.0);
    AddTemplateJoint(model, x0 + f.L, 0.0, f.A);
  }
  AddTemplateMember(model, 1, 2);
  for (int k = 1; k <= f.Bays; ++k) {
    const int w = 3 * (k - 1);
    AddTemplateMember(model, w + 2, w + 3);
    AddTemplateMember(model, w + 3, w + 5);
    AddTemplateMember(model, w + 4, w + 5);
  }
  FixColumnFeet(model);
  return true;
}

}  // namespace quorvat
