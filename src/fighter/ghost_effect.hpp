#pragma once
// The after-image trail of fast moves (lunges, the strong dash, flights after a hard hit): while running
// it leaves a frozen copy of the fighter's pose every few frames, drawn in the fighter's ghost colour,
// and each copy fades out over a few frames and goes back to the pool. A teleport leaves a single copy
// where the fighter vanished.
//
// Lives on the fighter; the states call RunGhostFx(ghostColor), StopGhostFx() and LeaveImage(ghostColor)
// through PlayerMoveFx. The copies come from the "fx_ghost" template of the fight's effect pool
// (registered with 10 copies). Images are taken after every state has run its frame, so one started
// this frame shows this frame, in the pose the fighter ends the frame in.
#include <string>
#include <vector>

#include "core/engine_names.hpp"
#include "fighter/ghost_image_fx.hpp"

namespace platform {
class SkeletonAnimation;
}

namespace aura {

class GhostEffect final : public Component {
public:
    std::string ghostTemplate = "fx_ghost";
    /// Frames between two after-images (the frame counter cycles 2, 1, 0).
    int spawnInterval = 3;
    /// After-images alive at once; each fades from the trail alpha to nothing over
    /// spawnInterval * trailLength frames.
    int trailLength = 3;
    /// The body whose pose is copied; when none, the first one at or below this object.
    Ref<platform::SkeletonAnimation> source;

    /// Starts (or re-tints) the trail; `colour`'s alpha is the newest after-image's alpha.
    void RunGhostFx(Color colour);
    /// No new after-images; those shown fade out as usual.
    void StopGhostFx() { isRun_ = false; }
    /// One after-image now, of the pose the fighter stands in at this moment (before a teleport moves
    /// it), in `colour`; it fades like a trail's. Re-tints a running trail too.
    void LeaveImage(Color colour);
    bool IsRunning() const { return isRun_; }
    /// The after-images shown now, newest first.
    std::vector<GhostImageFx*> Trail() const;

protected:
    void LateUpdate() override;
    /// Nothing of the trail outlives the fighter or stays frozen on screen while it is inactive.
    void OnDisable() override;

private:
    struct TrailEntry {
        Ref<GhostImageFx> image;
        int age = 0;  ///< frames since it was taken
    };

    void TakeColour(Color colour);
    void EnsureTemplate();
    /// Adds an image of the body's current pose, counted `age` frames old.
    void SpawnImage(int age);
    void Release(TrailEntry& entry);
    int LifeFrames() const;

    Color ghostColor_ = Color(1.0f, 1.0f, 1.0f, 0.5f);
    float trailAlpha_ = 0.5f;
    bool isRun_ = false;
    int frameCounter_ = 0;
    std::vector<TrailEntry> trail_;  ///< newest first
};

}  // namespace aura
