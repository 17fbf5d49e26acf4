#pragma once
// One-line marker: its object (with its root) survives scene loads from the moment it starts.
#include "core/engine_names.hpp"

namespace aura {

class KeepAcrossScenes : public Component {
protected:
    void Start() override { engine().DontDestroyOnLoad(&gameObject()); }
};

}  // namespace aura
