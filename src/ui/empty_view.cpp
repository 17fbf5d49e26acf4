/*
 * Builds a parentless node, stretched to fill its eventual parent, with an EmptyView component on
 * it.
 */
#include "ui/empty_view.hpp"

#include "core/ui_node.hpp"

namespace aura {

GameObject* BuildEmptyView(Engine& engine) {
    platform::RectTransform* root = UiNode(engine, "EmptyView", nullptr);
    root->StretchToParent();
    root->gameObject().AddComponent<EmptyView>();
    return &root->gameObject();
}

}  // namespace aura
