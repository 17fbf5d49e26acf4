/*
 * Turns card and button styles into dressed UI elements. PaintCard is the shared step: the card
 * builders and AddButtonFace create an image and pass it through there. A full button takes two
 * calls, AddButtonFace for the body and AddButtonLabel for the text over it.
 */
#include "ui/card_frame.hpp"

#include <algorithm>

#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"

namespace aura {

// Overwrites the same set of fields on every call, so an image can be repainted in another style
// without keeping the old rim or shadow.
void PaintCard(platform::Image& image, const CardStyle& style) {
    image.color = Color::White();
    image.cornerRadius = style.radius;
    // A flat card is a gradient of one colour, so every card is drawn the same way.
    image.gradient = true;
    image.gradientTop = style.top;
    image.gradientBottom = style.bottom;
    image.borderWidth = style.rimWidth;
    image.borderColor = style.rim;
    // The alpha decides: kPanelCard at 0.6 casts a shadow, kChipCard with a clear colour does not.
    image.shadow = style.shadowColor.a > 0.0f;
    image.shadowColor = style.shadowColor;
    image.shadowOffset = style.shadowOffset;
    image.shadowSoftness = style.shadowSoftness;
}

platform::Image* AddCard(Engine& engine, GameObject& parent, const std::string& name, platform::Alignment where,
                         Vec2 offset, Vec2 size, const CardStyle& style) {
    auto* image = UiNodeAt(engine, name, &parent, where, offset, size)->gameObject().AddComponent<platform::Image>();
    PaintCard(*image, style);
    return image;
}

platform::Image* AddStretchedCard(Engine& engine, GameObject& parent, const std::string& name,
                                  platform::UiMargins margins, const CardStyle& style) {
    platform::RectTransform* rect = UiNode(engine, name, &parent);
    rect->StretchToParent(margins);
    auto* image = rect->gameObject().AddComponent<platform::Image>();
    PaintCard(*image, style);
    return image;
}

ButtonFace AddButtonFace(GameObject& object, const CardStyle& style) {
    auto* image = object.AddComponent<platform::Image>();
    PaintCard(*image, style);
    auto* button = object.AddComponent<platform::Button>();
    // The pressed and disabled tints act on this graphic, so it must be the body painted above.
    button->targetGraphic = image;
    button->pressedColor = kButtonPressedTint;
    button->disabledColor = kButtonDisabledTint;
    return {button, image};
}

platform::Text* AddButtonLabel(Engine& engine, GameObject& button, const std::string& text, const ButtonLook& look,
                               int fontSize, platform::UiMargins margins) {
    platform::RectTransform* rect = UiNode(engine, "Label", &button);
    rect->StretchToParent(margins);
    // Outline width follows the look: kVioletButton gets 2 pixels, kGoldButton, whose outline is
    // clear, gets 0.
    auto* label = AddText(rect->gameObject(), text,
                          {.fontSize = fontSize, .bold = true, .color = look.text,
                           .outlineWidth = look.outline.a > 0.0f ? 2.0f : 0.0f, .outlineColor = look.outline});
    label->wrap = false;  // one line, shrunk to fit: a button's word never breaks
    label->bestFit = true;
    label->maxFontSize = fontSize;
    // Keeps the minimum from exceeding the maximum: size 28 may shrink to 16, while size 12 stays
    // at 12.
    label->minFontSize = std::min(fontSize, kMinReadableFontSize);
    return label;
}

}  // namespace aura
