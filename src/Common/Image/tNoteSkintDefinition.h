/*
 * Maps each note skin to its pictures through parallel arrays, one for each kind of note part,
 * which share the skin's number as their index.
 */
#pragma once

#include <array>
#include <string_view>

namespace olvex {

// The order is part of the data: 初期1 is number 5 and so picks Play/Note5 and Play/Hold5. Moving a
// member changes its pictures.
enum class NoteSkinNames { LBa1, LBa2, LBa3, LBa4, LBb1, 初期1, 初期2, ステルス };

/// The pictures of notes, by the number of their `NoteSkinNames` member.
struct tNoteSkintDefinition {
  using Skins = std::array<std::string_view, 8>;

  // A list shorter than eight would still compile and leave empty paths at the end.
  static constexpr Skins NoteSkins{"Play/Note0", "Play/Note1", "Play/Note2", "Play/Note3",
                                   "Play/Note4", "Play/Note5", "Play/Note6", "Play/Note7"};
  static constexpr Skins HoldSkins{"Play/Hold0", "Play/Hold1", "Play/Hold2", "Play/Hold3",
                                   "Play/Hold4", "Play/Hold5", "Play/Hold6", "Play/Hold7"};
  static constexpr Skins LongStartSkins{"Play/LongStart0", "Play/LongStart1", "Play/LongStart2", "Play/LongStart3",
                                        "Play/LongStart4", "Play/LongStart5", "Play/LongStart6", "Play/LongStart7"};
  static constexpr Skins LongSkins{"Play/Long0", "Play/Long1", "Play/Long2", "Play/Long3",
                                   "Play/Long4", "Play/Long5", "Play/Long6", "Play/Long7"};
  static constexpr std::string_view DamageNote = "Play/Damage";
};

}  // namespace olvex
