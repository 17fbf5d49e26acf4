#pragma once
// The pieces the daily reward, daily task and booster dialogs are built from, so the three share one
// look: the game's cards and pill buttons (ui/card_frame.hpp) in the daily colours, and the booster
// emblems of the game's icons (ui/icon_shapes.hpp); this header brings both along.
//
// Every builder adds elements under the object it is given and answers what the prefab goes on to wire;
// every pointer lives as long as that object. Sizes are pixels on the 1280x720 reference canvas.
#include <string>

#include "core/engine_names.hpp"
#include "core/ui_node.hpp"
#include "menus/dialog_enemy_story.hpp"
#include "platform/ui/alignment.hpp"
#include "ui/card_frame.hpp"
#include "ui/icon_shapes.hpp"

namespace platform {
class Button;
class Image;
class Text;
}  // namespace platform

namespace aura {

/// The colours of a card or pill: a vertical gradient and its border.
struct DailyFace {
    Color top;
    Color bottom;
    Color border;
};

/// A day or task not reached yet: deep and quiet.
inline constexpr DailyFace kDailyDimFace{Color::Hex(0x2a2462), Color::Hex(0x1a1540), Color::Hex(0x4d4596)};
/// A day reached: warm violet with a gold rim.
inline constexpr DailyFace kDailyLitFace{Color::Hex(0x6a4fd8), Color::Hex(0x3a2a8c), Color::Hex(0xffd45c)};
/// Claim and use: hot gold.
inline constexpr DailyFace kDailyGoldFace{Color::Hex(0xffd45c), Color::Hex(0xff7a1a), Color::Hex(0xfff0b0)};
/// Done: fresh green.
inline constexpr DailyFace kDailyDoneFace{Color::Hex(0x5fdc7a), Color::Hex(0x1f8f46), Color::Hex(0xc4ffd2)};
/// Waiting: slate.
inline constexpr DailyFace kDailyWaitFace{Color::Hex(0x4a4e78), Color::Hex(0x2c2f52), Color::Hex(0x7d82b8)};

inline constexpr Color kDailyTitleColor = kHeadingColor;
inline constexpr Color kDailyTextColor = kBodyTextColor;
inline constexpr Color kDailyDimText = kDimTextColor;
inline constexpr Color kDailyInk = kInkColor;

/// A tile card (kTileCard) named `name` at `where` of `parent`, shaded by `face`, with corners of
/// `radius`. It takes no taps.
platform::Image* AddDailyCard(Engine& engine, GameObject& parent, const std::string& name, platform::Alignment where,
                              Vec2 offset, Vec2 size, const DailyFace& face, float radius);

/// A label node named `name` at `where` of `parent`.
platform::Text* AddDailyLabel(Engine& engine, GameObject& parent, const std::string& name, const std::string& text,
                              platform::Alignment where, Vec2 offset, Vec2 size, const TextLook& look,
                              platform::Alignment alignment = platform::Alignment::Center);

/// A pill button named `name` with a child "Label" showing `label`. Nothing listens yet.
using DailyPill = LabelledButton;
DailyPill AddDailyPill(Engine& engine, GameObject& parent, const std::string& name, const std::string& label,
                       platform::Alignment where, Vec2 offset, Vec2 size, const DailyFace& face, Color text,
                       int fontSize);

/// The round red close button ("CloseButton") in the top-right corner of `panel`. Nothing listens yet.
platform::Button* AddDailyCloseButton(Engine& engine, GameObject& panel);

/// The emblem of one booster kind on a round badge: a burst for power, a heart for HP, a bolt for KI.
/// Answers the badge.
platform::Image* AddBoosterEmblem(Engine& engine, GameObject& parent, const std::string& name, BoosterSlot kind,
                                  platform::Alignment where, Vec2 offset, float size);

}  // namespace aura
