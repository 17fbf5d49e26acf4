// The settings dialog over the main menu: its switches and their knobs, the click heard only with sound
// on, the music restarting, the way to the help (which puts time back to normal as it closes) and to the
// credits (which return to the menu, the settings still open).
#include <gtest/gtest.h>

#include <string>

#include "main_harness.hpp"
#include "menus/credit_view.hpp"
#include "menus/help_view.hpp"
#include "menus/menu_view.hpp"
#include "menus/setting_view.hpp"

namespace aura {
namespace {

using menus_testing::MenuHarness;

// Each test starts on the main menu with the reward offer hidden, and opens the settings through
// Open. Switches are then flipped by taps or direct calls, and the result is read in three places:
// the label, the knob's x position and the stored setting. Since the knob slides over several
// frames, a test steps the engine before it compares positions. The last tests follow the dialog
// stack and the view history as help and credits open and close.
class MainSettingsTest : public ::testing::Test {
protected:
    MainSettingsTest() {
        h.Settle();
        DialogManager::Hide();  // today's reward offer
    }
    // Returns the dialog on top as a SettingView; callers check it for null before use. The
    // setting values must be stored before this call if the opening set-up is to show them.
    SettingView* Open() {
        EXPECT_TRUE(h.Tap("SettingButton"));
        h.Steps(3);  // any knob snap is over
        return h.TopDialogAs<SettingView>();
    }
    // The local position is used, so the sign tells the side of the switch: above zero is on, and
    // the off position is the same distance below zero.
    static float X(const Ref<GameObject>& knob) { return knob->transform().localPosition.x; }

