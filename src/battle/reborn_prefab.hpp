#pragma once
// The continue offer's scene objects: the lost fight dimmed in red behind a centred panel with the
// countdown dial, its bar, the two revive buttons and the decline button.
#include "core/engine_names.hpp"

namespace aura {

/// The pooled "Reborn" object with its reborn view. Btn_zeni calls OnRebornDiamond, Btn_ads OnReborn,
/// Btn_nothanks OnBack.
GameObject* BuildRebornView(Engine& engine);

}  // namespace aura
