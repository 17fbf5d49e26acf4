// Renders each common dialog over a stand-in screen at the reference 16:9 canvas and at a 19.5:9
// phone's, so their look can be checked by eye. The PNGs go to $AURA_DIALOG_SHOTS when it is set
// (kept), otherwise to a temporary folder (removed).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "core/ui_node.hpp"
#include "platform/headless/headless_backend.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "support/temp_dir.hpp"
#include "ui/dialog_manager.hpp"
#include "ui/message_with_option_dialog.hpp"

namespace aura {
namespace {

namespace fs = std::filesystem;

// Enough frames for the pop-in to finish.
constexpr int kSettleFrames = 12;

struct Shot {
    std::string name;
    std::function<void()> show;
};

// The height stays at 720 and only the width varies: 1280 / 720 is 16:9, and 1560 / 720 is about
// 2.167, which is 19.5:9.
std::unique_ptr<Engine> MakeEngine(int width) {
    platform::EngineOptions options;
    options.backend = std::make_unique<platform::HeadlessBackend>(platform::HeadlessBackendOptions{width, 720});
    return std::make_unique<Engine>(std::move(options));
}

/// Something busy to dim: a sky, a floor band and a heading, like a menu behind the dialog.
void AddStandInScreen(Engine& engine) {
    // The root has no parent and carries its own canvas, so it stands apart from the dialogs,
    // which draw on the manager's canvas.
    platform::RectTransform* root = UiNode(engine, "StandInView", nullptr);
    root->gameObject().AddComponent<platform::Canvas>();
    platform::RectTransform* sky = UiNode(engine, "Sky", &root->gameObject());
    sky->StretchToParent();
    auto* skyImage = sky->gameObject().AddComponent<platform::Image>();
    skyImage->gradient = true;
    skyImage->gradientTop = Color::Hex(0x3a6fd8);
    skyImage->gradientBottom = Color::Hex(0xf2a65a);
    // Later siblings draw above earlier ones, so the sky has to be created first, then the floor,
    // then the heading.
    platform::RectTransform* floor = UiNode(engine, "Floor", &root->gameObject());
    floor->DockToEdge(platform::Edge::Bottom, 160.0f);
    floor->gameObject().AddComponent<platform::Image>()->color = Color::Hex(0x3b2a1e);
    AddText(UiNodeAt(engine, "Heading", &root->gameObject(), platform::Alignment::Top, {0, -40}, {900, 80})
                ->gameObject(),
            "AURA CLASH", {.fontSize = 64, .bold = true, .color = Color::White(), .outlineWidth = 3.0f});
}

// Each call builds a new parameter object, so the shots that use this offer never share one.
std::shared_ptr<MessageWithOptionDialogParams> SpinOffer() {
    auto params = std::make_shared<MessageWithOptionDialogParams>();
    params->msg = "You are out of free spins for today. Watch a short video for one more spin?";
    params->option = "FREE SPIN";
    params->defaultOption = "LATER";
    return params;
}

fs::path ShotFolder(const testing_support::TempDir& fallback) {
    const char* kept = std::getenv("AURA_DIALOG_SHOTS");
    // The pointer is tested before the character it points to, because getenv returns null for an
    // unset variable. A variable set to nothing counts as unset.
    fs::path folder = kept && *kept ? fs::path(kept) : fallback.Path();
    // Missing parent folders are created too, and a folder that already exists is not an error, so
    // repeated runs can write to the same place.
    fs::create_directories(folder);
    return folder;
}

TEST(DialogScreenshots, EveryCommonDialogRendersAtBothAspects) {
    const std::vector<Shot> shots{
        {"message",
         [] {
             auto params = std::make_shared<MessageDialogParams>();
             params->msg = "You earned 25 diamond! Come back tomorrow for your next daily bonus.";
             DialogManager::Show(DialogIndex::MessageDialog, params);
         }},
        {"yes_no",
         [] {
             auto params = std::make_shared<YesNoDialogParams>();
             params->msg = "Unlock this fighter for 12000 zeni?";
             DialogManager::Show(DialogIndex::YesNoDialog, params);
         }},
        {"option", [] { DialogManager::Show(DialogIndex::MessageWithOptionDialog, SpinOffer()); }},
        {"option_video",
         [] {
             DialogManager::Show(DialogIndex::MessageWithOptionDialog, SpinOffer());
             MessageWithOptionDialog::luckySpinHook = [](MessageWithOptionDialog& dialog) { dialog.showVideoicon(); };
         }},
        {"exit_game", [] { DialogManager::Show(DialogIndex::ExitGameDialog); }},
        {"stacked",
         [] {
             // The order matters: the exit dialog is shown second, so it lands on top of the
             // offer.
             DialogManager::Show(DialogIndex::MessageWithOptionDialog, SpinOffer());
             DialogManager::Show(DialogIndex::ExitGameDialog);
         }},
    };
    // The temporary folder is made even when the pictures go elsewhere. It has to outlive the
    // loops, since the files in it are checked there.
    const testing_support::TempDir temp;
    const fs::path folder = ShotFolder(temp);
    for (int width : {1280, 1560}) {
        for (const Shot& shot : shots) {
            SCOPED_TRACE(shot.name + " at " + std::to_string(width));
            // A new engine for every picture keeps the dialogs and pools of one shot out of the
            // next.
            auto engine = MakeEngine(width);
            AddStandInScreen(*engine);
            engine->CreateGameObject("Dialogs")->AddComponent<DialogManager>();
            // One frame lets the manager run its start routine before anything is shown.
            engine->Step();
            shot.show();
            for (int i = 0; i < kSettleFrames; ++i) engine->Step();

            // The width is part of the name so the two sizes do not overwrite each other, as in
            // dialog_yes_no_1280.png and dialog_yes_no_1560.png.
            const fs::path file = folder / ("dialog_" + shot.name + "_" + std::to_string(width) + ".png");
            engine->RequestScreenshot(file.string());
            // The request only records the path; the picture is taken during this frame, so the
            // result can be read only after it.
            engine->Step();
            EXPECT_TRUE(engine->LastScreenshotSucceeded());
            EXPECT_TRUE(fs::exists(file));
        }
    }
}

}  // namespace
}  // namespace aura
