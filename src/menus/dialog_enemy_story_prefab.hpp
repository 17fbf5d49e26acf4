#pragma once
// The story's opponent panel: a dimmed backdrop taking every tap, and a panel with the level's title,
// the opponent's figure, name, HP and KI, the three booster slots (power, HP, KI) and the fight button.
#include "core/engine_names.hpp"

namespace aura {

class DialogEnemyStory;
class StoryList;

/// The panel "DialogEnemy" under `parent`, inactive, with its DialogEnemyStory. It fills `list`'s
/// DialogEnemy, LevelName, NameEnemy, HP, KI and P1Image; its close button calls `list`'s CloseDialog.
DialogEnemyStory* BuildDialogEnemyStory(Engine& engine, GameObject* parent, StoryList& list);

}  // namespace aura
