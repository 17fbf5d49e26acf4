#pragma once
// What a Show hands to the dialog's Setup, and the parameter records of the dialogs that take any.
// The manager keeps the parameters alive until Setup has run, so callers need not; a dialog copies
// what it keeps (its callbacks) out of them.
#include <memory>
#include <string>
#include <string_view>

#include "core/engine_names.hpp"
#include "platform/system/log.hpp"

namespace aura {

class DialogParams {
public:
    virtual ~DialogParams() = default;
};

/// Null means "no parameters".
using DialogParamsPtr = std::shared_ptr<const DialogParams>;

class MessageDialogParams : public DialogParams {
public:
    std::string msg;
};

class YesNoDialogParams : public DialogParams {
public:
    std::string msg;
    Callback OnYesOption;
    Callback OnNoOption;
};

class MessageWithOptionDialogParams : public DialogParams {
public:
    std::string msg;
    Callback OnOptionButton;
    Callback OnBackButton;
    /// Label of the option button.
    std::string option;
    /// Label of the OK/back button; empty keeps the label the button already shows.
    std::string defaultOption;
};

class BuyZeniDialogParams : public DialogParams {
public:
    int zeni = 0;
};

class BuyDiamondDialogParams : public DialogParams {
public:
    int diamond = 0;
};

/// A copy of the parameters when they are a `P`; otherwise an error naming `dialog` and an empty `P`,
/// so a pooled dialog never keeps the callbacks of its previous showing.
template <typename P>
P DialogParamsOr(const DialogParamsPtr& params, std::string_view dialog) {
    if (const auto* typed = dynamic_cast<const P*>(params.get())) return *typed;
    platform::Log::Error("[" + std::string(dialog) + "] shown without its parameters; showing it empty");
    return P{};
}

}  // namespace aura
