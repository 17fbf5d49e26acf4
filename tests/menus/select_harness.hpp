#pragma once
// The fighter selection screens in the main scene as the menus' harness builds it, with the fighter offer
// and booster dialogs (the economy's) recorded, and the steps the selection tests take: opening a screen in
// a mode, finding its tiles and tapping them through the event system.
#include <memory>
#include <string>
#include <vector>

#include "main_harness.hpp"
#include "match/game_manager.hpp"
#include "menus/arcade_view.hpp"
#include "menus/character_item.hpp"
#include "menus/select_screens.hpp"
#include "battle/fight_figure.hpp"
#include "menus/versus_view.hpp"
#include "platform/ui/scroll_rect.hpp"

namespace aura::select_testing {

using menus_testing::HarnessOptions;
using menus_testing::MenuHarness;

/// Which of the economy's dialogs a harness records; the others stay unregistered, as they are today.
struct SelectOptions {
    int width = 1280;
    bool offerDialog = true;
    bool boosterDialog = true;
};

class SelectHarness : public MenuHarness {
public:
    explicit SelectHarness(SelectOptions options = {})
        : MenuHarness(HarnessOptions{options.width, {ViewIndex::PrepareFightView}}) {
        RegisterSelectScreens(*engine);
        if (options.offerDialog) RecordDialog(DialogIndex::BuyACharacterDialog);
        if (options.boosterDialog) RecordDialog(DialogIndex::BoosterDialog);
        Settle();
    }

    void RecordDialog(DialogIndex index) {
        DialogManager::RegisterDialogPrefab(*engine, index, dialog_testing::RecordingDialogPrefab(index, &dialogLog));
    }

    GameManager& Game() const { return *GameManager::I(); }
    GameSaveData& Record() const { return *DataManager::I()->saveData; }

    /// Switches to `index` in `mode` and lets the switch finish.
    void Open(ViewIndex index, GameMode mode) {
        Game().gameMode = mode;
        ViewManager::SwitchView(index);
        Settle();
    }
    ArcadeView& OpenArcade(GameMode mode = GameMode::SURVIVAL) {
        Open(ViewIndex::ArcadeView, mode);
        ArcadeView* view = CurrentAs<ArcadeView>();
        EXPECT_NE(view, nullptr) << "the single-fighter choice did not open";
        return *view;
    }
    VersusView& OpenVersus(GameMode mode = GameMode::VERSUS) {
        Open(ViewIndex::VersusView, mode);
        VersusView* view = CurrentAs<VersusView>();
        EXPECT_NE(view, nullptr) << "the two-fighter choice did not open";
        return *view;
    }

    /// Tile `fighter` of the screen on view.
    static CharacterItem& Tile(const FighterSelectView& view, int fighter) {
        return *view.fighterList.at(static_cast<std::size_t>(fighter)).Get();
    }
    /// Scrolls the grid so tile `fighter` is in view, taps its centre through the event system, then steps
    /// one frame. False when the tap landed on nothing.
    bool TapTile(const FighterSelectView& view, int fighter) {
        CharacterItem& tile = Tile(view, fighter);
        auto* scroll = view.fighterListContent->transform().Parent()->gameObject().GetComponent<platform::ScrollRect>();
        const auto* viewport = scroll->gameObject().GetComponent<platform::RectTransform>();
        const auto* rect = tile.gameObject().GetComponent<platform::RectTransform>();
        for (float y = 1.0f; y >= 0.0f; y -= 0.05f) {
            scroll->SetNormalizedPosition({0.0f, y});
            if (Inside(rect->ScreenRect(), viewport->ScreenRect())) break;
        }
        const bool landed = engine->Events().Tap(rect->ScreenRect().Center());
        engine->Step();
        return landed;
    }
    static bool Inside(const platform::Rect& inner, const platform::Rect& outer) {
        return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
               inner.y + inner.h <= outer.y + outer.h;
    }

    static bool Shown(const Ref<GameObject>& object) { return object && object->activeSelf(); }
    using MenuHarness::Shown;
    static std::string Name(const Ref<platform::Text>& text) { return text ? text->text : std::string(); }
    static std::string Skin(const Ref<FightFigure>& figure) { return figure ? figure->SkinName() : std::string(); }

    bool IsUnlocked(int fighter) const {
        return DataManager::I()->IsUnlockCharacter(
            ConfigDataManager::configFighter->records.at(static_cast<std::size_t>(fighter)).name);
    }
    static const ConfigFighterRecord& Fighter(int fighter) {
        return ConfigDataManager::configFighter->records.at(static_cast<std::size_t>(fighter));
    }
};

}  // namespace aura::select_testing
