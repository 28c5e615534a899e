#pragma once
// AudioClip: a handle to a clip loaded by an AudioBackend (a number the backend hands out; 0 is none).
#include <cstdint>

namespace Engine {

struct AudioClip {
    std::uint32_t id = 0;

    constexpr bool IsValid() const { return id != 0; }
    constexpr explicit operator bool() const { return IsValid(); }
    constexpr bool operator==(const AudioClip&) const = default;
};

}  // namespace Engine
