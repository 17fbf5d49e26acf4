/*
 * Runs the fighter shop: it shows the roster, follows the chosen fighter and unlocks fighters for
 * zeni, diamonds or watched adverts. A tap on a tile arrives through the callback bound in
 * CheckUnlockData and leads to the owned or the locked path; both end in OnChooseFighter, with the
 * choose flag deciding whether the choice is remembered. The locked path also sets fIndex, which
 * the buy button and the advert listener read later. Purchases from the lock panel and advert
 * unlocks meet in TakeUnlocked, which redraws the tiles and selects the new fighter.
 */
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

// An unwired or destroyed label is passed over, so callers need no check of their own.
void SetText(const Ref<platform::Text>& label, const std::string& text) {
    if (platform::Text* live = label.Get()) live->text = text;
}

void Show(const Ref<GameObject>& object, bool shown) {
    if (GameObject* live = object.Get()) live->SetActive(shown);
}

const ConfigFighterRecord* Fighter(int index) { return FighterTileGrid::Fighter(index); }
bool IsUnlocked(int index) { return FighterTileGrid::IsUnlocked(index); }
int LastHero() { return FighterTileGrid::LastHero(); }
void SetLastHero(int fighter) { FighterTileGrid::SetLastHero(fighter); }

void ShowMessage(const std::string& text) {
    auto params = std::make_shared<MessageDialogParams>();
    params->msg = text;
    DialogManager::Show(DialogIndex::MessageDialog, std::move(params));
}

}  // namespace

// --- the view's phases

void ShopView::Setup(ViewParamsPtr) {
    // The first view to be set up keeps the slot while it is alive; a later one does not replace
    // it.
    if (!*shopView) shopView = Ref<ShopView>(this);
    CTUnlock = 0;
    count_Ct = 0;
    // Must be set before OnChooseFighter below, or a locked tile tapped on the last visit would
    // keep the choice from being remembered.
    choose = true;
    SetText(zenie, std::to_string(DataManager::I()->zeni()));
    SetText(txt_bar, kTitle);
    // The pooled object keeps the panel of its last showing; a new visit starts on the owned side.
    ShowPanels(true);
    // The tiles must exist before CheckUnlockData can draw and count them, and the owned count is
    // only right after that.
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
        // The sign of the table's price is dropped, so -500 and 500 show the same price.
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
    if (FighterTileGrid::Fill(fighterList, fighterListContent.Get(), characterItem, engine(), kWho)) {
        count_Ct = static_cast<int>(ConfigDataManager::configFighter->records.size());
        ShowPanels(true);
    }
    FighterTileGrid::Layout(fighterList, fighterListContent.Get(), FighterTileGrid::Placement::Centre);
}

void ShopView::CheckUnlockData() {
    count_Ct = ConfigDataManager::configFighter ? static_cast<int>(ConfigDataManager::configFighter->records.size()) : 0;
    // The range is tested before ownership, so an index without a tile is rejected first: with 18
    // tiles, 0 to 17 pass. Without tiles the remembered fighter is left alone.
    if (TileCount() > 0 && (LastHero() < 0 || LastHero() >= TileCount() || !IsUnlocked(LastHero()))) {
        platform::Log::Warning(kWho + std::string("The last fighter chosen (") + std::to_string(LastHero()) +
                               ") is not an owned fighter with a tile; fighter 0 is chosen instead");
        SetLastHero(0);
    }
    // The tile callbacks hold a reference that is checked on each tap, so a tap after the view is
    // gone does nothing.
    const Ref<ShopView> self(this);
    CTUnlock = FighterTileGrid::Redraw(fighterList, [self](int fighter, bool owned) {
        ShopView* view = self.Get();
        if (!view) return;
        if (owned) {
            view->OnUnlockedTile(fighter);
        } else {
            view->OnLockedTile(fighter);
        }
    });
}

void ShopView::OnUnlockedTile(int fighter) {
    choose = true;
    ShowPanels(true);
    PlayMenuSound(MenuSoundIndex::SELECT_CHARACTER);
    OnChooseFighter(fighter);
    DescribePlayer();
}

void ShopView::OnLockedTile(int fighter) {
    // Cleared before OnChooseFighter, so the locked fighter is highlighted and becomes the match
    // flow's player while the remembered fighter stays an owned one.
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
    // Has to follow the Show calls, because hidden buttons are left out of the spacing: a lone
    // button is centred, two share the middle.
    SpreadShown({&btn_buy, &btn_Ads}, kLockButtonGap);
    DescribePlayer();
    fIndex = fighter;
}

