/*
 * Keeps rendered texts in a list ordered by use, with a hash index that points into it. A hit
 * moves its entry to the front; a miss opens the font, renders, and evicts from the back once over
 * capacity. The pictures are shared, so one that a caller still holds outlives its eviction.
 */
#include "engine/ui/text_cache.h"

#include <list>
#include <unordered_map>

#include "engine/core/runtime.h"
#include "engine/log/log.h"

namespace Engine {
namespace {

// Each field mixed here also takes part in TextKey's equality, so equal keys hash alike, as the
// index requires.
struct KeyHash {
    std::size_t operator()(const TextKey& k) const {
        std::size_t h = std::hash<std::string>{}(k.text);
        auto mix = [&h](std::size_t v) { h ^= v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2); };
        mix(std::hash<std::string>{}(k.fontFile.string()));
        mix(static_cast<std::size_t>(k.pixelSize));
        mix(static_cast<std::size_t>(k.wrapWidth));
        mix(static_cast<std::size_t>(k.alignment));
        mix(k.bold ? 1 : 0);
        return h;
    }
};

// The current runtime's cache.
struct Cache : RuntimeExtension {
    std::list<std::pair<TextKey, std::shared_ptr<Image>>> order;  // most recent first
    std::unordered_map<TextKey, decltype(order)::iterator, KeyHash> index;
    std::uint64_t rasterisations = 0;
    bool fontFailureLogged = false;
};

Cache& TheCache() { return Runtime::Current().Extension<Cache>(); }
Cache* CacheIfAny() { return Runtime::HasCurrent() ? &TheCache() : nullptr; }

}  // namespace

std::shared_ptr<Font> TextCache::FontFor(const std::filesystem::path& file, bool bold, int pixelSize) {
    try {
        return file.empty() ? Font::Default(pixelSize, bold) : Font::Open(file, pixelSize);
    } catch (const std::exception& e) {
        Cache* c = CacheIfAny();
        // The flag limits the message to one per cache, and Clear does not reset it. Without a
        // runtime there is nowhere to keep it, so each failure is logged.
        if (c == nullptr || !c->fontFailureLogged) {
            if (c != nullptr) c->fontFailureLogged = true;
            Log::Error(std::string("User-interface texts are not drawn: ") + e.what());
        }
        return nullptr;
    }
}

std::shared_ptr<Image> TextCache::Get(const TextKey& key) {
    if (key.text.empty() || key.pixelSize <= 0) return nullptr;
    Cache& c = TheCache();
    if (auto it = c.index.find(key); it != c.index.end()) {
        // Splicing relinks the node without invalidating its iterator, so the index needs no
        // update.
        c.order.splice(c.order.begin(), c.order, it->second);
        return it->second->second;
    }
    std::shared_ptr<Font> font = FontFor(key.fontFile, key.bold, key.pixelSize);
    // A failure is not stored, so the next request for this text tries the font again.
    if (!font) return nullptr;
    std::shared_ptr<Image> image = font->Render(key.text, key.wrapWidth, key.alignment);
    ++c.rasterisations;
    c.order.emplace_front(key, image);
    c.index.emplace(key, c.order.begin());
    while (c.order.size() > kCapacity) {
        // The index entry goes first because its key is read from the list node that pop_back
        // destroys.
        c.index.erase(c.order.back().first);
        c.order.pop_back();
    }
    return image;
}

std::uint64_t TextCache::Rasterisations() {
    Cache* c = CacheIfAny();
    return c != nullptr ? c->rasterisations : 0;
}

void TextCache::Clear() {
    Cache* c = CacheIfAny();
    if (c == nullptr) return;
    c->index.clear();
    c->order.clear();
}

}  // namespace Engine
