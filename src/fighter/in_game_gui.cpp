#include "fighter/in_game_gui.hpp"

#include <cmath>
#include <utility>

#include "fighter/camera_fx_handle.hpp"
#include "fighter/in_game_manager.hpp"
#include "match/game_manager.hpp"
#include "platform/input/input_system.hpp"
#include "platform/storage/key_value_store.hpp"
#include "platform/system/advert_service.hpp"
#include "platform/tween/transform_tweens.hpp"
#include "platform/ui/event_system.hpp"
#include "platform/ui/graphic.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"
#include "ui/audio_manager.hpp"
#include "ui/dialog_manager.hpp"
#include "ui/view_manager.hpp"

namespace aura {
namespace {

// The banners' beats, seconds of game time.
constexpr float kBannerPopSeconds = 0.2f;
constexpr double kReadyHoldSeconds = 1.0;
constexpr double kReadyGoneSeconds = 0.5;
constexpr double kFightHoldSeconds = 1.0;
constexpr double kKnockOutDelaySeconds = 1.0;
constexpr double kKnockOutHoldSeconds = 2.0;
constexpr double kGoalsSeconds = 2.0;
constexpr double kCloseUpSeconds = 3.0;
constexpr double kLandedPauseSeconds = 1.0;

constexpr Vec3 kShownScale{1.0f, 1.0f, 1.0f};
constexpr Vec3 kHiddenScale{0.0f, 0.0f, 1.0f};

void SetShown(const Ref<GameObject>& element, bool shown) {
    if (GameObject* object = element.Get()) object->SetActive(shown);
}

/// Shows a banner shrunk to nothing, ready to pop in.
void ShowShrunk(const Ref<GameObject>& banner) {
    GameObject* object = banner.Get();
    if (!object) return;
    object->transform().localScale = kHiddenScale;
    object->SetActive(true);
}

void ScaleTo(const Ref<GameObject>& banner, Vec3 scale) {
    GameObject* object = banner.Get();
    if (object) platform::TweenScale(object->engine().Tweens(), *object, scale, kBannerPopSeconds);
}

void PlaySound(MenuSoundIndex sound) { AudioManager::I()->PlaySound(sound); }

/// The clock's seconds left as read. A frame's time (1/30 s) is no exact float, so the summed frames fall a
/// few ulps a frame short of the exact seconds; that must not move the read-out, the warning, the time-out
/// or the time goal by a whole frame. A tenth of a millisecond, far below a frame, settles them.
double Settled(double t) { return std::round(t * 1e4) / 1e4; }

/// "0m : ss" of `t` seconds left: whole minutes, then the whole seconds past them.
std::string RoundClock(double t) {
    const int minutes = static_cast<int>(t) / 60;
    const int seconds = static_cast<int>(t - minutes * 60);
    return "0" + std::to_string(minutes) + " : " + (seconds < 10 ? "0" : "") + std::to_string(seconds);
}

/// Frames only the player's fighter, or only the computer's.
void FrameOnly(bool player) {
    CameraFxHandle* camera = CameraFxHandle::I();
    if (player) {
        camera->ShowP1();
    } else {
        camera->ShowP2();
    }
}

}  // namespace

void InGameGUI::Awake() {
    if (!instance->Get()) instance = Ref<InGameGUI>(this);
}

bool InGameGUI::IsStory() const { return GameManager::I()->gameMode == GameMode::ARCADE; }

std::string InGameGUI::StoryKey(std::string_view prefix) const {
    return std::string(prefix) + std::to_string(engine().Storage().GetInt(GameManager::kStoryNowKey, 0));
}

Routine InGameGUI::TimeIngame(double seconds) {
    double t = seconds;
    while (!*PauseTime && Settled(t) >= 0.0) {
        // The frame's game time: already scaled, so a paused game stops the clock.
        t -= engine().Time().deltaTime;
        const double left = Settled(t);
        if (platform::Text* clock = TimeOut.Get()) clock->text = RoundClock(left);
        if (left <= kWarningSeconds) SetShown(Warning, true);
        co_await NextFrame();
    }
    const double left = Settled(t);
    if (left < 0.0) {
        EndTIme = true;
        SetShown(Warning, false);
    }
    if (!GameManager::I()->isWin || left < kTimeGoalSeconds) co_return;
    star3minute = true;
    platform::KeyValueStore& storage = engine().Storage();
    const std::string key = StoryKey(kTimeGoalKeyPrefix);
    if (!storage.HasKey(key)) storage.SetInt(key, 0);
}

void InGameGUI::ExcuteReadyFX() {
    if (IsStory()) {
        PauseTime = false;
        star3minute = false;
        EndTIme = false;
        if (platform::Text* clock = TimeOut.Get()) clock->gameObject().SetActive(true);
    }
    StartCoroutine(ReadyFX());
}

Routine InGameGUI::ReadyFX() {
    PlaySound(MenuSoundIndex::READY);
    // Shown here, not only by the prefab, so the banner comes back when a continue replays the opening.
    ShowShrunk(readyImg);
    ScaleTo(readyImg, kShownScale);
    co_await WaitForSeconds(kReadyHoldSeconds);
    ScaleTo(readyImg, kHiddenScale);
    co_await WaitForSeconds(kReadyGoneSeconds);
    SetShown(readyImg, false);

    platform::KeyValueStore& storage = engine().Storage();
    if (storage.HasKey(kHelpSeenKey)) co_return;
    DialogManager::Hide();
    DialogManager::Show(DialogIndex::Help);
    engine().SetTimeScale(0.0f);
    storage.SetInt(kHelpSeenKey, 0);
}

Routine InGameGUI::StarCompile() {
    platform::KeyValueStore& storage = engine().Storage();
    if (storage.GetInt(kReplayKey, 0) == 1) {
        SetShown(StartComlile, false);
        storage.SetInt(kReplayKey, 0);
    } else {
        SetShown(StartComlile, true);
    }
    const std::pair<const Ref<GameObject>*, std::string_view> goals[] = {
        {&StarBooster, kBoosterGoalKeyPrefix}, {&Star80hp, Hub::kHpGoalKeyPrefix}, {&Star3Minute, kTimeGoalKeyPrefix}};
    for (const auto& [star, prefix] : goals) {
        if (storage.HasKey(StoryKey(prefix))) SetShown(*star, true);
    }
    co_await WaitForSeconds(kGoalsSeconds);
    SetShown(StartComlile, false);
}

Routine InGameGUI::FightFX() {
    ShowShrunk(fightImg);
    PlaySound(MenuSoundIndex::FIGHT);
    ScaleTo(fightImg, kShownScale);
    co_await WaitForSeconds(kFightHoldSeconds);
    SetShown(fightImg, false);
    if (IsStory()) StartCoroutine(TimeIngame());
}

Routine InGameGUI::WinFX() { return KnockOutFX(winImg, false); }

Routine InGameGUI::LoseFX() { return KnockOutFX(loseImg, true); }

Routine InGameGUI::KnockOutFX(Ref<GameObject> endBanner, bool playKo) {
    ShowShrunk(koImg);
    co_await WaitForSeconds(kKnockOutDelaySeconds);
    if (playKo) PlaySound(MenuSoundIndex::KO);
    ScaleTo(koImg, kShownScale);
    co_await WaitForSeconds(kKnockOutHoldSeconds);
    SetShown(koImg, false);
    SetShown(endBanner, true);
}

void InGameGUI::HideAll() {
    SetShown(koImg, false);
    SetShown(loseImg, false);
    SetShown(winImg, false);
}

void InGameGUI::OnPause() {
    PlaySound(MenuSoundIndex::CLICK);
    platform::AdvertService& adverts = engine().Adverts();
    if (adverts.IsInterstitialReady()) adverts.ShowInterstitial();
    ViewManager::SwitchView(ViewIndex::PauseView);
}

bool InGameGUI::CanPause() const {
    const GameObject* button = menuBtn.Get();
    if (!button || !button->activeInHierarchy()) return false;
    if (engine().Time().timeScale <= 0.0f) return false;
    const ViewManager* views = ViewManager::Instance->Get();
    if (views && (views->currentViewIndex != ViewIndex::EmptyView || views->IsSwitching())) return false;
    // Leaving the fight keeps it running behind the loading panel; a pause then would freeze the next
    // scene's fades and leave the panel up for good.
    const auto* rect = button->GetComponent<platform::RectTransform>();
    const platform::Graphic* hit = rect ? engine().Events().Raycast(rect->ScreenRect().Center()) : nullptr;
    return hit && hit->transform().IsChildOf(button->transform());
}

void InGameGUI::Update() {
    // A press in a frame the button could not be pressed is dropped, not kept for later: a key held
    // through the KO or the pause screen must not pause once it could.
    if (!CanPause() || !engine().Input().GetButtonDown(kPauseControl)) return;
    OnPause();
}

void InGameGUI::ActEndFight(bool isPlayerWin) {
    endedWithPlayerWin = isPlayerWin;
    startShowDeadOne = false;
    SetShown(Warning, false);
    SetShown(menuBtn, false);
    StartCoroutine(EndFight(isPlayerWin));
}

Routine InGameGUI::EndFight(bool isPlayerWin) {
    // The loser first, then the winner.
    FrameOnly(!isPlayerWin);
    co_await WaitForSeconds(kCloseUpSeconds);
    FrameOnly(isPlayerWin);
    co_await WaitForSeconds(kCloseUpSeconds);
    if (!isPlayerWin && temp) {
        temp = false;
        ViewManager::SwitchView(ViewIndex::Reborn);
    } else {
        ViewManager::SwitchView(ViewIndex::RewardView);
    }
}

void InGameGUI::ActShowNewEnemy() {
    ++newEnemyShown;
    startShowDeadOne = false;
    StartCoroutine(ShowNewEnemy());
}

Routine InGameGUI::ShowNewEnemy() {
    FrameOnly(false);
    while (!startShowDeadOne) co_await NextFrame();
    co_await WaitForSeconds(kLandedPauseSeconds);
    if (InGameManager* fight = InGameManager::instance->Get()) fight->CreateNewNpcEnemy();
}

}  // namespace aura
