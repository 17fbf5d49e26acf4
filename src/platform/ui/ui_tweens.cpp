/*
 * Starts tweens that write straight into a widget's alpha or text. The callbacks capture a raw
 * pointer to the widget, so each tween is tied to the widget's game object and must not run on
 * after that object is gone.
 */
#include "platform/ui/ui_tweens.hpp"

#include "platform/object/game_object.hpp"
#include "platform/tween/transform_tweens.hpp"
#include "platform/tween/tween_manager.hpp"
#include "platform/ui/canvas_group.hpp"
#include "platform/ui/graphic.hpp"
#include "platform/ui/text.hpp"

namespace platform {

TweenHandle TweenFade(TweenManager& tweens, CanvasGroup& group, float alpha, float duration) {
    CanvasGroup* g = &group;
    return TieToObject(tweens.To([g] { return g->alpha; }, [g](float a) { g->alpha = a; }, alpha, duration),
                       group.gameObject());
}

TweenHandle TweenFade(TweenManager& tweens, Graphic& graphic, float alpha, float duration) {
    Graphic* g = &graphic;
    return TieToObject(tweens.To([g] { return g->color.a; }, [g](float a) { g->color.a = a; }, alpha, duration),
                       graphic.gameObject());
}

TweenHandle TweenText(TweenManager& tweens, Text& text, std::string fullText, float duration) {
    Text* t = &text;
    // The view is copied into the label's own string. Each change of text also changes the label's
    // layout key, so its next draw measures again.
    return TieToObject(tweens.ToText([t](std::string_view shown) { t->text = std::string(shown); },
                                     std::move(fullText), duration),
                       text.gameObject());
}

}  // namespace platform
