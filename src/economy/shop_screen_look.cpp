#include "economy/shop_screen_look.hpp"

#include <vector>

#include "economy/daily_screen_look.hpp"
#include "menus/menu_screen_look.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"

namespace aura {
namespace {

using platform::Alignment;

constexpr Color kMetalTop = Color::Hex(0xf4f1ff);
constexpr Color kMetalBottom = Color::Hex(0xa7a3c4);
constexpr Color kLockTop = Color::Hex(0xffd45c);
constexpr Color kLockBottom = Color::Hex(0xd0861a);
constexpr Color kLockEdge = Color::Hex(0x5a3400);

constexpr Color kScreenTop = Color::Hex(0xff5a5a);
constexpr Color kScreenBottom = Color::Hex(0xb8122e);
constexpr Color kScreenRim = Color::Hex(0xffd0d0);
/// Columns the play mark is built from: enough that its slope reads as a straight edge.
constexpr int kPlayColumns = 12;

constexpr float kChipHeight = 58.0f;
constexpr Color kChipFill = Color::Hex(0x07061a, 0.78f);
constexpr float kChipIcon = 40.0f;
constexpr Color kDiamondRim = Color::Hex(0x7be0ff);
constexpr Color kFighterRim = Color::Hex(0xbcaeff);

constexpr Color kStatFill = Color::Hex(0x120e33);
constexpr Color kStatBorder = Color::Hex(0x4d4596);

platform::Image* AddShape(Engine& engine, GameObject& parent, const std::string& name, Alignment where, Vec2 offset,
                          Vec2 size, Color color) {
    auto* image = UiNodeAt(engine, name, &parent, where, offset, size)->gameObject().AddComponent<platform::Image>();
    image->color = color;
    image->raycastTarget = false;
    return image;
}

GameObject& IconNode(Engine& engine, GameObject& parent, const std::string& name, Alignment where, Vec2 offset,
                     Vec2 size) {
    return UiNodeAt(engine, name, &parent, where, offset, size)->gameObject();
}

/// A person's head and shoulders: the roster count's icon.
void AddFighterGlyph(Engine& engine, GameObject& icon, float size) {
    platform::Image* shoulders = AddShape(engine, icon, "Shoulders", Alignment::Center, {0, -0.2f * size},
                                          {0.78f * size, 0.42f * size}, Color::White());
    shoulders->cornerRadius = 0.2f * size;
    Shade(*shoulders, Color::Hex(0xd6ceff), Color::Hex(0x6d52ff));
    platform::Image* head =
        AddShape(engine, icon, "Head", Alignment::Center, {0, 0.2f * size}, {0.42f * size, 0.42f * size}, Color::White());
    head->cornerRadius = 0.21f * size;
    Shade(*head, Color::Hex(0xffffff), Color::Hex(0xbcaeff));
}

}  // namespace

GameObject* AddPadlockIcon(Engine& engine, GameObject& parent, const std::string& name, Alignment where, Vec2 offset,
                           float size) {
    const float s = size;
    GameObject& icon = IconNode(engine, parent, name, where, offset, {s, 1.25f * s});
    platform::Image* shackle = AddShape(engine, icon, "Shackle", Alignment::Center, {0, 0.26f * s},
                                        {0.62f * s, 0.72f * s}, Color::White());
    // Only the ring shows: a clear body keeps the border, which follows the colour.
    shackle->cornerRadius = 0.31f * s;
    Shade(*shackle, Color::White().WithAlpha(0.0f), Color::White().WithAlpha(0.0f));
    shackle->borderWidth = 0.13f * s;
    shackle->borderColor = kMetalTop;
    platform::Image* body = AddShape(engine, icon, "Body", Alignment::Center, {0, -0.22f * s}, {s, 0.72f * s},
                                     Color::White());
    body->cornerRadius = 0.14f * s;
    Shade(*body, kLockTop, kLockBottom);
    body->borderWidth = std::max(1.5f, 0.06f * s);
    body->borderColor = kLockEdge;
    body->shadow = true;
    body->shadowColor = Color::Hex(0x000000, 0.4f);
    body->shadowOffset = {0, -2};
    platform::Image* hole = AddShape(engine, icon, "Keyhole", Alignment::Center, {0, -0.17f * s},
                                     {0.2f * s, 0.2f * s}, kLockEdge);
    hole->cornerRadius = 0.1f * s;
    AddShape(engine, icon, "KeySlot", Alignment::Center, {0, -0.3f * s}, {0.08f * s, 0.2f * s}, kLockEdge);
    return &icon;
}

GameObject* AddAdvertIcon(Engine& engine, GameObject& parent, const std::string& name, Alignment where, Vec2 offset,
                          float size) {
    const float s = size;
    GameObject& icon = IconNode(engine, parent, name, where, offset, {s, s});
    platform::Image* screen =
        AddShape(engine, icon, "Screen", Alignment::Center, {0, 0}, {s, 0.76f * s}, Color::White());
    screen->cornerRadius = 0.18f * s;
    Shade(*screen, kScreenTop, kScreenBottom);
    screen->borderWidth = std::max(1.5f, 0.05f * s);
    screen->borderColor = kScreenRim;
    // The play mark: columns that shorten to the right make a triangle pointing forward.
    const float width = 0.34f * s;
    const float height = 0.42f * s;
    const float column = width / kPlayColumns;
    for (int i = 0; i < kPlayColumns; ++i) {
        const float x = -width * 0.4f + (static_cast<float>(i) + 0.5f) * column;
        const float tall = height * (1.0f - (static_cast<float>(i) + 0.5f) / kPlayColumns);
        AddShape(engine, screen->gameObject(), "Play", Alignment::Center, {x, 0}, {column + 0.4f, tall},
                 Color::White());
    }
    return &icon;
}

platform::Text* AddTitleChip(Engine& engine, GameObject& screen, const std::string& name, ShopChipIcon icon,
                             float rightInset, float width) {
    Transform* barTransform = screen.transform().Find("TitleBar");
    GameObject& bar = barTransform ? barTransform->gameObject() : screen;
    const bool diamond = icon == ShopChipIcon::Diamond;
    platform::Image* chip = AddShape(engine, bar, name, Alignment::Right, {-rightInset, 0}, {width, kChipHeight},
                                     kChipFill);
    chip->cornerRadius = kChipHeight * 0.5f;
    chip->borderWidth = 2.0f;
    chip->borderColor = diamond ? kDiamondRim : kFighterRim;
    GameObject& object = chip->gameObject();
    const Vec2 iconAt{10.0f + kChipIcon * 0.5f, 0.0f};
    if (diamond) {
        AddDiamondGem(engine, object, "Gem", Alignment::Left, iconAt, kChipIcon);
    } else {
        AddFighterGlyph(engine, IconNode(engine, object, "Fighters", Alignment::Left, iconAt, {kChipIcon, kChipIcon}),
                        kChipIcon);
    }
    platform::RectTransform* amount = UiNode(engine, "Amount", &object);
    amount->StretchToParent({kChipIcon + 18.0f, 0, 20, 0});
    auto* text = AddText(amount->gameObject(), "0",
                         {.fontSize = 30, .bold = true, .color = Color::White(), .outlineWidth = 2.0f,
                          .outlineColor = kShopInk},
                         Alignment::Right);
    text->wrap = false;
    text->bestFit = true;
    text->minFontSize = 16;
    text->maxFontSize = 30;
    return text;
}

platform::Text* AddStatChip(Engine& engine, GameObject& parent, const std::string& name, const std::string& caption,
                            Alignment where, Vec2 offset, Vec2 size) {
    GameObject& chip = AddDailyCard(engine, parent, name, where, offset, size, {kStatFill, Color::Hex(0x0c0a24), kStatBorder},
                                    size.y * 0.5f)
                           ->gameObject();
    AddShopLabel(engine, chip, "Caption", caption, Alignment::Left, {16, 0}, {size.x * 0.4f, size.y - 8},
                 {.fontSize = 20, .bold = true, .color = kShopDimText}, Alignment::Left);
    return AddShopLabel(engine, chip, "Value", "", Alignment::Right, {-16, 0}, {size.x * 0.6f - 24, size.y - 6},
                        {.fontSize = 24, .bold = true, .color = Color::White()}, Alignment::Right);
}

void SpreadShown(std::initializer_list<const Ref<GameObject>*> row, float gap) {
    std::vector<platform::RectTransform*> shown;
    for (const Ref<GameObject>* member : row) {
        GameObject* object = member->Get();
        if (!object || !object->activeSelf()) continue;
        if (auto* rect = object->GetComponent<platform::RectTransform>()) shown.push_back(rect);
    }
    float width = shown.empty() ? 0.0f : gap * static_cast<float>(shown.size() - 1);
    for (const platform::RectTransform* rect : shown) width += rect->sizeDelta.x;
    float x = -width * 0.5f;
    for (platform::RectTransform* rect : shown) {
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
    label->minFontSize = 12;
    label->maxFontSize = look.fontSize;
    return label;
}

}  // namespace aura
