#include "economy/shop_view.hpp"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>

#include "data/config_data_manager.hpp"
#include "economy/shop_advert_fighter.hpp"
#include "economy/shop_fighter_stats.hpp"
#include "economy/shop_item.hpp"
#include "economy/shop_screen_look.hpp"
#include "match/game_manager.hpp"
#include "menus/character_item.hpp"
#include "menus/character_item_prefab.hpp"
#include "menus/fighter_avatar.hpp"
#include "menus/menu_screens.hpp"
#include "battle/fight_figure.hpp"
#include "platform/system/log.hpp"
#include "platform/ui/button.hpp"
#include "save/data_manager.hpp"
#include "ui/dialog_manager.hpp"
#include "ui/view_manager.hpp"

namespace aura {
namespace {

constexpr const char* kWho = "[ShopView] ";
constexpr float kLockButtonGap = 14.0f;
/// ICON_PRICE's advert icon.
constexpr std::size_t kAdvertIcon = 2;

void SetText(const Ref<platform::Text>& label, const std::string& text) {
    if (platform::Text* live = label.Get()) live->text = text;
}

void Show(const Ref<GameObject>& object, bool shown) {
    if (GameObject* live = object.Get()) live->SetActive(shown);
}

const ConfigFighterRecord* Fighter(int index) {
    if (!ConfigDataManager::configFighter || index < 0) return nullptr;
    const auto& records = ConfigDataManager::configFighter->records;
    return index < static_cast<int>(records.size()) ? &records[static_cast<std::size_t>(index)] : nullptr;
}

bool IsUnlocked(int index) {
    const ConfigFighterRecord* record = Fighter(index);
    return record && DataManager::I()->IsUnlockCharacter(record->name);
}

int LastHero() {
    const auto& record = DataManager::I()->saveData;
    return record ? record->lastHeroChoose : 0;
}

void SetLastHero(int fighter) {
    if (auto& record = DataManager::I()->saveData) record->lastHeroChoose = fighter;
}

void ShowMessage(const std::string& text) {
    auto params = std::make_shared<MessageDialogParams>();
    params->msg = text;
    DialogManager::Show(DialogIndex::MessageDialog, std::move(params));
}

}  // namespace

// --- the view's phases

void ShopView::Setup(ViewParamsPtr) {
    if (!*shopView) shopView = Ref<ShopView>(this);
    CTUnlock = 0;
    count_Ct = 0;
    choose = true;
    SetText(zenie, std::to_string(DataManager::I()->zeni()));
    SetText(txt_bar, kTitle);
    // The pooled object keeps the panel of its last showing; a new visit starts on the owned side.
    ShowPanels(true);
    InitFighterList();
    CheckUnlockData();
    ShopPriceTable::setup_buystring(buy_character);
    ShowOwnedCount();
    CheckUnlockData();
    OnChooseFighter(GameManager::I()->player);
    DescribePlayer();
}

void ShopView::Start() {
    OnChooseFighter(GameManager::I()->player);
    DescribePlayer();
}

bool ShopView::PreWalkIn() {
    Refresh();
    return true;
}

void ShopView::WalkedIn() {
    ResetData();
    Uncover();
}

void ShopView::Refresh() {
    const int adverts = DataManager::I()->saveData ? DataManager::I()->saveData->totalAdsWatched : 0;
    for (const Ref<ShopItem>& entry : shopItemList) {
        ShopItem* card = entry.Get();
        const ConfigFighterRecord* record = card ? Fighter(card->fighterIndex) : nullptr;
        if (!record) continue;
        card->SetPrice(record->price_type, std::abs(record->unlock_price), adverts);
        card->SetUnlocked(IsUnlocked(card->fighterIndex));
    }
}

void ShopView::ResetData() {
    GameManager::I()->map = 0;
    OnChooseFighter(LastHero());
    DescribePlayer();
}

// --- the grid

void ShopView::InitFighterList() {
    platform::RectTransform* content = fighterListContent.Get();
    if (fighterList.empty() && content && characterItem && ConfigDataManager::configFighter) {
        const auto& records = ConfigDataManager::configFighter->records;
        count_Ct = static_cast<int>(records.size());
        bool comingSoonSeen = false;
        for (std::size_t i = 0; i < records.size(); ++i) {
            if (records[i].price_type == CurrencyType::COMMING_SOON) {
                comingSoonSeen = true;
                continue;
            }
            if (comingSoonSeen) {
                // A tile here would stand for the wrong fighter: tile positions are fighter indices.
                platform::Log::Error(kWho + std::string("Fighter ") + std::to_string(i) + " (" + records[i].name +
                                     ") comes after a fighter still to come and gets no tile");
                continue;
            }
            GameObject* object = characterItem(engine());
            CharacterItem* item = object ? object->GetComponent<CharacterItem>() : nullptr;
            if (!item) {
                platform::Log::Error(kWho + std::string("The tile template made no CharacterItem"));
                if (object) engine().Destroy(object);
                break;
            }
            object->transform().SetParent(&content->transform(), false);
            object->transform().localScale = {kTileScale, kTileScale, kTileScale};
            fighterList.emplace_back(item);
        }
        ShowPanels(true);
    }
    LayoutFighterList();
}

void ShopView::LayoutFighterList() {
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
        // A scaled tile is placed by its centre so the scale grows it evenly into the gap around it.
        const float x = left + static_cast<float>(i % columns) * pitchX + tile.x * 0.5f;
        const float y = -(kTileGap + static_cast<float>(i / columns) * pitchY + tile.y * 0.5f);
        rect->AnchorAt(platform::Alignment::TopLeft, {x, y}, kCharacterItemSize);
        rect->pivot = {0.5f, 0.5f};
    }
}

