/*
 * Offers one fighter for coins, for adverts or on trial, and carries out the player's choice.
 * Setup picks the fighter into fIndex, loads the prices and decides which buttons show, so it must
 * run before the other steps. A coin purchase goes from OnPrice to UnlocFighterZENIE. OnWatchAds
 * merely starts an advert; its completion returns through the listener to OnRewardedAdvert, which
 * either starts the trial or counts toward an unlock. A completed unlock also refreshes the
 * selection screen of the current game mode.
 */
#include "economy/buy_a_character_dialog.hpp"

#include <algorithm>
#include <memory>
#include <string>

#include "economy/shop_advert_fighter.hpp"
#include "economy/shop_screen_look.hpp"
#include "economy/shop_fighter_stats.hpp"
#include "match/game_manager.hpp"
#include "menus/arcade_view.hpp"
#include "menus/character_item.hpp"
#include "menus/fighter_select_view.hpp"
#include "menus/fighter_tile_grid.hpp"
#include "menus/versus_view.hpp"
#include "platform/system/log.hpp"
#include "save/data_manager.hpp"
#include "ui/dialog_manager.hpp"
#include "ui/view_manager.hpp"

namespace aura {
namespace {

constexpr const char* kWho = "[BuyACharacterDialog] ";
/// Room between two foot buttons.
constexpr float kButtonGap = 24.0f;
/// ICON_PRICE's advert icon.
constexpr std::size_t kAdvertIcon = 2;

void SetText(const Ref<platform::Text>& label, const std::string& text) {
    if (platform::Text* live = label.Get()) live->text = text;
}

void Show(const Ref<GameObject>& object, bool shown) {
    if (GameObject* live = object.Get()) live->SetActive(shown);
}

// An empty reference counts as not shown.
bool Shown(const Ref<GameObject>& object) { return object && object->activeSelf(); }

bool TwoFighterMode(GameMode mode) { return mode == GameMode::VERSUS || mode == GameMode::TRANING; }

/// The selection screen serving `mode`; null when it does not exist.
FighterSelectView* SelectionScreenFor(GameMode mode) {
    if (TwoFighterMode(mode)) return VersusView::versusView->Get();
    return ArcadeView::arcadeView->Get();
}

const ConfigFighterRecord* Fighter(int index) { return FighterTileGrid::Fighter(index); }
bool IsUnlocked(int index) { return FighterTileGrid::IsUnlocked(index); }

}  // namespace

void BuyACharacterDialog::Setup(DialogParamsPtr dialogParams) {
    if (!*buyACharacterDialog) buyACharacterDialog = Ref<BuyACharacterDialog>(this);
    // With other parameters, or none, the cast gives null and the mode of the previous showing
    // stays.
    if (const auto* offer = dynamic_cast<const FighterOfferParams*>(dialogParams.get())) {
        currentGameMode = offer->currentGameMode;
    }
    fIndex = ViewManager::getlockchar();

    ShopPriceTable::setup_buystring(buy_character);
    // Every icon goes off first, because the pooled dialog may still show one from its last
    // fighter.
    hideicon_price(kPriceIconCount);
    const ShopFighterStats stats = ShopFighterStats::Read(engine(), fIndex);
    stats.Dress(P1Image.Get());
    SetText(txt_Name, stats.name);
    // The pooled dialog keeps the lines of its last showing; a fighter without a price shows none.
    SetText(txt_Price, ShopPriceTable::PriceText(fIndex));
    SetText(INFO_BUY, "");
    if (ShopPriceTable::IsCoinPriced(fIndex)) {
        Show(ICON_PRICE[0], true);
        SetText(INFO_BUY, kSpendCoin);
    }

    // A trial needs a fighter index below kTrialLimit and a selection screen whose marker is 0.
    // Without a screen there is no marker and so no offer.
    const std::optional<int> marker = fIndex < CharacterItem::kTrialLimit ? TrialMarker() : std::nullopt;
    const bool offerTrial = marker && *marker == 0;
    Show(btn_Try, offerTrial);
    // Try and buy exclude each other: while a trial is on offer the fighter cannot be bought here.
    Show(btn_buy, !offerTrial);
    // Comes after the coin line on purpose, so that the trial hint replaces it for a coin-priced
    // fighter.
    if (offerTrial) SetText(INFO_BUY, kWatchToTry);
    Show(btn_Ads, setbtn == kAdvertsUnlock && ShopAdvertFighter::Find(fIndex) != nullptr);

    SetText(HP, "HP : " + stats.maxHP);
    SetText(KI, "KI : " + stats.maxKI);
    // Runs last because the layout depends on which buttons were just shown or hidden.
    ArrangeButtons();
}

std::optional<int> BuyACharacterDialog::TrialMarker() const {
    if (TwoFighterMode(GameManager::I()->gameMode)) {
        if (const VersusView* versus = VersusView::versusView->Get()) return versus->trial_temp;
        return std::nullopt;
    }
    if (const ArcadeView* arcade = ArcadeView::arcadeView->Get()) return arcade->TRIAL;
    return std::nullopt;
}

void BuyACharacterDialog::ArrangeButtons() { SpreadShown({&btn_Try, &btn_Ads, &btn_buy}, kButtonGap); }

void BuyACharacterDialog::OnPrice() {
    PlayClickSound();
    if (!ShopPriceTable::IsCoinPriced(fIndex)) return;
    // Checked before any payment, so a repeated press after the purchase costs nothing.
    if (IsUnlocked(fIndex)) {
        platform::Log::Warning(kWho + std::string("Fighter ") + std::to_string(fIndex) +
                               " is already owned; nothing is charged");
        OnClose();
        return;
    }
    // A fighter whose price cannot be found leaves the dialog open and charges nothing.
    if (const std::optional<int> price = ShopPriceTable::Price(buy_character, fIndex)) {
        UnlocFighterZENIE(fIndex, *price);
    }
}

void BuyACharacterDialog::OnTry() {
    if (FighterSelectView* screen = SelectionScreenFor(currentGameMode)) {
        screen->SetTry();
    } else {
        platform::Log::Warning(kWho + std::string("No selection screen to put the fighter on trial"));
    }
    // Hidden before closing, since OnRewardedAdvert takes a visible try button as leave to start a
    // trial.
    Show(btn_Try, false);
    OnClose();
}

void BuyACharacterDialog::OnClose() {
    PlayClickSound();
    const DialogManager* manager = DialogManager::I();
    // Hide acts on the top dialog. Checking that this one is on top keeps a second OnClose, as in
    // UnlocFighterZENIE, from closing another.
    if (!manager->dialogStack.empty() && manager->dialogStack.back().Get() == this) DialogManager::Hide();
}

void BuyACharacterDialog::OnWatchAds() {
    PlayClickSound();
    platform::AdvertService& adverts = engine().Adverts();
    // Nothing is granted here; the reward follows only when the service reports the advert
    // completed.
    if (adverts.IsRewardedReady()) adverts.ShowRewarded();
}

void BuyACharacterDialog::UnlocFighterZENIE(int fighterIndex, int PRICE) {
    const ConfigFighterRecord* record = Fighter(fighterIndex);
    if (!record) {
        platform::Log::Error(kWho + std::string("No fighter ") + std::to_string(fighterIndex) + " to unlock");
        return;
    }
    DataManager* data = DataManager::I();
    const int balance = data->zeni();
    // Closes before the message is shown. Once another dialog lay on top, OnClose would leave this
    // one open.
    OnClose();
    // A balance equal to the price is enough: 500 buys at 500, while 499 leads to the message.
    if (balance < PRICE) {
        auto params = std::make_shared<MessageDialogParams>();
        params->msg = kNotEnough;
        DialogManager::Show(DialogIndex::MessageDialog, std::move(params));
        return;
    }
    data->UnlockNewCharacterZENIE(PRICE, record->name);
    SetText(txt_Name, record->name);
    update_coin(fighterIndex);
    OnClose();
}

// PRICE is the number of adverts needed and num the number watched. With 3 of 10 the dialog stays
// open and shows the progress; at 10 of 10 the fighter is unlocked and the dialog closes.
void BuyACharacterDialog::UnlocFighterADS(int fighterIndex, int PRICE, int num) {
    const ConfigFighterRecord* record = Fighter(fighterIndex);
    if (!record) return;
    if (num < PRICE) {
        SetText(txt_Price, ShopAdvertFighter::ProgressText({num, PRICE}));
        // The progress is counted in adverts, so the line wears the advert icon, not the coin.
        hideicon_price(kPriceIconCount);
        Show(ICON_PRICE[kAdvertIcon], true);
        return;
    }
    DataManager* data = DataManager::I();
    data->UnlockNewCharacterADS(record->name);
    SetText(txt_Name, record->name);
    if (data->saveData) data->saveData->lastHeroChoose = fighterIndex;
    updatecharacter(fighterIndex);
    OnClose();
}

// Answers any completed rewarded advert while the dialog is enabled. The value of setbtn decides
// whether it counts toward an unlock or starts a trial.
void BuyACharacterDialog::OnRewardedAdvert() {
    if (setbtn != kAdvertsUnlock) {
        // Only a fighter that may be tried can be put on trial by an advert.
        if (Shown(btn_Try)) OnTry();
        return;
    }
    const ShopAdvertFighter* fighter = ShopAdvertFighter::Find(fIndex);
    // Returns before CountWatched, so an advert adds no progress for an owned fighter or one not
    // sold for adverts.
    if (!fighter || IsUnlocked(fIndex)) return;
    const ShopAdvertProgress progress = fighter->CountWatched();
    UnlocFighterADS(fIndex, progress.needed, progress.watched);
}

void BuyACharacterDialog::update_coin(int fighterIndex) {
    if (FighterSelectView* screen = SelectionScreenFor(GameManager::I()->gameMode)) screen->update_coin(fighterIndex);
}

void BuyACharacterDialog::updatecharacter(int num) {
    if (FighterSelectView* screen = SelectionScreenFor(GameManager::I()->gameMode)) screen->updatecharacter(num);
}

void BuyACharacterDialog::hideicon_price(int num) {
    // The smaller bound keeps the index inside ICON_PRICE for a large num; zero or less hides
    // nothing.
    for (int i = 0; i < std::min(num, kPriceIconCount); ++i) Show(ICON_PRICE[static_cast<std::size_t>(i)], false);
}

void BuyACharacterDialog::OnEnable() {
    // A second registration would run the handler twice and count one advert as two.
    if (listening_) return;
    // The callback holds a Ref and looks the dialog up when called, so a dialog that is gone by
    // then is skipped.
    const Ref<BuyACharacterDialog> self(this);
    advertListener_ = engine().Adverts().AddRewardedCompletedListener([self] {
        if (BuyACharacterDialog* dialog = self.Get()) dialog->OnRewardedAdvert();
    });
    listening_ = true;
}

void BuyACharacterDialog::OnDisable() {
    if (!listening_) return;
    // Takes back the listener registered in OnEnable, so a disabled dialog gets no rewards and the
    // next enable can register again.
    engine().Adverts().RemoveRewardedCompletedListener(advertListener_);
    listening_ = false;
}

}  // namespace aura
