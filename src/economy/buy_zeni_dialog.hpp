#pragma once
// What an exchange paid: the zeni received ("x100") and an OK button. Shown by the exchange shop with
// BuyZeniDialogParams.
//
// Lives on the pooled "BuyZeniDialog" object (BuildBuyZeniDialog); the dialog manager calls Setup on
// every showing, the prefab's button OnOK.
#include "core/engine_names.hpp"
#include "platform/ui/text.hpp"
#include "ui/base_dialog.hpp"

namespace aura {

class BuyZeniDialog : public BaseDialog {
public:
    /// The amount; set by the prefab.
    Ref<platform::Text> LBL_ZENI;

    /// "x{zeni}"; other or no parameters show "x0" (logged).
    void Setup(DialogParamsPtr dialogParams) override;
    /// Click, then the top dialog hidden.
    void OnOK();
};

}  // namespace aura
