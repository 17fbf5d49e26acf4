#pragma once
// Building blocks for the game's interface prefabs: an element object with its RectTransform, and
// the widgets most screens need, set up in one call each.
#include <string>

#include "core/engine_names.hpp"
#include "platform/ui/alignment.hpp"
#include "platform/ui/rect_transform.hpp"

namespace platform {
class CanvasGroup;
class Image;
class Text;
}  // namespace platform

namespace aura {

/// A new interface element under `parent` (null: a root), with a RectTransform.
platform::RectTransform* UiNode(Engine& engine, const std::string& name, GameObject* parent);
/// A node placed at `where` of its parent with `offset` and `size` (layout space, y up).
platform::RectTransform* UiNodeAt(Engine& engine, const std::string& name, GameObject* parent,
                                  platform::Alignment where, Vec2 offset, Vec2 size);

/// A full-screen cover on its own canvas at `sortingOrder`: a canvas group that starts transparent and a
/// stretched background running from `top` to `bottom`. Answers the group; its object is the cover's root.
platform::CanvasGroup* AddFullScreenCover(Engine& engine, const std::string& name, GameObject* parent,
                                          int sortingOrder, Color top, Color bottom);

struct TextLook {
    int fontSize = 24;
    bool bold = false;
    Color color = Color::White();
    float outlineWidth = 0.0f;
    Color outlineColor = Color::Black();
    bool shadow = false;
};
platform::Text* AddText(GameObject& object, const std::string& text, const TextLook& look,
                        platform::Alignment alignment = platform::Alignment::Center);

}  // namespace aura