void ShopView::CheckUnlockData() {
    count_Ct = ConfigDataManager::configFighter ? static_cast<int>(ConfigDataManager::configFighter->records.size()) : 0;
    CTUnlock = 0;
    if (TileCount() > 0 && (LastHero() < 0 || LastHero() >= TileCount() || !IsUnlocked(LastHero()))) {
        platform::Log::Warning(kWho + std::string("The last fighter chosen (") + std::to_string(LastHero()) +
                               ") is not an owned fighter with a tile; fighter 0 is chosen instead");
        SetLastHero(0);
    }
    const Ref<ShopView> self(this);
    for (int i = 0; i < TileCount(); ++i) {
        CharacterItem* item = Tile(i);
        const ConfigFighterRecord* record = Fighter(i);
        if (!item || !record) continue;
        platform::Button* button = item->BTN_CHOOSE.Get();
        if (button) button->onClick.RemoveAllListeners();
        item->SetChoosed(false);
        const bool owned = IsUnlocked(i);
        if (owned) ++CTUnlock;
        item->ShowData(record->image, owned, owned ? -1 : i);
        if (!button) continue;
        button->onClick.AddListener([self, i, owned] {
            ShopView* view = self.Get();
            if (!view) return;
            if (owned) {
                view->OnUnlockedTile(i);
            } else {
                view->OnLockedTile(i);
            }
        });
    }
}

void ShopView::OnUnlockedTile(int fighter) {
    choose = true;
    ShowPanels(true);
    PlayMenuSound(MenuSoundIndex::SELECT_CHARACTER);
    OnChooseFighter(fighter);
    DescribePlayer();
}

void ShopView::OnLockedTile(int fighter) {
    choose = false;
    ShowPanels(false);
    PlayMenuSound(MenuSoundIndex::SELECT_CHARACTER);
    OnChooseFighter(fighter);
    hideicon_price(kPriceIconCount);
    const bool forCoins = ShopPriceTable::IsCoinPriced(fighter);
    if (forCoins) Show(ICON_PRICE[0], true);
    // A fighter without a zeni price must not show the price of the one looked at before.
    SetText(Txt_Lock, forCoins ? buy_character[static_cast<std::size_t>(fighter)] : "");
    Show(btn_buy, forCoins);
    Show(btn_Ads, ShopAdvertFighter::Find(fighter) != nullptr);
    SpreadShown({&btn_buy, &btn_Ads}, kLockButtonGap);
    DescribePlayer();
    fIndex = fighter;
}

