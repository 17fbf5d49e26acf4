#pragma once
// The fight camera: one per fight scene, on the camera rig object. The rig holds a child with the
// orthographic `platform::Camera` and the `CameraShake`; the rig itself is what the follow step moves.
//
// How the fight controller hands the fighters over: once both fighters exist it calls
// `CameraFxHandle::I()->SetP(player.transform(), npc.transform())` with the two fighters' root
// transforms. Only their positions are read, each frame, so the camera needs nothing of the fighter
// classes; a fighter destroyed mid-fight simply stops the follow until `SetP` is called again.
#include "core/singleton_mono.hpp"
#include "fighter/camera_shake.hpp"
#include "fighter/map_info.hpp"
#include "platform/render/camera.hpp"

namespace aura {

class CameraFxHandle : public SingletonMono<CameraFxHandle> {
public:
    static constexpr float kCloseSize = 130.0f;  ///< orthographic size while the fighters are close
    static constexpr float kWideSize = 175.0f;   ///< orthographic size once they are far apart

    /// A new camera rig, active, as a root of the current scene: "CameraRig" with this handle at (0, 0, -30)
    /// and its child "MainCamera" with the orthographic camera (at the close size) and the shaker.
    static CameraFxHandle* CreateRig(Engine& engine);

    Ref<platform::Camera> mainCamera;
    Ref<CameraShake> shake;
    Transform* _trans = nullptr;  ///< the rig's own transform, set by SetP; lives as long as this
    Ref<GameObject> playerP1;
    Ref<GameObject> npcP2;
    bool isInitDone = false;
    float verticalSize = 0.0f;
    float horizontalSize = 0.0f;
    float minCamHeight = 0.0f;    ///< vertical separation that switches to the wide view
    float minCamWidth = 180.0f;   ///< horizontal separation that switches to the wide view
    Ref<MapInfo> mapInfo;
    Vec3 targetPosition;
    float targetOrthographicSize = kCloseSize;
    bool showOnlyP1 = false;
    bool showOnlyP2 = false;

    /// Starts the camera: called once by the fight controller after both fighters exist (see the file
    /// comment). Finds the stage's `MapInfo` (none: the view is not clamped), the camera and the shaker
    /// among the rig's children (the camera falls back to the scene's main one), clears both show-only
    /// flags and aims at the rig's current position with the close zoom.
    void SetP(Transform& p1_, Transform& p2_);

    /// Frame only the player / only the computer fighter (end-of-fight close-ups); ResetShow frames both.
    void ShowP1();
    void ShowP2();
    void ResetShow();

    /// Shakes through the rig's `CameraShake`; nothing without one.
    void ShakeNormal();
    void ShakeShort();

    /// The follow step below; public so a fight controller can settle the view at once after a cut.
    /// At rest the view holds both fighters whole (their drawings, not just their roots) whenever they
    /// fit in the view at the zoom being eased to; fighters too far apart for it keep the player whole
    /// at the edge facing the opponent. The stage bounds win over both.
    void UpdateOffset();

protected:
    /// After every fighter has moved this frame: the follow step, once `SetP` has run.
    void LateUpdate() override;

private:
    Vec2 ScreenSize() const;
};

}  // namespace aura
