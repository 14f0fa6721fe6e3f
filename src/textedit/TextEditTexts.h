// Ids of the language-table texts of the text editor window, by name.
#pragma once

namespace quorvat::TextId {

// The text editor window: titles of its file dialog, its caption and its close question.
inline constexpr int EditorPrint = 3409;
inline constexpr int EditorSaveTitle = 3440;
inline constexpr int EditorFileCaption = 3441;    // followed by the path
inline constexpr int EditorFileChanged = 3442;    // file name
inline constexpr int EditorSaveQuestion = 3443;
inline constexpr int EditorOpenTitle = 3444;
inline constexpr int EditorFileFilter = 3445;

// The text editor window and the model edited as text.
inline constexpr int CannotReadTextFile = 18077;  // the path and the reason
inline constexpr int CharacterNotInTextFile = 18078;  // line, character

// The chooser of a text file to show.
inline constexpr int TextFileChooserOk = 18233;

}  // namespace quorvat::TextId
