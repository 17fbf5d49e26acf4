#pragma once
// The new-fighter card: a full picture of the match flow's opponent (the fighter just won) with an OK
// button that goes on to the single-fighter choice. The view table gives this view no pooled object,
// so the view manager never switches to it; a scene that wants it builds it with
// BuildUnlockFighterView and drives the View operations itself.
#include "core/engine_names.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "ui/view.hpp"

namespace aura {

class UnlockFighterView : public View {
public:
    /// Where the fighters' full pictures live: this + the fighter table's `image`.
    static constexpr const char* kIntroFolder = "UI/Intro/";

    // Set by the prefab.
    Ref<platform::Image> newFighterImage;
    /// The fighter's name under the picture.
    Ref<platform::Text> newFighterName;

    /// The picture kIntroFolder + image of the match flow's npc fighter. A scene without full pictures
    /// shows the fighter's menu portrait instead; a fighter the roster lacks is logged and shows none.
    void Setup(ViewParamsPtr viewParams) override;
    bool PreWalkIn() override;
    /// The OK button: click, then the single-fighter choice.
    void OnOK();
};

}  // namespace aura
