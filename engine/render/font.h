#pragma once
// Font: a TrueType face at one pixel size (SDL2_ttf), and text rendered with it into pictures.
//
// The default faces are the setting RUSKEL_FONT (a .ttf file, for regular and bold) or, failing that,
// the system's DejaVu Sans (/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf and DejaVuSans-Bold.ttf),
// or else the first TrueType font found among the system's font folders. When none is found, opening
// the default font throws FontError saying where it looked and how to set one.
// Fonts are cached per (file, pixel size) for the life of the process; the fonts of one file share one
// opened face (its tables and shaping data are loaded once), set to each font's size when it is used.
// Main thread only.
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/render/image.h"

typedef struct _TTF_Font TTF_Font;

namespace Engine {

// How the lines of a wrapped block line up.
enum class TextAlignment { Left, Center, Right };

class FontError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Font {
public:
    // The default face's file (see above); throws FontError when there is none.
    static std::filesystem::path DefaultPath(bool bold = false);
    // The default face at `pixelSize` (clamped to 1..512).
    static std::shared_ptr<Font> Default(int pixelSize, bool bold = false);
    // A face from a file; throws FontError when it cannot be opened.
    static std::shared_ptr<Font> Open(const std::filesystem::path& file, int pixelSize);

    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    int PixelSize() const { return pixelSize_; }
    const std::filesystem::path& File() const { return file_; }
    int LineHeight() const;
    // Width and height of `text` on one line, in pixels.
    Vec2 Measure(std::string_view utf8) const;
    // White, anti-aliased text on a transparent picture (tint it when drawing); lines break at '\n'
    // and, with wrapWidth > 0, to fit that many pixels. Empty text: nullptr.
    std::shared_ptr<Image> Render(std::string_view utf8, int wrapWidth = 0,
                                  TextAlignment alignment = TextAlignment::Left) const;

private:
    struct Face;
    Font(std::shared_ptr<Face> face, std::filesystem::path file, int pixelSize);
    // The shared face, set to this font's size.
    TTF_Font* Use() const;

    std::shared_ptr<Face> face_;
    std::filesystem::path file_;
    int pixelSize_;
};

}  // namespace Engine
