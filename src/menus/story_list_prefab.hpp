#pragma once
// The story map panel: four chapter pages side by side in a horizontal scroll view, each a painted
// landscape with a winding path of nine level buttons, under a top bar (back, title, fighter list) and
// above a scroll bar; the opponent panel lies over it, hidden.
//
// Every level button starts locked (its children in LevelButtonChild order, lock shown, the rest of
// the state hidden); the StoryList opens what "STORYLEVEL" allows when the panel is shown.
#include "core/engine_names.hpp"

namespace aura {

class StoryController;
class StoryList;

/// The panel "StoryList" under `parent`, inactive, its StoryList wired to its parts. The back button
/// calls `controller`'s OnBack and the fighter button its ShowListCharacter.
StoryList* BuildStoryList(Engine& engine, GameObject* parent, StoryController& controller);

}  // namespace aura
