#pragma once
// Tweens of an object's transform. Each is keyed to the object (KillTarget(object.Handle().Key())
// ends them) and stops silently if the object is destroyed mid-way.
#include "platform/math/vec.hpp"
#include "platform/tween/tween_handle.hpp"

namespace platform {

class GameObject;
class TweenManager;

/// Key and liveness check that tie a tween to `object`.
TweenHandle TieToObject(TweenHandle tween, GameObject& object);

TweenHandle TweenMove(TweenManager& tweens, GameObject& object, Vec3 worldTarget, float duration);
TweenHandle TweenLocalMove(TweenManager& tweens, GameObject& object, Vec3 localTarget, float duration);
TweenHandle TweenScale(TweenManager& tweens, GameObject& object, Vec3 target, float duration);
/// Turns the local rotation to `degrees` (no wrapping: 720 turns twice).
TweenHandle TweenRotate(TweenManager& tweens, GameObject& object, float degrees, float duration);

}  // namespace platform
