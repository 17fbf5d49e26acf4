/*
 * Keeps the picker's strip, arrows and name in line with the stage held by GameManager. Showing
 * the picker copies that stage into mapindex, and an arrow tap goes through Step, which writes the
 * new stage back. SetBtn and MoveContent then redraw from it, the latter owning the single slide
 * that may be running.
 */
#include "menus/change_map.hpp"

#include <algorithm>
#include <string>

#include "data/config_data_manager.hpp"
#include "match/game_manager.hpp"
#include "platform/system/log.hpp"
#include "platform/tween/transform_tweens.hpp"
#include "platform/tween/tween_manager.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"
#include "ui/audio_manager.hpp"

namespace aura {
namespace {

constexpr int kLastStage = changeMap::kStageCount - 1;

// A missing or empty table is logged and gives an empty name, so the picker still works without
// it.
std::string FirstStageName() {
    const ConfigBattleMap* table = ConfigDataManager::configBattleMap.get();
    if (!table || table->records.empty()) {
        platform::Log::Error("changeMap: no stage table to name the first stage from");
        return {};
    }
    return table->records.front().name;
}

void ShowArrow(const Ref<platform::Button>& arrow, bool shown) {
    if (platform::Button* button = arrow.Get()) button->gameObject().SetActive(shown);
}

}  // namespace

void changeMap::Start() {
    TakeMatchStage();
    SetBtn(mapindex);
    // Zero seconds places the strip directly and ends any slide OnEnable may have begun.
    MoveContent(0.0f);
}

void changeMap::OnEnable() {
    TakeMatchStage();
    SetBtn(mapindex);
    MoveContent(kMoveSeconds);
}

// The match flow's own value is not changed here, even when it had to be clamped.
void changeMap::TakeMatchStage() { mapindex = std::clamp(GameManager::I()->map, 0, kLastStage); }

void changeMap::NextRight() { Step(1); }

void changeMap::NextLeft() { Step(-1); }

void changeMap::Step(int by) {
    AudioManager::I()->PlaySound(MenuSoundIndex::CLICK);
    GameManager* game = GameManager::I();
    // Clamping makes a step past an end harmless: from stage 2, one more to the right gives 3,
    // held at 2.
    mapindex = std::clamp(game->map + by, 0, kLastStage);
    MoveContent(kMoveSeconds);
    game->map = mapindex;
    SetBtn(mapindex);
}

void changeMap::SetBtn(int num) {
    const bool first = num == 0;
    const bool last = num == kLastStage;
    ShowArrow(btnNext[static_cast<std::size_t>(MapArrow::Left)], !first);
    ShowArrow(btnNext[static_cast<std::size_t>(MapArrow::Right)], !last);
    platform::Text* name = NameMap.Get();
    if (!name) return;
    if (first) {
        name->text = FirstStageName();
    } else {
        // Neither first nor last leaves stage 1 alone, so these two names are enough for three
        // stages; a fourth would need another case.
        name->text = std::string(last ? kStageTwoName : kStageOneName);
    }
}

void changeMap::MoveContent(float seconds) {
    platform::RectTransform* strip = Content.Get();
    if (!strip) return;
    // Stopped before both the jump and the new slide, since an older tween would go on moving the
    // strip towards its previous target.
    move_.Kill();
    const Vec3 target = PosContent[static_cast<std::size_t>(std::clamp(mapindex, 0, kLastStage))];
    if (seconds <= 0.0f) {
        strip->transform().localPosition = target;
        return;
    }
    move_ = platform::TweenLocalMove(engine().Tweens(), strip->gameObject(), target, seconds)
                .SetEase(platform::Ease::InOutQuart);
}

}  // namespace aura
