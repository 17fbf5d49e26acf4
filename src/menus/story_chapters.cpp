/*
 * Holds the palette and scenery settings of the story's four chapters in one constant table and
 * hands out a row by chapter number. ChapterLook returns a reference into that table, which lives
 * as long as the program, so callers may keep it and have nothing to free.
 */
#include "menus/story_chapters.hpp"

#include <algorithm>
#include <array>

namespace aura {
namespace {

// The position in the table is the chapter number, so reordering entries changes which chapter
// gets which place. Positions and sizes are fractions: on a view 1000 wide and 500 high, the first
// sun sits 720 across and 290 up and measures 0.22 * 500 = 110.
constexpr std::array<StoryChapterLook, 4> kChapters{{
    {.place = "SAFFRON DUNES",
     .skyTop = Color::Hex(0x2a1f5c),
     .skyBottom = Color::Hex(0xf6a04d),
     .sun = Color::Hex(0xffe08a),
     .sunGlow = Color::Hex(0xffb347, 0.55f),
     .sunAt = {0.72f, 0.58f},
     .sunSize = 0.22f,
     .far = Color::Hex(0xc4683e),
     .near = Color::Hex(0x8f3f2c),
     .peakRound = 0.42f,
     .groundTop = Color::Hex(0xe7ad62),
     .groundBottom = Color::Hex(0xa8612f),
     .stones = Color::Hex(0xb8753e),
     .motes = Color::Hex(0xffe2b0, 0.7f),
     .accent = Color::Hex(0xffb13b),
     .seed = 11},
    {.place = "FROSTREACH PEAKS",
     .skyTop = Color::Hex(0x0e2a52),
     .skyBottom = Color::Hex(0x9fd3f0),
     .sun = Color::Hex(0xf4fbff),
     .sunGlow = Color::Hex(0xcfeaff, 0.5f),
     .sunAt = {0.24f, 0.66f},
     .sunSize = 0.14f,
     .far = Color::Hex(0x7fa8cc),
     .near = Color::Hex(0x46698f),
     .peakRound = 0.03f,
     .groundTop = Color::Hex(0xe4f1fb),
     .groundBottom = Color::Hex(0x8fb0cc),
     .stones = Color::Hex(0xa9c4dc),
     .motes = Color::Hex(0xffffff, 0.85f),
     .accent = Color::Hex(0x6fd3ff),
     .seed = 23},
    {.place = "VERDANT HOLLOW",
     .skyTop = Color::Hex(0x07121f),
     .skyBottom = Color::Hex(0x1f5a5a),
     .sun = Color::Hex(0xeaf7d0),
     .sunGlow = Color::Hex(0xb8f0a0, 0.35f),
     .sunAt = {0.80f, 0.70f},
     .sunSize = 0.13f,
     .far = Color::Hex(0x1d4a3f),
     .near = Color::Hex(0x0f2e22),
     .peakRound = 0.2f,
     .groundTop = Color::Hex(0x3a7a42),
     .groundBottom = Color::Hex(0x173d22),
     .stones = Color::Hex(0x2a5a30),
     .motes = Color::Hex(0xd8ff7a, 0.9f),
     .accent = Color::Hex(0x7dea6a),
     .seed = 37},
    {.place = "OBSIDIAN RIFT",
     .skyTop = Color::Hex(0x14060c),
     .skyBottom = Color::Hex(0x9a2a1c),
     .sun = Color::Hex(0xff7a3a),
     .sunGlow = Color::Hex(0xff3a1a, 0.5f),
     .sunAt = {0.30f, 0.55f},
     .sunSize = 0.26f,
     .far = Color::Hex(0x4a1a1e),
     .near = Color::Hex(0x220a0f),
     .peakRound = 0.05f,
     .groundTop = Color::Hex(0x4a2420),
     .groundBottom = Color::Hex(0x140708),
     .stones = Color::Hex(0xff6a2a),
     .motes = Color::Hex(0xffa24a, 0.9f),
     .accent = Color::Hex(0xff5a3c),
     .seed = 53},
}};

}  // namespace

const StoryChapterLook& ChapterLook(int chapter) {
    // Clamping comes before the cast because a negative chapter would turn into a huge index: -1
    // becomes 0, and 7 becomes 3.
    return kChapters[static_cast<std::size_t>(std::clamp(chapter, 0, static_cast<int>(kChapters.size()) - 1))];
}

}  // namespace aura
