// The concrete and the steel design-setting lists (`TfrmDnTK`, `TfrmDnTK1`) on the shared list
// form, as the design menu's define and assign commands open them.
#pragma once

#include <QWidget>

#include <memory>

#include "core/Bien.h"
#include "definition/PropertyTableCommand.h"
#include "definition/ui/NameListDialog.h"

namespace quorvat {

// Each list edits the command's working copy (`copy.ConcreteDesigns` or `copy.SteelDesigns`),
// which the command fills before and commits when exec() answers 1 (2 is Cancel). The command may
// set another caption; HighlightedIndex() is the entry an assign command gives the members.
// Add and Modify open the setting dialog over the list.
std::unique_ptr<TfrmNameList> CreateConcreteDesignList(const Model& model, PropertyTableCopy& copy, QWidget* parent);
std::unique_ptr<TfrmNameList> CreateSteelDesignList(const Model& model, PropertyTableCopy& copy, QWidget* parent);

}  // namespace quorvat
