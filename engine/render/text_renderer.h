#pragma once
// TextRenderer: a line (or a wrapped block) of text drawn with a Font.
//
// In world space the font size is the em height in world units and the text turns and scales with the
// transform; it is rasterised at the size it covers on the screen, so it stays sharp under any camera.
// In screen space (SetScreenSpace(true)) the transform's x and y are output pixels from the top-left
// and the font size is in pixels. The pivot places the text's rectangle on the position
// ((0.5, 0.5): centred; (0, 1): top-left corner). Lines of a wrapped block are aligned left, centred
// or right.
//
// When no font can be opened the text is not drawn and the reason is logged once.
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/math.h"
#include "engine/render/font.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace Engine {

class TextRenderer : public Cloneable<TextRenderer, Renderer> {
public:
    TextRenderer() = default;
    explicit TextRenderer(std::string text) : text_(std::move(text)) {}
    TextRenderer(const TextRenderer& other);

    const std::string& Text() const { return text_; }
    void SetText(std::string text);
    float FontSize() const { return fontSize_; }
    void SetFontSize(float size);
    bool Bold() const { return bold_; }
    void SetBold(bool bold);
    // A font file to use instead of the default face (empty: the default).
    void SetFontFile(std::filesystem::path file);
    Color GetColor() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    Vec2 Pivot() const { return pivot_; }
    void SetPivot(Vec2 pivot) { pivot_ = pivot; }
    TextAlignment Alignment() const { return alignment_; }
    void SetAlignment(TextAlignment a);
    // Wrap lines to this width (font-size units: world units or pixels); 0: no wrapping.
    void SetWrapWidth(float width);

    // The text's size as last drawn, in the same units as the font size (zero before the first draw).
    Vec2 DrawnSize() const { return drawnSize_; }
    // The rasterised text for `pixelSize` pixels per em (nullptr for empty text or without a font);
    // drawing calls it, tests may too.
    std::shared_ptr<Image> Rasterise(int pixelSize);

    void Render(const RenderContext& context) override;

private:
    void Invalidate() { image_.reset(); }

    std::string text_;
    float fontSize_ = 0.5f;
    bool bold_ = false;
    std::filesystem::path fontFile_;
    Color color_ = Color::White();
    Vec2 pivot_{0.5f, 0.5f};
    TextAlignment alignment_ = TextAlignment::Center;
    float wrapWidth_ = 0;

    std::shared_ptr<Image> image_;
    int imagePixelSize_ = 0;
    Vec2 drawnSize_{};
    bool fontFailed_ = false;
};

}  // namespace Engine
