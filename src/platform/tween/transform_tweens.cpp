/*
 * Builds tweens whose getter and setter work on one object's Transform through a raw pointer. Each
 * is passed through TieToObject(), whose liveness check the manager runs before it steps or
 * completes the tween; that check is what guards the pointer once the object is destroyed.
 */
#include "platform/tween/transform_tweens.hpp"

#include "platform/object/game_object.hpp"
#include "platform/object/ref.hpp"
#include "platform/tween/tween_manager.hpp"

namespace platform {

TweenHandle TieToObject(TweenHandle tween, GameObject& object) {
    // Held by value in the closure, the Ref can still be tested after the object is destroyed,
    // which a captured reference could not.
    const Ref<GameObject> ref(&object);
    return tween.SetTarget(object.Handle().Key(), [ref] { return static_cast<bool>(ref); });
}

TweenHandle TweenMove(TweenManager& tweens, GameObject& object, Vec3 worldTarget, float duration) {
    Transform* t = &object.transform();
    // World position goes through Position() and SetPosition(), while the local variants below
    // read and write the fields directly.
    return TieToObject(tweens.ToVec3([t] { return t->Position(); }, [t](Vec3 v) { t->SetPosition(v); }, worldTarget,
                                     duration),
                       object);
}

TweenHandle TweenLocalMove(TweenManager& tweens, GameObject& object, Vec3 localTarget, float duration) {
    Transform* t = &object.transform();
    return TieToObject(
        tweens.ToVec3([t] { return t->localPosition; }, [t](Vec3 v) { t->localPosition = v; }, localTarget, duration),
        object);
}

TweenHandle TweenScale(TweenManager& tweens, GameObject& object, Vec3 target, float duration) {
    Transform* t = &object.transform();
    return TieToObject(
        tweens.ToVec3([t] { return t->localScale; }, [t](Vec3 v) { t->localScale = v; }, target, duration), object);
}

TweenHandle TweenRotate(TweenManager& tweens, GameObject& object, float degrees, float duration) {
    Transform* t = &object.transform();
    return TieToObject(
        tweens.To([t] { return t->localRotation; }, [t](float v) { t->localRotation = v; }, degrees, duration),
        object);
}

}  // namespace platform
