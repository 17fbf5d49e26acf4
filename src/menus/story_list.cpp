/*
 * Runs the level map out of the key/value store: which levels are open, which one is current and
 * which stars are lit are read afresh at each refresh of the buttons. Choosing a level passes the
 * coming fight its settings, the opponent and stage through GameManager and the computer-fighter
 * level through a stored key. The level tables are filled in Start, and until then
 * ChooseStoryLevel rejects every level.
 */
#include "menus/story_list.hpp"

#include <algorithm>
#include <string>

#include "match/game_manager.hpp"
#include "menus/dialog_enemy_story.hpp"
#include "menus/story_fighter_info.hpp"
#include "menus/story_widgets.hpp"
#include "platform/storage/key_value_store.hpp"
#include "platform/system/log.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/scroll_bar.hpp"
#include "platform/ui/scroll_rect.hpp"
#include "platform/ui/text.hpp"
#include "ui/audio_manager.hpp"

namespace aura {
namespace {

// Each level's opponent (fighter index) and its computer-fighter level, chapter by chapter; the ninth of
// every chapter is its boss, at computer-fighter level 9. Fighters 13 and 23 come back later in the story.
constexpr std::array<int, StoryList::kLevelCount> kOpponents{
    1,  9,  4,  5,  6,  11, 2,  13, 10,  //
    3,  7,  15, 13, 0,  8,  14, 16, 23,  //
    17, 19, 18, 22, 32, 33, 34, 20, 25,  //
    21, 26, 27, 28, 29, 30, 31, 35, 23,
};
// Same order as kOpponents: level 8 ends the first chapter with fighter 10 at computer-fighter
// level 9, and level 9 opens the second with fighter 3 at 3.
constexpr std::array<int, StoryList::kLevelCount> kOpponentAiLevels{
    0, 0, 1, 1, 2, 2, 2, 2, 9,  //
    3, 3, 3, 3, 4, 4, 4, 4, 9,  //
    5, 5, 5, 5, 6, 6, 6, 6, 9,  //
    7, 7, 7, 7, 8, 8, 8, 8, 9,
};

constexpr int kLastLevel = StoryList::kLevelCount - 1;
/// "STORYLEVEL" as a level of the map: the stored value is untrusted, and level 0 is always open.
int FurthestOpenLevel(const platform::KeyValueStore& storage) {
    // A stored 50 gives 35 and a stored -2 gives 0, so callers can loop up to the result or take
    // its chapter without a check of their own.
    return std::clamp(storage.GetInt(GameManager::kStoryLevelKey, 0), 0, kLastLevel);
}

// Accepts null, so a missing child or an empty reference can be passed straight in.
void SetActive(GameObject* object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace

// Levels count from 0 and the text from 1: level 13 has 13 / 9 = 1 and 13 % 9 = 4, which reads
// chapter 2, level 5. Level 17 has remainder 8 and is the boss.
std::string StoryList::LevelTitle(int level) {
    const std::string chapter = "CHAPTER " + std::to_string(ChapterOf(level) + 1) + "  \u00B7  ";
    if (IsBossLevel(level)) return chapter + "BOSS BATTLE";
    return chapter + "LEVEL " + std::to_string(level % kLevelsPerChapter + 1);
}

void StoryList::Start() {
    SETUP_IDENEMY();
    SETUP_LEVEL();
    MoveMap();
}

// Nothing here needs the level tables, so it works before Start has filled them. StoryHero may
// also reset the saved choice to fighter 0 on the way.
void StoryList::OnEnable() {
    SetActive(DialogEnemy.Get(), false);
    CheckLevelCompile();
    GameManager::I()->player = StoryHero();
}

void StoryList::SETUP_LEVEL() { indexList.assign(kOpponents.begin(), kOpponents.end()); }

void StoryList::SETUP_IDENEMY() { idenemy.assign(kOpponentAiLevels.begin(), kOpponentAiLevels.end()); }

void StoryList::MoveMap() {
    const int chapter = ChapterOf(FurthestOpenLevel(engine().Storage()));
    // Four pages have three steps between them, so the chapters sit at 0, 1/3, 2/3 and 1.
    const float page = static_cast<float>(chapter) / static_cast<float>(kChapterCount - 1);
    if (platform::ScrollBar* bar = scrollbar.Get()) bar->SetValue(page);
    // The view follows its bar only once it has seen the bar settle, so it is moved along directly.
    if (platform::ScrollRect* view = mapScroll.Get()) view->SetNormalizedPosition({page, 0.0f});
}

// Together with the null-tolerant SetActive, this lets a refresh pass over a button or child that
// does not exist.
GameObject* StoryList::Child(int level, int position) const {
    if (level < 0 || level >= static_cast<int>(ListLevel.size())) return nullptr;
    platform::Button* button = ListLevel[static_cast<std::size_t>(level)].Get();
    if (!button || position < 0 || position >= button->transform().ChildCount()) return nullptr;
    return &button->transform().GetChild(position)->gameObject();
}

int StoryList::StarsOf(int level) const {
    const platform::KeyValueStore& storage = engine().Storage();
    const std::string suffix = std::to_string(level);
    // Only the presence of a key counts, not its value. For level 4 the keys are
    // "USEBOTTERSTORY_4", "HP_80_4" and "MINUTE3_4".
    return static_cast<int>(std::count_if(kStarKeyPrefixes.begin(), kStarKeyPrefixes.end(),
                                          [&](std::string_view prefix) {
                                              return storage.HasKey(std::string(prefix) + suffix);
                                          }));
}

void StoryList::CheckLevelCompile() {
    const platform::KeyValueStore& storage = engine().Storage();
    const int furthest = FurthestOpenLevel(storage);
    // Unlike the furthest level this value is not clamped; Child answers null if it lies outside
    // the map.
    const int current = storage.GetInt(GameManager::kStoryNowKey, 0);
    // Marks the current level even when it lies above the furthest open one, where the loop below
    // does not reach.
    SetActive(Child(current, static_cast<int>(LevelButtonChild::Current)), true);
    for (int level = 0; level <= furthest; ++level) {
        SetActive(Child(level, static_cast<int>(LevelButtonChild::Current)), level == current);
        SetActive(Child(level, static_cast<int>(LevelButtonChild::Lock)), false);
        SetActive(Child(level, static_cast<int>(LevelButtonChild::Open)), true);
        const int stars = StarsOf(level);
        for (int star = 0; star < kStarCount; ++star) {
            SetActive(Child(level, static_cast<int>(LevelButtonChild::FirstStar) + star), star < stars);
        }
    }
}

void StoryList::ChooseStoryLevel(int num) {
    // Both tables are indexed with `num` further down and are filled separately, so each size is
    // checked.
    if (num < 0 || num >= static_cast<int>(indexList.size()) || num >= static_cast<int>(idenemy.size())) {
        platform::Log::Error("StoryList: no story level " + std::to_string(num));
        return;
    }
    AudioManager::I()->PlaySound(MenuSoundIndex::CLICK);
    SetActive(DialogEnemy.Get(), true);
    const int fighter = indexList[static_cast<std::size_t>(num)];
    ShowText(LevelName, LevelTitle(num));
    ShowOpponent(fighter);

    platform::KeyValueStore& storage = engine().Storage();
    // Stored before the refresh, because CheckLevelCompile reads the current level back from the
    // store to move the marker.
    storage.SetInt(GameManager::kStoryNowKey, num);
    CheckLevelCompile();

    GameManager* game = GameManager::I();
    game->npc = fighter;
    storage.SetInt(GameManager::kIdAiEnemyKey, idenemy[static_cast<std::size_t>(num)]);
    game->map = kStoryStage;
}

void StoryList::ShowOpponent(int fighter) {
    const StoryFighterInfo info = DescribeStoryFighter(engine(), fighter);
    ShowText(NameEnemy, info.name);
    ShowText(HP, info.maxHP);
    ShowText(KI, info.maxKI);
    WearStoryFighter(P1Image.Get(), info);
}

void StoryList::CloseDialog() {
    AudioManager::I()->PlaySound(MenuSoundIndex::CLICK);
    if (GameObject* panel = DialogEnemy.Get()) {
        // A panel without this component has no boosters to return and is simply hidden.
        if (auto* boosters = panel->GetComponent<DialogEnemyStory>()) boosters->HandBackBoosters();
        panel->SetActive(false);
    }
}

}  // namespace aura
