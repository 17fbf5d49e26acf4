#include "fighter/camera_shake.hpp"

#include "platform/system/random_source.hpp"

namespace aura {

namespace {

constexpr float kNormalDuration = 0.3f;
constexpr float kShortDuration = 0.15f;
constexpr float kShortAmountFactor = 0.5f;
constexpr float kAmountFallPerSecond = 2.0f;
/// Frame times summed in floats leave a sliver of a shake's duration after its last whole frame; a
/// 0.3 s shake must end after 9 frames at 30 per second, not run a tenth nearly at rest.
constexpr float kDurationEpsilon = 1e-4f;

}  // namespace

void CameraShake::Shake() {
    shakeDuration = kNormalDuration;
    shakeAmount = maxShakeAmount;
}

void CameraShake::ShakeShort() {
    shakeAmount = maxShakeAmount * kShortAmountFactor;
    shakeDuration = kShortDuration;
}

void CameraShake::Awake() {
    if (!camTransform) camTransform = &gameObject();
}

void CameraShake::OnEnable() {
    if (GameObject* shaken = camTransform.Get()) originalPos = shaken->transform().localPosition;
}

void CameraShake::Update() {
    const platform::FrameTime& time = engine().Time();
    if (time.timeScale == 0.0f) return;
    GameObject* shaken = camTransform.Get();
    if (!shaken) return;
    Transform& t = shaken->transform();
    if (shakeDuration > kDurationEpsilon) {
        platform::RandomSource& random = engine().Random();
        t.localPosition = originalPos + random.InsideUnitSphere() * shakeAmount;
        t.localRotation = random.Value() * shakeAmount;
        shakeDuration -= time.deltaTime;
        shakeAmount -= kAmountFallPerSecond * time.deltaTime;
    } else {
        shakeDuration = 0.0f;
        t.localPosition = originalPos;
        t.localRotation = 0.0f;
    }
}

}  // namespace aura
