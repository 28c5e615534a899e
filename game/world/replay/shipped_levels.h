#pragma once
// The levels the game ships: every "LevelNNN.json" under the packaged "Prefabs/Levels", for the tests,
// benchmarks and tools that go through all of them.
#include <filesystem>
#include <string>
#include <vector>

namespace Ruskel::Replay {

struct ShippedLevel {
    std::filesystem::path file;
    std::string text;
};

// By file name (so by level number); empty when the folder is missing. Throws Engine::TextFileError
// naming a level file that cannot be read.
std::vector<ShippedLevel> ShippedLevels();

}  // namespace Ruskel::Replay
