/*
 * Runs the exchange shop: it trades diamonds for zeni and zeni for boosters, and keeps the screen
 * in step with both balances. DataManager owns the balances, while the booster stocks are integers
 * in the engine's key/value storage; the view holds no copy of either and reads them again when it
 * redraws. A purchase checks the balance, changes the stored values and then redraws, through
 * CheckCoin and ChecktxtBooter for a booster or ViewManager::RefreshView for an exchange. The zeni
 * label belongs to the ShopController, so this code asks that object to retype it.
 */
#include "economy/iap_shop_view.hpp"

#include <memory>
#include <string>
#include <string_view>

#include "economy/shop_controller.hpp"
#include "menus/booster_choice.hpp"
#include "menus/menu_screens.hpp"
#include "menus/story_controller.hpp"
#include "platform/system/log.hpp"
#include "save/data_manager.hpp"
#include "ui/dialog_manager.hpp"
#include "ui/view_manager.hpp"

namespace aura {
namespace {

constexpr const char* kWho = "[IAPShopView] ";

void SetText(const Ref<platform::Text>& label, const std::string& text) {
    if (platform::Text* live = label.Get()) live->text = text;
}

void Show(const Ref<GameObject>& object, bool shown) {
    if (GameObject* live = object.Get()) live->SetActive(shown);
}

// The index is not checked here, so callers keep it within 0 to kBoosterCount - 1: BuyBooter
// rejects other values first and ChecktxtBooter loops inside that range.
std::string_view StockKey(int booster) {
    return BoosterChoice::kStockKeys[static_cast<std::size_t>(booster)];
}

}  // namespace

void IAPShopView::Setup(ViewParamsPtr) {
    SetText(txt_bar, kTitle);
    Refresh();
    for (const Ref<platform::Button>& button : hide_btn) {
        if (platform::Button* live = button.Get()) live->gameObject().SetActive(false);
    }
}

void IAPShopView::OnEnable() {
    ShowList(false);
    CheckCoin();
    ChecktxtBooter();
}

void IAPShopView::WalkedIn() {
    Uncover();
    Refresh();
}

void IAPShopView::Refresh() {
    // Retyping a balance that has not changed would only make the header flicker.
    ShopController* header = ShopController::shopController->Get();
    const platform::Text* shown = header ? header->zenie.Get() : nullptr;
    if (shown && shown->text != std::to_string(DataManager::I()->zeni())) header->updatecoin();
    SetText(txtDiamond, std::to_string(DataManager::I()->diamond()));
    CheckCoin();
    ChecktxtBooter();
}

void IAPShopView::ShowListIAP(int NUM) {
    if (NUM != kBoosterList && NUM != kExchangeList) return;
    PlayMenuSound(MenuSoundIndex::CLICK);
    ShowList(NUM == kBoosterList);
    if (NUM != kBoosterList) return;
    CheckCoin();
    ChecktxtBooter();
}

void IAPShopView::ShowList(bool boosters) {
    Show(Btn_ListBooter, boosters);
    Show(ListBooter, boosters);
    Show(Btn_ListShop, !boosters);
    Show(ListShop, !boosters);
}

void IAPShopView::CheckCoin() {
    const DataManager* data = DataManager::I();
    // The comparison includes equality: at 20 zeni the buttons are open and a purchase leaves 0,
    // at 19 they are shut. With no save record they open as well, but BuyBooter has its own
    // saveData check and refuses the tap.
    const bool open = !data->saveData || data->zeni() >= kBoosterPrice;
    for (const Ref<platform::Button>& button : BTNinBooter) {
        if (platform::Button* live = button.Get()) live->interactable = open;
    }
}

void IAPShopView::ChecktxtBooter() {
    platform::KeyValueStore& storage = engine().Storage();
    for (int i = 0; i < kBoosterCount; ++i) {
        SetText(txtBooter[static_cast<std::size_t>(i)], std::to_string(storage.GetInt(StockKey(i), 0)));
    }
}

void IAPShopView::BuyBooter(int num) {
    if (num < 0 || num >= kBoosterCount) {
        platform::Log::Error(kWho + std::string("No booster ") + std::to_string(num) + " to buy");
        return;
    }
    PlayMenuSound(MenuSoundIndex::CLICK);
    DataManager* data = DataManager::I();
    if (!data->saveData || data->zeni() < kBoosterPrice) {
        platform::Log::Warning(kWho + std::string("A booster was asked for without ") + std::to_string(kBoosterPrice) +
                               " zeni; nothing is bought");
        // Sets the buttons from the current balance again, so that after a refusal for want of
        // zeni they are shut.
        CheckCoin();
        return;
    }
    platform::KeyValueStore& storage = engine().Storage();
    storage.SetInt(StockKey(num), storage.GetInt(StockKey(num), 0) + 1);
    CheckCoin();
    data->SpendZeni(kBoosterPrice);
    if (ShopController* header = ShopController::shopController->Get()) header->updatecoin();
    ChecktxtBooter();
    // The spend may have taken the balance below the price: from 30 zeni one booster leaves 10,
    // and the buttons must shut now. This has to follow SpendZeni, as before it the balance still
    // reads 30.
    CheckCoin();
}

void IAPShopView::OnBuyZeni0() {
    PlayMenuSound(MenuSoundIndex::CLICK);
    OnBuyZeniResult(kSmallDiamonds, kSmallZeni);
}

void IAPShopView::OnBuyZenie1() {
    PlayMenuSound(MenuSoundIndex::CLICK);
    OnBuyZeniResult(kLargeDiamonds, kLargeZeni);
}

void IAPShopView::OnBuyZeniResult(int diamondPrice, int zenieReward) {
    DataManager* data = DataManager::I();
    // Exactly the price is enough: 40 diamonds buy the small exchange and leave 0, while 39 bring
    // up the message and return before either balance is touched.
    if (!data->saveData || data->diamond() < diamondPrice) {
        auto message = std::make_shared<MessageDialogParams>();
        message->msg = kNotEnough;
        DialogManager::Show(DialogIndex::MessageDialog, std::move(message));
        return;
    }
    data->SpendDiamond(diamondPrice);
    data->AddZeni(zenieReward);
    ViewManager::RefreshView();
    auto received = std::make_shared<BuyZeniDialogParams>();
    received->zeni = zenieReward;
    DialogManager::Show(DialogIndex::BuyZeniDialog, std::move(received));
}

void IAPShopView::OnBuyAds() {}

void IAPShopView::OnBack() {
    PlayMenuSound(MenuSoundIndex::BACK);
    StoryController* story = StoryController::Instance->Get();
    // A missing key reads as 0, so without a story flag the shop leaves through the previous view.
    if (engine().Storage().GetInt(StoryController::kLevelStoryKey, 0) == 1) {
        if (story) {
            story->refect();
            story->ShowStory();
            ViewManager::SwitchView(Callback());
            return;
        }
        // Without the map to return to, the empty view would leave the player before a blank screen.
        platform::Log::Warning(kWho + std::string("In story mode with no story map; going back instead"));
    }
    CoverThen([] { ViewManager::SwitchPrevious(); });
}

}  // namespace aura
