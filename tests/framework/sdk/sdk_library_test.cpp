/*
 * Checks when a folder yields a usable SDK library: the path must be absolute, and the file must
 * be there and load. Failure is an empty optional, with the reason in the log or in the caller's
 * problem text.
 */
#include "framework/sdk/sdk_library.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/log/log.h"
#include "tests/support/temp_dir.h"

namespace {

using Ovra::Internal::SdkLibrary;

using Engine::Testing::TempDir;

TEST(SdkLibrary, OnlyAnAbsoluteDirectoryHoldingTheLibraryCounts) {
    TempDir empty;
    EXPECT_FALSE(SdkLibrary::Open(empty.Path()).has_value());
    EXPECT_FALSE(SdkLibrary::Open("").has_value());
    EXPECT_FALSE(SdkLibrary::Open(".").has_value());  // never the working directory
}

TEST(SdkLibrary, AFileThatIsNotALibraryIsRefusedAndLogged) {
    TempDir dir;
    // The file has the expected name but no loadable content, so the search succeeds and the
    // loading fails.
    std::ofstream(dir.Path() / OVRA_SDK_LIBRARY_FILE) << "not a shared object";
    Engine::LogCapture log;
    EXPECT_FALSE(SdkLibrary::Open(dir.Path()).has_value());
    EXPECT_TRUE(log.Contains("SdkLibrary: cannot open"));
}

// Why a folder's library is not used: absent, or there and unusable; never "absent" for a file that is there.
TEST(SdkLibrary, TheProblemSaysWhetherTheLibraryIsMissingOrUnusable) {
    TempDir empty;
    std::string problem;
    EXPECT_FALSE(SdkLibrary::Open(empty.Path(), &problem).has_value());
    // The two literals are joined at compile time, so the macro has to stay a string literal.
    EXPECT_NE(problem.find("no " OVRA_SDK_LIBRARY_FILE), std::string::npos) << problem;

    TempDir dir;
    std::ofstream(dir.Path() / OVRA_SDK_LIBRARY_FILE) << "not a shared object";
    Engine::LogCapture log;
    // The same string is passed again: Open must replace the earlier "no ..." text, or the next
    // check fails.
    EXPECT_FALSE(SdkLibrary::Open(dir.Path(), &problem).has_value());
    EXPECT_EQ(problem.find("no "), std::string::npos) << problem;
    EXPECT_NE(problem.find("cannot be used"), std::string::npos) << problem;
}

TEST(SdkLibrary, TheProgramDirectoryIsWhereThisTestRuns) {
    const auto directory = SdkLibrary::ProgramDirectory();
    ASSERT_FALSE(directory.empty());
    // Ties the test to the program's file name: renaming the test executable means changing this
    // line.
    EXPECT_TRUE(std::filesystem::exists(directory / "test_framework"));
}

}  // namespace
