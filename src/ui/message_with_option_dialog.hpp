#pragma once
// A message with two buttons: the option (an offer such as "watch an advert for a free spin") and
// OK/back. Either button closes the dialog first and then runs its callback, so a callback may show
// another dialog, which then becomes the top. The option button can present itself as a
// watch-an-advert offer (showVideoicon).
#include <functional>

#include "platform/core/engine_statics.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/text.hpp"
#include "ui/base_dialog.hpp"

namespace aura {

class MessageWithOptionDialog : public BaseDialog {
public:
    /// The first instance that started; other screens reach the dialog through it. Empty again for
    /// every new engine.
    static inline platform::EngineStatic<Ref<MessageWithOptionDialog>> messageWithOptionDialog{
        Ref<MessageWithOptionDialog>()};

    /// How a dialog reaches the lucky spin screen when it first starts: that screen, which this layer
    /// cannot name, sets the hook while it lives and answers by presenting the option as an advert
    /// offer (calling showVideoicon) when it wants to. Empty (no lucky spin screen): nothing is asked.
    /// A hook that throws is ignored, as is any failure of that screen.
    using LuckySpinHook = std::function<void(MessageWithOptionDialog&)>;
    static inline platform::EngineStatic<LuckySpinHook> luckySpinHook{LuckySpinHook()};

    /// Set by the prefab: the message, the option button's label, the OK/back button's label.
    Ref<platform::Text> msg;
    Ref<platform::Text> optionText;
    Ref<platform::Text> okText;
    /// Set by the prefab; its click listeners are replaced at every Setup.
    Ref<platform::Button> optionButton;
    /// Copied from the parameters at each Setup; may be empty.
    Callback OnOptionButton;
    Callback OnBackButton;
    /// Set by the prefab, on the option button: the advert icon and its caption, which stand in for the
    /// option label while the option is an advert offer.
    Ref<GameObject> icon_video;
    Ref<GameObject> txt_Watchvideo;

    /// Shows the message and the option label, copies the callbacks, and rebinds the option button to
    /// "click sound, DialogManager::Hide(), then OnOptionButton". An empty defaultOption keeps the
    /// OK label as it stands. Other or no parameters show an empty dialog with no callbacks (logged).
    void Setup(DialogParamsPtr dialogParams) override;
    /// The OK/back button: the click sound, DialogManager::Hide(), OnBackButton if set, then the option
    /// label comes back in place of the advert offer.
    void OnBack();
    /// Presents the option as a watch-an-advert offer: icon and caption shown, label hidden.
    void showVideoicon();

protected:
    /// Once per pooled object: the plain option label, the static slot, then the lucky spin hook.
    void Start() override;

private:
    void ShowOptionLabel();
};

}  // namespace aura
