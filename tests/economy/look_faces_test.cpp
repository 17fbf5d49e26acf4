// Every screen's button builder (menus, story, daily, battle, dialogs) wears the game's one button
// face: each button refuses taps and shows the disabled tint while it cannot be pressed, shows the
// shared press tint, and its label never shrinks below readable type. The title bar's corner controls
// (the back button and the balance chips) stay on screen and clear of the title from 16:9 to 21:9.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/battle_look.hpp"
#include "core/ui_node.hpp"
#include "economy/daily_screen_look.hpp"
#include "economy/shop_screen_look.hpp"
#include "menus/menu_screen_look.hpp"
#include "menus/story_widgets.hpp"
#include "platform/headless/headless_backend.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/event_system.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "ui/card_frame.hpp"
#include "ui/dialog_frame.hpp"

namespace aura {
namespace {

using platform::Alignment;

// Enough frames for a dialog to finish popping in.
constexpr int kSettleFrames = 12;

// The height is fixed at 720, so the width alone sets the aspect: 1280 gives 16:9, 1560 gives
// 19.5:9 and 1680 gives 21:9.
std::unique_ptr<Engine> MakeEngine(int width) {
    platform::EngineOptions options;
    options.backend = std::make_unique<platform::HeadlessBackend>(platform::HeadlessBackendOptions{width, 720});
    return std::make_unique<Engine>(std::move(options));
}

// Gives each check a screen with a canvas of its own, because the tests read the controls' screen
// rectangles and tap at them.
GameObject& AddScreen(Engine& engine) {
    GameObject* screen = BuildMenuScreen(engine, "LookScreen");
    screen->AddComponent<platform::Canvas>();
    return *screen;
}

// The common shape the builders' different results are brought into. `label` stays null for the
// back and close buttons, and the font size check then skips them.
struct Built {
    platform::Button* button = nullptr;
    platform::Text* label = nullptr;
};

// The builder is stored, not a finished button, so that each case can be built on a fresh engine.
struct BuilderCase {
    std::string name;
    std::function<Built(Engine&, GameObject&)> build;
};

// Accepts any builder result that has `button` and `label` members, so the different result types
// need not be named here.
template <typename B>
Built Of(const B& b) {
    return {b.button, b.label};
}

// The list the button test runs through. A new button builder is not covered until it has an entry
// here.
std::vector<BuilderCase> Builders() {
    const auto menu = [](MenuButtonStyle style) {
        return [style](Engine& engine, GameObject& screen) {
            return Of(AddMenuButton(engine, screen, "Probe", "PROBE", style, Alignment::Center, {0, 0},
                                          {220, 80}, "*"));
        };
    };
    const auto story = [](const StoryButtonLook& look) {
        // The look is captured by reference, unlike the menu and battle styles, which are copied.
        // Whatever is passed in must outlive the returned list, so a temporary look would leave
        // the builder with a dangling reference.
        return [&look](Engine& engine, GameObject& screen) {
            return Of(AddStoryButton(engine, &screen, "Probe", "PROBE", Alignment::Center, {0, 0}, {220, 66},
                                            look));
        };
    };
    const auto battle = [](BattleButtonStyle style) {
        return [style](Engine& engine, GameObject& screen) {
            return Of(AddBattleButton(engine, screen, "Probe", "PROBE", style, Alignment::Center, {0, 0}, {240, 70}));
        };
    };
    return {
        {"menu hero", menu(MenuButtonStyle::Hero)},
        {"menu primary", menu(MenuButtonStyle::Primary)},
        {"menu secondary", menu(MenuButtonStyle::Secondary)},
        {"menu round", menu(MenuButtonStyle::Round)},
        {"story gold", story(kStoryGoldButton)},
        {"story blue", story(kStoryBlueButton)},
        {"story red", story(kStoryRedButton)},
        {"menu back",
         [](Engine& engine, GameObject& screen) {
             AddTitleBar(engine, screen, "TITLE");
             return Built{AddBackButton(engine, screen), nullptr};
         }},
        {"story back",
         [](Engine& engine, GameObject& screen) {
             return Built{AddStoryTopBar(engine, &screen, "TITLE").back, nullptr};
         }},
        {"daily pill",
         [](Engine& engine, GameObject& screen) {
             return Of(AddDailyPill(engine, screen, "Probe", "IN PROGRESS", Alignment::Center, {0, 0}, {150, 44},
                                    kDailyWaitFace, Color::White(), 20));
         }},
        {"daily close",
         [](Engine& engine, GameObject& screen) { return Built{AddDailyCloseButton(engine, screen), nullptr}; }},
        {"battle hero", battle(BattleButtonStyle::Hero)},
        {"battle primary", battle(BattleButtonStyle::Primary)},
        {"battle secondary", battle(BattleButtonStyle::Secondary)},
        {"battle advert", battle(BattleButtonStyle::Advert)},
        {"dialog secondary",
         [](Engine& engine, GameObject& screen) {
             const DialogFrame frame = BuildDialogFrame(engine, "Dialog", "TITLE", {640, 360});
             // The dialog frame comes with a root of its own. It is put under the probe's screen
             // so that its button belongs to the same canvas as in the other cases.
             frame.root->transform().SetParent(&screen.transform(), false);
             return Of(AddDialogButton(engine, frame, "Probe", "LATER", DialogButtonStyle::Secondary, 0.0f));
         }},
    };
}

void TapOn(Engine& engine, const platform::Button& button) {
    // The tap goes through the event system at the middle of the button's screen rectangle.
    // Invoking onClick directly would bypass both the hit test and the interactable flag, which
    // are what the test is about.
    engine.Events().Tap(button.GetComponent<platform::RectTransform>()->ScreenRect().Center());
    // One frame is run so that the tap has been handled before the caller reads its click count.
    engine.Step();
}

TEST(EconomyLookFaces, EveryButtonRefusesTapsWhileDisabledAndShowsIt) {
    for (const BuilderCase& c : Builders()) {
        SCOPED_TRACE(c.name);
        auto engine = MakeEngine(1280);
        GameObject& screen = AddScreen(*engine);
        const Built built = c.build(*engine, screen);
        ASSERT_NE(built.button, nullptr);
        int clicks = 0;
        built.button->onClick.AddListener([&clicks] { ++clicks; });
        // The wait is there for the dialog case, whose button is still popping in at first. The
        // other cases run the same frames.
        for (int i = 0; i < kSettleFrames; ++i) engine->Step();
        const platform::Graphic* face = built.button->targetGraphic.Get();
        ASSERT_NE(face, nullptr);
        // The face must sit on the same object as the button. A face on a child or a neighbour
        // would fail here even if its tint were right.
        EXPECT_EQ(&face->gameObject(), &built.button->gameObject()) << "the button's own face takes its taps";

        built.button->interactable = false;
        // The tint follows the flag when a frame runs, so it is read after the step and not
        // straight after the assignment.
        engine->Step();
        EXPECT_EQ(face->tint(), kButtonDisabledTint);
        TapOn(*engine, *built.button);
        EXPECT_EQ(clicks, 0);

        // The same tap at the same place must now click. This shows that the earlier one was
        // refused because of the flag and did not simply miss the button.
        built.button->interactable = true;
        engine->Step();
        EXPECT_EQ(face->tint(), Color::White());
        TapOn(*engine, *built.button);
        // Exactly 1 also shows that the refused tap was not kept and delivered later.
        EXPECT_EQ(clicks, 1);
        EXPECT_EQ(built.button->pressedColor, kButtonPressedTint);

        // The minimum size matters just for labels that shrink to fit. Labels without bestFit, and
        // buttons without a label, are left out.
        if (built.label && built.label->bestFit) {
            EXPECT_GE(built.label->minFontSize, kMinReadableFontSize);
        }
    }
}

TEST(EconomyLookFaces, CornerControlsStayOnScreenAndClearOfTheTitle) {
    for (const int width : {1280, 1560, 1680}) {
        SCOPED_TRACE(width);
        auto engine = MakeEngine(width);
        GameObject& screen = AddScreen(*engine);
        platform::Text* title = AddTitleBar(*engine, screen, "HEROES");
        platform::Button* back = AddBackButton(*engine, screen);
        platform::Text* zeni = AddZeniChip(*engine, screen);
        platform::Text* gems = AddTitleChip(*engine, screen, "DiamondChip", ShopChipIcon::Diamond, 280.0f, 200.0f);
        // A frame is run before the rectangles are read, so the measurements are taken from a
        // laid-out screen.
        engine->Step();

        const float canvasWidth = static_cast<float>(width);  // the canvas is 720 high at the output's aspect
        const auto rectOf = [](const Component& c) { return c.GetComponent<platform::RectTransform>()->ScreenRect(); };
        // The chip builders return the amount's text. The chip itself is the text's parent, and
        // measuring the text alone would miss the part of the chip around it.
        const auto chipOf = [](const platform::Text& amount) {
            return amount.transform().Parent()->gameObject().GetComponent<platform::RectTransform>()->ScreenRect();
        };
        const platform::Rect chip = chipOf(*zeni);
        const platform::Rect gemChip = chipOf(*gems);
        const platform::Rect backRect = rectOf(*back);
        const platform::Rect titleRect = rectOf(*title);
        // From left to right the order has to be back button, title, gem chip, zeni chip, canvas
        // edge. The comparisons allow edges to touch, so a chip ending at exactly 1280 on the
        // narrowest canvas still passes.
        EXPECT_GE(backRect.x, 0.0f);
        EXPECT_LE(chip.x + chip.w, canvasWidth);
        EXPECT_GE(chip.y, 0.0f);
        EXPECT_LE(chip.y + chip.h, kTitleBarHeight);
        EXPECT_LE(backRect.x + backRect.w, titleRect.x) << "the back button overlaps the title";
        EXPECT_LE(gemChip.x + gemChip.w, chip.x) << "the balance chips overlap";
        EXPECT_LE(titleRect.x + titleRect.w, gemChip.x) << "the title runs under the balance chips";
    }
}

}  // namespace
}  // namespace aura
