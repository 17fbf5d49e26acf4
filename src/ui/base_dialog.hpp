#pragma once
// Base of every modal dialog. A dialog lives on a pooled screen object: the DialogManager spawns it
// for each showing and returns it to the pool when it is hidden, so its own fields (copied callbacks
// included) keep their values until the next Setup overwrites them.
//
// Every virtual operation is called by the DialogManager only, on the game thread: Setup once per
// showing, then WalkIn at once; WalkIn again each time the dialog above it is hidden; WalkOut once
// when it is hidden, just before it goes back to the pool (and once more for each Hide() asked for
// after the last dialog has gone, see DialogManager).
#include <string>
#include <vector>

#include "platform/ui/rect_transform.hpp"
#include "ui/cached_component.hpp"
#include "ui/dialog_index.hpp"
#include "ui/dialog_params.hpp"

namespace aura {

class BaseDialog : public CachedComponent {
public:
    /// Written by the DialogManager when the dialog is shown.
    DialogIndex dialogID = DialogIndex::None;
    /// Sprite paths whose textures are freed when the dialog is hidden (empty entries are skipped).
    std::vector<std::string> texturesUnloadWhenDestroy;
    /// The direct child named "Content", looked up when the dialog object is created; none when the
    /// prefab has no such child.
    Ref<platform::RectTransform> contentRect;

    /// Fills the dialog from `dialogParams` (may be null) before it walks in. Base: nothing.
    virtual void Setup(DialogParamsPtr dialogParams);
    /// The dialog has become the top one. Base: nothing.
    virtual void WalkIn();
    /// The dialog is being hidden. Base: nothing.
    virtual void WalkOut();

protected:
    /// Builders add the dialog component after the prefab's children, so "Content" exists by now.
    void Awake() override;
    /// The interface sound every button handler starts with.
    static void PlayClickSound();
};

}  // namespace aura
