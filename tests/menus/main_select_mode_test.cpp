// The mode select: the labels each mode and difficulty show, the difficulty cycle and its saving, the
// chosen mode kept between showings, and where GO leads for each mode.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "main_harness.hpp"
#include "menus/select_mode_view.hpp"
#include "menus/story_controller.hpp"
#include "platform/storage/key_value_store.hpp"
#include "support/log_capture.hpp"

namespace aura {
namespace {

using menus_testing::HarnessOptions;
using menus_testing::MenuHarness;
using platform::LogLevel;

// Each test starts on the mode select, reached from the main menu by a tap on the start button,
// with the reward offer hidden first. From there a test either taps buttons by name or writes the
// view's fields through Choose and redraws. Labels, highlights and the saved record are read back
// from the view and from the shared managers, which are reached through static accessors. A change
// to saved data or to the config table therefore has to come before the set-up or redraw that is
// meant to read it.
class MainSelectModeTest : public ::testing::Test {
protected:
    MainSelectModeTest() : h(HarnessOptions{.standIns = {ViewIndex::ArcadeView, ViewIndex::VersusView}}) {
        h.Settle();
        DialogManager::Hide();  // today's reward offer
        // A constructor cannot hold an ASSERT, which returns from its function, so a failed tap is
        // recorded here and the tests that check the view for null stop there.
        EXPECT_TRUE(h.Tap("StartButton"));
        h.Settle();
        view = h.CurrentAs<SelectModeView>();
    }
    // Sets the pair directly, without the taps, their sound or the saving of the difficulty. The
    // fields alone change nothing on screen, so ShowMode has to follow them.
    void Choose(GameMode mode, GameDifficult difficulty) {
        view->currentGameMode = mode;
        view->currentDifficult = difficulty;
        view->ShowMode();
    }
    // Counts the lit frames over all cards, so a test can tell one highlight from several; which
    // card is lit needs a separate check.
    int ShownHighlights() const {
        int shown = 0;
        for (const Ref<GameObject>& frame : view->Selectmode) shown += frame->activeSelf() ? 1 : 0;
        return shown;
    }

