#pragma once
// A label: UTF-8 text laid out inside its rect, wrapped on spaces, optionally shrunk to fit. Drawn
// through Renderer::DrawText one line at a time. Scaling above it (a button's press) scales the font;
// rotation does not turn text.
//
// Text is not a raycast target unless asked, so labels never steal taps from the buttons they sit on.
#include <string>

#include "platform/ui/alignment.hpp"
#include "platform/ui/graphic.hpp"
#include "platform/ui/text_layout.hpp"

namespace platform {

class Text : public Graphic {
public:
    Text() { raycastTarget = false; }

    std::string text;
    int fontSize = 24;            ///< canvas pixels; the size used without best fit
    bool bold = false;
    Alignment alignment = Alignment::Center;
    bool wrap = true;             ///< break lines to stay inside the rect's width
    float outlineWidth = 0.0f;    ///< pixels; 0 draws no outline
    Color outlineColor = Color::Black();
    bool shadow = false;
    Color shadowColor{0.0f, 0.0f, 0.0f, 0.5f};
    Vec2 shadowOffset{2.0f, -2.0f};  ///< layout space: negative y drops it below
    /// Shrinks (or grows) the size within minFontSize..maxFontSize so the whole text fits the rect.
    bool bestFit = false;
    int minFontSize = 12;
    int maxFontSize = 40;

    /// The lines and size the text takes in a rect of `size` (layout pixels), as it would draw.
    const TextLayoutResult& Layout(Renderer& renderer, Vec2 size);

protected:
    void Draw(const UiDrawContext& context) override;

private:
    struct LayoutKey {
        const Renderer* renderer = nullptr;
        std::string text;
        int fontSize = 0;
        bool bold = false;
        bool wrap = false;
        float outlineWidth = 0.0f;
        bool bestFit = false;
        int minFontSize = 0;
        int maxFontSize = 0;
        Vec2 size;
        bool operator==(const LayoutKey&) const = default;
    };

    TextStyle Style(int pixelSize, float alpha) const;
    void DrawLines(Renderer& renderer, const TextLayoutResult& layout, const TextStyle& style, Vec2 topLeft,
                   float width, float scale) const;

    // Measuring is the costly part of a label, so the last layout is kept until an input changes.
    LayoutKey cachedKey_;
    TextLayoutResult cached_;
};

}  // namespace platform
