// The HUD's sequences frame by frame: the ready and fight banners, the first-fight help, the story
// goals, the KO banners, the end of a fight, the next survival opponent and the pause button.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "fighter/camera_fx_handle.hpp"
#include "fighter/hud_fixture.hpp"
#include "fighter/in_game_manager.hpp"
#include "platform/audio/audio_clip.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/ui/event_system.hpp"
#include "support/log_capture.hpp"
#include "ui/audio_manager.hpp"
#include "ui/base_dialog.hpp"
#include "ui/dialog_manager.hpp"

namespace hud_testing {
namespace {

using aura::InGameGUI;
using aura::MenuSoundIndex;

// Drives the fight HUD's timed sequences one frame at a time and checks the last frame before a
// change as well as the frame of the change itself. At thirty frames a second, a wait of one
// second shows as a check at frame 29 and another at frame 30. A test starts a sequence outside a
// frame, so whatever runs before the first wait is checked before any Step. Sound checks need
// AddAnnouncer before Playing, and loops over independent cases call Build first so that flags,
// banners and stored keys do not leak from one case to the next.
class HudSequence : public HudFixture {
protected:
    void SetUp() override {
        // The fixture has to be set up before its storage can be written. The help entry is stored
        // so that the ready banner is not followed by the help, which would stop game time in
        // tests about something else.
        HudFixture::SetUp();
        Storage().SetInt(InGameGUI::kHelpSeenKey, 0);
        // One frame first, so that what the tests start outside a frame sees a frame's time.
        Step();
    }

    /// An announcer whose every call lasts long enough to be heard playing for the rest of a test.
    void AddAnnouncer() {
        announcer = aura::AudioManager::I();
        // Only these four calls get a clip, so Playing answers false for any other index.
        for (MenuSoundIndex index : {MenuSoundIndex::READY, MenuSoundIndex::FIGHT, MenuSoundIndex::KO,
                                     MenuSoundIndex::CLICK}) {
            aura::MenuSound sound;
            sound.soundIndex = index;
            // 8000 * 20 samples at 8000 a second make twenty seconds, while the longest stretch
            // stepped with an announcer is ninety frames, or three seconds. A call that has
            // started therefore cannot end before it is checked.
            sound.clip = platform::AudioClip::Create("tone", std::vector<float>(8000 * 20, 0.2f), 1, 8000);
            announcer->sounds.push_back(sound);
        }
        // Playing dereferences a sound's source, which is not filled in here, so a frame passes
        // before a test asks for it.
        Step();
    }
    // Needs AddAnnouncer first, since the announcer is null until then. The first sound with the
    // index decides the answer.
    bool Playing(MenuSoundIndex index) const {
        for (const aura::MenuSound& sound : announcer->sounds) {
            if (sound.soundIndex == index) return sound.source.Get()->IsPlaying();
        }
        return false;
    }

