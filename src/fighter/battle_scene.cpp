#include "fighter/battle_scene.hpp"

#include "fighter/camera_fx_handle.hpp"
#include "fighter/in_game_gui_prefab.hpp"
#include "fighter/in_game_manager.hpp"
#include "ui/audio_manager.hpp"
#include "ui/sound_bank.hpp"

namespace aura {
namespace {

// Seen only where no stage layer covers the view (before the stage is built, past a stage's edge).
constexpr Color kBackdrop = Color::Hex(0x101018);

}  // namespace

void BattleScene::Build(Engine& engine) {
    CameraFxHandle* rig = CameraFxHandle::CreateRig(engine);
    if (auto* camera = rig->GetComponentInChildren<platform::Camera>()) camera->background = kBackdrop;

    // The banners' sounds and the fight music; made before the controller, whose first frame plays a
    // track, so that its sources exist by then.
    if (!engine.FindObjectOfType<AudioManager>()) {
        AudioManager* audio = engine.CreateGameObject("AudioManager")->AddComponent<AudioManager>();
        audio->sounds = SoundBank::I().MenuSounds();
        audio->musics = SoundBank::I().Musics();
    }

    CreateInGameGUI(engine);
    engine.CreateGameObject("InGameManager")->AddComponent<InGameManager>();
}

}  // namespace aura
