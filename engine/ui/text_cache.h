#pragma once
// TextCache: rendered texts kept by font, pixel size, wrap width, alignment and string, so that a label
// whose text did not change costs one texture copy, and equal labels share one picture.
//
// Each runtime has its own cache (Get needs a runtime; without one the others read as empty). Holds at
// most kCapacity pictures; the least recently used goes first. Main thread only.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/render/font.h"
#include "engine/render/image.h"

namespace Engine {

struct TextKey {
    std::filesystem::path fontFile;  // empty: the default face
    bool bold = false;
    int pixelSize = 0;
    int wrapWidth = 0;  // pixels; 0: one line per '\n'
    TextAlignment alignment = TextAlignment::Left;
    std::string text;
    bool operator==(const TextKey&) const = default;
};

class TextCache {
public:
    static constexpr std::size_t kCapacity = 512;

    // The picture of the text (nullptr for an empty text or when no font opens; logged once).
    static std::shared_ptr<Image> Get(const TextKey& key);
    // The font of the key's face and size (nullptr when none opens).
    static std::shared_ptr<Font> FontFor(const std::filesystem::path& file, bool bold, int pixelSize);
    // Texts the current runtime's cache rasterised (its misses; 0 without a runtime).
    static std::uint64_t Rasterisations();
    // Empties the current runtime's cache.
    static void Clear();
};

}  // namespace Engine
