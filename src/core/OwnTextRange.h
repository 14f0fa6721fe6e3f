// The range of our own text ids: in both language tables, above the highest id of the fixed
// ids, contiguous. Only the language tables and their test include this header, so that a new
// text rebuilds them and the header that names it, not every user of a text id.
//
// To add a text: append it to both language tables with the id after LastOwnText, bump
// LastOwnText, and name the id in the *Texts.h header of the subsystem that shows it
// (core/TextIds.h when several subsystems do).
#pragma once

namespace quorvat::TextId {

inline constexpr int FirstOwnText = 18001;
inline constexpr int LastOwnText = 18562;  // the highest own id in use

}  // namespace quorvat::TextId