    MenuHarness h;
    SelectModeView* view = nullptr;
};

struct LabelCase {
    const char* name;
    GameMode mode;
    GameDifficult difficulty;
    const char* modeName;
    const char* reward;
    const char* difficultyLabel;
    bool difficultyButton;
};

// The fixture already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class MainSelectModeLabelTest : public MainSelectModeTest, public ::testing::WithParamInterface<LabelCase> {};

TEST_P(MainSelectModeLabelTest, EachModeShowsItsNameRuleRewardAndDifficulty) {
    const LabelCase& c = GetParam();
    ASSERT_NE(view, nullptr);
    Choose(c.mode, c.difficulty);
    // Records are numbered with the mode as the low part and the difficulty in steps of four.
    // Survival at medium is 2 + 4 * 1 = 6, the record the missing-record test below removes.
    const int key = static_cast<int>(c.mode) + 4 * static_cast<int>(c.difficulty);
    const ConfigGameModeRecord* record = ConfigDataManager::configGameMode->GetRecord(std::int64_t{key});
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(view->LBL_MODE_NAME->text, c.modeName);
    // The rule text is compared with the table itself, so rewording a rule there does not break
    // this test, while the name, reward and difficulty label are fixed in the cases.
    EXPECT_EQ(view->LBL_RULE->text, record->rule);
    EXPECT_EQ(view->LBL_REWARD->text, c.reward);
    EXPECT_EQ(view->LBL_DIFFICULT->text, c.difficultyLabel);
    EXPECT_EQ(view->BTN_DIFFICULT->activeSelf(), c.difficultyButton);
    EXPECT_EQ(ShownHighlights(), 1);
    // Together with the count of one above, this proves that the chosen mode's frame is lit and
    // the other frames are dark.
    EXPECT_TRUE(view->Selectmode[static_cast<std::size_t>(c.mode)]->activeSelf());
}

// Versus appears at both ends of the difficulty range because its reward changes, from 15 to 45.
// Story hides the difficulty button yet still fills in the label behind it.
INSTANTIATE_TEST_SUITE_P(
    Modes, MainSelectModeLabelTest,
    ::testing::Values(
        LabelCase{"Story", GameMode::ARCADE, GameDifficult::HARD, "STORY MODE", "???", "DIFFICULTY: HARD", false},
        LabelCase{"VersusEasy", GameMode::VERSUS, GameDifficult::EASY, "VERSUS MODE", "15", "DIFFICULTY: EASY", true},
        LabelCase{"VersusHell", GameMode::VERSUS, GameDifficult::HELL, "VERSUS MODE", "45", "DIFFICULTY: HELL", true},
        LabelCase{"Survival", GameMode::SURVIVAL, GameDifficult::MEDIUM, "SURVIVAL MODE", "???",
                  "DIFFICULTY: MEDIUM", true},
        LabelCase{"Training", GameMode::TRANING, GameDifficult::HELL, "TRAINING MODE", "0", "DIFFICULTY: HELL",
                  true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MainSelectModeTest, TheScreenOpensOnVersusWithTheSavedDifficulty) {
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->txt_bar->text, "SELECT MODE");
    EXPECT_EQ(view->LBL_ZENIE->text, std::to_string(DataManager::I()->zeni()));
    EXPECT_EQ(view->currentGameMode, GameMode::VERSUS);
    EXPECT_EQ(view->currentDifficult, DataManager::I()->saveData->gameDifficult);
}

TEST_F(MainSelectModeTest, TappingACardChoosesItsMode) {
    // Comes right before the tap, so that the sound check speaks for this tap and not for the one
    // that opened the screen.
    h.Hush();
    ASSERT_TRUE(h.Tap("BTN_SURVIVAL"));
    EXPECT_TRUE(h.Playing(MenuSoundIndex::SELECT_MODE));
    EXPECT_EQ(view->currentGameMode, GameMode::SURVIVAL);
    EXPECT_EQ(view->LBL_MODE_NAME->text, "SURVIVAL MODE");
    ASSERT_TRUE(h.Tap("BTN_STORY"));
    EXPECT_EQ(view->currentGameMode, GameMode::ARCADE);
    EXPECT_FALSE(view->BTN_DIFFICULT->activeSelf());
}

TEST_F(MainSelectModeTest, AModeOutsideTheFourIsRefused) {
    testing_support::LogCapture log;
    // Four is one past the last mode and -1 one before the first. Each call must log its own error
    // and leave the opening choice, versus, in place.
    view->OnSelectMode(4);
    view->OnSelectMode(-1);
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
    EXPECT_EQ(view->currentGameMode, GameMode::VERSUS);
}

TEST_F(MainSelectModeTest, TheDifficultyCyclesBackToEasyAndIsSavedAtEveryPress) {
    DataManager::I()->saveData->gameDifficult = GameDifficult::EASY;
    // Running the set-up again makes the view take up the difficulty just written to the save
    // data, so the cycle starts from a known point.
    view->Setup(nullptr);
    // Four presses go once round: the press on HELL must come back to EASY rather than run past
    // the last value.
    const GameDifficult expected[] = {GameDifficult::MEDIUM, GameDifficult::HARD, GameDifficult::HELL,
                                      GameDifficult::EASY};
    for (GameDifficult next : expected) {
        h.Hush();
        ASSERT_TRUE(h.Tap("BTN_DIFFICULT"));
        EXPECT_TRUE(h.Playing(MenuSoundIndex::CHOOSE));
        EXPECT_EQ(view->currentDifficult, next);
        // Saved, not just shown: a fresh read of the stored record agrees.
        const std::string stored = h.engine->Storage().GetString(DataManager::kSaveKey);
        // Looks for the raw text of the stored record, for example "gameDifficult":1 for MEDIUM,
        // so the key's name, the integer form and the missing space after the colon all matter
        // here.
        EXPECT_NE(stored.find("\"gameDifficult\":" + std::to_string(static_cast<int>(next))), std::string::npos)
            << stored;
        EXPECT_EQ(DataManager::I()->saveData->gameDifficult, next);
    }
}

TEST_F(MainSelectModeTest, TheModeIsKeptBetweenShowingsAndTheDifficultyReRead) {
    ASSERT_TRUE(h.Tap("BTN_TRAINING"));
    ASSERT_TRUE(h.Tap("BackButton"));
    h.Settle();
    ASSERT_EQ(h.CurrentIndex(), ViewIndex::MenuView);
    // The one entry left is the screen just closed; the menu itself is the current view and not in
    // the history.
    EXPECT_EQ(*ViewManager::stackView, std::vector<ViewIndex>{ViewIndex::SelectModeView})
        << "back empties the history first";
    // Changed while the mode select is closed, so HELL can reach the view below only by being read
    // again on opening. The mode, in contrast, must survive from the tap on the training card.
    DataManager::I()->saveData->gameDifficult = GameDifficult::HELL;

    ASSERT_TRUE(h.Tap("StartButton"));
    h.Settle();
    view = h.CurrentAs<SelectModeView>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->currentGameMode, GameMode::TRANING);
    EXPECT_EQ(view->currentDifficult, GameDifficult::HELL);
    EXPECT_EQ(view->LBL_DIFFICULT->text, "DIFFICULTY: HELL");
}

TEST_F(MainSelectModeTest, AModeRecordMissingFromTheTableIsReportedAndLeavesNameAndRuleEmpty) {
    // The record is erased from a copy that is then put in the table's place, so the table other
    // holders may still share is not altered.
    auto table = std::make_shared<ConfigGameMode>(*ConfigDataManager::configGameMode);
    std::erase_if(table->records, [](const ConfigGameModeRecord& record) { return record.id == 6; });
    ConfigDataManager::configGameMode.Set(table);
    testing_support::LogCapture log;
    Choose(GameMode::SURVIVAL, GameDifficult::MEDIUM);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "no record 6"));
    EXPECT_EQ(view->LBL_MODE_NAME->text, "");
    EXPECT_EQ(view->LBL_RULE->text, "");
    // The reward does not depend on the missing record, so survival still shows its question
    // marks.
    EXPECT_EQ(view->LBL_REWARD->text, "???");
}

