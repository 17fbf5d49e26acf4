#pragma once
// Tweens of interface widgets: fades and the typewriter reveal. Each is keyed to the widget's object
// (KillTarget(object.Handle().Key()) ends it) and stops silently if the object is destroyed.
#include <string>

#include "platform/tween/tween_handle.hpp"

namespace platform {

class CanvasGroup;
class Graphic;
class Text;
class TweenManager;

/// Fades a whole subtree's alpha to `alpha`.
TweenHandle TweenFade(TweenManager& tweens, CanvasGroup& group, float alpha, float duration);
/// Fades one graphic's colour alpha to `alpha`.
TweenHandle TweenFade(TweenManager& tweens, Graphic& graphic, float alpha, float duration);
/// Reveals `fullText` character by character.
TweenHandle TweenText(TweenManager& tweens, Text& text, std::string fullText, float duration);

}  // namespace platform
