#include "engine/render/screen_overlay.h"

#include <exception>
#include <string>
#include <utility>
#include <vector>

#include "engine/log/log.h"

namespace Engine {
namespace {

struct Entry {
    int id;
    ScreenOverlay::DrawCallback draw;
};

struct Overlays {
    std::vector<Entry> entries;
    int nextId = 1;
};

// Never destroyed: an owner made before the first overlay (a process-wide native host, say) may remove
// its overlay during the exit's static destruction, after a plain static here would be gone.
Overlays& overlays() {
    static Overlays* const state = new Overlays();
    return *state;
}

}  // namespace

int ScreenOverlay::Add(DrawCallback draw) {
    Overlays& state = overlays();
    const int id = state.nextId++;
    if (draw) state.entries.push_back({id, std::move(draw)});
    return id;
}

void ScreenOverlay::Remove(int id) {
    std::erase_if(overlays().entries, [id](const Entry& entry) { return entry.id == id; });
}

void ScreenOverlay::DrawAll(const RenderContext& context) {
    // A copy: a callback may add or remove overlays.
    const std::vector<Entry> entries = overlays().entries;
    for (const Entry& entry : entries) {
        try {
            entry.draw(context);
        } catch (const std::exception& e) {
            Log::Error(std::string("A screen overlay failed to draw: ") + e.what());
        }
    }
}

}  // namespace Engine
