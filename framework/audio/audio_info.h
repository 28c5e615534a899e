#pragma once
// Where a sound's clip is and how loud it plays.
#include <string>
#include <utility>

namespace Ovra {

class IAudioInfo {
public:
    virtual ~IAudioInfo() = default;
    // The clip's resource path ("Audio/sfx_tap"), loaded as an audio clip.
    virtual const std::string& Path() const = 0;
    // The clip's own volume, 0 to 1.
    virtual float Volume() const = 0;
};

class AudioInfo final : public IAudioInfo {
public:
    AudioInfo(std::string path, float volume) : path_(std::move(path)), volume_(volume) {}

    const std::string& Path() const override { return path_; }
    float Volume() const override { return volume_; }

private:
    std::string path_;
    float volume_;
};

}  // namespace Ovra
