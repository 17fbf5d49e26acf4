/*
 * Runs a prize-wheel screen: a spin is charged, a slot is drawn, the wheel is tweened to it, and
 * the prize goes into the save record or the key-value store. The spin buttons pass CanSpin and
 * reach RequestSpin, at once or after a rewarded advert. When the tween ends, OnWheelStopped
 * starts a coroutine that either pays through GetCasinoReward or first offers to double the prize.
 * Meanwhile mIsSpinning blocks another spin, owedSlot_ holds a prize not yet handed on, and
 * indexads tells the advert listener what a finished advert was for. Leaving the screen settles an
 * owed prize without the offer.
 */
#include "economy/casino_view.hpp"

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <memory>
#include <string>

#include "core/game_config.hpp"
#include "core/global_gui.hpp"
#include "data/config_data_manager.hpp"
#include "economy/casino_cooldown.hpp"
#include "economy/casino_prize_fighter.hpp"
#include "economy/casino_wheel.hpp"
#include "menus/character_item.hpp"
#include "menus/booster_choice.hpp"
#include "menus/fighter_avatar.hpp"
#include "menus/menu_screens.hpp"
#include "platform/system/random_source.hpp"
#include "platform/storage/key_value_store.hpp"
#include "platform/system/log.hpp"
#include "platform/tween/transform_tweens.hpp"
#include "platform/tween/tween_manager.hpp"
#include "platform/ui/sprite_library.hpp"
#include "save/daily_task_data.hpp"
#include "save/data_manager.hpp"
#include "save/date_time_helper.hpp"
#include "ui/dialog_manager.hpp"
#include "ui/message_with_option_dialog.hpp"
#include "ui/view_manager.hpp"

