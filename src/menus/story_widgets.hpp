#pragma once
// The pieces the story screens are built from, so the map, the opponent panel, the fighter list and the
// stage picker share one look: pill and round buttons, rounded panels, discs, and the top bar.
#include <cstdint>
#include <string>

#include "core/engine_names.hpp"
#include "core/ui_node.hpp"
#include "platform/ui/alignment.hpp"

namespace platform {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace platform

namespace aura {

/// The colours of one kind of button.
struct StoryButtonLook {
    Color top;
    Color bottom;
    Color border;
    Color text;
    Color outline;
};

/// Warm and bright: the answer a screen expects (fight, use).
inline constexpr StoryButtonLook kStoryGoldButton{Color::Hex(0xffd45c), Color::Hex(0xff7a1a), Color::Hex(0xfff0b0),
                                                  Color::Hex(0x3a1600), Color::Hex(0xffe7a0, 0.0f)};
/// Cool and quiet: moving about, backing out.
inline constexpr StoryButtonLook kStoryBlueButton{Color::Hex(0x5b7fe0), Color::Hex(0x2c3f8e), Color::Hex(0xb4c8ff),
                                                  Color::White(), Color::Hex(0x111a40)};
/// Closing.
inline constexpr StoryButtonLook kStoryRedButton{Color::Hex(0xff6b5c), Color::Hex(0xc0262e), Color::Hex(0xffc2b8),
                                                 Color::White(), Color::Hex(0x4a0a10)};

// The panels' shared colours.
inline constexpr Color kStoryPanelTop = Color::Hex(0x2f2878);
inline constexpr Color kStoryPanelBottom = Color::Hex(0x120e33);
inline constexpr Color kStoryPanelBorder = Color::Hex(0x8a7bff);
inline constexpr Color kStoryTitleColor = Color::Hex(0xffe27a);
inline constexpr Color kStoryTitleOutline = Color::Hex(0x1a0f3a);
inline constexpr Color kStoryTextColor = Color::Hex(0xebe8ff);
inline constexpr Color kStoryDimText = Color::Hex(0xa9a3d9);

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

/// A rounded panel with a vertical gradient, a border and a soft shadow.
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