void ShopView::OnChooseFighter(int chooseIndex) {
    const ConfigFighterRecord* record = Fighter(chooseIndex);
    if (!record || !Tile(chooseIndex)) {
        platform::Log::Error(kWho + std::string("Fighter ") + std::to_string(chooseIndex) + " has no tile to choose");
        return;
    }
    GameManager::I()->player = chooseIndex;
    if (FightFigure* figure = P1Image.Get()) figure->Wear(FighterAvatar::BodyOf(engine(), *record), record->skin_name);
    if (choose) SetLastHero(chooseIndex);
    if (CharacterItem* previous = Tile(currentIndex)) previous->SetChoosed(false);
    if (CharacterItem* next = Tile(chooseIndex)) next->SetChoosed(true);
    currentIndex = chooseIndex;
}

void ShopView::checkhideitem(int num) {
    if (CharacterItem* item = Tile(num)) item->unlockitem();
}

void ShopView::hideicon_price(int num) {
    for (int i = 0; i < std::min(num, kPriceIconCount); ++i) Show(ICON_PRICE[static_cast<std::size_t>(i)], false);
}

// --- buying

void ShopView::OnPrice() {
    PlayMenuSound(MenuSoundIndex::CLICK);
    if (!ShopPriceTable::IsCoinPriced(fIndex)) return;
    if (IsUnlocked(fIndex)) {
        platform::Log::Warning(kWho + std::string("Fighter ") + std::to_string(fIndex) +
                               " is already owned; nothing is charged");
        return;
    }
    if (const std::optional<int> price = ShopPriceTable::Price(buy_character, fIndex)) {
        UnlocFighterZENIE(fIndex, *price);
    }
}

void ShopView::UnlocFighterZENIE(int fighterIndex, int PRICE) {
    const ConfigFighterRecord* record = Fighter(fighterIndex);
    if (!record) {
        platform::Log::Error(kWho + std::string("No fighter ") + std::to_string(fighterIndex) + " to unlock");
        return;
    }
    DataManager* data = DataManager::I();
    if (data->zeni() < PRICE) {
        ShowMessage(kNotEnough);
        return;
    }
    temp_coin = data->zeni();
    data->UnlockNewCharacterZENIE(PRICE, record->name);
    StopCoroutine(countDown_);
    countDown_ = StartCoroutine(AnimationXCoin(temp_coin));
    if (CharacterItem* item = Tile(fighterIndex)) item->unlockzenie();
    TakeUnlocked(fighterIndex);
}

void ShopView::UnlocFighterADS(int fighterIndex, int PRICE, int num) {
    const ConfigFighterRecord* record = Fighter(fighterIndex);
    if (!record) return;
    if (num < PRICE) {
        SetText(Txt_Lock, ShopAdvertFighter::ProgressText({num, PRICE}));
        // The progress is counted in adverts, so the line wears the advert icon, not the coin.
        hideicon_price(kPriceIconCount);
        Show(ICON_PRICE[kAdvertIcon], true);
        return;
    }
    DataManager::I()->UnlockNewCharacterADS(record->name);
    TakeUnlocked(fighterIndex);
}

void ShopView::TakeUnlocked(int fighter) {
    if (const ConfigFighterRecord* record = Fighter(fighter)) SetText(Name_Ct, record->name);
    ShowPanels(true);
    SetLastHero(fighter);
    CheckUnlockData();
    // The count shown at set-up would otherwise stay one short until the next visit.
    ShowOwnedCount();
    OnChooseFighter(fighter);
}

void ShopView::OnWatchAds() {
    PlayMenuSound(MenuSoundIndex::CLICK);
    platform::AdvertService& adverts = engine().Adverts();
    if (adverts.IsRewardedReady()) adverts.ShowRewarded();
}

