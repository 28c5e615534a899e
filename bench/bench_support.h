#pragma once
// Helpers the benchmark programs share: a scratch folder under the system temp directory.
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

#include <unistd.h>

namespace Bench {

// The folder "ruskel-bench-<name>-<pid>" under the system temp directory, removed with everything in it
// when the program ends (make it a function-local static).
class BenchDir {
public:
    explicit BenchDir(std::string_view name)
        : path_(std::filesystem::temp_directory_path() /
                ("ruskel-bench-" + std::string(name) + "-" + std::to_string(getpid()))) {
        std::filesystem::create_directories(path_);
    }
    ~BenchDir() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    BenchDir(const BenchDir&) = delete;
    BenchDir& operator=(const BenchDir&) = delete;

    // The path of `name` in the folder, with any earlier database there (and its -wal and -shm files)
    // removed.
    std::string Fresh(const std::string& name) const {
        const std::string file = (path_ / name).string();
        for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(file + suffix);
        return file;
    }

    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace Bench