// --- GO

struct GoCase {
    const char* name;
    GameMode mode;
    ViewIndex opens;
};

class MainSelectModeGoTest : public MainSelectModeTest, public ::testing::WithParamInterface<GoCase> {};

TEST_P(MainSelectModeGoTest, GoHandsTheChoiceToTheMatchFlowAndOpensTheModesChoiceScreen) {
    const GoCase& c = GetParam();
    // The difficulty is checked again in the game manager after the tap, which shows that GO
    // passes on both halves of the choice.
    Choose(c.mode, GameDifficult::HARD);
    h.Hush();
    ASSERT_TRUE(h.Tap("BTN_GO"));
    EXPECT_TRUE(h.Playing(MenuSoundIndex::GO));
    EXPECT_EQ(GameManager::I()->gameMode, c.mode);
    EXPECT_EQ(GameManager::I()->gameDifficult, GameDifficult::HARD);
    // Checked before settling, while the loading cover is still up; the target view is checked
    // only once the switch has run its course.
    EXPECT_TRUE(GlobalGUI::I()->loadUIView->gameObject().activeSelf()) << "covered";
    h.Settle();
    EXPECT_EQ(h.CurrentIndex(), c.opens);
}

// Survival picks a single fighter, while versus and training share one choice screen. Story is
// left to the tests below, since it opens a map instead.
INSTANTIATE_TEST_SUITE_P(Modes, MainSelectModeGoTest,
                         ::testing::Values(GoCase{"Survival", GameMode::SURVIVAL, ViewIndex::ArcadeView},
                                           GoCase{"Versus", GameMode::VERSUS, ViewIndex::VersusView},
                                           GoCase{"Training", GameMode::TRANING, ViewIndex::VersusView}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MainSelectModeTest, GoInStoryModeShowsTheStoryMapOverTheEmptyViewWithoutCover) {
    GameObject* story = h.engine->CreateGameObject("Story");
    GameObject* map = h.engine->CreateGameObject("StoryList", story);
    // Hidden at the start, so that finding it active later can only be the result of GO.
    map->SetActive(false);
    auto* controller = story->AddComponent<StoryController>();
    // The map is wired up by hand here, because the object is built in code rather than loaded
    // with its references set.
    controller->StoryList = map;
    Choose(GameMode::ARCADE, GameDifficult::EASY);

    ASSERT_TRUE(h.Tap("BTN_GO"));
    EXPECT_FALSE(GlobalGUI::I()->loadUIView->gameObject().activeSelf());
    EXPECT_TRUE(map->activeSelf());
    EXPECT_EQ(h.engine->Storage().GetInt(StoryController::kLevelStoryKey), 1);
    EXPECT_EQ(GameManager::I()->gameMode, GameMode::ARCADE);
    h.Settle();
    EXPECT_EQ(h.CurrentIndex(), ViewIndex::EmptyView);
}

TEST_F(MainSelectModeTest, GoInStoryModeWithoutAStoryMapStaysOnTheModeSelect) {
    Choose(GameMode::ARCADE, GameDifficult::EASY);
    // Opened after Choose, so the redraw's own log lines cannot satisfy the check on GO's error.
    testing_support::LogCapture log;
    ASSERT_TRUE(h.Tap("BTN_GO"));
    h.Settle();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "no story map"));
    EXPECT_EQ(h.CurrentIndex(), ViewIndex::SelectModeView);
}

}  // namespace
}  // namespace aura
