#pragma once
// Easing curves: maps of the normalised time t in [0, 1] to the progress of a tween.
//
// Every curve gives 0 at t = 0 and 1 at t = 1; the Back and Elastic curves overshoot in between.
// A tween that chooses no curve uses kDefaultEase (OutQuad: quick start, gentle arrival).
#include <functional>
#include <optional>
#include <string_view>

namespace Engine {

enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};

// The curve every tween uses unless SetEase chooses another.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

// A custom curve (for instance one authored as data); it should map 0 to 0 and 1 to 1.
using EaseFunction = std::function<float(float)>;

// The progress at normalised time t (t is clamped to [0, 1]).
float Evaluate(Ease ease, float t);

// The curve's name as written here ("OutBack"), and back; unknown names give nullopt.
std::string_view EaseName(Ease ease);
std::optional<Ease> ParseEase(std::string_view name);

}  // namespace Engine
