// The detailing member types (`TfrmDnCK`) on the shared list form.
#pragma once

#include <QWidget>

#include <memory>

#include "core/Bien.h"
#include "definition/ui/NameListDialog.h"

namespace quorvat {

// Edits `types`, the command's copy of the model's types, which it commits when exec() answers 1.
// Add and Modify open the type dialog over the list; Erase is always enabled.
std::unique_ptr<TfrmNameList> CreateMemberTypeList(CountedTable<TCKien, MaxMemberTypes>& types, QWidget* parent);

}  // namespace quorvat
