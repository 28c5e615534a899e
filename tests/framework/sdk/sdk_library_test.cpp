#include "framework/sdk/sdk_library.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/log/log.h"

namespace {

using Ovra::Internal::SdkLibrary;

class TempDir {
public:
    TempDir() {
        path_ = std::filesystem::temp_directory_path() /
                ("ovra_sdk_library_test_" + std::to_string(reinterpret_cast<std::uintptr_t>(this)));
        std::filesystem::create_directories(path_);
    }
    ~TempDir() { std::filesystem::remove_all(path_); }
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

TEST(SdkLibrary, OnlyAnAbsoluteDirectoryHoldingTheLibraryCounts) {
    TempDir empty;
    EXPECT_FALSE(SdkLibrary::Open(empty.Path()).has_value());
    EXPECT_FALSE(SdkLibrary::Open("").has_value());
    EXPECT_FALSE(SdkLibrary::Open(".").has_value());  // never the working directory
}

TEST(SdkLibrary, AFileThatIsNotALibraryIsRefusedAndLogged) {
    TempDir dir;
    std::ofstream(dir.Path() / OVRA_SDK_LIBRARY_FILE) << "not a shared object";
    Engine::LogCapture log;
    EXPECT_FALSE(SdkLibrary::Open(dir.Path()).has_value());
    EXPECT_TRUE(log.Contains("SdkLibrary: cannot open"));
}

TEST(SdkLibrary, TheProgramDirectoryIsWhereThisTestRuns) {
    const auto directory = SdkLibrary::ProgramDirectory();
    ASSERT_FALSE(directory.empty());
    EXPECT_TRUE(std::filesystem::exists(directory / "test_framework"));
}

}  // namespace
