/*
 * Builds the pause screen from the outside in: the dimmed root, the PauseView on it, the panel,
 * then the title and a column of buttons inside the panel. The buttons come from one table that
 * pairs each with a PauseView method, and a loop places and binds them. The view has to exist
 * before that loop, because each click is bound to it.
 */
#include "battle/pause_view_prefab.hpp"

#include "battle/battle_look.hpp"
#include "battle/pause_view.hpp"
#include "platform/ui/rect_transform.hpp"

namespace aura {
namespace {

using platform::Alignment;

// Layout on the 1280x720 reference canvas; the panel stays centred on wider screens.
constexpr Color kDimTop = Color::Hex(0x05040d, 0.62f);
constexpr Color kDimBottom = Color::Hex(0x05040d, 0.8f);
constexpr Vec2 kPanelSize{540, 500};
constexpr Vec2 kTitleOffset{0, -34};
constexpr Vec2 kTitleSize{460, 90};
constexpr Vec2 kButtonSize{360, 82};
constexpr float kFirstButtonY = 40.0f;  // from the panel's middle
constexpr float kButtonStep = 108.0f;

}  // namespace

GameObject* BuildPauseView(Engine& engine) {
    GameObject* root = BuildBattleScreen(engine, "PauseView", kDimTop, kDimBottom);
    auto* view = root->AddComponent<PauseView>();
    GameObject& panel = AddBattlePanel(engine, *root, "Panel", Alignment::Center, {0, 0}, kPanelSize)->gameObject();
    AddHeading(engine, panel, "Title", "PAUSED", Alignment::Top, kTitleOffset, kTitleSize, 64, Color::Hex(0xffe27a),
               Color::Hex(0x1a0f3a));

    struct Entry {
        const char* name;
        const char* label;
        BattleButtonStyle style;
        void (PauseView::*handler)();
    };
    // Table order is the order on screen, from top to bottom.
    constexpr Entry kButtons[] = {
        {"BTN_RESUME", "RESUME", BattleButtonStyle::Hero, &PauseView::OnResume},
        {"BTN_HELP", "HOW TO PLAY", BattleButtonStyle::Primary, &PauseView::OnHelp},
        {"BTN_EXIT", "QUIT MATCH", BattleButtonStyle::Secondary, &PauseView::OnExit},
    };
    // The steps give 40, -68 and -176, with 26 units between buttons 82 high. A fourth entry would
    // be placed at -284, beyond the panel's lower edge at -250, so it needs a taller panel or a
    // smaller step.
    float y = kFirstButtonY;
    for (const Entry& entry : kButtons) {
        BattleButton button = AddBattleButton(engine, panel, entry.name, entry.label, entry.style, Alignment::Center,
                                              {0, y}, kButtonSize);
        BindClick(*button.button, *view, entry.handler);
        y -= kButtonStep;
    }
    return root;
}

}  // namespace aura
