#pragma once
// The painted landscape behind one chapter page of the story map, made of interface shapes only: a sky,
// the sun or moon with its glow, specks in the air, two ranges of peaks and the ground. Everything is
// placed by fractions of the page, so the landscape widens with the screen.
#include "core/engine_names.hpp"
#include "menus/story_chapters.hpp"

namespace aura {

/// Fraction of the page's height the ground covers; the level path runs above it.
inline constexpr float kStoryGroundLine = 0.27f;

/// Paints `look` into `page` as its first children, none of them taking taps.
void PaintChapterPage(Engine& engine, GameObject* page, const StoryChapterLook& look);

}  // namespace aura