    MenuHarness h;
};

struct SwitchCase {
    const char* name;
    bool sound;
    bool music;
    bool vibrate;
};

class MainSettingsSetupTest : public MainSettingsTest, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(MainSettingsSetupTest, LabelsAndKnobsFollowTheStoredSettings) {
    const SwitchCase& c = GetParam();
    DataManager* data = DataManager::I();
    // Written before the dialog opens, so labels and knobs have to come from the stored values and
    // not from a tap.
    data->isSoundOn(c.sound);
    data->isMusicOn(c.music);
    data->isVibrateOn(c.vibrate);
    SettingView* settings = Open();
    ASSERT_NE(settings, nullptr);
    const auto expect = [](const Ref<platform::Text>& label, const Ref<GameObject>& knob, bool on) {
        EXPECT_EQ(label->text, on ? "ON" : "OFF");
        // Compares two booleans, so an off switch fails if its knob is still on the positive side.
        EXPECT_EQ(X(knob) > 0.0f, on);
    };
    expect(settings->LBL_SOUND, settings->SOUND, c.sound);
    expect(settings->LBL_MUSIC, settings->MUSIC, c.music);
    expect(settings->LBL_VIBRATE, settings->VIBRATE, c.vibrate);
}

// The two mixed rows set music against the other switches, which would expose a music label or
// knob tied to the wrong setting.
INSTANTIATE_TEST_SUITE_P(Settings, MainSettingsSetupTest,
                         ::testing::Values(SwitchCase{"AllOn", true, true, true},
                                           SwitchCase{"AllOff", false, false, false},
                                           SwitchCase{"MusicOffOnly", true, false, true},
                                           SwitchCase{"SoundAndVibrateOff", false, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MainSettingsTest, AKnobOnTheWrongSideSnapsOverInAFewFrames) {
    SettingView* settings = Open();
    ASSERT_NE(settings, nullptr);
    const float on = X(settings->MUSIC);
    // Guards the last check: with a knob at zero, on and -on would be equal and the test would
    // prove nothing.
    ASSERT_GT(on, 0.0f);
    DataManager::I()->isMusicOn(false);
    // The dialog is already open, so the set-up is run again by hand to make it notice the changed
    // setting.
    settings->Setup(nullptr);
    h.Steps(2);  // 0.05 s is less than two frames
    EXPECT_FLOAT_EQ(X(settings->MUSIC), -on);
}

TEST_F(MainSettingsTest, TheSoundSwitchClicksOnlyWhenItHasJustComeOn) {
    SettingView* settings = Open();
    ASSERT_NE(settings, nullptr);
    const float on = X(settings->SOUND);

    // Each tap lands on the knob, which lets it through to the switch's track beneath.
    h.Hush();
    ASSERT_TRUE(h.TapDialog("SOUND"));
    EXPECT_FALSE(DataManager::I()->isSoundOn());
    EXPECT_EQ(settings->LBL_SOUND->text, "OFF");
    // The click depends on the setting after the flip: going off leaves nothing to hear, going on
    // lets the click through.
    EXPECT_FALSE(h.Playing(MenuSoundIndex::CLICK)) << "turning sound off is silent";

    h.Hush();
    // Lets the first slide finish before the second tap, so the position compared at the end comes
    // from two complete moves.
    h.Steps(8);
    ASSERT_TRUE(h.TapDialog("SOUND"));
    EXPECT_TRUE(DataManager::I()->isSoundOn());
    EXPECT_EQ(settings->LBL_SOUND->text, "ON");
    EXPECT_TRUE(h.Playing(MenuSoundIndex::CLICK)) << "turning it on is heard";
    h.Steps(8);
    EXPECT_FLOAT_EQ(X(settings->SOUND), on) << "two flips bring the knob home";
}

TEST_F(MainSettingsTest, TheMusicSwitchSilencesAndThenRestartsTheMenuTrackFromItsStart) {
    SettingView* settings = Open();
    ASSERT_NE(settings, nullptr);
    // Runs the track past half a second. Without that lead, a track that merely resumed could not
    // be told from one that began again, which the limit of 0.1 at the end checks.
    h.Steps(30);
    ASSERT_TRUE(h.MusicSource().IsPlaying());
    ASSERT_GT(h.MusicSource().Time(), 0.5);

    ASSERT_TRUE(h.TapDialog("MUSIC"));
    EXPECT_FALSE(DataManager::I()->isMusicOn());
    EXPECT_EQ(settings->LBL_MUSIC->text, "OFF");
    EXPECT_FALSE(h.MusicSource().IsPlaying());

    h.Steps(10);
    ASSERT_TRUE(h.TapDialog("MUSIC"));
    EXPECT_TRUE(DataManager::I()->isMusicOn());
    EXPECT_EQ(settings->LBL_MUSIC->text, "ON");
    EXPECT_TRUE(h.MusicSource().IsPlaying());
    EXPECT_LT(h.MusicSource().Time(), 0.1);
}

TEST_F(MainSettingsTest, TheVibrationSwitchFlipsAndIsKept) {
    SettingView* settings = Open();
    ASSERT_NE(settings, nullptr);
    ASSERT_TRUE(h.TapDialog("VIBRATE"));
    EXPECT_FALSE(DataManager::I()->isVibrateOn());
    EXPECT_EQ(settings->LBL_VIBRATE->text, "OFF");
    // The fallback of 7 is neither on nor off, so reading 0 proves that the key was really
    // written.
    EXPECT_EQ(h.engine->Storage().GetInt(DataManager::kVibrateKey, 7), 0);
}

TEST_F(MainSettingsTest, QuickTapsAlwaysLeaveTheKnobOnASide) {
    SettingView* settings = Open();
    ASSERT_NE(settings, nullptr);
    const float on = X(settings->VIBRATE);
    // Three flips from on give off, on, off. The second and third arrive while the knob is between
    // its sides, so a target worked out from its present position would leave it short of the
    // mark.
    settings->OnVibrateChange();
    h.Steps(2);  // halfway through the slide
    settings->OnVibrateChange();
    settings->OnVibrateChange();
    h.Steps(10);
    EXPECT_FALSE(DataManager::I()->isVibrateOn());
    EXPECT_FLOAT_EQ(X(settings->VIBRATE), -on);
}

TEST_F(MainSettingsTest, CloseHidesTheDialog) {
    ASSERT_NE(Open(), nullptr);
    ASSERT_TRUE(h.TapDialog("CloseButton"));
    EXPECT_TRUE(h.dialogs->dialogStack.empty());
}

TEST_F(MainSettingsTest, HelpReplacesTheSettingsAndClosingItPutsTimeBackToNormal) {
    ASSERT_NE(Open(), nullptr);
    ASSERT_TRUE(h.TapDialog("HelpButton"));
    // One entry means that help took the settings' place instead of being stacked on them, so
    // closing help leaves no dialog.
    ASSERT_EQ(h.dialogs->dialogStack.size(), 1u);
    ASSERT_NE(h.TopDialogAs<HelpView>(), nullptr);

    // The tap and the close must work with time stopped, and the close must bring the scale from 0
    // back to 1.
    h.engine->SetTimeScale(0.0f);  // as a paused fight leaves it
    h.Hush();
    ASSERT_TRUE(h.TapDialog("CloseButton"));
    EXPECT_TRUE(h.Playing(MenuSoundIndex::BACK));
    EXPECT_TRUE(h.dialogs->dialogStack.empty());
    EXPECT_FLOAT_EQ(h.engine->Time().timeScale, 1.0f);
}

TEST_F(MainSettingsTest, CreditsOpenedOverTheMenuReturnToItWithTheSettingsStillOpen) {
    SettingView* settings = Open();
    ASSERT_NE(settings, nullptr);
    ASSERT_TRUE(h.TapDialog("CreditButton"));
    h.Settle();
    ASSERT_EQ(h.CurrentIndex(), ViewIndex::CreditView);
    // Compares the pointer, so it is the same dialog and not a new one; switching the view does
    // not touch the dialog stack.
    EXPECT_EQ(h.TopDialog(), settings) << "the settings stay open underneath";

    ASSERT_TRUE(h.Tap("BackButton")) << "the credits lie above the settings and take the tap";
    h.Settle();
    EXPECT_EQ(h.CurrentIndex(), ViewIndex::MenuView);
    // Returning from the credits leaves no history behind, so a later back has no stale screen to
    // go to.
    EXPECT_TRUE(ViewManager::stackView->empty());
    EXPECT_EQ(h.TopDialog(), settings);
    ASSERT_TRUE(h.TapDialog("CloseButton")) << "and the settings answer again";
    EXPECT_TRUE(h.dialogs->dialogStack.empty());
}

}  // namespace
}  // namespace aura
