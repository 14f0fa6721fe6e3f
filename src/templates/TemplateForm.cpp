// The five portal-frame and truss dialogs' logic.
#include "templates/TemplateForm.h"

#include <cassert>

#include "core/Language.h"
#include "core/Numbers.h"
#include "templates/PortalFrames.h"
#include "templates/TemplateTexts.h"
#include "templates/Trusses.h"

namespace quorvat {

namespace {

// The truss dialogs' defaults, shown at every opening, in the order the fields are read.
const std::vector<std::string> kTriangularDefaults{"12", "6", "3"};
const std::vector<std::string> kTrapezoid1Defaults{"16", "6", "1", "3.6"};
const std::vector<std::string> kTrapezoidDefaults{"16", "3", "2.2", "3.6"};

int FieldCountOf(TemplateKind kind) {
  switch (kind) {
    case TemplateKind::PortalFrame1: return 7;
    case TemplateKind::PortalFrame2: return 4;
    case TemplateKind::TriangularTruss: return 3;
    case TemplateKind::TrapezoidTruss1:
    case TemplateKind::TrapezoidTruss: return 4;
    case TemplateKind::SpaceFrame: break;
  }
  assert(false && "the space frame has a dialog of its own");
  return 0;
}

bool IsPortal(TemplateKind kind) { return kind == TemplateKind::PortalFrame1 || kind == TemplateKind::PortalFrame2; }

}  // namespace

// Every truss dialog says it in the interface's language.
std::string OutOfTemplateMessage(TemplateKind) { return GetText(TextId::MemberOutOfTemplate); }

TemplateForm::TemplateForm(TemplateKind kind, PortalFrameMemory& memory)
    : kind_(kind), memory_(memory), texts_(static_cast<std::size_t>(FieldCountOf(kind))) {
  Show();
}

int TemplateForm::CountField() const {
  // The portal dialogs read the number of bays last, the trusses the number of panels second.
  return IsPortal(kind_) ? FieldCount() - 1 : 1;
}

void TemplateForm::Show() {
  switch (kind_) {
    case TemplateKind::PortalFrame1:
      for (std::size_t i = 0; i < memory_.Frame1.size(); ++i) texts_[i] = RealText(memory_.Frame1[i]);
      break;
    case TemplateKind::PortalFrame2:
      for (std::size_t i = 0; i < memory_.Frame2.size(); ++i) texts_[i] = RealText(memory_.Frame2[i]);
      break;
    case TemplateKind::TriangularTruss: texts_ = kTriangularDefaults; break;
    case TemplateKind::TrapezoidTruss1: texts_ = kTrapezoid1Defaults; break;
    case TemplateKind::TrapezoidTruss:
      texts_ = kTrapezoidDefaults;
      subdivided_ = false;
      break;
    case TemplateKind::SpaceFrame: break;
  }
  // The portal dialogs read the number of bays last; it shows one bay at every opening.
  if (IsPortal(kind_)) texts_.back() = std::string(1, '1');
}

TemplateForm::Outcome TemplateForm::Accept(Reporter& reporter, const ModelChange& apply) {
  std::vector<double> reals;
  int count = 0;
  for (int field = 0; field < FieldCount(); ++field) {
    const std::string& text = texts_[static_cast<std::size_t>(field)];
    std::optional<FieldRefusal::Reason> why;
    if (field == CountField()) {
      why = ReadCountText(text, count);
    } else {
      double value = 0.0;
      why = ReadRealText(text, RealRange::Positive, value);
      if (!why) {
        const std::size_t index = reals.size();
        reals.push_back(value);
        // A portal dialog remembers each dimension as it reads it.
        if (kind_ == TemplateKind::PortalFrame1) memory_.Frame1[index] = value;
        if (kind_ == TemplateKind::PortalFrame2) memory_.Frame2[index] = value;
      }
    }
    if (why) {
      refusal_ = FieldRefusal{field, *why, {}};
      return Outcome::FieldRefused;
    }
  }

  const int fewest = kind_ == TemplateKind::TriangularTruss ? 2 : 1;
  if (count < fewest) {
    reporter.ShowMessageBox(OutOfTemplateMessage(kind_));
    return Outcome::OutOfTemplate;
  }

  std::function<bool(Model&)> generate;
  switch (kind_) {
    case TemplateKind::PortalFrame1: {
      const PortalFrame1Dimensions frame{count, reals[0], reals[1], reals[2], reals[3], reals[4], reals[5]};
      generate = [frame, &reporter](Model& model) { return GeneratePortalFrame1(model, frame, reporter); };
      break;
    }
    case TemplateKind::PortalFrame2: {
      const PortalFrame2Dimensions frame{count, reals[0], reals[1], reals[2]};
      generate = [frame, &reporter](Model& model) { return GeneratePortalFrame2(model, frame, reporter); };
      break;
    }
    case TemplateKind::TriangularTruss: {
      const TrussDimensions truss{reals[0], count, reals[1], 0.0};
      generate = [truss, &reporter](Model& model) { return GenerateTriangularTruss(model, truss, reporter); };
      break;
    }
    case TemplateKind::TrapezoidTruss1: {
      const TrussDimensions truss{reals[0], count, reals[1], reals[2]};
      generate = [truss, &reporter](Model& model) { return GenerateTrapezoidTruss1(model, truss, reporter); };
      break;
    }
    case TemplateKind::TrapezoidTruss: {
      const TrussDimensions truss{reals[0], count, reals[1], reals[2]};
      generate = [truss, subdivided = subdivided_, &reporter](Model& model) {
        return GenerateTrapezoidTruss(model, truss, subdivided, reporter);
      };
      break;
    }
    case TemplateKind::SpaceFrame: assert(false && "the space frame has a dialog of its own"); return Outcome::Refused;
  }
  return apply(generate) ? Outcome::Built : Outcome::Refused;
}

}  // namespace quorvat