void ShopView::OnChooseFighter(int chooseIndex) {
    const ConfigFighterRecord* record = Fighter(chooseIndex);
    // Checked before anything changes, so a bad index leaves the player, figure and highlight as
    // they were.
    if (!record || !Tile(chooseIndex)) {
        platform::Log::Error(kWho + std::string("Fighter ") + std::to_string(chooseIndex) + " has no tile to choose");
        return;
    }
    GameManager::I()->player = chooseIndex;
    if (FightFigure* figure = P1Image.Get()) figure->Wear(FighterAvatar::BodyOf(engine(), *record), record->skin_name);
    if (choose) SetLastHero(chooseIndex);
    // The old tile is cleared before the new one is marked; in the other order, choosing the same
    // fighter again would leave its tile unmarked.
    if (CharacterItem* previous = Tile(currentIndex)) previous->SetChoosed(false);
    if (CharacterItem* next = Tile(chooseIndex)) next->SetChoosed(true);
    currentIndex = chooseIndex;
}

void ShopView::checkhideitem(int num) {
    if (CharacterItem* item = Tile(num)) item->unlockitem();
}

void ShopView::hideicon_price(int num) {
    // The cap keeps a larger num inside the icon array: 5 still hides just 3.
    for (int i = 0; i < std::min(num, kPriceIconCount); ++i) Show(ICON_PRICE[static_cast<std::size_t>(i)], false);
}

// --- buying

void ShopView::OnPrice() {
    PlayMenuSound(MenuSoundIndex::CLICK);
    if (!ShopPriceTable::IsCoinPriced(fIndex)) return;
    // fIndex keeps its value after a purchase, so another press for the same fighter ends here
    // instead of charging twice.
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
    // A balance equal to the price is enough: 550 zeni buys a fighter for 550.
    if (data->zeni() < PRICE) {
        ShowMessage(kNotEnough);
        return;
    }
    // Read before the charge, since the count-down needs the old balance as its start.
    temp_coin = data->zeni();
    data->UnlockNewCharacterZENIE(PRICE, record->name);
    // Ends a count-down still running from an earlier purchase, so that two do not write to the
    // same label in turn.
    StopCoroutine(countDown_);
    countDown_ = StartCoroutine(AnimationXCoin(temp_coin));
    if (CharacterItem* item = Tile(fighterIndex)) item->unlockzenie();
    TakeUnlocked(fighterIndex);
}

void ShopView::UnlocFighterADS(int fighterIndex, int PRICE, int num) {
    const ConfigFighterRecord* record = Fighter(fighterIndex);
    if (!record) return;
    // With 3 adverts watched of 5 needed the panel shows the progress and stays; at 5 of 5 the
    // fighter is unlocked.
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

// Expects the unlock to be recorded already: CheckUnlockData would otherwise find the fighter
// locked and fall back to fighter 0. The choice is remembered directly here because choose is
// still false after a tap on a locked tile, so OnChooseFighter would not store it.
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
    // Nothing is counted here; progress is made in OnRewardedAdvert, once the advert has been
    // watched to the end.
    if (adverts.IsRewardedReady()) adverts.ShowRewarded();
}

void ShopView::OnRewardedAdvert() {
    const ShopAdvertFighter* fighter = ShopAdvertFighter::Find(fIndex);
    // Once owned (bought for zeni, say), further adverts must not unlock the fighter a second time.
    if (!fighter || IsUnlocked(fIndex)) return;
    // Counting comes after the checks above, so an advert watched while no locked advert fighter
    // is on the panel adds nothing to this count.
    const ShopAdvertProgress progress = fighter->CountWatched();
    UnlocFighterADS(fIndex, progress.needed, progress.watched);
}

Routine ShopView::AnimationXCoin(int num1) {
    for (;;) {
        num1 -= kCountDownStep;
        // The balance is read anew at each step, so the text ends on the current amount even if it
        // changed meanwhile. From 1000 down to 450 the label shows 980, 960 and so on to 460; the
        // next value, 440, would be too low, so 450 is shown and the routine ends.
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
    // Stays false for the kinds that cannot be bought, so those end in the "not enough" message
    // too.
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
    // The loop goes on after a match, so several cards for one fighter are all marked.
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
    // Guards against a second registration, which would count one advert twice.
    if (listening_) return;
    const Ref<ShopView> self(this);
    advertListener_ = engine().Adverts().AddRewardedCompletedListener([self] {
        if (ShopView* view = self.Get()) view->OnRewardedAdvert();
    });
    listening_ = true;
}

void ShopView::OnDisable() {
    if (!listening_) return;
    // The id from the registration is handed back here, so a view that is switched off no longer
    // counts adverts.
    engine().Adverts().RemoveRewardedCompletedListener(advertListener_);
    listening_ = false;
}

// --- helpers

void ShopView::DescribePlayer() {
    const ShopFighterStats stats = ShopFighterStats::Read(engine(), GameManager::I()->player);
    // When no statistics are found the labels keep their previous text.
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
    // The total counts all records, including those after the last tile, so it can be larger than
    // the number of tiles.
    SetText(CountCharacter, std::to_string(CTUnlock) + " / " + std::to_string(count_Ct));
}

}  // namespace aura
