#include "game/world/grid/parse_utils.h"

#include <vector>

#include "engine/physics/rigidbody_2d.h"

namespace Ruskel::ParseUtils {

void SetEntityPosition(Engine::Transform& transform, int gridX, int gridY, float gridSize) {
    SetEntityPosition(transform, static_cast<float>(gridX) * gridSize, static_cast<float>(gridY) * gridSize);
}

void SetEntityPosition(Engine::Transform& transform, float x, float y) {
    const Engine::Vec3 local = transform.LocalPosition();
    transform.SetLocalPosition({x, y, local.z});
    // The body follows the transform at the next step; setting it now lets queries before that see it.
    if (auto* body = transform.GetObject().GetComponent<Engine::Rigidbody2D>())
        body->SetPosition(transform.Position().XY());
}

void SetEntityRotation(Engine::Transform& transform, float angle) {
    transform.SetLocalRotationZ(angle);
    if (auto* body = transform.GetObject().GetComponent<Engine::Rigidbody2D>())
        body->SetRotation(transform.RotationZ());
}

float ConvertTileDataToDeltaAngle(const ITileData& data) {
    if (data.IsFlippedY()) return data.IsRotated() ? 90.0f : 180.0f;
    return data.IsRotated() ? 270.0f : 0.0f;
}

void Dfs(int width, int height, int x, int y, const std::function<bool(int, int)>& handler) {
    // One frame per accepted cell whose neighbours are being offered; `next` is the neighbour to offer
    // next. Offering the upper neighbour replaces the frame (the original loop moves on to it), so the
    // stack grows only with the left, lower and right branches. Handler calls come in exactly the order
    // of the recursive fill.
    struct Frame {
        int x, y;
        int next;
    };
    std::vector<Frame> stack;
    auto offer = [&](int cx, int cy) {
        if (cx >= 0 && cx < width && cy >= 0 && cy < height && handler(cx, cy)) stack.push_back({cx, cy, 0});
    };
    offer(x, y);
    while (!stack.empty()) {
        Frame& top = stack.back();
        const int cx = top.x, cy = top.y;
        switch (top.next++) {
            case 0: offer(cx - 1, cy); break;
            case 1: offer(cx, cy - 1); break;
            case 2: offer(cx + 1, cy); break;
            default:
                stack.pop_back();
                offer(cx, cy + 1);
                break;
        }
    }
}

}  // namespace Ruskel::ParseUtils
