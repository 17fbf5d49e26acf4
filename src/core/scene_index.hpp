#pragma once
// Scenes by build index.

namespace aura {

struct SceneIndex {
    static constexpr int BootScene = 0;
    static constexpr int EmptyScene = 1;
    static constexpr int MainScene = 2;
    static constexpr int Battle = 3;
};

}  // namespace aura
