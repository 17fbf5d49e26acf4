#include "fighter/dust_fx.hpp"

namespace aura {

void DustFx::Build(FxMesh& mesh, float t) {
    mesh.SetLayer(FxMesh::Layer::Solid);
    const float out = 1.0f - (1.0f - t) * (1.0f - t);
    const float fade = (1.0f - t) * (t < 0.1f ? t / 0.1f : 1.0f);
    const Color shade = LerpColor(style.tint, Color::Hex(0x7A6A58, style.tint.a), 0.45f);
    for (int i = 0; i < style.puffCount; ++i) {
        const float h0 = FxHash(Seed(), i);
        const float dir = style.bothWays ? (i % 2 == 0 ? 1.0f : -1.0f) : -1.0f;
        const float x0 = (h0 - 0.5f) * style.spread * 2.0f;
        const float x = x0 + dir * style.drift * out * (0.6f + 0.6f * FxHash(Seed(), i + 10));
        const float r = style.puffRadius * (0.7f + 0.6f * FxHash(Seed(), i + 20)) * (1.0f + (style.growth - 1.0f) * out);
        const float y = r * 0.6f + style.rise * out * (0.5f + FxHash(Seed(), i + 30));
        // A darker underside under a lighter top gives the puff its roundness.
        mesh.Disc({x, y - r * 0.15f}, Vec2{r, r * 0.85f}, Tinted(shade, 0.8f * fade), Tinted(shade, 0.0f), 16);
        mesh.Disc({x - r * 0.2f, y + r * 0.15f}, Vec2{r * 0.7f, r * 0.6f}, Tinted(style.tint, 0.9f * fade),
                  Tinted(style.tint, 0.0f), 16);
    }
}

}  // namespace aura
