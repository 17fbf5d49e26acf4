#pragma once
// The interface sounds of the menus and the fight announcements, played by AudioManager.
#include <cstdint>

namespace aura {

enum class MenuSoundIndex : std::int32_t {
    None = -1,
    BACK = 0,
    FIGHT = 1,
    READY = 2,
    KO = 3,
    CLICK = 4,
    CHOOSE = 5,
    SELECT_CHARACTER = 6,
    SELECT_MODE = 7,
    GO = 8,
    VICTORY = 9,
    LOSE = 10,
};

/// Every interface sound but None, in value order.
inline constexpr MenuSoundIndex kMenuSoundIndices[] = {
    MenuSoundIndex::BACK,  MenuSoundIndex::FIGHT,  MenuSoundIndex::READY,
    MenuSoundIndex::KO,    MenuSoundIndex::CLICK,  MenuSoundIndex::CHOOSE,
    MenuSoundIndex::SELECT_CHARACTER, MenuSoundIndex::SELECT_MODE, MenuSoundIndex::GO,
    MenuSoundIndex::VICTORY, MenuSoundIndex::LOSE,
};

}  // namespace aura
