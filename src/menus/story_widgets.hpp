#pragma once
// The pieces the story screens are built from, so the map, the opponent panel, the fighter list and the
// stage picker share one look (the game's card face, ui/card_frame.hpp): pill and round buttons,
// rounded panels, discs, and the top bar.
#include <cstdint>
#include <string>

#include "core/engine_names.hpp"
#include "core/ui_node.hpp"
#include "platform/ui/alignment.hpp"
#include "ui/card_frame.hpp"

namespace platform {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace platform

namespace aura {

/// The colours of one kind of button.
using StoryButtonLook = ButtonLook;

/// Warm and bright: the answer a screen expects (fight, use).
inline constexpr StoryButtonLook kStoryGoldButton = kGoldButton;
/// Cool and quiet: moving about, backing out.
inline constexpr StoryButtonLook kStoryBlueButton = kBlueButton;
/// Closing.
inline constexpr StoryButtonLook kStoryRedButton = kRedButton;

// The panels' shared colours.
inline constexpr Color kStoryPanelTop = kPanelCard.top;
inline constexpr Color kStoryPanelBottom = kPanelCard.bottom;
inline constexpr Color kStoryPanelBorder = kPanelCard.rim;
inline constexpr Color kStoryTitleColor = kHeadingColor;
inline constexpr Color kStoryTitleOutline = kInkColor;
inline constexpr Color kStoryTextColor = kBodyTextColor;
inline constexpr Color kStoryDimText = kDimTextColor;

struct StoryButton {
    platform::Button* button = nullptr;
    platform::Image* image = nullptr;
    /// The child "Label"; null for a button built without one.
    platform::Text* label = nullptr;
};

/// A pill button named `name` at `where` of `parent`, with a child "Label" showing `label` (none when
/// `label` is empty). Nothing listens yet.
StoryButton AddStoryButton(Engine& engine, GameObject* parent, const std::string& name, const std::string& label,
                           platform::Alignment where, Vec2 offset, Vec2 size, const StoryButtonLook& look,
                           int fontSize = 28);

/// An Image on `object`, taking taps only when asked: most of the story screens' shapes are dressing.
platform::Image* AddImageTo(GameObject& object, bool takesTaps = false);

/// Shows `value` in `text` while the label lives.
void ShowText(const Ref<platform::Text>& text, const std::string& value);

/// A node of `size` centred on the point `fraction` of its parent ((0,0) bottom-left, (1,1) top-right),
/// so it keeps its place in the picture on wider screens.
platform::RectTransform* UiNodeAtFraction(Engine& engine, const std::string& name, GameObject* parent,
                                          Vec2 fraction, Vec2 size);

/// A disc of `diameter` (a circle as a fully rounded square) filled `color`.
platform::Image* AddDisc(Engine& engine, GameObject* parent, const std::string& name, platform::Alignment where,
                         Vec2 offset, float diameter, Color color);

/// Makes `image` draw only its border: `width` wide in `color`, rounded by `radius`, its inside left
/// clear. (A clear colour would hide the border too, so the body is filled to nothing instead.)
void MakeRing(platform::Image& image, float radius, float width, Color color);

/// A soft glow of `diameter` centred at `where` of `parent` moved by `offset`: a few wider and fainter
/// discs of `color` (its alpha is the glow's strength) laid over `over`, the colour behind the glow,
/// widest first. The discs are opaque, mixed with `over` beforehand: a large translucent disc can show a
/// seam along its triangles in the software renderer. Answers the holder of the discs.
GameObject* AddGlow(Engine& engine, GameObject* parent, const std::string& name, platform::Alignment where,
                    Vec2 offset, float diameter, Color color, Color over);
/// The same glow centred on the point `fraction` of `parent`.
GameObject* AddGlowAtFraction(Engine& engine, GameObject* parent, const std::string& name, Vec2 fraction,
                              float diameter, Color color, Color over);

/// A rounded panel in the cards' panel face (kPanelCard) with corners of `radius`.
platform::Image* AddStoryPanel(Engine& engine, GameObject* parent, const std::string& name,
                               platform::Alignment where, Vec2 offset, Vec2 size, float radius);

/// A label node named `name` at `where` of `parent`.
platform::Text* AddLabel(Engine& engine, GameObject* parent, const std::string& name, const std::string& text,
                         platform::Alignment where, Vec2 offset, Vec2 size, const TextLook& look,
                         platform::Alignment alignment = platform::Alignment::Center);

/// The bar across the top of a story panel: a shaded band with `title` in its middle and a back button
/// ("BackButton") at its left. The bar takes the taps that land on it.
struct StoryTopBar {
    platform::RectTransform* bar = nullptr;
    platform::Text* title = nullptr;
    platform::Button* back = nullptr;
};
StoryTopBar AddStoryTopBar(Engine& engine, GameObject* parent, const std::string& title);

/// Height of the top bar.
inline constexpr float kStoryTopBarHeight = 88.0f;

}  // namespace aura
