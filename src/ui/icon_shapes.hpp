#pragma once
// The game's icons, drawn entirely from procedural image shapes (discs, bars, turned squares) so they stay
// crisp at every size and need no art files: the zeni coin, the diamond, the gift box, the claimed
// tick, the padlock, the advert and the booster emblems, and the shape pieces they are made of, for screens that draw icons of their own in the same hand.
//
// Shapes are placed by their centre in the parent's space (y up) and take no taps. Every pointer lives as
// long as the object it was added under. Sizes are pixels on the 1280x720 reference canvas.
#include <cstdint>
#include <string>

#include "core/engine_names.hpp"
#include "core/ui_node.hpp"
#include "platform/ui/alignment.hpp"

namespace platform {
class Image;
}

namespace aura {

// --- pieces
/// A plain rectangle of `size` centred at `centre` of `parent`, in `color`.
platform::Image* AddShape(Engine& engine, GameObject& parent, const std::string& name, Vec2 centre, Vec2 size,
                          Color color);
/// A disc of `diameter` centred at `centre`.
platform::Image* AddRound(Engine& engine, GameObject& parent, const std::string& name, Vec2 centre, float diameter,
                          Color color);
/// A bar with round ends from `from` to `to`.
platform::Image* AddStroke(Engine& engine, GameObject& parent, const std::string& name, Vec2 from, Vec2 to,
                           float thickness, Color color);
/// A square of side `side` turned by `degrees` about its centre.
platform::Image* AddTurnedSquare(Engine& engine, GameObject& parent, const std::string& name, Vec2 centre, float side,
                                 float degrees, Color color);
/// Gives `image` a vertical gradient from `top` to `bottom`.
void Shade(platform::Image& image, Color top, Color bottom);
/// A picture on `object` itself, filling its rect, shaded from `top` to `bottom` with corners of `radius`.
platform::Image* AddShadedFace(GameObject& object, Color top, Color bottom, float radius);
/// A rim of `width` in `color`, drawn inside `image`'s rect.
void SetRim(platform::Image& image, float width, Color color);
/// The square holder of an icon, of side `size`, placed as RectTransform::AnchorAt places a node: its own
/// `where` point at `offset` from `parent`'s.
GameObject& IconNode(Engine& engine, GameObject& parent, const std::string& name, platform::Alignment where,
                     Vec2 offset, float size);

// --- icons: each is an IconNode named `name` (the drawing keeps inside it); each answers that node.
GameObject* AddZeniCoin(Engine& engine, GameObject& parent, const std::string& name, platform::Alignment where,
                        Vec2 offset, float size);
GameObject* AddDiamondGem(Engine& engine, GameObject& parent, const std::string& name, platform::Alignment where,
                          Vec2 offset, float size);
GameObject* AddGiftBox(Engine& engine, GameObject& parent, const std::string& name, platform::Alignment where,
                       Vec2 offset, float size);
/// A green disc with a white check mark.
GameObject* AddClaimedTick(Engine& engine, GameObject& parent, const std::string& name, platform::Alignment where,
                           Vec2 offset, float size);
/// A closed padlock: what is not unlocked yet. It is `size` wide and 1.25 times as tall.
GameObject* AddPadlockIcon(Engine& engine, GameObject& parent, const std::string& name, platform::Alignment where,
                           Vec2 offset, float size);
/// A red screen with a white play mark: "watch an advert".
GameObject* AddAdvertIcon(Engine& engine, GameObject& parent, const std::string& name, platform::Alignment where,
                          Vec2 offset, float size);

/// The three boosters a fighter can take into a fight.
enum class BoosterMark : std::uint8_t { Power, Hp, Ki };
/// A booster's emblem on a round badge: a burst for power, a heart for HP, a bolt for KI. Unlike the
/// icons above it answers the badge (the node's only child), which screens tint and pulse.
platform::Image* AddBoosterBadge(Engine& engine, GameObject& parent, const std::string& name, BoosterMark kind,
                                 platform::Alignment where, Vec2 offset, float size);

}  // namespace aura
