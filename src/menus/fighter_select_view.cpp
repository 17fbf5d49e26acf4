#include "menus/fighter_select_view.hpp"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>

#include "data/config_data_manager.hpp"
#include "match/game_manager.hpp"
#include "menus/character_item.hpp"
#include "menus/character_item_prefab.hpp"
#include "menus/menu_screens.hpp"
#include "platform/pool/pool_manager.hpp"
#include "platform/pool/spawn_pool.hpp"
#include "platform/system/log.hpp"
#include "save/data_manager.hpp"
#include "ui/dialog_manager.hpp"
#include "ui/view_manager.hpp"

namespace aura {
namespace {

// The dialog manager's pool; the manager owns the name, the screens only look into it.
constexpr const char* kDialogPoolName = "DialogManager";

std::string ModeName(GameMode mode) {
    switch (mode) {
        case GameMode::ARCADE: return "ARCADE";
        case GameMode::VERSUS: return "VERSUS";
        case GameMode::SURVIVAL: return "SURVIVAL";
        case GameMode::TRANING: return "TRANING";
    }
    return std::to_string(static_cast<int>(mode));
}

}  // namespace

// --- the tiles

void FighterSelectView::InitFighterList() {
    platform::RectTransform* content = fighterListContent.Get();
    if (fighterList.empty() && content && characterItem && ConfigDataManager::configFighter) {
        const auto& records = ConfigDataManager::configFighter->records;
        bool comingSoonSeen = false;
        for (std::size_t i = 0; i < records.size(); ++i) {
            if (records[i].price_type == CurrencyType::COMMING_SOON) {
                comingSoonSeen = true;
                continue;
            }
            if (comingSoonSeen) {
                // A tile here would stand for the wrong fighter: tile positions are fighter indices.
                platform::Log::Error("[FighterSelect] Fighter " + std::to_string(i) + " (" + records[i].name +
                                     ") comes after a fighter still to come and gets no tile");
                continue;
            }
            GameObject* object = characterItem(engine());
            CharacterItem* item = object ? object->GetComponent<CharacterItem>() : nullptr;
            if (!item) {
                platform::Log::Error("[FighterSelect] The tile template made no CharacterItem");
                if (object) engine().Destroy(object);
                break;
            }
            object->transform().SetParent(&content->transform(), false);
            object->transform().localScale = {kTileScale, kTileScale, kTileScale};
            fighterList.emplace_back(item);
        }
    }
    LayoutFighterList();
}

void FighterSelectView::LayoutFighterList() {
    platform::RectTransform* content = fighterListContent.Get();
    if (!content) return;
    const Transform* parent = content->transform().Parent();
    const auto* viewport = parent ? parent->gameObject().GetComponent<platform::RectTransform>() : nullptr;
    const float viewWidth = viewport ? viewport->LocalRect().w : content->LocalRect().w;
    const Vec2 tile{kCharacterItemSize.x * kTileScale, kCharacterItemSize.y * kTileScale};
    const float pitchX = tile.x + kTileGap;
    const float pitchY = tile.y + kTileGap;
    const int columns = std::max(1, static_cast<int>((viewWidth - kTileGap) / pitchX));
    const int rows = (TileCount() + columns - 1) / columns;
    const float used = static_cast<float>(columns) * pitchX - kTileGap;
    const float left = std::max(0.0f, (viewWidth - used) * 0.5f);

    content->anchorMin = {0.0f, 1.0f};
    content->anchorMax = {1.0f, 1.0f};
    content->pivot = {0.5f, 1.0f};
    content->sizeDelta = {0.0f, static_cast<float>(rows) * pitchY + kTileGap};
    content->SetAnchoredPosition({0.0f, 0.0f});
    for (int i = 0; i < TileCount(); ++i) {
        CharacterItem* item = Tile(i);
        auto* rect = item ? item->gameObject().GetComponent<platform::RectTransform>() : nullptr;
        if (!rect) continue;
        const int column = i % columns;
        const int row = i / columns;
        rect->AnchorAt(platform::Alignment::TopLeft,
                       {left + static_cast<float>(column) * pitchX, -(kTileGap + static_cast<float>(row) * pitchY)},
                       kCharacterItemSize);
    }
}

void FighterSelectView::CheckUnlockData() {
    if (TileCount() > 0 && (LastHero() < 0 || LastHero() >= TileCount())) {
        platform::Log::Warning("[FighterSelect] The last fighter chosen (" + std::to_string(LastHero()) +
                               ") has no tile; fighter 0 is chosen instead");
        SetLastHero(0);
    }
    for (int i = 0; i < TileCount(); ++i) {
        CharacterItem* item = Tile(i);
        const ConfigFighterRecord* record = Fighter(i);
        if (!item || !record) continue;
        platform::Button* button = item->BTN_CHOOSE.Get();
        if (button) button->onClick.RemoveAllListeners();
        item->SetChoosed(false);
        const Ref<FighterSelectView> self(this);
        if (IsUnlocked(i)) {
            item->ShowData(record->image, true, -1);
            if (button) {
                button->onClick.AddListener([self, i] {
                    if (FighterSelectView* view = self.Get()) view->OnUnlockedTile(i);
                });
            }
            continue;
        }
        if (LastHero() == i) SetLastHero(0);
        item->ShowData(record->image, false, i);
        item->trial_show(i);
        if (button) {
            button->onClick.AddListener([self, i] {
                if (FighterSelectView* view = self.Get()) view->OnLockedTile(i);
            });
        }
    }
}

void FighterSelectView::checkhideitem(int num) {
    if (CharacterItem* item = Tile(num)) item->unlockitem();
}

void FighterSelectView::OnUnlockedTile(int fighter) {
    choose = true;
    PlayMenuSound(MenuSoundIndex::SELECT_CHARACTER);
    OnChooseFighter(fighter);
    AfterUnlockedChoice(fighter);
}

void FighterSelectView::OnLockedTile(int fighter) {
    const int onTrial = TrialFighter();
    if (onTrial != 0 && fighter == onTrial) {
        ChooseTrialFighter(fighter);
        return;
    }
    temptry = fighter;
    ViewManager::Setlockchar(fighter);
    PlayMenuSound(MenuSoundIndex::SELECT_CHARACTER);
    auto params = std::make_shared<FighterOfferParams>();
    params->currentGameMode = OfferMode();
    params->fighter = fighter;
    ShowDialogIfRegistered(DialogIndex::BuyACharacterDialog, std::move(params), "FighterSelect");
}

void FighterSelectView::ChooseTrialFighter(int fighter) { OnChooseFighter(fighter); }

// --- trial and purchase

void FighterSelectView::SetTry() {
    HideTrialBadges();
    tempindex = LastHero();
    OnChooseFighter(temptry);
    bltry = true;
    TrialFighter() = temptry;
    checkhideitem(temptry);
}

void FighterSelectView::HideTrialBadges() {
    for (int i = 0; i < std::min(CharacterItem::kTrialLimit, TileCount()); ++i) {
        if (CharacterItem* item = Tile(i)) item->trial_hide();
    }
}

void FighterSelectView::update_coin(int findex) {
    StartCoroutine(AnimationXCoin(temp_coin));
    TakeSoldFighter(findex);
}

void FighterSelectView::updatecharacter(int num) { TakeSoldFighter(num); }

void FighterSelectView::TakeSoldFighter(int fighter) {
    SetLastHero(fighter);
    CheckUnlockData();
    OnChooseFighter(fighter);
    if (!bltry) return;
    checkhideitem(TrialFighter());
    if (temptry != 0) HideTrialBadges();
    bltry = false;
}

Routine FighterSelectView::AnimationXCoin(int num1) {
    for (;;) {
        num1 -= kCountDownStep;
        const int balance = Balance();
        if (num1 < balance) {
            SetLabel(LBL_ZENIE, std::to_string(balance));
            temp_coin = balance;
            co_return;
        }
        SetLabel(LBL_ZENIE, std::to_string(num1));
        co_await WaitForSeconds(kCountDownSeconds);
    }
}

// --- helpers

const ConfigFighterRecord* FighterSelectView::Fighter(int index) {
    if (!ConfigDataManager::configFighter || index < 0) return nullptr;
    const auto& records = ConfigDataManager::configFighter->records;
    return index < static_cast<int>(records.size()) ? &records[static_cast<std::size_t>(index)] : nullptr;
}

CharacterItem* FighterSelectView::Tile(int index) const {
    if (index < 0 || index >= TileCount()) return nullptr;
    return fighterList[static_cast<std::size_t>(index)].Get();
}

bool FighterSelectView::IsUnlocked(int index) {
    const ConfigFighterRecord* record = Fighter(index);
    return record && DataManager::I()->IsUnlockCharacter(record->name);
}

int FighterSelectView::LastHero() {
    const auto& record = DataManager::I()->saveData;
    return record ? record->lastHeroChoose : 0;
}

void FighterSelectView::SetLastHero(int fighter) {
    if (auto& record = DataManager::I()->saveData) record->lastHeroChoose = fighter;
}

int FighterSelectView::Balance() { return DataManager::I()->zeni(); }

void FighterSelectView::ShowHeader() {
    temp_coin = Balance();
    choose = true;
    SetLabel(LBL_ZENIE, std::to_string(temp_coin));
    SetLabel(txt_bar, ModeName(GameManager::I()->gameMode));
}

void FighterSelectView::Highlight(int fighter) {
    if (CharacterItem* previous = Tile(currentIndex)) previous->SetChoosed(false);
    if (CharacterItem* next = Tile(fighter)) next->SetChoosed(true);
    currentIndex = fighter;
}

void FighterSelectView::SetShown(const Ref<GameObject>& object, bool shown) {
    if (GameObject* live = object.Get()) live->SetActive(shown);
}

void FighterSelectView::SetLabel(const Ref<platform::Text>& label, const std::string& text) {
    if (platform::Text* live = label.Get()) live->text = text;
}

bool FighterSelectView::ShowDialogIfRegistered(DialogIndex dialogID, DialogParamsPtr params, std::string_view who) {
    const auto name = DialogManager::DialogNames().find(dialogID);
    const platform::SpawnPool* pool = Engine::Current().Pools().Find(kDialogPoolName);
    if (name == DialogManager::DialogNames().end() || !pool || !pool->HasTemplate(name->second)) {
        platform::Log::Warning("[" + std::string(who) + "] The " + DialogIndexName(dialogID) +
                               " dialog is not in this scene; nothing opens");
        return false;
    }
    DialogManager::Show(dialogID, std::move(params));
    return true;
}

}  // namespace aura
