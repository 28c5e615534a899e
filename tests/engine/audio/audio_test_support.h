#pragma once
// Helpers of the audio tests: a temporary asset root with generated clips, and waiting for loads.
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/resources.h"
#include "engine/tasks/task.h"
#include "engine/tasks/task_scheduler.h"
#include "tests/support/temp_dir.h"

namespace Engine::AudioTest {

// A fresh folder under the system's temporary folder, made the resource root while it lives.
class TempAssetRoot {
public:
    TempAssetRoot() {
        std::filesystem::create_directories(root_.Path() / "Audio");
        Resources::SetRoot(root_.Path());
    }
    ~TempAssetRoot() { Resources::SetRoot({}); }
    const std::filesystem::path& Path() const { return root_.Path(); }

private:
    Testing::TempDir root_;
};

// A 16-bit mono PCM WAV of a 440 Hz tone.
inline void WriteWav(const std::filesystem::path& file, float seconds, int sampleRate = 22050) {
    auto samples = static_cast<std::uint32_t>(seconds * static_cast<float>(sampleRate));
    std::uint32_t dataBytes = samples * 2;
    std::ofstream out(file, std::ios::binary);
    auto u32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) out.put(static_cast<char>((v >> (8 * i)) & 0xFF));
    };
    auto u16 = [&](std::uint16_t v) {
        out.put(static_cast<char>(v & 0xFF));
        out.put(static_cast<char>(v >> 8));
    };
    out.write("RIFF", 4);
    u32(36 + dataBytes);
    out.write("WAVE", 4);
    out.write("fmt ", 4);
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(static_cast<std::uint32_t>(sampleRate));
    u32(static_cast<std::uint32_t>(sampleRate) * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(dataBytes);
    for (std::uint32_t i = 0; i < samples; ++i) {
        double s = std::sin(2 * 3.14159265358979 * 440.0 * i / sampleRate) * 8000;
        u16(static_cast<std::uint16_t>(static_cast<std::int16_t>(s)));
    }
}

// Runs the scheduler's posted work until the task has ended (a worker thread decodes the clip).
template <class T>
bool WaitFor(const Task<T>& task) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!task.IsCompleted() && !task.IsAbandoned()) {
        TaskScheduler::Current().RunPosted();
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::yield();
    }
    return true;
}

}  // namespace Engine::AudioTest
