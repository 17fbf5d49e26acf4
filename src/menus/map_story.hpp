#pragma once
// The fight's backdrop in story mode: each chapter of the story is fought in a place of its own, painted
// over the story stage. Outside story mode the stage keeps its own art.
//
// A component of the fight scene, built by BuildMapStory with the rest of that scene and destroyed with
// it. Its backgrounds are its children.
#include <array>

#include "core/engine_names.hpp"

namespace aura {

class MapStory : public Component {
public:
    static constexpr int kBackgroundCount = 5;

    /// 0: the stage's own art (outside story mode); 1 to 4: the places of chapters 1 to 4.
    std::array<Ref<GameObject>, kBackgroundCount> MAP;

protected:
    /// Shows the one background of this fight and hides the others: by the chapter of "STORYNOW" in
    /// story mode, else MAP[0].
    void Start() override;
};

}  // namespace aura
