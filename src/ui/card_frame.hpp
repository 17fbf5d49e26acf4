#pragma once
// The one face every card, panel, chip and button of the game wears, so menus, dialogs and the screens
// around a fight read as one hand: a rounded body shaded from top to bottom, a rim drawn inside the
// rect, and a soft drop shadow, all taken from a small CardStyle. Screens pick a style below (or shade
// one of them in their own colours) instead of setting the image's dressing field by field.
//
// Every builder adds elements under the object it is given; every pointer lives as long as that object.
// Sizes are pixels on the 1280x720 reference canvas.
#include <string>

#include "core/engine_names.hpp"
#include "core/ui_node.hpp"
#include "platform/ui/alignment.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/rect_transform.hpp"

namespace platform {
class Image;
class Text;
}  // namespace platform

namespace aura {

/// How a card looks. The rim and the body stay inside the card's rect; only the shadow spills out.
struct CardStyle {
    Color top = Color::Hex(0x2f2878);
    Color bottom = Color::Hex(0x120e33);
    Color rim = Color::Hex(0x8a7bff);
    float rimWidth = 3.0f;
    float radius = 26.0f;
    /// A clear colour draws no shadow.
    Color shadowColor = Color::Hex(0x000000, 0.6f);
    Vec2 shadowOffset{0.0f, -10.0f};
    float shadowSoftness = 28.0f;
};

// The game's type colours: headings in gold on a dark outline, body text in a pale lilac.
inline constexpr Color kHeadingColor = Color::Hex(0xffe27a);
inline constexpr Color kInkColor = Color::Hex(0x1a0f3a);
inline constexpr Color kBodyTextColor = Color::Hex(0xebe8ff);
inline constexpr Color kDimTextColor = Color::Hex(0xa9a3d9);

/// The big panel of a dialog or a screen: deep violet with a light rim and a long shadow.
inline constexpr CardStyle kPanelCard{};
/// A small raised card inside a panel (a day, a task, a stat); screens shade it in their own colours.
inline constexpr CardStyle kTileCard{.rimWidth = 2.5f, .radius = 18.0f, .shadowColor = Color::Hex(0x000000, 0.45f),
                                     .shadowOffset = {0.0f, -5.0f}, .shadowSoftness = 12.0f};
/// A flat, see-through card laid over a busy backdrop (the roster, the stage cards).
inline constexpr CardStyle kInsetCard{.top = Color::Hex(0x0c0a24, 0.74f), .bottom = Color::Hex(0x0c0a24, 0.74f),
                                      .rim = Color::Hex(0x8a7bff, 0.55f), .rimWidth = 2.0f, .radius = 22.0f,
                                      .shadowColor = Color::Clear()};
/// The dark capsule a balance or a count sits in; its rim says what it counts.
inline constexpr CardStyle kChipCard{.top = Color::Hex(0x07061a, 0.78f), .bottom = Color::Hex(0x07061a, 0.78f),
                                     .rim = Color::Hex(0xffd45c), .rimWidth = 2.0f, .radius = 29.0f,
                                     .shadowColor = Color::Clear()};
/// The band along a screen's top edge: square, rimless, casting its shadow on what scrolls beneath.
inline constexpr CardStyle kBarCard{.top = Color::Hex(0x1d1650, 0.94f), .bottom = Color::Hex(0x0c0a24, 0.92f),
                                    .rim = Color::Clear(), .rimWidth = 0.0f, .radius = 0.0f,
                                    .shadowColor = Color::Hex(0x000000, 0.45f), .shadowOffset = {0.0f, -6.0f},
                                    .shadowSoftness = 14.0f};
/// The bright line under that band.
inline constexpr Color kBarLineColor = Color::Hex(0x8a7bff, 0.8f);
inline constexpr float kBarLineHeight = 3.0f;
/// Every button's body; ButtonCard shades it.
inline constexpr CardStyle kButtonCard{.rimWidth = 2.5f, .radius = 20.0f, .shadowColor = Color::Hex(0x000000, 0.5f),
                                       .shadowOffset = {0.0f, -5.0f}, .shadowSoftness = 10.0f};

/// `style` in other colours.
constexpr CardStyle Shaded(CardStyle style, Color top, Color bottom, Color rim) {
    style.top = top;
    style.bottom = bottom;
    style.rim = rim;
    return style;
}
/// `style` with corners of `radius`.
constexpr CardStyle Rounded(CardStyle style, float radius) {
    style.radius = radius;
    return style;
}

/// Dresses `image` in `style`. Leaves whether it takes taps alone.
void PaintCard(platform::Image& image, const CardStyle& style);

/// A card named `name` placed at `where` of `parent` with `offset` and `size` (layout space, y up). It
/// takes taps (blocking what lies beneath) unless the caller turns that off.
platform::Image* AddCard(Engine& engine, GameObject& parent, const std::string& name, platform::Alignment where,
                         Vec2 offset, Vec2 size, const CardStyle& style);

/// The same card stretched over `parent` less `margins`.
platform::Image* AddStretchedCard(Engine& engine, GameObject& parent, const std::string& name,
                                  platform::UiMargins margins, const CardStyle& style);

/// The colours of one kind of button: its body and its label.
struct ButtonLook {
    Color top;
    Color bottom;
    Color border;
    Color text;
    /// A clear colour draws the label without an outline.
    Color outline;
};

/// Warm and bright: the answer a screen expects.
inline constexpr ButtonLook kGoldButton{Color::Hex(0xffd45c), Color::Hex(0xff7a1a), Color::Hex(0xfff0b0),
                                        Color::Hex(0x3a1600), Color::Clear()};
/// Royal violet: a section of the game, a real choice.
inline constexpr ButtonLook kVioletButton{Color::Hex(0x6d52ff), Color::Hex(0x33198f), Color::Hex(0xbcaeff),
                                          Color::White(), Color::Hex(0x1a0f3a)};
/// Cool and quiet: backing out, a small control.
inline constexpr ButtonLook kSlateButton{Color::Hex(0x5b5f9c), Color::Hex(0x2c2f5e), Color::Hex(0xa8adf0),
                                         Color::White(), Color::Hex(0x141633)};
/// Cool blue: moving about.
inline constexpr ButtonLook kBlueButton{Color::Hex(0x5b7fe0), Color::Hex(0x2c3f8e), Color::Hex(0xb4c8ff),
                                        Color::White(), Color::Hex(0x111a40)};
/// Sky blue: a round badge button.
inline constexpr ButtonLook kSkyButton{Color::Hex(0x4bb8ff), Color::Hex(0x2450c8), Color::Hex(0xd4eeff),
                                       Color::White(), Color::Hex(0x0e1a48)};
/// Red: closing.
inline constexpr ButtonLook kRedButton{Color::Hex(0xff6b5c), Color::Hex(0xc0262e), Color::Hex(0xffc2b8),
                                       Color::White(), Color::Hex(0x4a0a10)};
/// Fresh green: watching an advert for something.
inline constexpr ButtonLook kGreenButton{Color::Hex(0x7cf08a), Color::Hex(0x1f9e48), Color::Hex(0xd8ffd8),
                                         Color::Hex(0x07320f), Color::Clear()};

/// The button body of `look` with corners of `radius`.
constexpr CardStyle ButtonCard(const ButtonLook& look, float radius) {
    return Rounded(Shaded(kButtonCard, look.top, look.bottom, look.border), radius);
}

/// How every button of the game shows a press and a refusal: darker while held, greyed and faded while
/// it cannot be pressed.
inline constexpr Color kButtonPressedTint{0.76f, 0.76f, 0.8f, 1.0f};
inline constexpr Color kButtonDisabledTint{0.62f, 0.62f, 0.68f, 0.8f};

struct ButtonFace {
    platform::Button* button = nullptr;
    /// The body, which takes the taps and wears the press and disabled tints.
    platform::Image* image = nullptr;
};

/// Makes `object` (already sized) a button wearing `style`.
ButtonFace AddButtonFace(GameObject& object, const CardStyle& style);

/// A built button: what the screens' button builders answer.
struct LabelledButton {
    platform::Button* button = nullptr;
    /// The child "Label" (for a round badge the caption under it); null for a button built without one.
    platform::Text* label = nullptr;
    /// The button's own face, which takes the taps.
    platform::Image* face = nullptr;
};

/// The smallest type a label may shrink to and still be read on a phone; only badges go below it.
inline constexpr int kMinReadableFontSize = 16;

/// The one-line label "Label" of a button, stretched over `button` less `margins`, in `look`'s colours,
/// `fontSize` at most, shrinking to fit but never under kMinReadableFontSize.
platform::Text* AddButtonLabel(Engine& engine, GameObject& button, const std::string& text, const ButtonLook& look,
                               int fontSize, platform::UiMargins margins);

/// Makes `button` call `handler` on `target` for as long as the target lives.
template <typename T>
void BindClick(platform::Button& button, T& target, void (T::*handler)()) {
    button.onClick.AddListener([self = Ref<T>(&target), handler] {
        if (T* live = self.Get()) (live->*handler)();
    });
}

}  // namespace aura
