#pragma once
// The story's level map: 36 level buttons on four chapter pages of nine, each showing whether it is
// open, whether it is the level last chosen and the stars its fights earned; and the opponent panel a
// level button opens. Levels open one at a time: every level up to "STORYLEVEL" is open. The story
// keys it reads and writes ("STORYLEVEL", "STORYNOW", "IDAIENEMY") are the match flow's (GameManager).
//
// A component of the map panel, built by BuildStoryList; the StoryController shows and hides the panel.
// Its references point into that panel and live as long as it does.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/engine_names.hpp"

namespace platform {
class Button;
class ScrollBar;
class ScrollRect;
class Text;
}  // namespace platform

namespace aura {

class FightFigure;

/// The children of a level button, by position. Lock and the stars are what the map's rules switch;
/// the others dress the button.
enum class LevelButtonChild : int {
    Current = 0,  ///< marks the level last chosen
    Lock = 1,     ///< covers a level not yet open and takes its taps
    Open = 2,     ///< the open level's face, with its number
    Gloss = 3,
    Boss = 4,     ///< shown on the last level of each chapter only
    Tray = 5,     ///< the plate the stars sit on
    Sockets = 6,  ///< three unlit stars
    FirstStar = 7,  ///< stars light 7, 8, 9 in turn, whichever condition earned them
};

class StoryList : public Component {
public:
    static constexpr int kLevelCount = 36;
    static constexpr int kLevelsPerChapter = 9;
    static constexpr int kChapterCount = kLevelCount / kLevelsPerChapter;
    static constexpr int kStarCount = 3;

    /// Each star's key is its prefix followed by the level in decimal; it exists once the star is earned.
    static constexpr std::array<std::string_view, kStarCount> kStarKeyPrefixes{"USEBOTTERSTORY_", "HP_80_",
                                                                               "MINUTE3_"};
    /// The stage every story fight is held on; its backdrop is the chapter's (MapStory).
    static constexpr int kStoryStage = 1;

    /// The level buttons, in level order.
    std::vector<Ref<platform::Button>> ListLevel;
    /// The opponent panel (it carries the DialogEnemyStory).
    Ref<GameObject> DialogEnemy;
    /// The chosen level's place in the story ("CHAPTER 1  ·  LEVEL 5"). May be none.
    Ref<platform::Text> LevelName;
    /// The chosen level's opponent: name, base maximum HP and KI, and figure.
    Ref<platform::Text> NameEnemy;
    Ref<platform::Text> HP;
    Ref<platform::Text> KI;
    Ref<FightFigure> P1Image;
    /// The map's scroll bar: 0 shows the first chapter page, 1 the last.
    Ref<platform::ScrollBar> scrollbar;
    /// The scrolling view the bar drives; MoveMap moves it with the bar. May be none.
    Ref<platform::ScrollRect> mapScroll;
    /// The level table, filled when the map first starts: each level's opponent (fighter index) and
    /// its computer-fighter level.
    std::vector<int> indexList;
    std::vector<int> idenemy;

    /// A level button: opens the opponent panel on level `num`'s opponent, makes it the current level
    /// ("STORYNOW"), stores its computer-fighter level ("IDAIENEMY") and sets the story stage. It does
    /// not check that the level is open: a closed level's lock cover takes its taps. A level outside
    /// the table is logged and ignored.
    void ChooseStoryLevel(int num);
    /// The opponent panel's close button: boosters taken in the panel go back to their stock, then the
    /// panel hides.
    void CloseDialog();
    /// Shows every open level as open, the current one marked, with its stars. Levels above
    /// "STORYLEVEL" keep the look they were built with (locked).
    void CheckLevelCompile();
    /// Scrolls to the page of the furthest open level's chapter.
    void MoveMap();
    void SETUP_LEVEL();
    void SETUP_IDENEMY();

    /// The chapter (0 to 3) of `level`.
    static int ChapterOf(int level) { return level / kLevelsPerChapter; }
    /// Whether `level` is the last of its chapter.
    static bool IsBossLevel(int level) { return level % kLevelsPerChapter == kLevelsPerChapter - 1; }
    /// "CHAPTER 2  ·  LEVEL 4", or "CHAPTER 2  ·  BOSS BATTLE" for a chapter's last level.
    static std::string LevelTitle(int level);

protected:
    /// Fills the level table and scrolls to the furthest chapter.
    void Start() override;
    /// Hides the opponent panel, redraws the levels and makes the player's last fighter the match's.
    void OnEnable() override;

private:
    /// Child `position` of level button `level`; null when the map has no such child.
    GameObject* Child(int level, int position) const;
    /// The stars `level` has earned, 0 to 3.
    int StarsOf(int level) const;
    /// Name, base HP and KI and figure of fighter `fighter`.
    void ShowOpponent(int fighter);
};

}  // namespace aura
