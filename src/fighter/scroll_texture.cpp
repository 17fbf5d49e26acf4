/*
 * Derives the layer's offset from total game time: at speed 0.5, 3 seconds give 1.5 periods.
 */
#include "fighter/scroll_texture.hpp"

#include "fighter/stage_layer.hpp"

namespace aura {

void ScrollTexture::Update() {
    if (auto* layer = GetComponent<StageLayer>()) {
        layer->textureOffset = Vec2(static_cast<float>(engine().Time().time) * scrollSpeed, 0.0f);
    }
}

}  // namespace aura
