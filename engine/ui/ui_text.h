#pragma once
// UiText: a node's text, drawn with a TrueType face (the default face unless a font file is set).
//
// The font size is in reference units (the canvas scales it to output pixels); the text is placed in the
// node's rectangle by its horizontal alignment (also the alignment of wrapped lines) and its vertical
// alignment. Wrap breaks lines to the rectangle's width; without it a line may overflow. BestFit shrinks
// an unwrapped text (its lines broken only at '\n') (down to MinFontSize) until it fits the rectangle: long numbers on small labels.
// Rendered pictures come from the TextCache, so an unchanged label is not rasterised again; a scale on
// the node (a dialog popping in) scales the picture rather than rasterising it anew. The setters mark the
// picture, so a label whose text, font and rect stay the same draws its last picture without a look-up.
#include <filesystem>
#include <memory>
#include <string>
#include <utility>

#include "engine/render/font.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text_cache.h"

namespace Engine {

enum class VerticalAlignment { Top, Middle, Bottom };

class UiText : public Cloneable<UiText, Graphic> {
public:
    UiText() = default;
    explicit UiText(std::string text) : text_(std::move(text)) {}
    UiText(const UiText& other);

    const std::string& Text() const { return text_; }
    void SetText(std::string text) { Set(text_, std::move(text)); }
    float FontSize() const { return fontSize_; }
    void SetFontSize(float size) { Set(fontSize_, size); }
    bool Bold() const { return bold_; }
    void SetBold(bool bold) { Set(bold_, bold); }
    void SetFontFile(std::filesystem::path file) { Set(fontFile_, std::move(file)); }
    TextAlignment Alignment() const { return alignment_; }
    void SetAlignment(TextAlignment a) { Set(alignment_, a); }
    VerticalAlignment Vertical() const { return vertical_; }
    void SetVertical(VerticalAlignment v) { vertical_ = v; }
    bool Wrap() const { return wrap_; }
    void SetWrap(bool wrap) { Set(wrap_, wrap); }
    bool BestFit() const { return bestFit_; }
    void SetBestFit(bool fit, float minFontSize = 10) {
        Set(bestFit_, fit);
        Set(minFontSize_, minFontSize);
    }

    // Where the text was last drawn, in the node's own rectangle (reference units; empty before).
    Rect DrawnRect() const { return drawnRect_; }
    // The picture it was last drawn with (nullptr before the first draw or for an empty text).
    const std::shared_ptr<Image>& DrawnImage() const { return image_; }
    // The pixel size it was last rasterised at (after best fit).
    int DrawnPixelSize() const { return key_.pixelSize; }

    void Draw(const UiDrawContext& context) override;

private:
    // A setter of something the picture depends on: marks the picture for the next draw when it changed.
    template <class T, class V>
    void Set(T& field, V&& value) {
        if (field == value) return;
        field = std::forward<V>(value);
        pictureChanged_ = true;
    }
    int FittedPixelSize(int pixels, Vec2 rectPixels);

    std::string text_;
    float fontSize_ = 48;
    bool bold_ = false;
    std::filesystem::path fontFile_;
    TextAlignment alignment_ = TextAlignment::Center;
    VerticalAlignment vertical_ = VerticalAlignment::Middle;
    bool wrap_ = false;
    bool bestFit_ = false;
    float minFontSize_ = 10;

    // The picture is looked up again only when a setter marked it or the rect's pixel size changed.
    bool pictureChanged_ = true;
    float keyScale_ = 0;
    Vec2 keySize_{};
    TextKey key_{};
    std::shared_ptr<Image> image_;
    // Best fit memo: the inputs of the last fit and its answer.
    std::string fitText_;
    int fitRequested_ = 0;
    Vec2 fitRect_{};
    int fitAnswer_ = 0;
    Rect drawnRect_{};
};

}  // namespace Engine
