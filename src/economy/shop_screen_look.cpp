/*
 * Builds the small display pieces the shop screens share, and spaces rows of buttons whose members
 * can be hidden. The chip builders draw a background, put an icon or caption on it and return the
 * text that the caller fills in later. Shop labels, including those of the statistic chips, go
 * through one helper that fixes how text shrinks.
 */
#include "economy/shop_screen_look.hpp"

#include <algorithm>
#include <vector>

#include "economy/daily_screen_look.hpp"
#include "menus/menu_screen_look.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"

namespace aura {
namespace {

using platform::Alignment;

constexpr float kChipIcon = 42.0f;
constexpr float kChipIconInset = 8.0f;
constexpr Color kDiamondRim = Color::Hex(0x7be0ff);
constexpr Color kFighterRim = Color::Hex(0xbcaeff);

constexpr DailyFace kStatFace{Color::Hex(0x120e33), Color::Hex(0x0c0a24), Color::Hex(0x4d4596)};

/// A person's head and shoulders: the roster count's icon.
void AddFighterGlyph(Engine& engine, GameObject& icon, float size) {
    // All measures are fractions of the icon size, so the figure scales as a whole. At 42 pixels
    // the head is about 17.6 across with a radius of half that, which makes it round.
    platform::Image* shoulders = AddShape(engine, icon, "Shoulders", {0, -0.2f * size},
                                          {0.78f * size, 0.42f * size}, Color::White());
    shoulders->cornerRadius = 0.2f * size;
    Shade(*shoulders, Color::Hex(0xd6ceff), Color::Hex(0x6d52ff));
    platform::Image* head =
        AddShape(engine, icon, "Head", {0, 0.2f * size}, {0.42f * size, 0.42f * size}, Color::White());
    head->cornerRadius = 0.21f * size;
    Shade(*head, Color::Hex(0xffffff), Color::Hex(0xbcaeff));
}

}  // namespace

platform::Text* AddTitleChip(Engine& engine, GameObject& screen, const std::string& name, ShopChipIcon icon,
                             float rightInset, float width) {
    const bool diamond = icon == ShopChipIcon::Diamond;
    const BalanceChip chip =
        AddBalanceChip(engine, screen, name, diamond ? kDiamondRim : kFighterRim, rightInset, width);
    GameObject& object = *chip.chip;
    // The chip is for display, so its background lets taps through.
    object.GetComponent<platform::Image>()->raycastTarget = false;
    const Vec2 iconAt{kChipIconInset, 0.0f};
    if (diamond) {
        AddDiamondGem(engine, object, "Gem", Alignment::Left, iconAt, kChipIcon);
    } else {
        AddFighterGlyph(engine, IconNode(engine, object, "Fighters", Alignment::Left, iconAt, kChipIcon), kChipIcon);
    }
    return chip.amount;
}

platform::Text* AddStatChip(Engine& engine, GameObject& parent, const std::string& name, const std::string& caption,
                            Alignment where, Vec2 offset, Vec2 size) {
    GameObject& chip = AddDailyCard(engine, parent, name, where, offset, size, kStatFace, size.y * 0.5f)
                           ->gameObject();
    AddShopLabel(engine, chip, "Caption", caption, Alignment::Left, {16, 0}, {size.x * 0.4f, size.y - 8},
                 {.fontSize = 20, .bold = true, .color = kShopDimText}, Alignment::Left);
    return AddShopLabel(engine, chip, "Value", "", Alignment::Right, {-16, 0}, {size.x * 0.6f - 24, size.y - 6},
                        {.fontSize = 24, .bold = true, .color = Color::White()}, Alignment::Right);
}

// Works in two passes, because the total width must be known before the first member can be
// placed. Emptied references, inactive objects and objects without a rectangle are skipped and
// take no space.
void SpreadShown(std::initializer_list<const Ref<GameObject>*> row, float gap) {
    std::vector<platform::RectTransform*> shown;
    for (const Ref<GameObject>* member : row) {
        GameObject* object = member->Get();
        if (!object || !object->activeSelf()) continue;
        if (auto* rect = object->GetComponent<platform::RectTransform>()) shown.push_back(rect);
    }
    // The empty case is handled apart because size() - 1 is unsigned and would wrap around to a
    // huge number.
    float width = shown.empty() ? 0.0f : gap * static_cast<float>(shown.size() - 1);
    for (const platform::RectTransform* rect : shown) width += rect->sizeDelta.x;
    float x = -width * 0.5f;
    for (platform::RectTransform* rect : shown) {
        // The anchored position refers to the pivot, so the left edge is shifted by the pivot's
        // share of the width. Centred buttons of 200 and 100 with a gap of 14 are 314 wide, start
        // at -157 and land on -57 and 107.
        const float left = rect->pivot.x * rect->sizeDelta.x;
        rect->SetAnchoredPosition({x + left, rect->anchoredPosition().y});
        x += rect->sizeDelta.x + gap;
    }
}

platform::Text* AddShopLabel(Engine& engine, GameObject& parent, const std::string& name, const std::string& text,
                             Alignment where, Vec2 offset, Vec2 size, const TextLook& look, Alignment alignment) {
    platform::Text* label = AddText(UiNodeAt(engine, name, &parent, where, offset, size)->gameObject(), text, look,
                                    alignment);
    label->wrap = false;
    label->bestFit = true;
    // A look smaller than the readable minimum keeps its own size as the lower bound, so the
    // minimum never exceeds the maximum.
    label->minFontSize = std::min(look.fontSize, kMinReadableFontSize);
    label->maxFontSize = look.fontSize;
    return label;
}

}  // namespace aura