    aura::AudioManager* announcer = nullptr;
};

TEST_F(HudSequence, TheReadyBannerPopsInHoldsAndGoesWithItsCall) {
    AddAnnouncer();
    // Outside the story the ready sequence leaves the fight flags and the clock alone, so only the
    // banner is at work here.
    match->gameMode = aura::GameMode::VERSUS;
    gui->ExcuteReadyFX();
    EXPECT_TRUE(Playing(MenuSoundIndex::READY));
    EXPECT_TRUE(Shown(gui->readyImg));
    EXPECT_FLOAT_EQ(Scale(gui->readyImg), 0.0f);
    Step(3);
    EXPECT_GT(Scale(gui->readyImg), 0.0f);
    EXPECT_LT(Scale(gui->readyImg), 1.0f);
    Step(3);
    EXPECT_FLOAT_EQ(Scale(gui->readyImg), 1.0f) << "in over 0.2 s";
    // This reaches frame 29, the last one before the hold ends at one second.
    Step(23);
    EXPECT_FLOAT_EQ(Scale(gui->readyImg), 1.0f) << "held until 1 s";
    // Frame 36 is the thirty frames up to the end of the hold plus six for shrinking.
    Step(7);
    EXPECT_FLOAT_EQ(Scale(gui->readyImg), 0.0f) << "out over 0.2 s";
    // A banner at scale zero is still active; hiding it is a separate, later step, which comes at
    // frame 45.
    EXPECT_TRUE(Shown(gui->readyImg));
    Step(8);
    EXPECT_TRUE(Shown(gui->readyImg)) << "frame 44";
    Step();
    EXPECT_FALSE(Shown(gui->readyImg)) << "hidden 0.5 s after it shrank away";
}

TEST_F(HudSequence, OnlyAStoryFightResetsTheFightFlagsAndShowsTheClock) {
    for (const aura::GameMode mode : {aura::GameMode::ARCADE, aura::GameMode::VERSUS, aura::GameMode::SURVIVAL}) {
        SCOPED_TRACE(static_cast<int>(mode));
        Build();
        match->gameMode = mode;
        // The flags start out true so that a reset can be told from a flag that was never touched.
        InGameGUI::PauseTime = true;
        InGameGUI::star3minute = true;
        InGameGUI::EndTIme = true;
        gui->ExcuteReadyFX();
        const bool story = mode == aura::GameMode::ARCADE;
        EXPECT_EQ(*InGameGUI::PauseTime, !story);
        EXPECT_EQ(*InGameGUI::star3minute, !story);
        EXPECT_EQ(*InGameGUI::EndTIme, !story);
        EXPECT_EQ(gui->TimeOut.Get()->gameObject().activeSelf(), story);
    }
}

/// A bare dialog for the indices the game fills in other folders.
platform::PrefabFactory PlainDialog(aura::DialogIndex index) {
    // The index is captured by value because the factory is called after this function has
    // returned.
    return [index](platform::Engine& engine) {
        GameObject* dialog = engine.CreateGameObject(aura::DialogIndexName(index));
        engine.CreateGameObject("Content", dialog)->AddComponent<platform::RectTransform>();
        dialog->AddComponent<aura::BaseDialog>();
        return dialog;
    };
}

TEST_F(HudSequence, TheHelpStopsTheGameAfterTheReadyBannerOfTheVeryFirstFightOnly) {
    // SetUp stored this entry; without it the fight counts as the very first one.
    Storage().DeleteKey(InGameGUI::kHelpSeenKey);
    for (const aura::DialogIndex index : {aura::DialogIndex::Help, aura::DialogIndex::Quests}) {
        aura::DialogManager::RegisterDialogPrefab(*engine, index, PlainDialog(index));
    }
    aura::DialogManager* dialogs = engine->CreateGameObject("Dialogs")->AddComponent<aura::DialogManager>();
    Step();
    // Another dialog is put up first, to show that the help replaces the one on top instead of
    // stacking over it.
    aura::DialogManager::Show(aura::DialogIndex::Quests);
    ASSERT_EQ(dialogs->dialogStack.size(), 1u);

    gui->ExcuteReadyFX();
    // Frame 44 is the last with the ready banner still up, so neither the dialog, the time scale
    // nor the stored entry may have changed yet.
    Step(44);
    EXPECT_EQ(aura::DialogManager::CurrentDialog()->dialogID, aura::DialogIndex::Quests);
    EXPECT_FLOAT_EQ(engine->Time().timeScale, 1.0f);
    EXPECT_FALSE(Storage().HasKey(InGameGUI::kHelpSeenKey));
    Step();
    ASSERT_EQ(dialogs->dialogStack.size(), 1u) << "the dialog on top is taken down for the help";
    EXPECT_EQ(aura::DialogManager::CurrentDialog()->dialogID, aura::DialogIndex::Help);
    EXPECT_FLOAT_EQ(engine->Time().timeScale, 0.0f);
    // The entry's presence is what counts, as its value is 0; the default of -1 tells a stored 0
    // from a missing entry.
    EXPECT_EQ(Storage().GetInt(InGameGUI::kHelpSeenKey, -1), 0);

    // The help resumes the game; the next fight's opening (a continue, or any later fight) shows none.
    aura::DialogManager::Hide();
    // At a time scale of 0 the ready sequence would not advance, and the sixty frames below would
    // pass without reaching frame 45, where the help would open.
    engine->SetTimeScale(1.0f);
    gui->ExcuteReadyFX();
    Step(60);
    EXPECT_TRUE(dialogs->dialogStack.empty());
    EXPECT_FLOAT_EQ(engine->Time().timeScale, 1.0f);
}

TEST_F(HudSequence, TheFightBannerPopsInWithItsCallAndGoesAfterASecond) {
    AddAnnouncer();
    // The coroutine runs to its first wait at once, so the call and the banner at scale zero are
    // there before any frame.
    gui->StartCoroutine(gui->FightFX());
    EXPECT_TRUE(Playing(MenuSoundIndex::FIGHT));
    EXPECT_TRUE(Shown(gui->fightImg));
    EXPECT_FLOAT_EQ(Scale(gui->fightImg), 0.0f);
    Step(6);
    EXPECT_FLOAT_EQ(Scale(gui->fightImg), 1.0f);
    // Frame 29 still shows the banner; the next one completes the second.
    Step(23);
    EXPECT_TRUE(Shown(gui->fightImg));
    Step();
    EXPECT_FALSE(Shown(gui->fightImg));
}

TEST_F(HudSequence, TheGoalsPanelShowsTheStarsOfThisLevelForTwoSecondsUnlessReplayed) {
    struct Case {
        const char* name;
        bool replay;
    };
    for (const Case c : {Case{"first play", false}, Case{"replay", true}}) {
        SCOPED_TRACE(c.name);
        Build();
        Step();
        // The replay mark is stored before the sequence starts, because it is read, and reset to
        // 0, before the first wait.
        if (c.replay) Storage().SetInt(InGameGUI::kReplayKey, 1);
        Storage().SetInt(StoryKey(InGameGUI::kBoosterGoalKeyPrefix), 0);
        Storage().SetInt(StoryKey(InGameGUI::kTimeGoalKeyPrefix), 0);
        // The HP goal is stored for the level below this one, so a lookup that ignored the level
        // number would wrongly light its star.
        Storage().SetInt(std::string(aura::Hub::kHpGoalKeyPrefix) + std::to_string(kStoryLevel - 1), 0);

        gui->StartCoroutine(gui->StarCompile());
        EXPECT_EQ(Shown(gui->StartComlile), !c.replay);
        EXPECT_EQ(Storage().GetInt(InGameGUI::kReplayKey, -1), c.replay ? 0 : -1) << "a replay is marked once";
        // The stars are set in a replay too, although the panel stays hidden; activeSelf reads
        // only the object's own switch.
        EXPECT_TRUE(gui->StarBooster.Get()->activeSelf());
        EXPECT_FALSE(gui->Star80hp.Get()->activeSelf()) << "another level's goal does not count";
        EXPECT_TRUE(gui->Star3Minute.Get()->activeSelf());
        // Frame 59 is the last of the panel's two seconds, and frame 60 takes it away.
        Step(59);
        EXPECT_EQ(Shown(gui->StartComlile), !c.replay);
        Step();
        EXPECT_FALSE(Shown(gui->StartComlile));
    }
}

TEST_F(HudSequence, TheKnockOutBannerPopsAfterASecondAndGivesWayToTheResult) {
    struct Case {
        const char* name;
        bool win;
    };
    for (const Case c : {Case{"win", true}, Case{"loss", false}}) {
        SCOPED_TRACE(c.name);
        Build();
        AddAnnouncer();
        gui->StartCoroutine(c.win ? gui->WinFX() : gui->LoseFX());
        // Bound after Build, so that both references name the banners of this round's HUD.
        const platform::Ref<GameObject>& result = c.win ? gui->winImg : gui->loseImg;
        const platform::Ref<GameObject>& other = c.win ? gui->loseImg : gui->winImg;
        EXPECT_TRUE(Shown(gui->koImg));
        EXPECT_FLOAT_EQ(Scale(gui->koImg), 0.0f);
        // The banner is active from the start but stays at scale zero for the first second, so its
        // scale and the call are what tell when it pops.
        Step(29);
        EXPECT_FLOAT_EQ(Scale(gui->koImg), 0.0f);
        EXPECT_FALSE(Playing(MenuSoundIndex::KO));
        Step();
        EXPECT_EQ(Playing(MenuSoundIndex::KO), !c.win) << "only a loss is called";
        Step(6);
        EXPECT_FLOAT_EQ(Scale(gui->koImg), 1.0f);
        // 30 frames of waiting, 6 of growing and these 53 make frame 89; the result replaces the
        // banner at frame 90, three seconds in.
        Step(53);
        EXPECT_TRUE(Shown(gui->koImg));
        EXPECT_FALSE(Shown(result));
        Step();
        EXPECT_FALSE(Shown(gui->koImg));
        EXPECT_TRUE(Shown(result));
        EXPECT_FLOAT_EQ(Scale(result), 1.0f) << "the result simply appears, at full size";
        EXPECT_FALSE(Shown(other));

        gui->HideAll();
        EXPECT_FALSE(Shown(result));
    }
}

TEST_F(HudSequence, AWinFramesTheLoserThenThePlayerThenOpensTheReward) {
    AddScreens();
    GameObject* pause = gui->menuBtn.Get();
    pause->SetActive(true);
    gui->Warning.Get()->SetActive(true);
    // A landing flag left over from earlier must be cleared when the end of the fight starts.
    gui->startShowDeadOne = true;
    aura::CameraFxHandle* camera = aura::CameraFxHandle::CreateRig(*engine);

    gui->ActEndFight(true);
    EXPECT_FALSE(pause->activeSelf());
    EXPECT_FALSE(Shown(gui->Warning));
    EXPECT_FALSE(gui->startShowDeadOne);
    EXPECT_TRUE(camera->showOnlyP2);
    // Each camera shot lasts ninety frames: the loser until frame 90, then the player until frame
    // 180, when the reward is asked for.
    Step(89);
    EXPECT_TRUE(camera->showOnlyP2);
    Step();
    EXPECT_TRUE(camera->showOnlyP1);
    Step(89);
    EXPECT_NE(ViewAskedFor(), aura::ViewIndex::RewardView);
    Step();
    EXPECT_EQ(ViewAskedFor(), aura::ViewIndex::RewardView);
    EXPECT_TRUE(gui->temp) << "a win leaves the continue offer alone";
}

TEST_F(HudSequence, TheFirstDefeatOffersTheContinueAndTheSecondGoesToTheReward) {
    AddScreens();
    aura::CameraFxHandle* camera = aura::CameraFxHandle::CreateRig(*engine);
    const aura::ViewIndex expected[] = {aura::ViewIndex::Reborn, aura::ViewIndex::RewardView};
    // There is no Build between the rounds on purpose: the first defeat clears temp, and that is
    // what sends the second one to the reward.
    for (const aura::ViewIndex next : expected) {
        SCOPED_TRACE(aura::ViewIndexName(next));
        gui->ActEndFight(false);
        EXPECT_TRUE(camera->showOnlyP1) << "the fallen player first";
        Step(90);
        EXPECT_TRUE(camera->showOnlyP2);
        Step(89);
        EXPECT_NE(ViewAskedFor(), next);
        Step();
        EXPECT_EQ(ViewAskedFor(), next);
        EXPECT_FALSE(gui->temp);
        Step(10);
    }
}

TEST_F(HudSequence, TheNextSurvivalOpponentIsAskedForASecondAfterTheFallenOneLands) {
    // A fight controller without a match flow answers the request by clearing its flag.
    engine->Destroy(&match->gameObject());
    Step();
    engine->CreateGameObject("Fight")->AddComponent<aura::InGameManager>();
    Step();
    // Raised by hand so that its clearing marks the moment the opponent is asked for.
    aura::InGameManager::SerNewEnemy = true;
    aura::CameraFxHandle* camera = aura::CameraFxHandle::CreateRig(*engine);
    gui->startShowDeadOne = true;

    gui->ActShowNewEnemy();
    EXPECT_FALSE(gui->startShowDeadOne) << "a landing from before does not count";
    EXPECT_TRUE(camera->showOnlyP2);
    // Three seconds without a landing change nothing, so the sequence waits for the flag and not
    // for a fixed time.
    Step(90);
    EXPECT_TRUE(*aura::InGameManager::SerNewEnemy) << "the body is still in the air";

    gui->startShowDeadOne = true;
    // The request comes on the 31st frame after the landing, which fits one frame to notice the
    // flag and thirty to wait.
    Step(30);
    EXPECT_TRUE(*aura::InGameManager::SerNewEnemy);
    Step();
    EXPECT_FALSE(*aura::InGameManager::SerNewEnemy);
}

TEST_F(HudSequence, ThePauseButtonShowsAReadyAdvertThenThePauseScreen) {
    AddScreens();
    AddAnnouncer();
    for (const bool ready : {false, true}) {
        SCOPED_TRACE(ready ? "advert ready" : "no advert");
        adverts->SetInterstitialReady(ready);
        // The show count carries over between the rounds, so only the difference is compared.
        const int before = adverts->InterstitialShowCount();
        GameObject* pause = gui->menuBtn.Get();
        pause->SetActive(true);
        const platform::Rect button = pause->GetComponent<platform::RectTransform>()->ScreenRect();
        // The tap goes through the event system at the button's centre, so the button must be
        // active and reachable, not merely have a handler.
        ASSERT_TRUE(engine->Events().Tap(button.Center()));
        EXPECT_TRUE(Playing(MenuSoundIndex::CLICK));
        EXPECT_EQ(adverts->InterstitialShowCount() - before, ready ? 1 : 0);
        // The pause screen is asked for at the tap itself, even while the advert is still open.
        EXPECT_EQ(ViewAskedFor(), aura::ViewIndex::PauseView);
        if (ready) adverts->FinishInterstitial();
        Step(10);
    }
}

}  // namespace
}  // namespace hud_testing
