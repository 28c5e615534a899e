/*
 * Draws a label from a cached picture, doing as little as possible while nothing changes. Draw
 * first checks the mark left by the setters, the canvas scale and the rectangle; only when one of
 * them changed, or there is no picture, does it build a key, and only a different key or a missing
 * picture leads to the TextCache. Best fit runs before the key is built, because the key holds the
 * final pixel size.
 */
#include "engine/ui/ui_text.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/ui_draw.h"

namespace Engine {

// Copies the settings alone. The picture, its key and the fit memo keep their defaults, so the
// copy looks up its own picture at its first draw. A new setting must be added to this list.
UiText::UiText(const UiText& other)
    : Cloneable<UiText, Graphic>(other),
      text_(other.text_),
      fontSize_(other.fontSize_),
      bold_(other.bold_),
      fontFile_(other.fontFile_),
      alignment_(other.alignment_),
      vertical_(other.vertical_),
      wrap_(other.wrap_),
      bestFit_(other.bestFit_),
      minFontSize_(other.minFontSize_) {}

int UiText::FittedPixelSize(int pixels, Vec2 rectPixels) {
    if (text_ == fitText_ && pixels == fitRequested_ && rectPixels == fitRect_) return fitAnswer_;
    fitText_ = text_;
    fitRequested_ = pixels;
    fitRect_ = rectPixels;
    // The minimum is scaled like the requested size: font size 48 shown at 96 pixels turns a
    // minimum of 10 into 20.
    int minimum = std::max(1, static_cast<int>(std::lround(minFontSize_ * (pixels / std::max(fontSize_, 1e-3f)))));
    int size = pixels;
    while (size > minimum) {
        std::shared_ptr<Font> font = TextCache::FontFor(fontFile_, bold_, size);
        if (!font) break;
        // Lines break at '\n': the widest line and the lines' height must fit.
        Vec2 m{};
        int lines = 0;
        // With <= a trailing '\n' counts as one more, empty line, which adds to the height.
        for (std::size_t start = 0; start <= text_.size(); ++lines) {
            std::size_t end = text_.find('\n', start);
            if (end == std::string::npos) end = text_.size();
            m.x = std::max(m.x, font->Measure(std::string_view(text_).substr(start, end - start)).x);
            start = end + 1;
        }
        m.y = static_cast<float>(lines * font->LineHeight());
        if (m.x <= rectPixels.x && m.y <= rectPixels.y) break;
        // Jump close to the fitting size, then walk down.
        int guess = m.x > rectPixels.x ? static_cast<int>(size * rectPixels.x / m.x) : size - 1;
        size = std::max(minimum, std::min(size - 1, guess));
    }
    fitAnswer_ = size;
    return size;
}

void UiText::Draw(const UiDrawContext& context) {
    Color tint = DrawnColor(context.alpha);
    if (text_.empty()) {
        drawnRect_ = {};
        return;
    }
    float scale = context.canvasScale;
    if (pictureChanged_ || !image_ || scale != keyScale_ || !(context.size == keySize_)) {
        pictureChanged_ = false;
        keyScale_ = scale;
        keySize_ = context.size;
        Vec2 rectPixels = context.size * scale;
        int pixels = std::max(1, static_cast<int>(std::lround(fontSize_ * scale)));
        if (bestFit_ && !wrap_) pixels = FittedPixelSize(pixels, rectPixels);
        // The wrap width is 0 for unwrapped text, so resizing its rectangle alone gives the same
        // key and keeps the picture.
        TextKey key{fontFile_, bold_, pixels, wrap_ ? std::max(1, static_cast<int>(rectPixels.x)) : 0, alignment_,
                    text_};
        if (!(key == key_) || !image_) {
            key_ = std::move(key);
            image_ = TextCache::Get(key_);
        }
    }
    if (!image_) return;
    Vec2 local{image_->Width() / scale, image_->Height() / scale};
    float ax = alignment_ == TextAlignment::Left ? 0 : (alignment_ == TextAlignment::Center ? 0.5f : 1);
    float ay = vertical_ == VerticalAlignment::Top ? 0 : (vertical_ == VerticalAlignment::Middle ? 0.5f : 1);
    // A picture 80 wide centred in 200 starts at 60; one 260 wide starts at -30 and overflows both
    // sides equally. The rectangle is stored before the alpha check, so a transparent text still
    // updates it.
    drawnRect_ = {(context.size.x - local.x) * ax, (context.size.y - local.y) * ay, local.x, local.y};
    if (tint.a <= 0) return;
    DrawUiImageOnPixels(context, *image_, drawnRect_, tint);
}

}  // namespace Engine
