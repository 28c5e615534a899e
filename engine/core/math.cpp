#include "engine/core/math.h"

namespace Engine {

void SinCosDeg(float degrees, float& sine, float& cosine) {
    // Reduce to [0, 360) in double, then serve whole quarter turns from a table so that 90, -90, 180
    // and 270 give exact 0 / +-1 instead of the 1e-8 noise of sin(pi/2).
    double d = std::fmod(static_cast<double>(degrees), 360.0);
    if (d < 0) d += 360.0;
    if (d == 0.0) { sine = 0; cosine = 1; return; }
    if (d == 90.0) { sine = 1; cosine = 0; return; }
    if (d == 180.0) { sine = 0; cosine = -1; return; }
    if (d == 270.0) { sine = -1; cosine = 0; return; }
    double r = d * (std::numbers::pi / 180.0);
    sine = static_cast<float>(std::sin(r));
    cosine = static_cast<float>(std::cos(r));
}

Vec2 Rotate(Vec2 v, float degrees) {
    float s, c;
    SinCosDeg(degrees, s, c);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

}  // namespace Engine
