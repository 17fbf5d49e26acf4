/*
 * Supplies the empty default steps of a dialog and finds its panel.
 */
#include "ui/base_dialog.hpp"

#include "ui/audio_manager.hpp"

namespace aura {

void BaseDialog::Setup(DialogParamsPtr /*dialogParams*/) {}

void BaseDialog::WalkIn() {}

void BaseDialog::WalkOut() {}

void BaseDialog::Awake() {
    // Without a "Content" child, contentRect stays unset, so users must check it.
    if (Transform* content = transform_().Find("Content")) {
        contentRect = content->gameObject().GetComponent<platform::RectTransform>();
    }
}

void BaseDialog::PlayClickSound() { AudioManager::I()->PlaySound(MenuSoundIndex::CLICK); }

}  // namespace aura
