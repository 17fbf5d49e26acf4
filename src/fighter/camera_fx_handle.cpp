#include "fighter/camera_fx_handle.hpp"

#include <cmath>

#include "platform/render/renderer.hpp"

namespace aura {

namespace {

constexpr float kFollowZ = -30.0f;
// How far a fighter's drawing reaches from its root (the centre of its body box), reaching arms, hair
// and the glow at its feet included: the framing keeps this much of the view round each fighter.
constexpr float kFighterReachX = 45.0f;
constexpr float kFighterReachY = 55.0f;
constexpr float kStageOverscanSide = 20.0f;
constexpr float kStageOverscanGround = 60.0f;
constexpr float kStageOverscanSky = 20.0f;
constexpr float kZoomRate = 7.0f;
constexpr float kMoveStep = 10.0f;
constexpr float kSnapDistanceSq = kMoveStep * kMoveStep;

/// One axis of the follow target for a view `half` wide either side: the midpoint while both fighters,
/// with `reach` round each, fit in it; else the view edge that keeps A whole with B's side in sight.
/// The test is on the view the camera is zooming to, not on where the rig happens to be: a rig still
/// catching up after a knock-back must not give up on the midpoint and cut A at the edge.
float FrameAxis(float a, float b, float half, float reach) {
    if (std::fabs(a - b) + 2.0f * reach <= 2.0f * half) return (a + b) * 0.5f;
    return a > b ? a + reach - half : a - reach + half;
}

/// Keeps [x - half, x + half] inside [low, high]; the upper bound wins when the range is too narrow.
float ClampView(float x, float half, float low, float high) {
    if (x - half < low) x = low + half;
    if (x + half > high) x = high - half;
    return x;
}

}  // namespace

CameraFxHandle* CameraFxHandle::CreateRig(Engine& engine) {
    GameObject* rig = engine.CreateGameObject("CameraRig");
    rig->transform().localPosition = Vec3(0.0f, 0.0f, kFollowZ);
    GameObject* lens = engine.CreateGameObject("MainCamera", rig);
    lens->AddComponent<platform::Camera>()->orthographicSize = kCloseSize;
    lens->AddComponent<CameraShake>();
    return rig->AddComponent<CameraFxHandle>();
}

void CameraFxHandle::SetP(Transform& p1_, Transform& p2_) {
    mapInfo = MapInfo::Find(engine());
    _trans = &transform();
    targetPosition = _trans->Position();
    targetOrthographicSize = kCloseSize;
    mainCamera = GetComponentInChildren<platform::Camera>();
    if (!mainCamera) mainCamera = engine().FindObjectOfType<platform::Camera>();
    shake = GetComponentInChildren<CameraShake>();
    playerP1 = &p1_.gameObject();
    npcP2 = &p2_.gameObject();
    showOnlyP1 = false;
    showOnlyP2 = false;
    const Vec2 screen = ScreenSize();
    minCamHeight = minCamWidth * screen.y / screen.x;
    isInitDone = true;
}

void CameraFxHandle::ShowP1() {
    showOnlyP1 = true;
    showOnlyP2 = false;
}

void CameraFxHandle::ShowP2() {
    showOnlyP1 = false;
    showOnlyP2 = true;
}

void CameraFxHandle::ResetShow() {
    showOnlyP1 = false;
    showOnlyP2 = false;
}

void CameraFxHandle::ShakeNormal() {
    if (CameraShake* s = shake.Get()) s->Shake();
}

void CameraFxHandle::ShakeShort() {
    if (CameraShake* s = shake.Get()) s->ShakeShort();
}

void CameraFxHandle::LateUpdate() {
    if (isInitDone) UpdateOffset();
}

void CameraFxHandle::UpdateOffset() {
    platform::Camera* camera = mainCamera.Get();
    GameObject* p1 = playerP1.Get();
    GameObject* p2 = npcP2.Get();
    if (!camera || !p1 || !p2 || !_trans) return;

    const Vec3 p1Pos = p1->transform().Position();
    const Vec3 p2Pos = p2->transform().Position();
    Vec3 a = p1Pos;
    Vec3 b = p2Pos;
    if (showOnlyP1) {
        b = p1Pos;
    } else if (showOnlyP2) {
        a = p2Pos;
        b = p2Pos;
    }

    const bool apart = std::fabs(a.y - b.y) > minCamHeight || std::fabs(a.x - b.x) > minCamWidth;
    targetOrthographicSize = apart ? kWideSize : kCloseSize;

    const Vec2 screen = ScreenSize();
    const float aspect = screen.x / screen.y;
    const float h = camera->orthographicSize;
    const float halfW = h * aspect;
    const Vec3 c = _trans->Position();

    float x = FrameAxis(a.x, b.x, targetOrthographicSize * aspect, kFighterReachX);
    float y = FrameAxis(a.y, b.y, targetOrthographicSize, kFighterReachY);
    if (const MapInfo* stage = mapInfo.Get()) {
        x = ClampView(x, halfW, stage->left - kStageOverscanSide, stage->right + kStageOverscanSide);
        y = ClampView(y, h, stage->ground - kStageOverscanGround, stage->sky + kStageOverscanSky);
    }
    targetPosition = Vec3(x, y, kFollowZ);

    const float t = platform::Clamp01(engine().Time().deltaTime * kZoomRate);
    camera->orthographicSize = h + (targetOrthographicSize - h) * t;

    const Vec3 d = targetPosition - c;
    const float distanceSq = d.SqrLength();
    // The step is per frame, not per second: the follow keeps its pace in slow motion.
    if (distanceSq <= kSnapDistanceSq) {
        _trans->SetPosition(targetPosition);
    } else {
        _trans->SetPosition(c + d * (kMoveStep / std::sqrt(distanceSq)));
    }
}

Vec2 CameraFxHandle::ScreenSize() const {
    const Vec2 size = engine().GetBackend().GetRenderer().CanvasSize();
    // A zero-sized canvas (a minimised window) must not turn the view into NaNs.
    return size.x > 0.0f && size.y > 0.0f ? size : Vec2{1280.0f, 720.0f};
}

}  // namespace aura
