// What every template generator shares.
#include "templates/TemplateModel.h"

#include <cassert>

#include "core/Language.h"
#include "templates/TemplateTexts.h"

namespace quorvat {

bool TemplateFits(long long joints, long long members, Reporter& reporter) {
  if (joints <= MaxElementNumber && members <= MaxElementNumber) return true;
  reporter.ShowMessageBox(GetText(TextId::TemplateTooLarge));
  return false;
}

void EmptyModelForTemplate(Model& model) {
  ResetModel(model);
  // A template's frame stands on no grid: the old grid points would only mislead the snapping.
  model.GridPoints.clear();
}

int AddTemplateJoint(Model& model, double x, double y, double z) {
  const int index = AddNode(model, x, y, z);
  assert(index >= 0 && "the generator checked the joint numbers");
  return model.Nodes[static_cast<std::size_t>(index)].Number;
}

void AddTemplateMember(Model& model, int nodeI, int nodeJ) {
  [[maybe_unused]] const int index = AddMember(model, nodeI, nodeJ);
  assert(index >= 0 && "the generator checked the member numbers");
}

}  // namespace quorvat
