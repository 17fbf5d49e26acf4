// The main menu's slot for the online gift: the economy fills it through MenuView::economyHooks when the
// menu is built; the slot sits at the screen's right edge, clear of every other button, and stays empty
// and harmless when nothing fills it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ui_node.hpp"
#include "main_harness.hpp"
#include "menus/menu_view.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"

namespace aura {
namespace {

using menus_testing::HarnessOptions;
using menus_testing::MenuHarness;

bool Overlap(const platform::Rect& a, const platform::Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

bool Inside(const platform::Rect& inner, const platform::Rect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

/// What the hook was handed, and a button it put in the slot as a gift would.
struct HookCalls {
    std::vector<GameObject*> screens;
    std::vector<GameObject*> slots;
    int clicks = 0;
};

void FillWithAProbe(HookCalls& calls) {
    MenuView::economyHooks->buildGiftOnline = [&calls](Engine& engine, GameObject& screen, GameObject& slot) {
        calls.screens.push_back(&screen);
        calls.slots.push_back(&slot);
        platform::RectTransform* probe = UiNode(engine, "Probe", &slot);
        probe->StretchToParent();
        probe->gameObject().AddComponent<platform::Image>();
        probe->gameObject().AddComponent<platform::Button>()->onClick.AddListener([&calls] { ++calls.clicks; });
    };
}

class GiftMenuSlotTest : public ::testing::TestWithParam<int> {};

TEST_P(GiftMenuSlotTest, TheHookFillsASlotAtTheRightEdgeThatATapReaches) {
    MenuHarness h(HarnessOptions{.width = GetParam(), .standIns = {}});
    HookCalls calls;
    FillWithAProbe(calls);
    h.Settle();
    DialogManager::Hide();  // today's reward offer, a stand-in here
    MenuView* menu = MenuView::menuView->Get();
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(calls.slots.size(), 1u);
    EXPECT_EQ(calls.screens[0], &menu->gameObject());
    EXPECT_EQ(calls.slots[0]->name(), "GiftOnlineSlot");
    EXPECT_EQ(&calls.slots[0]->transform().Parent()->gameObject(), &menu->gameObject());

    const platform::Rect slot = calls.slots[0]->GetComponent<platform::RectTransform>()->ScreenRect();
    const platform::Rect screen = menu->GetComponent<platform::RectTransform>()->ScreenRect();
    EXPECT_TRUE(Inside(slot, screen));
    EXPECT_GT(slot.x + slot.w, screen.x + screen.w - 60.0f) << "the slot hugs the right edge";
    for (const platform::Button* button : menu->gameObject().GetComponentsInChildren<platform::Button>()) {
        if (button->gameObject().name() == "Probe") continue;
        EXPECT_FALSE(Overlap(slot, button->GetComponent<platform::RectTransform>()->ScreenRect()))
            << button->gameObject().name();
    }

    EXPECT_TRUE(h.Tap("Probe"));
    EXPECT_EQ(calls.clicks, 1);
}

INSTANTIATE_TEST_SUITE_P(Screens, GiftMenuSlotTest, ::testing::Values(1280, 1560));

TEST(GiftMenuSlot, WithoutTheHookTheSlotStaysEmpty) {
    MenuHarness h;
    h.Settle();
    MenuView* menu = MenuView::menuView->Get();
    ASSERT_NE(menu, nullptr);
    Transform* slot = menu->transform().FindDeep("GiftOnlineSlot");
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(slot->ChildCount(), 0);
    EXPECT_EQ(slot->gameObject().GetComponent<platform::Image>(), nullptr);
    EXPECT_EQ(slot->gameObject().GetComponent<platform::Button>(), nullptr);
}

}  // namespace
}  // namespace aura
