#include "engine/util/text_file.h"

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "tests/support/temp_dir.h"

namespace Engine::Testing {
namespace {
namespace fs = std::filesystem;

class ReadTextFileTest : public ::testing::Test {
protected:
    ReadTextFileTest() {
        Write("ten.json", "0123456789");
        Write("empty.json", "");
        fs::create_directory(dir.Path() / "folder");
        EXPECT_EQ(::mkfifo(dir.File("pipe").c_str(), 0600), 0);
    }
    void Write(const std::string& name, const std::string& text) {
        std::ofstream(dir.Path() / name, std::ios::binary) << text;
    }
    // The text read, or the error's message.
    static std::string Outcome(const fs::path& file, std::size_t maxBytes) {
        try {
            return "text: " + ReadTextFile(file, maxBytes);
        } catch (const TextFileError& error) {
            return std::string("error: ") + error.what();
        }
    }
    TempDir dir;
};

TEST_F(ReadTextFileTest, ReadsRegularFilesWithinTheBoundAndRefusesEverythingElse) {
    struct Case {
        std::string file;
        std::size_t maxBytes;
        std::string outcome;  // the text, or the end of the message after the file's name
    };
    const Case cases[] = {
        {dir.File("ten.json"), 10, "text: 0123456789"},
        {dir.File("ten.json"), kMaxTextFileBytes, "text: 0123456789"},
        {dir.File("empty.json"), 10, "text: "},
        {dir.File("ten.json"), 9, "error: " + dir.File("ten.json") + ": the file is larger than 9 bytes"},
        // A FIFO without a writer used to block the reader for ever.
        {dir.File("pipe"), 10, "error: " + dir.File("pipe") + ": not a regular file"},
        {dir.File("folder"), 10, "error: " + dir.File("folder") + ": not a regular file"},
        // A device that never ends used to be read until memory ran out.
        {"/dev/zero", kMaxTextFileBytes, "error: /dev/zero: not a regular file"},
        {dir.File("missing.json"), 10,
         "error: " + dir.File("missing.json") + ": the file cannot be opened (No such file or directory)"},
    };
    for (const Case& c : cases) EXPECT_EQ(Outcome(c.file, c.maxBytes), c.outcome) << c.file;
}

// /proc files report a size of 0 and are still read to their end, within the bound.
TEST_F(ReadTextFileTest, AFileWhoseSizeIsNotKnownAheadIsStillBounded) {
    EXPECT_FALSE(ReadTextFile("/proc/self/status").empty());
    EXPECT_THROW(ReadTextFile("/proc/self/status", 8), TextFileError);
}

}  // namespace
}  // namespace Engine::Testing
