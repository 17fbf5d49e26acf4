#pragma once
// The music tracks: one for the menus, three for fights.
#include <cstdint>

namespace aura {

enum class MusicIndex : std::int32_t {
    None = -1,
    MAIN = 0,
    BATTLE_0 = 1,
    BATTLE_1 = 2,
    BATTLE_2 = 3,
};

/// Every track but None, in value order.
inline constexpr MusicIndex kMusicIndices[] = {MusicIndex::MAIN, MusicIndex::BATTLE_0, MusicIndex::BATTLE_1,
                                               MusicIndex::BATTLE_2};

}  // namespace aura
