/*
 * Creates interface objects through the engine and attaches the components they need. UiNode is
 * the base step: the other node builders go through it, so the objects they create have a
 * RectTransform before anything else is added or placed. AddText stands apart, as it works on an
 * object the caller already has.
 */
#include "core/ui_node.hpp"

#include "platform/ui/canvas.hpp"
#include "platform/ui/canvas_group.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"

namespace aura {

platform::RectTransform* UiNode(Engine& engine, const std::string& name, GameObject* parent) {
    GameObject* object = engine.CreateGameObject(name, parent);
    return object->AddComponent<platform::RectTransform>();
}

platform::RectTransform* UiNodeAt(Engine& engine, const std::string& name, GameObject* parent,
                                  platform::Alignment where, Vec2 offset, Vec2 size) {
    platform::RectTransform* rect = UiNode(engine, name, parent);
    rect->AnchorAt(where, offset, size);
    return rect;
}

platform::CanvasGroup* AddFullScreenCover(Engine& engine, const std::string& name, GameObject* parent,
                                          int sortingOrder, Color top, Color bottom) {
    GameObject& cover = UiNode(engine, name, parent)->gameObject();
    cover.AddComponent<platform::Canvas>()->sortingOrder = sortingOrder;
    auto* group = cover.AddComponent<platform::CanvasGroup>();
    group->alpha = 0.0f;
    // The image goes on a child, so the root carries just the canvas and the group. Content a
    // caller adds under the group's object becomes a sibling of this background.
    platform::RectTransform* background = UiNode(engine, "Background", &cover);
    background->StretchToParent();
    auto* image = background->gameObject().AddComponent<platform::Image>();
    image->gradient = true;
    image->gradientTop = top;
    image->gradientBottom = bottom;
    return group;
}

platform::Text* AddText(GameObject& object, const std::string& text, const TextLook& look,
                        platform::Alignment alignment) {
    // The look is copied field by field, so a field added to TextLook has no effect until it is
    // copied here too.
    auto* label = object.AddComponent<platform::Text>();
    label->text = text;
    label->fontSize = look.fontSize;
    label->bold = look.bold;
    label->color = look.color;
    label->outlineWidth = look.outlineWidth;
    label->outlineColor = look.outlineColor;
    label->shadow = look.shadow;
    label->alignment = alignment;
    return label;
}

}  // namespace aura
