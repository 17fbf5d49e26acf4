#include "core/ui_node.hpp"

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

platform::Text* AddText(GameObject& object, const std::string& text, const TextLook& look,
                        platform::Alignment alignment) {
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
