// The five portal-frame and truss dialogs' logic: their fields, the checks of OK in the order the
// fields are read, the values they remember, and which generator OK runs.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/Bien.h"
#include "core/Reporter.h"
#include "templates/FieldReading.h"

namespace quorvat {

// The chooser's kinds, in the numbering of its buttons.
enum class TemplateKind {
  SpaceFrame = 1,
  PortalFrame1 = 2,
  PortalFrame2 = 3,
  TriangularTruss = 4,
  TrapezoidTruss1 = 5,
  TrapezoidTruss = 6,
};

// The dimensions the two portal dialogs last read, kept for the rest of the run (0 before the
// first reading): L, L1, A, B, C, D and L, A, B.
struct PortalFrameMemory {
  std::array<double, 6> Frame1{};
  std::array<double, 3> Frame2{};
};

class TemplateForm {
 public:
  // What OK came to.
  enum class Outcome {
    FieldRefused,   // a field's text was refused: the dialog stays open with the focus there
    OutOfTemplate,  // the values make no such frame: the message shown, the dialog closes, no change
    Refused,        // the frame was too large: the message shown, the dialog closes, no change
    Built,          // the model was replaced by the frame
  };

  // Kinds 2 to 6; the portal kinds read and keep their dimensions in `memory`.
  TemplateForm(TemplateKind kind, PortalFrameMemory& memory);

  TemplateKind Kind() const { return kind_; }
  // The fields in the order OK reads them (the number of bays or panels where its kind reads it).
  int FieldCount() const { return static_cast<int>(texts_.size()); }
  int CountField() const;  // the field of the number of bays or panels
  const std::string& Text(int field) const { return texts_[static_cast<std::size_t>(field)]; }
  void SetText(int field, std::string text) { texts_[static_cast<std::size_t>(field)] = std::move(text); }
  // The web of the last truss: false plain, true sub-divided.
  bool Subdivided() const { return subdivided_; }
  void SetSubdivided(bool subdivided) { subdivided_ = subdivided; }

  // The fields as the dialog shows them at every opening: a portal dialog's last dimensions and
  // "1" bays, a truss dialog's defaults, in the shortest decimal form.
  void Show();

  // OK: reads the fields in order (a refusal leaves the model untouched), checks the values
  // (message 17205, or the fixed text of the last truss dialog), then runs the generator through
  // `apply`, which hands it the model (the edit door); the generator's own refusal is `Refused`.
  using ModelChange = std::function<bool(const std::function<bool(Model&)>&)>;
  Outcome Accept(Reporter& reporter, const ModelChange& apply);
  // The refusal of the last `FieldRefused`.
  const FieldRefusal& Refusal() const { return refusal_; }

 private:
  TemplateKind kind_;
  PortalFrameMemory& memory_;
  std::vector<std::string> texts_;
  bool subdivided_ = false;
  FieldRefusal refusal_;
};

// The message of values that make no frame: text 17205, or for the last truss dialog its fixed
// Vietnamese text in either language.
std::string OutOfTemplateMessage(TemplateKind kind);

}  // namespace quorvat
