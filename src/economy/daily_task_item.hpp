#pragma once
// One row of the daily task panel: its description, progress, reward and claim button. It has no
// behaviour; the panel's prefab builds the row and fills these, and DailyTaskPanel reads them. The "not
// yet" and "claimed" marks standing where the claim button does belong to the panel's lists.
#include "core/engine_names.hpp"

namespace platform {
class Button;
class Image;
class Text;
}  // namespace platform

namespace aura {

class DailyTaskItem : public Component {
public:
    /// The reward's currency marks; every task pays zeni, so the diamond stays hidden.
    Ref<GameObject> OBJ_ZENIE;
    Ref<GameObject> OBJ_DIAMOND;
    /// What the task asks for.
    Ref<platform::Text> LBL_TASK_DESCRIPTION;
    /// "PROGRESS: n/5".
    Ref<platform::Text> LBL_TASK_PROGRESS;
    /// The amount the task pays.
    Ref<platform::Text> LBL_REWARD;
    /// The claim button and its caption.
    Ref<platform::Text> LBL_CLAIM;
    Ref<platform::Button> BTN_CLAIM;
    /// The bar under the progress text; its fill follows the progress.
    Ref<platform::Image> progressFill;
};

}  // namespace aura
