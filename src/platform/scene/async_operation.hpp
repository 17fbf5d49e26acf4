#pragma once
// Progress of one asynchronous scene load. Progress runs from 0 to 0.9 while the scene loads, stays at
// 0.9 while activation is held back, and becomes 1 (with isDone) in the end-of-frame step in which
// the new scene replaces the old one.
#include "platform/core/event.hpp"

namespace platform {

class AsyncOperation {
public:
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    int buildIndex() const { return buildIndex_; }

    /// False holds the finished load at 0.9 until set back to true.
    bool allowSceneActivation = true;
    /// Raised once, right after the scene-loaded event of this load.
    Event<> completed;

private:
    friend class SceneManager;
    int buildIndex_ = -1;
    float progress_ = 0.0f;
    double elapsed_ = 0.0;
    double minimumSeconds_ = 0.0;
    bool immediate_ = false;
    bool done_ = false;
};

}  // namespace platform
