/*
 * Keeps the three switches of the settings dialog in step with the settings held by DataManager.
 * Setup writes the labels and brings each knob to the side of its setting; after that a change
 * handler turns the knob over, stores the opposite setting, flushes it and rewrites the label from
 * the stored value. The handlers turn the knob without checking its side, so Setup has to run
 * before them.
 */
#include "menus/setting_view.hpp"

#include "menus/menu_screens.hpp"
#include "platform/storage/key_value_store.hpp"
#include "platform/tween/transform_tweens.hpp"
#include "platform/tween/tween_manager.hpp"
#include "save/data_manager.hpp"
#include "ui/audio_manager.hpp"
#include "ui/dialog_manager.hpp"

namespace aura {
namespace {

void ShowState(const Ref<platform::Text>& label, bool on) {
    if (platform::Text* text = label.Get()) text->text = on ? "ON" : "OFF";
}

}  // namespace

void SettingView::Setup(DialogParamsPtr /*dialogParams*/) {
    const DataManager* data = DataManager::I();
    ShowState(LBL_SOUND, data->isSoundOn());
    ShowState(LBL_MUSIC, data->isMusicOn());
    ShowState(LBL_VIBRATE, data->isVibrateOn());
    setVIBRA();
    setmusic();
    setsound();
}

void SettingView::setsound() { Match(SOUND, DataManager::I()->isSoundOn()); }

void SettingView::setmusic() { Match(MUSIC, DataManager::I()->isMusicOn()); }

void SettingView::setVIBRA() { Match(VIBRATE, DataManager::I()->isVibrateOn()); }

void SettingView::Match(const Ref<GameObject>& knob, bool on) {
    GameObject* live = knob.Get();
    if (!live) return;
    const float x = live->transform().localPosition.x;
    // Only a knob on the wrong side moves: with the setting off, x = 37 is sent to -37, while x =
    // -37 passes neither test and stays.
    if ((on && x < 0.0f) || (!on && x > 0.0f)) Mirror(*live, kSnapSeconds);
}

void SettingView::Mirror(GameObject& knob, float seconds) {
    // Ending the old slide at its target puts the knob at its full distance before x is read.
    // Negating a half-way x of 10 would leave the knob resting at -10.
    engine().Tweens().KillTarget(knob.Handle().Key(), true);
    Vec3 target = knob.transform().localPosition;
    target.x = -target.x;
    // Unscaled: the settings may be open while a fight is paused.
    platform::TweenLocalMove(engine().Tweens(), knob, target, seconds).SetUpdate(true);
}

void SettingView::OnSoundChange() {
    if (GameObject* knob = SOUND.Get()) Mirror(*knob, kSlideSeconds);
    DataManager* data = DataManager::I();
    data->isSoundOn(!data->isSoundOn());
    engine().Storage().Flush();
    ShowState(LBL_SOUND, data->isSoundOn());
    PlayMenuSound(MenuSoundIndex::CLICK);
}

void SettingView::OnMusicChange() {
    AudioManager* audio = AudioManager::I();
    audio->StopMusic();
    if (GameObject* knob = MUSIC.Get()) Mirror(*knob, kSlideSeconds);
    PlayMenuSound(MenuSoundIndex::CLICK);
    DataManager* data = DataManager::I();
    data->isMusicOn(!data->isMusicOn());
    engine().Storage().Flush();
    ShowState(LBL_MUSIC, data->isMusicOn());
    // The setting is read again after the flip, so this branch acts on the new value.
    if (data->isMusicOn()) {
        audio->PlayMusic(MusicIndex::MAIN);
    } else {
        audio->StopMusic();
    }
}

void SettingView::OnVibrateChange() {
    if (GameObject* knob = VIBRATE.Get()) Mirror(*knob, kSlideSeconds);
    PlayMenuSound(MenuSoundIndex::CLICK);
    DataManager* data = DataManager::I();
    data->isVibrateOn(!data->isVibrateOn());
    engine().Storage().Flush();
    ShowState(LBL_VIBRATE, data->isVibrateOn());
}

void SettingView::OnCredit() {
    PlayMenuSound(MenuSoundIndex::CLICK);
    CoverAndSwitch(ViewIndex::CreditView, "SettingView");
}

void SettingView::HELP() {
    DialogManager::Hide();
    PlayMenuSound(MenuSoundIndex::CLICK);
    DialogManager::Show(DialogIndex::Help);
}

void SettingView::OnClose() {
    PlayMenuSound(MenuSoundIndex::CLICK);
    DialogManager::Hide();
}

}  // namespace aura
