// The one routine behind define, assign and erase of the property tables (materials, member and
// plate sections, concrete and steel design definitions), and the choice of the design codes.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/Bien.h"
#include "core/Reporter.h"
#include "shell/ModelEdit.h"

namespace quorvat {

// Plate sections are assigned to plates; every other table to members.
enum class PropertyTable { Materials, Sections, ConcreteDesigns, SteelDesigns, ShellSections };
// The field an erase command empties: a member's, except the plate section; the design field serves
// both kinds of definition.
enum class AssignedField { Material, Section, Design, ShellSection };

// The working copy of a table that a list dialog and its editors edit before OK: the command fills
// the table it opens from the model, and OK commits it in one edit. The other tables stay empty.
struct PropertyTableCopy {
  CountedTable<TVlThanh, MaxMaterials> Materials;
  CountedTable<TTDThanh, MaxSections> Sections;
  CountedTable<TTDTam, MaxShellSections> ShellSections;
  CountedTable<TTKeBT, MaxConcreteDesigns> ConcreteDesigns;
  CountedTable<TTKeThep, MaxSteelDesigns> SteelDesigns;
};

// A list dialog on the working copy of one table: it edits the copy (a changed entry keeps its
// former name in `OldName`), and answers OK and the list position chosen when it closed.
class PropertyListDialog {
 public:
  virtual ~PropertyListDialog() = default;
  virtual void SetCaption(const std::string& caption) = 0;  // UTF-8
  virtual bool Run() = 0;                                    // true on OK
  virtual int ChosenIndex() const = 0;                       // 0-based; -1 when none
};
// Makes the list dialog of a table over the command's working copy; nullptr when the program has
// none for it.
using PropertyListDialogFactory =
    std::function<std::unique_ptr<PropertyListDialog>(PropertyTable, PropertyTableCopy& copy)>;

// One command of the routine: define (no caption of its own) or assign.
struct PropertyListCommand {
  PropertyTable table = PropertyTable::Materials;
  bool assign = false;
  int statusText = 0;
  int captionText = 0;  // assign only
  // Assign only: the texts used instead when plates but no member are selected (0: none).
  int plateStatusText = 0;
  int plateCaptionText = 0;
};

// The working copy of the table (count and entries).
PropertyTableCopy CopyPropertyTable(const Model& model, PropertyTable table);
// Copies the working copy back into the table and carries each renamed entry's former name over to
// the members (materials: also the plates; plate sections: the plates only) as one old-to-new map,
// so swaps and chains end where the user put each entry. A design definition's map leaves members
// that name a definition of the other kind alone. Answers whether any name changed.
bool CommitPropertyTable(Model& model, PropertyTable table, const PropertyTableCopy& copy);
// Gives every selected member (plate, for plate sections; members and plates, for materials) the
// name of entry `chosen` + 1 and clears its selection; nothing for `chosen` -1. Answers whether an
// element changed.
bool AssignPropertyEntry(Model& model, PropertyTable table, int chosen);

// What a define or assign command may change: the table; assign also the selection.
ModelChanges PropertyListChanges(const PropertyListCommand& command);
// The status text while the list is open and the assign caption: with plates but no member
// selected, the material list names plates in its texts.
struct PropertyListTexts {
  int Status = 0;
  int Caption = 0;
};
PropertyListTexts PropertyListOpening(const Model& model, const PropertyListCommand& command);
// OK of the list: the working copy committed (define always counts as a change), and for assign
// entry `chosen` given to the selection. `assignedStatus` receives what got the name, for the
// status line ("" when nothing did). Answers whether the model changed.
bool ApplyPropertyList(Model& model, const PropertyListCommand& command, const PropertyTableCopy& copy, int chosen,
                       std::string& assignedStatus);

// Whether erase has anything to erase: the table has entries (design: either kind).
bool ErasableAssignments(const Model& model, AssignedField field);
// Erase: empties the field of every selected member (plate; both for materials) and clears its selection; with an empty table
// nothing happens. A locked model is refused first, whatever the table holds.
void RunEraseAssignment(ModelEdit& edit, Reporter& reporter, AssignedField field);

// Chooses a design code; the code already set changes nothing. A new concrete code converts the
// grade of every concrete design definition. Answers whether the code changed.
bool ChooseConcreteCode(ModelEdit& edit, int code);
bool ChooseSteelCode(ModelEdit& edit, int code);

// What the Material, Sections and Design menus enable when they open.
struct PropertyMenuEnabling {
  bool AssignAndErase = false;  // Material and Sections menus; Design: `MnTKThanh`, `MnTKThanh1`, `MnXoaTKThanh`
  bool PlateAssignAndErase = false;  // the plate-section items of the Sections menu: a plate is selected
  // The Material menu's assign and erase: a member or a plate is selected.
  bool MaterialAssignAndErase() const { return AssignAndErase || PlateAssignAndErase; }
};
PropertyMenuEnabling PropertyMenuOpening(const Model& model);

}  // namespace quorvat
