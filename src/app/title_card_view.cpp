/*
 * Builds a full-screen card out of UI nodes: a gradient sky, three rounded ridges, the title
 * banner and a line of mode names. The prefab factory makes a root with no parent, fills it
 * through BuildCard and adds a View before handing the root object back.
 */
#include "app/title_card_view.hpp"

#include "core/title_banner.hpp"
#include "core/ui_node.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "ui/view.hpp"

namespace aura {

namespace {

using platform::Alignment;

void BuildCard(Engine& engine, GameObject& card) {
    platform::RectTransform* sky = UiNode(engine, "Background", &card);
    sky->StretchToParent();
    auto* skyImage = sky->gameObject().AddComponent<platform::Image>();
    skyImage->gradient = true;
    skyImage->gradientTop = Color::Hex(0x2b63c9);
    skyImage->gradientBottom = Color::Hex(0xf4a65a);
    struct Ridge {
        Vec2 offset;
        Vec2 size;
        Color color;
    };
    // Far to near: each ridge darker, so the sky reads as depth.
    constexpr Ridge kRidges[] = {{{360, -190}, {1300, 380}, Color::Hex(0x4b3f86)},
                                 {{-420, -180}, {1200, 330}, Color::Hex(0x30275e)},
                                 {{200, -190}, {1900, 280}, Color::Hex(0x1a1433)}};
    for (const Ridge& ridge : kRidges) {
        auto* hill = UiNodeAt(engine, "Ridge", &card, Alignment::Bottom, ridge.offset, ridge.size)
                         ->gameObject()
                         .AddComponent<platform::Image>();
        // Half the height as radius rounds the short ends completely: the first ridge, 1300 by
        // 380, gets a radius of 190.
        hill->cornerRadius = ridge.size.y * 0.5f;
        hill->color = ridge.color;
    }
    AddTitleBanner(engine, &card);
    AddText(UiNodeAt(engine, "Modes", &card, Alignment::Center, {0, -20}, {1000, 40})->gameObject(),
            "Story  \u00b7  Versus  \u00b7  Survival  \u00b7  Training",
            {.fontSize = 30, .bold = true, .color = Color::White(), .outlineWidth = 2.0f,
             .outlineColor = Color::Hex(0x1d1538)});
}

}  // namespace

platform::PrefabFactory TitleCardViewPrefab() {
    // The lambda captures nothing, so the factory can be kept after this call returns, and each
    // use builds a new card on the engine passed to it.
    return [](Engine& engine) {
        platform::RectTransform* card = UiNode(engine, "TitleCard", nullptr);
        card->StretchToParent();
        BuildCard(engine, card->gameObject());
        card->gameObject().AddComponent<View>();
        return &card->gameObject();
    };
}

}  // namespace aura
