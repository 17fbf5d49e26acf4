// Every icon of the game keeps its drawing inside the square (or, for the padlock, the upright box)
// it is placed in, so a screen can lay icons out by their nodes alone; only the soft drop shadows a
// few of them cast may fall beyond it.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/ui_node.hpp"
#include "platform/engine/engine.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/image.hpp"
#include "support/fake_backend.hpp"
#include "ui/icon_shapes.hpp"

namespace aura {
namespace {

using platform::Alignment;

constexpr float kIconSize = 96.0f;
// Curves are cut into short straight edges, and a rotated bar's round ends land a hair off.
constexpr float kSlack = 0.75f;

struct IconCase {
    std::string name;
    std::function<GameObject*(Engine&, GameObject&)> add;
};

std::vector<IconCase> Icons() {
    using Adder = GameObject* (*)(Engine&, GameObject&, const std::string&, Alignment, Vec2, float);
    const auto plain = [](Adder add) {
        return [add](Engine& engine, GameObject& parent) -> GameObject* {
            return add(engine, parent, "Icon", Alignment::Center, {40, -30}, kIconSize);
        };
    };
    const auto booster = [](BoosterMark mark) {
        return [mark](Engine& engine, GameObject& parent) -> GameObject* {
            return &AddBoosterBadge(engine, parent, "Icon", mark, Alignment::Center, {40, -30}, kIconSize)
                        ->transform()
                        .Parent()
                        ->gameObject();
        };
    };
    return {
        {"zeni", plain(&AddZeniCoin)},          {"diamond", plain(&AddDiamondGem)},
        {"gift", plain(&AddGiftBox)},           {"tick", plain(&AddClaimedTick)},
        {"padlock", plain(&AddPadlockIcon)},    {"advert", plain(&AddAdvertIcon)},
        {"power", booster(BoosterMark::Power)}, {"hp", booster(BoosterMark::Hp)},
        {"ki", booster(BoosterMark::Ki)},
    };
}

TEST(UiIconShapes, EveryIconDrawsInsideItsNode) {
    for (const IconCase& c : Icons()) {
        SCOPED_TRACE(c.name);
        auto backend = std::make_unique<testing_support::FakeBackend>();
        testing_support::RecordingRenderer& renderer = backend->renderer;
        platform::EngineOptions options;
        options.backend = std::move(backend);
        Engine engine(std::move(options));
        platform::RectTransform* root = UiNode(engine, "Screen", nullptr);
        root->StretchToParent();
        root->gameObject().AddComponent<platform::Canvas>();

        GameObject* icon = c.add(engine, root->gameObject());
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(icon->name(), "Icon");
        engine.Step();
        const platform::Rect box = icon->GetComponent<platform::RectTransform>()->ScreenRect();
        EXPECT_FLOAT_EQ(box.w, kIconSize);
        int drawn = 0;
        for (const auto& call : renderer.draws) {
            for (const platform::Vertex& v : call.vertices) {
                const bool shadow = v.color.r == 0.0f && v.color.g == 0.0f && v.color.b == 0.0f;
                if (shadow) continue;
                ++drawn;
                EXPECT_GE(v.position.x, box.x - kSlack);
                EXPECT_LE(v.position.x, box.x + box.w + kSlack);
                EXPECT_GE(v.position.y, box.y - kSlack);
                EXPECT_LE(v.position.y, box.y + box.h + kSlack);
            }
        }
        EXPECT_GT(drawn, 0);
    }
}

}  // namespace
}  // namespace aura