namespace aura {
namespace {

constexpr const char* kWho = "[CasinoView] ";

// A reference that resolves to null is skipped, here and in the helpers below, so callers need not
// test each prefab field.
void SetText(const Ref<platform::Text>& label, const std::string& text) {
    if (platform::Text* live = label.Get()) live->text = text;
}

void Show(const Ref<GameObject>& object, bool shown) {
    if (GameObject* live = object.Get()) live->SetActive(shown);
}

template <typename T>
void ShowComponent(const Ref<T>& component, bool shown) {
    // Switches the component's whole object, not just the component, so its children appear and
    // vanish with it.
    if (T* live = component.Get()) live->gameObject().SetActive(shown);
}

void SetInteractable(const Ref<platform::Button>& button, bool open) {
    if (platform::Button* live = button.Get()) live->interactable = open;
}

void ShowMessage(const std::string& text) {
    auto params = std::make_shared<MessageDialogParams>();
    params->msg = text;
    DialogManager::Show(DialogIndex::MessageDialog, std::move(params));
}

bool IsBoosterPrize(CasinoRewardType type) {
    return type == CasinoRewardType::FIGHTER_1 || type == CasinoRewardType::FIGHTER_2 ||
           type == CasinoRewardType::FIGHTER_3;
}

/// The stock a booster prize adds to: power, HP, KI in the order of the booster slots.
std::string_view BoosterKey(CasinoRewardType type) {
    // The index is the distance from FIGHTER_1, so FIGHTER_2 gives 1, the HP stock. It is not
    // range-checked: call this for the types IsBoosterPrize accepts, and keep the three
    // enumerators consecutive and in the order of the stock keys.
    const int booster = static_cast<int>(type) - static_cast<int>(CasinoRewardType::FIGHTER_1);
    return BoosterChoice::kStockKeys[static_cast<std::size_t>(booster)];
}

}  // namespace

// --- view phases

void CasinoView::OnEnable() {
    // The first live instance keeps the static slot; a later one leaves it alone.
    if (!*casinoView) casinoView = Ref<CasinoView>(this);
    if (!listening_) {
        const Ref<CasinoView> self(this);
        // The callback holds a Ref and resolves it on each call, so it does nothing once the view
        // is gone. The returned id is kept because OnDisable needs it to unsubscribe, and
        // listening_ stops a second subscription.
        advertListener_ = engine().Adverts().AddRewardedCompletedListener([self] {
            if (CasinoView* view = self.Get()) view->OnRewardedAdvert();
        });
        listening_ = true;
    }
    TryGenerateRewards();
    if (DataManager::I()->saveData && !CasinoCooldown::IsCoolingDown()) {
        ShowFreeLabel(true);
    } else {
        StartCountdown();
    }
    // Must come before ShowPrizeFighter, which picks the portrait by CasinoChracter.
    ResolvePrizeFighter();
    ShowPrizeFighter();
    // The starting value for Update, which refreshes the buttons only when readiness differs from
    // this.
    advertShownReady_ = engine().Adverts().IsRewardedReady();
}

void CasinoView::OnDisable() {
    if (!listening_) return;
    engine().Adverts().RemoveRewardedCompletedListener(advertListener_);
    listening_ = false;
}

// An advert that finishes after OnDisable no longer reaches this view, so a prize waiting for its
// doubling is settled here as well.
void CasinoView::OnDespawned() { SettleOwedPrize(); }

void CasinoView::Update() {
    // Polled each frame, but the buttons are touched only on a change.
    const bool ready = engine().Adverts().IsRewardedReady();
    if (ready != advertShownReady_) OnAdsAvailable(ready);
}

void CasinoView::Setup(ViewParamsPtr) {
    SetText(txt_bar, kTitle);
    const std::vector<CasinoRewardConfig>& slots = *sConfigReward;
    for (std::size_t i = 0; i < RewardTexts.size(); ++i) {
        // A label without a slot in the table is blanked, as happens to all of them while the
        // table is still empty.
        SetText(RewardTexts[i], i < slots.size() ? CasinoRewardTable::Label(slots[i]) : std::string());
    }
    // Runs after the label loop because it overwrites the fighter slot's label: empty beside a
    // portrait, the diamond amount otherwise.
    ShowPrizeFighter();
    temp_coin = DataManager::I()->zeni();
    ShowBalances();
    mIsSpinning = false;
    ApplyButtons();
}

void CasinoView::WalkedIn() { Uncover(); }

void CasinoView::Refresh() {
    ShowBalances();
    ApplyButtons();
}

// --- buttons

void CasinoView::FreeSpin() {
    PlayMenuSound(MenuSoundIndex::CLICK);
    if (!CanSpin()) return;
    DataManager* data = DataManager::I();
    // The same button sells two kinds of spin, and the cooldown decides which. CanSpin has already
    // made sure that the save record exists, so it can be dereferenced below.
    if (CasinoCooldown::IsCoolingDown()) {
        if (data->zeni() < kZeniSpinPrice) return;
        AdvanceSpinQuest();
        // Read before the charge, because the count-down has to start at the old balance: with 100
        // zeni it starts at 100 while the record already holds 70.
        temp_spend = data->zeni();
        data->SpendZeni(kZeniSpinPrice);
        if (CasinoBalanceCounter* counter = zeniCounter.Get()) counter->CountDownFrom(temp_spend);
        mIsSpinning = true;
        RequestSpin(SpinType::ZenniSpin);
        // Moves the count-up's start to the charged balance. If the prize is not zeni, the later
        // UpdateUI then counts from the current balance and the figure does not climb from a stale
        // one.
        temp_coin = data->zeni();
        ApplyButtons();
    } else {
        AdvanceSpinQuest();
        mIsSpinning = true;
        RequestSpin(SpinType::FreeSpin);
        UpdateUI();
        // The time has to be stored before StartCountdown. The countdown loop runs only while the
        // cooldown is on, so with the old time it would end at once and show the free label again.
        data->saveData->lastFreeCasino = DateTimeHelper::GetTimeNow();
        StartCountdown();
    }
    data->SaveGameData();
}

void CasinoView::BuySpin() {
    if (!CanSpin()) return;
    DataManager* data = DataManager::I();
    // A balance of exactly 10 is enough; with 9 the message appears and nothing is charged or
    // drawn.
    if (data->diamond() < SpinPrice) {
        ShowMessage(kNotEnough);
        return;
    }
    mIsSpinning = true;
    data->SpendDiamond(SpinPrice);
    RequestSpin(SpinType::DiamondSpin);
    UpdateUI();
}

void CasinoView::AdsSpin() {
    PlayMenuSound(MenuSoundIndex::CLICK);
    if (!CanSpin()) return;
    platform::AdvertService& adverts = engine().Adverts();
    if (!adverts.IsRewardedReady()) {
        ShowMessage(kNoAdverts);
        return;
    }
    // Both fields are set before the advert is shown, since the completion callback reads indexads
    // to know that a spin is due. If the advert cannot be shown they are put back, which frees the
    // buttons for another try.
    mIsSpinning = true;
    indexads = kAdvertSpin;
    if (!adverts.ShowRewarded()) {
        mIsSpinning = false;
        indexads = kAdvertNone;
        ShowMessage(kNoAdverts);
        return;
    }
    ApplyButtons();
}

void CasinoView::OnBack() {
    PlayMenuSound(MenuSoundIndex::BACK);
    CoverThen([] { ViewManager::BackEmptyWithView(ViewIndex::MenuView); });
}

// --- the spin

bool CasinoView::CanSpin() const {
    // Tested first and without a log entry, because pressing during a spin is ordinary; a missing
    // record or an empty table is logged as an error.
    if (mIsSpinning) return false;
    if (!DataManager::I()->saveData || sConfigReward->empty()) {
        platform::Log::Error(kWho + std::string("No spin without the save record and the slot table"));
        return false;
    }
    return true;
}

int CasinoView::Draw(int minInclusive, int maxExclusive) {
    return drawSource ? drawSource(minInclusive, maxExclusive) : engine().Random().Range(minInclusive, maxExclusive);
}

// The type is ignored: whatever was paid, the draw and the turn are the same. The outcome is fixed
// here, before the wheel moves, and the animation only reveals it.
void CasinoView::RequestSpin(SpinType) {
    // The four draws keep a fixed order: slot, jitter, turns, curve. A drawSource that answers in
    // sequence relies on it, and changing the order would also change what a given random seed
    // produces.
    const int r = Draw(0, CasinoRewardTable::kDrawRange);
    const int slot = CasinoRewardTable::PickSlot(*sConfigReward, r);
    const int jitter = Draw(CasinoWheel::kJitterMin, CasinoWheel::kJitterEnd);
    const int turns = Draw(CasinoWheel::kTurnsMin, CasinoWheel::kTurnsEnd);
    // The clamp keeps the index inside kEases even if drawSource answers outside the bounds it was
    // given.
    const int curve = std::clamp(Draw(0, static_cast<int>(CasinoWheel::kEases.size())), 0,
                                 static_cast<int>(CasinoWheel::kEases.size()) - 1);
    // Recorded before the tween starts, so that the prize and the resting angle are known if the
    // screen goes away mid-turn.
    owedSlot_ = slot;
    wheelStop_ = CasinoWheel::StopAngle(slot, jitter, turns);
    if (GameObject* wheel = RotateObject.Get()) {
        Transform& turning = wheel->transform();
        turning.localRotation = CasinoWheel::AtRest(turning.localRotation);
        const Ref<CasinoView> self(this);
        wheelTween_ = platform::TweenRotate(engine().Tweens(), *wheel, wheelStop_, CasinoWheel::kSpinSeconds)
                          .SetEase(CasinoWheel::kEases[static_cast<std::size_t>(curve)])
                          .OnComplete([self, slot] {
                              if (CasinoView* view = self.Get()) view->OnWheelStopped(slot);
                          });
    } else {
        // With no wheel to turn, the spin goes straight to its end, so a paid spin still yields
        // its prize.
        OnWheelStopped(slot);
    }
    DataManager::I()->UpdateDailyMission(static_cast<int>(DailyTaskType::VIDEO_ADS), 1);
}

void CasinoView::OnWheelStopped(int slot) {
    // Ignores a stop that belongs to a spin already settled or replaced; settling sets owedSlot_
    // to -1, which matches no slot.
    if (slot != owedSlot_) return;
    // Off screen there is nobody to make the offer to; the prize is paid as it stands.
    if (!gameObject().activeInHierarchy()) {
        SettleOwedPrize();
        return;
    }
    const CasinoRewardConfig prize = PrizeOf(slot);
    rewardRoutine_ = StartCoroutine(CRGetReward(prize.type, prize.amount));
}

CasinoRewardConfig CasinoView::PrizeOf(int slot) {
    // Works on a copy, so swapping the fighter for diamonds leaves the shared table unchanged. The
    // slot must be a valid index, as it is not checked here.
    CasinoRewardConfig prize = (*sConfigReward)[static_cast<std::size_t>(slot)];
    if (prize.type == CasinoRewardType::FIGHTER_0 && NoPrizeFighterLeft()) {
        prize.type = CasinoRewardType::DIAMOND;
        prize.amount = CasinoRewardTable::kAllWonDiamonds;
    }
    return prize;
}

bool CasinoView::NoPrizeFighterLeft() {
    ResolvePrizeFighter();
    return CasinoChracter == CasinoRewardTable::kNoPrizeFighter;
}

Routine CasinoView::CRGetReward(CasinoRewardType type, int amount) {
    co_await WaitForSeconds(kRewardDelaySeconds);
    // Until this point SettleOwedPrize can still pay the prize. From here on the payment or the
    // offer is responsible for it, and clearing the slot prevents a second payment.
    owedSlot_ = -1;
    const DataManager* data = DataManager::I();
    const bool doubles = type == CasinoRewardType::ZENIE || type == CasinoRewardType::DIAMOND;
    // Only zeni and diamonds can be doubled, and only while today's advert count is below the
    // limit and an advert is ready. Failing any of these, the prize is paid without a dialog.
    if (!doubles || !data->saveData || data->saveData->rewardVideoView >= GameConfig::MAX_VIEW_ADS_REWARD ||
        !engine().Adverts().IsRewardedReady()) {
        GetCasinoReward(type, amount);
        co_return;
    }
    auto offer = std::make_shared<MessageWithOptionDialogParams>();
    // Names the doubled total, not the prize itself: a prize of 20 zeni is offered as "40 Coin".
    offer->msg = "Watch ads to x2 your reward " + std::to_string(2 * amount) + " " +
                 (type == CasinoRewardType::ZENIE ? "Coin" : "Diamond");
    offer->option = kDoubleOption;
    offer->defaultOption = kClaim;
    const Ref<CasinoView> self(this);
    // Turning the offer down still pays the single amount.
    offer->OnBackButton = [self, type, amount] {
        if (CasinoView* view = self.Get()) view->GetCasinoReward(type, amount);
    };
    offer->OnOptionButton = [self, type, amount] {
        if (CasinoView* view = self.Get()) view->OnDoubleOption(type, amount);
    };
    DialogManager::Show(DialogIndex::MessageWithOptionDialog, std::move(offer));
    // The cast confirms that the dialog now on top is the option dialog before its video icon is
    // switched on.
    if (auto* shown = dynamic_cast<MessageWithOptionDialog*>(DialogManager::CurrentDialog())) shown->showVideoicon();
}

void CasinoView::OnDoubleOption(CasinoRewardType type, int amount) {
    num = 1;
    platform::AdvertService& adverts = engine().Adverts();
    if (adverts.IsRewardedReady()) {
        // The amount, type and multiplier are stored before ShowRewarded because OnRewardedAdvert
        // pays from these fields: 20 zeni with num 2 pays 40. If the advert does not start,
        // indexads and num go back, so a later callback cannot pay for it.
        indexads = kAdvertDouble;
        num = 2;
        amount1 = amount;
        type1 = type;
        if (adverts.ShowRewarded()) return;
        indexads = kAdvertNone;
        num = 1;
    }
    // The advert went away while the offer was up; the prize itself is still the player's.
    platform::Log::Warning(kWho + std::string("No advert for the doubling; paying the prize as it stands"));
    GetCasinoReward(type, amount);
}

void CasinoView::OnRewardedAdvert() {
    DataManager* data = DataManager::I();
    if (indexads == kAdvertDouble) {
        // Cleared before paying, so a repeated completion callback finds kAdvertNone and pays
        // nothing more.
        indexads = kAdvertNone;
        data->ViewRewaredAds();
        GetCasinoReward(type1, num * amount1);
    } else if (indexads == kAdvertSpin) {
        indexads = kAdvertNone;
        data->ViewRewaredAds();
        RequestSpin(SpinType::VideoSpin);
        temp_coin = data->zeni();
        UpdateUI();
    }
}

void CasinoView::SettleOwedPrize() {
    if (indexads == kAdvertDouble) {
        // The doubling advert never finished: the plain prize, which was won either way.
        indexads = kAdvertNone;
        GetCasinoReward(type1, amount1);
        return;
    }
    // -1 means that nothing is owed, which is the usual case when the screen closes.
    if (owedSlot_ < 0 || owedSlot_ >= static_cast<int>(sConfigReward->size())) return;
    const CasinoRewardConfig prize = PrizeOf(owedSlot_);
    // The slot is cleared, the tween killed and the delayed payment stopped before the prize is
    // paid. Otherwise the wheel's end or the waiting coroutine could pay the same spin again.
    owedSlot_ = -1;
    wheelTween_.Kill();
    if (rewardRoutine_) StopCoroutine(rewardRoutine_);
    if (GameObject* wheel = RotateObject.Get()) wheel->transform().localRotation = wheelStop_;
    GetCasinoReward(prize.type, prize.amount);
}

void CasinoView::GetCasinoReward(CasinoRewardType type, int amount) {
    DataManager* data = DataManager::I();
    if (!data->saveData) {
        platform::Log::Error(kWho + std::string("A prize with no save record to pay it into; dropped"));
        return;
    }
    // Checked again at payment, because this method also takes a type directly. The call also
    // brings CasinoChracter up to date, and the fighter case below needs it to name a real record.
    if (type == CasinoRewardType::FIGHTER_0 && NoPrizeFighterLeft()) {
        type = CasinoRewardType::DIAMOND;
        amount = CasinoRewardTable::kAllWonDiamonds;
    }
    platform::KeyValueStore& storage = engine().Storage();
    std::string fighterName;
    switch (type) {
        case CasinoRewardType::ZENIE:
            // Taken before the addition so that UpdateUI counts up from the old balance: 100 zeni
            // and a prize of 20 count from 100.
            temp_coin = data->zeni();
            data->AddZeni(amount);
            break;
        case CasinoRewardType::DIAMOND:
            data->AddDiamond(amount);
            break;
        case CasinoRewardType::FIGHTER_0:
            fighterName = CasinoPrizeFighter::Record(CasinoChracter)->name;
            PayFighter();
            break;
        case CasinoRewardType::FIGHTER_1:
        case CasinoRewardType::FIGHTER_2:
        case CasinoRewardType::FIGHTER_3: {
            const std::string_view key = BoosterKey(type);
            // Adds the fixed booster prize, not `amount`; a key never stored counts as 0.
            storage.SetInt(key, storage.GetInt(key, 0) + CasinoRewardTable::kBoosterPrize);
            break;
        }
        case CasinoRewardType::NUM:
            platform::Log::Error(kWho + std::string("No prize of type NUM"));
            break;
    }
    const std::string message = CasinoRewardTable::PrizeMessage(type, amount, fighterName);
    if (type == CasinoRewardType::FIGHTER_0 || IsBoosterPrize(type)) {
        // TryGenerateRewards leaves a filled table alone, so it has to be emptied first to be
        // rebuilt.
        sConfigReward->clear();
        TryGenerateRewards();
        if (type == CasinoRewardType::FIGHTER_0) storage.SetInt(kCharactersKey, CasinoChracter);
        // Booster stocks and the fighter last won live outside the record; a crash must not lose them.
        storage.Flush();
        // Rewrites the labels from the rebuilt table. Setup does not read its parameters, so null
        // will do.
        Setup(nullptr);
        if (type == CasinoRewardType::FIGHTER_0) {
            // The fighter just won is stored and owned by now, so resolving again moves on to the
            // next one, for instance from 6 to 15 if 15 is not owned.
            ResolvePrizeFighter();
            ShowPrizeFighter();
        }
    }
    if (!message.empty()) ShowMessage(message);
    mIsSpinning = false;
    UpdateUI();
}

void CasinoView::PayFighter() {
    platform::KeyValueStore& storage = engine().Storage();
    // The presence of the key is the mark, not its value: once stored, the fighter task is never
    // counted from here again.
    if (!storage.HasKey(kFighterQuestKey) && ViewManager::getQUESTS_4() <= kQuestLimit) {
        storage.SetInt(kFighterQuestKey, 0);
        ViewManager::SetQUESTS_4();
    }
    DataManager::I()->UnlockNewCharacter(CurrencyType::ZENIE, 0, CasinoPrizeFighter::Record(CasinoChracter)->name);
}

void CasinoView::AdvanceSpinQuest() {
    // A counter standing at 4 still advances; at 5 it is left alone.
    if (ViewManager::getQUESTS_3() <= kQuestLimit) ViewManager::SetQUESTS_3();
}

// --- what the screen shows

void CasinoView::UpdateUI() {
    if (CasinoBalanceCounter* counter = zeniCounter.Get()) counter->CountUpFrom(temp_coin);
    ApplyButtons();
}

void CasinoView::OnAdsAvailable(bool result) {
    advertShownReady_ = result;
    ApplyButtons();
}

void CasinoView::ApplyButtons() {
    const bool idle = !mIsSpinning;
    const DataManager* data = DataManager::I();
    // While the free spin cools down the button sells a zeni spin, shut while it cannot be paid.
    const bool affordable =
        data->saveData && (!CasinoCooldown::IsCoolingDown() || data->zeni() >= kZeniSpinPrice);
    SetInteractable(FreeButton, idle && affordable);
    // These two depend on the spin state alone. A press that cannot be served is answered by a
    // message from BuySpin or AdsSpin.
    SetInteractable(DiamondButton, idle);
    SetInteractable(AdsButton, idle);
    if (platform::Button* ads = AdsButton.Get()) {
        if (auto* face = ads->gameObject().GetComponent<platform::Image>()) {
            // Greying is only a look: the button still takes presses. A null material restores the
            // normal drawing.
            face->material = engine().Adverts().IsRewardedReady() ? nullptr : GlobalGUI::I()->GrayscaleMaterial;
        }
    }
    SetText(diamondText, std::to_string(data->diamond()));
}

void CasinoView::ShowBalances() {
    if (CasinoBalanceCounter* counter = zeniCounter.Get()) counter->ShowBalance();
    SetText(diamondText, std::to_string(DataManager::I()->diamond()));
}

void CasinoView::ShowFreeLabel(bool free) {
    ShowComponent(FreeText, free);
    ShowComponent(FreeCooldownText, !free);
    ShowComponent(ZeniText, !free);
}

void CasinoView::showdialogvideo() {
    if (MessageWithOptionDialog* dialog = MessageWithOptionDialog::messageWithOptionDialog->Get()) {
        dialog->showVideoicon();
    }
}

std::string CasinoView::TimeToString(int time) {
    const int hours = time / 3600;
    // The whole minutes less those already counted as hours: 3725 seconds give 1 hour, 62 - 60 = 2
    // minutes and 5 seconds, "01:02:05".
    const int minutes = time / 60 - hours * 60;
    const int seconds = time % 60;
    char text[32];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", hours, minutes, seconds);
    return text;
}

void CasinoView::StartCountdown() {
    // Stops the earlier countdown first, so that two coroutines never write the same label.
    if (countdownRoutine_) StopCoroutine(countdownRoutine_);
    if (gameObject().activeInHierarchy()) countdownRoutine_ = StartCoroutine(Countdown());
}

Routine CasinoView::Countdown() {
    ShowFreeLabel(false);
    const auto recordLoaded = [] { return DataManager::I()->saveData.has_value(); };
    // The cooldown is judged from the save record, so the loop waits until the record is loaded.
    if (!recordLoaded()) co_await WaitUntil(recordLoaded);
    while (CasinoCooldown::IsCoolingDown()) {
        // Cuts off the leading "hh:", so 754 seconds left read "Free on 12:34".
        SetText(FreeCooldownText, kCooldownPrefix + TimeToString(CasinoCooldown::Remaining()).substr(3));
        co_await WaitForSeconds(1.0);
    }
    co_await NextFrame();
    ShowFreeLabel(true);
    // The button may have been shut for lack of zeni during the cooldown; this opens it for the
    // free spin if no spin is running.
    UpdateUI();
}

// --- the slot table and the prize fighter

void CasinoView::TryGenerateRewards() {
    // Does nothing while the fighter configuration is not loaded; the table then stays empty and
    // CanSpin refuses.
    if (!sConfigReward->empty() || !ConfigDataManager::configFighter) return;
    sConfigReward = CasinoRewardTable::Build(ArrSpin);
}

void CasinoView::ResolvePrizeFighter() {
    CasinoChracter = CasinoPrizeFighter::Resolve(engine().Storage().GetInt(kCharactersKey, 0));
}

void CasinoView::ShowPrizeFighter() {
    const auto& sequence = CasinoRewardTable::kPrizeFighters;
    const auto at = std::find(sequence.begin(), sequence.end(), CasinoChracter);
    // When no fighter is left, CasinoChracter is not in the sequence and `current` equals its
    // length, so no portrait matches. With 15 the position is 1 and the second portrait shows.
    const bool anyLeft = at != sequence.end();
    const std::size_t current = static_cast<std::size_t>(at - sequence.begin());
    FighterAvatar::RegisterRoster(engine());
    platform::SpriteLibrary& sprites = engine().Sprites();
    for (std::size_t i = 0; i < Avatar.size(); ++i) {
        platform::Image* portrait = Avatar[i].Get();
        if (!portrait) continue;
        const ConfigFighterRecord* record = CasinoPrizeFighter::Record(sequence[i]);
        if (record) portrait->sprite = sprites.Get(CharacterItem::kAvatarFolder + record->image);
        portrait->gameObject().SetActive(anyLeft && i == current && record);
    }
    Show(allWonArt, !anyLeft);
    // Null both when every fighter is owned and when the record cannot be found; the title, name
    // and wheel slot then all switch to the diamonds.
    const ConfigFighterRecord* prize = anyLeft ? CasinoPrizeFighter::Record(CasinoChracter) : nullptr;
    SetText(prizeTitle, prize ? kPrizeTitle : kAllWonTitle);
    SetText(prizeName, prize ? prize->name : std::to_string(CasinoRewardTable::kAllWonDiamonds) + " DIAMONDS");
    if (platform::Image* art = wheelFighter.Get()) {
        if (prize) art->sprite = sprites.Get(CharacterItem::kAvatarFolder + prize->image);
        art->gameObject().SetActive(prize != nullptr);
    }
    Show(wheelDiamonds, prize == nullptr);
    SetText(RewardTexts[CasinoRewardTable::kFighterSlot],
            prize ? std::string() : std::to_string(CasinoRewardTable::kAllWonDiamonds));
}

}  // namespace aura
