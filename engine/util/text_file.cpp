#include "engine/util/text_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/util/scope_exit.h"

namespace Engine {
namespace {

[[noreturn]] void Fail(const std::filesystem::path& file, const std::string& reason) {
    throw TextFileError(file.string() + ": " + reason);
}

std::string SystemReason(int error) { return std::strerror(error); }

}  // namespace

std::string ReadTextFile(const std::filesystem::path& file, std::size_t maxBytes) {
    // O_NONBLOCK: opening a FIFO for reading waits for a writer otherwise. It changes nothing for a
    // regular file, the only kind read below.
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) Fail(file, "the file cannot be opened (" + SystemReason(errno) + ")");
    const ScopeExit close([fd] { ::close(fd); });

    struct stat info {};
    if (::fstat(fd, &info) != 0) Fail(file, "the file cannot be read (" + SystemReason(errno) + ")");
    if (!S_ISREG(info.st_mode)) Fail(file, "not a regular file");
    const auto tooLarge = [&] {
        Fail(file, "the file is larger than " + std::to_string(maxBytes) + " bytes");
    };
    if (static_cast<std::uintmax_t>(info.st_size) > maxBytes) tooLarge();

    std::string text;
    text.resize(static_cast<std::size_t>(info.st_size));
    std::size_t size = 0;
    for (;;) {
        // One byte past the bound tells a file that grew beyond it from one that ends there.
        if (size == text.size()) text.resize(std::min(maxBytes + 1, std::max<std::size_t>(size * 2, 4096)));
        const ssize_t got = ::read(fd, text.data() + size, text.size() - size);
        if (got < 0) {
            if (errno == EINTR) continue;
            Fail(file, "the file cannot be read (" + SystemReason(errno) + ")");
        }
        if (got == 0) break;
        size += static_cast<std::size_t>(got);
        if (size > maxBytes) tooLarge();
    }
    text.resize(size);
    return text;
}

}  // namespace Engine
