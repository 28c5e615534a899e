#include "engine/render/frame_damage.h"

#include <limits>

#include "engine/render/draw_list.h"

namespace Engine {
namespace {

long long AreaOf(const SDL_Rect& r) { return static_cast<long long>(r.w) * r.h; }

SDL_Rect Union(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect u{};
    SDL_UnionRect(&a, &b, &u);
    return u;
}

// Adds `r` to `regions`, merged with every region it overlaps, so that the regions never overlap
// (an overlap would be drawn twice).
void Add(std::vector<SDL_Rect>& regions, SDL_Rect r) {
    for (bool merged = true; merged;) {
        merged = false;
        for (std::size_t i = 0; i < regions.size(); ++i) {
            if (SDL_HasIntersection(&regions[i], &r)) {
                r = Union(r, regions[i]);
                regions.erase(regions.begin() + static_cast<std::ptrdiff_t>(i));
                merged = true;
                break;
            }
        }
    }
    regions.push_back(r);
}

// Merges the two regions whose union adds the fewest pixels, until at most `most` are left.
void Reduce(std::vector<SDL_Rect>& regions, std::size_t most) {
    while (regions.size() > most) {
        std::size_t bestA = 0, bestB = 1;
        long long bestCost = std::numeric_limits<long long>::max();
        for (std::size_t a = 0; a < regions.size(); ++a)
            for (std::size_t b = a + 1; b < regions.size(); ++b) {
                const long long cost = AreaOf(Union(regions[a], regions[b])) - AreaOf(regions[a]) - AreaOf(regions[b]);
                if (cost < bestCost) {
                    bestCost = cost;
                    bestA = a;
                    bestB = b;
                }
            }
        const SDL_Rect merged = Union(regions[bestA], regions[bestB]);
        regions.erase(regions.begin() + static_cast<std::ptrdiff_t>(bestB));
        regions.erase(regions.begin() + static_cast<std::ptrdiff_t>(bestA));
        Add(regions, merged);
    }
}

}  // namespace

FrameDamage FrameDamage::Between(const DrawList& before, const DrawList& after) {
    FrameDamage damage;
    const SDL_Color a = before.Background(), b = after.Background();
    if (before.Width() != after.Width() || before.Height() != after.Height() || a.r != b.r || a.g != b.g ||
        a.b != b.b) {
        damage.whole = true;
        return damage;
    }
    const std::size_t n = before.Commands().size(), m = after.Commands().size();
    std::size_t prefix = 0;
    while (prefix < n && prefix < m && before.SameDrawing(prefix, after, prefix)) ++prefix;
    std::size_t suffix = 0;
    while (suffix < n - prefix && suffix < m - prefix && before.SameDrawing(n - 1 - suffix, after, m - 1 - suffix))
        ++suffix;

    // The clip each changed command draws under, as the shared commands set it (SDL takes an empty one
    // for none).
    const SDL_Rect output{0, 0, after.Width(), after.Height()};
    SDL_Rect clip = output;
    auto follow = [&](const DrawCommand& c) {
        clip = output;
        if (c.clipped && c.source.w > 0 && c.source.h > 0 && !SDL_IntersectRect(&output, &c.source, &clip))
            clip = {0, 0, 0, 0};
    };
    auto add = [&](const DrawList& list, std::size_t i) {
        const SDL_Rect bounds = list.Bounds(i);
        SDL_Rect seen{};
        if (SDL_IntersectRect(&bounds, &clip, &seen)) Add(damage.regions, seen);
    };
    auto isClip = [](const DrawList& list, std::size_t i) { return list.Commands()[i].kind == DrawCommand::Kind::Clip; };
    for (std::size_t i = 0; i < prefix; ++i)
        if (isClip(after, i)) follow(after.Commands()[i]);
    bool wholeOutput = false;
    if (n == m) {
        // The same commands with some of them changed: each pair that differs, under the clip so far.
        for (std::size_t i = prefix; i < n - suffix && !wholeOutput; ++i) {
            if (before.SameDrawing(i, after, i)) {
                if (isClip(after, i)) follow(after.Commands()[i]);
                continue;
            }
            // A changed clip changes how everything after it is cut.
            wholeOutput = isClip(before, i) || isClip(after, i);
            if (!wholeOutput) {
                add(before, i);
                add(after, i);
            }
        }
    } else {
        // Commands came or went: everything between the shared ends, none of it a clip.
        for (std::size_t i = prefix; i < n - suffix && !wholeOutput; ++i) wholeOutput = isClip(before, i);
        for (std::size_t i = prefix; i < m - suffix && !wholeOutput; ++i) wholeOutput = isClip(after, i);
        for (std::size_t i = prefix; i < n - suffix && !wholeOutput; ++i) add(before, i);
        for (std::size_t i = prefix; i < m - suffix && !wholeOutput; ++i) add(after, i);
    }
    if (wholeOutput) {
        damage.whole = true;
        damage.regions.clear();
        return damage;
    }
    Reduce(damage.regions, kMaxRegions);
    return damage;
}

}  // namespace Engine
