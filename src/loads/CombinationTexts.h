// Ids of the language-table texts of the combination dialogs and commands, by name.
#pragma once

namespace quorvat::CombinationText {

// Status texts of the three combination commands.
inline constexpr int LoadKindsStatus = 1268;
inline constexpr int LoadGroupsStatus = 1269;
inline constexpr int DirectCombinationsStatus = 1270;

// The direct-combination dialog's refusal of a long-term case outside the load cases.
inline constexpr int LongTermCaseInvalid = 12609;

// The load-group dialog's answers to a set of groups it cannot list: the groups allowed (without and
// with special combinations), the listed set that already holds them, and Modify with no set chosen.
inline constexpr int GroupSetRule = 18280;
inline constexpr int GroupSetRuleSpecial = 18281;
inline constexpr int GroupSetListed = 18282;
inline constexpr int GroupSetNotChosen = 18283;

// A load kind's entry in the kind selector and its name in the row list (`LoadCaseKind` 0..12).
inline constexpr int KindEntry[13] = {12424, 12413, 12414, 12415, 12416, 12417, 12418,
                                      12419, 12425, 12426, 12428, 12429, 12427};
// Kind 12 has no name in the row list (0).
inline constexpr int KindRowName[13] = {12424, 12413, 12414, 12415, 12416, 12417, 12418,
                                        12419, 12420, 12421, 12422, 12423, 0};

}  // namespace quorvat::CombinationText
