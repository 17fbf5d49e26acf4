#pragma once
// The boot scene's holder of the loading screens, kept across every scene change. Its references are
// set when the boot scene is built and live as long as the boot scene's kept objects do.
#include "core/engine_names.hpp"
#include "core/singleton_mono.hpp"
#include "platform/ui/material.hpp"

namespace aura {

class LoadBattle;
class LoadMainMenu;
class LoadUIView;

class GlobalGUI : public SingletonMono<GlobalGUI> {
public:
    /// The loading screen into a fight; the fight's opening fades it out (HideLoadBattle).
    Ref<LoadBattle> loadBattle;
    /// The loading panel between the boot, menu and fight scenes.
    Ref<LoadMainMenu> loadMainMenu;
    /// The overlay that covers a view change.
    Ref<LoadUIView> loadUIView;
    /// Put on the pictures of locked items (Image::material).
    const platform::Material* GrayscaleMaterial = &kGrayscale;

private:
    static constexpr platform::Material kGrayscale{.grayscale = true};
};

}  // namespace aura
