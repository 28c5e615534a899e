#pragma once
// Reading a whole text file the game was pointed at (configuration, level, settings, stored remote
// values), with a bound. Only a regular file is read: a FIFO would block the reader for ever and a device
// such as /dev/zero never ends, so both are refused before a byte is read, and so is a file larger than
// the bound, which is checked again while reading in case the file grows.
//
//     const std::string text = Engine::ReadTextFile(path);   // throws TextFileError "<path>: <reason>"
#include <cstddef>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace Engine {

class TextFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Far above every text the game ships (its largest is tens of kilobytes) and above the largest level the
// level loader accepts.
inline constexpr std::size_t kMaxTextFileBytes = 16 * 1024 * 1024;

// The bytes of `file`. Throws TextFileError naming the file when it cannot be opened, is not a regular
// file, or holds more than `maxBytes` bytes.
std::string ReadTextFile(const std::filesystem::path& file, std::size_t maxBytes = kMaxTextFileBytes);

}  // namespace Engine
