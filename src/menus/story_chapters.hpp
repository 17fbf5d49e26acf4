#pragma once
// The four places the story travels through, one per chapter: their names and palettes. The map paints
// each chapter's page in them and the fight paints the chapter's backdrop in them, so a level is fought
// where the map shows it.
#include <string_view>

#include "core/engine_names.hpp"

namespace aura {

struct StoryChapterLook {
    std::string_view place;
    Color skyTop;
    Color skyBottom;
    /// The sun or moon, its glow, where it hangs (fractions of the view, y up) and its size as a
    /// fraction of the view's height.
    Color sun;
    Color sunGlow;
    Vec2 sunAt;
    float sunSize = 0.0f;
    /// The far and near ranges, and how rounded their tops are (0 sharp peaks, 0.5 round hills).
    Color far;
    Color near;
    float peakRound = 0.08f;
    Color groundTop;
    Color groundBottom;
    /// Stones strewn on the ground.
    Color stones;
    /// Specks in the air: dust, snow, fireflies or embers.
    Color motes;
    /// The chapter's own colour on its level buttons and title.
    Color accent;
    /// Seeds the ranges' and specks' scatter, so the place looks the same every run.
    unsigned seed = 1;
};

/// The look of `chapter` (0 to 3); chapters beyond the last take the last one's.
const StoryChapterLook& ChapterLook(int chapter);

}  // namespace aura
