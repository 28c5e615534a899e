/*
 * Draws text by rasterising it into an image and drawing that image as a sprite. Render works out
 * how many output pixels one em covers, gets a picture of that size from Rasterise, and scales it
 * back to font-size units. Rasterise keeps its last picture until the pixel size changes or a
 * setter drops it; colour and pivot are applied while drawing and leave it alone. A font failure
 * blocks further attempts until the bold setting changes or a font file is set.
 */
#include "engine/render/text_renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/object.h"
#include "engine/log/log.h"
#include "engine/render/render_context.h"

namespace Engine {

// The cached picture, drawn size and failure flag are not copied, so the copy rasterises for
// itself and tries its font anew.
TextRenderer::TextRenderer(const TextRenderer& other)
    : Cloneable<TextRenderer, Renderer>(other),
      text_(other.text_),
      fontSize_(other.fontSize_),
      bold_(other.bold_),
      fontFile_(other.fontFile_),
      color_(other.color_),
      pivot_(other.pivot_),
      alignment_(other.alignment_),
      wrapWidth_(other.wrapWidth_) {}

void TextRenderer::SetText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    Invalidate();
}

void TextRenderer::SetFontSize(float size) {
    if (size == fontSize_) return;
    fontSize_ = size;
    // Wrapping depends on the font size, so the picture can be stale even when the pixel size
    // stays the same.
    Invalidate();
}

void TextRenderer::SetBold(bool bold) {
    if (bold == bold_) return;
    bold_ = bold;
    fontFailed_ = false;
    Invalidate();
}

void TextRenderer::SetFontFile(std::filesystem::path file) {
    fontFile_ = std::move(file);
    fontFailed_ = false;
    Invalidate();
}

void TextRenderer::SetAlignment(TextAlignment a) {
    if (a == alignment_) return;
    alignment_ = a;
    Invalidate();
}

void TextRenderer::SetWrapWidth(float width) {
    if (width == wrapWidth_) return;
    wrapWidth_ = width;
    Invalidate();
}

std::shared_ptr<Image> TextRenderer::Rasterise(int pixelSize) {
    if (text_.empty() || fontFailed_) return nullptr;
    pixelSize = std::clamp(pixelSize, 1, 512);
    if (image_ && imagePixelSize_ == pixelSize) return image_;
    std::shared_ptr<Font> font;
    try {
        font = fontFile_.empty() ? Font::Default(pixelSize, bold_) : Font::Open(fontFile_, pixelSize);
    } catch (const FontError& e) {
        fontFailed_ = true;
        Log::Error(std::string("Text cannot be drawn: ") + e.what());
        return nullptr;
    }
    // Wrap width over font size is a width in ems: 5 units at size 0.5 and 40 pixels per em give
    // 400 pixels. A positive width stays at 1 or more, since 0 turns wrapping off.
    int wrap = wrapWidth_ > 0 ? std::max(1, static_cast<int>(std::lround(wrapWidth_ / fontSize_ * pixelSize))) : 0;
    image_ = font->Render(text_, wrap, alignment_);
    imagePixelSize_ = pixelSize;
    return image_;
}

void TextRenderer::Render(const RenderContext& context) {
    if (text_.empty() || fontSize_ <= 0) return;
    const Transform& t = GetTransform();
    Vec3 scale = t.LossyScale();
    float unitPixels = ScreenSpace() ? 1.0f : context.PixelsPerUnit();
    // The larger axis decides, so a stretched text has enough pixels in both directions.
    float onScreen = fontSize_ * unitPixels * std::max(std::abs(scale.x), std::abs(scale.y));
    int pixelSize = std::max(1, static_cast<int>(std::lround(onScreen)));
    std::shared_ptr<Image> image = Rasterise(pixelSize);
    if (!image) return;
    // Pixels of the picture -> font-size units.
    float toUnits = fontSize_ / static_cast<float>(imagePixelSize_);
    // The scale uses the size really rasterised, which Rasterise caps at 512, so larger text is
    // enlarged to its proper size.
    drawnSize_ = {image->Width() * toUnits, image->Height() * toUnits};
    Sprite sprite = Sprite::FromImage(image, Rect(0, 0, static_cast<float>(image->Width()),
                                                  static_cast<float>(image->Height())),
                                      1.0f, pivot_, text_);
    Vec2 size = Scale(drawnSize_, scale.XY());
    if (ScreenSpace())
        context.DrawSprite(sprite, t.Position().XY(), size, t.RotationZ(), false, false, color_);
    else
        context.DrawSpriteInWorld(sprite, t.Position(), size, t.RotationZ(), false, false, color_);
}

}  // namespace Engine