void ShopView::OnRewardedAdvert() {
    const ShopAdvertFighter* fighter = ShopAdvertFighter::Find(fIndex);
    // Once owned (bought for zeni, say), further adverts must not unlock the fighter a second time.
    if (!fighter || IsUnlocked(fIndex)) return;
    const ShopAdvertProgress progress = fighter->CountWatched();
    UnlocFighterADS(fIndex, progress.needed, progress.watched);
}

Routine ShopView::AnimationXCoin(int num1) {
    for (;;) {
        num1 -= kCountDownStep;
        const int balance = DataManager::I()->zeni();
        if (num1 < balance) {
            SetText(zenie, std::to_string(balance));
            co_return;
        }
        SetText(zenie, std::to_string(num1));
        co_await WaitForSeconds(kCountDownSeconds);
    }
}

void ShopView::UnlocFighter(int fighterIndex) {
    const ConfigFighterRecord* record = Fighter(fighterIndex);
    if (!record) {
        platform::Log::Error(kWho + std::string("No fighter ") + std::to_string(fighterIndex) + " for the card");
        return;
    }
    if (IsUnlocked(fighterIndex)) {
        platform::Log::Warning(kWho + std::string("Fighter ") + std::to_string(fighterIndex) +
                               " is already owned; the card charges nothing");
        return;
    }
    DataManager* data = DataManager::I();
    const int price = std::abs(record->unlock_price);
    const int adverts = data->saveData ? data->saveData->totalAdsWatched : 0;
    bool affordable = false;
    switch (record->price_type) {
        case CurrencyType::ZENIE: affordable = data->zeni() >= price; break;
        case CurrencyType::DIAMOND: affordable = data->diamond() >= price; break;
        // An advert kind is earned by watching, never given away by a tap on its card.
        case CurrencyType::ADS:
        case CurrencyType::DIRECT_ADS: affordable = adverts >= price; break;
        case CurrencyType::COMMING_SOON:
        case CurrencyType::NOEL_GIFT: break;
    }
    if (!affordable) {
        ShowMessage(kNotEnough);
        return;
    }
    data->UnlockNewCharacter(record->price_type, price, record->name);
    SetText(zenie, std::to_string(data->zeni()));
    for (const Ref<ShopItem>& entry : shopItemList) {
        if (ShopItem* card = entry.Get(); card && card->fighterIndex == fighterIndex) card->SetUnlocked(true);
    }
}

void ShopView::OnBack() {
    PlayMenuSound(MenuSoundIndex::BACK);
    CoverThen([] { ViewManager::BackEmptyWithView(ViewIndex::MenuView); });
}

// --- listening for adverts

void ShopView::OnEnable() {
    if (listening_) return;
    const Ref<ShopView> self(this);
    advertListener_ = engine().Adverts().AddRewardedCompletedListener([self] {
        if (ShopView* view = self.Get()) view->OnRewardedAdvert();
    });
    listening_ = true;
}

void ShopView::OnDisable() {
    if (!listening_) return;
    engine().Adverts().RemoveRewardedCompletedListener(advertListener_);
    listening_ = false;
}

// --- helpers

void ShopView::DescribePlayer() {
    const ShopFighterStats stats = ShopFighterStats::Read(engine(), GameManager::I()->player);
    if (!stats.found) return;
    SetText(Name_Ct, stats.name);
    SetText(HP, stats.maxHP);
    SetText(KI, stats.maxKI);
}

void ShopView::ShowPanels(bool owned) {
    Show(Unlock, owned);
    Show(Lock, !owned);
}

void ShopView::ShowOwnedCount() {
    SetText(CountCharacter, std::to_string(CTUnlock) + " / " + std::to_string(count_Ct));
}

CharacterItem* ShopView::Tile(int index) const {
    if (index < 0 || index >= TileCount()) return nullptr;
    return fighterList[static_cast<std::size_t>(index)].Get();
}

}  // namespace aura
