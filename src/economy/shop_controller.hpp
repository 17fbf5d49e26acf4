#pragma once
// The zeni header of the exchange shop: it shows the balance, retypes it when the shop asks (updatecoin),
// and pays 30 zeni for each rewarded advert watched to the end while it is active — whoever asked for
// the advert. pluscoin30 asks for one.
//
// Lives on the header's zeni chip of the "IAPShopView" object (BuildIAPShopView), active while that
// screen is shown. The screen and its buttons call the operations below; main thread only.
#include "core/engine_names.hpp"
#include "platform/core/engine_statics.hpp"
#include "platform/system/advert_service.hpp"
#include "platform/ui/text.hpp"

namespace aura {

class ShopController : public Component {
public:
    /// Zeni paid per finished rewarded advert.
    static constexpr int kAdvertReward = 30;
    /// Length of the retyping of the balance.
    static constexpr float kRevealSeconds = 0.5f;
    /// One step of the count-up.
    static constexpr float kCountUpSeconds = 0.02f;

    /// The first controller enabled while it lives; empty again for every new engine.
    static inline platform::EngineStatic<Ref<ShopController>> shopController{Ref<ShopController>()};

    /// The balance; set by the prefab.
    Ref<platform::Text> zenie;
    /// The balance when the last advert was asked for.
    int temp_coin = 0;

    /// Click, the balance remembered, then a rewarded advert when one is ready; with none, nothing
    /// more happens and nothing is paid.
    void pluscoin30();
    /// zenie retyped with the balance over kRevealSeconds.
    void updatecoin();
    /// The count-up: zenie climbs by 1 every kCountUpSeconds from `num1` and ends on the balance.
    /// Start it with StartCoroutine.
    Routine AnimationXCoin(int num1);
    /// The back sound only; the screen that owns the header does the leaving.
    void OnBack();

protected:
    /// Takes the static slot when it is empty, shows the balance and starts listening for adverts.
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnRewardedAdvert();

    platform::AdvertService::ListenerId advertListener_ = 0;
    bool listening_ = false;
};

}  // namespace aura
