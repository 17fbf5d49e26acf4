/*
 * Scrolls a stage layer by total game time: at speed 0.5, ten seconds give offset 5.
 */
#include "fighter/parallax.hpp"

namespace aura {

void Parallax::Awake() {
    if (!layer) layer = GetComponent<StageLayer>();
}

void Parallax::Update() {
    offset.x = static_cast<float>(engine().Time().time) * speed;
    if (StageLayer* target = layer.Get()) target->textureOffset = offset;
}

}  // namespace aura
