#include "economy/gift_online_manager.hpp"

#include <algorithm>

#include "platform/storage/key_value_store.hpp"

namespace aura {

void GiftOnlineManager::Awake() {
    if (instance->Get()) {
        engine().Destroy(&gameObject());
        return;
    }
    instance = Ref<GiftOnlineManager>(this);
    engine().DontDestroyOnLoad(&gameObject());
}

void GiftOnlineManager::OnEnable() {
    if (!IsInstance()) return;
    // Anything below 0 already means "ready", and no honest run stores more than one period.
    const int stored = engine().Storage().GetInt(kTimeOnlineKey, kPeriodSeconds);
    totalTime = static_cast<float>(std::clamp(stored, -1, kPeriodSeconds));
    CheckFirstOpen();
}

void GiftOnlineManager::CheckFirstOpen() { checkFirtOpen = engine().Storage().GetInt(kGiftOnlineKey, 0) == 0; }

void GiftOnlineManager::LateUpdate() {
    if (!IsInstance() || checkFirtOpen || totalTime < 0.0f) return;
    // deltaTime is already scaled: a paused game (time scale 0) counts nothing.
    totalTime -= engine().Time().deltaTime;
}

void GiftOnlineManager::StartNewPeriod() {
    platform::KeyValueStore& storage = engine().Storage();
    storage.SetInt(kGiftOnlineKey, 1);
    checkFirtOpen = false;
    totalTime = static_cast<float>(kPeriodSeconds);
    storage.SetInt(kTimeOnlineKey, kPeriodSeconds);
}

void GiftOnlineManager::OnApplicationPause(bool paused) {
    if (paused && IsInstance()) SaveTime();
}

void GiftOnlineManager::OnApplicationQuit() {
    if (IsInstance()) SaveTime();
}

void GiftOnlineManager::SaveTime() {
    platform::KeyValueStore& storage = engine().Storage();
    // The countdown stops within one frame's time below 0 and never starts above 900: the cast is safe.
    storage.SetInt(kTimeOnlineKey, static_cast<int>(totalTime));
    storage.Flush();
}

}  // namespace aura
