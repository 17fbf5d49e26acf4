#pragma once
// Shakes the camera on heavy hits. Sits on the child of the camera rig that holds the camera, so the
// rig's follow step and the shake never fight over one transform. Runs on scaled game time: a shake
// asked for while the game is paused waits for time to resume.
#include "core/engine_names.hpp"

namespace aura {

class CameraShake : public Component {
public:
    /// The object whose local position and rotation are shaken; none means this component's own
    /// object (taken when it wakes). Owned by the scene; must be this object or below the rig.
    Ref<GameObject> camTransform;
    float shakeDuration = 0.0f;   ///< seconds of shaking left
    float shakeAmount = 0.0f;     ///< current amplitude in world units (and degrees of roll)
    float maxShakeAmount = 0.7f;  ///< amplitude of a normal shake
    Vec3 originalPos;             ///< rest position, the local position when this became active

    /// A normal shake: 0.3 s at full amplitude.
    void Shake();
    /// A light shake: 0.15 s at half amplitude.
    void ShakeShort();

protected:
    void Awake() override;
    void OnEnable() override;
    /// The shake step; does nothing while the time scale is 0.
    void Update() override;
};

}  // namespace aura
