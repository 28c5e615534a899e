#pragma once
// Running the built programs from tests: a shell command's exit code and standard output, and the folder
// the test program itself (and so every built program) lives in.
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>

namespace Engine::Testing {

struct CommandResult {
    // -1 when the command could not be started or did not exit normally.
    int exitCode = -1;
    std::string output;
};

inline CommandResult RunCommand(const std::string& command) {
    CommandResult run;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return run;
    std::array<char, 512> chunk{};
    while (fgets(chunk.data(), chunk.size(), pipe) != nullptr) run.output += chunk.data();
    const int status = pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

// The build's bin folder, where the test program and the programs it runs are.
inline std::filesystem::path ProgramDir() {
    std::array<char, 4096> buffer{};
    const ssize_t n = readlink("/proc/self/exe", buffer.data(), buffer.size() - 1);
    return std::filesystem::path(std::string(buffer.data(), n > 0 ? static_cast<std::size_t>(n) : 0)).parent_path();
}

}  // namespace Engine::Testing
