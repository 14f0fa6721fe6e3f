// The detailing member types (`TfrmDnCK`) on the shared list form.
#pragma once

#include <QWidget>

#include <memory>

#include "core/Bien.h"
#include "definition/ui/NameListDialog.h"

namespace quorvat {

// Edits `WorkMemberTypes`, which the command fills before and copies back when exec() answers 1.
// Add and Modify open the type dialog over the list; Erase is always enabled.
std::unique_ptr<TfrmNameList> CreateMemberTypeList(Model& model, QWidget* parent);

}  // namespace quorvat
