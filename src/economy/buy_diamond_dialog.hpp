#pragma once
// What a purchase of diamonds paid: the diamonds received ("x50") and an OK button. Shown with
// BuyDiamondDialogParams by whatever sells diamonds.
//
// Lives on the pooled "BuyDiamondDialog" object (BuildBuyDiamondDialog); the dialog manager calls Setup
// on every showing, the prefab's button OnOK.
#include "core/engine_names.hpp"
#include "platform/ui/text.hpp"
#include "ui/base_dialog.hpp"

namespace aura {

class BuyDiamondDialog : public BaseDialog {
public:
    /// The amount; set by the prefab.
    Ref<platform::Text> LBL_DIAMOND;

    /// "x{diamond}"; other or no parameters show "x0" (logged).
    void Setup(DialogParamsPtr dialogParams) override;
    /// Click, then the top dialog hidden.
    void OnOK();
};

}  // namespace aura
