// Qt's own texts inside the program and the program's texts that stand for them.
#include "shell/QtTexts.h"

#include "core/Language.h"
#include "shell/ShellTexts.h"

namespace quorvat {

namespace {

// Qt ships no Vietnamese translation here, so these texts would stay English in the Vietnamese
// interface. The sources are Qt's own; a Qt release that rewords one leaves that one untranslated.
constexpr QtTextEntry Entries[] = {
    {"QMdiSubWindow", "&Restore", TextId::SystemMenuRestore},
    {"QMdiSubWindow", "&Move", TextId::SystemMenuMove},
    {"QMdiSubWindow", "&Size", TextId::SystemMenuSize},
    {"QMdiSubWindow", "Mi&nimize", TextId::SystemMenuMinimize},
    {"QMdiSubWindow", "Ma&ximize", TextId::SystemMenuMaximize},
    {"QMdiSubWindow", "Stay on &Top", 0},
    {"QMdiSubWindow", "&Close", TextId::SystemMenuClose},
    {"QMdiSubWindow", "Minimize", TextId::SystemMenuMinimize, true},
    {"QMdiSubWindow", "Maximize", TextId::SystemMenuMaximize, true},
    {"QMdiSubWindow", "Restore Down", TextId::SystemMenuRestore, true},
    {"QMdiSubWindow", "Restore", TextId::SystemMenuRestore, true},
    {"QMdiSubWindow", "Close", TextId::SystemMenuClose, true},
    {"QFileSystemModel", "Name", TextId::FileColumnName},
    {"QFileSystemModel", "Size", TextId::FileColumnSize},
    {"QFileSystemModel", "Type", TextId::FileColumnType},
    {"QFileSystemModel", "Date Modified", TextId::FileColumnModified},
    {"QAbstractFileIconProvider", "Folder", TextId::FileTypeFolder},
    {"QLineEdit", "&Undo", TextId::EditUndo},
    {"QLineEdit", "&Redo", TextId::EditRedo},
    {"QLineEdit", "Cu&t", TextId::EditCut},
    {"QLineEdit", "&Copy", TextId::EditCopy},
    {"QLineEdit", "&Paste", TextId::EditPaste},
    {"QLineEdit", "Delete", TextId::EditDelete},
    {"QLineEdit", "Select All", TextId::EditSelectAll},
    {"QWidgetTextControl", "&Undo", TextId::EditUndo},
    {"QWidgetTextControl", "&Redo", TextId::EditRedo},
    {"QWidgetTextControl", "Cu&t", TextId::EditCut},
    {"QWidgetTextControl", "&Copy", TextId::EditCopy},
    {"QWidgetTextControl", "&Paste", TextId::EditPaste},
    {"QWidgetTextControl", "Delete", TextId::EditDelete},
    {"QWidgetTextControl", "Select All", TextId::EditSelectAll},
    {"QAbstractSpinBox", "&Step up", TextId::StepUp},
    {"QAbstractSpinBox", "Step &down", TextId::StepDown},
};

}  // namespace

std::span<const QtTextEntry> QtTextEntries() { return Entries; }

std::optional<std::string> OwnTextForQtText(std::string_view context, std::string_view source) {
  for (const QtTextEntry& entry : Entries) {
    if (entry.Context != context || entry.Source != source || entry.TextId == 0) continue;
    const std::string text = GetText(entry.TextId);
    return entry.Tooltip ? WithoutMnemonic(text) : text;
  }
  return std::nullopt;
}

std::string WithoutMnemonic(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '&') out += text[i];
    else if (i + 1 < text.size() && text[i + 1] == '&') out += text[++i];  // "&&" is a shown "&"
  }
  return out;
}

}  // namespace quorvat
